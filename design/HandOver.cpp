/*
 * Replaces the open schematic with a preview circuit and has it simulated. The editor is reached
 * through one shared link, and callbacks left unset are skipped. The steps that can end the
 * hand-over, the prompt and the calculation, come before TheSchema is cleared and refilled, so a
 * cancelled hand-over does not replace the document.
 */
#include "design/HandOver.h"

#include "core/Environment.h"
#include "platform/MessageBox.h"

#include <utility>

namespace {

TDesignEditorLink& Link()
{
    // A function-local static is built on first use, so installing the link does not depend on the
    // order in which globals are initialised.
    static TDesignEditorLink link;
    return link;
}

template <class F, class... A> void callIfSet(const F& f, A&&... args)
{
    if (f)
        f(std::forward<A>(args)...);
}

void copyDesign(const TdesignCircuit& circuit, TDrawData& d, bool shiftRight)
{
    // Parts, both wire ends and the ports must all go through this one mapping, or wires would no
    // longer meet their parts.
    const auto x = [shiftRight](std::int32_t v) { return shiftRight ? SnapToGrid(v + 25) : v; };
    d.numcomps = circuit.numcomps;
    for (int i = 1; i <= circuit.numcomps; ++i) {
        d.comps[i] = circuit.comps[i];
        d.comps[i].position.x = x(d.comps[i].position.x);
    }
    d.numshorts = circuit.numshorts;
    for (int i = 1; i <= circuit.numshorts; ++i) {
        d.shorts[i] = circuit.shorts[i];
        d.shorts[i].start.x = x(d.shorts[i].start.x);
        d.shorts[i].finish.x = x(d.shorts[i].finish.x);
    }
    d.P1 = circuit.P1;
    d.P2 = circuit.P2;
    d.P1.pos.x = x(d.P1.pos.x);
    d.P2.pos.x = x(d.P2.pos.x);
    d.P1.crot = 1;
    d.P2.crot = 1;
}

} // namespace

TDesignEditorLink SetDesignEditorLink(TDesignEditorLink link)
{
    return std::exchange(Link(), std::move(link));
}

bool SendDesignToSchematic(const TdesignCircuit& circuit, const TDesignHandOver& how)
{
    const TDesignEditorLink& editor = Link();
    if (editor.Modified && editor.Modified() &&
        ShowMessageBox("Current schematic will be overwritten", MsgSymbol::Warning, MsgButtons::OkCancel) !=
            MsgResult::Ok)
        return false;
    if (how.closeResultsWindow)
        callIfSet(editor.CloseResultsWindow);
    // The circuit is held by reference and copied later, so a calculation that updates it hands
    // over the new values.
    if (how.calculate && !how.calculate())
        return false;

    NewSchema(TheSchema);
    ClearDrawData(TheSchema);
    if (how.setSweep)
        how.setSweep(TheSchema.Xax);
    TheSchema.plotformat = pfRectangular;
    TheSchema.Y1ax.max = 10;
    TheSchema.Y1ax.min = -40;
    TheSchema.Y1ax.measwhat = mwS21;
    TheSchema.Y1ax.tracetype = ttPowerDb;
    TheSchema.Y2ax.max = 10;
    TheSchema.Y2ax.min = -40;
    TheSchema.Y2ax.measwhat = mwS11;
    TheSchema.Y2ax.tracetype = ttPowerDb;
    copyDesign(circuit, TheSchema.drawdat, how.shiftRight);
    // Written after setSweep has run, so this mode overrides one set there.
    TheSchema.Xax.freqmode = how.freqmode;
    // The document changed: Exit must not discard the design unasked.
    callIfSet(editor.SetModified);
    Environment.filename = "unnamed.cct";
    callIfSet(editor.SetCaption, "Tarvo99 - unnamed.cct");

    callIfSet(how.closeDesigner);
    callIfSet(editor.Repaint);
    callIfSet(editor.RunSimulation);
    return true;
}
