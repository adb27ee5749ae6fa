#include "mixfinder/MixFinderEntry.h"

#include "mixfinder/FinderApplication.h"

#include <csignal>

void SetUpFinderApplication()
{
    // A file-size limit from the starting shell would end the finder when it writes
    // vorpex.cfg at Exit; ignored, the write fails and the finder says so.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setApplicationName("Vorpex Search");
}

int MixFinderEntry(int argc, char** argv)
{
    TFinderApplication app(argc, argv);
    SetUpFinderApplication();
    TFinderWindows windows;
    windows.MainForm.show();
    return app.exec();
}
