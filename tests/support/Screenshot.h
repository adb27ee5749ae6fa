// Window tests save a picture of each window they test into the build's
// artifacts folder, so that a person can look. Header only: the window tests
// link the widgets, the support library does not.
#pragma once

#include <QDir>
#include <QString>
#include <QWidget>

inline void SaveScreenshot(QWidget* window, const QString& name)
{
#ifdef TARVO_ARTIFACTS
    QDir().mkpath(TARVO_ARTIFACTS);
    window->grab().save(QDir(TARVO_ARTIFACTS).filePath(name + ".png"));
#else
    (void)window;
    (void)name;
#endif
}
