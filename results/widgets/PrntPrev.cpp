/*
 * Shows a reduced picture of the printer's page and prints that page, both through DrawPage.
 * FormPaint draws on the preview box's image at the reduced size; PrintPages draws on a printer or
 * PDF device at full size, so a change to DrawPage alters both. Showing the window swaps the
 * printer colours into the configuration and closing swaps them back, with coloursExchanged_
 * keeping the swaps paired. PrintSchematic and GraphKind pick what is drawn, and PrintScale sets
 * the size of the schematic or plot.
 */
#include "results/widgets/PrntPrev.h"

#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "core/widgets/RealEdit.h"
#include "platform/BusyCursor.h"
#include "platform/Faults.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "platform/QtCanvas.h"
#include "platform/TextFile.h"
#include "platform/widgets/Printer.h"
#include "results/GraphStore.h"
#include "results/widgets/Graph.h"
#include "results/widgets/GraphIcons.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>
#include <stdexcept>

TPrntPrev* PrntPrev = nullptr;
bool PrintSchematic = true;

namespace {

// The preview box's canvas is a screen canvas.
constexpr int kPreviewPpi = 96;
// Doubling stops here: beyond it the schematic's and the plot's coordinates
// would leave the 32-bit range of the drawing.
constexpr int kMaxPrintScale = 1024;
// Used twice: as the height of the button panel and as the top of the free area in PageArea.
constexpr int kPanelHeight = 25;

// The captions in the 8-point font the window's layout was made for, so the
// four buttons fit its width side by side.
QFont PanelFont(QFont font)
{
    font.setPointSize(8);
    return font;
}

QPushButton* MakeButton(QWidget* parent, const char* icon, const QString& caption)
{
    auto* button = new QPushButton(GraphCommandIcon(icon), caption, parent);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of them.
    button->setAutoDefault(false);
    return button;
}

QFrame* MakeShadow(QWidget* parent)
{
    auto* shape = new QFrame(parent);
    // A plain child frame does not fill its own background, so without this the shadow's colour
    // would not show.
    shape->setAutoFillBackground(true);
    QPalette palette = shape->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Disabled, QPalette::Text));
    shape->setPalette(palette);
    return shape;
}

std::string Text(const QLabel* label)
{
    return label->text().toStdString();
}

std::string Text(const QLineEdit* edit)
{
    return edit->text().toStdString();
}

// The parameter name of a group of S11, S21, S12, S22 radios.
std::string CheckedParameter(std::initializer_list<const QRadioButton*> radios)
{
    // Matched to the radios by position: if the third is checked, i is 2 and the name is S12.
    // Callers must pass at most four radios in this order. With none checked the result is empty.
    const char* names[] = {"S11", "S21", "S12", "S22"};
    int i = 0;
    for (const QRadioButton* r : radios) {
        if (r->isChecked())
            return names[i];
        ++i;
    }
    return {};
}

} // namespace

TPrntPrev::TPrntPrev(QWidget& mainWindow, TGraphwin& graph) : mainWindow_(mainWindow), graph_(graph)
{
    setWindowTitle("Print Preview");
    setModal(true);
    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFont(PanelFont(font()));
    BitBtn3 = MakeButton(Panel1, "ReduceScale", "Reduce Print Scale");
    BitBtn1 = MakeButton(Panel1, "IncreaseScale", "Increase Print Scale");
    BitBtn4 = MakeButton(Panel1, "PrinterSetup", "Printer Setup");
    BitBtn2 = MakeButton(Panel1, "ToolButton2", "Print");
    auto* buttons = new QHBoxLayout(Panel1);
    buttons->setContentsMargins(1, 0, 1, 0);
    buttons->setSpacing(2);
    for (QPushButton* b : {BitBtn3, BitBtn1, BitBtn4, BitBtn2}) {
        b->setFixedHeight(23);
        // Never narrower than its caption and picture.
        b->setMinimumWidth(b->sizeHint().width());
        buttons->addWidget(b);
    }
    buttons->addStretch();
    Shape1 = MakeShadow(this);
    Shape2 = MakeShadow(this);
    PaintBox1 = new TPaintBox(this);
    StatusLabel = new QLabel(this);
    StatusLabel->setFont(Panel1->font());
    StatusLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setMinimumWidth(Panel1->minimumSizeHint().width());

    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(BitBtn3, &QPushButton::clicked, this, Guarded([this] { BitBtn3Click(); }));
    connect(BitBtn4, &QPushButton::clicked, this, Guarded([this] { BitBtn4Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, Guarded([this] { BitBtn2Click(); }));
    // The children that resizeEvent places exist by now, so the window can take its size.
    resize(474, 434);
    FormCreate();
    PrntPrev = this;
}

TPrntPrev::~TPrntPrev()
{
    // Never leave the printer colours behind in the configuration.
    if (coloursExchanged_)
        ExchangePrinterColours(Environment);
    if (PrntPrev == this)
        PrntPrev = nullptr;
}

void TPrntPrev::FormCreate()
{
    PrintScale = 3;
    PrintSchematic = true;
}

void TPrntPrev::FormShow()
{
    // The exchange is a swap: a second one would bring the screen colours back while the preview
    // is still open.
    if (coloursExchanged_)
        return;
    ExchangePrinterColours(Environment);
    coloursExchanged_ = true;
}

void TPrntPrev::FormClose()
{
    if (!coloursExchanged_)
        return;
    ExchangePrinterColours(Environment);
    coloursExchanged_ = false;
    // The colours are back by now, so the sheet and the graph repaint in screen colours. An unset
    // RepaintSheet must be skipped, as calling an empty std::function throws.
    if (RepaintSheet)
        RepaintSheet();
    // The page's drawing left the graph's mappings, markers and read-outs
    // behind, and the picture in printer colours.
    if (graph_.isVisible())
        graph_.Repaint();
}

void TPrntPrev::showEvent(QShowEvent* event)
{
    // A spontaneous event comes from the window system, as when a minimised window is restored. It
    // must not resize or centre the window again.
    if (!event->spontaneous()) {
        // 474 x 434 is the window's outer size: the layout below works from it.
        const QSize frame = frameGeometry().size() - size();
        // resize takes the size without the frame: a frame adding 16 x 39 leaves 458 x 395 for the
        // contents.
        resize(QSize(474, 434) - frame);
        if (QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - frameGeometry().center() + pos());
        // Must come before the FormPaint below, so the first preview is already drawn in printer
        // colours.
        GuardedHandler([this] { FormShow(); });
    }
    QDialog::showEvent(event);
    GuardedHandler([this] { FormPaint(); });
}

void TPrntPrev::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Panel1->setGeometry(0, 0, width(), kPanelHeight);
    const int line = StatusLabel->fontMetrics().height() + 2;
    StatusLabel->setGeometry(4, height() - line - 2, width() - 8, line);
    ShowStatus(status_);
    GuardedHandler([this] { FormPaint(); });
}

// accept and reject both end here, and closing the window by its frame goes through reject, so the
// colours are put back whichever way the dialog ends.
void TPrntPrev::done(int result)
{
    GuardedHandler([this] { FormClose(); });
    QDialog::done(result);
}

// Called on show, on resize and after a change of scale or printer set-up. It asks the printer for
// its page size each time, so a new paper or orientation shows at once.
void TPrntPrev::FormPaint()
{
    const QPrinter& printer = Printer();
    const int PW = printer.width();
    const int PH = printer.height();
    const QRect outer = frameGeometry();
    const TPreviewLayout l = PreviewLayout(PW, PH, outer.width(), outer.height(), PageArea());
    PreviewReduction = l.reduction;
    // The box keeps at least one pixel each way, even when the window leaves no room for the page.
    PaintBox1->setGeometry(l.page.left, l.page.top, std::max(l.page.width, 1), std::max(l.page.height, 1));
    Shape1->setGeometry(l.shadowRight.left, l.shadowRight.top, l.shadowRight.width, l.shadowRight.height);
    Shape2->setGeometry(l.shadowBottom.left, l.shadowBottom.top, l.shadowBottom.width, l.shadowBottom.height);
    PaintBox1->FitImage();
    QImage& image = PaintBox1->Image();
    image.fill(Qt::white);
    {
        // The canvas lives in its own block so that painting on the image has ended before the box
        // is told to show it.
        TQtCanvas canvas(image, kPreviewPpi);
        canvas.SetFontName(mainWindow_.font().family().toStdString());
        canvas.SetFontSize(PreviewFontSize(PrintScale, PreviewReduction));
        canvas.SetPenWidth(PrintScale);
        DrawPage(canvas, PW, PH, image.width(), image.height(), PreviewReduction, false, {});
    }
    PaintBox1->update();
}

// Collects the results window's texts afresh for each drawing of the graph page, so the page shows
// what the window holds at that moment.
TGraphPageTexts TPrntPrev::GraphTexts() const
{
    const TGraphwin& g = graph_;
    TGraphPageTexts t;
    t.caption = mainWindow_.windowTitle().toStdString();
    t.RealEdit1 = Text(g.RealEdit1);
    t.RealEdit2 = Text(g.RealEdit2);
    t.RealEdit3 = Text(g.RealEdit3);
    t.RealEdit4 = Text(g.RealEdit4);
    t.RealEdit5 = Text(g.RealEdit5);
    t.RealEdit6 = Text(g.RealEdit6);
    t.RealEdit7 = Text(g.RealEdit7);
    t.ComboBox1 = g.ComboBox1->currentText().toStdString();
    t.ComboBox2 = g.ComboBox2->currentText().toStdString();
    t.trace1Parameter = CheckedParameter({g.RadioButton1, g.RadioButton2, g.RadioButton3, g.RadioButton4});
    t.trace2Parameter = CheckedParameter({g.RadioButton5, g.RadioButton6, g.RadioButton7, g.RadioButton8});
    t.Label1 = Text(g.Label1);
    t.Label2 = Text(g.Label2);
    t.Label3 = Text(g.Label3);
    t.ChartZo = Text(g.ChartZo);
    t.SeriesR1 = Text(g.SeriesR1);
    t.SeriesX = Text(g.SeriesX);
    t.ParallelG = Text(g.ParallelG);
    t.ParallelB = Text(g.ParallelB);
    t.SeriesR = Text(g.SeriesR);
    t.SeriesXcomp = Text(g.SeriesXcomp);
    t.ParallelR = Text(g.ParallelR);
    t.ParallelXcomp = Text(g.ParallelXcomp);
    return t;
}

// PW and PH are the printer's page in its pixels, PWp and PHp the page on this canvas. When
// printing the two pairs are equal and divisor is 1; the preview passes its image size and the
// reduction. newPage is passed on for the table alone.
void TPrntPrev::DrawPage(TCanvas& canvas, int PW, int PH, int PWp, int PHp, int divisor, bool printer,
                         const std::function<void()>& newPage)
{
    const std::string caption = mainWindow_.windowTitle().toStdString();
    TDrawStyle style;
    style.fontFace = mainWindow_.font().family().toStdString();
    if (PrintSchematic) {
        DrawSchematicPage(canvas, TheSchema, PW, PH, PWp, PHp, PrintScale, divisor, caption, style);
        return;
    }
    if (GraphKind == pfTable) {
        DrawTablePage(canvas, *graph_.DataTable(), PH, PWp, PHp, caption, printer, newPage);
        return;
    }
    // The plot keeps the results window's proportions, PrintScale printer pixels per screen pixel.
    const int64_t plotW = graph_.PaintBox1->width();
    const int64_t plotH = graph_.PaintBox1->height();
    // The preview shrinks the plot by PWp / PW: a 600-pixel plot at scale 3 is 1800 wide in print
    // and 600 * 480 * 3 / 4800 = 180 on a 480-pixel preview of a 4800-pixel page. The products
    // need 64 bits: 2000 * 1500 * 1024 exceeds the 32-bit range. The lower bound of 1 avoids a
    // division by zero.
    const int w = static_cast<int>(printer ? plotW * PrintScale : plotW * PWp * PrintScale / std::max(PW, 1));
    const int h = static_cast<int>(printer ? plotH * PrintScale : plotH * PHp * PrintScale / std::max(PH, 1));
    DrawGraphPage(canvas, PWp, PHp, w, h, GraphKind, GraphTexts(), [&](int L, int T, int pw, int ph, int S) {
        // Large circles, the tangent triangle and the hatch of a negative
        // stability factor reach far beyond the plot: they stay off the labels.
        canvas.SetClipRect(L, T, L + pw, T + ph);
        // The cursor is drawn after the graph, so it lies on top of the traces.
        graph_.DrawGraph(canvas, L, T, pw, ph, printer);
        graph_.DrawCursor(canvas, L, T, pw, ph, S, printer);
        canvas.ClearClipRect();
    });
}

void TPrntPrev::BitBtn1Click()
{
    // From 3 the scale goes 6, 12 and so on to 768; the next step would be 1536 and is held at
    // 1024.
    PrintScale = std::min(PrintScale * 2, kMaxPrintScale);
    FormPaint();
}

void TPrntPrev::BitBtn3Click()
{
    // Integer halving takes 3 to 1, where it stays. Increasing again gives 2 and 4, so the
    // starting 3 is not reached by stepping back.
    PrintScale = std::max(PrintScale / 2, 1);
    FormPaint();
}

void TPrntPrev::BitBtn4Click()
{
    RunPrinterSetup(PrintKind());
    FormPaint();
}

// Tests the same conditions in the same order as DrawPage and must stay in step with it, or a PDF
// would go to the file of another kind of print.
TPrintKind TPrntPrev::PrintKind() const
{
    if (PrintSchematic)
        return TPrintKind::Schematic;
    return GraphKind == pfTable ? TPrintKind::Table : TPrintKind::Graph;
}

TBox TPrntPrev::PageArea() const
{
    const int top = kPanelHeight;
    // Depends on the label's current place, so resizeEvent must have set it before the layout is
    // computed.
    const int bottom = StatusLabel->geometry().top();
    return {0, top, width(), std::max(bottom - top, 1)};
}

void TPrntPrev::ShowStatus(const QString& text)
{
    // Shortened in the middle when the window is too narrow; the tip holds it whole.
    status_ = text;
    // The whole text stays in status_, because resizeEvent must shorten it anew for each width;
    // the label's own text may already be cut.
    StatusLabel->setToolTip(text);
    StatusLabel->setText(StatusLabel->fontMetrics().elidedText(text, Qt::ElideMiddle, StatusLabel->width()));
}

int TPrntPrev::PrintPages(QPaintDevice& device)
{
    const int ppi = device.logicalDpiY();
    TQtCanvas canvas(device, ppi);
    // An inactive painter means the device could not start. Returning 0 lets each caller report
    // that in its own way.
    if (!canvas.Painter().isActive())
        return 0;
    canvas.SetPenStyle(TPenStyle::Solid);
    canvas.SetFontName(mainWindow_.font().family().toStdString());
    canvas.SetPenWidth(PrintScale);
    canvas.SetFontSize(PrinterFontSize(PrintScale, kPreviewPpi, ppi));
    // Starting the painter opens the first page, so the count begins at 1 and newPage adds the
    // later ones. Its exception leaves PrintPages, so a table cut short is not reported as
    // printed.
    int pages = 1;
    // One job: later sheets of a table are new pages of it.
    auto newPage = [&] {
        if (!canvas.NewPage())
            throw std::runtime_error("The printer cannot start a new page");
        ++pages;
    };
    DrawPage(canvas, device.width(), device.height(), device.width(), device.height(), 1, true, newPage);
    return pages;
}

int TPrntPrev::PrintToPdfFile(const std::string& file)
{
    // The PDF is built in memory. The writer and its canvas are gone at the end of the inner
    // block, so the bytes are complete before they are read.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        QPdfWriter pdf(&bytes);
        pdf.setCreator("Tarvo99");
        pdf.setTitle(QFileInfo(QString::fromStdString(file)).completeBaseName());
        pdf.setPageLayout(Printer().pageLayout());
        // Must be set before PrintPages, which takes the font scaling and page size in pixels from
        // the device.
        pdf.setResolution(kPrinterDpi);
        pages = PrintPages(pdf);
    }
    if (pages == 0)
        throw IoError("Cannot print to the file", file);
    // The same rule as every save: the old file stays until the new one is whole.
    try {
        WriteFileAtomically(file, std::string_view(bytes.data().constData(), size_t(bytes.data().size())));
    } catch (const IoError& e) {
        // Keeps the path and reason of the failed write and changes just the message, so the user
        // reads about printing.
        throw IoError("Cannot print to the file", e.Path(), e.Reason());
    }
    return pages;
}

void TPrntPrev::BitBtn2Click()
{
    BusyCursor busy;
    // Clears the result of the previous print first, so a failure does not leave an earlier
    // success on view.
    ShowStatus({});
    QPrinter& printer = Printer();
    auto pagesText = [](int pages) {
        return pages == 1 ? QString("1 page") : QString("%1 pages").arg(pages);
    };
    // A PDF does not go through the printer object: PrintToPdfFile writes it with a PDF writer of
    // its own, taking the page layout from the printer.
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const std::string file = PrintFiles.FileFor(Environment.filename, PrintKind());
        const int pages = PrintToPdfFile(file);
        ShowStatus("Printed " + pagesText(pages) + " to " + QString::fromStdString(file));
        return;
    }
    const int pages = PrintPages(printer);
    if (pages == 0) {
        // No page was printed: say so instead of passing for a success.
        ShowMessageBox("The printer " + printer.printerName().toStdString() + " cannot start printing",
                       MsgSymbol::Error, MsgButtons::Ok);
        return;
    }
    ShowStatus("Sent " + pagesText(pages) + " to the printer " + printer.printerName());
}

bool RunPrinterSetup(TPrintKind kind)
{
    // The dialog starts from the file now set for this kind of print. Cancelling returns before
    // Choose, so that choice stays.
    std::string file = PrintFiles.FileFor(Environment.filename, kind);
    if (!ShowPrinterSetup(Printer(), file))
        return false;
    PrintFiles.Choose(Environment.filename, kind, file);
    return true;
}
