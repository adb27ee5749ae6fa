// TDrawingEdit.EditComponentDialog: the dialog of each component kind.
#include "core/Simdeclr.h"
#include "editor/Cctedit.h"
#include "editor/EditDialogs.h"
#include "editor/EditorState.h"

namespace {

TComponentDialog* dialogFor(int ctype, QWidget* mainWindow)
{
    switch (ctype) {
    case ctResistor:
        return CreateForm(Reseditdlg, mainWindow);
    case ctCapacitor:
        return CreateForm(CapeditDlg, mainWindow);
    case ctInductor:
        return CreateForm(indeditDlg, mainWindow);
    case ctOpamp:
        return CreateForm(opampeditdlg, mainWindow);
    case ctTxLine:
        return CreateForm(Txlneditdlg, mainWindow);
    case ctTwoPortBlock:
        return CreateForm(edit2p, mainWindow);
    case ctOnePortBlock:
        return CreateForm(Edit1p, mainWindow);
    case ctTransformer:
        return CreateForm(edittransformerdlg, mainWindow);
    case ctMutual:
        return CreateForm(editmutualdlg, mainWindow);
    case ctBipolar:
        return CreateForm(editbipolardlg, mainWindow);
    case ctVCVS:
        return CreateForm(VCVSeditdlg, mainWindow);
    case ctVCCS:
        return CreateForm(VCCSeditdlg, mainWindow);
    case ctCCVS:
        return CreateForm(CCVSeditdlg, mainWindow);
    case ctCCCS:
        return CreateForm(CCCSeditdlg, mainWindow);
    default:
        // A ground has no dialog; a damaged file can hold a kind that has none either.
        return nullptr;
    }
}

} // namespace

bool TDrawingEdit::EditComponentDialog(int index)
{
    if (index < 1 || index > TheSchema.drawdat.numcomps)
        return false;
    TComponentDialog* dialog = dialogFor(TheSchema.drawdat.comps[index].ctype, this);
    if (!dialog)
        return false;
    EditCompIndex = index;
    if (dialog->ShowModal() != QDialog::Accepted)
        return false;
    // Changed values must not be discarded unasked by Exit or Open.
    Modified = true;
    return true;
}
