/*
 * Draws components, wires, markers, texts and whole schematics onto a recording canvas and
 * compares the recorded operations with coordinates and strings worked out by hand. The fixture
 * gives the global Environment a distinct colour per setting and empties the global TheSchema, so
 * the tests can take part templates from it and tell from a pen or font colour which setting was
 * used. Most expectations depend on the order of operations, so a change in drawing order fails
 * them even if the picture looks the same. One test also paints into a real image and reads pixels
 * back.
 */
#include "core/DrawSchema.h"

#include "core/DrawLabels.h"
#include "core/Environment.h"
#include "platform/QtCanvas.h"
#include "platform/RecordingCanvas.h"
#include "tests/support/CircuitBuilder.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Distinct colours, so every stroke shows which setting it came from.
constexpr int32_t kComp = 0x000011, kSelComp = 0x000012, kText = 0x000021, kSelText = 0x000022;
// Within a pair the last digit tells the state: 1 is the normal colour and 2 the selected one, as
// in 0x31 and 0x32 for wires.
constexpr int32_t kWire = 0x000031, kSelWire = 0x000032, kPort = 0x000041, kSelPort = 0x000042;
constexpr int32_t kGnd = 0x000051, kSelGnd = 0x000052;

// Drawing reads its colours from the global Environment, and many tests read or change TheSchema.
// Both are therefore prepared before a test and put back after it, so that no test depends on the
// one run before.
class Draw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildCompSymbols();
        // The copy has to be taken before the first colour is overwritten, because TearDown
        // restores the whole structure from it.
        saved_ = Environment;
        Environment.compcolor = kComp;
        Environment.selectedcompcolor = kSelComp;
        Environment.comptextcolor = kText;
        Environment.selectedcomptextcolor = kSelText;
        Environment.wirecolor = kWire;
        Environment.selectedwirecolor = kSelWire;
        Environment.portcolor = kPort;
        Environment.selectedportcolor = kSelPort;
        Environment.gndcolor = kGnd;
        Environment.selectedgndcolor = kSelGnd;
        // Starts with nothing placed and with the default part templates (lastR, lastC and so on),
        // from which the expected label texts follow.
        NewSchema(TheSchema);
    }
    void TearDown() override
    {
        Environment = saved_;
        // Tests place parts and name data sets in the global schematic, so it is emptied again as
        // well.
        NewSchema(TheSchema);
    }

    // Picks the text operations out of a recording in the order they were drawn, leaving out the
    // lines and shapes between them.
    static Strings texts(const TRecordingCanvas& c)
    {
        Strings out;
        for (const auto& op : c.OpsOf(TCanvasOpKind::Text))
            out.push_back(op.text);
        return out;
    }
    // The values stay at their defaults, so a resistor made here reads '0R' and has no tolerance
    // label. A crot of 1 is the upright position and 2 the turned one.
    static TcomponentRec comp(int ctype, int x, int y, int crot = 1, bool selected = false)
    {
        TcomponentRec c;
        c.ctype = ctype;
        c.crot = crot;
        c.position = {x, y};
        c.selected = selected;
        return c;
    }

    TenvironmentProps saved_;
};

TEST_F(Draw, ResistorUprightAtOneToOne)
{
    TRecordingCanvas c;
    DrawComponent(c, 0, 0, comp(ctResistor, 100, 100), 1, 1); // 0 ohms, no tolerance
    // The label sits 10 right of and 15 above the centre: 100+10, 100-15. Then come the upper
    // lead, the four sides of the body and the lower lead, each end given relative to (100,100).
    EXPECT_EQ(c.Describe(),
              (Strings{"text 110,85 '0R'", "line 100,80 100,90", "line 95,90 105,90", "line 105,90 105,110",
                       "line 105,110 95,110", "line 95,110 95,90", "line 100,110 100,120"}));
}

TEST_F(Draw, ResistorInBothOrientationsWithLabels)
{
    // This is a copy, so changing kind, position and rotation leaves the template as it was.
    TcomponentRec r = TheSchema.lastR; // 50 ohms, +-1 %
    r.ctype = ctResistor;
    r.position = {100, 100};
    r.crot = 1;
    TRecordingCanvas up;
    DrawComponent(up, 0, 0, r, 1, 1);
    // Two labels and six lines. An assertion is used because the checks below index into the list.
    ASSERT_EQ(up.ops.size(), 8u);
    // Labels first, beside the body.
    EXPECT_EQ(up.Describe()[0], "text 110,85 '50R'");
    // Label lines are 12 apart: 85+12 = 97.
    EXPECT_EQ(up.Describe()[1], "text 110,97 '+1%,-1%'");
    EXPECT_EQ(up.ops[0].fontColor, kText);
    EXPECT_EQ(up.ops[0].fontSize, 8);
    EXPECT_EQ(up.ops[2].penColor, kComp);
    EXPECT_EQ(up.ops[2].penWidth, 1);
    EXPECT_EQ(up.ops[2].penStyle, TPenStyle::Solid);

    // Turned, the labels move below the body: 15 left of the centre and 10-3 = 7 under it, which
    // gives 85,107, with the next line again 12 lower. The leads now run left and right instead of
    // up and down.
    r.crot = 2;
    TRecordingCanvas turned;
    DrawComponent(turned, 0, 0, r, 1, 1);
    const Strings d = turned.Describe();
    ASSERT_EQ(d.size(), 8u);
    EXPECT_EQ(d[0], "text 85,107 '50R'");
    EXPECT_EQ(d[1], "text 85,119 '+1%,-1%'");
    EXPECT_EQ(d[2], "line 80,100 90,100");
    EXPECT_EQ(d[7], "line 110,100 120,100");
    // Third label line position, with a three-line part.
    TcomponentRec cap = TheSchema.lastC;
    cap.ctype = ctCapacitor;
    cap.crot = 2;
    cap.position = {100, 100};
    // Enabling the tolerance of value 5 switches the capacitor to its model labels, which fill
    // three lines. The third is at 107 + 2*12 = 131.
    cap.value[5].TolEn = true;
    TRecordingCanvas c3;
    DrawComponent(c3, 0, 0, cap, 1, 1);
    EXPECT_EQ(c3.Describe()[2], "text 85,131 'Q mode=1 SRF=1GHz'");
}

TEST_F(Draw, LabelFontSizeFollowsScaleAndZeroHidesLabelsOnly)
{
    struct Case
    {
        int m, d, ppi, points;
    };
    // The sizes follow 8 * m * 96 div (ppi * d). At 3/8 and 96 dpi this is 3, at 1/9 it truncates
    // to 0, and at 6/1 on a 600-dpi canvas it is 4608 div 600 = 7.
    const Case cases[] = {{1, 1, 96, 8}, {3, 8, 96, 3}, {1, 8, 96, 1}, {1, 9, 96, 0}, {6, 1, 600, 7}};
    TcomponentRec r = TheSchema.lastR;
    r.ctype = ctResistor;
    r.crot = 1;
    r.position = {100, 100};
    for (const auto& k : cases) {
        EXPECT_EQ(LabelFontSize(k.m, k.d, k.ppi), k.points);
        TRecordingCanvas c(k.ppi);
        DrawComponent(c, 0, 0, r, k.m, k.d);
        // At 0 points the canvas still receives the size, but the text count below must be 0 while
        // the six lines of the body remain.
        EXPECT_EQ(c.FontSize(), k.points);
        EXPECT_EQ(c.OpsOf(TCanvasOpKind::Line).size(), 6u);
        EXPECT_EQ(c.OpsOf(TCanvasOpKind::Text).size(), k.points > 0 ? 2u : 0u) << k.m << "/" << k.d;
    }
    // Mapping of a scaled symbol: (c + offset) * m div d.
    TRecordingCanvas c;
    DrawSchema(TheSchema, c, 0, 0, 3, 8); // nothing placed
    EXPECT_TRUE(c.ops.empty());
    // Components are counted from 1, so the first one goes into entry 1 and numcomps is also the
    // index of the last.
    TheSchema.drawdat.numcomps = 1;
    TheSchema.drawdat.comps[1] = r;
    DrawSchema(TheSchema, c, 10, 20, 3, 8);
    EXPECT_EQ(c.Describe()[2], "line 41,37 41,41"); // (110*3/8, 100*3/8) .. (110*3/8, 110*3/8)
    // The pen is 1 wide at full size, and 1*3 div 8 leaves 0.
    EXPECT_EQ(c.ops[2].penWidth, 0);
    // Label points are offset before mapping: 120*3/8 = 45, (120-15)*3/8 = 39, (120-3)*3/8 = 43.
    EXPECT_EQ(c.Describe()[0], "text 45,39 '50R'");
    EXPECT_EQ(c.Describe()[1], "text 45,43 '+1%,-1%'");
    TheSchema.drawdat.comps[1].crot = 2;
    TRecordingCanvas turned;
    DrawSchema(TheSchema, turned, 10, 20, 3, 8);
    // (110-15)*3/8 = 35, (120+10-3)*3/8 = 47, (120+10+9)*3/8 = 52.
    EXPECT_EQ(turned.Describe()[0], "text 35,47 '50R'");
    EXPECT_EQ(turned.Describe()[1], "text 35,52 '+1%,-1%'");

    // Too small for text: the block keeps its outline but loses its texts.
    TRecordingCanvas tiny;
    // The part is not selected, so at a normal scale its block texts would appear. Here they
    // vanish because 8 div 9 gives a font size of 0.
    DrawComponent(tiny, 0, 0, comp(ctTwoPortBlock, 200, 200), 1, 9);
    EXPECT_TRUE(texts(tiny).empty());
    EXPECT_EQ(tiny.OpsOf(TCanvasOpKind::Line).size(), 9u);
}

TEST_F(Draw, MappingTruncatesTowardZero)
{
    SchemaBuilder b;
    b.dd().numshapes = 1;
    // A shape of kind 1 is a straight line from the first point to the second; the flag between
    // them marks it as selected.
    b.dd().shapes[1] = {1, false, {1, 1}, {20, 7}};
    TRecordingCanvas c;
    // With halves on the negative side the two ways of rounding differ: rounding down would give
    // -3,-5 and 7,-2 instead.
    DrawShape(*b, c, 1, -6, -10, 1, 2);
    // (-5/2, -9/2) and (14/2, -3/2): rounded toward zero, not down.
    EXPECT_EQ(c.Describe(), (Strings{"line -2,-4 7,-1"}));

    b.dd().numshapes = 0;
    // Entry 0 of the marks holds their number in x, and the marks themselves start at entry 1.
    b.dd().marks[0].x = 1;
    b.dd().marks[1] = {0, 0};
    TRecordingCanvas m;
    DrawSchema(*b, m, 0, 0, 3, 2);
    // Truncation keeps the circle symmetric around the origin. Rounding down would turn -7.5 into
    // -8 and shift its left and upper edges.
    EXPECT_EQ(m.Describe(), (Strings{"ellipse -7,-7 7,7"})); // -15/2 and 15/2
}

TEST_F(Draw, DefaultLabelTextsOfEveryKind)
{
    Tschema& s = TheSchema;
    // Takes its argument by value, so the templates in the schematic stay unchanged while the copy
    // gets its kind.
    auto with = [](TcomponentRec c, int ctype) {
        c.ctype = ctype;
        return c;
    };
    // Block labels show the name of the data set, looked up through the slot number held in value
    // 1 of the part.
    s.drawdat.twoportsets[3].name = "amp.s2p";
    s.drawdat.oneportsets[2].name = "ant.s1p";
    TcomponentRec two = with(TcomponentRec{}, ctTwoPortBlock);
    two.value[1].nom = 3;
    // Values 2 and 3 of a two-port block carry the magnitude and angle tolerances, which appear in
    // its label as 'Mag 5% Ang 3%'.
    two.value[2] = {1, -5, 5, 0, true, true};
    two.value[3] = {1, -3, 3, 0, true, true};
    TcomponentRec one = with(TcomponentRec{}, ctOnePortBlock);
    one.value[1].nom = 2.4; // rounds to slot 2
    TcomponentRec capModel = with(s.lastC, ctCapacitor);
    capModel.value[5].TolEn = true;
    TcomponentRec oddCap = with(s.lastC, ctCapacitor);
    // 12.346 pF tells the two number formats apart: the plain label keeps three decimals, while
    // the model label rounds to two and shows 12.35.
    oddCap.value[1].nom = 1.2346e-11;
    TcomponentRec oddCapModel = oddCap;
    oddCapModel.value[5].TolEn = true;
    TcomponentRec indModel = with(s.lastL, ctInductor);
    indModel.value[5].TolEn = true;
    TcomponentRec accurate = with(s.lastbipolar, ctBipolar);
    // For a bipolar transistor this flag chooses the label set: on, as in the template, gives the
    // ballpark figures, off gives the accurate model.
    accurate.value[5].TolEn = false;
    TcomponentRec smt = with(s.lastbipolar, ctBipolar);
    // In the ballpark set the percent flag of value 5 chooses between the words 'leaded' and
    // 'SMT'.
    smt.value[5].TolPercent = true;
    TcomponentRec xfmr = with(s.lasttransformer, ctTransformer);
    TcomponentRec xfmrModel = xfmr;
    // Enabling the tolerance of value 1 makes a transformer add its inductance and coupling to the
    // ratio.
    xfmrModel.value[1].TolEn = true;
    TcomponentRec port = with(TcomponentRec{}, ctPort1);
    port.value[1].nom = 75;
    TcomponentRec noGain = with(s.lastopamp, ctOpamp);
    // A gain of 0 has no value in decibels, so the label shows a question mark instead of a
    // number.
    noGain.value[3].nom = 0;
    TcomponentRec badSlot = two;
    // Slots run from 1 to 50, and a number outside that range must give empty labels rather than
    // read past the data sets.
    badSlot.value[1].nom = 51;
    badSlot.value[2].TolEn = false;

    // A part has exactly three label lines. Unused ones are empty strings, and an empty line may
    // come before a filled one, as with the transformer.
    struct Case
    {
        const char* name;
        TcomponentRec c;
        std::array<std::string, 3> labels;
    };
    const Case cases[] = {
        {"resistor", with(s.lastR, 1), {"50R", "+1%,-1%", ""}},
        {"capacitor", with(s.lastC, 2), {"10pF", "+2%,-2%", ""}},
        {"capacitor model", capModel, {"10pF  +2%,-2%", "Q=200 @100MHz", "Q mode=1 SRF=1GHz"}},
        {"capacitor, three decimals", oddCap, {"12.346pF", "+2%,-2%", ""}},
        {"capacitor model, two decimals",
         oddCapModel,
         {"12.35pF  +2%,-2%", "Q=200 @100MHz", "Q mode=1 SRF=1GHz"}},
        {"inductor", with(s.lastL, 3), {"10nH", "+5%,-5%", ""}},
        {"inductor model", indModel, {"10nH  +5%,-5%", "Q=50 @100MHz", "Q mode=1 SRF=1GHz"}},
        {"ground", with(TcomponentRec{}, 4), {"", "", ""}},
        {"op-amp", with(s.lastopamp, 5), {"Ri=1MR", "Ro=0.1R", "OLgain=120dB"}},
        {"op-amp without gain", noGain, {"Ri=1MR", "Ro=0.1R", "OLgain=?dB"}},
        {"line", with(s.lasttxln, 6), {"Zo=50R  +5R-5R", "v=300M m/s", "l=0.01 m  +2%,-2%"}},
        {"two-port block", two, {"amp.s2p, Mag 5% Ang 3%", "", ""}},
        {"block slot outside 1..50", badSlot, {"", "", ""}},
        {"one-port block", one, {"ant.s1p", "", ""}},
        {"transformer", xfmr, {"", "   1:1", ""}},
        {"transformer model", xfmrModel, {"", "   1:1, Lp=10nH, k=1", ""}},
        {"mutual", with(s.lasttransformer, 10), {"", "", ""}},
        {"bipolar ballpark",
         with(s.lastbipolar, 11),
         {"  ballpark, leaded", "  hfe=100, Ft=3GHz", "  Ccb=500fF, Ic=5mA"}},
        {"bipolar SMT", smt, {"  ballpark, SMT", "  hfe=100, Ft=3GHz", "  Ccb=500fF, Ic=5mA"}},
        {"bipolar accurate",
         accurate,
         {"  hfe=100, Rbb=10R, Re=16R", "  Ro=5kR, Ccb=500fF, Cbe=1pF", "  Td=10ps, Lb=500pH, Le=500pH"}},
        {"VCVS", with(s.lastVCVS, 12), {"G=1V/V", "", ""}},
        {"VCCS", with(s.lastVCCS, 13), {"gm=1A/V", "", ""}},
        {"CCVS", with(s.lastCCVS, 14), {"a=1V/A", "", ""}},
        {"CCCS", with(s.lastCCCS, 15), {"B=1A/A", "", ""}},
        {"port", port, {"75R", "", ""}},
    };
    // Checks each part twice: the texts as computed, then the texts that reach the canvas, where
    // empty lines are left out.
    for (const auto& k : cases) {
        EXPECT_EQ(ComponentLabels(s, k.c), k.labels) << k.name;
        TRecordingCanvas canvas;
        TcomponentRec placed = k.c;
        placed.position = {300, 300};
        placed.crot = 1;
        DrawComponent(canvas, 0, 0, placed, 1, 1);
        Strings expected;
        for (const auto& l : k.labels)
            if (!l.empty())
                expected.push_back(l);
        // Blocks also draw their own 'S1P' or 'S2P' and one-character pin numbers. These are
        // removed before comparing, which works because no expected label is a single character.
        Strings shown = texts(canvas);
        // Block texts are not labels.
        std::erase_if(shown, [](const std::string& t) { return t == "S1P" || t == "S2P" || t.size() == 1; });
        EXPECT_EQ(shown, expected) << k.name;
    }
}

TEST_F(Draw, GeneralNumberText)
{
    // Up to 15 significant digits are written, so 1/3 ends after fifteen threes. The plain form
    // reaches down to 0.00001 and up to 15 digits before the point; beyond either end an exponent
    // appears, without a plus sign or leading zeros.
    const std::pair<double, const char*> cases[] = {
        {200, "200"},
        {0.5, "0.5"},
        {1, "1"},
        {2.25, "2.25"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {1e15, "1E15"},
        {123456789012345, "123456789012345"},
        {-3.5, "-3.5"},
        {0, "0"},
        {1.0 / 3, "0.333333333333333"},
    };
    for (const auto& [x, text] : cases)
        EXPECT_EQ(FormatGeneral(x), text) << x;
}

TEST_F(Draw, TwoPortBlockTextsOnlyWhenNotSelected)
{
    // The default values name no data slot, so no label comes first and the block's own texts are
    // the first operations.
    TcomponentRec two = comp(ctTwoPortBlock, 200, 200);
    TRecordingCanvas c;
    DrawComponent(c, 0, 0, two, 1, 1);
    EXPECT_EQ(c.Describe()[0], "text 170,175 '1'");
    EXPECT_EQ(c.Describe()[1], "text 225,175 '2'");
    EXPECT_EQ(c.Describe()[2], "text 205,222 '0'");
    EXPECT_EQ(c.Describe()[3], "text 190,197 'S2P'");
    EXPECT_EQ(c.ops[3].fontColor, kText);
    // Mirroring swaps the pin numbers 1 and 2, but the two places where they are written stay the
    // same.
    two.crot = 2;
    TRecordingCanvas mirrored;
    DrawComponent(mirrored, 0, 0, two, 1, 1);
    EXPECT_EQ(mirrored.Describe()[0], "text 170,175 '2'");
    EXPECT_EQ(mirrored.Describe()[1], "text 225,175 '1'");
    // Mirrored outline: the pin-1 lead (-30,-10)-(-20,-10) is drawn on the right.
    EXPECT_EQ(mirrored.Describe()[4 + 6], "line 230,190 220,190");
    // With the texts gone the first operation is a line of the outline, drawn in the selected
    // colour.
    two.selected = true;
    TRecordingCanvas sel;
    DrawComponent(sel, 0, 0, two, 1, 1);
    EXPECT_TRUE(texts(sel).empty());
    EXPECT_EQ(sel.ops[0].penColor, kSelComp);

    TcomponentRec one = comp(ctOnePortBlock, 200, 200, 2);
    TRecordingCanvas c1;
    DrawComponent(c1, 0, 0, one, 1, 1);
    EXPECT_EQ(texts(c1), (Strings{"S1P"}));
    EXPECT_EQ(c1.OpsOf(TCanvasOpKind::Text)[0].points[0], (TCanvasPoint{192, 193}));
}

TEST_F(Draw, DragHidesTheLabelsOfSelectedPartsOnly)
{
    TcomponentRec r = TheSchema.lastR;
    r.ctype = ctResistor;
    r.crot = 1;
    r.position = {100, 100};
    // The drag state is passed with each call and not stored in the part, so it affects just the
    // drawings that receive it.
    TDrawStyle dragging;
    dragging.dragStarted = true;
    dragging.fontFace = "Liberation Sans";
    TRecordingCanvas c;
    DrawComponent(c, 0, 0, r, 1, 1, dragging);
    EXPECT_EQ(texts(c).size(), 2u);
    EXPECT_EQ(c.FontName(), "Liberation Sans");
    r.selected = true;
    TRecordingCanvas s;
    DrawComponent(s, 0, 0, r, 1, 1, dragging);
    EXPECT_TRUE(texts(s).empty());
    // Drawn without the style, the same selected part shows its labels again, now in the selected
    // text colour.
    TRecordingCanvas after;
    DrawComponent(after, 0, 0, r, 1, 1);
    EXPECT_EQ(texts(after).size(), 2u);
    EXPECT_EQ(after.ops[0].fontColor, kSelText);
}

TEST_F(Draw, GhostIsDrawnInSelectedColoursWithoutLabels)
{
    TRecordingCanvas c;
    // The ground's pin is at (0,-10), so flipping puts it at 50+10-10 = 50: the lead starts
    // exactly on the given point. The lowest bar has no length but is still recorded as a line.
    DrawCompGhost(c, ctGround, 2, 50, 50, 1, 1);
    // Flipped ground: (px, py) at (x + px, y - py - 10).
    EXPECT_EQ(c.Describe(),
              (Strings{"line 50,50 50,45", "line 45,45 55,45", "line 47,43 53,43", "line 50,41 50,41"}));
    EXPECT_EQ(c.ops[0].penColor, kSelGnd);
    TRecordingCanvas p;
    DrawCompGhost(p, ctPort2, 1, 100, 100, 1, 1);
    EXPECT_EQ(p.ops.back().penColor, kSelPort);
    EXPECT_EQ(p.Describe().back(), "line 80,100 90,100"); // port 2's lead to the left
    TRecordingCanvas v;
    DrawCompGhost(v, ctVCVS, 1, 100, 100, 1, 1);
    const auto ellipses = v.OpsOf(TCanvasOpKind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(DescribeOp(ellipses[0]), "ellipse 100,90 120,110");
    // A clear brush draws just the outline, so whatever lies under the source symbol stays
    // visible.
    EXPECT_EQ(ellipses[0].brushStyle, TBrushStyle::Clear);
    EXPECT_EQ(ellipses[0].penColor, kSelComp);
    // Kind numbers without a ghost must record no operation at all.
    for (int kind : {0, 16, -3, -6}) {
        TRecordingCanvas none;
        DrawCompGhost(none, kind, 1, 100, 100, 1, 1);
        EXPECT_TRUE(none.ops.empty()) << kind;
    }
}

TEST_F(Draw, WiresMarkersAndPorts)
{
    SchemaBuilder b; // unplaced ports are not drawn
    // One selected end is enough to draw the wire's line in the selected colour.
    b.Wire(100, 100, 200, 100).startselected = true;
    b.Wire(200, 100, 200, 200);
    b.dd().marks[0].x = 1;
    b.dd().marks[1] = {200, 300};
    TRecordingCanvas c;
    // Points are shifted before scaling: (100+10)*3/2 = 165. Each wire gives a start square, its
    // line and an end square, so the corner shared by both wires gets two equal squares. Markers
    // follow after the wires.
    DrawSchema(*b, c, 10, 10, 3, 2);
    EXPECT_EQ(c.Describe(),
              (Strings{"rectangle 163,163 168,168", "line 165,165 315,165", "rectangle 313,163 318,168",
                       "rectangle 313,163 318,168", "line 315,165 315,315", "rectangle 313,313 318,318",
                       "ellipse 307,457 322,472"}));
    EXPECT_EQ(c.ops[0].penColor, kSelWire);
    EXPECT_EQ(c.ops[1].penColor, kSelWire);
    EXPECT_EQ(c.ops[4].penColor, kWire);
    // The marker's colour is fixed and does not come from the colour settings.
    EXPECT_EQ(c.ops[6].penColor, 0x0000FF);
    EXPECT_EQ(c.ops[6].brushStyle, TBrushStyle::Clear);
    EXPECT_EQ(c.ops[0].penMode, TPenMode::Copy);

    b.Port1(100, 300, 2);
    TRecordingCanvas p;
    DrawSchema(*b, p, 0, 0, 1, 1);
    const Strings d = p.Describe();
    // Port 1 turned: its lead to the left, then its impedance label.
    const auto lead = std::find(d.begin(), d.end(), "line 80,300 90,300");
    // An assertion, because the next lines read through the iterator and the operation after it.
    ASSERT_NE(lead, d.end());
    EXPECT_EQ(*(lead + 1), "text 90,275 '50R'");
    // Describe gives one string per operation, so a position in the text list is also an index
    // into ops.
    EXPECT_EQ(p.ops[lead - d.begin()].penColor, kPort);
}

// Both end squares of every wire are filled in the wire's colour, whatever brush
// the canvas held; the canvas keeps that brush for the labels drawn after them.
TEST_F(Draw, WireEndSquaresAreFilledWhateverTheCanvasBrush)
{
    SchemaBuilder b;
    b.Wire(20, 20, 100, 20);
    // Just the finish is marked here, yet the pixels at both ends are expected in the selected
    // colour.
    b.Wire(150, 20, 150, 100).finishselected = true;
    struct Brush
    {
        TBrushStyle style;
        int32_t colour;
    };
    for (const Brush brush : {Brush{TBrushStyle::Solid, 0xFFFFFF}, Brush{TBrushStyle::Clear, 0xFFFFFF},
                              Brush{TBrushStyle::Solid, 0x00FFFF}, Brush{TBrushStyle::Cross, 0x123456}}) {
        TRecordingCanvas c;
        c.SetBrushStyle(brush.style);
        c.SetBrushColor(brush.colour);
        DrawSchema(*b, c, 0, 0, 1, 1);
        const auto squares = c.OpsOf(TCanvasOpKind::Rectangle);
        // Two wires with two end squares each.
        ASSERT_EQ(squares.size(), 4u);
        for (const TCanvasOp& op : squares) {
            EXPECT_EQ(op.brushStyle, TBrushStyle::Solid);
            EXPECT_EQ(op.brushColor, op.penColor);
        }
        // Whatever fill the squares needed, the brush set by the caller must be back afterwards.
        EXPECT_EQ(c.BrushStyle(), brush.style);
        EXPECT_EQ(c.BrushColor(), brush.colour);

        // Drawn: the middle pixel of each end, at 1:1 and at a print scale of 6.
        for (const int m : {1, 6}) {
            // The largest coordinate sampled is 150*6+3 = 903, so the image holds the drawing at
            // both scales.
            QImage image(1000, 1000, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                // The canvas lives in its own block, so that painting has ended before the image
                // is read.
                TQtCanvas canvas(image);
                canvas.SetBrushStyle(brush.style);
                canvas.SetBrushColor(brush.colour);
                DrawSchema(*b, canvas, 0, 0, m, 1);
            }
            // Converts a schematic point to the middle of the area it covers: x = 20 is pixel 20
            // at scale 1 and pixel 20*6+3 = 123 at scale 6.
            const auto colourAt = [&](int x, int y) {
                return FromQColor(image.pixelColor(x * m + m / 2, y * m + m / 2));
            };
            EXPECT_EQ(colourAt(20, 20), kWire) << m;
            EXPECT_EQ(colourAt(100, 20), kWire) << m;
            EXPECT_EQ(colourAt(150, 20), kSelWire) << m;
            EXPECT_EQ(colourAt(150, 100), kSelWire) << m;
        }
    }
}

TEST_F(Draw, TextAnnotationsAndLines)
{
    SchemaBuilder b;
    auto& t = b.dd().texts;
    b.dd().numtexts = 3;
    t[1].pos = {50, 60};
    t[1].size = "8";
    t[1].text = "Filter \xB5"; // Windows-1252 micro sign
    t[2].pos = {70, 80};
    // The size is kept as text. An empty one hides the words, but the item's anchor pixel is still
    // drawn.
    t[2].size = "";
    t[2].text = "hidden";
    t[3].pos = {90, 100};
    t[3].size = "12";
    t[3].selected = true;
    t[3].text = "big";
    b.dd().numshapes = 1;
    b.dd().shapes[1] = {1, true, {0, 0}, {30, 40}};
    TRecordingCanvas c;
    // An unusual size, so that the check at the end can tell whether drawing put the caller's font
    // size back.
    c.SetFontSize(5);
    DrawSchema(*b, c, 0, 0, 1, 1);
    // Each text is followed by a pixel at its position, and shapes come after the texts. The
    // single byte B5 arrives at the canvas as the two UTF-8 bytes C2 B5.
    EXPECT_EQ(c.Describe(), (Strings{"text 50,60 'Filter \xC2\xB5'", "pixel 50,60", "pixel 70,80",
                                     "text 90,100 'big'", "pixel 90,100", "line 0,0 30,40"}));
    EXPECT_EQ(c.ops[0].fontSize, 8);
    EXPECT_EQ(c.ops[0].fontColor, 0x000000);
    EXPECT_EQ(c.ops[0].brushStyle, TBrushStyle::Clear);
    EXPECT_EQ(c.ops[1].colour, 0x808080);
    EXPECT_EQ(c.ops[3].fontSize, 12);
    // Selected annotations use a fixed grey instead of black, and the selected line below uses the
    // same grey.
    EXPECT_EQ(c.ops[3].fontColor, 0x808080);
    EXPECT_EQ(c.ops[5].penColor, 0x808080);
    EXPECT_EQ(c.FontSize(), 5); // restored
    // At 3/8 on a 96-dpi canvas: 8 * 3 * 96 div (96 * 8) = 3 points.
    TRecordingCanvas small;
    DrawTextItem(*b, small, 1, 0, 0, 3, 8);
    EXPECT_EQ(small.ops[0].fontSize, 3);
    // The position is scaled and truncated like that of a part: 50*3 div 8 = 18 and 60*3 div 8 =
    // 22.
    EXPECT_EQ(small.Describe()[0], "text 18,22 'Filter \xC2\xB5'");
}

TEST_F(Draw, DesignCircuitAtOneToOne)
{
    TdesignCircuit dc;
    ClearDesignCircuit(dc);
    TtolValue v;
    v.nom = 50;
    // The same value is passed five times. Its tolerance flag is off, so the resistor shows just
    // '50R'.
    AddDesignElement(dc, ctResistor, 100, 100, 1, v, v, v, v, v);
    AddDesignElement(dc, ctTransformer, 200, 100, 1, v, v, v, v, v); // not drawn
    v.nom = 1e-9;
    AddDesignElement(dc, ctCapacitor, 300, 100, 1, v, v, v, v, v);
    AddDesignElement(dc, ctGround, 300, 130, 1, v, v, v, v, v);
    AddDesignShort(dc, 100, 80, 300, 80);
    SetDesignPort(dc, 1, 60, 80, 50);
    dc.P1.crot = 1;
    // Negative coordinates mean that the port is not placed, so port 2 adds neither lines nor a
    // label.
    SetDesignPort(dc, 2, -100, -100, 50);
    TRecordingCanvas c;
    // A design is drawn with an offset but without a scale: the resistor's label moves from 110 to
    // 115, and port 1's lead starts at 60+5+20 = 85.
    DrawDesignCircuit(dc, c, 5, 0);
    EXPECT_EQ(texts(c), (Strings{"50R", "1nF", "50R"}));
    EXPECT_EQ(c.OpsOf(TCanvasOpKind::Text)[0].points[0], (TCanvasPoint{115, 85}));
    const Strings d = c.Describe();
    EXPECT_NE(std::find(d.begin(), d.end(), "line 105,80 305,80"), d.end());
    EXPECT_NE(std::find(d.begin(), d.end(), "line 85,80 75,80"), d.end()); // port 1 lead
    // In order: resistor, capacitor, ground, the joining wire, and port 1 with its lead. The
    // transformer adds nothing, so the total is 33.
    EXPECT_EQ(c.OpsOf(TCanvasOpKind::Line).size(), 6u + 6u + 4u + 1u + 15u + 1u);

    // A port on the left edge of the design is drawn.
    SetDesignPort(dc, 2, 0, 50, 75);
    TRecordingCanvas edge;
    DrawDesignCircuit(dc, edge, 0, 0);
    EXPECT_EQ(texts(edge), (Strings{"50R", "1nF", "50R", "75R"}));
}

} // namespace
