// The results window joined to the main window: its re-runs, the help
// viewer it borrows, the main window it disables.
#include "editor/ResultsLink.h"
#include "platform/MessageBox.h"
#include "platform/widgets/HelpViewer.h"
#include "platform/widgets/Printer.h"
#include "platform/widgets/PrinterSetupDialog.h"
#include "results/GraphStore.h"
#include "results/widgets/Graph.h"
#include "results/widgets/PrntPrev.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WhenShown.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Joins a started main window, a results window and a print preview the way the tests need them.
// The main window must exist first, because both connections and the preview's constructor take
// it.
class ResultsLinkTest : public ::testing::Test, public MainWindowFixture
{
protected:
    void SetUp() override
    {
        editor = &Start();
        ConnectResultsWindow(*editor, graph);
        preview = std::make_unique<TPrntPrev>(*editor, graph);
        ConnectPrintPreview(*editor, *preview);
    }

    // The preview was built on the editor and the graph, so it goes while both still exist.
    void TearDown() override { preview.reset(); }

    TDrawingEdit* editor = nullptr;
    TGraphwin graph;
    std::unique_ptr<TPrntPrev> preview;
};

} // namespace

// The actions are triggered on the results window, yet the page is read from the main window's
// viewer, which shows that no second viewer is involved.
TEST_F(ResultsLinkTest, HelpOfTheResultsWindowOpensTheMainWindowsViewer)
{
    ApplicationHelpFile = "Tarvo99.hlp";
    graph.findChild<QAction*>("GettingStarted1")->trigger();
    EXPECT_TRUE(editor->HelpViewer()->isVisible());
    EXPECT_TRUE(editor->HelpViewer()->CurrentPage().endsWith("idstarting.html"));
    graph.findChild<QAction*>("Contents1")->trigger();
    EXPECT_TRUE(editor->HelpViewer()->CurrentPage().endsWith("contents.html"));
}

TEST_F(ResultsLinkTest, ReRunsSayWhetherTheySwept)
{
    // Both ports straight through a resistor: it sweeps into the results window.
    circuit::Reset(TheSchema);
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
    circuit::Port2(TheSchema, 140, 100);
    EXPECT_TRUE(graph.RunSimulation());
    // numpoints counts the steps between points, so a sweep has one point more, with both ends
    // included.
    EXPECT_EQ(PointCount, TheSchema.Xax.numpoints + 1);
    EXPECT_TRUE(graph.isVisible());

    // A resistor's far end hangs free: the netlist refuses, and the run says so.
    circuit::Reset(TheSchema);
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
    // Answers the message box that the refused run raises.
    ScriptedMessageBoxes boxes({MsgResult::Ok});
    EXPECT_FALSE(graph.RunSimulation());
}

TEST_F(ResultsLinkTest, AKeyHeldInTheResultsWindowDisablesTheMainWindow)
{
    graph.show();
    // The key is sent to the scroll bar, a child of the results window, and not to the window
    // itself.
    QTest::keyPress(graph.ScrollBar1, Qt::Key_Control);
    EXPECT_FALSE(editor->isEnabled());
    QTest::keyRelease(graph.ScrollBar1, Qt::Key_Control);
    EXPECT_TRUE(editor->isEnabled());
}

TEST_F(ResultsLinkTest, EachWindowsPrintPreviewsItsOwnPicture)
{
    struct Case
    {
        QWidget* window;
        const char* action;
        bool schematic;
    };
    // The cases go schematic, graph, schematic, so PrintSchematic has to change in both
    // directions; a flag that was set once and never cleared would fail the second or the third.
    for (const Case& c :
         {Case{editor, "Print1", true}, Case{&graph, "Print2", false}, Case{editor, "PrintButton", true}}) {
        bool shown = false;
        // Registered before the trigger, since this callback is what closes the preview. The flag
        // shown catches an action that opens nothing, in which case the checks inside would never
        // run.
        WhenShown<TPrntPrev>([&](TPrntPrev* d) {
            shown = true;
            EXPECT_EQ(PrintSchematic, c.schematic) << c.action;
            d->reject();
        });
        c.window->findChild<QAction*>(c.action)->trigger();
        EXPECT_TRUE(shown) << c.action;
    }
}

TEST_F(ResultsLinkTest, PrintSetupAndThePreviewsButtonShareOneDialog)
{
    std::vector<QPrinter*> printers;
    // Stands in for the setup dialog: it notes the address of the printer it is given and reports
    // acceptance. Two copies are queued, one for the menu and one for the preview's button.
    auto answer = [&](QPrinter& p, std::string&) {
        printers.push_back(&p);
        return true;
    };
    ScriptedPrinterSetup setup({answer, answer});
    editor->findChild<QAction*>("PrintSetup1")->trigger();
    WhenShown<TPrntPrev>([](TPrntPrev* d) {
        QTest::mouseClick(d->BitBtn4, Qt::LeftButton);
        d->reject();
    });
    editor->Print1Click();
    // Has to stop the test on failure, because the next lines index two recorded printers.
    ASSERT_EQ(setup.Shown(), 2);
    EXPECT_EQ(printers[0], &Printer());
    EXPECT_EQ(printers[1], &Printer());
}

TEST_F(ResultsLinkTest, PrintSetupOffersPaperOrientationAndTheFileOfWhatIsPrinted)
{
    QTemporaryDir dir;
    // The offered name is built from this one: same folder, extension dropped, then -schematic.pdf
    // or -graph.pdf depending on what is printed.
    Environment.filename = dir.filePath("lowpass7.cct").toStdString();
    // Puts the real Qt dialog in place of the current handler. The handler is global, so the old
    // one is kept and put back at the end; the checks in between are EXPECTs, which do not leave
    // the test early.
    PrinterSetupHandler previous = SetPrinterSetupHandler(&ShowQtPrinterSetup);
    QString offered;
    WhenShown<TPrinterSetupDialog>([&](TPrinterSetupDialog* d) {
        offered = d->FileEdit->text();
        EXPECT_EQ(d->PrinterBox->currentText(), "PDF file");
        EXPECT_TRUE(d->PaperBox->isVisible());
        EXPECT_GT(d->PaperBox->count(), 1);
        EXPECT_TRUE(d->LandscapeButton->isVisible());
        EXPECT_EQ(d->Buttons->button(QDialogButtonBox::Ok)->text(), "OK");
        SaveScreenshot(d, "print_setup_main_window");
        QTest::mouseClick(d->LandscapeButton, Qt::LeftButton);
        QTest::mouseClick(d->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    editor->findChild<QAction*>("PrintSetup1")->trigger();
    EXPECT_EQ(offered, dir.filePath("lowpass7-schematic.pdf"));
    EXPECT_EQ(Printer().pageLayout().orientation(), QPageLayout::Landscape);

    // The preview of the results offers the graph's file; Cancel keeps everything.
    offered.clear();
    // The callbacks are nested because the setup dialog opens from a button of the preview. The
    // inner one must be waiting before that button is clicked.
    WhenShown<TPrntPrev>([&](TPrntPrev* p) {
        WhenShown<TPrinterSetupDialog>([&](TPrinterSetupDialog* d) {
            offered = d->FileEdit->text();
            // Portrait is chosen and then cancelled. The printer is still on landscape from the
            // first half, so a choice that leaked through would show below.
            QTest::mouseClick(d->PortraitButton, Qt::LeftButton);
            QTest::mouseClick(d->Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        });
        QTest::mouseClick(p->BitBtn4, Qt::LeftButton);
        p->reject();
    });
    graph.findChild<QAction*>("Print2")->trigger();
    EXPECT_EQ(offered, dir.filePath("lowpass7-graph.pdf"));
    EXPECT_EQ(Printer().pageLayout().orientation(), QPageLayout::Landscape);
    SetPrinterSetupHandler(std::move(previous));
}

TEST_F(ResultsLinkTest, ClosingTheProgramWithThePreviewOpenKeepsTheScreenColours)
{
    const TColor screenAxis = Environment.majoraxiscolor;
    // If the two colours were equal, a printer colour left behind in Environment would go
    // unnoticed and the test would prove nothing.
    ASSERT_NE(screenAxis, Environment.printermajoraxiscolor);
    // Closes the main window from inside the open preview, so the program ends without the preview
    // being dismissed first.
    WhenShown<TPrntPrev>([this](TPrntPrev*) { editor->close(); });
    editor->Print1Click();
    EXPECT_TRUE(terminated);
    EXPECT_EQ(Environment.majoraxiscolor, screenAxis);
    QFile config(QString::fromStdString(ConfigPath()));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    // The file holds the colour as a decimal number, hence the conversion of screenAxis.
    EXPECT_TRUE(config.readAll().contains("majoraxiscolor= " + QByteArray::number(screenAxis)));
}
