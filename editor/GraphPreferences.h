#pragma once
// "Graph Output Preferences": the results window's colours, applied when picked,
// and the default values of new documents, stored when the window closes.
#include "core/Environment.h"
#include "editor/DefaultValues.h"

#include <QWidget>
#include <array>

class QGroupBox;
class QLineEdit;
class TGraphwin;
class TShape;

class TGraphpreferences : public QWidget
{
    Q_OBJECT
public:
    explicit TGraphpreferences(TGraphwin& graph, QWidget* parent = nullptr);
    ~TGraphpreferences() override;

    // Fills the swatches and edits. Run when the window is shown, not at every
    // activation, so typed defaults survive a look at another window.
    void FormShow();
    // Stores the default values.
    void FormClose();

    void trace1clrMouseDown();
    void trace2clrMouseDown();
    void MajoraxisclrMouseDown();
    void minoraxisclrMouseDown();
    void graphbackgroundclrMouseDown();
    void printertrace1clrMouseDown();
    void printertrace2clrMouseDown();
    void printerMajoraxisclrMouseDown();
    void printerminoraxisclrMouseDown();
    void printergraphbackgroundclrMouseDown();

    QGroupBox* GroupBox1; // "Colours"
    QGroupBox* GroupBox2; // "Default Values"
    TShape* trace1clr;
    TShape* trace2clr;
    TShape* Majoraxisclr;
    TShape* minoraxisclr;
    TShape* graphbackgroundclr;
    TShape* printertrace1clr;
    TShape* printertrace2clr;
    TShape* printerMajoraxisclr;
    TShape* printerminoraxisclr;
    TShape* printergraphbackgroundclr;
    QLineEdit* Edit1; // dB Low
    QLineEdit* Edit2; // dB High
    QLineEdit* Edit3; // freq Low
    QLineEdit* Edit4; // freq High
    QLineEdit* Edit5; // Number of points

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A display colour: the results window shows it at once.
    void pickDisplayColor(TShape* swatch);
    void pickPrinterColor(TShape* swatch);

    TGraphwin& graph_;
    std::array<QString, DefaultValueCount> shown_;
};

// The one window, made at start-up.
extern TGraphpreferences* Graphpreferences;
