#pragma once

// "Print Preview": the printer page reduced to fit the window, showing the
// schematic, the graph with its labels or the data table, with the print
// scale, the printer set-up and Print. While it is open the configuration's
// screen colours and their printer twins have changed places. Pages are
// printed as figures and text; a print to PDF goes to the file of what is
// printed (results/PrintFiles.h), written whole or not at all.

#include "results/PrintFiles.h"
#include "results/PrintPage.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

class QFrame;
class QLabel;
class QPaintDevice;
class QPushButton;
class TGraphwin;
class TPaintBox;

// True: preview and print the schematic; false: the results. The editor's
// Print sets it true, the results window's false, just before the preview shows.
extern bool PrintSchematic;

class TPrntPrev : public QDialog
{
    Q_OBJECT
public:
    // The main window gives the caption and the font face.
    TPrntPrev(QWidget& mainWindow, TGraphwin& graph);
    ~TPrntPrev() override;

    void FormCreate();
    void FormShow();
    void FormClose();
    // Lays out and draws the reduced page; runs at every paint and resize.
    void FormPaint();
    void BitBtn1Click(); // "Increase Print Scale"
    void BitBtn3Click(); // "Reduce Print Scale"
    void BitBtn4Click(); // "Printer Setup"
    void BitBtn2Click(); // "Print"; the window stays open

    // What the preview shows and Print prints.
    TPrintKind PrintKind() const;
    // Draws the print on a printer or PDF writer, a new page of it for each
    // further sheet of a table; the number of pages, 0 when the device
    // cannot start printing.
    int PrintPages(QPaintDevice& device);

    // Printer pixels per screen pixel (graph) or per schematic unit.
    int PrintScale = 3;
    int PreviewReduction = 1;
    // Repaints the editor's sheet; the main window sets it.
    std::function<void()> RepaintSheet;

    QFrame* Panel1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn4;
    QPushButton* BitBtn2;
    TPaintBox* PaintBox1;
    QFrame* Shape1;
    QFrame* Shape2;
    // Where the last print went.
    QLabel* StatusLabel;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void DrawPage(TCanvas& canvas, int PW, int PH, int PWp, int PHp, int divisor, bool printer,
                  const std::function<void()>& newPage);
    TGraphPageTexts GraphTexts() const;
    // Renders the print in memory and only then replaces the file; the
    // number of pages. Throws IoError and leaves the file as it was when it
    // cannot be written.
    int PrintToPdfFile(const std::string& file);
    void ShowStatus(const QString& text);
    // The free part of the window, below the buttons and above the status.
    TBox PageArea() const;

    QWidget& mainWindow_;
    TGraphwin& graph_;
    // The colours are exchanged once per opening and put back once.
    bool coloursExchanged_ = false;
    QString status_;
};

// The one preview, made at program start; null until then.
extern TPrntPrev* PrntPrev;

// PrinterSetupDialog1 for a print of this kind: the printer, paper and
// orientation of every print, and the PDF file of this kind for the open
// document. False when cancelled.
bool RunPrinterSetup(TPrintKind kind);
