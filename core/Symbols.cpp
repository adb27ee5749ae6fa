/*
 * Fills a fixed table with one drawing template per component kind and port: outline, pins and
 * label placement in local coordinates. Each template is made in three steps: InitComp resets the
 * slot, addAll appends outline pieces through AddCompPrimitive, and setPins stores pins and label
 * data. Outlines shared by several kinds are constant lists that the build combines.
 * SymbolIndexOfKind turns a kind code into a slot but builds nothing, so EnsureCompSymbols or
 * BuildCompSymbols has to run before the table is read.
 */
#include "core/Symbols.h"

#include <initializer_list>

Tcomp CompSymbols[18];

// Zeroing the count drops the old outline, which lets BuildCompSymbols run again with the same
// result; without it a second build would append to the first.
void InitComp(Tcomp& symbol, int32_t kind)
{
    symbol.ctype = kind;
    symbol.prims[0].kind = 0;
}

void AddCompPrimitive(Tcomp& symbol, int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The count is also the index of the last piece, so the first one lands in prims[1]. With 41
    // entries, callers must stay within 40 pieces per symbol; the transformer comes closest with
    // 18 + 3 + 18 = 39.
    const int32_t n = symbol.prims[0].kind + 1;
    symbol.prims[0].kind = n;
    symbol.prims[n] = {kind, x1, y1, x2, y2};
}

void EnsureCompSymbols()
{
    // No kind has code 0 and the slots start with it, so 0 here means that no build has begun; its
    // first step stores ctResistor (1).
    if (CompSymbols[0].ctype == 0)
        BuildCompSymbols();
}

int32_t SymbolIndexOfKind(int32_t ctype)
{
    // Slots do not follow the kind codes: an inductor is kind 3 but slot 1, a resistor kind 1 but
    // slot 0. A new kind needs a case here and the same slot in BuildCompSymbols. Callers must
    // test for -1 before indexing the table.
    switch (ctype) {
    case ctResistor:
        return 0;
    case ctCapacitor:
        return 2;
    case ctInductor:
        return 1;
    case ctGround:
        return 3;
    case ctOpamp:
        return 4;
    case ctTxLine:
        return 9;
    case ctTwoPortBlock:
        return 14;
    case ctOnePortBlock:
        return 13;
    case ctTransformer:
        return 15;
    case ctMutual:
        return 16;
    case ctBipolar:
        return 17;
    case ctVCVS:
        return 5;
    case ctVCCS:
        return 6;
    case ctCCVS:
        return 7;
    case ctCCCS:
        return 8;
    case ctPort1:
        return 11;
    case ctPort2:
        return 12;
    default:
        return -1;
    }
}

namespace {

constexpr int32_t L = 1; // line
constexpr int32_t E = 2; // ellipse

struct Prim
{
    int32_t kind, x1, y1, x2, y2;
};

void addAll(Tcomp& s, std::initializer_list<Prim> prims)
{
    for (const auto& p : prims)
        AddCompPrimitive(s, p.kind, p.x1, p.y1, p.x2, p.y2);
}

void setPins(Tcomp& s, std::initializer_list<TPoint> pins, TPoint labelorigin, int32_t layout)
{
    // Pins follow from index 1, so their order in the list is the pin numbering. TnodeList ends at
    // index 5, which limits a symbol to five pins.
    s.nodes[0].x = static_cast<int32_t>(pins.size());
    int32_t i = 1;
    for (const auto& p : pins)
        s.nodes[i++] = p;
    s.labelorigin = labelorigin;
    s.labellayout = layout;
}

// The left leads stop at x = -10 without being joined, leaving the control input open. The array
// behind a namespace-scope initializer_list lives as long as the list, so a later build can still
// read it.
const std::initializer_list<Prim> kVoltageSource = {
    {L, -10, -20, -20, -20}, {L, -10, 20, -20, 20}, {L, 10, -20, 20, -20}, {L, 10, 20, 20, 20},
    {L, 10, -20, 10, -10},   {L, 10, 20, 10, 10},   {E, 0, -10, 20, 10},   {L, 15, -15, 20, -15},
    {L, 17, -13, 17, -18},   {L, 15, 15, 20, 15}};

// The two circles overlap, covering y from -15 to 5 and from -5 to 15. The second box gives its
// larger y first, so code that reads an ellipse cannot assume y1 < y2.
const std::initializer_list<Prim> kCurrentSource = {
    {L, -10, -20, -20, -20}, {L, -10, 20, -20, 20}, {L, 10, -20, 20, -20}, {L, 10, 20, 20, 20},
    {L, 10, -20, 10, -15},   {L, 10, 20, 10, 15},   {L, -5, 10, -5, -10},  {L, -5, 10, -10, 5},
    {E, 0, -15, 20, 5},      {E, 0, 15, 20, -5}};

const std::initializer_list<Prim> kPortOctagon = {
    {L, -10, -5, -10, 5}, {L, -10, 5, -5, 10}, {L, -5, 10, 5, 10},   {L, 5, 10, 10, 5},
    {L, 10, 5, 10, -5},   {L, 10, -5, 5, -10}, {L, 5, -10, -5, -10}, {L, -5, -10, -10, -5}};

// The transformer's left winding with its polarity square, then the core,
// then the right winding; the mutual inductance leaves out the core.
const std::initializer_list<Prim> kLeftWinding = {
    {L, -10, -17, -10, -19}, {L, -10, -19, -12, -19}, {L, -12, -19, -12, -17}, {L, -12, -17, -10, -17},
    {L, -15, -20, -20, -20}, {L, -15, -20, -15, -15}, {L, -15, -15, -10, -15}, {L, -10, -15, -7, -10},
    {L, -7, -10, -10, -5},   {L, -15, -5, -10, -5},   {L, -10, -5, -7, 0},     {L, -7, 0, -10, 5},
    {L, -15, 5, -10, 5},     {L, -10, 5, -7, 10},     {L, -7, 10, -10, 15},    {L, -10, 15, -15, 15},
    {L, -15, 15, -15, 20},   {L, -15, 20, -20, 20}};
const std::initializer_list<Prim> kCore = {{L, 0, -15, 0, 15}, {L, -3, -15, -3, 15}, {L, 3, -15, 3, 15}};
// This is the left winding entry by entry with x negated; a change to one side needs the same
// change to the other to keep them symmetric.
const std::initializer_list<Prim> kRightWinding = {
    {L, 10, -17, 10, -19}, {L, 10, -19, 12, -19}, {L, 12, -19, 12, -17}, {L, 12, -17, 10, -17},
    {L, 15, -20, 20, -20}, {L, 15, -20, 15, -15}, {L, 15, -15, 10, -15}, {L, 10, -15, 7, -10},
    {L, 7, -10, 10, -5},   {L, 15, -5, 10, -5},   {L, 10, -5, 7, 0},     {L, 7, 0, 10, 5},
    {L, 15, 5, 10, 5},     {L, 10, 5, 7, 10},     {L, 7, 10, 10, 15},    {L, 10, 15, 15, 15},
    {L, 15, 15, 15, 20},   {L, 15, 20, 20, 20}};

// The left pair comes first, each pair from negative to positive y. The points match the lead ends
// in the outlines that use them, so moving a lead means moving its pin.
const std::initializer_list<TPoint> kFourPins = {{-20, -20}, {-20, 20}, {20, -20}, {20, 20}};
const std::initializer_list<TPoint> kTwoPins = {{0, -20}, {0, 20}};

} // namespace

void BuildCompSymbols()
{
    Tcomp* s = CompSymbols;

    InitComp(s[0], ctResistor);
    addAll(s[0], {{L, 0, -20, 0, -10},
                  {L, -5, -10, 5, -10},
                  {L, 5, -10, 5, 10},
                  {L, 5, 10, -5, 10},
                  {L, -5, 10, -5, -10},
                  {L, 0, 10, 0, 20}});
    setPins(s[0], kTwoPins, {10, 0}, 1);

    InitComp(s[1], ctInductor);
    addAll(s[1], {{L, 0, -20, 0, -15},
                  {L, 0, -15, 5, -15},
                  {L, 5, -15, 8, -10},
                  {L, 8, -10, 5, -5},
                  {L, 0, -5, 5, -5},
                  {L, 5, -5, 8, 0},
                  {L, 8, 0, 5, 5},
                  {L, 0, 5, 5, 5},
                  {L, 5, 5, 8, 10},
                  {L, 8, 10, 5, 15},
                  {L, 5, 15, 0, 15},
                  {L, 0, 15, 0, 20}});
    setPins(s[1], kTwoPins, {10, 0}, 1);

    InitComp(s[2], ctCapacitor);
    addAll(s[2], {{L, 0, -20, 0, -3},
                  {L, -10, -3, 10, -3},
                  {L, -10, -2, 10, -2},
                  {L, -10, 2, 10, 2},
                  {L, -10, 3, 10, 3},
                  {L, 0, 3, 0, 20}});
    setPins(s[2], kTwoPins, {10, 0}, 1);

    InitComp(s[3], ctGround);
    addAll(s[3], {{L, 0, -10, 0, -5}, {L, -5, -5, 5, -5}, {L, -3, -3, 3, -3}, {L, 0, -1, 0, -1}});
    setPins(s[3], {{0, -10}}, {0, 0}, 3);

    InitComp(s[4], ctOpamp);
    addAll(s[4], {{L, -10, -20, 20, 0},
                  {L, 20, 0, -10, 20},
                  {L, -10, 20, -10, -20},
                  {L, -10, -10, -20, -10},
                  {L, -10, 10, -20, 10},
                  {L, 20, 0, 30, 0},
                  {L, -5, -13, -5, -7},
                  {L, -7, -10, -3, -10},
                  {L, -7, 10, -3, 10}});
    // Pin 1 is the input beside the plus mark at y = -10, pin 2 the one beside the minus mark at y
    // = 10, and pin 3 the output. Swapping the inputs means moving the marks too.
    setPins(s[4], {{-20, -10}, {-20, 10}, {30, 0}}, {0, 20}, 2);

    InitComp(s[5], ctVCVS);
    addAll(s[5], kVoltageSource);
    setPins(s[5], kFourPins, {-20, -35}, 2);

    InitComp(s[6], ctVCCS);
    addAll(s[6], kCurrentSource);
    setPins(s[6], kFourPins, {-20, -35}, 2);

    InitComp(s[7], ctCCVS);
    addAll(s[7], kVoltageSource);
    // This line joins the two left leads, so the controlling current has a path through the
    // symbol; the rest equals the voltage-controlled source.
    addAll(s[7], {{L, -10, -20, -10, 20}});
    setPins(s[7], kFourPins, {-20, -35}, 2);

    InitComp(s[8], ctCCCS);
    addAll(s[8], kCurrentSource);
    addAll(s[8], {{L, -10, -20, -10, 20}});
    setPins(s[8], kFourPins, {-20, -35}, 2);

    InitComp(s[9], ctTxLine);
    addAll(s[9], {{L, -7, -10, -7, 10},
                  {L, 7, -10, 7, 10},
                  {L, 0, -20, 0, -10},
                  {L, -5, -10, 5, -10},
                  {L, 5, -10, 5, 10},
                  {L, 5, 10, -5, 10},
                  {L, -5, 10, -5, -10},
                  {L, 0, 10, 0, 20},
                  {L, -5, -10, 5, -5},
                  {L, -5, -5, 5, 0},
                  {L, -5, 0, 5, 5},
                  {L, -5, 5, 5, 10},
                  {L, 5, -10, -5, -5},
                  {L, 5, -5, -5, 0},
                  {L, 5, 0, -5, 5},
                  {L, 5, 5, -5, 10}});
    setPins(s[9], kTwoPins, {10, 0}, 1);

    InitComp(s[11], ctPort1);
    addAll(s[11], kPortOctagon);
    addAll(s[11], {{L, 0, -5, 0, 5},
                   {L, 0, -5, -3, -3},
                   {L, -2, 5, 3, 5},
                   {L, 0, 10, 0, 20},
                   {L, -5, 20, 6, 20},
                   {L, -3, 22, 4, 22},
                   {L, 0, 24, 1, 24}});
    // Port 1 connects on its right and port 2 on its left, at x = -20. The earth sign below the
    // octagon belongs to the drawing only and is not a pin.
    setPins(s[11], {{20, 0}}, {-10, -25}, 4);

    InitComp(s[12], ctPort2);
    addAll(s[12], kPortOctagon);
    addAll(s[12], {{L, -3, -5, 3, -5},
                   {L, -3, -5, -5, -3},
                   {L, 3, -5, 5, -3},
                   {L, 5, -3, 5, 0},
                   {L, 5, 0, -5, 5},
                   {L, -5, 5, 6, 5},
                   {L, 0, 10, 0, 20},
                   {L, -5, 20, 6, 20},
                   {L, -3, 22, 4, 22},
                   {L, 0, 24, 1, 24}});
    setPins(s[12], {{-20, 0}}, {-10, -25}, 5);

    InitComp(s[13], ctOnePortBlock);
    addAll(s[13], {{L, -12, -12, 12, -12},
                   {L, 12, -12, 12, 12},
                   {L, 12, 12, -12, 12},
                   {L, -12, 12, -12, -12},
                   {L, 0, 12, 0, 20},
                   {L, 0, -12, 0, -20}});
    setPins(s[13], kTwoPins, {17, 8}, 1);

    InitComp(s[14], ctTwoPortBlock);
    addAll(s[14], {{L, -20, -20, 20, -20},
                   {L, 20, -20, 20, 20},
                   {L, 20, 20, -20, 20},
                   {L, -20, 20, -20, -20},
                   {L, -10, -5, 10, -5},
                   {L, 10, -5, 5, -10},
                   {L, -30, -10, -20, -10},
                   {L, 30, -10, 20, -10},
                   {L, 0, 20, 0, 30}});
    setPins(s[14], {{-30, -10}, {30, -10}, {0, 30}}, {-25, -35}, 2);

    InitComp(s[15], ctTransformer);
    addAll(s[15], kLeftWinding);
    addAll(s[15], kCore);
    addAll(s[15], kRightWinding);
    setPins(s[15], kFourPins, {10, 0}, 1);

    InitComp(s[16], ctMutual);
    addAll(s[16], kLeftWinding);
    addAll(s[16], kRightWinding);
    setPins(s[16], kFourPins, {10, 0}, 1);

    InitComp(s[17], ctBipolar);
    addAll(s[17], {{L, 0, -10, 0, 10},
                   {L, -10, 0, 0, 0},
                   {L, 0, -5, 10, -10},
                   {L, 0, 5, 10, 10},
                   {L, 10, 10, 10, 20},
                   {L, 10, -10, 10, -20},
                   {L, 10, 10, 6, 10},
                   {L, 10, 10, 10, 5},
                   {L, 6, 10, 10, 5}});
    // The pin count is 5 although the outline has three lead ends: the last two pins both sit at
    // the origin, and code that walks the pins by count meets them as well.
    setPins(s[17], {{10, -20}, {-10, 0}, {10, 20}, {0, 0}, {0, 0}}, {10, 0}, 2);
}
