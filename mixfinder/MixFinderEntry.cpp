#include "mixfinder/MixFinderEntry.h"

#include "mixfinder/FinderApplication.h"

int MixFinderEntry(int argc, char** argv)
{
    TFinderApplication app(argc, argv);
    QApplication::setApplicationName("Vorpex Search");
    TFinderWindows windows;
    windows.MainForm.show();
    return app.exec();
}
