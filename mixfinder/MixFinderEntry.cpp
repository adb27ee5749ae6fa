#include "mixfinder/MixFinderEntry.h"

#include "mixfinder/FinderApplication.h"
#include "mixfinder/Help.h"
#include "mixfinder/Opbox.h"
#include "mixfinder/Progress.h"
#include "mixfinder/Vorpex.h"

int MixFinderEntry(int argc, char** argv)
{
    TFinderApplication app(argc, argv);
    QApplication::setApplicationName("Vorpex Search");
    // Created in this order; the boxes live until the program ends.
    Toutputbox outputbox;
    Tprogressbox progressbox;
    THelpbox Helpbox;
    TMainForm MainForm(&outputbox, &progressbox, &Helpbox);
    MainForm.show();
    return app.exec();
}
