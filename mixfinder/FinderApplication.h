// The finder's application, with a safety net at the event loop: an exception
// that a handler let through ends that event with the finder's error box
// instead of crossing Qt's event loop.
#pragma once

#include <QApplication>

inline constexpr const char* FinderUnknownErrorText = "The command ended with an unknown error";

class TFinderApplication : public QApplication
{
public:
    TFinderApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
