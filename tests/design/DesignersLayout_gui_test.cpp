// The designers' previews write every value label clear of every stroke and of
// every other label, in each topology, measured with the preview's own font;
// the windows' controls are readable and the windows lie on the screen.
#include "core/DrawSchema.h"
#include "core/Environment.h"
#include "core/widgets/RealEdit.h"
#include "design/widgets/Atten.h"
#include "design/widgets/Filter.h"
#include "design/widgets/Match.h"
#include "design/widgets/PreviewBox.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/ProgramState.h"
#include "tests/support/Screenshot.h"
#include "tests/support/WindowGeometry.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRect>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the drawing, measuring text as the preview's canvas does.
class MeasuringCanvas : public TRecordingCanvas
{
public:
    int32_t TextWidth(const std::string& text) const override
    {
        // Until a font size has been set there is nothing to measure with, and a QFont accepts no
        // pixel size of zero.
        return FontSize() > 0 ? QFontMetrics(font()).horizontalAdvance(QString::fromStdString(text)) : 0;
    }
    int32_t TextHeight(const std::string&) const override
    {
        return FontSize() > 0 ? QFontMetrics(font()).height() : 0;
    }

private:
    // Built from the recorder's current face and size, so a caller must set both before it
    // measures a text.
    QFont font() const
    {
        QFont f(QString::fromStdString(FontName()));
        // Points to pixels at 96 dpi, where adding 36 rounds to the nearest: 8 points are (768 +
        // 36) / 72 = 11 pixels.
        f.setPixelSize((FontSize() * 96 + 36) / 72);
        // Hinting changes the advance widths, so it has to be fixed for the measured boxes to be
        // repeatable.
        f.setHintingPreference(QFont::PreferFullHinting);
        return f;
    }
};

QRect boxOf(TCanvasPoint a, TCanvasPoint b)
{
    // Strokes may run leftwards or upwards, so the corners are sorted first. A QRect made from two
    // points includes both, so a horizontal line is one pixel high, not empty, and can still
    // intersect a label.
    return QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                 QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
}

// Every label clear of the strokes and of the other labels; with a picture size,
// inside the picture too.
void ExpectLabelsClear(const TdesignCircuit& circuit, const QString& fontFace, const QSize& picture,
                       const std::string& what)
{
    MeasuringCanvas canvas;
    TDrawStyle style;
    style.fontFace = fontFace.toStdString();
    DrawDesignCircuit(circuit, canvas, 0, 0, style);
    std::vector<QRect> strokes;
    std::vector<std::pair<std::string, QRect>> labels;
    // All strokes are collected before any label is tested, because a stroke drawn after a label
    // can cover it just as well.
    for (const TCanvasOp& op : canvas.ops) {
        // Each stroke counts with its bounding box, which is stricter than its outline: the inside
        // of a circle or rectangle is closed to labels too.
        if (op.kind == TCanvasOpKind::Line || op.kind == TCanvasOpKind::Rectangle ||
            op.kind == TCanvasOpKind::Ellipse)
            strokes.push_back(boxOf(op.points[0], op.points[1]));
        if (op.kind == TCanvasOpKind::Text) {
            // After the drawing the canvas holds the last font used, so each label's own size and
            // face are put back before it is measured.
            canvas.SetFontSize(op.fontSize);
            canvas.SetFontName(op.fontName);
            const QRect box(op.points[0].x, op.points[0].y, canvas.TextWidth(op.text),
                            canvas.TextHeight(op.text));
            // The outer pixels of a text's box are blank.
            labels.emplace_back(op.text, box.adjusted(1, 1, -1, -1));
        }
    }
    // With no labels the loops below would check nothing and pass. The assertion leaves only this
    // function; the calling test goes on.
    ASSERT_FALSE(labels.empty()) << what;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& [text, box] = labels[i];
        for (const QRect& s : strokes)
            EXPECT_FALSE(box.intersects(s)) << what << ": '" << text << "' covers a stroke at " << s.x()
                                            << "," << s.y() << " " << s.width() << "x" << s.height();
        // Starts after i, so each pair is compared once and no label is compared with itself.
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(box.intersects(labels[j].second))
                << what << ": '" << text << "' runs into '" << labels[j].first << "'";
        // A default QSize is invalid, which is how a caller turns the picture limit off.
        if (picture.isValid()) {
            EXPECT_TRUE(QRect(QPoint(0, 0), picture).contains(box))
                << what << ": '" << text << "' leaves the preview";
        }
    }
}

class DesignersLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes first, so that it cannot undo the defaults set after it.
        ResetEditorProgramState();
        SetEnvironmentDefaults(Environment);
    }
    void TearDown() override { ResetEditorProgramState(); }

    // Keeps the screenshots taken on different test screens apart; without a screen name the file
    // name gets no suffix.
    static QString Screen() { return TestScreenName().isEmpty() ? QString() : "_" + TestScreenName(); }

    void ExpectWindowReadable(QWidget& w, const QString& name)
    {
        // Lets pending layout and paint events run, so that the geometry checked is the final one.
        QApplication::processEvents();
        ExpectReadable(w);
        ExpectOnAvailableScreen(w);
        SaveScreenshot(&w, "design_layout_" + name + Screen());
    }
};

TEST_F(DesignersLayoutTest, MatchPreviewLabelsInEveryTopology)
{
    TMatchdlg w;
    w.show();
    const QString face = w.PaintBox1->font().family();
    for (int row = 0; row < w.ComboBox1->count(); ++row) {
        // A bandwidth every Pi and Tee can realise (the L rows write their own).
        w.RealEdit4->SetValue(10e6);
        w.ComboBox1->setCurrentIndex(row);
        // Calculates explicitly, since setCurrentIndex sends no change signal when the row is
        // already the current one.
        w.OKBtnClick();
        const std::string what = "Match row " + std::to_string(row);
        ExpectLabelsClear(w.Circuit(), face, w.PaintBox1->size(), what);
        ExpectWindowReadable(w, QString("match_row%1").arg(row));
    }
}

TEST_F(DesignersLayoutTest, AttenuatorPreviewLabelsInEveryTopology)
{
    Tpad w;
    w.show();
    const QString face = w.PaintBox1->font().family();
    for (int row = 0; row < w.ComboBox1->count(); ++row) {
        // The window opens on row 1, so even the first step, to row 0, is a change, and each
        // change designs a new pad without a click.
        w.ComboBox1->setCurrentIndex(row);
        QApplication::processEvents();
        ExpectLabelsClear(w.Circuit(), face, w.PaintBox1->size(), "Attenuator row " + std::to_string(row));
        ExpectWindowReadable(w, QString("attenuator_row%1").arg(row));
    }
}

TEST_F(DesignersLayoutTest, FilterPreviewLabelsForEveryLadder)
{
    TFilt w;
    w.show();
    const QString face = w.PaintBox1->font().family();
    // Two types, three topologies, two first branches and two pole counts make 24 ladders.
    for (int type = 0; type < 2; ++type)
        for (int topology = 0; topology < 3; ++topology)
            for (int branch = 0; branch < 2; ++branch)
                for (const char* poles : {"3", "7"}) {
                    w.Combobox1->setCurrentIndex(type);
                    w.ComboBox2->setCurrentIndex(topology);
                    w.ComboBox3->setCurrentIndex(branch);
                    w.Edit2->setText(poles);
                    // A failed calculation keeps the previous circuit, so going on would measure
                    // the wrong ladder under this name.
                    ASSERT_TRUE(w.BitBtn2Click());
                    const QString name =
                        QString("filter_%1_%2_%3_%4poles").arg(type).arg(topology).arg(branch).arg(poles);
                    // The ladder pans across the preview: only overlaps count.
                    ExpectLabelsClear(w.Circuit(), face, QSize(), name.toStdString());
                    // The labels are checked for both types, the window's controls and screenshots
                    // for the first type only.
                    if (type == 0)
                        ExpectWindowReadable(w, name);
                }
}

} // namespace
