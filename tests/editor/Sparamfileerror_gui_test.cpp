/*
 * Checks the window that asks for the frequency unit and number format of an S-parameter file,
 * first on its own and then through the file reader. Each answer is scripted with WhenShown before
 * the call that opens the window, since that call returns only once the window is answered.
 */
#include "editor/Sparamfileerror.h"

#include "platform/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "tests/support/Screenshot.h"
#include "tests/support/WhenShown.h"

namespace {

// The same window object is asked three times, which shows what carries over: the format choice
// persists, while the unit list is set from Ask's argument each time.
TEST(Sparamfileerror, AnswersFromTheControls)
{
    TSparamfileerror dlg;
    EXPECT_EQ(dlg.windowTitle(), "S parameter File Error");
    EXPECT_TRUE(dlg.RadioButton1->isChecked());

    WhenShown<TSparamfileerror>([](TSparamfileerror* w) {
        EXPECT_EQ(w->ComboBox1->currentText(), "MHz");
        w->ComboBox1->setCurrentIndex(3);
        QTest::mouseClick(w->RadioButton2, Qt::LeftButton);
        SaveScreenshot(w, "sparamfileerror");
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    });
    TSparamFileAnswer a = dlg.Ask(2);
    EXPECT_EQ(a.unitIndex, 3);
    EXPECT_FALSE(a.magnitudeAngle);

    // Escape counts as an answer; the format choice stays, the list is preset afresh.
    WhenShown<TSparamfileerror>([](TSparamfileerror* w) {
        EXPECT_EQ(w->ComboBox1->currentIndex(), 2);
        EXPECT_TRUE(w->RadioButton2->isChecked());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    a = dlg.Ask(2);
    EXPECT_EQ(a.unitIndex, 2);
    EXPECT_FALSE(a.magnitudeAngle);

    WhenShown<TSparamfileerror>([](TSparamfileerror* w) {
        // Selecting the preset text first makes the typing replace it. Text that is not picked
        // from the list comes back as index -1 with the typed unit as written.
        w->ComboBox1->lineEdit()->selectAll();
        QTest::keyClicks(w->ComboBox1->lineEdit(), "ghz");
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    });
    a = dlg.Ask(2);
    EXPECT_EQ(a.unitIndex, -1);
    EXPECT_EQ(a.typedUnit, "ghz");
}

TEST(Sparamfileerror, ReaderAsksThroughTheInstalledWindow)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("plain.s1p").toStdString();
    // The file has no option line starting with #, so the reader cannot know the unit and has to
    // ask.
    std::ofstream(path, std::ios::binary) << "1 0.5 10\r\n2 0.6 20\r\n";

    CreateSparamfileerror();
    ASSERT_NE(Sparamfileerror, nullptr);
    Sparamfileerror->RadioButton1->setChecked(true);
    int shown = 0;
    WhenShown<TSparamfileerror>([&shown](TSparamfileerror* w) {
        ++shown;
        w->ComboBox1->setCurrentIndex(1); // kHz
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    });
    auto set = std::make_unique<T2pdatarray>();
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(ReadSParamFile(path, *set));
    // One question covers the whole file, not one for each data line.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(set->rows[1][1], 2);
    // Frequencies are stored in Hz: the second line's 2, read as kHz, becomes 2000.
    EXPECT_DOUBLE_EQ(set->rows[2][0], 2e3);
    EXPECT_DOUBLE_EQ(set->rows[2][2], 0.6);
    // Removes the installed question, which would otherwise outlast this test.
    SetSparamFileQuestion(nullptr);
}

} // namespace
