#pragma once
// Windows that must take no input for a while (a modal dialog, a multi-sweep):
// disabled here and enabled again afterwards, only those this lock disabled.
#include <QPointer>
#include <QWidget>
#include <initializer_list>
#include <vector>

class TWindowsLock
{
public:
    TWindowsLock() = default;
    TWindowsLock(const TWindowsLock&) = delete;
    TWindowsLock& operator=(const TWindowsLock&) = delete;
    ~TWindowsLock() { Release(); }

    // One window, shown or not; nothing when it is null or disabled already.
    void Disable(QWidget* window);
    // Every top-level window on the screen except those kept.
    void DisableShown(std::initializer_list<const QWidget*> keep);
    // Enables again what this lock disabled and is still there.
    void Release();

private:
    std::vector<QPointer<QWidget>> disabled_;
};
