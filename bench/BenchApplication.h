// The offscreen application of the benchmarks that drive windows.
#pragma once

#include <QApplication>

inline QApplication& BenchApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit Qt's own statics are gone before ours.
    static auto* app = new QApplication(argc, argv);
    return *app;
}
