#pragma once
// "Print Setup": the printer (a system printer or a PDF file), the paper and
// the orientation; for a system printer the two-sided and colour choices it
// supports, for a PDF file the file. OK and Cancel.
#include <QDialog>
#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <string>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// A printer as the set-up offers it, with the choices it supports.
struct TPrinterOffer
{
    QString name; // empty for the PDF file
    QList<QPageSize> pageSizes;
    QList<QPrinter::DuplexMode> duplexModes;
    QList<QPrinter::ColorMode> colorModes;
};

// The system's printers, then the PDF file with the usual paper sizes.
QList<TPrinterOffer> AvailablePrinters();

// What the set-up chose.
struct TPrinterChoice
{
    QString printerName; // empty for the PDF file
    QPageSize pageSize;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
    QPrinter::ColorMode colorMode = QPrinter::Color;
    QString file; // the PDF file, an absolute path
};

// The printer's settings and the file as the set-up shows them.
TPrinterChoice ChoiceOf(const QPrinter& printer, const std::string& pdfFile);
// Sets the printer to the choice: a system printer, or PDF output.
void ApplyChoice(QPrinter& printer, const TPrinterChoice& choice);

class TPrinterSetupDialog : public QDialog
{
    Q_OBJECT
public:
    TPrinterSetupDialog(const TPrinterChoice& current, const QList<TPrinterOffer>& printers,
                        QWidget* parent = nullptr);

    // What the controls show. A file typed without a folder goes into the
    // folder of the file first shown, and one without an extension gets ".pdf".
    TPrinterChoice Choice() const;

    QComboBox* PrinterBox;
    QComboBox* PaperBox;
    QRadioButton* PortraitButton;
    QRadioButton* LandscapeButton;
    QLabel* DuplexLabel;
    QComboBox* DuplexBox;
    QLabel* ColourLabel;
    QComboBox* ColourBox;
    QLineEdit* FileEdit;
    QPushButton* BrowseButton;
    QDialogButtonBox* Buttons;

private:
    // Fills the paper and the printer's own choices for the printer shown.
    void printerChanged();
    void browse();

    QList<TPrinterOffer> printers_;
    TPrinterChoice initial_;
};
