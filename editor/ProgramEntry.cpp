#include "editor/ProgramEntry.h"

#include "design/widgets/Atten.h"
#include "design/widgets/Capacit.h"
#include "design/widgets/Coupler.h"
#include "design/widgets/Filter.h"
#include "design/widgets/Induct.h"
#include "design/widgets/Match.h"
#include "design/widgets/ResonanceReactance.h"
#include "design/widgets/Splitter.h"
#include "design/widgets/Transln.h"
#include "editor/AboutBox.h"
#include "editor/Cctedit.h"
#include "editor/CloseOnSignal.h"
#include "editor/DesignLink.h"
#include "editor/EditDialogs.h"
#include "editor/GraphPreferences.h"
#include "editor/MatchLink.h"
#include "editor/ResultsLink.h"
#include "editor/SchematicPrefs.h"
#include "editor/Sparamfileerror.h"
#include "editor/Startnotice.h"
#include "editor/WindowPlaces.h"
#include "platform/widgets/GuardedApplication.h"
#include "platform/widgets/QtDialogs.h"
#include "results/widgets/Freqdlg.h"
#include "results/widgets/Graph.h"
#include "results/widgets/Griddlg.h"
#include "results/widgets/Polardlg.h"
#include "results/widgets/PrntPrev.h"
#include "results/widgets/tolerancesetup.h"
#include "simulation/widgets/Instamatchdlg.h"
#include "simulation/widgets/Net.h"

#include <csignal>

void SetUpApplication()
{
    // A file-size limit from the starting shell would end the program at the first
    // write past it, edits unsaved; ignored, the write fails and says so.
    std::signal(SIGXFSZ, SIG_IGN);
    ApplicationHelpFile = "Tarvo99.hlp";
    // No display name: Qt would append it to every window title.
    QApplication::setApplicationName("Tarvo99");
    // The windows stay alive until exit; closing the main window ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
}

int ProgramEntry(int argc, char** argv)
{
    TGuardedApplication app(argc, argv);
    SetUpApplication();
    InstallQtDialogs();

    // Created in this order; each lives until the program ends. A blank line between two
    // windows keeps each one's line apart.
    TDrawingEdit DrawingEdit;

    Tstartnotice notice;

    TSchematicPrefs schematicPrefs(DrawingEdit);

    TGraphwin Graphwin;

    TNet net;

    CreateForm(Reseditdlg, &DrawingEdit);

    TFreqsetup Freqsetup(Graphwin);

    CreateForm(CapeditDlg, &DrawingEdit);

    CreateForm(indeditDlg, &DrawingEdit);

    CreateForm(opampeditdlg, &DrawingEdit);

    CreateForm(Txlneditdlg, &DrawingEdit);

    CreateForm(edittextdlg, &DrawingEdit);

    TAboutBox aboutBox;

    TGridSetup GridSetup(Graphwin);

    TPolarSetup PolarSetup(Graphwin);

    TMatchdlg matchdlg;

    Tpad attenuator;

    TFilt filter;

    Tinduc inductorCalculator;

    TCapac capacitorCalculator;

    TTxline lineCalculator;

    Tcplr couplerCalculator;

    Tsplit splitterCalculator;

    CreateForm(porteditdlg, &DrawingEdit);

    TGraphpreferences graphPreferences(Graphwin);

    TPrntPrev PrntPrev(DrawingEdit, Graphwin);

    CreateForm(Edit1p, &DrawingEdit);

    CreateForm(edit2p, &DrawingEdit);

    TResonance_reactance rfCalculator;

    CreateSparamfileerror();

    CreateForm(edittransformerdlg, &DrawingEdit);

    CreateForm(editmutualdlg, &DrawingEdit);

    CreateForm(editbipolardlg, &DrawingEdit);

    TTolsetupdialog Tolsetupdialog(Graphwin);

    TInstamatch instamatch;

    CreateForm(VCVSeditdlg, &DrawingEdit);

    CreateForm(VCCSeditdlg, &DrawingEdit);

    CreateForm(CCCSeditdlg, &DrawingEdit);

    CreateForm(CCVSeditdlg, &DrawingEdit);

    ConnectResultsWindow(DrawingEdit, Graphwin);
    ConnectPrintPreview(DrawingEdit, PrntPrev);
    ConnectDesignWindows(DrawingEdit);
    ConnectMatchWindows(DrawingEdit, Graphwin, instamatch);
    PlaceToolWindows(DrawingEdit);

    QStringList args = QApplication::arguments();
    args.removeFirst();
    DrawingEdit.SetCommandLine(args);
    CloseOnTerminateSignal(DrawingEdit);
    DrawingEdit.show();
    return app.exec();
}
