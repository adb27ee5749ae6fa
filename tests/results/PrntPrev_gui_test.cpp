// The print preview over the results window: its window and scale buttons,
// printing to PDF (one job, a page per sheet), the pages at 600 dpi, and what
// it leaves behind when it closes.
#include "core/widgets/RealEdit.h"
#include "platform/MessageBox.h"
#include "platform/QtCanvas.h"
#include "platform/widgets/Printer.h"
#include "results/widgets/PrntPrev.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/ResultsWindowFixture.h"
#include "tests/support/WhenShown.h"

#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

const QRgb kRed = qRgb(255, 0, 0);

bool White(QRgb p)
{
    return (p & 0xFFFFFF) == 0xFFFFFF;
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

class PrntPrevTest : public ResultsWindowFixture
{
protected:
    void SetUp() override
    {
        ResultsWindowFixture::SetUp();
        mainWindow.setWindowTitle("Tarvo99 - lowpass7.cct");
        // An 8 x 11 inch page at 600 dpi: 4800 x 6600 printer pixels, printed to a PDF file.
        QPrinter& p = Printer();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setFullPage(true);
        p.setPageSize(QPageSize(QSizeF(8, 11), QPageSize::Inch));
        p.setPageOrientation(QPageLayout::Portrait);
        p.setResolution(kPrinterDpi);
        p.setOutputFileName(dir.filePath("print.pdf"));
        ShowActive();
    }

    void TearDown() override
    {
        Printer().setOutputFileName({});
        ResultsWindowFixture::TearDown();
    }

    // Opens the preview as a command does, hands it to answer, then closes it.
    void Preview(bool schematic, std::function<void(TPrntPrev*)> answer)
    {
        WhenShown<TPrntPrev>([answer](TPrntPrev* d) {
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

    // Prints from the preview; the number of pages in the file it wrote.
    int PrintToPdf(bool schematic, const QString& artifact)
    {
        QFile::remove(dir.filePath("print.pdf"));
        Preview(schematic, [](TPrntPrev* d) { QTest::mouseClick(d->BitBtn2, Qt::LeftButton); });
        EXPECT_TRUE(QFile::exists(dir.filePath("print.pdf")));
        SavePdfPages(artifact);
        return PdfPageCount(dir.filePath("print.pdf"));
    }

    // The pages as small PNG pictures, for a person to look at.
    void SavePdfPages(const QString& name)
    {
#ifdef TARVO_ARTIFACTS
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        if (pdftoppm.isEmpty())
            return;
        QDir().mkpath(TARVO_ARTIFACTS);
        QProcess::execute(
            pdftoppm, {"-r", "50", "-png", dir.filePath("print.pdf"), QString(TARVO_ARTIFACTS) + "/" + name});
#else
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
    Preview(false, [this](TPrntPrev* d) {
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
        // 4800 x 6600 in 474 x 434: reduction 32, a 150 x 206 box at 162, 114, its shadow beside and below.
        EXPECT_EQ(d->PreviewReduction, 32);
        EXPECT_EQ(d->PaintBox1->geometry(), QRect(162, 114, 150, 206));
        EXPECT_EQ(d->Shape1->geometry(), QRect(312, 144, 30, 206));
        EXPECT_EQ(d->Shape2->geometry(), QRect(192, 320, 150, 30));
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

TEST_F(PrntPrevTest, ThePreviewShowsTextOnlyWithAFont)
{
    // The caption stands at (7, 10) of the box, left of the schematic.
    const QRect caption(7, 10, 8, 5);
    Preview(true, [&](TPrntPrev* d) {
        EXPECT_EQ(d->PrintScale, 3);
        EXPECT_EQ(Ink(d->PaintBox1->Image(), caption), 0) << "3 x 8 div 32 is no font";
        SaveScreenshot(d, "print_preview_schematic");
        d->BitBtn1Click();
        d->BitBtn1Click();
        EXPECT_GT(Ink(d->PaintBox1->Image(), caption), 0) << "12 x 8 div 32 is 3 points";
        d->PrintScale = 3;
    });
}

TEST_F(PrntPrevTest, OneFileForEachPrintWithAPagePerSheet)
{
    EXPECT_EQ(PrintToPdf(true, "print_schematic"), 1);

    NegativeResistance();
    EXPECT_EQ(PrintToPdf(false, "print_graph_circles"), 1);

    // A table that puts one row on a third page.
    CirclesOn = false;
    NewSchema(TheSchema);
    LoadSchemaFile(TheSchema, std::string(TARVO_EXAMPLES) + "/lowpass7.cct");
    const int rows = TableRowsForThreePages(1);
    ASSERT_LE(rows, 501);
    TheSchema.Xax.numpoints = rows - 1;
    w.List1Click();
    ASSERT_EQ(w.StringGrid1->rowCount(), rows + 1);
    EXPECT_EQ(PrintToPdf(false, "print_table"), 3);
}

TEST_F(PrntPrevTest, TheDefaultPdfFollowsTheDocumentAndAChosenFileStays)
{
    auto print = [&](const char* document) {
        Environment.filename = dir.filePath(document).toStdString();
        Preview(true, [](TPrntPrev* d) { QTest::mouseClick(d->BitBtn2, Qt::LeftButton); });
    };
    auto bytes = [&](const char* name) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    Printer().setOutputFileName({});
    print("first.cct");
    const QByteArray first = bytes("first.pdf");
    ASSERT_FALSE(first.isEmpty());
    print("second.cct");
    EXPECT_FALSE(bytes("second.pdf").isEmpty());
    EXPECT_EQ(bytes("first.pdf"), first);

    Printer().setOutputFileName(dir.filePath("chosen.pdf"));
    print("third.cct");
    EXPECT_FALSE(bytes("chosen.pdf").isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("third.pdf")));
}

TEST_F(PrntPrevTest, PagesAt600DpiKeepTheGraphInsideItsPlot)
{
    NegativeResistance();
    const int plotW = w.PaintBox1->width() * 3;
    const int plotH = w.PaintBox1->height() * 3;
    std::vector<QImage> pages;
    Preview(false, [&](TPrntPrev* d) {
        d->PrintPages(4800, 6600, PrinterFontSize(3, 96, 600), [&](const QImage& page) {
            pages.push_back(page.scaled(page.size() / 4)); // enough to look at, a sixteenth of the memory
            // The plot rectangle, from the page's font.
            int tw = 0, th = 0;
            PageTextSize(tw, th);
            const QRect plot(240 + tw, 330 + 2 * th, plotW, plotH);
            // The trace colour inside the plot.
            int red = 0;
            for (int y = plot.top(); y < plot.bottom(); y += 2)
                for (int x = plot.left(); x < plot.right(); x += 2)
                    red += page.pixel(x, y) == kRed;
            EXPECT_GT(red, 20);
            // Hatching inside the plot; none above, beside or below it, where a chart has no labels.
            EXPECT_GT(Ink(page, plot.adjusted(10, 10, -10, -10)), plotW * plotH / 50);
            EXPECT_EQ(Ink(page, QRect(0, 0, 4800, 320)), 0);

            EXPECT_EQ(Ink(page, QRect(plot.right() + 2, 0, 4800, plot.bottom())), 0);
            EXPECT_EQ(Ink(page, QRect(0, plot.bottom() + 8 * th + 2, 4800, 6600)), 0);
        });
    });
    ASSERT_EQ(pages.size(), 1u);
#ifdef TARVO_ARTIFACTS
    pages[0].save(QString(TARVO_ARTIFACTS) + "/print_page_graph_600dpi.png");
#endif
}

TEST_F(PrntPrevTest, TablePagesAt600DpiCarryTheCaptionOnTheFirstOnly)
{
    TheSchema.Xax.numpoints = TableRowsForThreePages(60) - 1;
    w.List1Click();
    std::vector<int> captionInk;
    Preview(false, [&](TPrntPrev* d) {
        d->PrintPages(4800, 6600, PrinterFontSize(3, 96, 600), [&](const QImage& page) {
            // The caption's place, at a twentieth of the page; the rows below.
            captionInk.push_back(Ink(page, QRect(240, 330, 600, 20)));
            EXPECT_GT(Ink(page, QRect(240, 500, 4000, 5500)), 1000);
        });
    });
    ASSERT_EQ(captionInk.size(), 3u);
    EXPECT_GT(captionInk[0], 100);
    EXPECT_EQ(captionInk[1], 0);
    EXPECT_EQ(captionInk[2], 0);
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

TEST_F(PrntPrevTest, APrintThatCannotStartSaysSo)
{
    Printer().setOutputFileName(dir.filePath("no/such/folder/print.pdf"));
    ScriptedMessageBoxes boxes({MsgResult::Ok});
    Preview(false, [](TPrntPrev* d) { QTest::mouseClick(d->BitBtn2, Qt::LeftButton); });
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("Cannot print to the file"), std::string::npos) << boxes.Texts()[0];
    EXPECT_NE(boxes.Texts()[0].find("no/such/folder"), std::string::npos);
}

TEST_F(PrntPrevTest, PrinterSetupRepaintsThePreview)
{
    ScriptedPrinterSetup setup({[](QPrinter& p) {
        p.setPageOrientation(QPageLayout::Landscape);
        return true;
    }});
    Preview(false, [](TPrntPrev* d) {
        EXPECT_EQ(d->PaintBox1->width(), 150);
        QTest::mouseClick(d->BitBtn4, Qt::LeftButton);
        // Landscape: 6600 x 4800 in the same window.
        EXPECT_EQ(d->PaintBox1->width(), 206);
        EXPECT_EQ(d->PaintBox1->height(), 150);
    });
    EXPECT_EQ(setup.Shown(), 1);
    EXPECT_EQ(Printer().resolution(), kPrinterDpi);
}
