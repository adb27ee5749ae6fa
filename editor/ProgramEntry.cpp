#include "editor/ProgramEntry.h"

#include <QApplication>
#include <QMainWindow>

int ProgramEntry(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName("Tarvo99");
    QMainWindow window;
    window.setWindowTitle("Tarvo99 - unnamed.cct");
    window.resize(800, 600);
    window.show();
    return app.exec();
}
