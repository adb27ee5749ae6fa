/*
 * Builds the results window and keeps its controls, its data grid and an off-screen picture of the
 * graph in step with the document and the result store. A full redraw goes through Repaint, which
 * sets the controls for the graph kind, draws into the paint box's image and lets Qt copy that
 * image to the screen. During a run StartPlot prepares the store, AddPoint draws single segments
 * into the same image, and TableFinished fills the grid and redraws. Signals are blocked while
 * controls are filled from the document, so that this is not taken for a change by the user.
 */
#include "results/widgets/Graph.h"

#include "core/Environment.h"
#include "core/Numbers.h"
#include "core/Simdeclr.h"
#include "core/widgets/RealEdit.h"
#include "platform/GuardedHandler.h"
#include "platform/QtCanvas.h"
#include "results/GraphCursor.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"
#include "results/RememberedLimits.h"
#include "results/widgets/GraphIcons.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

// True while PaintBox1Paint runs. The handler of the paint box's resize looks at it, so a resize
// that arrives during a paint does not start a second one inside it.
bool Painting = false;

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    // Qt does not clear the background before a paint event; the box covers its whole area with
    // the image, so clearing would just add flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitImage();
}

// Makes the image as large as the box and tells whether it was replaced. A new image is black and
// the old drawing is gone, so the caller has to redraw after true. The size is at least 1 x 1,
// because a painter cannot work on a null image.
bool TPaintBox::FitImage()
{
    const QSize size(std::max(width(), 1), std::max(height(), 1));
    if (image_.size() == size)
        return false;
    image_ = QImage(size, QImage::Format_RGB32);
    // With a ratio of 1 one image pixel is one drawing unit, as the pixel mappings expect.
    image_.setDevicePixelRatio(1.0);
    image_.fill(Qt::black);
    return true;
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    // The graph is not drawn here: uncovering the window just copies the finished image.
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

void TPaintBox::resizeEvent(QResizeEvent*)
{
    // A resize event that leaves the size as it was needs no redraw, so no signal goes out.
    if (FitImage())
        emit resized();
}

namespace {

QFrame* MakePanel(QWidget* parent, QFrame::Shape shape = QFrame::StyledPanel)
{
    auto* panel = new QFrame(parent);
    panel->setFrameShape(shape);
    return panel;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w = 110)
{
    auto* label = new QLabel(text, parent);
    // The label is one text line high and keeps the width given here; a longer text set later is
    // cut off.
    label->setGeometry(x, y, w, label->fontMetrics().height());
    return label;
}

TRealEdit* MakeEdit(QWidget* parent, const std::string& units, int decimals, double minvalue, double maxvalue,
                    int typingLimit, double initial)
{
    auto* edit = new TRealEdit(parent);
    edit->model().Units = units;
    edit->model().DecimalPlaces = decimals;
    edit->model().maxvalue = maxvalue;
    edit->model().minvalue = minvalue;
    edit->SetTypingLimit(typingLimit);
    edit->SetValue(initial);
    edit->resize(96, edit->fontMetrics().height() + 6);
    return edit;
}

TRealEdit* MakeTraceEdit(QWidget* parent)
{
    // The dB unit is just a start value; SetAxisEdit replaces it with the unit of the trace's
    // display type.
    return MakeEdit(parent, "dB", 5, -1e20, 1e20, 9, 0);
}

QComboBox* MakeTraceTypeCombo(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    // The order is shared with TraceTypeOf and TracetypeOfComboIndex, which work by item number; a
    // new or moved item has to be changed in all three places.
    combo->addItems({"10Log(P)", "20Log(V)", "Linear V", "Phase", "GrpDelay"});
    combo->setGeometry(4, 0, 110, combo->fontMetrics().height() + 6);
    return combo;
}

// The S11..S22 choice of one trace: a panel of four radios in one group, laid out
// as the scattering matrix (S11 S12 over S21 S22). Rows and columns are as tall
// and wide as a radio's indicator and text in the window's font, so none covers
// its neighbour or the panel's frame.
QFrame* MakeParameterPanel(QWidget* parent, QObject* owner, std::initializer_list<QRadioButton**> radios)
{
    QFrame* panel = MakePanel(parent);
    auto* group = new QButtonGroup(owner);
    // The names run down the columns of the matrix, and the caller passes its radios in the same
    // order. PaintBox1Paint relies on it when it picks a radio by the measured parameter's
    // distance from mwS11.
    const char* names[] = {"S11", "S21", "S12", "S22"};
    std::vector<QRadioButton*> made;
    int i = 0;
    for (QRadioButton** r : radios) {
        *r = new QRadioButton(names[i++], panel);
        group->addButton(*r);
        made.push_back(*r);
    }
    // A default QSize is -1 x -1, so the first size hint replaces it and the loop ends with the
    // largest width and height found.
    QSize cell;
    for (QRadioButton* r : made)
        cell = cell.expandedTo(r->sizeHint());
    const int margin = panel->frameWidth() + 2;
    for (std::size_t k = 0; k < made.size(); ++k) {
        // The index counts down each column: 1 (S21) gives column 0, row 1, and 2 (S12) gives
        // column 1, row 0.
        const int column = static_cast<int>(k) / 2;
        const int row = static_cast<int>(k) % 2;
        made[k]->setGeometry(margin + column * (cell.width() + 4), margin + row * cell.height(), cell.width(),
                             cell.height());
    }
    // The panel holds two cells each way, the gap of 4 between the columns and the margin on both
    // sides.
    panel->setGeometry(4, 0, 2 * margin + 2 * cell.width() + 4, 2 * margin + 2 * cell.height());
    return panel;
}

// The width of a line edit that shows text whole, with the edit's frame and margins.
int EditWidthFor(QLineEdit* edit, const QString& text)
{
    // The style is asked for the outer size, because the frame and padding of an edit differ from
    // style to style.
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit);
    const QFontMetrics fm = edit->fontMetrics();
    const QMargins tm = edit->textMargins();
    // Two pixels clear either side of the text, as the edit keeps them.
    const QSize contents(fm.horizontalAdvance(text) + 4 + tm.left() + tm.right(), fm.height());
    return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, contents, edit).width();
}

void SetColour(QFrame* shape, int32_t colour)
{
    // The sheet is set just when it differs, because setting one makes Qt style the widget again
    // and this runs on each full paint.
    const QString sheet = QStringLiteral("background-color: %1;").arg(ToQColor(colour).name());
    if (shape->styleSheet() != sheet)
        shape->setStyleSheet(sheet);
}

// The display type of a trace: combo item, unit of its edits and values.
struct TTraceType
{
    int comboIndex;
    const char* unit;
};

// An unknown type is shown as 20Log(V) in dB, which fits RememberedPair, where it shares the dB
// limits.
TTraceType TraceTypeOf(int tracetype)
{
    switch (tracetype) {
    case ttVoltageDb:
        return {1, "dB"};
    case ttLinear:
        return {2, ""};
    case ttPhase:
        return {3, "deg"};
    case ttPowerDb:
        return {0, "dB"};
    case ttGroupDelay:
        return {4, "s"};
    default:
        return {1, "dB"};
    }
}

} // namespace

TGraphwin::TGraphwin(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle("Tarvo99");
    // The layout formulas assume a small dialog font of about 13 pixels a line;
    // with this one nothing overlaps at the default size of 450 x 350.
    QFont small = font();
    small.setBold(true);
    small.setPixelSize(10);
    setFont(small);
    // The font has to be set before this call: the controls take their sizes from its metrics as
    // they are made.
    CreateControls();
    // The data grid's header row; the run fills the rows below it.
    static const char* headings[TDataTable::ColCount] = {
        "Freq", "S11 Mag", "S11 Ang", "S21 Mag", "S21 Ang", "S12 Mag", "S12 Ang", "S22 Mag", "S22 Ang"};
    // The row must exist before its cells are written. FillStringGrid below then copies it into
    // the grid widget, which CreateControls has made by now.
    table_.SetRowCount(1);
    for (int c = 0; c < TDataTable::ColCount; ++c)
        table_.SetCell(c, 0, headings[c]);
    FillStringGrid();
    resize(760, 520);
    // The window is registered last, when its controls and table are ready for calls through that
    // interface.
    SetResultsWindowState(this);
}

TGraphwin::~TGraphwin()
{
    // Qt ignores this when no such filter is installed. The line after it withdraws the window, so
    // nothing reaches it through the registered pointer once it is gone.
    qApp->removeEventFilter(this);
    SetResultsWindowState(nullptr);
}

void TGraphwin::CreateControls()
{
    CreateCommands();

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    outer->addLayout(middle, 1);

    Y1panel = MakePanel(central);
    Y1panel->setFixedWidth(140);
    PaintBox1 = new TPaintBox(central);
    PaintBox1->setMinimumSize(100, 100);
    StringGrid1 = new QTableWidget(central);
    StringGrid1->setColumnCount(TDataTable::ColCount);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    StringGrid1->horizontalHeader()->hide();
    // Grid and paint box share the stretching middle of the window; PaintBox1Paint shows one of
    // them and hides the other.
    StringGrid1->hide();
    Y2panel = MakePanel(central);
    Y2panel->setFixedWidth(140);
    middle->addWidget(Y1panel);
    middle->addWidget(PaintBox1, 1);
    middle->addWidget(StringGrid1, 1);
    middle->addWidget(Y2panel);

    // Heights follow the window's font: a line of text, and an edit a little taller.
    const int line = fontMetrics().height();
    const int editHeight = line + 6;
    Xpanel = MakePanel(central);
    Xpanel->setFixedHeight(editHeight + 8);
    statusPanel = MakePanel(central);
    statusPanel->setFixedHeight(editHeight + 6);
    outer->addWidget(Xpanel);
    outer->addWidget(statusPanel);
    setCentralWidget(central);

    // Trace 1 panel.
    RealEdit2 = MakeTraceEdit(Y1panel);
    RealEdit2->move(4, 4);
    RealEdit1 = MakeTraceEdit(Y1panel);
    ComboBox1 = MakeTraceTypeCombo(Y1panel);
    Panel4 = MakeParameterPanel(Y1panel, this, {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4});
    Panel4->move(4, 32);
    // The mark gets its height in the panel later, from PlacePanelControls, as do the lower edits
    // and the mark of trace 2.
    Shape1 = MakePanel(Y1panel, QFrame::NoFrame);
    Shape1->setGeometry(120, 0, 12, 12);

    // The chart read-outs, stacked below the parameter radios as tight as the
    // default window size needs them: each heading pair in a frame, then the values.
    const int readoutWidth = 130;
    const int heading = 2 * line + 4;
    // Makes one read-out panel and stores the new widgets through the pointers it is given. With a
    // text line of 13 pixels the heading takes 2 * 13 + 4 = 30, so a panel with three values is 30
    // + 39 + 4 = 73 high.
    auto readoutPanel = [&](int y, QFrame** bevel, QLabel** first, QLabel** second, const char* t1,
                            const char* t2, std::initializer_list<QLabel**> values) {
        QFrame* panel = MakePanel(Y1panel);
        panel->setGeometry(4, y, readoutWidth, heading + static_cast<int>(values.size()) * line + 4);
        *bevel = MakePanel(panel, QFrame::Box);
        (*bevel)->setGeometry(0, 0, readoutWidth, heading);
        *first = MakeLabel(panel, t1, 4, 2, readoutWidth - 8);
        *second = MakeLabel(panel, t2, 4, 2 + line, readoutWidth - 8);
        int vy = heading + 2;
        for (QLabel** v : values) {
            *v = MakeLabel(panel, "", 4, vy, readoutWidth - 8);
            vy += line;
        }
        return panel;
    };
    // The read-outs start under the radios at their chart position, y = 32; PaintBox1Paint moves
    // the radios back there for the charts, or they would cover the read-outs.
    const int readoutTop = 32 + Panel4->height() + 2;
    Panel1 = readoutPanel(readoutTop, &Bevel4, &Label8, &Label5, "Series", "Equivalent",
                          {&SeriesR, &SeriesX, &SeriesXcomp});
    // bottom() of a QRect is its last pixel row, top + height - 1, so adding 3 leaves two free
    // rows between the panels.
    Panel2 = readoutPanel(Panel1->geometry().bottom() + 3, &Bevel5, &Label4, &Label9, "Parallel",
                          "Equivalent", {&ParallelG, &ParallelR, &ParallelB, &ParallelXcomp});
    // Zo of the shown parameter and the series resistance again, on one line.
    Panel3 = MakePanel(Y1panel);
    Panel3->setGeometry(4, Panel2->geometry().bottom() + 3, readoutWidth, line + 4);
    Label10 = MakeLabel(Panel3, "Zo", 4, 2, 18);
    ChartZo = MakeLabel(Panel3, "", 22, 2, 50);
    SeriesR1 = MakeLabel(Panel3, "", 72, 2, readoutWidth - 76);

    // Trace 2 panel with the stability legend.
    RealEdit3 = MakeTraceEdit(Y2panel);
    RealEdit3->move(4, 4);
    RealEdit4 = MakeTraceEdit(Y2panel);
    ComboBox2 = MakeTraceTypeCombo(Y2panel);
    Panel5 = MakeParameterPanel(Y2panel, this, {&RadioButton5, &RadioButton6, &RadioButton7, &RadioButton8});
    Shape2 = MakePanel(Y2panel, QFrame::NoFrame);
    Shape2->setGeometry(120, 0, 12, 12);
    const int legendTop = 4 + editHeight + 8;
    // The legend reads as two sentences: each word starts one blank after the one before.
    auto followOn = [](QLabel* before, const QString& text) {
        return MakeLabel(before->parentWidget(), text,
                         before->x() + before->fontMetrics().horizontalAdvance(before->text() + ' '),
                         before->y(), before->fontMetrics().horizontalAdvance(text) + 2);
    };
    Bevel6 = MakePanel(Y2panel, QFrame::Box);
    Bevel6->setGeometry(4, legendTop, readoutWidth, heading);
    Label11 = MakeLabel(Y2panel, "Port 1", 8, legendTop + 2, 100);
    // The label is made without a width and then fitted to its text, because the text can be
    // measured only in the label's own font.
    Label15 = MakeLabel(Y2panel, "stability", 8, legendTop + 2 + line, 0);
    Label15->resize(Label15->fontMetrics().horizontalAdvance(Label15->text()) + 2, line);
    Label16 = followOn(Label15, "circle.");
    Bevel7 = MakePanel(Y2panel, QFrame::Box);
    Bevel7->setGeometry(4, legendTop + heading + 4, readoutWidth, heading);
    Label17 = MakeLabel(Y2panel, "Shaded", 8, legendTop + heading + 6, 0);
    Label17->resize(Label17->fontMetrics().horizontalAdvance(Label17->text()) + 2, line);
    Label18 = followOn(Label17, "area");
    Label19 = MakeLabel(Y2panel, "unstable", 8, legendTop + heading + 6 + line, 80);
    // Hidden from the start, so the legend appears only when ShowStabilityLegend is called with
    // true.
    ShowStabilityLegend(false);

    // Sweep panel.
    RealEdit5 = MakeEdit(Xpanel, "Hz", 10, 1e-20, 1e20, 12, 1);
    RealEdit5->move(4, 4);
    // No position is given here: PlacePanelControls sets this edit against the right border of the
    // panel, whose width is not known yet.
    RealEdit6 = MakeEdit(Xpanel, "Hz", 10, 1e-20, 1e20, 12, 1);
    // Up to 501 points, the store's capacity; as wide as its widest text, so that
    // the range warning finds room beside it.
    RealEdit7 = MakeEdit(Xpanel, " points", 0, 2, 501, 0, 2);
    RealEdit7->resize(EditWidthFor(RealEdit7, "501 points"), RealEdit7->height());
    RealEdit7->move(0, 4);

    // Status panel.
    const int statusTop = (editHeight + 6 - line) / 2;
    Label1 = MakeLabel(statusPanel, "", 4, statusTop, 110);
    Label2 = MakeLabel(statusPanel, "", 116, statusTop, 76);
    Label3 = MakeLabel(statusPanel, "", 194, statusTop, 84);
    Shape5 = MakePanel(statusPanel, QFrame::NoFrame);
    Shape5->setGeometry(280, statusTop + (line - 10) / 2, 10, 10);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, statusPanel);
    ScrollBar1->setToolTip("Graph Cursor Control");
    ScrollBar1->setGeometry(296, 3, 200, editHeight);
    // Positions count from 1, as the stored points do; a range of 1 to 1 leaves the cursor one
    // place until there are results.
    ScrollBar1->setRange(1, 1);
    ScrollBar1->setPageStep(10);
    // Like the form library's scroll bar it takes the focus on a click and
    // steps with the arrow keys; Qt's scroll bars take no focus and run their
    // horizontal arrow keys backwards.
    ScrollBar1->setFocusPolicy(Qt::StrongFocus);
    ScrollBar1->setInvertedControls(false);

    // The warning that the sweep leaves the range of loaded S-parameter data;
    // PlacePanelControls puts it between the start and points edits.
    Label14 = MakeLabel(Xpanel, "S data freq", 0, 4 + (editHeight - line) / 2);
    Label14->resize(Label14->fontMetrics().horizontalAdvance(Label14->text()) + 2, line);
    Label14->setStyleSheet("color: red;");
    Image1 = new QLabel(Xpanel);
    Image1->setPixmap(WarningPicture(12));
    Image1->setGeometry(0, 4 + (editHeight - 12) / 2, 12, 12);
    Label14->hide();
    Image1->hide();
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    // Each tick turns text and picture over together, so the warning blinks with one second on and
    // one second off.
    connect(Timer1, &QTimer::timeout, this, [this] {
        Label14->setVisible(!Label14->isVisible());
        Image1->setVisible(!Image1->isVisible());
    });

    SetColour(Shape1, Environment.trace1color);
    SetColour(Shape2, Environment.trace2color);
    SetColour(Shape5, Environment.trace1color);

    // The new image is black after a resize, so the whole graph is drawn again. The signal comes
    // just when the image was replaced, so repeated events of the same size cost nothing.
    connect(PaintBox1, &TPaintBox::resized, this, Guarded([this] {
                if (!Painting)
                    Repaint();
            }));
    connect(ScrollBar1, &QScrollBar::valueChanged, this, Guarded([this] { ScrollBar1Change(); }));
    // The remaining handlers are connected last, after the controls exist and have their first
    // values.
    ConnectControls();
}

// Copies the table into the grid widget and measures it. The longest text of each column is found
// by font metrics, and just that cell is then put to the delegate for its full width, which is
// much cheaper than asking for each cell.
void TGraphwin::FillStringGrid()
{
    StringGrid1->setRowCount(table_.RowCount());
    const QFontMetrics fm = StringGrid1->fontMetrics();
    std::array<int, TDataTable::ColCount> widestRow{};
    std::array<int, TDataTable::ColCount> widest{};
    for (int r = 0; r < table_.RowCount(); ++r)
        for (int c = 0; c < TDataTable::ColCount; ++c) {
            const QString text = QString::fromStdString(table_.Cell(c, r));
            // Items stay in the grid from run to run and get new text; a new one is made just for
            // a cell that has none, and the grid takes ownership of it.
            if (QTableWidgetItem* item = StringGrid1->item(r, c))
                item->setText(text);
            else
                StringGrid1->setItem(r, c, new QTableWidgetItem(text));
            const auto k = static_cast<std::size_t>(c);
            // A tie keeps the earlier row. A column without text stays at row 0, which the
            // constructor has put into the table.
            if (const int w = fm.horizontalAdvance(text); w > widest[k]) {
                widest[k] = w;
                widestRow[k] = r;
            }
        }
    // The room the grid's own cells ask for the widest text of each column, with the grid line.
    QStyleOptionViewItem option;
    option.initFrom(StringGrid1->viewport());
    option.font = StringGrid1->font();
    option.fontMetrics = fm;
    for (int c = 0; c < TDataTable::ColCount; ++c) {
        const auto k = static_cast<std::size_t>(c);
        const QModelIndex index = StringGrid1->model()->index(widestRow[k], c);
        gridTextWidth_[k] =
            StringGrid1->itemDelegate()->sizeHint(option, index).width() + (StringGrid1->showGrid() ? 1 : 0);
    }
    SizeGridColumns();
}

void TGraphwin::SizeGridColumns()
{
    // Eight columns of one share and a first one of a share and a half make 9.5 shares, hence 2 /
    // 19 of the width, less 30 pixels. A width of 760 gives 76 for a column and 114 for the first,
    // 722 of the 730 pixels.
    const int share = std::max((width() - 30) * 2 / 19, 1);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(share);
    for (int c = 0; c < TDataTable::ColCount; ++c) {
        const int part = c == 0 ? share * 3 / 2 : share;
        // A column is at least as wide as its longest text at the last fill, so in a narrow window
        // the grid scrolls sideways instead of cutting numbers.
        StringGrid1->setColumnWidth(c, std::max(part, gridTextWidth_[static_cast<std::size_t>(c)]));
    }
}

void TGraphwin::SetFreqRange(double start, double stop)
{
    StoreSetFreqRange(start, stop);
    // The points edit is filled from TheSchema, so the caller has to store numpoints before the
    // call.
    const QSignalBlocker b5(RealEdit5), b6(RealEdit6), b7(RealEdit7);
    RealEdit5->SetValue(start);
    RealEdit6->SetValue(stop);
    RealEdit7->SetValue(TheSchema.Xax.numpoints + 1);
}

void TGraphwin::SetTrace1Limits(double min, double max)
{
    // The limits go to the store alone; the edits take theirs from TheSchema at the next full
    // paint.
    StoreSetTrace1Limits(min, max);
}

void TGraphwin::SetTrace2Limits(double min, double max)
{
    StoreSetTrace2Limits(min, max);
}

void TGraphwin::StartPlot(int kind, int sweepKind)
{
    setWindowTitle(QString::fromStdString("Tarvo99 - " + Environment.filename));
    const bool log = TheSchema.Xax.freqmode == fmLogarithmic;
    logbtn->setChecked(log);
    linbtn->setChecked(!log);
    StoreStartPlot(kind, sweepKind);
    {
        // Changing the minimum can move the slider, and its signal would run the cursor handler on
        // a plot that is just starting.
        const QSignalBlocker block(ScrollBar1);
        ScrollBar1->setMinimum(1);
    }
    // A paint that ended in an exception would leave the flag set, and resizes would then no
    // longer redraw the graph.
    Painting = false;
}

void TGraphwin::AddPoint(double freq, double y1, double y2, double stabCentreRe, double stabCentreIm,
                         double stabRadius, double stabK)
{
    // The first point of an ordinary run redraws the empty grid, so that the
    // segments use this screen's mappings.
    if (PointCount == 0 && ToleranceMode != TolModeMultiSweep)
        Repaint();
    // The store returns the number of the new point, counted from 1. The first point has nothing
    // to be joined to, so drawing begins with the second, from point 1 to point 2.
    const int n = StoreAddPoint({freq, y1, y2, stabCentreRe, stabCentreIm, stabRadius, stabK});
    if (n < 2)
        return;
    const TGraphPoint& a = GraphPoints[n - 1];
    const TGraphPoint& b = GraphPoints[n];
    {
        // The canvas lives in a block of its own, so it is finished with the image before the box
        // is asked to show it.
        TQtCanvas canvas(PaintBox1->Image());
        canvas.SetPenMode(TPenMode::Copy);
        if (GraphKind == pfRectangular) {
            // Rows are worked out from the height of the image, not of the widget, because the
            // image is what is drawn on.
            const int H = PaintBox1->Image().height();
            canvas.SetPenColor(Environment.trace1color);
            canvas.MoveTo(PlotX(a.Freq), TraceRow(a.Y1, Trace1Min, Trace1Scale, H));
            canvas.LineTo(PlotX(b.Freq), TraceRow(b.Y1, Trace1Min, Trace1Scale, H));
            canvas.SetPenColor(Environment.trace2color);
            canvas.MoveTo(PlotX(a.Freq), TraceRow(a.Y2, Trace2Min, Trace2Scale, H));
            canvas.LineTo(PlotX(b.Freq), TraceRow(b.Y2, Trace2Min, Trace2Scale, H));
        } else {
            // On a chart Y1 and Y2 are the two coordinates of one curve, not two traces, so a
            // single segment in the first trace's colour is drawn.
            canvas.SetPenColor(Environment.trace1color);
            canvas.SetPenStyle(TPenStyle::Solid);
            canvas.MoveTo(ChartX(a.Y1), ChartY(a.Y2));
            canvas.LineTo(ChartX(b.Y1), ChartY(b.Y2));
        }
    }
    // This just marks the box for painting; Qt may show several new points in one copy of the
    // image.
    PaintBox1->update();
}

void TGraphwin::ShowResults()
{
    // A window that is already shown is left as it is and is not brought to the front.
    if (isHidden())
        show();
}

void TGraphwin::TableFinished()
{
    // The grid is filled first, so that a table view which Repaint brings up already has the new
    // rows and column widths.
    FillStringGrid();
    Repaint();
}

void TGraphwin::ClearMultiSweep()
{
    // Just the flag is dropped; the stored curves stay in memory until they are replaced or reset.
    MultiSweepValid = false;
}

void TGraphwin::SetRangeWarning(bool on)
{
    // Starting the timer shows nothing at once: the warning appears with the first tick, a second
    // later. Switching off stops the timer before hiding, so no tick brings the warning back.
    if (on) {
        Timer1->start();
        return;
    }
    Timer1->stop();
    Label14->hide();
    Image1->hide();
}

void TGraphwin::EnableSelectors(bool s11, bool s21s12, bool s22)
{
    // The radios go in the order of MakeParameterPanel for both traces: 1 and 5 are S11, 2 and 6
    // S21, 3 and 7 S12, 4 and 8 S22.
    for (QRadioButton* r : {RadioButton1, RadioButton5})
        r->setEnabled(s11);
    for (QRadioButton* r : {RadioButton2, RadioButton3, RadioButton6, RadioButton7})
        r->setEnabled(s21s12);
    for (QRadioButton* r : {RadioButton4, RadioButton8})
        r->setEnabled(s22);
}

void TGraphwin::CirclesSwitchedOff()
{
    // The circles are already off when this is called, so the button just follows and its handler
    // must not run.
    const QSignalBlocker block(ToolButton4);
    ToolButton4->setChecked(false);
}

int TGraphwin::CursorPosition() const
{
    return ScrollBar1->value();
}

bool TGraphwin::CirclesOn() const
{
    // The leading colons reach the global flag; without them the name would mean this method.
    return ::CirclesOn;
}

void TGraphwin::PressKindButton(QToolButton* pressed)
{
    // A null pointer matches no button and so releases all four, as for a graph kind that has no
    // button here.
    for (QToolButton* b : {sqrgridbtn, smithzbtn, polarbtn, ListBtn}) {
        const QSignalBlocker block(b);
        b->setChecked(b == pressed);
    }
}

void TGraphwin::SetAxisEdit(TRealEdit* edit, double value, const std::string& unit)
{
    // Without the block, filling the edit from the document could come back as a newly entered
    // limit.
    const QSignalBlocker block(edit);
    edit->model().Units = unit;
    edit->SetValue(value);
}

void TGraphwin::ShowChartReadouts(int measwhat)
{
    // Reactive parts and Zo are shown for S11 and S22. For S21 and S12 the resistance and
    // conductance labels stay. The first list has to be shown again on each call, because the
    // rectangular plot and the table hide its panels.
    const bool reflection = measwhat == mwS11 || measwhat == mwS22;
    for (QWidget* w :
         {static_cast<QWidget*>(Bevel4), static_cast<QWidget*>(Bevel5), static_cast<QWidget*>(Label4),
          static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label8), static_cast<QWidget*>(Label9),
          static_cast<QWidget*>(SeriesR), static_cast<QWidget*>(ParallelG), static_cast<QWidget*>(ParallelR),
          static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2)})
        w->setVisible(true);
    for (QWidget* w :
         {static_cast<QWidget*>(SeriesX), static_cast<QWidget*>(ParallelB), static_cast<QWidget*>(SeriesR1),
          static_cast<QWidget*>(ChartZo), static_cast<QWidget*>(Label10), static_cast<QWidget*>(Panel3),
          static_cast<QWidget*>(SeriesXcomp), static_cast<QWidget*>(ParallelXcomp)})
        w->setVisible(reflection);
}

void TGraphwin::ShowStabilityLegend(bool visible)
{
    for (QWidget* w :
         {static_cast<QWidget*>(Label11), static_cast<QWidget*>(Label15), static_cast<QWidget*>(Label16),
          static_cast<QWidget*>(Label17), static_cast<QWidget*>(Label18), static_cast<QWidget*>(Label19),
          static_cast<QWidget*>(Bevel6), static_cast<QWidget*>(Bevel7)})
        w->setVisible(visible);
}

// Brings the whole window in line with the document and then draws the graph. The order matters:
// the image gets its size before the drawing reads it, the controls are placed before the plot
// kind moves some of them, and FullScale and the units are set before the edits and the graph use
// them.
void TGraphwin::PaintBox1Paint()
{
    Painting = true;
    PaintBox1->FitImage();

    PlacePanelControls();
    // The window is made before the configuration is read: the legend marks take their colours here.
    SetColour(Shape1, Environment.trace1color);
    SetColour(Shape2, Environment.trace2color);

    QRadioButton* const radios1[] = {RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    QRadioButton* const radios2[] = {RadioButton5, RadioButton6, RadioButton7, RadioButton8};
    auto check = [](QRadioButton* const* radios, int measwhat) {
        // A code outside the four parameters leaves the radios as they are; without the test it
        // would index past the array.
        if (measwhat >= mwS11 && measwhat <= mwS22) {
            const QSignalBlocker block(radios[measwhat - mwS11]);
            radios[measwhat - mwS11]->setChecked(true);
        }
    };
    if (GraphKind == pfRectangular) {
        check(radios1, TheSchema.Y1ax.measwhat);
    } else {
        check(radios1, TheSchema.polarmeaswhat);
        // The charts take their full scale from the value remembered for the shown parameter, so
        // changing the parameter changes the scale.
        FullScale = PolarFullScale(TheSchema, TheSchema.polarmeaswhat);
    }

    const bool rect = GraphKind == pfRectangular;
    const bool chart = IsChartFormat(GraphKind);
    const bool list = GraphKind == pfTable;
    if (rect)
        PressKindButton(sqrgridbtn);
    else if (GraphKind == pfSmithImpedance)
        PressKindButton(smithzbtn);
    else if (GraphKind == pfPolar)
        PressKindButton(polarbtn);
    else if (list)
        PressKindButton(ListBtn);
    else
        PressKindButton(nullptr);

    StringGrid1->setVisible(list);
    PaintBox1->setVisible(!list);
    for (QFrame* p : {Xpanel, Y1panel, Y2panel, statusPanel})
        p->setVisible(!list);
    for (QWidget* w :
         {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ComboBox2), static_cast<QWidget*>(Panel5),
          static_cast<QWidget*>(RealEdit1), static_cast<QWidget*>(RealEdit3),
          static_cast<QWidget*>(RealEdit4), static_cast<QWidget*>(Shape1), static_cast<QWidget*>(Shape2)})
        w->setVisible(rect);

    if (rect) {
        // The radios of trace 1 serve both layouts: here they stand above the middle of the panel,
        // with the combo as far below it, and for a chart they go to the top.
        Panel4->move(Panel4->x(), Y1panel->height() / 2 - 20 - Panel4->height());
        ComboBox1->move(ComboBox1->x(), Y1panel->height() / 2 + 20);
        Panel5->move(Panel5->x(), Y2panel->height() / 2 - 20 - Panel5->height());
        ComboBox2->move(ComboBox2->x(), Y2panel->height() / 2 + 20);
        Trace22->setVisible(true);
        Trace22->setEnabled(true);
        for (QWidget* w :
             {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Panel3)})
            w->setVisible(false);
        const TTraceType t1 = TraceTypeOf(TheSchema.Y1ax.tracetype);
        const TTraceType t2 = TraceTypeOf(TheSchema.Y2ax.tracetype);
        {
            const QSignalBlocker b1(ComboBox1), b2(ComboBox2);
            ComboBox1->setCurrentIndex(t1.comboIndex);
            ComboBox2->setCurrentIndex(t2.comboIndex);
        }
        Trace1Unit = t1.unit;
        Trace2Unit = t2.unit;
        // For trace 1 the upper edit is RealEdit2 and the lower RealEdit1, while trace 2 has
        // RealEdit3 above RealEdit4; mixing them up would turn an axis over.
        SetAxisEdit(RealEdit2, TheSchema.Y1ax.max, t1.unit);
        SetAxisEdit(RealEdit1, TheSchema.Y1ax.min, t1.unit);
        SetAxisEdit(RealEdit3, TheSchema.Y2ax.max, t2.unit);
        SetAxisEdit(RealEdit4, TheSchema.Y2ax.min, t2.unit);
        check(radios2, TheSchema.Y2ax.measwhat);
    } else if (chart) {
        Panel4->move(Panel4->x(), 32);
        Trace22->setVisible(false);
        ShowChartReadouts(TheSchema.polarmeaswhat);
        // On a chart this edit holds the full-scale magnitude, which has no unit, and the other
        // three limit edits are hidden.
        SetAxisEdit(RealEdit2, FullScale, "");
        const int m = TheSchema.polarmeaswhat;
        // The first digit of the parameter picks the port: S11 and S12 take the impedance of P1,
        // S21 and S22 that of P2.
        const double zo = (m == mwS11 || m == mwS12) ? TheSchema.drawdat.P1.Zo : TheSchema.drawdat.P2.Zo;
        ChartZo->setText(QString::fromStdString(FormatEng(2, zo) + "R"));
    } else {
        // The table has no second trace to set up, so the command is greyed but keeps its place;
        // on a chart it disappears.
        Trace22->setEnabled(false);
        for (QWidget* w :
             {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2), static_cast<QWidget*>(Panel3)})
            w->setVisible(false);
    }

    {
        // The image is drawn even while the table covers its place, so it is up to date when the
        // paint box is shown again.
        QImage& image = PaintBox1->Image();
        image.fill(ToQColor(Environment.graphbackgroundcolor));
        TQtCanvas canvas(image);
        DrawGraph(canvas, 0, 0, image.width(), image.height());
        // The cursor needs at least two points, the same number from which AddPoint draws a line.
        if (PointCount > 1)
            DrawCursor(canvas, 0, 0, image.width(), image.height(), 2);
    }
    {
        const QSignalBlocker block(RealEdit7);
        RealEdit7->SetValue(TheSchema.Xax.numpoints + 1);
    }
    Painting = false;
}

void TGraphwin::Repaint()
{
    // The image has to be complete before the box is marked for painting, since the paint event
    // does no more than copy it.
    PaintBox1Paint();
    PaintBox1->update();
}

// The paint box repaints from its own resize, while the layout is still sizing
// its neighbours; the window's resize comes after the layout and places them again.
void TGraphwin::PlacePanelControls()
{
    RealEdit7->move(Xpanel->width() / 2 - RealEdit7->width() / 2, RealEdit7->y());
    RealEdit6->move(Xpanel->width() - RealEdit6->width() - 4, RealEdit5->y());
    // The range warning, centred in the gap between the start and points edits.
    const int gap = RealEdit7->x() - (RealEdit5->x() + RealEdit5->width());
    const int warning = Label14->width() + 2 + Image1->width();
    // In a gap of 200 a warning of 80 starts 60 pixels after the start edit. When the gap is too
    // narrow the offset stays at 0, so the warning runs to the right and not over the start edit.
    const int warningLeft = RealEdit5->x() + RealEdit5->width() + std::max(0, (gap - warning) / 2);
    Label14->move(warningLeft, Label14->y());
    Image1->move(warningLeft + Label14->width() + 2, Image1->y());
    // The bar ends 22 pixels before the panel's border but keeps at least 20, because a narrow
    // window would make the width negative.
    ScrollBar1->resize(std::max(statusPanel->width() - ScrollBar1->x() - 22, 20), ScrollBar1->height());
    Shape1->move(Shape1->x(), Y1panel->height() / 2);
    Shape2->move(Shape2->x(), Y2panel->height() / 2);
    RealEdit1->move(4, Y1panel->height() - RealEdit1->height() - 4);
    RealEdit4->move(4, Y2panel->height() - RealEdit4->height() - 4);
}

void TGraphwin::FormResize()
{
    PlacePanelControls();
    // Just the rectangular plot centres these radios; on a chart they must stay at the top, clear
    // of the read-outs. The controls moved below are hidden on a chart, so they can be moved for
    // any kind.
    if (GraphKind == pfRectangular)
        Panel4->move(Panel4->x(), Y1panel->height() / 2 - 20 - Panel4->height());
    ComboBox1->move(ComboBox1->x(), Y1panel->height() / 2 + 20);
    Panel5->move(Panel5->x(), Y2panel->height() / 2 - 20 - Panel5->height());
    ComboBox2->move(ComboBox2->x(), Y2panel->height() / 2 + 20);
    // The column shares depend on the window's width; the text widths from the last fill are used
    // again without measuring.
    SizeGridColumns();
}

void TGraphwin::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

// Passes the call on to the free function of the same name, whose leading colons keep this method
// from calling itself.
void TGraphwin::DrawGraph(TCanvas& canvas, int X0, int Y0, int W, int H, bool printer)
{
    ::DrawGraph(canvas, X0, Y0, W, H, printer);
}

void TGraphwin::DrawMarker(TCanvas& canvas, int X, int Y, int S)
{
    DrawMarkerSquare(canvas, X, Y, S);
}
