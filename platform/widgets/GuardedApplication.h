// The application of Tarvo99 with a safety net at the event loop: an
// exception that a handler let through ends that event with the standard
// error box instead of crossing Qt's event loop.
#pragma once

#include <QApplication>

class TGuardedApplication : public QApplication
{
public:
    TGuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
