/*
 * Plays the results window for a run: most callbacks log their names in one shared list, which
 * lets a test check their order, while points and selector states go only to fields of their own.
 */
#include "tests/support/RecordingSink.h"

void RecordingSink::SetFreqRange(double start, double stop)
{
    calls.push_back("SetFreqRange");
    freqStart = start;
    freqStop = stop;
}

void RecordingSink::SetTrace1Limits(double, double)
{
    calls.push_back("SetTrace1Limits");
}

void RecordingSink::SetTrace2Limits(double, double)
{
    calls.push_back("SetTrace2Limits");
}

void RecordingSink::ShowResults()
{
    calls.push_back("ShowResults");
}

// Points start afresh while calls and plots accumulate: after plots of 5 and 3 points, plots has
// grown by 2 and points holds the last 3.
void RecordingSink::StartPlot(int kind, int)
{
    calls.push_back("StartPlot");
    startKind = kind;
    ++plots;
    points.clear();
}

// Not logged in calls, so the number of points does not change the recorded sequence.
void RecordingSink::AddPoint(double f, double y1, double y2, double cre, double cim, double r, double k)
{
    points.push_back({f, y1, y2, cre, cim, r, k});
}

void RecordingSink::EnableSelectors(bool a, bool b, bool c)
{
    s11 = a;
    s21s12 = b;
    s22 = c;
}

void RecordingSink::CirclesSwitchedOff()
{
    calls.push_back("CirclesSwitchedOff");
}

std::string RecordingSink::ChooseResultFile()
{
    calls.push_back("ChooseResultFile");
    return resultFile;
}

void RecordingSink::TableFinished()
{
    calls.push_back("TableFinished");
}

void RecordingSink::DrawCursor()
{
    calls.push_back("DrawCursor");
}

void RecordingSink::ScrollBar1Change()
{
    calls.push_back("ScrollBar1Change");
}

void RecordingSink::ClearMultiSweep()
{
    calls.push_back("ClearMultiSweep");
    ++runs;
}
