#include "simulation/Netlist.h"

#include "core/Connections.h"
#include "core/WireSpans.h"
#include "platform/MessageBox.h"
#include "simulation/WireLabels.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

int32_t NodeCount = 0;

namespace {

// Not owned. Without a sheet only the cursor change and the repaint are skipped; message boxes
// still appear.
TNetlistSheet* gSheet = nullptr;

// A finished node number is stored as a point with y = -1 and the number in x, so ground is number
// 0.
constexpr TPoint kGroundNode{0, -1};

void errorBox(const std::string& text)
{
    ShowMessageBox(text, MsgSymbol::Error, MsgButtons::Ok);
}

void arrowCursor()
{
    if (gSheet)
        gSheet->SetArrowCursor();
}

struct TNetLabel
{
    TPoint point;
    // Component pins that carry this label; ports are not counted.
    int32_t pins = 0;
};

struct TDanglingEnd
{
    int32_t wire;
    int32_t end; // 1 start, 2 finish
};

class TNumbering
{
public:
    explicit TNumbering(Tschema& schema) : schema_(schema), d_(schema.drawdat) {}
    bool Run();

private:
    // Capacity faults end the numbering at once: no marker and no node count
    // of a half-done numbering stays behind.
    bool refuse(const std::string& text)
    {
        d_.marks[0].x = 0;
        NodeCount = 0;
        arrowCursor();
        errorBox(text);
        return false;
    }
    // The phases of Run, in their order; false: the circuit is refused.
    bool joinWires();
    void placePortLeads();
    void carryLabels();
    bool groundPins();
    bool collectNodes();
    void markLonelyNodes();
    void numberNodes();
    bool checkConnections();

    bool bridgeDanglingWireEnds();
    // false: the label table is full.
    bool addNetLabel(TPoint p);
    void addMark(TPoint p);
    bool isGroundPoint(TPoint p) const { return grounds_.count(PointKey(p)) != 0; }
    template <class F> void forEachPin(F f)
    {
        for (int32_t i = 1; i <= d_.numcomps; ++i)
            for (int32_t k = 1; k <= d_.comps[i].nodes[0].x; ++k)
                f(d_.comps[i].nodes[k]);
    }

    Tschema& schema_;
    TDrawData& d_;
    std::vector<TNetLabel> labels_;
    // Where each label stands in labels_.
    std::unordered_map<std::uint64_t, size_t> labelAt_;
    std::unordered_set<std::uint64_t> grounds_;
    // The ports' lead ends before labels replace them: where their markers go.
    TPoint lead1_;
    TPoint lead2_;
    bool connected_ = true;
};

bool TNumbering::bridgeDanglingWireEnds()
{
    std::vector<TDanglingEnd> dangling;
    const int32_t n = d_.numshorts;
    // How many wire ends lie at each point: an end touches another wire when
    // more ends lie there than its own wire has.
    std::vector<std::uint64_t> ends;
    ends.reserve(2 * static_cast<size_t>(n));
    for (int32_t j = 1; j <= n; ++j) {
        ends.push_back(PointKey(d_.shorts[j].start));
        ends.push_back(PointKey(d_.shorts[j].finish));
    }
    std::sort(ends.begin(), ends.end());
    auto touchesOther = [&](int32_t i, TPoint e) {
        const auto range = std::equal_range(ends.begin(), ends.end(), PointKey(e));
        const auto own = (d_.shorts[i].start == e ? 1 : 0) + (d_.shorts[i].finish == e ? 1 : 0);
        return range.second - range.first > own;
    };
    for (int32_t i = 1; i <= n; ++i) {
        for (int32_t end = 1; end <= 2; ++end) {
            const TPoint e = end == 1 ? d_.shorts[i].start : d_.shorts[i].finish;
            if (touchesOther(i, e))
                continue;
            if (static_cast<int32_t>(dangling.size()) == kMaxDanglingEnds)
                return refuse("Too many unconnected wire ends (limit " + std::to_string(kMaxDanglingEnds) +
                              ")");
            dangling.push_back({i, end});
        }
    }
    // Only the wires there were before any bridge are targets: an end inside
    // none of them needs no search.
    const TWireSpans spans(d_, n);
    for (const auto& de : dangling) {
        const TshortRec& w = d_.shorts[de.wire];
        const TPoint e = de.end == 1 ? w.start : w.finish;
        if (!spans.Covers(e))
            continue;
        for (int32_t j = 1; j <= n; ++j) {
            const TshortRec target = d_.shorts[j];
            const bool vertical = target.start.x == target.finish.x && e.x == target.start.x &&
                                  StrictlyBetween(e.y, target.start.y, target.finish.y);
            const bool horizontal = target.start.y == target.finish.y && e.y == target.start.y &&
                                    StrictlyBetween(e.x, target.start.x, target.finish.x);
            for (bool hit : {vertical, horizontal}) {
                if (!hit)
                    continue;
                if (AddShortUnique(schema_, e.x, e.y, target.start.x, target.start.y) == TAddResult::Full)
                    return refuse(kTooManyShortsText);
            }
        }
    }
    return true;
}

bool TNumbering::addNetLabel(TPoint p)
{
    if (p == kGroundNode)
        return true;
    const auto at = labelAt_.find(PointKey(p));
    if (at != labelAt_.end()) {
        ++labels_[at->second].pins;
        return true;
    }
    if (static_cast<int32_t>(labels_.size()) == kMaxNetNodes)
        return false;
    labelAt_.emplace(PointKey(p), labels_.size());
    labels_.push_back({p, 1});
    return true;
}

// Pins at their drawn points, and a pin or wire end that lies inside a wire
// joined to it there: carrying labels compares wire ends only.
bool TNumbering::joinWires()
{
    for (int32_t i = 1; i <= d_.numcomps; ++i)
        ComputeComponentPins(d_.comps[i]);
    if (!SplitWiresAtAllPins(schema_)) {
        d_.marks[0].x = 0;
        NodeCount = 0;
        return false;
    }
    return bridgeDanglingWireEnds();
}

// A port joins the circuit at the far end of its lead, which points the way
// its orientation says.
void TNumbering::placePortLeads()
{
    TportRec& p1 = d_.P1;
    TportRec& p2 = d_.P2;
    p1.node = p1.crot == 1 ? TPoint{p1.pos.x + 20, p1.pos.y} : TPoint{p1.pos.x - 20, p1.pos.y};
    p2.node = p2.crot == 1 ? TPoint{p2.pos.x - 20, p2.pos.y} : TPoint{p2.pos.x + 20, p2.pos.y};
    lead1_ = p1.node;
    lead2_ = p2.node;
}

// Points joined by wires take one label, a point of their chain; the pins
// and the ports' leads then take their point's label.
void TNumbering::carryLabels()
{
    const int32_t n = d_.numshorts;
    std::vector<TWireCopy> copy(static_cast<size_t>(n) + 1);
    for (int32_t j = 1; j <= n; ++j)
        copy[j] = {d_.shorts[j].start, d_.shorts[j].finish};
    CarryWireLabels(copy);
    // Each copy now maps its finish to its label; a point relabelled by one
    // copy is compared again with the later ones. The copies by finish, in
    // order, give each point its chain of relabellings directly.
    std::vector<std::pair<std::uint64_t, int32_t>> byFinish;
    byFinish.reserve(static_cast<size_t>(n));
    for (int32_t j = 1; j <= n; ++j)
        byFinish.push_back({PointKey(copy[j].finish), j});
    std::sort(byFinish.begin(), byFinish.end());
    auto relabel = [&](TPoint& p) {
        int32_t after = 0;
        for (;;) {
            const auto it =
                std::lower_bound(byFinish.begin(), byFinish.end(), std::make_pair(PointKey(p), after + 1));
            if (it == byFinish.end() || it->first != PointKey(p))
                return;
            after = it->second;
            p = copy[after].start;
        }
    };
    forEachPin(relabel);
    relabel(d_.P1.node);
    relabel(d_.P2.node);
}

// Pins whose label is a ground symbol's are the ground node, which takes no number.
bool TNumbering::groundPins()
{
    grounds_.clear();
    int32_t symbols = 0;
    for (int32_t i = 1; i <= d_.numcomps; ++i) {
        if (d_.comps[i].ctype != ctGround)
            continue;
        // Symbols count, not the points they stand on.
        if (symbols == kMaxGroundSymbols)
            return refuse("Too many ground symbols (limit " + std::to_string(kMaxGroundSymbols) + ")");
        ++symbols;
        grounds_.insert(PointKey(d_.comps[i].nodes[1]));
    }
    forEachPin([&](TPoint& p) {
        if (isGroundPoint(p))
            p = kGroundNode;
    });
    return true;
}

// The other labels are the nodes, in the order the pins first name them.
bool TNumbering::collectNodes()
{
    labels_.clear();
    labelAt_.clear();
    bool labelsFit = true;
    forEachPin([&](TPoint& p) { labelsFit = labelsFit && addNetLabel(p); });
    if (!labelsFit)
        return refuse("Too many nodes (limit " + std::to_string(kMaxNetNodes) + ")");
    NodeCount = static_cast<int32_t>(labels_.size());
    return true;
}

// Markers beyond the array's 50 are not kept; the unconnected message
// already refuses the circuit.
void TNumbering::addMark(TPoint p)
{
    if (d_.marks[0].x < MaxMarks) {
        d_.marks[0].x += 1;
        d_.marks[d_.marks[0].x] = p;
    }
}

// A node that only one pin reaches, and no port, leaves that pin unconnected:
// a marker shows where.
void TNumbering::markLonelyNodes()
{
    connected_ = true;
    d_.marks[0].x = 0;
    for (const auto& label : labels_) {
        if (label.pins <= 1 && !(label.point == d_.P1.node) && !(label.point == d_.P2.node)) {
            connected_ = false;
            addMark(label.point);
        }
    }
}

// Numbers k go to label k in turn, written into the pins and ports as (k, -1).
void TNumbering::numberNodes()
{
    TportRec& p1 = d_.P1;
    TportRec& p2 = d_.P2;
    // A label shaped like a number could take pins numbered before it;
    // otherwise each pin takes its own label's.
    bool numberShaped = false;
    std::vector<std::pair<std::uint64_t, int32_t>> byLabel;
    byLabel.reserve(labels_.size());
    for (int32_t k = 1; k <= NodeCount; ++k) {
        numberShaped = numberShaped || labels_[k - 1].point.y == -1;
        byLabel.push_back({PointKey(labels_[k - 1].point), k});
    }
    std::sort(byLabel.begin(), byLabel.end());
    if (numberShaped) {
        for (int32_t k = 1; k <= NodeCount; ++k) {
            const TPoint label = labels_[k - 1].point;
            const TPoint numbered{k, -1};
            forEachPin([&](TPoint& p) {
                if (p == label)
                    p = numbered;
            });
            if (p1.node == label)
                p1.node = numbered;
            if (p2.node == label)
                p2.node = numbered;
        }
    } else {
        auto number = [&](TPoint& p) {
            const auto it = std::lower_bound(byLabel.begin(), byLabel.end(), std::make_pair(PointKey(p), 0));
            if (it != byLabel.end() && it->first == PointKey(p))
                p = TPoint{it->second, -1};
        };
        forEachPin(number);
        number(p1.node);
        number(p2.node);
    }
}

// A placed port whose lead reached no node is unconnected too; a circuit
// needs a port and a component. False, after one box, when it may not run.
bool TNumbering::checkConnections()
{
    const TportRec& p1 = d_.P1;
    const TportRec& p2 = d_.P2;
    const bool p1Parked = p1.node.y != -1 && p1.pos.x < 0 && p1.pos.y < 0;
    const bool p2Parked = p2.node.y != -1 && p2.pos.x < 0 && p2.pos.y < 0;
    const bool noPort = p1Parked && p2Parked;
    if (PortPlaced(p1) && p1.node.y != -1) {
        connected_ = false;
        addMark(lead1_);
    }
    if (PortPlaced(p2) && p2.node.y != -1) {
        connected_ = false;
        addMark(lead2_);
    }
    const bool result = !(noPort || !connected_ || d_.numcomps == 0);
    // One box is enough: the first of the problems found. The markers are on
    // the sheet before it appears, so that they show while it is up.
    if (noPort || !connected_)
        arrowCursor();
    if (d_.marks[0].x >= 1 && gSheet)
        gSheet->Repaint();
    if (noPort)
        errorBox("You must place at least one measurement port");
    else if (!connected_)
        errorBox("Unconnected Node(s) - Check Circuit");
    else if (d_.numcomps == 0)
        errorBox("You must place at least one component");
    return result;
}

bool TNumbering::Run()
{
    if (!joinWires())
        return false;
    placePortLeads();
    carryLabels();
    if (!groundPins() || !collectNodes())
        return false;
    markLonelyNodes();
    numberNodes();
    return checkConnections();
}

} // namespace

// Handing back the previous sheet lets a caller put it back afterwards.
TNetlistSheet* SetNetlistSheet(TNetlistSheet* sheet)
{
    TNetlistSheet* previous = gSheet;
    gSheet = sheet;
    return previous;
}

bool BuildNetlist(Tschema& schema)
{
    return TNumbering(schema).Run();
}

bool BuildNetlist()
{
    return BuildNetlist(TheSchema);
}
