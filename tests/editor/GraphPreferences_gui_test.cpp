/*
 * Drives the graph preferences window with key presses, mouse clicks and menu actions, then checks
 * the global Environment, the sweep axis in TheSchema and the marks of the results window. Typed
 * defaults reach Environment when the window closes, so the tests close it and show it again to
 * see what was kept and how it reads back. Colours go a shorter way: a click on a swatch with a
 * scripted answer changes Environment and the marks while the window stays open.
 */
#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "editor/Cctedit.h"
#include "editor/GraphPreferences.h"
#include "editor/Shape.h"
#include "platform/ColorDialog.h"
#include "platform/MessageBox.h"
#include "preferences_helpers.h"
#include "results/GraphStore.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class GraphPreferencesTest : public ::testing::Test, public PreferencesFixture
{
protected:
    // The tests start with the window already open. A fatal failure here makes GoogleTest skip the
    // test body, so the tests can use graphPrefs without asking again.
    void SetUp() override
    {
        StartAll();
        TriggerAction(*window, "GraphOutput1");
        ASSERT_TRUE(graphPrefs->isVisible());
    }
    TShape* swatch(const char* name) const { return FindSwatch(*graphPrefs, name); }
    // An answer of std::nullopt plays a colour dialog that is cancelled.
    void pick(const char* name, std::optional<TColor> answer) { PickColor(swatch(name), answer); }
    // Sends key events instead of calling setText(), which would not count as typing: Qt emits
    // textEdited only for edits by the user. Backspace comes first so that the old text goes even
    // if the new text has no characters.
    static void type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    // Types into one edit and closes the window, answering a message if one comes.
    std::vector<std::string> storeTyped(QLineEdit* edit, const QString& text, bool message = false)
    {
        type(edit, text);
        // Must exist before close(), because a refused value raises its message while the window
        // is closing.
        ScriptedMessageBoxes boxes;
        if (message)
            boxes.Queue(MsgResult::Ok);
        graphPrefs->close();
        EXPECT_FALSE(graphPrefs->isVisible());
        // Shown again, the edits are filled from Environment, so the caller can read the stored
        // value in its display form: a typed 2.5k comes back as 2.5kHz.
        TriggerAction(*window, "GraphOutput1");
        return boxes.Texts();
    }
};

constexpr TColor kGreen = 0x0000FF00;
// Red is the lowest byte: red 0xFF, green 0x80, blue 0.
constexpr TColor kOrange = 0x000080FF;
constexpr TColor kGrey = 0x00404040;

} // namespace

TEST_F(GraphPreferencesTest, SwatchesAndEditsShowTheConfiguration)
{
    using E = TenvironmentProps;
    // Pairs each swatch with a pointer to its Environment member, so that one loop can both read
    // and check the setting.
    const struct
    {
        const char* swatch;
        TColor E::*key;
    } swatches[] = {
        {"trace1clr", &E::trace1color},
        {"trace2clr", &E::trace2color},
        {"Majoraxisclr", &E::majoraxiscolor},
        {"minoraxisclr", &E::minoraxiscolor},
        {"graphbackgroundclr", &E::graphbackgroundcolor},
        {"printertrace1clr", &E::printertrace1color},
        {"printertrace2clr", &E::printertrace2color},
        {"printerMajoraxisclr", &E::printermajoraxiscolor},
        {"printerminoraxisclr", &E::printerminoraxiscolor},
    };
    EXPECT_EQ(graphPrefs->windowTitle(), "Graph Output Preferences");
    EXPECT_FALSE(graphPrefs->isModal());
    EXPECT_EQ(graphPrefs->Edit1->text(), "-50dB");
    EXPECT_EQ(graphPrefs->Edit2->text(), "50dB");
    EXPECT_EQ(graphPrefs->Edit3->text(), "1kHz");
    EXPECT_EQ(graphPrefs->Edit4->text(), "10GHz");
    EXPECT_EQ(graphPrefs->Edit5->text(), "100");
    SaveScreenshot(graphPrefs.get(), "graph_output_preferences");

    // The colour grows by one step in each channel per swatch, from 0x00203040 to 0x00283848 for
    // the ninth, so no check can pass on a colour left by an earlier swatch.
    TColor colour = 0x00203040;
    for (const auto& s : swatches) {
        EXPECT_EQ(ShownColor(*swatch(s.swatch)), Environment.*s.key) << s.swatch;
        EXPECT_EQ(PickColor(swatch(s.swatch), colour), std::vector<std::int32_t>{Environment.*s.key})
            << s.swatch;
        EXPECT_EQ(Environment.*s.key, colour) << s.swatch;
        EXPECT_EQ(swatch(s.swatch)->BrushColor(), colour) << s.swatch;
        colour += 0x00010101;
    }

    // The printing background shows the printing paper and opens nothing.
    Environment.printerpapercolor = kOrange;
    // Closed and shown again so that the swatch is filled from the changed paper colour.
    graphPrefs->close();
    TriggerAction(*window, "GraphOutput1");
    EXPECT_EQ(swatch("printergraphbackgroundclr")->BrushColor(), kOrange);
    // No answer is queued; an empty list of initial colours proves that the click opened no
    // dialog.
    ScriptedColorDialogs none;
    QTest::mouseClick(swatch("printergraphbackgroundclr"), Qt::LeftButton);
    EXPECT_TRUE(none.Initials().empty());
}

TEST_F(GraphPreferencesTest, PointsAreRoundedAndHeldToTheStoreAndNewTakesThem)
{
    // 1000 is above the limit, so 500 is stored, without a message.
    EXPECT_TRUE(storeTyped(graphPrefs->Edit5, "1000").empty());
    EXPECT_EQ(Environment.numpoints, 500);
    EXPECT_EQ(graphPrefs->Edit5->text(), "500");
    TriggerAction(*window, "New2");
    EXPECT_EQ(TheSchema.Xax.numpoints, 500);

    // The lower limit is 1, so 0 becomes 1. The half in 100.5 goes down to 100, not up to 101.
    storeTyped(graphPrefs->Edit5, "0");
    EXPECT_EQ(Environment.numpoints, 1);
    storeTyped(graphPrefs->Edit5, "100.5");
    EXPECT_EQ(Environment.numpoints, 100);
}

TEST_F(GraphPreferencesTest, FrequenciesReadEngineeringTextAndUnusableOnesKeepTheOldValue)
{
    storeTyped(graphPrefs->Edit3, "2.5k");
    EXPECT_EQ(Environment.lowfreq, 2500);
    EXPECT_EQ(graphPrefs->Edit3->text(), "2.5kHz");
    // The multiplier letter may stand in place of the decimal point: 4k7 is 4.7 times 1000.
    storeTyped(graphPrefs->Edit3, "4k7");
    EXPECT_EQ(Environment.lowfreq, 4700);

    // One text is a number but no usable frequency, the other no number at all. Both bring a
    // message naming the field and the value kept, and both leave 4700 in place for the next pass.
    for (const char* text : {"0", "abc"}) {
        const std::vector<std::string> shown = storeTyped(graphPrefs->Edit3, text, true);
        ASSERT_EQ(shown.size(), 1u) << text;
        EXPECT_NE(shown[0].find("freq Low"), std::string::npos) << shown[0];
        EXPECT_NE(shown[0].find("4.7kHz"), std::string::npos) << shown[0];
        EXPECT_EQ(Environment.lowfreq, 4700) << text;
        EXPECT_EQ(graphPrefs->Edit3->text(), "4.7kHz");
    }
    // A new document still sweeps from the kept value.
    TriggerAction(*window, "New2");
    EXPECT_EQ(TheSchema.Xax.min, 4700);
}

TEST_F(GraphPreferencesTest, TypedDefaultsOutliveAVisitToAnotherWindowAndAreStoredAtClose)
{
    type(graphPrefs->Edit3, "2.5k");
    type(graphPrefs->Edit1, "-70");
    // Set directly: without a window manager a request to activate goes unanswered.
    QApplication::setActiveWindow(window.get());
    ASSERT_EQ(QApplication::activeWindow(), window.get());
    QApplication::setActiveWindow(graphPrefs.get());
    ASSERT_EQ(QApplication::activeWindow(), graphPrefs.get());
    EXPECT_EQ(graphPrefs->Edit3->text(), "2.5k");
    // Losing the activation stores nothing: Environment still has 1000 while the edit holds 2.5k.
    EXPECT_EQ(Environment.lowfreq, 1000);
    // Chosen again while open: only brought to the front.
    TriggerAction(*window, "GraphOutput1");
    EXPECT_EQ(graphPrefs->Edit3->text(), "2.5k");
    // Minimized and restored: the window shows again by itself, with what was typed.
    graphPrefs->setWindowState(Qt::WindowMinimized);
    graphPrefs->setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(graphPrefs->isVisible());
    EXPECT_EQ(graphPrefs->Edit3->text(), "2.5k");

    graphPrefs->close();
    EXPECT_EQ(Environment.lowfreq, 2500);
    EXPECT_EQ(Environment.mindB, -70);
    // Untouched values keep every digit.
    Environment.highfreq = 1.23456789e9;
    // Shown and closed with no typing, the window must not write its own text back over the
    // number; hence the exact comparison below.
    TriggerAction(*window, "GraphOutput1");
    graphPrefs->close();
    EXPECT_EQ(Environment.highfreq, 1.23456789e9);
}

TEST_F(GraphPreferencesTest, TraceColoursRecolourTheMarksThatShowThemAndPrintingColoursNoWindow)
{
    RunExample("lowpass7.cct", pfRectangular);
    ASSERT_GT(PointCount, 1);
    // The mark has to start in the configured colour, or the change to green below would prove
    // little.
    ASSERT_EQ(ShownColor(*graph.Shape1), Environment.trace1color);
    pick("trace1clr", kGreen);
    EXPECT_EQ(ShownColor(*graph.Shape1), kGreen);
    // On the rectangular plot the cursor mark shows trace 2.
    pick("trace2clr", kOrange);
    EXPECT_EQ(ShownColor(*graph.Shape2), kOrange);
    EXPECT_EQ(ShownColor(*graph.Shape5), kOrange);

    // Grey is on neither mark, so a printing colour that leaked to the screen would show at once.
    pick("printertrace1clr", kGrey);
    pick("printertrace2clr", kGrey);
    EXPECT_EQ(ShownColor(*graph.Shape1), kGreen);
    EXPECT_EQ(ShownColor(*graph.Shape5), kOrange);

    pick("graphbackgroundclr", kGrey);
    EXPECT_EQ(PixelColor(graph.PaintBox1->Image(), 1, 1), kGrey);
    SaveScreenshot(&graph, "results_window_new_colours");

    // On a chart the cursor mark shows trace 1.
    RunExample("lowpass7.cct", pfSmithImpedance);
    // The mark is green before any new pick: the second run takes the trace 1 colour chosen
    // earlier.
    EXPECT_EQ(ShownColor(*graph.Shape5), kGreen);
    pick("trace1clr", kOrange);
    EXPECT_EQ(ShownColor(*graph.Shape5), kOrange);
    pick("trace1clr", std::nullopt);
    EXPECT_EQ(Environment.trace1color, kOrange);
    EXPECT_EQ(ShownColor(*graph.Shape5), kOrange);
}

TEST_F(GraphPreferencesTest, TheResultsWindowsCommandShowsTheSameWindow)
{
    // SetUp left the window open; unless it is closed first, the visibility check after the
    // command would prove nothing.
    graphPrefs->close();
    auto* command = graph.findChild<QAction*>("GraphPreferences1");
    ASSERT_NE(command, nullptr);
    ASSERT_TRUE(command->isEnabled());
    command->trigger();
    EXPECT_TRUE(graphPrefs->isVisible());
    type(graphPrefs->Edit4, "2G");
    command->trigger();
    // Still the raw text: a refill by the second command would have replaced it with the stored
    // frequency.
    EXPECT_EQ(graphPrefs->Edit4->text(), "2G");
    graphPrefs->close();
    EXPECT_EQ(Environment.highfreq, 2e9);
}
