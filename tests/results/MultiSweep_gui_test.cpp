// The tolerance multi-sweep of the results window, run on the example filter
// with its component tolerances (2 % and 5 %).
#include "core/widgets/RealEdit.h"
#include "platform/Faults.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/ResultsWindowFixture.h"
#include "tests/support/WhenShown.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

class MultiSweepTest : public ResultsWindowFixture
{
protected:
    // Answers the tolerance dialog with the count and runs the command as the
    // button does.
    void MultiSweep(const QString& count)
    {
        WhenShown<TTolsetupdialog>([count](TTolsetupdialog* d) {
            d->Edit1->setText(count);
            QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
        });
        QTest::mouseClick(w.MonteCarloBtn, Qt::LeftButton);
        QApplication::processEvents();
    }

    // An Esc pressed while run n is in progress: the window reads it between runs.
    void EscDuringRun(int n)
    {
        beforeRun = [this, n](int r) {
            if (r == n) {
                QApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
                QApplication::postEvent(&w,
                                        new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
            }
        };
    }

    // Pixels in the inverse of the trace-1 colour: the overlay's runs.
    int OverlayPixels()
    {
        const QImage& img = w.PaintBox1->Image();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixel(x, y) == qRgb(0, 255, 255);
        return n;
    }
};

} // namespace

TEST_F(MultiSweepTest, FiftyRunsOverlayTheNominalSweep)
{
    TheSchema.Xax.numpoints = 100;
    ShowActive();
    // A designer or the Auto Match window open beside it.
    QWidget other;
    other.show();
    // Commands, the main window and the other windows stand still while the runs go on.
    bool locked = true;
    beforeRun = [&](int r) {
        if (r > 1) {
            locked = locked && !mainWindow.isEnabled() && !other.isEnabled() && !w.menuBar()->isEnabled() &&
                     !w.ToolBar1->isEnabled() && !w.RealEdit7->isEnabled() && MultiSweepActive;
        }
    };
    MultiSweep("50");
    EXPECT_TRUE(locked);
    EXPECT_EQ(runs, 51);
    EXPECT_EQ(StoredRuns, 50);
    EXPECT_EQ(MultiSweepStore.Points() + 1, 102);
    EXPECT_EQ(MultiSweepStore.Runs() + 1, 52);
    EXPECT_TRUE(w.NominalBtn->isChecked());
    EXPECT_FALSE(w.MonteCarloBtn->isChecked());
    EXPECT_EQ(ToleranceMode, TolModeNominal);
    EXPECT_EQ(SecondToleranceMode, TolModeNominal);
    EXPECT_TRUE(MultiSweepValid);
    EXPECT_GT(OverlayPixels(), 500);
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(other.isEnabled());
    EXPECT_TRUE(w.menuBar()->isEnabled());
    EXPECT_TRUE(w.RealEdit7->isEnabled());
    EXPECT_FALSE(MultiSweepActive);
    // Runs differ: the stored values of one point spread over the tolerances.
    double lo = 1e9, hi = -1e9;
    for (int r = 1; r <= StoredRuns; ++r) {
        lo = std::min(lo, MultiSweepStore.At(0, 30, r));
        hi = std::max(hi, MultiSweepStore.At(0, 30, r));
    }
    EXPECT_GT(hi - lo, 0.01);
    Screenshot(w, "results_multisweep_rectangular");

    // The next run of any kind drops the overlay.
    w.Nominal1Click();
    EXPECT_FALSE(MultiSweepValid);
    EXPECT_LT(OverlayPixels(), 20); // the cursor markers, inverted over the trace
}

TEST_F(MultiSweepTest, OverlayOnTheSmithChart)
{
    TheSchema.plotformat = pfSmithImpedance;
    TheSchema.polarmeaswhat = mwS11;
    ShowActive();
    MultiSweep("20");
    EXPECT_EQ(runs, 21);
    EXPECT_EQ(StoredRuns, 20);
    EXPECT_EQ(GraphKind, pfSmithImpedance);
    EXPECT_TRUE(MultiSweepValid);
    Screenshot(w, "results_multisweep_smith");
}

TEST_F(MultiSweepTest, EscStopsAfterTheRunInProgress)
{
    ShowActive();
    EscDuringRun(10);
    MultiSweep("50");
    EXPECT_EQ(StoredRuns, 10);
    EXPECT_EQ(runs, 11);
    EXPECT_TRUE(w.NominalBtn->isChecked());
    EXPECT_TRUE(MultiSweepValid);
}

TEST_F(MultiSweepTest, RunCountsAreHeldInRange)
{
    ShowActive();
    struct Case
    {
        const char* text;
        int storeRuns; // N + 2 slots
        int runs;
    };
    // With Esc read at the second run, the largest count still sizes the store.
    for (const Case& c : {Case{"0", 3, 2}, Case{"-5", 3, 2}, Case{"1", 3, 2}, Case{"1e9", 1002, 3}}) {
        runs = 0;
        EscDuringRun(2);
        MultiSweep(c.text);
        EXPECT_EQ(MultiSweepStore.Runs() + 1, c.storeRuns) << c.text;
        EXPECT_EQ(runs, c.runs) << c.text;
        EXPECT_EQ(ToleranceMode, TolModeNominal) << c.text;
    }
    // The dialog keeps its text, also after Cancel.
    WhenShown<TTolsetupdialog>([](TTolsetupdialog* d) {
        EXPECT_EQ(d->Edit1->text(), "1e9");
        d->Edit1->setText("7");
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
    });
    runs = 0;
    QTest::mouseClick(w.MonteCarloBtn, Qt::LeftButton);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(tolsetup.Edit1->text(), "7");
}

TEST_F(MultiSweepTest, ANetlistFailureShowsOneMessageAndEnds)
{
    // A resistor whose far end hangs free.
    circuit::Reset(TheSchema);
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
    ShowActive();
    ScriptedMessageBoxes boxes({MsgResult::Ok});
    MultiSweep("50");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Unconnected Node(s) - Check Circuit"});
    EXPECT_EQ(ToleranceMode, TolModeNominal);
    EXPECT_TRUE(w.NominalBtn->isChecked());
    EXPECT_FALSE(MultiSweepValid);
    EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(MultiSweepTest, AFaultInARunEndsInNominalMode)
{
    ShowActive();
    beforeRun = [](int r) {
        if (r == 3)
            throw FloatFault(FloatFaultKind::DivideByZero);
    };
    ScriptedMessageBoxes boxes({MsgResult::Ok});
    WhenShown<TTolsetupdialog>([](TTolsetupdialog* d) { QTest::mouseClick(d->BitBtn2, Qt::LeftButton); });
    // The command as the menu runs it, behind the handler guard.
    GuardedHandler([this] { w.MonteCarlo1Click(); });
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(ToleranceMode, TolModeNominal);
    EXPECT_EQ(SecondToleranceMode, TolModeNominal);
    EXPECT_EQ(StoredRuns, 2);
    EXPECT_TRUE(w.NominalBtn->isChecked());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_TRUE(w.ToolBar1->isEnabled());
    EXPECT_FALSE(MultiSweepActive);

    // Later runs are ordinary ones again: they refresh and draw the cursor.
    beforeRun = nullptr;
    w.SqrgridClick();
    EXPECT_EQ(w.Label1->text().left(2), "f=");
}

TEST_F(MultiSweepTest, ClosingEitherWindowStopsTheRunsFirst)
{
    ShowActive();
    for (QWidget* window : {static_cast<QWidget*>(&mainWindow), static_cast<QWidget*>(&w)}) {
        runs = 0;
        bool deferred = false;
        beforeRun = [&](int r) {
            // A close request between runs.
            if (r == 5)
                QTimer::singleShot(
                    0, &w, [&] { deferred = DeferUntilMultiSweepEnds([window] { window->hide(); }); });
        };
        WhenShown<TTolsetupdialog>([](TTolsetupdialog* d) { QTest::mouseClick(d->BitBtn2, Qt::LeftButton); });
        QTest::mouseClick(w.MonteCarloBtn, Qt::LeftButton);
        EXPECT_TRUE(deferred);
        EXPECT_EQ(StoredRuns, 5);
        // The close follows once the runs have ended.
        EXPECT_TRUE(window->isVisible());
        QApplication::processEvents();
        EXPECT_FALSE(window->isVisible());
        window->show();
    }
    // The results window's own close goes the same way.
    runs = 0;
    beforeRun = [this](int r) {
        if (r == 3)
            QTimer::singleShot(0, &w, [this] { w.close(); });
    };
    WhenShown<TTolsetupdialog>([](TTolsetupdialog* d) { QTest::mouseClick(d->BitBtn2, Qt::LeftButton); });
    QTest::mouseClick(w.MonteCarloBtn, Qt::LeftButton);
    EXPECT_EQ(StoredRuns, 3);
    EXPECT_TRUE(w.isVisible());
    QApplication::processEvents();
    EXPECT_FALSE(w.isVisible());
}
