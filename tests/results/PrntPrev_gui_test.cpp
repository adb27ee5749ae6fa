// The print preview over the results window: its window, buttons and scale,
// printing to PDF files (one job, a page per sheet, a file for each kind of
// print, written whole or not at all), the printer set-up, and what it leaves
// behind when it closes.
#include "core/widgets/RealEdit.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "platform/QtCanvas.h"
#include "platform/widgets/Printer.h"
#include "results/widgets/PrntPrev.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/ResultsWindowFixture.h"
#include "tests/support/TestFiles.h"
#include "tests/support/WhenShown.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <utility>

namespace {

bool White(QRgb p)
{
    return (p & 0xFFFFFF) == 0xFFFFFF;
}

// The red trace, or its edge blended with the paper.
bool Reddish(QRgb p)
{
    return qRed(p) - qGreen(p) > 60 && qRed(p) - qBlue(p) > 60;
}

// Non-white pixels of an image region.
int Ink(const QImage& image, const QRect& region)
{
    int n = 0;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += !White(image.pixel(x, y));
    return n;
}

// Printer pixels at 600 dpi to pixels of a page rendered at 150 dpi.
QRect At150(const QRect& r)
{
    return QRect(r.left() / 4, r.top() / 4, r.width() / 4, r.height() / 4);
}

class PrntPrevTest : public ResultsWindowFixture
{
protected:
    void SetUp() override
    {
        ResultsWindowFixture::SetUp();
        Environment.filename = dir.filePath("lowpass7.cct").toStdString();
        mainWindow.setWindowTitle("Tarvo99 - lowpass7.cct");
        // An 8 x 11 inch page at 600 dpi: 4800 x 6600 printer pixels, printed to PDF files.
        QPrinter& p = Printer();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setFullPage(true);
        p.setPageSize(QPageSize(QSizeF(8, 11), QPageSize::Inch));
        p.setPageOrientation(QPageLayout::Portrait);
        p.setResolution(kPrinterDpi);
        ShowActive();
    }

    void TearDown() override
    {
        PrintFiles = TPrintFiles();
        ResultsWindowFixture::TearDown();
    }

    // Opens the preview as a command does, hands it to answer, then closes it.
    void Preview(bool schematic, std::function<void(TPrntPrev*)> answer)
    {
        WhenShown<TPrntPrev>([answer = std::move(answer)](TPrntPrev* d) {
            answer(d);
            d->reject();
        });
        if (schematic) {
            PrintSchematic = true;
            preview.exec();
        } else {
            QTest::mouseClick(w.ToolButton2, Qt::LeftButton);
        }
    }

    // Prints from the preview as the user does; what the status line said.
    QString PrintFromPreview(bool schematic)
    {
        QString status;
        Preview(schematic, [&](TPrntPrev* d) {
            QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
            status = d->StatusLabel->toolTip();
        });
        return status;
    }

    QString Pdf(const char* kind) const { return dir.filePath(QString("lowpass7-%1.pdf").arg(kind)); }

    // The pages as small PNG pictures, for a person to look at.
    void SavePdfPages(const QString& pdf, const QString& name)
    {
#ifdef TARVO_ARTIFACTS
        QDir().mkpath(TARVO_ARTIFACTS);
        const std::vector<QImage> pages = RenderPdfPages(pdf, 50);
        for (size_t i = 0; i < pages.size(); ++i)
            pages[i].save(QString("%1/%2-%3.png").arg(TARVO_ARTIFACTS, name).arg(i + 1));
#else
        (void)pdf;
        (void)name;
#endif
    }

    // Its stability circle is the r = 1/2 circle, unstable outside, so the
    // whole plot is hatched first.
    void NegativeResistance()
    {
        circuit::NegativeSeriesResistance(TheSchema);
        CirclesOn = true;
        w.SmithZ1Click();
    }

    // The "AAAAAAA" cell in the font of a page at scale 3: 3 points at 600 dpi.
    void PageTextSize(int& tw, int& th)
    {
        QImage probeImage(1, 1, QImage::Format_RGB32);
        TQtCanvas probe(probeImage, 600);
        probe.SetFontName(mainWindow.font().family().toStdString());
        probe.SetFontSize(3);
        SampleTextSize(probe, tw, th);
    }

    // The plot rectangle of a graph page at scale 3, in printer pixels.
    QRect PlotOnPage()
    {
        int tw = 0, th = 0;
        PageTextSize(tw, th);
        return QRect(240 + tw, 330 + 2 * th, w.PaintBox1->width() * 3, w.PaintBox1->height() * 3);
    }

    // Data rows that fill the first two table pages of a 4800 x 6600 print
    // and put `third` rows on a third, by the paging rule with the measured
    // text height.
    int TableRowsForThreePages(int third)
    {
        int tw = 0, th = 0;
        PageTextSize(tw, th);
        const int rh = (3 * th) / 2;
        const int y0 = 330 + 3 * rh;
        const int first = (19 * (6600 / 20) - y0) / rh; // below the headings
        // Later pages start on the headings' line, one row higher, and use the gap row.
        return first + (first + 2) + third;
    }

    QTemporaryDir dir;
    TPrntPrev preview{mainWindow, w};
};

} // namespace

TEST_F(PrntPrevTest, WindowAndPrintScale)
{
    w.SqrgridClick();
    Preview(false, [](TPrntPrev* d) {
        EXPECT_EQ(d->windowTitle(), "Print Preview");
        EXPECT_EQ(d->frameGeometry().size(), QSize(474, 434));
        EXPECT_FALSE(PrintSchematic);
        const std::pair<QPushButton*, const char*> buttons[] = {{d->BitBtn3, "Reduce Print Scale"},
                                                                {d->BitBtn1, "Increase Print Scale"},
                                                                {d->BitBtn4, "Printer Setup"},
                                                                {d->BitBtn2, "Print"}};
        int x = -1;
        for (auto [button, caption] : buttons) {
            EXPECT_EQ(button->text().toStdString(), caption);
            EXPECT_GT(button->x(), x) << caption;
            x = button->x();
        }
        EXPECT_EQ(d->Panel1->height(), 25);
        // 4800 x 6600 within three quarters of 434 is a reduction of 21, a 228 x 314 box;
        // with its shadow beside and below it stands in the middle below the buttons.
        EXPECT_EQ(d->PreviewReduction, 21);
        const QRect box = d->PaintBox1->geometry();
        EXPECT_EQ(box.size(), QSize(228, 314));
        EXPECT_EQ(box.left(), (d->width() - 228 - 30) / 2);
        EXPECT_GE(box.top(), 25);
        EXPECT_EQ(d->Shape1->geometry(), QRect(box.right() + 1, box.top() + 30, 30, 314));
        EXPECT_EQ(d->Shape2->geometry(), QRect(box.left() + 30, box.bottom() + 1, 228, 30));
        EXPECT_LE(d->Shape2->geometry().bottom(), d->StatusLabel->geometry().top());
        EXPECT_EQ(d->PaintBox1->Image().pixel(2, 2), qRgb(255, 255, 255));
        SaveScreenshot(d, "print_preview_graph");

        EXPECT_EQ(d->PrintScale, 3);
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(d->PrintScale, 6);
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(d->PrintScale, 12);
        SaveScreenshot(d, "print_preview_graph_scale12");
        QTest::mouseClick(d->BitBtn3, Qt::LeftButton);
        QTest::mouseClick(d->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(d->PrintScale, 3);
        QTest::mouseClick(d->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(d->PrintScale, 1);
        QTest::mouseClick(d->BitBtn3, Qt::LeftButton);
        EXPECT_EQ(d->PrintScale, 1);
        for (int i = 0; i < 40; ++i)
            d->BitBtn1Click();
        EXPECT_EQ(d->PrintScale, 1024);
        d->PrintScale = 3;
    });
    // The scale is kept for the next opening.
    Preview(false, [](TPrntPrev* d) { EXPECT_EQ(d->PrintScale, 3); });
}

TEST_F(PrntPrevTest, EveryCaptionIsWholeAndThePageGrowsWithTheWindow)
{
    w.SqrgridClick();
    Preview(false, [](TPrntPrev* d) {
        auto captionsWhole = [d](const QString& size) {
            const QStyle* style = d->style();
            const QPushButton* last = nullptr;
            for (QPushButton* b : {d->BitBtn3, d->BitBtn1, d->BitBtn4, d->BitBtn2}) {
                // Text, picture, the gap between them and the style's margin on either side.
                const QFontMetrics fm(b->font());
                const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
                const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
                const int needed =
                    fm.horizontalAdvance(b->text()) + b->iconSize().width() + 4 + margin + 2 * frame;
                EXPECT_GE(b->width(), needed) << b->text().toStdString() << " at " << size.toStdString();
                EXPECT_GE(b->height(), fm.height() + 2 * frame) << b->text().toStdString();
                EXPECT_TRUE(d->Panel1->rect().contains(b->geometry())) << b->text().toStdString();
                if (last) {
                    EXPECT_GT(b->x(), last->geometry().right()) << b->text().toStdString();
                }
                last = b;
            }
            // The page and its shadows below the buttons, above the status line and inside the window.
            const QRect page =
                d->PaintBox1->geometry().united(d->Shape1->geometry()).united(d->Shape2->geometry());
            EXPECT_GE(page.top(), d->Panel1->geometry().bottom() + 1) << size.toStdString();
            EXPECT_LE(page.bottom(), d->StatusLabel->geometry().top()) << size.toStdString();
            EXPECT_TRUE(d->rect().contains(page)) << size.toStdString();
            EXPECT_TRUE(d->rect().contains(d->StatusLabel->geometry())) << size.toStdString();
        };
        captionsWhole("474 x 434");
        SaveScreenshot(d, "print_preview_default");
        int lastHeight = d->PaintBox1->height();
        for (int side : {500, 600, 800, 1000}) {
            d->resize(side + 40, side);
            QApplication::processEvents();
            const QString size = QString("%1 x %2").arg(d->width()).arg(d->height());
            EXPECT_GT(d->PaintBox1->height(), lastHeight) << size.toStdString();
            lastHeight = d->PaintBox1->height();
            captionsWhole(size);
        }
        SaveScreenshot(d, "print_preview_enlarged");
    });
}

TEST_F(PrntPrevTest, ThePreviewShowsTextOnlyWithAFont)
{
    // The caption stands at (11, 15) of the box, left of the schematic.
    const QRect caption(11, 15, 10, 6);
    Preview(true, [&](TPrntPrev* d) {
        d->PrintScale = 1;
        d->FormPaint();
        EXPECT_EQ(Ink(d->PaintBox1->Image(), caption), 0) << "1 x 8 div 21 is no font";
        SaveScreenshot(d, "print_preview_schematic");
        d->PrintScale = 12;
        d->FormPaint();
        EXPECT_GT(Ink(d->PaintBox1->Image(), caption), 0) << "12 x 8 div 21 is 4 points";
        d->PrintScale = 3;
    });
}

TEST_F(PrntPrevTest, EachKindOfPrintHasAFileOfItsOwnWithAPagePerSheet)
{
    QString status = PrintFromPreview(true);
    EXPECT_EQ(status, "Printed 1 page to " + Pdf("schematic"));
    EXPECT_EQ(PdfPageCount(Pdf("schematic")), 1);
    SavePdfPages(Pdf("schematic"), "print_schematic");

    NegativeResistance();
    status = PrintFromPreview(false);
    EXPECT_EQ(status, "Printed 1 page to " + Pdf("graph"));
    EXPECT_EQ(PdfPageCount(Pdf("graph")), 1);
    SavePdfPages(Pdf("graph"), "print_graph_circles");

    // A table that puts one row on a third page.
    CirclesOn = false;
    NewSchema(TheSchema);
    LoadSchemaFile(TheSchema, std::string(TARVO_EXAMPLES) + "/lowpass7.cct");
    const int rows = TableRowsForThreePages(1);
    ASSERT_LE(rows, 501);
    TheSchema.Xax.numpoints = rows - 1;
    w.List1Click();
    ASSERT_EQ(w.StringGrid1->rowCount(), rows + 1);
    status = PrintFromPreview(false);
    EXPECT_EQ(status, "Printed 3 pages to " + Pdf("table"));
    EXPECT_EQ(PdfPageCount(Pdf("table")), 3);
    SavePdfPages(Pdf("table"), "print_table");
    // The earlier prints are still there, each in its own file.
    EXPECT_EQ(PdfPageCount(Pdf("schematic")), 1);
    EXPECT_EQ(PdfPageCount(Pdf("graph")), 1);
}

TEST_F(PrntPrevTest, TheFileFollowsTheDocumentAndAChosenFileStaysForItsKind)
{
    auto print = [&](bool schematic) { return PrintFromPreview(schematic); };
    auto bytes = [&](const char* name) { return ReadAll(dir.filePath(name).toStdString()); };
    w.SqrgridClick();
    Environment.filename = dir.filePath("first.cct").toStdString();
    print(true);
    const std::string first = bytes("first-schematic.pdf");
    ASSERT_FALSE(first.empty());
    Environment.filename = dir.filePath("second.cct").toStdString();
    print(true);
    EXPECT_FALSE(bytes("second-schematic.pdf").empty());
    EXPECT_EQ(bytes("first-schematic.pdf"), first);

    // A file chosen for the graph in the preview's set-up, which offers the graph's own file first.
    std::string offered;
    ScriptedPrinterSetup setup({[&](QPrinter&, std::string& file) {
        offered = file;
        file = dir.filePath("chosen.pdf").toStdString();
        return true;
    }});
    Preview(false, [](TPrntPrev* d) { QTest::mouseClick(d->BitBtn4, Qt::LeftButton); });
    EXPECT_EQ(offered, dir.filePath("second-graph.pdf").toStdString());
    EXPECT_EQ(print(false), "Printed 1 page to " + dir.filePath("chosen.pdf"));
    EXPECT_FALSE(QFile::exists(dir.filePath("second-graph.pdf")));
    // It is the graph's: the schematic keeps its own file.
    EXPECT_EQ(print(true), "Printed 1 page to " + dir.filePath("second-schematic.pdf"));
    EXPECT_EQ(print(false), "Printed 1 page to " + dir.filePath("chosen.pdf"));
    // Until the document changes.
    Environment.filename = dir.filePath("third.cct").toStdString();
    EXPECT_EQ(print(false), "Printed 1 page to " + dir.filePath("third-graph.pdf"));
}

TEST_F(PrntPrevTest, TheTextOfThePagesCanBeFoundInThePdf)
{
    TheSchema.Xax.numpoints = 40;
    w.List1Click();
    PrintFromPreview(false);
    const std::string text = PdfText(Pdf("table"));
    EXPECT_NE(text.find("Tarvo99 - lowpass7.cct"), std::string::npos);
    for (const char* heading : {"Freq", "S11Mag", "S11Ang", "S21Mag", "S21Ang", "S12Mag", "S12Ang", "S22Ang"})
        EXPECT_NE(text.find(heading), std::string::npos) << heading;
    for (int r : {1, 20, 41}) {
        const std::string cell = w.StringGrid1->item(r, 0)->text().toStdString() + " ";
        EXPECT_NE(text.find(w.StringGrid1->item(r, 0)->text().toStdString()), std::string::npos) << cell;
        EXPECT_NE(text.find(w.StringGrid1->item(r, 2)->text().toStdString()), std::string::npos) << r;
    }
}

TEST_F(PrntPrevTest, PagesKeepTheGraphInsideItsPlot)
{
    NegativeResistance();
    PrintFromPreview(false);
    const std::vector<QImage> pages = RenderPdfPages(Pdf("graph"), 150);
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];
    ASSERT_EQ(page.size(), QSize(1200, 1650));
    const QRect plot = At150(PlotOnPage());
    // The trace colour inside the plot.
    int red = 0;
    for (int y = plot.top(); y < plot.bottom(); ++y)
        for (int x = plot.left(); x < plot.right(); ++x)
            red += Reddish(page.pixel(x, y));
    EXPECT_GT(red, 20);
    // Hatching inside the plot; none above, beside or below it, where a chart has no labels.
    EXPECT_GT(Ink(page, plot.adjusted(3, 3, -3, -3)), plot.width() * plot.height() / 10);
    EXPECT_EQ(Ink(page, QRect(0, 0, 1200, 80)), 0);
    EXPECT_EQ(Ink(page, QRect(plot.right() + 2, 0, 1200, plot.bottom())), 0);
    int tw = 0, th = 0;
    PageTextSize(tw, th);
    EXPECT_EQ(Ink(page, QRect(0, plot.bottom() + (8 * th) / 4 + 2, 1200, 1650)), 0);
}

TEST_F(PrntPrevTest, AnInvertingHatchDrawnTwiceIsClearAgain)
{
    // A negative stability factor hatches the whole plot, then the circle,
    // which clears the hatch inside it: the r = 1/2 circle about 1/3 with radius 2/3.
    NegativeResistance();
    PrintFromPreview(false);
    const QRect plot = PlotOnPage();
    const int R = (std::min(plot.width(), plot.height()) - 20) / 2;
    const QPoint centre = plot.center();
    auto square = [&](double re, double im) {
        return QRect(centre.x() + int(re * R) - 24, centre.y() - int(im * R) - 24, 48, 48);
    };
    // 600 dpi crops: outside the unit circle, in the plot's corner; inside
    // the stability circle, between the grid's circles.
    const QRect outside = square(-1.1, 0.95);
    const QRect inside = square(0.55, 0.42);
    const QImage out = RenderPdfRegion(Pdf("graph"), 600, outside);
    const QImage in = RenderPdfRegion(Pdf("graph"), 600, inside);
    ASSERT_EQ(out.size(), QSize(48, 48));
    // Lines one pixel wide, 8 pixels apart: about an eighth of the square.
    EXPECT_GT(Ink(out, out.rect()), 48 * 48 / 12);
    EXPECT_LT(Ink(in, in.rect()), 48 * 48 / 40);
}

TEST_F(PrntPrevTest, TablePagesCarryTheCaptionOnTheFirstOnly)
{
    TheSchema.Xax.numpoints = TableRowsForThreePages(60) - 1;
    w.List1Click();
    PrintFromPreview(false);
    const std::vector<QImage> pages = RenderPdfPages(Pdf("table"), 150);
    ASSERT_EQ(pages.size(), 3u);
    // The caption's place, at a twentieth of the page; the rows below.
    EXPECT_GT(Ink(pages[0], At150(QRect(240, 330, 600, 24))), 20);
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(Ink(pages[i], At150(QRect(240, 500, 4000, 5500))), 1000) << i;
    EXPECT_EQ(Ink(pages[1], At150(QRect(240, 330, 600, 24))), 0);
    EXPECT_EQ(Ink(pages[2], At150(QRect(240, 330, 600, 24))), 0);
    // The caption once, the headings once, every row once.
    const std::string text = PdfText(Pdf("table"));
    auto count = [&](const std::string& s) {
        int n = 0;
        for (size_t at = text.find(s); at != std::string::npos; at = text.find(s, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("Tarvo99 - lowpass7.cct"), 1);
    EXPECT_EQ(count("S21Mag"), 1);
    EXPECT_EQ(count(w.StringGrid1->item(w.StringGrid1->rowCount() - 1, 0)->text().toStdString()), 1);
}

TEST_F(PrntPrevTest, ClosingPutsTheScreenColoursBack)
{
    const TenvironmentProps before = Environment;
    ASSERT_NE(before.majoraxiscolor, before.printermajoraxiscolor);
    Preview(false, [&](TPrntPrev* d) {
        EXPECT_EQ(Environment.majoraxiscolor, before.printermajoraxiscolor);
        // Minimised and restored: a second show exchanges nothing.
        d->showMinimized();
        QApplication::processEvents();
        d->showNormal();
        QApplication::processEvents();
        EXPECT_EQ(Environment.majoraxiscolor, before.printermajoraxiscolor);
        EXPECT_EQ(Environment.printermajoraxiscolor, before.majoraxiscolor);
    });
    EXPECT_EQ(Environment.majoraxiscolor, before.majoraxiscolor);
    EXPECT_EQ(Environment.printermajoraxiscolor, before.printermajoraxiscolor);
    EXPECT_EQ(Environment.minoraxiscolor, before.minoraxiscolor);
    EXPECT_EQ(Environment.trace2color, before.trace2color);
    // The results window shows the screen colours again.
    const QImage shown = w.PaintBox1->Image().copy();
    w.Repaint();
    EXPECT_EQ(shown, w.PaintBox1->Image());
}

TEST_F(PrntPrevTest, TheCursorMovesOnTheScreenAfterThePreview)
{
    for (int kind : {1, 2}) {
        if (kind == 1)
            w.SqrgridClick();
        else
            NegativeResistance();
        w.ScrollBar1->setValue(3);
        Preview(false, [](TPrntPrev* d) { QTest::mouseClick(d->BitBtn1, Qt::LeftButton); });
        // The page drew with its own mappings and markers; the next move erases on the screen.
        w.ScrollBar1->setValue(2);
        QApplication::processEvents();
        const QImage moved = w.PaintBox1->Image().copy();
        w.Repaint();
        EXPECT_EQ(moved, w.PaintBox1->Image()) << "kind " << kind;
        preview.PrintScale = 3;
    }
}

TEST_F(PrntPrevTest, APrintThatCannotWriteItsFileSaysSoAndKeepsTheEarlierFile)
{
    w.SqrgridClick();
    struct Case
    {
        const char* name;
        ChildLimits limits;
        const char* reason;
    };
    const Case cases[] = {
        {"beyond the file-size limit", {1024, false}, "File too large"},
        {"a folder that takes no new file", {-1, true}, "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        Environment.filename = folder.filePath("lowpass7.cct").toStdString();
        const std::string pdf = folder.filePath("lowpass7-graph.pdf").toStdString();
        PrintFromPreview(false);
        const std::string earlier = ReadAll(pdf);
        ASSERT_GT(earlier.size(), 1024u);
        // The file itself may be replaced: only the folder or the limit stands in the way.
        QFile::setPermissions(QString::fromStdString(pdf), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ReadOther |
                                                               QFileDevice::WriteOther);
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                 QFileDevice::ExeOther);
        if (c.limits.ordinaryUser)
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                     QFileDevice::ReadOther | QFileDevice::ExeOther);
        // The child prints as the button does and reports the box it showed.
        const ChildOutcome out = RunInChild(c.limits, [&] {
            ScriptedMessageBoxes boxes({MsgResult::Ok});
            PrintSchematic = false;
            preview.FormShow();
            GuardedHandler([&] { preview.BitBtn2Click(); });
            preview.FormClose();
            if (boxes.Texts().size() != 1)
                throw std::runtime_error("no box");
            throw std::runtime_error(boxes.Texts()[0] + "|" + preview.StatusLabel->toolTip().toStdString());
        });
        QFile::setPermissions(folder.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ASSERT_TRUE(out.ran);
        EXPECT_NE(out.what.find("Cannot print to the file"), std::string::npos) << out.what;
        EXPECT_NE(out.what.find(pdf), std::string::npos) << out.what;
        EXPECT_NE(out.what.find(c.reason), std::string::npos) << out.what;
        EXPECT_EQ(out.what.find("Printed"), std::string::npos) << out.what;
        EXPECT_EQ(ReadAll(pdf), earlier);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"lowpass7-graph.pdf"});
    }
}

TEST_F(PrntPrevTest, APrintIntoAMissingFolderSaysSo)
{
    Environment.filename = dir.filePath("no/such/folder/lowpass7.cct").toStdString();
    ScriptedMessageBoxes boxes({MsgResult::Ok});
    QString status = "unset";
    Preview(false, [&](TPrntPrev* d) {
        QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
        status = d->StatusLabel->toolTip();
    });
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("Cannot print to the file"), std::string::npos) << boxes.Texts()[0];
    EXPECT_NE(boxes.Texts()[0].find("no/such/folder/lowpass7-graph.pdf"), std::string::npos);
    EXPECT_EQ(status, "");
}

TEST_F(PrntPrevTest, ThePageSetUpReachesThePreviewAndThePdf)
{
    ScriptedPrinterSetup setup({[](QPrinter& p, std::string&) {
        p.setFullPage(false);
        p.setPageSize(QPageSize(QPageSize::A4));
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    }});
    Preview(false, [](TPrntPrev* d) {
        EXPECT_EQ(d->PaintBox1->width(), 228);
        QTest::mouseClick(d->BitBtn4, Qt::LeftButton);
        // A4 landscape inside 10-point margins: 6851 x 4792, wider than high.
        EXPECT_GT(d->PaintBox1->width(), d->PaintBox1->height());
        EXPECT_EQ(d->PaintBox1->width(), 6851 / d->PreviewReduction);
        QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
    });
    EXPECT_EQ(setup.Shown(), 1);
    EXPECT_EQ(Printer().resolution(), kPrinterDpi);
    const QSizeF points = PdfPageSize(Pdf("graph"));
    EXPECT_NEAR(points.width(), 842, 0.5);
    EXPECT_NEAR(points.height(), 595, 0.5);
}
