/*
 * Fills a table of callbacks through which the designers act on the main window and hands it over
 * as a whole. The callbacks hold a reference to the editor, so it must outlive their use.
 */
#include "editor/DesignLink.h"

#include "design/HandOver.h"
#include "design/widgets/ResonanceReactance.h"
#include "editor/Cctedit.h"
#include "editor/EditorState.h"

void ConnectDesignWindows(TDrawingEdit& editor)
{
    TDesignEditorLink link;
    link.Modified = [] { return Modified; };
    link.SetModified = [] { Modified = true; };
    link.CloseResultsWindow = [&editor] {
        // Looked up at each call, since there may be no results window.
        if (QWidget* results = editor.ResultsWindow())
            results->close();
    };
    link.SetCaption = [&editor](const std::string& caption) {
        editor.SetDocumentCaption(QString::fromStdString(caption));
    };
    link.Repaint = [&editor] {
        editor.PaintBox1Paint();
        editor.update();
    };
    link.RunSimulation = [&editor] { editor.RunSimulation(); };
    SetDesignEditorLink(std::move(link));
    if (Resonance_reactance)
        Resonance_reactance->SetMainWindow(&editor);
}
