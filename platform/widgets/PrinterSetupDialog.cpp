/*
 * Lets the user pick a printer or a PDF file together with paper, orientation and the printer's
 * own modes. AvailablePrinters supplies the offers and ChoiceOf the starting values; the dialog
 * keeps both and rebuilds its dependent boxes whenever the printer changes. Choice() reads the
 * controls back into a TPrinterChoice, and ApplyChoice writes that to a QPrinter. An empty printer
 * name stands for the PDF file all the way through. The dialog itself changes no printer, so a
 * cancelled one needs no undoing.
 */
#include "platform/widgets/PrinterSetupDialog.h"

#include "platform/FileDialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace {

const char* const kPdfPrinterText = "PDF file";

QString duplexText(QPrinter::DuplexMode mode)
{
    switch (mode) {
    case QPrinter::DuplexNone:
        return "One-sided";
    case QPrinter::DuplexAuto:
        return "The printer's default";
    case QPrinter::DuplexLongSide:
        return "Two-sided, long edge";
    case QPrinter::DuplexShortSide:
        return "Two-sided, short edge";
    }
    return {};
}

QString colourText(QPrinter::ColorMode mode)
{
    return mode == QPrinter::GrayScale ? "Greyscale" : "Colour";
}

// Fills a box with the choices; the one equal to `current` is shown, else the first.
template <class Mode, class Text>
void fillChoices(QComboBox* box, const QList<Mode>& modes, Mode current, Text&& text)
{
    // The first item added to an empty box becomes current by itself, which gives the fallback
    // when no mode equals `current`. The mode is stored as an int, and Choice() casts it back.
    box->clear();
    for (Mode m : modes) {
        box->addItem(text(m), int(m));
        if (m == current)
            box->setCurrentIndex(box->count() - 1);
    }
}

} // namespace

QList<TPrinterOffer> AvailablePrinters()
{
    QList<TPrinterOffer> offers;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        TPrinterOffer o;
        o.name = info.printerName();
        o.pageSizes = info.supportedPageSizes();
        o.duplexModes = info.supportedDuplexModes();
        o.colorModes = info.supportedColorModes();
        offers.push_back(o);
    }
    // The name and both mode lists stay empty: the empty name marks the PDF file, and the empty
    // lists hide the two-sided and colour rows. As this offer is always added, the list has at
    // least one entry.
    TPrinterOffer pdf;
    for (QPageSize::PageSizeId id :
         {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5, QPageSize::Letter, QPageSize::Legal,
          QPageSize::Executive, QPageSize::Tabloid})
        pdf.pageSizes.push_back(QPageSize(id));
    offers.push_back(pdf);
    return offers;
}

TPrinterChoice ChoiceOf(const QPrinter& printer, const std::string& pdfFile)
{
    TPrinterChoice c;
    // For PDF output the name stays empty, which makes the dialog preselect the PDF entry. A
    // system printer is found again by its name.
    if (printer.outputFormat() != QPrinter::PdfFormat)
        c.printerName = printer.printerName();
    const QPageLayout layout = printer.pageLayout();
    c.pageSize = layout.pageSize();
    c.orientation = layout.orientation();
    c.duplex = printer.duplex();
    c.colorMode = printer.colorMode();
    c.file = QString::fromStdString(pdfFile);
    return c;
}

void ApplyChoice(QPrinter& printer, const TPrinterChoice& choice)
{
    // The file in the choice is not set here; ShowQtPrinterSetup hands it to its caller through
    // pdfFile. Two-sided and colour are left alone for PDF, which offers neither.
    if (choice.printerName.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(choice.printerName);
        printer.setDuplex(choice.duplex);
        printer.setColorMode(choice.colorMode);
    }
    // Set after the branch above, so that paper and orientation reach the output format and
    // printer just selected.
    printer.setPageSize(choice.pageSize);
    printer.setPageOrientation(choice.orientation);
}

TPrinterSetupDialog::TPrinterSetupDialog(const TPrinterChoice& current, const QList<TPrinterOffer>& printers,
                                         QWidget* parent)
    : QDialog(parent), printers_(printers), initial_(current)
{
    setWindowTitle("Print Setup");
    PrinterBox = new QComboBox(this);
    for (const TPrinterOffer& o : printers_) {
        // The item's data carries the real name, empty for PDF, so the label shown is never taken
        // for a printer name. If no offer matches the current name, the first one stays selected.
        PrinterBox->addItem(o.name.isEmpty() ? QString(kPdfPrinterText) : o.name, o.name);
        if (o.name == current.printerName)
            PrinterBox->setCurrentIndex(PrinterBox->count() - 1);
    }
    PaperBox = new QComboBox(this);
    PortraitButton = new QRadioButton("Portrait", this);
    LandscapeButton = new QRadioButton("Landscape", this);
    auto* orientation = new QButtonGroup(this);
    orientation->addButton(PortraitButton);
    orientation->addButton(LandscapeButton);
    (current.orientation == QPageLayout::Landscape ? LandscapeButton : PortraitButton)->setChecked(true);
    DuplexLabel = new QLabel("Two-sided:", this);
    DuplexBox = new QComboBox(this);
    ColourLabel = new QLabel("Colour:", this);
    ColourBox = new QComboBox(this);
    FileEdit = new QLineEdit(current.file, this);
    // Wide enough for the whole path, within reason.
    FileEdit->setMinimumWidth(std::clamp(fontMetrics().horizontalAdvance(current.file) + 16, 200, 640));
    BrowseButton = new QPushButton("Browse...", this);
    // Keeps Enter from pressing Browse, so it goes to the dialog's default button.
    BrowseButton->setAutoDefault(false);
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Buttons->button(QDialogButtonBox::Ok)->setText("OK");
    Buttons->button(QDialogButtonBox::Cancel)->setText("Cancel");

    auto* sides = new QHBoxLayout;
    sides->addWidget(PortraitButton);
    sides->addWidget(LandscapeButton);
    sides->addStretch();
    auto* file = new QHBoxLayout;
    file->addWidget(FileEdit, 1);
    file->addWidget(BrowseButton);
    auto* form = new QFormLayout;
    form->addRow("Printer:", PrinterBox);
    form->addRow("Paper size:", PaperBox);
    form->addRow("Orientation:", sides);
    form->addRow(DuplexLabel, DuplexBox);
    form->addRow(ColourLabel, ColourBox);
    form->addRow("File:", file);
    auto* all = new QVBoxLayout(this);
    all->addLayout(form);
    all->addWidget(Buttons);
    // Ties the dialog to its size hint, so it shrinks or grows when printerChanged hides or shows
    // rows.
    all->setSizeConstraint(QLayout::SetFixedSize);

    // Connected only after the boxes are filled, because printerChanged uses controls that do not
    // exist while PrinterBox is being built. The call at the end does the first fill.
    connect(PrinterBox, &QComboBox::currentIndexChanged, this, [this] { printerChanged(); });
    connect(BrowseButton, &QPushButton::clicked, this, [this] { browse(); });
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    printerChanged();
}

void TPrinterSetupDialog::printerChanged()
{
    // An empty box reports index -1, which becomes 0 here and is then caught by the size check.
    const int index = std::max(PrinterBox->currentIndex(), 0);
    if (index >= printers_.size())
        return;
    const TPrinterOffer& offer = printers_[index];
    // Keep the paper shown when the new printer has it too.
    const QPageSize shown =
        PaperBox->count() > 0 ? PaperBox->currentData().value<QPageSize>() : initial_.pageSize;
    // The paper the dialog started with stays on offer even if this printer does not list it.
    // Starting from A4, a printer with Letter and Legal shows A4, Letter, Legal. Equivalence
    // compares the page size and not the name, so a differently named A4 is not added twice. Any
    // other paper the new printer lacks gives way to the first entry.
    QList<QPageSize> sizes = offer.pageSizes;
    const bool known = std::any_of(sizes.begin(), sizes.end(),
                                   [&](const QPageSize& s) { return s.isEquivalentTo(initial_.pageSize); });
    if (!known && initial_.pageSize.isValid())
        sizes.prepend(initial_.pageSize);
    // The paper shown has to be read before this clear, which discards it.
    PaperBox->clear();
    for (const QPageSize& s : sizes) {
        PaperBox->addItem(s.name(), QVariant::fromValue(s));
        if (s.isEquivalentTo(shown))
            PaperBox->setCurrentIndex(PaperBox->count() - 1);
    }
    const bool pdf = offer.name.isEmpty();
    // Unlike the paper, these two start again from the initial settings at every printer change,
    // not from what was last shown.
    fillChoices(DuplexBox, offer.duplexModes, initial_.duplex, duplexText);
    fillChoices(ColourBox, offer.colorModes, initial_.colorMode, colourText);
    // A single mode leaves nothing to choose, so its row is hidden, but the box still holds it and
    // Choice() returns it.
    DuplexLabel->setVisible(!pdf && offer.duplexModes.size() > 1);
    DuplexBox->setVisible(!pdf && offer.duplexModes.size() > 1);
    ColourLabel->setVisible(!pdf && offer.colorModes.size() > 1);
    ColourBox->setVisible(!pdf && offer.colorModes.size() > 1);
    FileEdit->setEnabled(pdf);
    BrowseButton->setEnabled(pdf);
}

void TPrinterSetupDialog::browse()
{
    // Goes through Choice() so that the file dialog opens on the completed path and not on the raw
    // text. A cancel leaves the field as it is.
    const QFileInfo shown(Choice().file);
    FileDialogRequest request;
    request.title = "Print to File";
    request.filter = "PDF files (*.pdf);;All files (*)";
    request.directory = shown.path().toStdString();
    request.fileName = shown.fileName().toStdString();
    request.defaultExt = "pdf";
    if (const std::optional<std::string> chosen = ChooseSaveFile(request))
        FileEdit->setText(QString::fromStdString(*chosen));
}

TPrinterChoice TPrinterSetupDialog::Choice() const
{
    // Starts from the initial values, so a setting whose box is empty, such as two-sided printing
    // for PDF, passes through unchanged.
    TPrinterChoice c = initial_;
    c.printerName = PrinterBox->currentData().toString();
    if (PaperBox->count() > 0)
        c.pageSize = PaperBox->currentData().value<QPageSize>();
    c.orientation = LandscapeButton->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (DuplexBox->count() > 0)
        c.duplex = QPrinter::DuplexMode(DuplexBox->currentData().toInt());
    if (ColourBox->count() > 0)
        c.colorMode = QPrinter::ColorMode(ColourBox->currentData().toInt());
    // With "/data/out/plan.pdf" shown first, typing "../site" gives "/data/out/../site", then
    // "/data/out/../site.pdf", and cleaned "/data/site.pdf". A name that has a suffix keeps it, so
    // "v1.2" gets no ".pdf". A blank field stays empty and is not turned into a folder path.
    QString typed = FileEdit->text().trimmed();
    if (!typed.isEmpty()) {
        if (QFileInfo(typed).isRelative())
            typed = QFileInfo(initial_.file).dir().filePath(typed);
        if (QFileInfo(typed).suffix().isEmpty())
            typed += ".pdf";
        typed = QDir::cleanPath(typed);
    }
    c.file = typed;
    return c;
}
