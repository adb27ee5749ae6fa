// The main window's Options commands and its about box.
#include "editor/AboutBox.h"
#include "editor/Cctedit.h"
#include "editor/GraphPreferences.h"
#include "editor/SchematicPrefs.h"
#include "platform/widgets/ShowInFront.h"

// Does nothing while the preferences window does not exist; the graph command below has the same
// test.
void TDrawingEdit::SchematicEditor1Click()
{
    if (SchematicPrefs)
        ShowInFront(*SchematicPrefs);
}

void TDrawingEdit::GraphOutput1Click()
{
    if (Graphpreferences)
        ShowInFront(*Graphpreferences);
}

// exec() blocks this handler until the box is closed.
void TDrawingEdit::About1Click()
{
    if (AboutBox)
        AboutBox->exec();
}
