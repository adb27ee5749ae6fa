// The main window's first activation and its close: configuration, first
// schematic, window layout.
#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "editor/SheetBox.h"
#include "editor/Startnotice.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "platform/widgets/HelpViewer.h"
#include "results/MultiSweep.h"
#include "results/widgets/PrntPrev.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

bool fileExists(const std::string& name)
{
    const QFileInfo info(QString::fromStdString(name));
    return info.exists() && info.isFile();
}

void showStartUpError(const std::exception& e)
{
    ShowMessageBox(e.what(), MsgSymbol::Error, MsgButtons::Ok);
}

} // namespace

void StoreWindowLayout(const QWidget& window, TWindowPos& pos, std::string& stat)
{
    if (window.isMinimized()) {
        stat = "wsMinimized";
    } else if (window.isMaximized()) {
        stat = "wsMaximized";
    } else {
        stat = "wsNormal";
        // The client rectangle both ways: the frame's size is not known to every window manager,
        // and a frame position read back against a client position set creeps at every start.
        const QRect client = window.geometry();
        pos.left = client.x();
        pos.top = client.y();
        pos.width = client.width();
        pos.height = client.height();
    }
}

void RestoreWindowLayout(QWidget& window, const TWindowPos& pos, const std::string& stat)
{
    // Kept on the available screen that holds its corner: a damaged or hand-edited
    // configuration must not put the window out of reach or make it vast, and the
    // exit would write that place back.
    const QScreen* screen = QGuiApplication::screenAt(QPoint(pos.left, pos.top));
    if (!screen)
        screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    QRect place(pos.left, pos.top, std::max(1, pos.width), std::max(1, pos.height));
    if (screen) {
        // The room for the client rectangle: the frame, where known, must fit as well.
        const QMargins frame = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
        const QRect room = screen->availableGeometry().marginsRemoved(frame);
        place.setWidth(std::min(place.width(), room.width()));
        place.setHeight(std::min(place.height(), room.height()));
        place.moveLeft(std::clamp(pos.left, room.left(), room.left() + room.width() - place.width()));
        place.moveTop(std::clamp(pos.top, room.top(), room.top() + room.height() - place.height()));
    }
    window.setGeometry(place);
    Qt::WindowStates state = window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (stat == "wsNormal")
        window.setWindowState(state);
    else if (stat == "wsMaximized")
        window.setWindowState(state | Qt::WindowMaximized);
    else if (stat == "wsMinimized")
        window.setWindowState(state | Qt::WindowMinimized);
}

void TDrawingEdit::queueFirstActivation()
{
    if (!FirstActivation || firstActivationQueued_)
        return;
    // Out of the event that noticed it, so that boxes and runs do not nest in it.
    firstActivationQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        GuardedHandler([this] { firstActivationSteps(); });
        // Whatever failed above, the notice goes and the program runs on.
        if (startnotice)
            startnotice->FormClose();
        firstActivationDone_ = true;
        emit FirstActivationFinished();
    });
}

std::optional<bool> TDrawingEdit::loadAtStartUp(const std::string& fileName)
{
    try {
        const bool circuit = LoadSchemaFile(TheSchema, fileName);
        reportNoCircuit(circuit, fileName);
        return circuit;
    } catch (const std::exception& e) {
        // The file is skipped; the remaining start-up steps still run.
        showStartUpError(e);
        return std::nullopt;
    }
}

void TDrawingEdit::firstActivationSteps()
{
    if (!FirstActivation)
        return;
    FirstActivation = false;

    SetEnvironmentDefaults(Environment);
    ApplyPaperColor();
    NewSchema(TheSchema);
    Environment.schemawinpos = {50, 50, 500, 400};
    Environment.schemawinstat = "wsNormal";
    Environment.graphwinpos = {100, 100, 450, 350};
    Environment.graphwinstat = "wsNormal";

    bool configRead = false;
    const std::string configPath = EnvironmentReadPath(ProgramDir);
    if (fileExists(configPath)) {
        try {
            LoadEnvironment(Environment, configPath);
            configRead = true;
            ApplyPaperColor();
        } catch (const std::exception& e) {
            showStartUpError(e);
        }
    } else {
        Contents1Click();
        if (fileExists("welcome.cct") && loadAtStartUp("welcome.cct")) {
            // Still "unnamed.cct": the first Save of the welcome schematic asks for a name.
            setCaption(Environment.filename);
            update();
        }
    }
    MakeGridTile();
    PaintBox1Paint();

    // The caption reads "unnamed.cct" until a file is opened here: Save must
    // not write to the last file's name while another document is shown.
    const std::string lastFile = Environment.filename;
    Environment.filename = "unnamed.cct";
    if (!commandLine_.isEmpty()) {
        // A name the shell split at its blanks is joined again; no blank is
        // added at the end, since that would name another file here.
        openCommandLineFile(commandLine_.join(' ').toStdString());
    } else if (Environment.autoopen) {
        TheSchema.simulated = false;
        if (configRead && fileExists(lastFile) && loadAtStartUp(lastFile)) {
            Environment.filename = lastFile;
            setCaption(Environment.filename);
            PaintBox1Paint();
        }
    }

    RestoreWindowLayout(*this, Environment.schemawinpos, Environment.schemawinstat);
    if (resultsWindow_)
        RestoreWindowLayout(*resultsWindow_, Environment.graphwinpos, Environment.graphwinstat);
    QCoreApplication::processEvents();

    CirclesOn = TheSchema.circleson;
    if (SetCirclesButton)
        SetCirclesButton(CirclesOn);
    // After a command-line run that a fault ended, a second run would only show the same box again.
    if (TheSchema.simulated && !commandLineRunFaulted_)
        GuardedHandler([this] { RunSimulation(); });
}

void TDrawingEdit::openCommandLineFile(const std::string& name)
{
    if (!fileExists(name))
        return;
    NewSchematic();
    const std::optional<bool> circuit = loadAtStartUp(name);
    if (!circuit)
        return;
    openDialogFileName_ = name;
    setCaption(name);
    Environment.filename = name;
    PaintBox1Paint();
    if (*circuit)
        commandLineRunFaulted_ = !GuardedHandler([this] { RunSimulation(); });
}

void TDrawingEdit::FormClose(bool& canClose)
{
    canClose = true;
    if (resultsWindow_)
        StoreWindowLayout(*resultsWindow_, Environment.graphwinpos, Environment.graphwinstat);
    StoreWindowLayout(*this, Environment.schemawinpos, Environment.schemawinstat);
    if (!confirmDiscard()) {
        canClose = false;
        return;
    }
    GuardedHandler([] { SaveEnvironment(Environment, EnvironmentFilePath(ProgramDir)); });
    if (Terminate)
        Terminate();
}

void TDrawingEdit::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    // A close during the results window's multi-sweep stops it first.
    if (DeferUntilMultiSweepEnds([this] { close(); })) {
        event->ignore();
        return;
    }
    // An open print preview puts the screen colours back before they are saved.
    if (PrntPrev && PrntPrev->isVisible())
        PrntPrev->reject();
    if (!firstActivationDone_) {
        // The configuration record is filled by the first activation: close after it.
        event->ignore();
        if (!closeQueued_) {
            closeQueued_ = true;
            connect(
                this, &TDrawingEdit::FirstActivationFinished, this, [this] { close(); },
                Qt::SingleShotConnection);
        }
        return;
    }
    bool canClose = true;
    GuardedHandler([&] { FormClose(canClose); });
    if (!canClose) {
        event->ignore();
        return;
    }
    closing_ = true;
    event->accept();
}
