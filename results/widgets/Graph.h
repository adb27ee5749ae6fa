#pragma once

// The results window: rectangular plot, Smith and polar charts and the data
// table of the last sweep, with its cursor and read-outs. It is the run's
// results sink.

#include "core/SchemaFile.h"
#include "platform/widgets/WindowsLock.h"
#include "simulation/SimOutputs.h"
#include "simulation/SimulationRun.h"

#include <QImage>
#include <QMainWindow>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>

class QAction;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollBar;
class QTableWidget;
class QTimer;
class QToolBar;
class QToolButton;
class TCanvas;
class TRealEdit;

// True while TGraphwin.PaintBox1Paint runs: the window's own handlers stand
// still while the repaint sets their controls.
extern bool Painting;

// The chart surface. Everything is drawn into its image (at device pixel
// ratio 1, so pixel arithmetic stays exact), also outside paint events; the
// paint event only copies the image.
class TPaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);
    QImage& Image() { return image_; }
    // Brings the image to the widget's size; true when it changed.
    bool FitImage();

signals:
    void resized();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage image_;
};

class TGraphwin : public QMainWindow, public TSimulationSink, public TResultsWindowState
{
    Q_OBJECT
public:
    explicit TGraphwin(QWidget* parent = nullptr);
    ~TGraphwin() override;

    // The feeding operations of a run.
    void SetFreqRange(double start, double stop) override;
    void SetTrace1Limits(double min, double max) override;
    void SetTrace2Limits(double min, double max) override;
    void StartPlot(int kind, int sweepKind) override;
    void AddPoint(double freq, double y1, double y2, double stabCentreRe, double stabCentreIm,
                  double stabRadius, double stabK) override;
    void ShowResults() override;
    TDataTable* DataTable() override { return &table_; }
    void TableFinished() override;
    void DrawCursor() override;
    void ScrollBar1Change() override;
    void ClearMultiSweep() override;
    void SetRangeWarning(bool on) override;
    void EnableSelectors(bool s11, bool s21s12, bool s22) override;
    void CirclesSwitchedOff() override;

    // What a schematic save keeps of the window.
    int CursorPosition() const override;
    bool CirclesOn() const override;

    // Lays the window out for the current GraphKind and redraws the picture.
    void PaintBox1Paint();
    // PaintBox1Paint, then the widget shows the new picture.
    void Repaint();
    void FormResize();
    void PlacePanelControls();

    void DrawGraph(TCanvas& canvas, int X0, int Y0, int W, int H, bool printer = false);
    void DrawCursor(TCanvas& canvas, int X0, int Y0, int W, int H, int S, bool printer = false);
    static void DrawMarker(TCanvas& canvas, int X, int Y, int S);

    // The commands that re-run the sweep call this; the main window sets it.
    // The run reports whether it swept (false after netlist errors or refused values).
    void SetRunSimulation(std::function<bool()> run) { runSimulation_ = std::move(run); }
    bool RunSimulation() { return runSimulation_ && runSimulation_(); }
    // The main window: disabled while a key is held here and during a multi-sweep.
    void SetMainWindow(QWidget* window) { mainWindow_ = window; }
    // The main window's help viewer: the contents, and the "Getting started" topic.
    std::function<void()> HelpContents;
    std::function<void()> HelpGettingStarted;
    // The main window's "Graph Output Preferences" and "About" commands.
    std::function<void()> ShowGraphPreferences;
    std::function<void()> ShowAbout;
    // Shows the Auto Match window (non-modal).
    std::function<void()> ShowAutoMatch;
    // The frequency of the result point under the cursor.
    double CursorFrequency() const;

    // Chart kind, sweep kind and tolerance commands; each re-runs.
    void SqrgridClick();
    void SmithZ1Click();
    void SmithY1Click();
    void SmithZY1Click();
    void Polar1Click();
    void ListBtnClick() { List1Click(); }
    void List1Click();
    void Linfreqsweep1Click();
    void Logfreqsweep1Click();
    void LowerLimit1Click();
    void Nominal1Click();
    void UpperLimit1Click();
    void random1Click();
    void MonteCarlo1Click();
    void ToolButton4Click();

    // The set-up dialogs.
    void Freqsweep1Click();
    void Trace12Click();
    void Trace22Click();

    // The in-place edits: Enter or leaving stores the value and re-runs.
    void RealEdit1Exit();
    void RealEdit2Exit();
    void RealEdit3Exit();
    void RealEdit4Exit();
    void RealEdit5Exit();
    void RealEdit6Exit();
    void RealEdit7Exit();
    // Display type of trace 1 (also run by opening the "Graph Limit &Setup" menu) and trace 2.
    void ComboBox1Change();
    void ComboBox2Change();
    // Parameter radios: S11, S21, S12, S22 of trace 1 or the chart (1..4), of trace 2 (5..8).
    void RadioButton1Click() { Trace1ParameterClick(mwS11); }
    void RadioButton2Click() { Trace1ParameterClick(mwS21); }
    void RadioButton3Click() { Trace1ParameterClick(mwS12); }
    void RadioButton4Click() { Trace1ParameterClick(mwS22); }
    void RadioButton5Click() { Trace2ParameterClick(mwS11); }
    void RadioButton6Click() { Trace2ParameterClick(mwS21); }
    void RadioButton7Click() { Trace2ParameterClick(mwS12); }
    void RadioButton8Click() { Trace2ParameterClick(mwS22); }

    // File and help commands.
    void ToolButton1Click() { SaveResultsasSparameterfile1Click(); }
    void SaveResultsasSparameterfile1Click();
    void SavegraphasBitmap1Click();
    void ToolButton2Click() { Print2Click(); }
    void Print2Click();
    void Contents1Click();
    void GettingStarted1Click();
    void GraphPreferences1Click();
    void About1Click();
    void SpeedButton1Click();

    // Form events.
    void FormShow();
    void FormClose();
    void FormKeyDown(int key);
    void FormKeyUp(int key);

    // Controls, by their form names.
    TPaintBox* PaintBox1;
    QTableWidget* StringGrid1;
    QFrame* Xpanel;
    QFrame* Y1panel;
    QFrame* Y2panel;
    QFrame* statusPanel;
    TRealEdit* RealEdit1;
    TRealEdit* RealEdit2;
    TRealEdit* RealEdit3;
    TRealEdit* RealEdit4;
    TRealEdit* RealEdit5;
    TRealEdit* RealEdit6;
    TRealEdit* RealEdit7;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    QFrame* Panel4;
    QFrame* Panel5;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;
    QRadioButton* RadioButton7;
    QRadioButton* RadioButton8;
    QFrame* Shape1;
    QFrame* Shape2;
    QFrame* Shape5;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label19;
    QLabel* SeriesR;
    QLabel* SeriesR1;
    QLabel* SeriesX;
    QLabel* SeriesXcomp;
    QLabel* ParallelG;
    QLabel* ParallelR;
    QLabel* ParallelB;
    QLabel* ParallelXcomp;
    QLabel* ChartZo;
    QFrame* Bevel4;
    QFrame* Bevel5;
    QFrame* Bevel6;
    QFrame* Bevel7;
    QScrollBar* ScrollBar1;
    QToolButton* sqrgridbtn;
    QToolButton* smithzbtn;
    QToolButton* polarbtn;
    QToolButton* ListBtn;
    QToolButton* linbtn;
    QToolButton* logbtn;
    QToolButton* ToolButton4;
    QToolButton* LowLimBtn;
    QToolButton* NominalBtn;
    QToolButton* HighLimBtn;
    QToolButton* RandomBtn;
    QToolButton* MonteCarloBtn;
    QToolButton* SpeedButton1; // Auto Match
    QToolButton* ToolButton1;  // save results as S-parameter file
    QToolButton* ToolButton2;  // print
    QToolBar* ToolBar1;
    QMenu* GraphLimitSetup;
    QAction* Trace12;
    QAction* Trace22;
    QAction* AutoMatch1;
    QAction* Print2;
    QLabel* Label14;
    QLabel* Image1;
    QTimer* Timer1;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    // Menus and tool buttons of the commands, with their handlers.
    void CreateCommands();
    void ConnectControls();
    void PressKindButton(QToolButton* pressed);
    void PressButton(std::initializer_list<QToolButton*> group, QToolButton* pressed);
    void PressToleranceButton(int mode);
    void SetChartKind(int plotformat, QToolButton* button);
    void SetToleranceMode(int mode, QToolButton* button);
    void Trace1ParameterClick(int measwhat);
    void Trace2ParameterClick(int measwhat);
    // A display-type change of trace 1 or 2.
    void TypeChange(int trace);
    void StoreTraceLimit(TRealEdit* edit, double& limit, QComboBox* combo, bool maximum);
    void StoreSweepEdit(TRealEdit* edit, double& value);
    // Enables the main window again, unless a multi-sweep holds it.
    void EnableMainWindow();
    void MultiSweepRuns(int count);
    // Every command but Esc stands still during a multi-sweep, the main window too.
    void LockForMultiSweep(bool locked);
    void ShowChartReadouts(int measwhat);
    void SetAxisEdit(TRealEdit* edit, double value, const std::string& unit);
    void ShowStabilityLegend(bool visible);
    void WriteImpedanceReadouts(const struct TGraphPoint& point, double zo);
    void WriteDbReadouts(const struct TGraphPoint& point, double q);
    void FillStringGrid();
    // The data grid's columns: the share of the width the window gives them, or
    // as wide as their widest text, the grid then scrolling across.
    void SizeGridColumns();
    int CursorPoint() const;

    TDataTable table_;
    // The width of each grid column's widest text, heading or value.
    std::array<int, TDataTable::ColCount> gridTextWidth_{};
    QImage OffscreenBitmap;
    std::function<bool()> runSimulation_;
    QWidget* mainWindow_ = nullptr;
    // The windows a multi-sweep disabled, to enable again after it.
    TWindowsLock otherWindows_;
};
