/*
 * Checks how a designer's circuit replaces the current document and in which order the editor is
 * called on the way. The fixture puts a recording link in place of the editor's, and the link's
 * callbacks and those of the hand-over write to one list, so a test can compare a whole run with
 * the expected order. The document, Environment and the link are global: they are saved or cleared
 * before each test and put back or cleared after it. The cases cover the full run, the sweep and
 * shift options, and the two early ends, Cancel and a failed calculation.
 */
#include "core/Environment.h"
#include "core/Simdeclr.h"
#include "design/HandOver.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class HandOverTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The copy has to be taken before the defaults overwrite Environment. The sweep limits,
        // point count and file name set next are distinctive, so a test can tell whether they were
        // taken over or replaced.
        savedEnv = Environment;
        SetEnvironmentDefaults(Environment);
        Environment.lowfreq = 2e6;
        Environment.highfreq = 3e8;
        Environment.numpoints = 60;
        Environment.filename = "old.cct";
        ClearDrawData(TheSchema);
        TheSchema.Xax.freqmode = 0;
        TLink link;
        // Modified reads the flag at the time of the call, so a hand-over that set it makes a
        // later one in the same test ask first.
        link.Modified = [this] { return modified; };
        link.SetModified = [this] {
            calls.push_back("modified");
            modified = true;
        };
        link.CloseResultsWindow = [this] { calls.push_back("close results"); };
        link.SetCaption = [this](const std::string& c) { calls.push_back("caption " + c); };
        link.Repaint = [this] { calls.push_back("repaint"); };
        link.RunSimulation = [this] { calls.push_back("run"); };
        // The callbacks capture this, so the link must not outlive the fixture; the previous one
        // is kept here for TearDown.
        previous = SetDesignEditorLink(link);

        circuit = std::make_unique<TdesignCircuit>();
        TtolValue r{};
        InitTolerance(r, 75, -2, 2);
        AddDesignElement(*circuit, ctResistor, 40, 50, 2, r, {}, {}, {}, {});
        AddDesignShort(*circuit, 0, 50, 20, 50);
        AddDesignShort(*circuit, 60, 50, 80, 50);
        SetDesignPort(*circuit, 1, -20, 50, 50);
        SetDesignPort(*circuit, 2, 100, 50, 75);
        // The ports start with crot 2 so that the change to 1 in the document can be seen.
        circuit->P1.crot = 2;
        circuit->P2.crot = 2;
    }
    void TearDown() override
    {
        SetDesignEditorLink(previous);
        Environment = savedEnv;
        ClearDrawData(TheSchema);
    }
    // A hand-over whose calculation succeeds or fails as asked. The lambda copies the parameter,
    // since it is called after this function has returned.
    TDesignHandOver how(bool calculates = true)
    {
        TDesignHandOver h;
        h.closeResultsWindow = true;
        h.calculate = [this, calculates] {
            calls.push_back("calculate");
            return calculates;
        };
        h.freqmode = fmLinear;
        h.closeDesigner = [this] { calls.push_back("close designer"); };
        return h;
    }

    using TLink = TDesignEditorLink;
    TenvironmentProps savedEnv;
    TLink previous;
    std::unique_ptr<TdesignCircuit> circuit;
    std::vector<std::string> calls;
    bool modified = false;
};

TEST_F(HandOverTest, ReplacesTheDocumentSetsTracesAndSimulatesModified)
{
    TheSchema.drawdat.numtexts = 3;
    TheSchema.plotformat = pfPolar;
    TDesignHandOver h = how();
    // Differs from the 2 MHz and 300 MHz of the Environment, so the checks show that the
    // designer's rule wins.
    h.setSweep = [](TXaxisRec& x) {
        x.min = 1e3;
        x.max = 4e8;
    };
    ASSERT_TRUE(SendDesignToSchematic(*circuit, h));

    // The calculation precedes every change to the document, so a failure can still leave it
    // whole. The run comes last, when the new document is in place and drawn.
    const std::vector<std::string> expected{
        "close results",  "calculate", "modified", "caption Tarvo99 - unnamed.cct",
        "close designer", "repaint",   "run"};
    EXPECT_EQ(calls, expected);
    const TDrawData& d = TheSchema.drawdat;
    EXPECT_EQ(d.numtexts, 0);
    ASSERT_EQ(d.numcomps, 1);
    EXPECT_EQ(d.comps[1].position, (TPoint{40, 50}));
    EXPECT_DOUBLE_EQ(d.comps[1].value[1].nom, 75);
    ASSERT_EQ(d.numshorts, 2);
    EXPECT_EQ(d.shorts[2].finish, (TPoint{80, 50}));
    EXPECT_EQ(d.P1.pos, (TPoint{-20, 50}));
    EXPECT_DOUBLE_EQ(d.P2.Zo, 75);
    EXPECT_EQ(d.P1.crot, 1);
    EXPECT_EQ(d.P2.crot, 1);
    EXPECT_EQ(TheSchema.plotformat, pfRectangular);
    EXPECT_DOUBLE_EQ(TheSchema.Xax.min, 1e3);
    EXPECT_DOUBLE_EQ(TheSchema.Xax.max, 4e8);
    // setSweep gave only the limits; the number of points still comes from Environment.
    EXPECT_EQ(TheSchema.Xax.numpoints, 60);
    EXPECT_EQ(TheSchema.Xax.freqmode, fmLinear);
    for (const TYaxisRec* y : {&TheSchema.Y1ax, &TheSchema.Y2ax}) {
        EXPECT_DOUBLE_EQ(y->max, 10);
        EXPECT_DOUBLE_EQ(y->min, -40);
        EXPECT_EQ(y->tracetype, ttPowerDb);
    }
    EXPECT_EQ(TheSchema.Y1ax.measwhat, mwS21);
    EXPECT_EQ(TheSchema.Y2ax.measwhat, mwS11);
    EXPECT_EQ(Environment.filename, "unnamed.cct");
}

TEST_F(HandOverTest, WithoutASweepRuleTheConfigurationsSweepStays)
{
    TDesignHandOver h = how();
    // With this off the results window is left alone and the calculation is the first call.
    h.closeResultsWindow = false;
    h.freqmode = fmLogarithmic;
    ASSERT_TRUE(SendDesignToSchematic(*circuit, h));
    EXPECT_EQ(calls.front(), "calculate");
    EXPECT_DOUBLE_EQ(TheSchema.Xax.min, 2e6);
    EXPECT_DOUBLE_EQ(TheSchema.Xax.max, 3e8);
    EXPECT_EQ(TheSchema.Xax.freqmode, fmLogarithmic);
}

TEST_F(HandOverTest, ShiftMovesEveryXToTheGridTwentyFurtherRight)
{
    TDesignHandOver h = how();
    h.shiftRight = true;
    ASSERT_TRUE(SendDesignToSchematic(*circuit, h));
    const TDrawData& d = TheSchema.drawdat;
    // Each x grows by 20 and y stays. The input port, which the design places at x = -20, thereby
    // comes to 0.
    EXPECT_EQ(d.comps[1].position, (TPoint{60, 50}));
    EXPECT_EQ(d.shorts[1].start, (TPoint{20, 50}));
    EXPECT_EQ(d.shorts[1].finish, (TPoint{40, 50}));
    EXPECT_EQ(d.shorts[2].finish, (TPoint{100, 50}));
    EXPECT_EQ(d.P1.pos, (TPoint{0, 50}));
    EXPECT_EQ(d.P2.pos, (TPoint{120, 50}));
}

TEST_F(HandOverTest, AModifiedDocumentAsksAndCancelChangesNothing)
{
    modified = true;
    TheSchema.drawdat.numtexts = 2;
    {
        ScriptedMessageBoxes boxes{MsgResult::Cancel};
        EXPECT_FALSE(SendDesignToSchematic(*circuit, how()));
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, "Current schematic will be overwritten");
        EXPECT_EQ(boxes.Shown()[0].buttons, MsgButtons::OkCancel);
    }
    // Not even the results window is closed, so the question comes before all callbacks.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(TheSchema.drawdat.numtexts, 2);
    EXPECT_EQ(Environment.filename, "old.cct");

    ScriptedMessageBoxes boxes{MsgResult::Ok};
    EXPECT_TRUE(SendDesignToSchematic(*circuit, how()));
    EXPECT_EQ(TheSchema.drawdat.numcomps, 1);
}

TEST_F(HandOverTest, AFailedCalculationEndsTheHandOverAfterClosingTheResults)
{
    TheSchema.drawdat.numtexts = 2;
    // The document is unmodified here, so no question is asked. Closing the results comes before
    // the calculation and is not undone when that fails; text count and modified flag stay as they
    // were.
    EXPECT_FALSE(SendDesignToSchematic(*circuit, how(false)));
    const std::vector<std::string> expected{"close results", "calculate"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(TheSchema.drawdat.numtexts, 2);
    EXPECT_FALSE(modified);
}

} // namespace
