/*
 * Builds the main window's menus, tool bars and scrolled sheet in code, and turns Qt events into
 * the form's handlers. Menu and tool bar commands run their handlers through GuardedHandler, and
 * edits reach the screen when PaintBox1Paint redraws the whole schematic into the sheet box's
 * image. The sheet is moved by hand under two scroll bars, whose range follows the window size.
 * Document, settings and tool state are shared globals such as TheSchema, Environment and
 * ToolMode, so a change to them shows only after a repaint. The widgets must exist before
 * FormCreate runs, and start-up work waits for the first show or activation.
 */
#include "editor/Cctedit.h"

#include "core/DrawSchema.h"
#include "core/Simdeclr.h"
#include "core/Symbols.h"
#include "editor/Cursors.h"
#include "editor/EditorState.h"
#include "editor/RunSimulation.h"
#include "editor/SheetBox.h"
#include "editor/ToolBarIcons.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "platform/QtCanvas.h"
#include "platform/Random.h"
#include "platform/widgets/HelpViewer.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>

bool FirstActivation = false;
std::string ApplicationHelpFile;

namespace {

// The sheet is placed at the negated scroll value, so the lowest value of -25 puts its edge 25
// pixels inside the area and leaves a strip of paper colour at the left and top.
constexpr int ScrollMinimum = -25;
constexpr int ScrollLargeStep = 100;
constexpr const char* HelpFileName = "tarvo99.hlp";

} // namespace

// The tile is filled with paper colour first and the dots go on top, at 0, 10, ... 90 in both
// directions. The next tile starts at 100, so the 10 pixel spacing runs on across the seam.
QImage MakeGridBitmap(TColor papercolor, TColor griddotscolor)
{
    QImage tile(100, 100, QImage::Format_RGB32);
    tile.setDevicePixelRatio(1);
    {
        // The inner block ends the canvas before the image it draws on is returned.
        TQtCanvas canvas(tile);
        canvas.SetPenColor(papercolor);
        canvas.SetBrushColor(papercolor);
        canvas.SetBrushStyle(TBrushStyle::Solid);
        canvas.FillRect(0, 0, 100, 100);
        // 0..10 as drawn: the pixels at 100 fall outside, so tiles join evenly.
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j)
                if (10 * i < 100 && 10 * j < 100)
                    canvas.SetPixel(10 * i, 10 * j, griddotscolor);
    }
    return tile;
}

// The order matters: FormCreate moves PaintBox1, docks ToolBar2 and paints, so the build steps
// come before it. The sink is set first, which gives RunSimulation a target even if no results
// window is ever attached.
TDrawingEdit::TDrawingEdit(QWidget* parent)
    : QMainWindow(parent), storeSink_(std::make_unique<TGraphStoreSink>())
{
    setObjectName("DrawingEdit");
    // FormClose calls this once the user has agreed to close. It ends the event loop with exit
    // code 0.
    Terminate = [] { QCoreApplication::exit(0); };
    resultsSink_ = storeSink_.get();
    buildMenus();
    buildToolBars();
    buildSheetArea();
    connectSheetMouse();
    buildPopupMenus();
    help_ = new THelpViewer(":/help", this);
    // The filter sits on the application, not on this window, so that a key released in a child
    // widget is seen too. From here on eventFilter runs for the events of other windows as well
    // and must sort them out itself.
    qApp->installEventFilter(this);
    FormCreate();
    // The sheet registered before this one is kept, so that the destructor can hand the place
    // back.
    previousNetlistSheet_ = SetNetlistSheet(this);
}

// Takes this window out of the two places that still point to it, the netlist sheet registration
// and the application's event filter.
TDrawingEdit::~TDrawingEdit()
{
    TNetlistSheet* current = SetNetlistSheet(previousNetlistSheet_);
    // If another sheet had registered in the meantime, the call above has just displaced it, so it
    // is put back. Only when this window was the current sheet does the previous one return.
    if (current != this)
        SetNetlistSheet(current);
    qApp->removeEventFilter(this);
}

// Brings the finished widgets to their starting state. It runs from the constructor, before any
// configuration is read, so the first paint here uses whatever Environment holds at that moment;
// firstActivationSteps sets the defaults and paints again.
void TDrawingEdit::FormCreate()
{
    BuildCompSymbols();
    // Made now so that the first use finds them ready.
    TuneCursor();
    TextCursor();
    // The scroll bars got their values before their signals were connected, so nothing has moved
    // the sheet yet. With both at -25 it goes to (25, 25).
    PaintBox1->move(-ScrollBar1->value(), -ScrollBar2->value());
    // Arms queueFirstActivation, which does nothing while this is false.
    FirstActivation = true;
    NewSchematic();
    SeedRandomFromClock();
    addToolBar(Qt::LeftToolBarArea, ToolBar2);
    WireChainStart = NoWireChain;
}

// A null sink falls back to the window's own store sink, so resultsSink_ can be dereferenced
// without a test. The window may be null; its users here check for that.
void TDrawingEdit::SetResultsWindow(QWidget* window, TSimulationSink* sink)
{
    resultsWindow_ = window;
    resultsSink_ = sink ? sink : storeSink_.get();
}

// The search goes down through menus and tool bars and gives null when no action has the name.
// Object names must therefore stay distinct between a menu item and its button, as with "Print1"
// and "PrintButton".
QAction* TDrawingEdit::FindAction(const QString& objectName) const
{
    return findChild<QAction*>(objectName);
}

// The sheet, the bars and the corner panel are plain children without a layout, because the sheet
// has to slide beneath the others. layoutSheetArea places them.
void TDrawingEdit::buildSheetArea()
{
    sheetArea_ = new QWidget(this);
    sheetArea_->setObjectName("SheetArea");
    PaintBox1 = new TSheetBox(sheetArea_);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, sheetArea_);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar2 = new QScrollBar(Qt::Vertical, sheetArea_);
    ScrollBar2->setObjectName("ScrollBar2");
    for (QScrollBar* bar : {ScrollBar1, ScrollBar2}) {
        // The maximum of 0 is only a start: FormResize raises it when the sheet is larger than the
        // window.
        bar->setRange(ScrollMinimum, 0);
        bar->setPageStep(ScrollLargeStep);
        bar->setValue(ScrollMinimum);
    }
    Panel1 = new QWidget(sheetArea_);
    Panel1->setObjectName("Panel1");
    Panel1->setAutoFillBackground(true);
    // Connected after the starting values are set, so building the bars does not call the
    // handlers.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int v) { ScrollBar1Change(v); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int v) { ScrollBar2Change(v); });
    setCentralWidget(sheetArea_);
    // Installed last, since the resize it watches for leads to layoutSheetArea, which uses both
    // bars and the panel.
    sheetArea_->installEventFilter(this);
}

// Bar thickness comes from the style's size hints. In an area of 800 x 600 with bars 16 thick, the
// horizontal bar is at (0, 584) and 784 wide, the vertical one at (784, 0) and 584 high, and the
// panel fills the 16 x 16 corner at (784, 584).
void TDrawingEdit::layoutSheetArea()
{
    const int w = sheetArea_->width();
    const int h = sheetArea_->height();
    const int hb = ScrollBar1->sizeHint().height();
    const int vb = ScrollBar2->sizeHint().width();
    ScrollBar1->setGeometry(0, h - hb, w - vb, hb);
    ScrollBar2->setGeometry(w - vb, 0, vb, h - hb);
    Panel1->setGeometry(w - vb, h - hb, vb, hb);
    // The sheet overlaps its siblings, so it has to be lowest or it would cover the scroll bars
    // and the corner.
    PaintBox1->lower();
}

void TDrawingEdit::buildToolBars()
{
    ToolBar1 = new QToolBar("ToolBar1", this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    // Pictures, not captions: the captions of all sixteen buttons do not fit
    // the window's first width, and an overflow menu would hide Tune.
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setIconSize(QSize(16, 16));
    // The name serves twice, as the key of the icon and as the object name that FindAction looks
    // for. The handler is copied into the connection, so it outlives this call.
    auto button = [this](const char* name, const QString& caption, const QString& hint, auto handler) {
        QAction* a = ToolBar1->addAction(EditorCommandIcon(name), caption);
        a->setObjectName(name);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, [handler]() mutable { GuardedHandler(handler); });
        return a;
    };
    button("NewFileButton", "New", "New File", [this] { New2Click(); });
    button("OpenFileButton", "Open", "Open file", [this] { Open2Click(); });
    button("SaveFileButton", "Save", "Save File", [this] { Save2Click(); });
    button("PrintButton", "Print", "Print", [this] { Print1Click(); });
    ToolBar1->addSeparator();
    button("CutButton", "Cut", "Cut", [this] { Cut1Click(); });
    button("CopyButton", "Copy", "Copy", [this] { Copy1Click(); });
    button("PasteButton", "Paste", "Paste", [this] { Paste1Click(); });
    button("DeleteButton", "Delete", "Delete", [this] { Delete1Click(); });
    ToolBar1->addSeparator();
    button("SpeedButton1", "Simulate", "Simulate circuit", [this] { SpeedButton1Click(); });
    // Sticky: a click toggles it before the handler runs.
    SpeedButton2 = button("SpeedButton2", "Tune", "Tune circuit elements", [this] { SpeedButton2Click(); });
    SpeedButton2->setCheckable(true);
    ToolBar1->addSeparator();
    button("ToolButton11", "Line", "Draw Line", [this] { Line1Click(); });
    button("ToolButton34", "Text", "Draw Text", [this] { Text1Click(); });
    ToolBar1->addSeparator();
    button("ToolButton16", "Match", "Match Assistant", [this] { ToolButton16Click(); });
    button("ToolButton31", "Atten", "Attenualtor Assistant", [this] { ToolButton31Click(); });
    button("ToolButton33", "Filter", "Filter Assistant", [this] { ToolButton33Click(); });
    button("ToolButton14", "Calc", "RF Calculator", [this] { ResonanceReactance1Click(); });
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    // The flat palette.
    ToolBar2 = new QToolBar("ToolBar2", this);
    ToolBar2->setObjectName("ToolBar2");
    ToolBar2->setOrientation(Qt::Vertical);
    ToolBar2->setMovable(false);
    ToolBar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    const struct
    {
        const char* name;
        const char* text;
        const char* hint;
    } palette[] = {
        {"ToolButton17", "Sel", "Select"},
        {"ToolButton18", "Wire", "Connecting Wire (W)"},
        {"ToolButton20", "R", "Resistor (R)"},
        {"ToolButton21", "C", "Capacitor (C)"},
        {"ToolButton22", "L", "Inductor (L)"},
        {"ToolButton23", "X", "Transmission Line (X)"},
        {"ToolButton24", "Op", "Op-Amp (O)"},
        {"ToolButton13", "T", "Transformer (T)"},
        {"ToolButton12", "S1", "S parameter 1 port"},
        {"ToolButton25", "S2", "S Parameter 2 port (S)"},
        {"ToolButton19", "Gnd", "Ground Connection (G)"},
        {"ToolButton26", "Port", "Measurement Port (1 or 2)"},
        {"ToolButton29", "Rot", "Rotate component (Space Bar)"},
    };
    // These actions get no triggered handler in the loop. Their presses are dealt with apart from
    // the click commands above.
    for (const auto& p : palette) {
        QAction* a = ToolBar2->addAction(p.text);
        a->setObjectName(p.name);
        a->setToolTip(p.hint);
    }
    // Has to follow the loop, because the palette's buttons do not exist before their actions are
    // added.
    connectPalette();
}

void TDrawingEdit::buildMenus()
{
    // The order of these calls is the order in the bar, because useMenu adds the list from first
    // to last.
    auto menu = [this](const QString& title) {
        auto* m = new QMenu(title, this);
        MainMenu1.append(m);
        return m;
    };
    auto item = [](QMenu* m, const char* name, const QString& caption, const QKeySequence& key = {}) {
        QAction* a = m->addAction(caption);
        a->setObjectName(name);
        if (!key.isEmpty())
            a->setShortcut(key);
        // An entry is disabled until it has a handler: command enables it again just before
        // connecting.
        a->setEnabled(false);
        return a;
    };
    // Object names given here must match what FindAction callers ask for; captions can change
    // freely.
    auto command = [this, item](QMenu* m, const char* name, const QString& caption, auto handler,
                                const QKeySequence& key = {}) {
        QAction* a = item(m, name, caption, key);
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [handler]() mutable { GuardedHandler(handler); });
        return a;
    };

    QMenu* file = menu("&File");
    command(file, "New2", "&New", [this] { New2Click(); });
    command(file, "Open2", "&Open...", [this] { Open2Click(); });
    command(file, "Save2", "&Save", [this] { Save2Click(); });
    command(file, "SaveAs2", "Save &As...", [this] { SaveAs2Click(); });
    command(file, "SavewindowasBitmap1", "Save window as &Bitmap", [this] { SavewindowasBitmap1Click(); });
    file->addSeparator();
    command(file, "Print1", "&Print...", [this] { Print1Click(); });
    command(file, "PrintSetup1", "P&rint Setup...", [this] { PrintSetup1Click(); });
    file->addSeparator();
    command(file, "Exit2", "E&xit", [this] { Exit2Click(); });

    QMenu* edit = menu("&Edit");
    command(
        edit, "SelectCursor1", "Select Cursor", [this] { SelectCursor1Click(); }, Qt::Key_Escape);
    command(edit, "BlockSelect1", "&Block Select", [this] { BlockSelect1Click(); });
    edit->addSeparator();
    command(
        edit, "Cut1", "Cut", [this] { Cut1Click(); }, QKeySequence("Ctrl+X"));
    command(
        edit, "Copy1", "Copy", [this] { Copy1Click(); }, QKeySequence("Ctrl+C"));
    command(
        edit, "Paste1", "Paste", [this] { Paste1Click(); }, QKeySequence("Ctrl+V"));
    command(
        edit, "Duplicate1", "Duplicate", [this] { Duplicate1Click(); }, QKeySequence("Ctrl+D"));
    command(
        edit, "Delete1", "Delete", [this] { Delete1Click(); }, Qt::Key_Delete);
    command(
        edit, "RotateComp1", "Orientation", [this] { RotateComp1Click(); }, Qt::Key_Space);
    // The text after the tab shows in the short-cut column.
    command(edit, "Editcomponent1", "Edit component\t(mouse dblclk)", [this] { Editcomponent1Click(); });

    QMenu* component = menu("&Component");
    QMenu* passive = component->addMenu("&Passive");
    // The part keys have no modifier. A new single-key short-cut must not reuse one taken in
    // another menu, since Qt treats a key shared by two active actions as ambiguous and triggers
    // neither.
    command(
        passive, "Resistor1", "&Resistor", [this] { Resistor1Click(); }, Qt::Key_R);
    command(
        passive, "Capacitor1", "&Capacitor", [this] { Capacitor1Click(); }, Qt::Key_C);
    command(
        passive, "Inductor1", "&Inductor", [this] { Inductor1Click(); }, Qt::Key_L);
    command(
        passive, "TransmissionLine1", "Transmission &Line", [this] { TransmissionLine1Click(); }, Qt::Key_X);
    command(
        passive, "Transformer1", "&Transformer", [this] { Transformer1Click(); }, Qt::Key_T);
    QMenu* active = component->addMenu("&Active");
    command(
        active, "OpAmp1", "&Op-Amp", [this] { OpAmp1Click(); }, Qt::Key_O);
    QMenu* sparam = component->addMenu("&S Parameter");
    command(sparam, "SParameterOnePort1", "S Parameter One Port", [this] { SParameterOnePort1Click(); });
    command(
        sparam, "SParameterTwoPort1", "&S Parameter Two Port", [this] { SParameterTwoPort1Click(); },
        Qt::Key_S);
    command(
        component, "Port11", "Measurement Port &1", [this] { Port11Click(); }, Qt::Key_1);
    command(
        component, "Port21", "Measurement Port &2", [this] { Port21Click(); }, Qt::Key_2);
    command(
        component, "ConnectingWire1", "Connecting &Wire", [this] { ConnectingWire1Click(); }, Qt::Key_W);
    command(
        component, "Gnd1", "&Ground connection", [this] { Gnd1Click(); }, Qt::Key_G);

    QMenu* draw = menu("&Draw");
    command(draw, "Line1", "&Line", [this] { Line1Click(); });
    command(draw, "Text1", "&Text", [this] { Text1Click(); });

    QMenu* analyse = menu("&Analyse");
    command(analyse, "Run1", "&Simulate", [this] { Run1Click(); });
    command(analyse, "Tune1", "&Tune", [this] { Tune1Click(); });
    command(analyse, "Netlist1", "&Netlist", [this] { Netlist1Click(); });

    QMenu* tools = menu("&Tools");
    QMenu* design = tools->addMenu("&Design");
    command(design, "Match1", "&Match", [this] { Match1Click(); });
    command(design, "Attenuator1", "&Attenuator", [this] { Attenuator1Click(); });
    command(design, "Filter1", "&Filter", [this] { Filter1Click(); });
    QMenu* calculators = tools->addMenu("Com&ponent ");
    command(calculators, "Inductor2", "&Inductor", [this] { Inductor2Click(); });
    command(calculators, "Capacitor2", "&Capacitor", [this] { Capacitor2Click(); });
    command(calculators, "TransmissionLine2", "&Transmission Line", [this] { TransmissionLine2Click(); });
    command(calculators, "Coupler1", "Cou&pler", [this] { Coupler1Click(); });
    command(calculators, "Splitter1", "&Splitter", [this] { Splitter1Click(); });
    command(tools, "ResonanceReactance1", "&Calculator", [this] { ResonanceReactance1Click(); });

    QMenu* options = menu("&Options");
    command(options, "SchematicEditor1", "Schematic Editor Preferences", [this] { SchematicEditor1Click(); });
    command(options, "GraphOutput1", "Graph Output Preferences", [this] { GraphOutput1Click(); });

    QMenu* help = menu("&Help");
    command(help, "Contents1", "&Contents", [this] { Contents1Click(); });
    command(help, "GettingStarted1", "&Getting Started", [this] { GettingStarted1Click(); });
    help->addSeparator();
    command(help, "About1", "&About Tarvo99", [this] { About1Click(); });

    // The placeholder bar shown while another window of the program is active.
    for (QMenu* m : MainMenu1)
        MainMenu2.append(new QMenu(m->title(), this));
    useMenu(MainMenu1);
}

// Expects a list with at least one menu, as it looks at the first to tell which set is showing.
void TDrawingEdit::useMenu(const QList<QMenu*>& menus)
{
    // One bar whose menus are swapped: replacing the bar would delete it.
    QMenuBar* bar = menuBar();
    // Activation changes come often; when the wanted set is already up, the bar is left untouched.
    if (!bar->actions().isEmpty() && bar->actions().first() == menus.first()->menuAction())
        return;
    // This only takes the menus off the bar. They are children of the window and live on for the
    // next swap.
    bar->clear();
    for (QMenu* m : menus)
        bar->addMenu(m);
}

// Runs at every activation, not just the first. queueFirstActivation ignores repeated calls, so
// the start-up steps are queued once.
void TDrawingEdit::FormActivate()
{
    useMenu(MainMenu1);
    queueFirstActivation();
}

void TDrawingEdit::FormDeactivate()
{
    useMenu(MainMenu2);
}

void TDrawingEdit::FormShow()
{
    // Only the flat palette exists here.
    ToolBar2->show();
}

// Sets how far the sheet can scroll. If the sheet were 2000 wide and the window 800, the maximum
// would be 1200; a window wider than the sheet gives 0. When the maximum drops below the present
// value, Qt lowers the value and the change handler moves the sheet along.
void TDrawingEdit::FormResize()
{
    const QRect outer = frameGeometry();
    ScrollBar1->setMaximum(std::max(0, TSheetBox::SheetWidth - outer.width()));
    ScrollBar2->setMaximum(std::max(0, TSheetBox::SheetHeight - outer.height()));
}

// Scrolling right moves the sheet left: position 30 puts it at x = -30, and -25 at x = 25. The
// other axis keeps its place.
void TDrawingEdit::ScrollBar1Change(int position)
{
    PaintBox1->move(-position, PaintBox1->y());
}

void TDrawingEdit::ScrollBar2Change(int position)
{
    PaintBox1->move(PaintBox1->x(), -position);
}

// Has to be called again after Environment.papercolor changes, as start-up does once for the
// defaults and once for the loaded configuration. It does not recolour the sheet itself, which
// takes MakeGridTile and a repaint.
void TDrawingEdit::ApplyPaperColor()
{
    QPalette palette = sheetArea_->palette();
    palette.setColor(QPalette::Window, ToQColor(Environment.papercolor));
    sheetArea_->setPalette(palette);
    sheetArea_->setAutoFillBackground(true);
}

// The tile is kept between paints, so new colours reach a sheet with its grid on only after this
// call.
void TDrawingEdit::MakeGridTile()
{
    GridBitmap = MakeGridBitmap(Environment.papercolor, Environment.griddotscolor);
}

// Draws background and schematic afresh into the sheet's stored image, then asks the widget to
// show it. Anything drawn into that image before, such as tool feedback, is overwritten.
void TDrawingEdit::PaintBox1Paint()
{
    QImage& image = PaintBox1->Image();
    {
        TQtCanvas canvas(image);
        // Until MakeGridTile has run for the first time the tile is null, and the sheet gets the
        // plain fill even with the grid on.
        if (Environment.gridon && !GridBitmap.isNull()) {
            // Rounds up to whole tiles: an image 250 wide takes columns at 0, 100 and 200, and the
            // last is cut off at the image's edge.
            for (int c = 0; 100 * c < image.width(); ++c)
                for (int r = 0; 100 * r < image.height(); ++r)
                    canvas.Draw(100 * c, 100 * r, GridBitmap);
        } else {
            canvas.SetBrushColor(Environment.papercolor);
            canvas.SetBrushStyle(TBrushStyle::Solid);
            canvas.FillRect(0, 0, image.width(), image.height());
        }
        TDrawStyle style;
        style.fontFace = font().family().toStdString();
        style.dragStarted = DragStarted;
        DrawSchema(TheSchema, canvas, 0, 0, ZoomNum, ZoomDen, style);
    }
    PaintBox1->update();
}

void TDrawingEdit::setCaption(const std::string& name)
{
    SetDocumentCaption(QString::fromUtf8("Tarvo99 - ") + QString::fromStdString(name));
}

void TDrawingEdit::SetDocumentCaption(const QString& caption)
{
    setWindowTitle(caption);
    if (resultsWindow_)
        resultsWindow_->setWindowTitle(caption);
}

// Discards the current schematic without asking, so a command that could lose work calls
// confirmDiscard first. The name is reset along with the contents, so that a later Save does not
// aim at the old file. Painting comes after both resets.
void TDrawingEdit::NewSchematic()
{
    NewSchema(TheSchema);
    ResetEditorState();
    PaintBox1->setCursor(Qt::ArrowCursor);
    Environment.filename = "unnamed.cct";
    setCaption(Environment.filename);
    PaintBox1Paint();
    update();
}

void TDrawingEdit::closeResultsWindow()
{
    if (resultsWindow_)
        resultsWindow_->close();
}

void TDrawingEdit::New2Click()
{
    // If the user refuses, the schematic and the results window both stay.
    if (confirmDiscard()) {
        NewSchematic();
        closeResultsWindow();
    }
    AutoscaleAsked = false;
}

bool TDrawingEdit::RunSimulation()
{
    // The leading :: selects the free function; without it the name would find this member, which
    // takes no arguments. The window passes itself as the sheet whose cursor and tool follow the
    // run.
    return ::RunSimulation(*resultsSink_, *this);
}

void TDrawingEdit::SheetBusy(bool repaint)
{
    PaintBox1->setCursor(Qt::WaitCursor);
    if (repaint)
        PaintBox1Paint();
}

void TDrawingEdit::SheetIdle()
{
    // Tuning goes on after a run, so its cursor comes back instead of the arrow.
    PaintBox1->setCursor(ToolMode == tmTune ? TuneCursor() : QCursor(Qt::ArrowCursor));
}

void TDrawingEdit::SetArrowCursor()
{
    PaintBox1->setCursor(Qt::ArrowCursor);
}

void TDrawingEdit::RunFinished()
{
    // Tune mode outlasts the run so that further values can be tried; another tool gives way to
    // select.
    if (ToolMode != tmTune)
        ToolMode = tmSelect;
}

// Reads the viewer's stored error text, so it belongs right after the call that failed.
void TDrawingEdit::showHelpError()
{
    ShowMessageBox(help_->ErrorText().toStdString(), MsgSymbol::Warning, MsgButtons::Ok);
}

void TDrawingEdit::Contents1Click()
{
    if (!help_->ShowContents(HelpFileName))
        showHelpError();
}

void TDrawingEdit::GettingStarted1Click()
{
    const QString file = QString::fromStdString(ApplicationHelpFile);
    // The topic is tried only once the file has opened. A failure of either step shows one
    // message.
    if (!help_->ShowContents(file) || !help_->ShowTopic(file, "idstarting"))
        showHelpError();
}

void TDrawingEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            FormActivate();
        else
            FormDeactivate();
    }
    QMainWindow::changeEvent(event);
}

// Also runs when a hidden window is shown again; the queue call then has no effect.
void TDrawingEdit::showEvent(QShowEvent* event)
{
    FormShow();
    QMainWindow::showEvent(event);
    // Activation is unreliable without a window manager: the first show
    // starts the first-activation work as well.
    queueFirstActivation();
}

void TDrawingEdit::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so that FormResize works after Qt's own handling of the new size.
    QMainWindow::resizeEvent(event);
    FormResize();
}

// Sees events for every object in the application, so each test must be narrow and the rest must
// go on to the base class.
bool TDrawingEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == sheetArea_ && event->type() == QEvent::Resize)
        layoutSheetArea();
    // F1 released anywhere in the main window opens the help contents.
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Auto-repeat releases are skipped so that a held key opens the help once. Objects that
        // are not widgets give a null cast and pass through, and dialogs are windows of their own,
        // so F1 there is left to them.
        if (key->key() == Qt::Key_F1 && !key->isAutoRepeat() && widget && widget->window() == this) {
            GuardedHandler([this] { Contents1Click(); });
            // Stops the event here; passed on, it could climb to a parent widget and open the help
            // again.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
