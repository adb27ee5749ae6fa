// The File menu: open, save, save as, save window as bitmap, exit.
#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "editor/Cctedit.h"
#include "editor/EditorState.h"
#include "editor/SheetBox.h"
#include "editor/Startnotice.h"
#include "platform/FileDialogs.h"
#include "platform/GuardedHandler.h"
#include "platform/MessageBox.h"
#include "platform/widgets/WindowBitmap.h"

#include <QFileInfo>

namespace {

const char* const CircuitOpenFilter = "Circuit files (*.cct);;All files (*.*)";
const char* const CircuitSaveFilter = "Circuit Files (*.cct);;All Files (*.*)";

std::string namePart(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

} // namespace

// True means the caller may drop the current document. Cancelling the question gives false, and so
// does a Yes whose save did not happen.
bool TDrawingEdit::confirmDiscard()
{
    if (!Modified)
        return true;
    switch (ShowMessageBox("Save Changes to: " + Environment.filename, MsgSymbol::Question,
                           MsgButtons::YesNoCancel)) {
    case MsgResult::Yes:
        // Nothing saved (name dialog cancelled, write failed): keep the document.
        return Save2Click();
    case MsgResult::No:
        return true;
    default:
        return false;
    }
}

// A refused question leaves everything alone, AutoscaleAsked included; a cancelled file dialog
// still clears it.
void TDrawingEdit::Open2Click()
{
    if (!confirmDiscard())
        return;
    OpenFromDialog();
    AutoscaleAsked = false;
}

void TDrawingEdit::OpenFromDialog()
{
    FileDialogRequest request;
    request.title = "Open";
    request.filter = CircuitOpenFilter;
    request.fileName = openDialogFileName_;
    request.defaultExt = "cct";
    const std::optional<std::string> chosen = ChooseOpenFile(request);
    if (!chosen)
        return;
    const std::string& name = *chosen;
    // The whole file is read before the open document is reset: a file that
    // cannot be read ends the command with the error box, and the document,
    // its name and the results window stay as they were.
    const bool circuit = LoadSchemaFileAsNew(TheSchema, name, [this] {
        NewSchematic();
        closeResultsWindow();
    });
    openDialogFileName_ = name;
    setCaption(name);
    Environment.filename = name;
    PaintBox1Paint();
    update();
    Modified = false;
    CirclesOn = TheSchema.circleson;
    if (SetCirclesButton)
        SetCirclesButton(CirclesOn);
    reportNoCircuit(circuit, name);
    if (TheSchema.simulated)
        RunSimulation();
}

void TDrawingEdit::reportNoCircuit(bool circuit, const std::string& fileName)
{
    if (circuit)
        return;
    // Its sweep settings alone: a run would only ask for the ports.
    TheSchema.simulated = false;
    ShowMessageBox("\"" + fileName + "\" holds no circuit: the file has no drawing data.", MsgSymbol::Warning,
                   MsgButtons::Ok);
}

// Both save commands take false as nothing written and then leave Modified and the filename as
// they were.
bool TDrawingEdit::saveTo(const std::string& fileName)
{
    return GuardedHandler([&] { SaveSchemaFile(TheSchema, fileName); });
}

bool TDrawingEdit::Save2Click()
{
    // Only the last part of the path counts, so a file of this name in any directory also goes to
    // the name dialog.
    if (namePart(Environment.filename) == "unnamed.cct")
        return SaveAs2Click();
    if (!saveTo(Environment.filename))
        return false;
    Modified = false;
    return true;
}

bool TDrawingEdit::SaveAs2Click()
{
    FileDialogRequest request;
    request.title = "Save As";
    request.filter = CircuitSaveFilter;
    request.defaultExt = "cct";
    if (namePart(Environment.filename) != "unnamed.cct")
        request.fileName = Environment.filename;
    const std::optional<std::string> chosen = ChooseSaveFile(request);
    if (!chosen)
        return false;
    if (!saveTo(*chosen))
        return false;
    // The document takes the new name only once the write has succeeded.
    setCaption(*chosen);
    Environment.filename = *chosen;
    Modified = false;
    return true;
}

void TDrawingEdit::SavewindowasBitmap1Click()
{
    SaveClientAreaAsBitmap(*this);
}

void TDrawingEdit::Exit2Click()
{
    if (startnotice)
        startnotice->FormClose();
    // This goes through closeEvent, which may ask about unsaved changes and keep the window open.
    close();
}
