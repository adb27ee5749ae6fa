// Analyse > Netlist on the main window: the clean-up of what lies off the
// sheet, the numbering and the Netlist window's list.
#include "simulation/widgets/Net.h"
#include "tests/support/SheetFixture.h"

#include <QListWidget>
#include <string>
#include <vector>

namespace {

class NetlistCommand : public SheetFixture
{
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        circuit::Reset(TheSchema);
    }

    std::vector<std::string> Listed() const
    {
        std::vector<std::string> lines;
        lines.reserve(static_cast<std::size_t>(net.ListBox1->count()));
        for (int i = 0; i < net.ListBox1->count(); ++i)
            lines.push_back(net.ListBox1->item(i)->text().toStdString());
        return lines;
    }

    TNet net;
};

} // namespace

TEST_F(NetlistCommand, OffSheetItemsLeaveTheDocumentBeforeTheList)
{
    circuit::Port1(TheSchema, 100, 100);
    circuit::Shunt(TheSchema, ctResistor, 100, 100, circuit::Val(50));
    doc.Comp(ctResistor, 1500, 500);
    doc.Wire(1400, 700, 1510, 700);
    const int parts = dd().numcomps;
    const int wires = dd().numshorts;
    dd().comps[1].selected = true;
    ScriptedMessageBoxes boxes; // any box fails the test
    Trigger("Netlist1");
    EXPECT_EQ(dd().numcomps, parts - 1);
    EXPECT_EQ(dd().numshorts, wires - 1);
    EXPECT_TRUE(Modified);
    EXPECT_EQ(SelectedCount(), 0);
    ASSERT_TRUE(net.isVisible());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"P1=1", "res 1 0 R=50R"}));
    SaveScreenshot(&net, "netlist_from_menu");

    // Nothing off the sheet: nothing removed, the flag left alone. A run empties the list.
    Modified = false;
    Trigger("Netlist1");
    EXPECT_EQ(dd().numcomps, parts - 1);
    EXPECT_FALSE(Modified);
    EXPECT_EQ(Listed().size(), 2u);
    Trigger("Run1");
    EXPECT_EQ(net.ListBox1->count(), 0);
    net.close();
}

TEST_F(NetlistCommand, ANumberingErrorIsShownThenTheList)
{
    circuit::Port1(TheSchema, 100, 100);
    circuit::Series(TheSchema, ctResistor, 100, 100, circuit::Val(50));
    circuit::Port2(TheSchema, 140, 100);
    circuit::Series(TheSchema, ctCapacitor, 300, 300, circuit::Val(1e-12)); // joined to nothing
    ScriptedMessageBoxes boxes({MsgResult::Ok});
    Trigger("Netlist1");
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Unconnected Node(s) - Check Circuit"}));
    ASSERT_TRUE(net.isVisible());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"P1=1", "res 1 2 R=50R", "cap 3 4 C=1pF", "P2=2"}));
    net.close();
}
