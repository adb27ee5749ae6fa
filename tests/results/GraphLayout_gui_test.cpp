// The results window laid out readably on every chart kind: at its first size
// of 450 x 350 and as large as the screen, no read-out, radio, edit, legend word
// or grid cell is cut or covers its neighbour, and the window lies on the screen.
#include "core/Environment.h"
#include "core/Numbers.h"
#include "core/SchemaFile.h"
#include "core/widgets/RealEdit.h"
#include "platform/MessageBox.h"
#include "results/GraphStore.h"
#include "results/widgets/Graph.h"
#include "simulation/SimOutputs.h"
#include "simulation/SimulationRun.h"
#include "tests/support/ProgramState.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/ResultsWindowFixture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WindowGeometry.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>
#include <numbers>

namespace {

class GraphLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StartWithExampleFilter();
        CirclesOn = true;
        w.setGeometry(100, 100, 450, 350);
    }
    void TearDown() override { ResetResultsWindowProgramState(); }

    void Run(int plotformat)
    {
        TheSchema.plotformat = plotformat;
        ScriptedMessageBoxes boxes({});
        ASSERT_TRUE(run->Execute(w, sheet));
        run->FinishRun(w);
        QApplication::processEvents();
    }

    void MoveCursor(int position)
    {
        w.ScrollBar1->setValue(position);
        QApplication::processEvents();
    }

    // The first size, and the whole of the screen.
    std::vector<QSize> Sizes() const
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        return {QSize(450, 350), area.size().shrunkBy(FrameMarginsOf())};
    }
    QMargins FrameMarginsOf() const
    {
        const QRect f = w.frameGeometry();
        const QRect g = w.geometry();
        return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
    }

    void SizeTo(const QSize& size)
    {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QMargins m = FrameMarginsOf();
        const QPoint at =
            size == QSize(450, 350) ? QPoint(100, 100) : area.topLeft() + QPoint(m.left(), m.top());
        w.setGeometry(QRect(at, size));
        QApplication::processEvents();
        w.Repaint();
        QApplication::processEvents();
    }

    // "450x350", or the whole screen as "screen_1024x768".
    static QString SizeName(const QSize& s)
    {
        if (s == QSize(450, 350))
            return "450x350";
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        return QString("screen_%1x%2").arg(screen.width()).arg(screen.height());
    }

    // Readable at every size, at the cursor positions given.
    void ExpectReadableEverywhere(const QString& name, std::initializer_list<int> positions)
    {
        for (const QSize& size : Sizes()) {
            SizeTo(size);
            for (int p : positions) {
                MoveCursor(p);
                SCOPED_TRACE((name + " " + SizeName(size) + " at point " + QString::number(p)).toStdString());
                ExpectReadable(w);
                ExpectOnAvailableScreen(w);
            }
            SaveScreenshot(&w, "results_layout_" + name + "_" + SizeName(size));
        }
    }

    std::unique_ptr<TSimulationRun> run = std::make_unique<TSimulationRun>();
    NullSheet sheet;
    TGraphwin w;
};

TEST_F(GraphLayoutTest, RectangularPlotWithTheRangeWarning)
{
    Run(pfRectangular);
    w.show();
    w.SetRangeWarning(true);
    w.Label14->show();
    w.Image1->show();
    ExpectReadableEverywhere("rectangular", {1, 101, 201});
    SizeTo(QSize(450, 350));
    // The warning stands apart from the start edit and from the points edit.
    ExpectGapBetween(*w.RealEdit5, *w.Label14, 3);
    ExpectGapBetween(*w.Label14, *w.Image1, 1);
    ExpectGapBetween(*w.Image1, *w.RealEdit7, 3);
    // The radios of one trace sit apart and inside their panel.
    for (QRadioButton* r : {w.RadioButton1, w.RadioButton2, w.RadioButton3, w.RadioButton4})
        EXPECT_TRUE(w.Panel4->contentsRect().contains(r->geometry())) << r->text().toStdString();
    EXPECT_LT(w.RealEdit2->geometry().bottom(), w.Panel4->y());
    EXPECT_LT(w.Panel4->geometry().bottom(), w.ComboBox1->y());
    w.SetRangeWarning(false);
}

TEST_F(GraphLayoutTest, SmithChartReflectionReadoutsAndStabilityLegend)
{
    TheSchema.polarmeaswhat = mwS11;
    Run(pfSmithImpedance);
    w.show();
    ASSERT_TRUE(w.Label15->isVisible());
    ExpectReadableEverywhere("smith_s11", {1, 60, 100, 150, 201});
    // One blank between the words of each legend line, the same on both lines.
    const int blank = w.Label15->fontMetrics().horizontalAdvance(' ');
    const auto gap = [](QLabel* a, QLabel* b) {
        return b->x() - (a->x() + a->fontMetrics().horizontalAdvance(a->text()));
    };
    EXPECT_NEAR(gap(w.Label15, w.Label16), blank, 1);
    EXPECT_NEAR(gap(w.Label17, w.Label18), blank, 1);
    EXPECT_EQ(w.Label16->y(), w.Label15->y());
    EXPECT_EQ(w.Label18->y(), w.Label17->y());
}

TEST_F(GraphLayoutTest, ChartsOfTransmissionAndOutputReflection)
{
    TheSchema.polarmeaswhat = mwS21;
    Run(pfPolar);
    w.show();
    ExpectReadableEverywhere("polar_s21", {1, 100, 201});
    TheSchema.polarmeaswhat = mwS22;
    Run(pfSmithAdmittance);
    ExpectReadableEverywhere("smith_y_s22", {1, 100, 201});
}

TEST_F(GraphLayoutTest, DataListShowsEveryHeadingAndValueWhole)
{
    Run(pfTable);
    w.show();
    // The widest texts of the default format beside the filter's own rows.
    TDataTable* table = w.DataTable();
    const int last = table->RowCount();
    table->SetRowCount(last + 1);
    table->SetCell(0, last, TableFreqText(999.999e9));
    for (int c = 1; c < TDataTable::ColCount; c += 2) {
        table->SetCell(c, last, TableMagText(123.456));
        table->SetCell(c + 1, last, TableAngleText(-179.999 * std::numbers::pi / 180));
    }
    w.TableFinished();
    for (const QSize& size : Sizes()) {
        SizeTo(size);
        SCOPED_TRACE(SizeName(size).toStdString());
        ExpectReadable(w);
        // At least the Part's share of the width, and scrolled across where the texts need more.
        const int share = (w.width() - 30) * 2 / 19;
        for (int c = 1; c < TDataTable::ColCount; ++c)
            EXPECT_GE(w.StringGrid1->columnWidth(c), share);
        EXPECT_GE(w.StringGrid1->columnWidth(0), share * 3 / 2);
        SaveScreenshot(&w, "results_layout_data_list_" + SizeName(size));
    }
    SizeTo(QSize(450, 350));
    EXPECT_TRUE(w.StringGrid1->horizontalScrollBar()->isVisible());
}

} // namespace
