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
#include "editor/GraphPreferences.h"
#include "editor/ResultsLink.h"
#include "editor/SchematicPrefs.h"
#include "editor/Sparamfileerror.h"
#include "editor/Startnotice.h"
#include "platform/widgets/GuardedApplication.h"
#include "platform/widgets/QtDialogs.h"
#include "results/widgets/Freqdlg.h"
#include "results/widgets/Graph.h"
#include "results/widgets/Griddlg.h"
#include "results/widgets/Polardlg.h"
#include "results/widgets/tolerancesetup.h"

void SetUpApplication()
{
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

    // 5: TNet (not built yet)

    // 6: TReseditdlg (not built yet)

    TFreqsetup Freqsetup(Graphwin);

    // 8: TCapeditDlg (not built yet)

    // 9: TindeditDlg (not built yet)

    // 10: Topampeditdlg (not built yet)

    // 11: TTxlneditdlg (not built yet)

    // 12: Tedittextdlg (not built yet)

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

    // 24: Tporteditdlg (not built yet)

    TGraphpreferences graphPreferences(Graphwin);

    // 26: TPrntPrev (not built yet)

    // 27: TEdit1p (not built yet)

    // 28: Tedit2p (not built yet)

    TResonance_reactance rfCalculator;

    CreateSparamfileerror();

    // 31: Tedittransformerdlg (not built yet)

    // 32: Teditmutualdlg (not built yet)

    // 33: Teditbipolardlg (not built yet)

    TTolsetupdialog Tolsetupdialog(Graphwin);

    // 35: TInstamatch (not built yet)

    // 36: TVCVSeditdlg (not built yet)

    // 37: TVCCSeditdlg (not built yet)

    // 38: TCCCSeditdlg (not built yet)

    // 39: TCCVSeditdlg (not built yet)

    ConnectResultsWindow(DrawingEdit, Graphwin);
    ConnectDesignWindows(DrawingEdit);

    QStringList args = QApplication::arguments();
    args.removeFirst();
    DrawingEdit.SetCommandLine(args);
    CloseOnTerminateSignal(DrawingEdit);
    DrawingEdit.show();
    return app.exec();
}
