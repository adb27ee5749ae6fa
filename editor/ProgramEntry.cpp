#include "editor/ProgramEntry.h"

#include "editor/Cctedit.h"
#include "editor/CloseOnSignal.h"
#include "editor/ResultsLink.h"
#include "editor/Sparamfileerror.h"
#include "editor/Startnotice.h"
#include "platform/widgets/QtDialogs.h"
#include "results/Graph.h"

#include <QApplication>

int ProgramEntry(int argc, char** argv)
{
    QApplication app(argc, argv);
    ApplicationHelpFile = "Tarvo99.hlp";
    QApplication::setApplicationName("Tarvo99");
    QApplication::setApplicationDisplayName("Tarvo99");
    // The windows stay alive until exit; closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallQtDialogs();

    // Created in this order; each lives until the program ends.
    TDrawingEdit DrawingEdit;
    Tstartnotice notice;
    TGraphwin Graphwin;
    // Not built yet: the preference, netlist, dialog, designer and calculator windows.
    CreateSparamfileerror();

    ConnectResultsWindow(DrawingEdit, Graphwin);

    QStringList args = QApplication::arguments();
    args.removeFirst();
    DrawingEdit.SetCommandLine(args);
    CloseOnTerminateSignal(DrawingEdit);
    DrawingEdit.show();
    return app.exec();
}
