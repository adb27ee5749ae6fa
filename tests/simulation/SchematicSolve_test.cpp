// A drawn schematic from a file, numbered and swept at one point.
#include "tests/support/CircuitBuilder.h"

#include "core/SchemaFile.h"
#include "platform/MessageBox.h"
#include "simulation/Netlist.h"

#include <gtest/gtest.h>

namespace {

TEST(SchematicSolve, DividerFromAFile)
{
    auto schema = std::make_unique<Tschema>();
    LoadSchemaFile(*schema, std::string(TARVO_TEST_DATA) + "/divider_values.cct");
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(BuildNetlist(*schema));
    ASSERT_EQ(NodeCount, 2);
    // 100 ohms in series, then 50 ohms to ground: ABCD [1 100; 0 1][1 0; 0.02 1].
    const TwoPortS s = SolveDrawData(schema->drawdat, NodeCount, 1e6);
    const TwoPortS want = SFromABCD(3, 100, 0.02, 1);
    EXPECT_LT(RelErr(s.s11, want.s11), 1e-12);
    EXPECT_LT(RelErr(s.s21, want.s21), 1e-12);
    EXPECT_LT(RelErr(s.s12, want.s12), 1e-12);
    EXPECT_LT(RelErr(s.s22, want.s22), 1e-12);
}

} // namespace
