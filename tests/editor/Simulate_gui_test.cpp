// What a run that does not sweep shows on the main window: the red markers of
// unconnected pins from every route that numbers the circuit, one box for an
// empty sheet, and one box and no results for S-parameter data without an
// admittance form.
#include "editor/Capedit.h"
#include "editor/Indedit.h"
#include "editor/ResultsLink.h"
#include "editor/SBlockedit.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "results/GraphStore.h"
#include "results/widgets/Graph.h"
#include "tests/support/SheetFixture.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const std::string kUnconnectedText = "Unconnected Node(s) - Check Circuit";

// Pixels of the marker colour in the square of half-side r about p, clipped to the image.
int RedPixels(const QImage& image, TPoint p, int r)
{
    const QRgb red = qRgb(255, 0, 0);
    int n = 0;
    for (int y = std::max(0, p.y - r); y <= std::min(image.height() - 1, p.y + r); ++y)
        for (int x = std::max(0, p.x - r); x <= std::min(image.width() - 1, p.x + r); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (red & 0xFFFFFF);
    return n;
}

class Simulate : public SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        ConnectResultsWindow(*window, graph);
    }

    const QImage& Sheet() { return window->PaintBox1->Image(); }
    int RedOnSheet() { return RedPixels(Sheet(), {0, 0}, std::max(Sheet().width(), Sheet().height())); }

    // The 3-pole low-pass drawn with the mouse: shunt C at x 200 and 360 over
    // their grounds, the series L lying at 280 (pins at 260 and 300), port 1 at
    // 120 and port 2 at 440, the wires pressed, dragged and released.
    void DrawLadder()
    {
        for (int x : {200, 360}) {
            Trigger("Capacitor1");
            WhenShown<TCapeditDlg>([](TCapeditDlg* d) { Press(d, "OK"); });
            SheetClick(x, 340);
            Trigger("Gnd1");
            SheetClick(x, 370);
        }
        Trigger("RotateComp1");
        Trigger("Inductor1");
        WhenShown<TindeditDlg>([](TindeditDlg* d) { Press(d, "OK"); });
        SheetClick(280, 300);
        Trigger("RotateComp1");
        Trigger("Port11");
        SheetClick(120, 300);
        Trigger("Port21");
        SheetClick(440, 300);
        Trigger("ConnectingWire1");
        for (int x : {200, 360}) {
            SheetDrag({x - 60, 300}, {x, 300});
            SheetDrag({x, 300}, {x, 320});
            SheetDrag({x, 300}, {x + 60, 300});
        }
        Trigger("SelectCursor1");
    }

    TGraphwin graph;
};

// Answers every box with OK and counts the red pixels at a point of the sheet
// while each box is up.
class BoxWatch
{
public:
    BoxWatch(Simulate* test, TPoint at) : at_(at)
    {
        previous_ = SetMessageBoxHandler([this, test](const std::string& text, MsgSymbol, MsgButtons) {
            texts.push_back(text);
            redWhileUp.push_back(RedPixels(test->window->PaintBox1->Image(), at_, 7));
            return MsgResult::Ok;
        });
    }
    ~BoxWatch() { SetMessageBoxHandler(previous_); }
    std::vector<std::string> texts;
    std::vector<int> redWhileUp;

private:
    TPoint at_;
    MessageBoxHandler previous_;
};

} // namespace

TEST_F(Simulate, TheMarkerOfAnOpenPinShowsFromEveryRouteUntilAPressOnTheSheet)
{
    DrawLadder();
    EXPECT_EQ(dd().numcomps, 5);
    {
        // Drawn whole, the ladder sweeps.
        ScriptedMessageBoxes none;
        Trigger("Run1");
        EXPECT_GT(PointCount, 0);
    }
    // The wire from the inductor to the second capacitor goes: the inductor's pin at (300, 300) is open.
    SheetClick(330, 300);
    Trigger("Delete1");
    const std::vector<WireEnds> wires = Wires();
    ASSERT_EQ(wires.size(), 7u) << ::testing::PrintToString(wires);
    ASSERT_EQ(std::count(wires.begin(), wires.end(), WireEnds{{300, 300}, {360, 300}}), 0);
    const TPoint pin{300, 300};
    EXPECT_EQ(RedOnSheet(), 0);

    struct Route
    {
        const char* name;
        std::function<void()> run;
    };
    const Route routes[] = {
        {"Simulate", [this] { Trigger("SpeedButton1"); }},
        {"Analyse > Simulate", [this] { Trigger("Run1"); }},
        {"Tune", [this] { window->SpeedButton2->trigger(); }},
        {"the results window's re-run", [this] { graph.linbtn->click(); }},
        {"Analyse > Netlist", [this] { Trigger("Netlist1"); }},
    };
    for (const Route& r : routes) {
        {
            BoxWatch boxes(this, pin);
            r.run();
            EXPECT_EQ(boxes.texts, (std::vector<std::string>{kUnconnectedText})) << r.name;
            ASSERT_EQ(boxes.redWhileUp.size(), 1u) << r.name;
            EXPECT_GT(boxes.redWhileUp[0], 10) << r.name << ": no marker while the box is up";
        }
        QApplication::processEvents();
        EXPECT_GT(RedPixels(Sheet(), pin, 7), 10) << r.name;
        EXPECT_EQ(RedPixels(Sheet(), pin, 7), RedOnSheet()) << r.name << ": a marker elsewhere";
        EXPECT_EQ(sheet()->cursor().shape(), ToolMode == tmTune ? Qt::BitmapCursor : Qt::ArrowCursor)
            << r.name;
        if (std::string(r.name) == "Simulate")
            SaveScreenshot(window.get(), "sheet_unconnected_marker");
        // Repaints keep it; a press on the sheet clears it.
        window->PaintBox1Paint();
        EXPECT_GT(RedPixels(Sheet(), pin, 7), 10) << r.name;
        if (ToolMode == tmTune)
            window->SpeedButton2->trigger();
        ClickAt(700, 600);
        EXPECT_EQ(RedOnSheet(), 0) << r.name;
    }
}

TEST_F(Simulate, AnEmptySheetGivesOneBox)
{
    ScriptedMessageBoxes boxes({MsgResult::Ok});
    Trigger("Run1");
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"You must place at least one measurement port"}));
    EXPECT_FALSE(TheSchema.simulated);
}

TEST_F(Simulate, DataWithoutAnAdmittanceFormIsRefusedWithOneBoxAndNoResults)
{
    struct Case
    {
        int kind;
        const char* file;
        const char* data;
        const char* message;
    };
    const Case cases[] = {
        {ctTwoPortBlock, "through.s2p",
         "! ideal through\r\n# MHz S MA R 50\r\n90 0 0 1 0 1 0 0 0\r\n110 0 0 1 0 1 0 0 0\r\n",
         "S2P1 (through.s2p): S parameter block cannot be simulated at 90MHz: its data has no admittance "
         "form "
         "(an ideal through or short)"},
        {ctOnePortBlock, "short.s1p", "! ideal short\r\n# MHz S MA R 50\r\n90 -1 0\r\n110 -1 0\r\n",
         "S1P1 (short.s1p): S parameter block cannot be simulated at 90MHz: its data has no admittance form "
         "(an ideal short)"},
    };
    // Data with an admittance form first: a pad, and a 25 ohm load.
    const char* good[] = {"# MHz S MA R 50\r\n90 0.1 0 0.5 0 0.5 0 0.1 0\r\n110 0.1 0 0.5 0 0.5 0 0.1 0\r\n",
                          "# MHz S MA R 50\r\n90 -0.333 0\r\n110 -0.333 0\r\n"};
    for (const Case& c : cases) {
        circuit::Reset(TheSchema);
        circuit::BlockOnPorts(TheSchema, c.kind, 1);
        TheSchema.Xax = TXaxisRec{90e6, 110e6, 20, false, fmLinear};
        // Red: S21 or S11 in dB; blue: the phase of S11.
        TheSchema.Y1ax = TYaxisRec{-40, 10, c.kind == ctTwoPortBlock ? mwS21 : mwS11, ttVoltageDb};
        TheSchema.Y2ax = TYaxisRec{-200, 200, mwS11, ttPhase};
        window->PaintBox1Paint();
        // The data comes in through the block's own dialog.
        auto load = [this, &c](const char* data) {
            WriteAll(Path(c.file), data);
            ScriptedFileDialogs files{Path(c.file)};
            auto answer = [](QDialog* d) {
                Press(d, "Load File");
                Press(d, "OK");
            };
            if (c.kind == ctTwoPortBlock)
                EXPECT_TRUE(Edit<Tedit2p>(1, answer));
            else
                EXPECT_TRUE(Edit<TEdit1p>(1, answer));
        };
        load(good[c.kind == ctTwoPortBlock ? 0 : 1]);
        {
            ScriptedMessageBoxes none;
            Trigger("Run1");
        }
        ASSERT_EQ(PointCount, 21) << c.file;
        ASSERT_GT(RedPixels(graph.PaintBox1->Image(), {0, 0}, 5000), 0) << c.file << ": no trace";

        load(c.data);
        const std::string result = Path("result.s2p");
        for (int format : {pfRectangular, pfResultFile}) {
            TheSchema.plotformat = format;
            ScriptedFileDialogs files;
            if (format == pfResultFile)
                files.Queue(result);
            ScriptedMessageBoxes boxes({MsgResult::Ok});
            Trigger("Run1");
            QApplication::processEvents();
            EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{c.message})) << c.file << " " << format;
            EXPECT_EQ(PointCount, 0) << c.file;
            EXPECT_EQ(RedPixels(graph.PaintBox1->Image(), {0, 0}, 5000), 0) << c.file << ": a trace is left";
            EXPECT_FALSE(QFile::exists(QString::fromStdString(result))) << c.file;
            EXPECT_FALSE(TheSchema.simulated);
        }
        SaveScreenshot(&graph, QString("results_refused_") + c.file);
    }
}
