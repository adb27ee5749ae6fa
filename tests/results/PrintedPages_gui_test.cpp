// The example filter printed to PDF on A4 and read back: every page rendered
// at 150 dpi against a stored picture of the same page as it printed when
// pages were 600 dpi images, so the pages look as they did. To renew the
// pictures after a deliberate change of the page, run with
// TARVO_RENEW_REFERENCES=1 and look at them before committing.
#include "core/Environment.h"
#include "platform/widgets/Printer.h"
#include "results/widgets/PrntPrev.h"
#include "tests/support/CircuitBuilder.h"
#include "tests/support/PdfFiles.h"
#include "tests/support/ResultsWindowFixture.h"
#include "tests/support/WhenShown.h"

#include <QFile>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Poppler draws a line thinner than a pixel one pixel wide at full strength,
// where the image page's pixel averaged it with the paper: near ink, the
// new page may be that much darker. The stored pictures are within 32 of the
// page, so a shade may be lighter by 64 and that.
constexpr TPageTolerance kTolerance{96, 64, 224};

struct TPrintCase
{
    const char* name;
    int pages;
    const char* kind; // in the file's name
};

class PrintedPages : public ResultsWindowFixture, public ::testing::WithParamInterface<TPrintCase>
{
protected:
    void SetUp() override
    {
        ResultsWindowFixture::SetUp();
        Environment.filename = dir.filePath("lowpass7.cct").toStdString();
        mainWindow.setWindowTitle("Tarvo99 - lowpass7.cct");
        QPrinter& p = Printer();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setFullPage(false);
        p.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(10, 10, 10, 10), QPageLayout::Point));
        p.setResolution(kPrinterDpi);
        ShowActive();
    }

    // Sets up what the case prints; true for the schematic.
    bool Prepare(const std::string& name)
    {
        if (name == "schematic")
            return true;
        if (name == "graph") {
            w.SqrgridClick();
        } else if (name == "smith") {
            TheSchema.polarmeaswhat = mwS11;
            CirclesOn = true;
            w.SmithZ1Click();
        } else if (name == "unstable") {
            circuit::NegativeSeriesResistance(TheSchema);
            CirclesOn = true;
            w.SmithZ1Click();
        } else if (name == "table") {
            TheSchema.Xax.numpoints = 500;
            w.List1Click();
            EXPECT_EQ(w.StringGrid1->rowCount(), 502); // the headings and 501 rows
        }
        return false;
    }

    // Prints from the preview as the user does; the file written, which
    // follows the document and what is printed.
    QString Print(bool schematic, const char* kind)
    {
        QString file = dir.filePath(QString("lowpass7-%1.pdf").arg(kind));
        WhenShown<TPrntPrev>([](TPrntPrev* d) {
            QTest::mouseClick(d->BitBtn2, Qt::LeftButton);
            d->reject();
        });
        if (schematic) {
            PrintSchematic = true;
            preview.exec();
        } else {
            QTest::mouseClick(w.ToolButton2, Qt::LeftButton);
        }
        return file;
    }

    QTemporaryDir dir;
    TPrntPrev preview{mainWindow, w};
};

} // namespace

TEST_P(PrintedPages, LookAsTheyDid)
{
    const TPrintCase c = GetParam();
    const QString pdf = Print(Prepare(c.name), c.kind);
    ASSERT_EQ(PdfPageCount(pdf), c.pages);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf"}), QStringList{QFileInfo(pdf).fileName()});
#ifdef TARVO_ARTIFACTS
    QDir().mkpath(TARVO_ARTIFACTS);
    const QString kept = QString(TARVO_ARTIFACTS) + "/printed_" + c.name + ".pdf";
    QFile::remove(kept);
    QFile::copy(pdf, kept);
#endif
    if (std::string(c.name) == "table") {
        // The text as such: every cell of every row, in order.
        const std::string text = PdfText(pdf);
        size_t at = 0;
        for (int r = 1; r < w.StringGrid1->rowCount(); ++r)
            for (int col : {0, 4, 8}) {
                const std::string cell = w.StringGrid1->item(r, col)->text().toStdString();
                at = text.find(cell, at);
                ASSERT_NE(at, std::string::npos) << "row " << r << " column " << col << ": " << cell;
            }
    }
    const std::vector<QImage> pages = RenderPdfPages(pdf, 150);
    ASSERT_EQ(pages.size(), size_t(c.pages));
    for (int i = 0; i < c.pages; ++i) {
        const QString name = QString("printed_%1_%2").arg(c.name).arg(i + 1);
        const QString reference = QString(TARVO_TEST_DATA) + "/" + name + ".png";
#ifdef TARVO_ARTIFACTS
        QDir().mkpath(TARVO_ARTIFACTS);
        pages[i].save(QString(TARVO_ARTIFACTS) + "/" + name + ".png");
#endif
        if (qEnvironmentVariableIsSet("TARVO_RENEW_REFERENCES")) {
            QDir().mkpath(TARVO_TEST_DATA);
            ASSERT_TRUE(StoredPage(pages[i]).save(reference));
            continue;
        }
        const QImage expected(reference);
        ASSERT_FALSE(expected.isNull()) << reference.toStdString();
        ASSERT_EQ(expected.size(), pages[i].size()) << name.toStdString();
        const TPageDifference d = ComparePages(expected, pages[i], kTolerance);
#ifdef TARVO_ARTIFACTS
        d.map.save(QString(TARVO_ARTIFACTS) + "/" + name + "_differences.png");
#endif
        EXPECT_GT(d.inked, 1000) << name.toStdString();
        // A few pixels of glyph edges, where hinting and anti-aliasing part ways.
        EXPECT_LE(d.differing, d.inked / 1000)
            << name.toStdString() << ": " << d.differing << " of " << d.inked << " inked pixels differ";
    }
}

INSTANTIATE_TEST_SUITE_P(Lowpass7, PrintedPages,
                         ::testing::Values(TPrintCase{"schematic", 1, "schematic"},
                                           TPrintCase{"graph", 1, "graph"}, TPrintCase{"smith", 1, "graph"},
                                           TPrintCase{"unstable", 1, "graph"},
                                           TPrintCase{"table", 4, "table"}),
                         [](const auto& info) { return std::string(info.param.name); });
