/*
 * Checks the schematic editor's preferences window against the three places a setting can show:
 * the global Environment, the drawn sheet with its grid tile, and the configuration file written
 * at exit. The fixture starts the program and opens the window from the menu. The controls take
 * their values from Environment at that moment, so a test that changes Environment directly
 * afterwards sees the window and the settings disagree until it is closed and opened again.
 */
#include "core/Environment.h"
#include "core/SchemaFile.h"
#include "editor/Cctedit.h"
#include "editor/SchematicPrefs.h"
#include "editor/Shape.h"
#include "editor/SheetBox.h"
#include "platform/ColorDialog.h"
#include "platform/MessageBox.h"
#include "platform/QtCanvas.h"
#include "preferences_helpers.h"
#include "tests/support/Screenshot.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class SchematicPrefsTest : public ::testing::Test, public PreferencesFixture
{
protected:
    void SetUp() override
    {
        StartAll();
        TriggerAction(*window, "SchematicEditor1");
        ASSERT_TRUE(schematicPrefs->isVisible());
    }
    TShape* swatch(const char* name) const { return FindSwatch(*schematicPrefs, name); }
    // Clicks through the colour dialog with a scripted answer, where nullopt means Cancel. What
    // comes back is the list of colours the dialog was opened with.
    std::vector<std::int32_t> pick(const char* name, std::optional<TColor> answer)
    {
        return PickColor(swatch(name), answer);
    }
    const QImage& sheet() const { return window->PaintBox1->Image(); }
};

// TColor keeps blue in the high byte and red in the low one, so 0x0080FFFF is a light yellow and
// 0x00800000 a dark blue.
constexpr TColor kYellow = 0x0080FFFF;
constexpr TColor kGreen = 0x0000FF00;
constexpr TColor kNavy = 0x00800000;

} // namespace

TEST_F(SchematicPrefsTest, EverySwatchShowsAndPicksItsOwnKey)
{
    using E = TenvironmentProps;
    // Pairs a swatch's name with a pointer to the Environment member it edits, so that one loop
    // can read and write the key through Environment.*s.key.
    const struct
    {
        const char* swatch;
        TColor E::*key;
    } swatches[] = {
        {"compclr", &E::compcolor},
        {"selcompclr", &E::selectedcompcolor},
        {"prntcompclr", &E::printercompcolor},
        {"comptextclr", &E::comptextcolor},
        {"selcomptextclr", &E::selectedcomptextcolor},
        {"prntcomptextclr", &E::printercomptextcolor},
        {"Wireclr", &E::wirecolor},
        {"selwireclr", &E::selectedwirecolor},
        {"prntwireclr", &E::printerwirecolor},
        {"gndclr", &E::gndcolor},
        {"selgndclr", &E::selectedgndcolor},
        {"prntgndclr", &E::printergndcolor},
        {"portclr", &E::portcolor},
        {"selportclr", &E::selectedportcolor},
        {"prntportclr", &E::printerportcolor},
        {"Paperclr", &E::papercolor},
        {"prntpaperclr", &E::printerpapercolor},
        {"Grid", &E::griddotscolor},
    };
    // Ties the table to the window: a swatch added to one and not to the other fails here.
    EXPECT_EQ(schematicPrefs->findChildren<TShape*>().size(), std::size(swatches));
    EXPECT_EQ(schematicPrefs->windowTitle(), "Schematic Editor Preferences");
    EXPECT_FALSE(schematicPrefs->isModal());
    SaveScreenshot(schematicPrefs.get(), "schematic_editor_preferences");

    TColor colour = 0x00102030;
    for (const auto& s : swatches) {
        const TColor before = Environment.*s.key;
        EXPECT_EQ(swatch(s.swatch)->BrushColor(), before) << s.swatch;
        EXPECT_EQ(ShownColor(*swatch(s.swatch)), before) << s.swatch;
        EXPECT_EQ(pick(s.swatch, colour), std::vector<std::int32_t>{before}) << s.swatch;
        EXPECT_EQ(Environment.*s.key, colour) << s.swatch;
        EXPECT_EQ(ShownColor(*swatch(s.swatch)), colour) << s.swatch;
        // Gives the next swatch a different colour, so one wired to another's key is noticed.
        // Eighteen swatches end at 0x00213141, with no byte overflowing into its neighbour.
        colour += 0x00010101;
    }
}

TEST_F(SchematicPrefsTest, PaperColourAppliesAtOnceAndCancelChangesNothing)
{
    const TColor dots = Environment.griddotscolor;
    ASSERT_EQ(Environment.papercolor, 0x00FFFFFF);
    pick("Paperclr", std::nullopt);
    EXPECT_EQ(Environment.papercolor, 0x00FFFFFF);
    EXPECT_EQ(swatch("Paperclr")->BrushColor(), 0x00FFFFFF);
    EXPECT_EQ(PixelColor(sheet(), 5, 5), 0x00FFFFFF);
    EXPECT_EQ(PixelColor(window->GridBitmap, 5, 5), 0x00FFFFFF);

    pick("Paperclr", kYellow);
    EXPECT_EQ(Environment.papercolor, kYellow);
    EXPECT_EQ(FromQColor(window->centralWidget()->palette().color(QPalette::Window)), kYellow);
    // The sheet is covered with a 100 by 100 tile, so a sheet point maps to the tile by its
    // remainder: (1495, 995) is (95, 95). Dots sit on multiples of 10, and these points lie
    // between them.
    for (const QPoint p : {QPoint(5, 5), QPoint(95, 45), QPoint(1495, 995)}) {
        EXPECT_EQ(PixelColor(window->GridBitmap, p.x() % 100, p.y() % 100), kYellow);
        EXPECT_EQ(PixelColor(sheet(), p.x(), p.y()), kYellow);
    }
    // The dots keep their colour.
    for (const QPoint p : {QPoint(0, 0), QPoint(90, 40), QPoint(1490, 990)}) {
        EXPECT_EQ(PixelColor(window->GridBitmap, p.x() % 100, p.y() % 100), dots);
        EXPECT_EQ(PixelColor(sheet(), p.x(), p.y()), dots);
    }
    SaveScreenshot(window.get(), "main_window_yellow_paper");

    pick("Grid", kNavy);
    EXPECT_EQ(Environment.griddotscolor, kNavy);
    EXPECT_EQ(PixelColor(window->GridBitmap, 10, 20), kNavy);
    // (110, 220) repeats the tile's dot at (10, 20), while (115, 220) falls between two dots and
    // shows the paper chosen earlier.
    EXPECT_EQ(PixelColor(sheet(), 110, 220), kNavy);
    EXPECT_EQ(PixelColor(sheet(), 115, 220), kYellow);
}

TEST_F(SchematicPrefsTest, ASheetColourRedrawsTheSheetAndAPrintingColourDoesNot)
{
    LoadSchemaFile(TheSchema, CopyExample("welcome.cct", "welcome.cct"));
    window->PaintBox1Paint();
    // Compares the sheet's pixels one by one; a match adds 1 to n.
    auto count = [this](TColor colour) {
        int n = 0;
        for (int y = 0; y < sheet().height(); ++y)
            for (int x = 0; x < sheet().width(); ++x)
                n += PixelColor(sheet(), x, y) == colour;
        return n;
    };
    // Green must be absent beforehand, otherwise finding it after the pick would say nothing about
    // the redraw.
    ASSERT_EQ(count(kGreen), 0);
    pick("compclr", kGreen);
    EXPECT_GT(count(kGreen), 0);
    pick("prntwireclr", kNavy);
    EXPECT_EQ(Environment.printerwirecolor, kNavy);
    EXPECT_EQ(count(kNavy), 0);
}

TEST_F(SchematicPrefsTest, ShowGridOffRemovesTheDotsStillRedrawsTheTileAndIsWrittenAtExit)
{
    ASSERT_TRUE(schematicPrefs->ShowGrid->isChecked());
    ASSERT_EQ(PixelColor(sheet(), 100, 100), Environment.griddotscolor);
    // A paper colour the tile has not seen yet: the click must redraw the tile.
    Environment.papercolor = kYellow;
    QTest::mouseClick(schematicPrefs->ShowGrid, Qt::LeftButton);
    // Environment.papercolor was set directly, without the swatch, so the yellow checked below can
    // come just from the click on ShowGrid.
    EXPECT_FALSE(Environment.gridon);
    EXPECT_EQ(PixelColor(window->GridBitmap, 5, 5), kYellow);
    // The tile keeps its dots even with the grid off; it is the sheet that leaves them out.
    EXPECT_EQ(PixelColor(window->GridBitmap, 0, 0), Environment.griddotscolor);
    for (const QPoint p : {QPoint(0, 0), QPoint(100, 100), QPoint(1490, 990), QPoint(5, 5)})
        EXPECT_EQ(PixelColor(sheet(), p.x(), p.y()), kYellow);

    ScriptedMessageBoxes boxes;
    TriggerAction(*window, "Exit2");
    ASSERT_TRUE(terminated);
    QFile config(QString::fromStdString(ConfigPath()));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    // The line ends on both sides make this match the whole line and not part of a longer key or
    // value.
    EXPECT_TRUE(config.readAll().contains("\r\ngridon= FALSE\r\n"));
}

TEST_F(SchematicPrefsTest, TheOtherSwitchesSetTheirKeys)
{
    // The effect of each key on the tools is the mouse tools' business.
    const struct
    {
        QCheckBox* box;
        bool* key;
        bool initial;
    } boxes[] = {
        {schematicPrefs->ChainShortsCtl, &Environment.chainshorts, false},
        {schematicPrefs->LastComp, &Environment.rememberlastcomp, false},
        {schematicPrefs->autoopenbtn, &Environment.autoopen, true},
    };
    // Clicks twice to see the key follow in both directions, which leaves the box where it
    // started.
    for (const auto& b : boxes) {
        EXPECT_EQ(b.box->isChecked(), b.initial) << b.box->text().toStdString();
        QTest::mouseClick(b.box, Qt::LeftButton);
        EXPECT_EQ(*b.key, !b.initial) << b.box->text().toStdString();
        QTest::mouseClick(b.box, Qt::LeftButton);
        EXPECT_EQ(*b.key, b.initial) << b.box->text().toStdString();
    }
    // A third click leaves the three switches opposite to their initial values, so the file read
    // back shows what was changed and not what the program started with.
    QTest::mouseClick(schematicPrefs->ChainShortsCtl, Qt::LeftButton);
    QTest::mouseClick(schematicPrefs->LastComp, Qt::LeftButton);
    QTest::mouseClick(schematicPrefs->autoopenbtn, Qt::LeftButton);
    ScriptedMessageBoxes none;
    TriggerAction(*window, "Exit2");
    // Loaded into a fresh record, because the global Environment would hold the new values even if
    // nothing had been written.
    TenvironmentProps written;
    LoadEnvironment(written, ConfigPath());
    EXPECT_TRUE(written.chainshorts);
    EXPECT_TRUE(written.rememberlastcomp);
    EXPECT_FALSE(written.autoopen);
}

TEST_F(SchematicPrefsTest, ChosenAgainItComesToTheFrontWithoutReloadingAndAfterClosingItReloads)
{
    Environment.compcolor = kGreen;
    Environment.gridon = false;
    TriggerAction(*window, "SchematicEditor1");
    EXPECT_TRUE(schematicPrefs->isVisible());
    // Still the 0 loaded when the window was opened: choosing the menu entry again must not
    // overwrite the controls of a window already in use.
    EXPECT_EQ(swatch("compclr")->BrushColor(), 0);
    EXPECT_TRUE(schematicPrefs->ShowGrid->isChecked());
    int windows = 0;
    // Counts the top-level windows of this type to show that the second choice raised the existing
    // one and made no other.
    for (QWidget* w : QApplication::topLevelWidgets())
        windows += qobject_cast<TSchematicPrefs*>(w) != nullptr;
    EXPECT_EQ(windows, 1);

    schematicPrefs->close();
    TriggerAction(*window, "SchematicEditor1");
    // After closing, the same menu entry does load, so both direct changes appear now.
    EXPECT_EQ(swatch("compclr")->BrushColor(), kGreen);
    EXPECT_FALSE(schematicPrefs->ShowGrid->isChecked());
}
