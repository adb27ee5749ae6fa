// "Print Setup": what it offers with only the PDF printer and with a system
// printer, what OK and Cancel leave in the printer and the file, and that the
// reset forgets it all.
#include "platform/FileDialogs.h"
#include "platform/widgets/Printer.h"
#include "platform/widgets/PrinterSetupDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

#include "tests/support/Screenshot.h"
#include "tests/support/WhenShown.h"

namespace {

// A system printer made up by hand, so that the tests do not need one installed. Its short lists
// differ from those of the PDF file, which makes it visible whose choices the dialog is offering.
TPrinterOffer Office()
{
    TPrinterOffer o;
    o.name = "Office";
    o.pageSizes = {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)};
    o.duplexModes = {QPrinter::DuplexNone, QPrinter::DuplexLongSide};
    o.colorModes = {QPrinter::Color, QPrinter::GrayScale};
    return o;
}

TPrinterOffer PdfOnly()
{
    // Relies on the PDF file being the last entry of the list.
    return AvailablePrinters().back();
}

// Sets no printer name: an empty name is what stands for the PDF file.
TPrinterChoice PdfChoice(const QString& file)
{
    TPrinterChoice c;
    c.pageSize = QPageSize(QPageSize::Letter);
    c.file = file;
    return c;
}

// Takes the paper's name from Qt, so the expected text is not spelled out a second time here.
QString Named(QPageSize::PageSizeId id)
{
    return QPageSize(id).name();
}

QStringList Items(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Routes ShowPrinterSetup to the real Qt dialog for the length of one test. The handler that was
// there before is kept and put back afterwards, so the other tests in the same run are not
// affected.
class PrinterSetupTest : public ::testing::Test
{
protected:
    void SetUp() override { previous_ = SetPrinterSetupHandler(&ShowQtPrinterSetup); }
    void TearDown() override { SetPrinterSetupHandler(std::move(previous_)); }

    PrinterSetupHandler previous_;
};

} // namespace

TEST_F(PrinterSetupTest, WithOnlyThePdfPrinterItOffersPaperOrientationAndTheFile)
{
    // This machine has no system printer: the PDF file is the one printer.
    const QList<TPrinterOffer> printers = AvailablePrinters();
    // An ASSERT, because the next line reads entry 0 and the rest of the test takes it for the PDF
    // file.
    ASSERT_EQ(printers.size(), 1);
    EXPECT_TRUE(printers[0].name.isEmpty());
    TPrinterSetupDialog d(PdfChoice("/home/me/lowpass7-schematic.pdf"), printers);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Print Setup");
    EXPECT_EQ(Items(d.PrinterBox), QStringList{"PDF file"});
    for (auto paper : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::Letter, QPageSize::Legal})
        EXPECT_TRUE(Items(d.PaperBox).contains(Named(paper))) << Named(paper).toStdString();
    EXPECT_EQ(d.PaperBox->currentText(), Named(QPageSize::Letter));
    EXPECT_TRUE(d.PortraitButton->isChecked());
    EXPECT_EQ(d.LandscapeButton->text(), "Landscape");
    EXPECT_EQ(d.FileEdit->text(), "/home/me/lowpass7-schematic.pdf");
    EXPECT_TRUE(d.FileEdit->isEnabled());
    EXPECT_TRUE(d.BrowseButton->isEnabled());
    EXPECT_FALSE(d.DuplexBox->isVisible());
    EXPECT_FALSE(d.ColourBox->isVisible());
    EXPECT_EQ(d.Buttons->button(QDialogButtonBox::Ok)->text(), "OK");
    EXPECT_EQ(d.Buttons->button(QDialogButtonBox::Cancel)->text(), "Cancel");
    // The whole file name shows.
    EXPECT_GE(d.FileEdit->width(), d.FileEdit->fontMetrics().horizontalAdvance(d.FileEdit->text()));
    SaveScreenshot(&d, "print_setup_pdf");
}

TEST_F(PrinterSetupTest, OkSetsThePaperTheOrientationAndTheFile)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    std::string file = "/home/me/lowpass7-graph.pdf";
    // Has to be arranged before the call below: ShowPrinterSetup comes back only when the dialog
    // is closed, so these clicks must happen while it is still running.
    WhenShown<TPrinterSetupDialog>([](TPrinterSetupDialog* d) {
        d->PaperBox->setCurrentIndex(d->PaperBox->findText("A4"));
        QTest::mouseClick(d->LandscapeButton, Qt::LeftButton);
        // A name without folder and extension goes beside the file shown.
        d->FileEdit->setText("report");
        QTest::mouseClick(d->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    EXPECT_TRUE(ShowPrinterSetup(printer, file));
    // Equivalence compares the size in points, so a paper that comes back under another name or
    // unit still counts as A4.
    EXPECT_TRUE(printer.pageLayout().pageSize().isEquivalentTo(QPageSize(QPageSize::A4)));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    // The same resolution that a freshly reset printer has in the last test.
    EXPECT_EQ(printer.resolution(), kPrinterDpi);
    EXPECT_EQ(file, "/home/me/report.pdf");
}

TEST_F(PrinterSetupTest, CancelLeavesThePrinterAndTheFile)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    std::string file = "/home/me/lowpass7-table.pdf";
    WhenShown<TPrinterSetupDialog>([](TPrinterSetupDialog* d) {
        // Orientation and file are both altered before Cancel, so a dialog that wrote straight
        // through to the printer or the file name would be caught.
        QTest::mouseClick(d->LandscapeButton, Qt::LeftButton);
        d->FileEdit->setText("other.pdf");
        QTest::mouseClick(d->Buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    EXPECT_FALSE(ShowPrinterSetup(printer, file));
    // Portrait was never set here; it is what a new QPrinter starts with.
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(file, "/home/me/lowpass7-table.pdf");
}

TEST_F(PrinterSetupTest, ASystemPrinterOffersItsOwnChoicesAndNoFile)
{
    TPrinterChoice current = PdfChoice("/home/me/lowpass7-schematic.pdf");
    TPrinterSetupDialog d(current, {Office(), PdfOnly()});
    d.show();
    EXPECT_EQ(Items(d.PrinterBox), (QStringList{"Office", "PDF file"}));
    EXPECT_EQ(d.PrinterBox->currentText(), "PDF file");
    // The box keeps the order of the list, so index 0 is Office. The switch fills the paper box
    // again with only the two sizes that this printer has.
    d.PrinterBox->setCurrentIndex(0);
    EXPECT_EQ(Items(d.PaperBox), (QStringList{"A4", Named(QPageSize::Letter)}));
    // Letter was chosen under the PDF file and Office has it too, so the choice survives the new
    // list.
    EXPECT_EQ(d.PaperBox->currentText(), Named(QPageSize::Letter));
    // isVisible() is true only when the window itself is shown, which is why d.show() has to come
    // first.
    EXPECT_TRUE(d.DuplexBox->isVisible());
    EXPECT_TRUE(d.ColourBox->isVisible());
    EXPECT_EQ(Items(d.DuplexBox), (QStringList{"One-sided", "Two-sided, long edge"}));
    EXPECT_EQ(Items(d.ColourBox), (QStringList{"Colour", "Greyscale"}));
    // The file field and its button stay in place but are disabled, unlike the duplex and colour
    // boxes, which are hidden when they do not apply.
    EXPECT_FALSE(d.FileEdit->isEnabled());
    EXPECT_FALSE(d.BrowseButton->isEnabled());
    SaveScreenshot(&d, "print_setup_system_printer");
    // The entries follow the order of the offer, so index 1 means DuplexLongSide in this box and
    // GrayScale in the next.
    d.DuplexBox->setCurrentIndex(1);
    d.ColourBox->setCurrentIndex(1);
    const TPrinterChoice c = d.Choice();
    EXPECT_EQ(c.printerName, "Office");
    EXPECT_EQ(c.duplex, QPrinter::DuplexLongSide);
    EXPECT_EQ(c.colorMode, QPrinter::GrayScale);
    // Back to the file: its own choices are gone again.
    d.PrinterBox->setCurrentIndex(1);
    EXPECT_FALSE(d.DuplexBox->isVisible());
    EXPECT_TRUE(d.FileEdit->isEnabled());
    EXPECT_TRUE(d.Choice().printerName.isEmpty());
}

TEST_F(PrinterSetupTest, APaperOfItsOwnIsOfferedBesideTheUsualOnes)
{
    TPrinterChoice current = PdfChoice("/tmp/a.pdf");
    // 8 inches are 576 points against the 612 of Letter at the same height, too far apart for Qt
    // to take this paper for Letter.
    current.pageSize = QPageSize(QSizeF(8, 11), QPageSize::Inch);
    TPrinterSetupDialog d(current, {PdfOnly()});
    // The unusual paper stands first and is already selected, so pressing OK at once would keep
    // it.
    EXPECT_EQ(d.PaperBox->currentIndex(), 0);
    EXPECT_TRUE(d.Choice().pageSize.isEquivalentTo(current.pageSize));
    // More than five entries show that the usual papers are still there beside it; the first test
    // names five of them.
    EXPECT_GT(d.PaperBox->count(), 5);
}

TEST_F(PrinterSetupTest, BrowseChoosesTheFileWithTheSaveChooser)
{
    // The script must be in place before the click, because Browse asks for the file at once.
    ScriptedFileDialogs files({std::string("/data/prints/filter.pdf")});
    TPrinterSetupDialog d(PdfChoice("/home/me/lowpass7-schematic.pdf"), {PdfOnly()});
    QTest::mouseClick(d.BrowseButton, Qt::LeftButton);
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_EQ(files.Requests()[0].kind, FileDialogKind::Save);
    // The path shown is split for the chooser, with /home/me as the folder and
    // lowpass7-schematic.pdf as the proposed name.
    EXPECT_EQ(files.Requests()[0].request.directory, "/home/me");
    EXPECT_EQ(files.Requests()[0].request.fileName, "lowpass7-schematic.pdf");
    EXPECT_EQ(files.Requests()[0].request.defaultExt, "pdf");
    EXPECT_EQ(d.FileEdit->text(), "/data/prints/filter.pdf");
    EXPECT_EQ(d.Choice().file, "/data/prints/filter.pdf");
}

// Every choice a set-up leaves in the printer is gone after the reset: the
// next use makes the printer a program starts with.
TEST(PrinterReset, ForgetsEveryChoice)
{
    // One property of the printer. change moves it away from its starting value, and read gives it
    // as text, so that numbers, names and margins can share one comparison. A new printer choice
    // that the reset must forget needs only another row in the table.
    struct Setting
    {
        const char* name;
        std::function<void(QPrinter&)> change;
        std::function<QString(const QPrinter&)> read;
    };
    const Setting settings[] = {
        {"orientation", [](QPrinter& p) { p.setPageOrientation(QPageLayout::Landscape); },
         [](const QPrinter& p) { return QString::number(p.pageLayout().orientation()); }},
        {"paper", [](QPrinter& p) { p.setPageSize(QPageSize(QPageSize::A3)); },
         [](const QPrinter& p) { return p.pageLayout().pageSize().key(); }},
        {"margins", [](QPrinter& p) { p.setPageMargins(QMarginsF(30, 40, 50, 60), QPageLayout::Millimeter); },
         [](const QPrinter& p) {
             // The four margins become one text, read in the unit they were set in, so a single
             // comparison covers all sides.
             const QMarginsF m = p.pageLayout().margins(QPageLayout::Millimeter);
             return QString("%1 %2 %3 %4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
         }},
        {"file", [](QPrinter& p) { p.setOutputFileName("/tmp/elsewhere.pdf"); },
         [](const QPrinter& p) { return p.outputFileName(); }},
        {"full page", [](QPrinter& p) { p.setFullPage(!p.fullPage()); },
         [](const QPrinter& p) { return QString::number(p.fullPage()); }},
        {"copies", [](QPrinter& p) { p.setCopyCount(3); },
         [](const QPrinter& p) { return QString::number(p.copyCount()); }},
        {"colour", [](QPrinter& p) { p.setColorMode(QPrinter::GrayScale); },
         [](const QPrinter& p) { return QString::number(p.colorMode()); }},
        {"document name", [](QPrinter& p) { p.setDocName("filter"); },
         [](const QPrinter& p) { return p.docName(); }},
        {"resolution", [](QPrinter& p) { p.setResolution(300); },
         [](const QPrinter& p) { return QString::number(p.resolution()); }},
    };
    // The printer is shared and an earlier test may have changed it, so the starting values are
    // taken just after a reset.
    ResetPrinter();
    QStringList atStart;
    for (const Setting& s : settings)
        atStart << s.read(Printer());
    // All changes are made before any is read back, so one that undoes another is noticed in the
    // next loop.
    for (const Setting& s : settings)
        s.change(Printer());
    // Makes sure that the last loop proves something: a setting still at its starting value would
    // pass there even if the reset did nothing.
    for (std::size_t k = 0; k < std::size(settings); ++k)
        EXPECT_NE(settings[k].read(Printer()), atStart[int(k)]) << settings[k].name << " was not changed";
    // The loops call Printer() for each access and keep no reference, since the printer from
    // before the reset is not the one used after it.
    ResetPrinter();
    for (std::size_t k = 0; k < std::size(settings); ++k)
        EXPECT_EQ(settings[k].read(Printer()), atStart[int(k)]) << settings[k].name;
    EXPECT_EQ(Printer().resolution(), kPrinterDpi);
}
