// The shipped example schematics number into the nodes their drawings show.
#include "core/Connections.h"
#include "core/Environment.h"
#include "core/SchemaFile.h"
#include "core/Symbols.h"
#include "platform/MessageBox.h"
#include "simulation/Netlist.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ExampleNodes
{
    // Schematic's name inside the TARVO_EXAMPLES folder; the part before the dot also becomes the
    // test's name.
    const char* file;
    int nodes; // counted on the drawing
    int twoPortSets;
};

class ExampleNetlist : public ::testing::TestWithParam<ExampleNodes>
{
};

TEST_P(ExampleNetlist, NumbersWithoutErrors)
{
    const ExampleNodes& e = GetParam();
    BuildCompSymbols();
    auto s = std::make_unique<Tschema>();
    NewSchema(*s);
    LoadSchemaFile(*s, std::string(TARVO_EXAMPLES) + "/" + e.file);
    for (int i = 1; i <= s->drawdat.numcomps; ++i)
        ComputeComponentPins(s->drawdat.comps[i]);
    ScriptedMessageBoxes boxes; // any box fails the test
    EXPECT_TRUE(BuildNetlist(*s));
    EXPECT_EQ(NodeCount, e.nodes);
    // marks[0].x holds the number of marked points, so 0 means that the numbering flagged no pin
    // or port lead as unconnected.
    EXPECT_EQ(s->drawdat.marks[0].x, 0);
    int sets = 0;
    // Slots count from 1, and each comparison adds 0 or 1, so this counts the slots that hold data
    // and not their rows. The amplifier's single filled slot gives 1 however many frequencies it
    // lists.
    for (int i = 1; i <= MaxDataSets; ++i)
        sets += DataSetCount(s->drawdat.twoportsets[i]) > 0;
    EXPECT_EQ(sets, e.twoPortSets);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleNetlist,
                         ::testing::Values(ExampleNodes{"welcome.cct", 2, 0},
                                           ExampleNodes{"lowpass7.cct", 4, 0},
                                           ExampleNodes{"amplifier.cct", 4, 1},
                                           ExampleNodes{"ladder50.cct", 50, 0},
                                           ExampleNodes{"quarterwave.cct", 2, 0}),
                         [](const ::testing::TestParamInfo<ExampleNodes>& info) {
                             // GoogleTest accepts no dot in a test name, so "lowpass7.cct" becomes
                             // "lowpass7".
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

} // namespace
