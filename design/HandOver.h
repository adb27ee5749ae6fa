#pragma once
// The design hand-over: a designer's preview circuit replaces the open
// document, which is then simulated. The editor's part of it (its modified
// flag, caption, sheet, results window and run) comes through a link the
// program installs at start-up.
#include "core/Simdeclr.h"

#include <functional>
#include <string>

struct TDesignEditorLink
{
    std::function<bool()> Modified;
    std::function<void()> SetModified;
    std::function<void()> CloseResultsWindow;
    std::function<void(const std::string&)> SetCaption;
    std::function<void()> Repaint;
    std::function<void()> RunSimulation;
};

// Installs the link and returns the previous one.
TDesignEditorLink SetDesignEditorLink(TDesignEditorLink link);

// How one designer hands over.
struct TDesignHandOver
{
    bool closeResultsWindow = false;
    // The designer's Calculate; false when it failed, which ends the hand-over.
    std::function<bool()> calculate;
    // Sets the new document's sweep; without it the configuration's stays.
    std::function<void(TXaxisRec&)> setSweep;
    std::int32_t freqmode = fmLogarithmic;
    // Every x becomes SnapToGrid(x + 25): the filter's ladder starts at x 0.
    bool shiftRight = false;
    // Hides the designer's window.
    std::function<void()> closeDesigner;
};

// "Current schematic will be overwritten" on a modified document, then a new
// document of the circuit showing S21 and S11 in dB of power, named
// "unnamed.cct" and simulated. False when nothing was handed over.
bool SendDesignToSchematic(const TdesignCircuit& circuit, const TDesignHandOver& how);
