#pragma once
// The busy cursor for the length of a scope, restored however the scope ends.
#include <QCursor>
#include <QGuiApplication>

class BusyCursor
{
public:
    BusyCursor() : active_(qGuiApp != nullptr)
    {
        if (active_)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor()
    {
        if (active_)
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    bool active_;
};
