#pragma once
// TDrawingEdit: the main window with the schematic sheet, its menus and tool
// bars, the file commands, and the program's start-up and shut-down steps.
#include "core/Environment.h"
#include "core/Selection.h"
#include "editor/EditorState.h"
#include "results/GraphStore.h"
#include "simulation/Netlist.h"
#include "simulation/SimulationRun.h"

#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMenu;
class QScrollBar;
class QToolBar;
class QToolButton;
class THelpViewer;
class TSheetBox;

// Set when the main window is created, cleared by its first activation.
extern bool FirstActivation;
// The application's help file, set by the program entry.
extern std::string ApplicationHelpFile;

// The 100 x 100 grid tile: paper colour with a dot every 10 pixels.
QImage MakeGridBitmap(TColor papercolor, TColor griddotscolor);

// Stores a window's layout: normal windows give their place and size,
// minimized and maximized ones keep the place of their last normal state.
void StoreWindowLayout(const QWidget& window, TWindowPos& pos, std::string& stat);
// Places the window; "wsNormal", "wsMaximized" and "wsMinimized" set its
// state, any other text leaves the state alone. A hidden window stays hidden.
void RestoreWindowLayout(QWidget& window, const TWindowPos& pos, const std::string& stat);

class TDrawingEdit : public QMainWindow, public TSimulationSheet, public TNetlistSheet
{
    Q_OBJECT
public:
    explicit TDrawingEdit(QWidget* parent = nullptr);
    ~TDrawingEdit() override;

    // The results window and what the run feeds; without one the run only
    // fills the result store.
    void SetResultsWindow(QWidget* window, TSimulationSink* sink);
    QWidget* ResultsWindow() const { return resultsWindow_; }
    // The caption of the document, "Tarvo99 - " and its name: the results window
    // takes it at once too, so a Save As, Open or New does not wait for a run.
    void SetDocumentCaption(const QString& caption);
    // Shows the circles button of the results window down or up.
    std::function<void(bool)> SetCirclesButton;

    // The arguments after the program name.
    void SetCommandLine(const QStringList& args) { commandLine_ = args; }
    // Ends the program; tests replace it.
    std::function<void()> Terminate;

    // Events of the form.
    void FormCreate();
    void FormActivate();
    void FormDeactivate();
    // canClose := false refuses the close.
    void FormClose(bool& canClose);
    void FormShow();
    void FormResize();

    // The sheet.
    void ScrollBar1Change(int position);
    void ScrollBar2Change(int position);
    void PaintBox1Paint();
    void MakeGridTile();
    // The window around the sheet takes the paper colour.
    void ApplyPaperColor();
    void NewSchematic();

    // File commands. The save commands return false when nothing was saved
    // (name dialog cancelled or write failed), which ends the command that asked.
    void New2Click();
    void Open2Click();
    void OpenFromDialog();
    bool Save2Click();
    bool SaveAs2Click();
    void SavewindowasBitmap1Click();
    // The print preview of the schematic, and the printer set-up it shares.
    void Print1Click();
    void PrintSetup1Click();
    void Exit2Click();

    // Shows the dialog of component index (1-based) modally; true on OK, which also
    // marks the document modified. A ground, or a kind without a dialog, opens nothing.
    bool EditComponentDialog(int index);

    // Mouse tools on the sheet, in sheet pixels. Other code calls the press
    // handler with a made-up point to arm a tool (a simulated press).
    void PaintBox1MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBox1MouseMove(Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBox1MouseUp(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBox1DblClick();
    // The hit test over the rectangle from AnchorPt to LastPt.
    bool SelectInRect();
    // Measures text items as the sheet draws them.
    TTextMeasurer SheetTextMeasurer() const;

    // Tool selection: menus, pop-up items and the parts palette.
    void Resistor1Click();
    void Capacitor1Click();
    void Inductor1Click();
    void TransmissionLine1Click();
    void Transformer1Click();
    void OpAmp1Click();
    void SParameterOnePort1Click();
    void SParameterTwoPort1Click();
    void Port11Click();
    void Port21Click();
    void ConnectingWire1Click();
    void Gnd1Click();
    void SelectCursor1Click();
    void BlockSelect1Click();
    void Line1Click();
    void Text1Click();
    void Wire1Click();
    void Gnd2Click();
    void Resistor2Click();
    void Capacitor3Click();
    void Inductor3Click();
    void TxLine1Click();
    void MenuItem18Click();
    void Cancel1Click() { SelectCursor1Click(); }
    // Palette buttons: points relative to the pressed button.
    void ToolButton20MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ToolButton21MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ToolButton22MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ToolButton23MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ToolButton24MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ToolButton13MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ToolButton12MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ToolButton25MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ToolButton19MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ToolButton26MouseDown(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ToolButton20MouseMove(Qt::KeyboardModifiers shift, int X, int Y);
    void ToolButton20MouseUp(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void ToolButton18MouseUp();
    void ToolButton12Click();
    // The flat palette's button of a press handler ("ToolButton20" ...).
    QToolButton* PaletteButton(const char* name) const;

    // Edit commands on the selection, and the internal clipboard.
    void Delete1Click();
    void Delete2Click() { Delete1Click(); }
    void Cut1Click();
    void Copy1Click() { CopySelection(); }
    void CopySelection();
    void Paste1Click();
    void Duplicate1Click();
    void RotateComp1Click();
    void Editcomponent1Click();
    void edit2Click() { Editcomponent1Click(); }

    // Simulation and help.
    // False when the run ended before its sweep.
    bool RunSimulation();
    void Run1Click() { RunSimulation(); }
    void Tune1Click() { SpeedButton1Click(); }
    void SpeedButton1Click() { RunSimulation(); }
    // Removes what lies off the sheet, numbers the nodes and lists the circuit
    // as text in the Netlist window.
    void Netlist1Click();
    // The Tune button has toggled: down, tune mode and one run; up, the select tool.
    void SpeedButton2Click();
    void Contents1Click();
    void GettingStarted1Click();
    void About1Click();

    // Tools: the designers and the calculators.
    void Match1Click();
    void ToolButton16Click() { Match1Click(); }
    void Attenuator1Click();
    void ToolButton31Click() { Attenuator1Click(); }
    void Filter1Click();
    void ToolButton33Click() { Filter1Click(); }
    void Inductor2Click();
    void Capacitor2Click();
    void TransmissionLine2Click();
    void Coupler1Click();
    void Splitter1Click();
    void ResonanceReactance1Click();

    // Options.
    void SchematicEditor1Click();
    void GraphOutput1Click();

    // TSimulationSheet
    void SheetBusy(bool repaint) override;
    void ClearNetlistList() override;
    void SheetIdle() override;
    void RunFinished() override;

    // TNetlistSheet: every numbering (runs from any window, the netlist view)
    // sets the sheet's cursor and draws its markers here.
    void SetArrowCursor() override;
    void Repaint() override { PaintBox1Paint(); }

    // Controls, named as the form names them.
    TSheetBox* PaintBox1 = nullptr;
    QScrollBar* ScrollBar1 = nullptr; // horizontal
    QScrollBar* ScrollBar2 = nullptr; // vertical
    QWidget* Panel1 = nullptr;        // where the two scroll bars meet
    QToolBar* ToolBar1 = nullptr;
    QToolBar* ToolBar2 = nullptr;    // the parts palette
    QAction* SpeedButton2 = nullptr; // Tune
    QMenu* PopupMenu1 = nullptr;     // on a hit item or a block
    QMenu* PopupMenu2 = nullptr;     // on an empty spot
    QMenu* PopupMenu3 = nullptr;     // while a placement is armed
    QList<QMenu*> MainMenu1;
    QList<QMenu*> MainMenu2;
    QImage GridBitmap;
    THelpViewer* HelpViewer() const { return help_; }
    // The name the open dialog proposes (the file named on the command line).
    const std::string& OpenDialogFileName() const { return openDialogFileName_; }
    QAction* FindAction(const QString& objectName) const;
    bool FirstActivationDone() const { return firstActivationDone_; }

signals:
    void FirstActivationFinished();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolBars();
    void buildSheetArea();
    void layoutSheetArea();
    void useMenu(const QList<QMenu*>& menus);
    void queueFirstActivation();
    void firstActivationSteps();
    void openCommandLineFile(const std::string& name);
    void closeResultsWindow();
    void setCaption(const std::string& name);
    bool saveTo(const std::string& fileName);
    // Asks "Save Changes to: " when modified; true when the command may go on.
    bool confirmDiscard();
    // Nothing when the file could not be read (its error shown), else whether it held a circuit.
    std::optional<bool> loadAtStartUp(const std::string& fileName);
    // After a load: a file without drawing data is said so, and is not simulated.
    void reportNoCircuit(bool circuit, const std::string& fileName);
    void showHelpError();

    // Mouse tools.
    void connectSheetMouse();
    void buildPopupMenus();
    void connectPalette();
    void rightPress(int X, int Y, TPoint P);
    void drawFeedback(TPoint Q, TPoint P);
    void dragSelection(TPoint Q, TPoint P);
    void releaseText(int X, int Y);
    void releaseLine(TPoint R);
    void releaseWire(TMouseButton button, Qt::KeyboardModifiers shift, int X, int Y, TPoint R);
    void releaseSelect(TPoint R);
    void releaseBlockSelect();
    void placeComponent(TPoint R);
    void placePort(TPoint R);
    void tuneRelease(TPoint R);
    void returnToSelect();
    void drawRubberBand(TPoint a, TPoint b);
    // The ghost starts at LastPt when it lies on the sheet, else off the sheet.
    void startAtMouse(int tool, bool arrow = true);
    void startOffSheet(int tool);
    // Port 1 or 2 armed, its ghost at the mouse.
    void startPort(int tool);
    void paletteMouseDown(int tool, const char* flatButton, int X, int Y);
    bool dropOnVisibleSheet(TPoint p) const;

    QWidget* sheetArea_ = nullptr;
    QWidget* resultsWindow_ = nullptr;
    TSimulationSink* resultsSink_ = nullptr;
    std::unique_ptr<TGraphStoreSink> storeSink_;
    THelpViewer* help_ = nullptr;
    QStringList commandLine_;
    std::string openDialogFileName_;
    bool firstActivationQueued_ = false;
    bool firstActivationDone_ = false;
    bool closing_ = false;
    bool closeQueued_ = false;
    bool commandLineRunFaulted_ = false;
    TNetlistSheet* previousNetlistSheet_ = nullptr;
};
