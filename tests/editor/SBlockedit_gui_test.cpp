/*
 * Exercises the dialogs for one-port and two-port S parameter blocks. A block holds no data
 * itself: value[1].nom names a slot in the schematic's data sets, and the dialog shows that slot's
 * rows. File choices and message boxes are answered from scripts queued before the dialog opens.
 * Loading changes what the dialog shows, and OK is what carries it into the slot, so the tests
 * compare the grid inside the script with the data set after it.
 */
#include "core/widgets/RealEdit.h"
#include "editor/SBlockedit.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "tests/support/EditDialogFixture.h"
#include "tests/support/TestFiles.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QTableWidget>
#include <cmath>

namespace {

// Pi/180 cut to nine decimals. At 45 degrees it differs from the full value by about 2.3e-8, more
// than the 1e-9 the angle checks allow, so writing a more exact constant here would make them
// fail.
constexpr double Degree = 0.017453292;

class SBlockDialog : public EditDialogFixture
{
protected:
    // A block of the kind naming the slot.
    TcomponentRec& placeBlock(int ctype, double slot)
    {
        // Slots are numbered from 1, but the number is kept as a double in the nominal value.
        // Values outside the valid range are accepted here, and one test relies on that.
        TcomponentRec& b = Place(ctype);
        b.value[1].nom = slot;
        return b;
    }
    // A two-port file of n points from 1 MHz in 1 MHz steps; S11 is 0.9 at -45 degrees.
    std::string twoPortFile(const std::string& name, int n) const
    {
        std::string text = "! our own amplifier\r\n# MHz S MA R 50\r\n";
        for (int i = 1; i <= n; ++i)
            text += std::to_string(i) + " 0.9 -45 2.5 170 0.01 80 0.5 -20\r\n";
        WriteAll(Path(name), text);
        return Path(name);
    }
    // The row count has no field of its own; it sits in rows[1][1], which is why the first row
    // puts n in column 1 and the others put 0. Column 0 is the frequency, i GHz for row i, and
    // columns 2 and 3 are the magnitude and angle of S11.
    static void fillTwoPort(T2pdatarray& set, const std::string& name, int n)
    {
        set.name = name;
        set.rows[1][1] = n;
        for (int i = 1; i <= n; ++i)
            set.rows[i] = {1e9 * i, i == 1 ? double(n) : 0, 0.5, 0, 1, 0, 0, 0, 0.5, 0};
    }
    static QString header(QTableWidget* grid, int column)
    {
        return grid->horizontalHeaderItem(column)->text();
    }
};

TEST_F(SBlockDialog, ALoadedFileIsStoredUnderTheNameTypedAfterIt)
{
    placeBlock(ctTwoPortBlock, 1);
    const std::string file = twoPortFile("amp201.s2p", 201);
    ScriptedFileDialogs files{file};
    EXPECT_TRUE(Edit<Tedit2p>(Last(), [](Tedit2p* d) {
        // The headings belong to the table's header and not to its rows, so an empty slot gives 0
        // rows.
        EXPECT_EQ(d->StringGrid1->rowCount(), 0);
        EXPECT_EQ(d->StringGrid1->columnCount(), 9);
        EXPECT_EQ(header(d->StringGrid1, 0), "Freq(Hz)");
        EXPECT_EQ(header(d->StringGrid1, 8), "S22Ang");
        Press(d, "Load File");
        EXPECT_EQ(d->StringGrid1->rowCount(), 201);
        EXPECT_EQ(d->Edit1->text(), "amp201.s2p");
        EXPECT_EQ(d->StringGrid1->item(0, 0)->text(), "1MHz");
        // Grid rows count from 0 and data rows from 1: grid row 200 is set.rows[201].
        EXPECT_EQ(d->StringGrid1->item(200, 0)->text(), "201MHz");
        EXPECT_EQ(d->StringGrid1->item(0, 1)->text(), "0.900");
        EXPECT_EQ(d->StringGrid1->item(0, 2)->text(), QString::fromUtf8("-45.000\u00B0"));
        EXPECT_EQ(d->StringGrid1->item(0, 3)->text(), "2.500");
        SaveScreenshot(d, "edit2p");
        // Typed after the load, because loading puts the file's own name into this field. The
        // repaint and the event round that follow give the dialog a chance to write the file name
        // back, which it must not do.
        Retype(d->Edit1, "My amplifier");
        d->repaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(d->Edit1->text(), "My amplifier");
        Press(d, "OK");
    }));
    ASSERT_EQ(files.Requests().size(), 1u);
    const FileDialogRequest& r = files.Requests()[0].request;
    EXPECT_EQ(r.fileName, "*.s2p");
    EXPECT_NE(r.filter.find("2 port S Parameter Files (*.S2P *.s2p)"), std::string::npos);
    const T2pdatarray& set = TheSchema.drawdat.twoportsets[1];
    EXPECT_EQ(DataSetCount(set), 201);
    EXPECT_EQ(set.name, "My amplifier");
    EXPECT_EQ(set.rows[201][0], 201e6);
    // The file is in MHz and degrees while the set is in Hz and radians, so 201 becomes 201e6 and
    // -45 becomes about -0.785.
    EXPECT_EQ(set.rows[1][2], 0.9);
    EXPECT_NEAR(set.rows[1][3], -45 * Degree, 1e-9);
}

TEST_F(SBlockDialog, LoadThenCancelLeavesTheBlocksDataAndTheNextOpeningShowsIt)
{
    placeBlock(ctTwoPortBlock, 3);
    fillTwoPort(TheSchema.drawdat.twoportsets[3], "old.s2p", 4);
    // twoPortFile writes the file at once; the script just queues its path as the answer.
    ScriptedFileDialogs files{twoPortFile("new.s2p", 10)};
    EXPECT_FALSE(Edit<Tedit2p>(Last(), [](Tedit2p* d) {
        EXPECT_EQ(d->StringGrid1->rowCount(), 4);
        EXPECT_EQ(d->StringGrid1->item(0, 0)->text(), "1GHz");
        Press(d, "Load File");
        EXPECT_EQ(d->StringGrid1->rowCount(), 10);
        Press(d, "Cancel");
    }));
    // The ten loaded rows were visible in the grid, yet the slot still has its four: a load must
    // not touch the block's data before OK.
    EXPECT_EQ(DataSetCount(TheSchema.drawdat.twoportsets[3]), 4);
    EXPECT_EQ(TheSchema.drawdat.twoportsets[3].name, "old.s2p");
    Edit<Tedit2p>(Last(), [](Tedit2p* d) {
        EXPECT_EQ(d->StringGrid1->rowCount(), 4);
        EXPECT_EQ(d->Edit1->text(), "old.s2p");
        Press(d, "Cancel");
    });
}

TEST_F(SBlockDialog, ARefusedOrCancelledFileKeepsTheDataAndTheTypedName)
{
    placeBlock(ctTwoPortBlock, 1);
    fillTwoPort(TheSchema.drawdat.twoportsets[1], "kept.s2p", 3);
    WriteAll(Path("empty.s2p"), "! nothing here\r\n# MHz S MA R 50\r\n");
    // The first answer is a file with a comment and an option line but no data; the second,
    // nullopt, is a cancelled file dialog.
    ScriptedFileDialogs files{Path("empty.s2p"), std::nullopt};
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    EXPECT_TRUE(Edit<Tedit2p>(Last(), [](Tedit2p* d) {
        Retype(d->Edit1, "typed");
        Press(d, "Load File");
        EXPECT_EQ(d->StringGrid1->rowCount(), 3);
        EXPECT_EQ(d->Edit1->text(), "typed");
        Press(d, "Load File");
        EXPECT_EQ(d->StringGrid1->rowCount(), 3);
        EXPECT_EQ(d->Edit1->text(), "typed");
        Press(d, "OK");
    }));
    // One box for two attempts: the refused file is reported, the cancelled choice is silent.
    EXPECT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(DataSetCount(TheSchema.drawdat.twoportsets[1]), 3);
    EXPECT_EQ(TheSchema.drawdat.twoportsets[1].name, "typed");
}

TEST_F(SBlockDialog, TheTolerancesAreStoredAsPercentFactorsOfOne)
{
    placeBlock(ctTwoPortBlock, 1);
    EXPECT_TRUE(Edit<Tedit2p>(Last(), [](Tedit2p* d) {
        Tick(d->CheckBox1);
        EXPECT_TRUE(d->CheckBox1->isChecked());
        EXPECT_TRUE(d->RealEdit1->isEnabled());
        Retype(d->RealEdit1, "10");
        // 100 % or more would make factors of zero or below; below zero is no tolerance.
        Retype(d->RealEdit2, "150");
        Press(d, "OK");
    }));
    // A reference, so the checks after the second edit see the record as it is then.
    const TcomponentRec& c = TheSchema.drawdat.comps[Last()];
    EXPECT_EQ(c.value[2].nom, 1);
    // Typing 10 gives a nominal of 1 with -10 and +10 percent, a factor between 0.9 and 1.1.
    EXPECT_EQ(c.value[2].mintol, -10);
    EXPECT_EQ(c.value[2].maxtol, 10);
    EXPECT_TRUE(c.value[2].TolEn && c.value[2].TolPercent);
    EXPECT_EQ(c.value[3].nom, 1);
    // 150 is pulled down to just under 100, which keeps the lowest factor above zero.
    EXPECT_LT(c.value[3].maxtol, 100);
    EXPECT_GT(c.value[3].maxtol, 99);
    EXPECT_TRUE(c.value[3].TolEn && c.value[3].TolPercent);

    EXPECT_TRUE(Edit<Tedit2p>(Last(), [](Tedit2p* d) {
        EXPECT_EQ(d->RealEdit1->text(), "10%");
        // Typed before the box is unticked, since that disables the field. The negative entry is
        // stored as 0, as the last two checks show.
        Retype(d->RealEdit1, "-5");
        Tick(d->CheckBox1);
        EXPECT_FALSE(d->RealEdit1->isEnabled());
        EXPECT_FALSE(d->RealEdit2->isEnabled());
        Press(d, "OK");
    }));
    EXPECT_FALSE(c.value[2].TolEn);
    EXPECT_FALSE(c.value[3].TolEn);
    EXPECT_EQ(c.value[2].maxtol, 0);
    EXPECT_EQ(c.value[2].mintol, 0);
}

TEST_F(SBlockDialog, ANewOnePortBlockShowsOnlyTheHeadingRow)
{
    // Slot 1 is filled so that the second block, on the empty slot 2, would reveal rows or a name
    // left over from the first.
    T1pdatarray& first = TheSchema.drawdat.oneportsets[1];
    first.name = "ant.s1p";
    first.rows[1][1] = 5;
    for (int i = 1; i <= 5; ++i) {
        first.rows[i][0] = 1e8 * i;
        first.rows[i][2] = 0.2;
        first.rows[i][3] = 90 * Degree;
    }
    placeBlock(ctOnePortBlock, 1);
    Edit<TEdit1p>(Last(), [](TEdit1p* d) {
        EXPECT_EQ(d->StringGrid1->rowCount(), 5);
        EXPECT_EQ(d->StringGrid1->columnCount(), 3);
        EXPECT_EQ(d->StringGrid1->item(0, 0)->text(), "100MHz");
        EXPECT_EQ(d->StringGrid1->item(0, 2)->text(), QString::fromUtf8("90.000\u00B0"));
        SaveScreenshot(d, "Edit1p");
        Press(d, "Cancel");
    });
    placeBlock(ctOnePortBlock, 2);
    Edit<TEdit1p>(Last(), [](TEdit1p* d) {
        EXPECT_EQ(d->StringGrid1->rowCount(), 0);
        EXPECT_EQ(header(d->StringGrid1, 0), "Freq");
        EXPECT_EQ(header(d->StringGrid1, 1), "S11Mag");
        EXPECT_EQ(header(d->StringGrid1, 2), "S11Ang");
        EXPECT_EQ(d->Edit1->text(), "");
        Press(d, "Cancel");
    });
}

TEST_F(SBlockDialog, AOnePortFileReplacesTheLeadingRowsOfTheSet)
{
    T1pdatarray& set = TheSchema.drawdat.oneportsets[4];
    // The set starts with six rows and the file brings four. The count drops to 4 and the rows
    // above it are left alone, so readers have to go by the count and not by what the rows
    // contain.
    set.rows[1][1] = 6;
    for (int i = 1; i <= 6; ++i)
        set.rows[i][0] = 1e9 * i;
    WriteAll(Path("four.s1p"), "# MHz S MA R 50\r\n1 0.5 10\r\n2 0.5 20\r\n3 0.5 30\r\n4 0.5 40\r\n");
    placeBlock(ctOnePortBlock, 4);
    ScriptedFileDialogs files{Path("four.s1p")};
    EXPECT_TRUE(Edit<TEdit1p>(Last(), [](TEdit1p* d) {
        Press(d, "Load File");
        EXPECT_EQ(d->StringGrid1->rowCount(), 4);
        Press(d, "OK");
    }));
    EXPECT_EQ(files.Requests()[0].request.fileName, "*.s1p");
    EXPECT_EQ(DataSetCount(set), 4);
    EXPECT_EQ(set.name, "four.s1p");
    EXPECT_EQ(set.rows[4][0], 4e6);
    EXPECT_EQ(set.rows[4][2], 0.5);
    EXPECT_NEAR(set.rows[4][3], 40 * Degree, 1e-9);
    // Beyond the new count the old rows stay.
    EXPECT_EQ(set.rows[5][0], 5e9);
}

TEST_F(SBlockDialog, ABlockWhoseSlotIsOutsideTheFiftyTakesTheLowestFreeOne)
{
    fillTwoPort(TheSchema.drawdat.twoportsets[1], "taken.s2p", 2);
    // 77 is no valid slot. Slot 1 has a count of 2 and is therefore taken, so the block ends up in
    // slot 2 and its value[1].nom is rewritten to match.
    placeBlock(ctTwoPortBlock, 77);
    ScriptedFileDialogs files{twoPortFile("amp.s2p", 5)};
    EXPECT_TRUE(Edit<Tedit2p>(Last(), [](Tedit2p* d) {
        EXPECT_EQ(d->StringGrid1->rowCount(), 0);
        Press(d, "Load File");
        Press(d, "OK");
    }));
    EXPECT_EQ(TheSchema.drawdat.comps[Last()].value[1].nom, 2);
    EXPECT_EQ(DataSetCount(TheSchema.drawdat.twoportsets[2]), 5);
    EXPECT_EQ(DataSetCount(TheSchema.drawdat.twoportsets[1]), 2);

    // With every slot taken OK is refused and the dialog stays open.
    for (int k = 1; k <= MaxDataSets; ++k)
        TheSchema.drawdat.oneportsets[k].rows[1][1] = 1;
    // -3 is out of range on the low side, so this block needs a free slot as well and there is
    // none.
    placeBlock(ctOnePortBlock, -3);
    ScriptedMessageBoxes boxes{MsgResult::Ok};
    EXPECT_FALSE(Edit<TEdit1p>(Last(), [](TEdit1p* d) {
        Press(d, "OK");
        EXPECT_TRUE(d->isVisible());
        Press(d, "Cancel");
    }));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"maximum of 50 one-port S parameter blocks"});
    // The refused OK must leave the block's slot number as it was.
    EXPECT_EQ(TheSchema.drawdat.comps[Last()].value[1].nom, -3);
}

} // namespace
