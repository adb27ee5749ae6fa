// Window tests save a picture of each window they test into the build's
// artifacts folder, so that a person can look. Header only: the window tests
// link the widgets, the support library does not.
#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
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

// The test screen's size as the layout tests name it, "1024x768"; empty for the
// headless platform's own screen.
inline QString TestScreenName()
{
    return qEnvironmentVariable("TARVO_TEST_SCREEN");
}

// The whole screen with the given windows in their places, back to front, on black.
inline void SaveScreenScreenshot(std::initializer_list<QWidget*> windows, const QString& name)
{
#ifdef TARVO_ARTIFACTS
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QPixmap shot(screen->geometry().size());
    shot.fill(Qt::black);
    {
        QPainter p(&shot);
        for (QWidget* w : windows)
            if (w && w->isVisible()) {
                const QRect frame = w->frameGeometry();
                p.fillRect(frame, Qt::darkGray);
                p.drawPixmap(w->geometry().topLeft() - screen->geometry().topLeft(), w->grab());
            }
    }
    QDir().mkpath(TARVO_ARTIFACTS);
    shot.save(QDir(TARVO_ARTIFACTS).filePath(name + ".png"));
#else
    (void)windows;
    (void)name;
#endif
}
