/*
 * Draws the calculator's small diagrams with a painter on a pixmap, in pixels from the top left
 * corner with y growing downwards. Each picture function makes one TSketch, whose shapes are
 * painted at once while its texts are queued, and ends with done, which paints the texts on top
 * and returns the pixmap. A caller that passes TPictureLabels also gets the drawing without its
 * texts and the box of each text. PictureButton then frames a finished picture for a page.
 */
#include "design/widgets/CalcPictures.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The picture functions use fixed coordinates chosen for this size, for example layers running
// from x = 10 to 190, so a new size means redrawing them.
constexpr int kWidth = 200;
constexpr int kHeight = 120;

// A white picture with a black pen and a small font. Its texts are written last,
// over the strokes, each noted with the box the font gives it.
class TSketch
{
public:
    TSketch() : pixmap_(kWidth, kHeight)
    {
        // Filled before the painter opens, as a pixmap must not be filled while it is being
        // painted on.
        pixmap_.fill(Qt::white);
        begin();
    }
    // Closes the painter for good, so it has to be the last call on a sketch.
    QPixmap done(TPictureLabels* labels)
    {
        // The painter is ended so that the copy holds the finished strokes and no text; begin then
        // reopens it with the same font, which keeps the measured boxes true.
        if (labels) {
            p_.end();
            labels->strokes = pixmap_.toImage();
            begin();
        }
        const QFontMetrics fm(p_.font());
        for (const auto& [at, t] : texts_) {
            p_.drawText(at, t);
            // A text is stored by its baseline while a box starts at its top, hence the
            // subtraction: a baseline at y = 25 with an ascent of 9 gives a box top of 16. Boxes
            // are appended in the order the texts were queued.
            if (labels)
                labels->boxes.emplace_back(static_cast<int>(std::floor(at.x())),
                                           static_cast<int>(std::floor(at.y())) - fm.ascent(),
                                           fm.horizontalAdvance(t), fm.height());
        }
        p_.end();
        return pixmap_;
    }
    QPainter& p() { return p_; }

    void line(double x1, double y1, double x2, double y2) { p_.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    // A text with its baseline's left end at (x, y).
    void text(double x, double y, const QString& t)
    {
        // An empty text means "no letter" to dimension and port; dropping it here also keeps an
        // empty box out of the labels.
        if (!t.isEmpty())
            texts_.emplace_back(QPointF(x, y), t);
    }
    // A text placed by its box: the anchor is the point of the box that the
    // alignment names (its top, bottom or middle, left, right or centre); the box is
    // then kept two pixels inside the picture.
    void label(double x, double y, const QString& t, Qt::Alignment align)
    {
        const QFontMetrics fm(p_.font());
        const int w = fm.horizontalAdvance(t);
        const int h = fm.height();
        // Bottom alignment puts the box above y and right alignment puts it left of x; with
        // neither flag nor a centre flag the anchor is the top left corner.
        double left = align & Qt::AlignRight ? x - w : align & Qt::AlignHCenter ? x - w / 2.0 : x;
        double top = align & Qt::AlignBottom ? y - h : align & Qt::AlignVCenter ? y - h / 2.0 : y;
        // A text 46 wide centred on x = 170 would start at 147 and end at 193, which fits; one 60
        // wide would start at 140 and end at 200, so it is moved to 138. std::clamp needs its
        // lower limit not above the upper, so a text may be at most 196 pixels wide.
        left = std::clamp(left, 2.0, static_cast<double>(kWidth - 2 - w));
        top = std::clamp(top, 2.0, static_cast<double>(kHeight - 2 - h));
        // text takes a baseline, so the ascent is added back to the top. Whole pixels make the box
        // that done reports agree with the one placed here.
        text(std::round(left), std::round(top) + fm.ascent(), t);
    }
    void filled(double x, double y, double w, double h, const QColor& c)
    {
        // drawRect also fills with the current brush, so the brush must be off here or it would
        // cover c. Pictures that set a brush for circles reset it afterwards.
        p_.fillRect(QRectF(x, y, w, h), c);
        p_.drawRect(QRectF(x, y, w, h));
    }
    // A dimension line with arrow heads from (x1, y1) to (x2, y2) and its letter.
    void dimension(double x1, double y1, double x2, double y2, const QString& t, double tx, double ty)
    {
        line(x1, y1, x2, y2);
        arrowHead(x1, y1, x2, y2);
        arrowHead(x2, y2, x1, y1);
        text(tx, ty, t);
    }
    void circle(double cx, double cy, double r) { p_.drawEllipse(QPointF(cx, cy), r, r); }
    void ground(double x, double y)
    {
        line(x, y, x, y + 6);
        line(x - 8, y + 6, x + 8, y + 6);
        line(x - 5, y + 9, x + 5, y + 9);
        line(x - 2, y + 12, x + 2, y + 12);
    }
    // A two-terminal part drawn along x from x1 to x2 at y.
    void resistor(double x1, double x2, double y, const QString& t)
    {
        // The body is 24 long around the middle and the leads take the rest, so x2 - x1 should be
        // at least 24. From 18 to 95 the middle is 56.5 and the body runs from 44.5 to 68.5.
        const double m = (x1 + x2) / 2;
        line(x1, y, m - 12, y);
        p_.drawRect(QRectF(m - 12, y - 4, 24, 8));
        line(m + 12, y, x2, y);
        label(m, y - 4 - 2, t, Qt::AlignHCenter | Qt::AlignBottom);
    }
    void inductor(double x1, double x2, double y, const QString& t)
    {
        const double m = (x1 + x2) / 2;
        line(x1, y, m - 12, y);
        // Three half circles of 8 fill the same 24 pixels as a resistor's body. Qt counts arc
        // angles in sixteenths of a degree, so 180 * 16 is the upper half turn.
        for (int i = 0; i < 3; ++i)
            p_.drawArc(QRectF(m - 12 + 8 * i, y - 4, 8, 8), 0, 180 * 16);
        line(m + 12, y, x2, y);
        label(m, y - 4 - 2, t, Qt::AlignHCenter | Qt::AlignBottom);
    }
    void capacitor(double x1, double x2, double y, const QString& t)
    {
        const double m = (x1 + x2) / 2;
        line(x1, y, m - 3, y);
        line(m - 3, y - 7, m - 3, y + 7);
        line(m + 3, y - 7, m + 3, y + 7);
        line(m + 3, y, x2, y);
        label(m, y - 7 - 2, t, Qt::AlignHCenter | Qt::AlignBottom);
    }
    // The same parts standing from (x, y1) down to (x, y2).
    void shuntCapacitor(double x, double y1, double y2, const QString& t)
    {
        // From y = 30 to 90 the middle is 60, so the plates lie at 57 and 63. The text starts
        // three pixels right of the plates, at their middle height.
        const double m = (y1 + y2) / 2;
        line(x, y1, x, m - 3);
        line(x - 7, m - 3, x + 7, m - 3);
        line(x - 7, m + 3, x + 7, m + 3);
        line(x, m + 3, x, y2);
        label(x + 7 + 3, m, t, Qt::AlignLeft | Qt::AlignVCenter);
    }
    // A terminal mark with its name above it.
    void port(double x, double y, const QString& t)
    {
        // The circle has radius 3, so a lead that should touch its rim starts or ends three pixels
        // from the centre: a port at x = 20 is met at 23.
        circle(x, y, 3);
        label(x, y - 3 - 3, t, Qt::AlignHCenter | Qt::AlignBottom);
    }

private:
    void begin()
    {
        // Ending a painter discards its settings, so font, pen and smoothing are set on each
        // opening. label and done measure with this font and rely on it being the same both times.
        p_.begin(&pixmap_);
        p_.setRenderHint(QPainter::Antialiasing);
        QFont f = p_.font();
        f.setPointSize(8);
        p_.setFont(f);
        p_.setPen(QPen(Qt::black, 1));
    }
    void arrowHead(double x1, double y1, double x2, double y2)
    {
        // The tip is the second point. The line is built from there back towards the first, and
        // since setLength and setAngle keep a line's start fixed, both strokes leave the tip, 25
        // degrees to either side. dimension swaps the ends for its other head.
        const QLineF l(QPointF(x2, y2), QPointF(x1, y1));
        QLineF a = l;
        a.setLength(5);
        a.setAngle(l.angle() + 25);
        QLineF b = l;
        b.setLength(5);
        b.setAngle(l.angle() - 25);
        p_.drawLine(a);
        p_.drawLine(b);
    }

    // Declared before the painter and so destroyed after it; a painter must not outlive the pixmap
    // it paints on.
    QPixmap pixmap_;
    QPainter p_;
    // Baseline start and text, held back until done so that later strokes cannot cover them.
    std::vector<std::pair<QPointF, QString>> texts_;
};

const QColor kCopper(214, 140, 60);
const QColor kDielectric(200, 220, 170);

void coupledLines(TSketch& s, bool betweenPlanes)
{
    if (betweenPlanes) {
        s.filled(10, 15, 180, 80, kDielectric);
        s.filled(10, 10, 180, 5, kCopper);
    } else {
        s.filled(10, 55, 180, 40, kDielectric);
    }
    s.filled(10, 95, 180, 5, kCopper);
    // Without the upper plane the strips, 5 thick, sit on the dielectric: 50 + 5 is its top edge
    // at 55. Between the planes they float near the middle of the layer from 15 to 95.
    const double y = betweenPlanes ? 52 : 50;
    s.filled(45, y, 45, 5, kCopper);
    s.filled(110, y, 45, 5, kCopper);
    s.dimension(45, y - 8, 90, y - 8, "W", 63, y - 12);
    s.dimension(90, y + 14, 110, y + 14, "A", 97, y + 26);
}

} // namespace

QPixmap PlateCapacitorPicture(TPictureLabels* labels)
{
    TSketch s;
    s.filled(40, 30, 110, 6, kCopper);
    s.filled(40, 36, 110, 30, kDielectric);
    s.filled(40, 66, 110, 6, kCopper);
    s.line(95, 30, 95, 12);
    s.line(95, 72, 95, 95);
    s.text(85, 25, "A");
    // Spans the dielectric from 36 to 66, that is, the spacing between the plates' inner faces.
    s.dimension(165, 36, 165, 66, "S", 172, 55);
    s.text(88, 56, "D");
    return s.done(labels);
}

QPixmap AirCoilPicture(TPictureLabels* labels)
{
    TSketch s;
    // Five turns of 22 run from x = 45 to 155, where the leads and the length mark also begin and
    // end.
    for (int i = 0; i < 5; ++i)
        s.p().drawEllipse(QRectF(45 + 22 * i, 35, 22, 40));
    s.line(20, 75, 45, 75);
    s.line(155, 75, 180, 75);
    s.dimension(45, 95, 155, 95, "Length", 83, 110);
    s.dimension(170, 35, 170, 75, "", 0, 0);
    // Over the coil's height mark, clear of the picture's edge by the font's measure.
    s.label(170, 35 - 3, "Diameter", Qt::AlignHCenter | Qt::AlignBottom);
    return s.done(labels);
}

QPixmap SpiralPicture(TPictureLabels* labels)
{
    TSketch s;
    // Three turns inwards: right, down and left the full side, then each pair
    // of sides one pitch shorter than the pair before.
    constexpr double side = 80;
    constexpr double pitch = 12;
    const QPointF step[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    QPainterPath path;
    QPointF at(55, 10);
    path.moveTo(at);
    for (int i = 0; i < 12; ++i) {
        // After the first side they come in pairs, each pair a pitch shorter.
        const int pair = (i - 1) / 2;
        // The lengths come out as 80, 80, 80, 68, 68, 56, 56 and so on down to 20. The fourth side
        // climbs 68 from y = 90 to 22, one pitch below the start at 10, so the next turn lies
        // inside the first.
        const double length = i == 0 ? side : side - pitch * pair;
        at += step[i % 4] * length;
        path.lineTo(at);
    }
    s.p().setPen(QPen(kCopper.darker(), 3));
    s.p().drawPath(path);
    // Back to the thin black pen, or the dimension below would be drawn in thick copper.
    s.p().setPen(QPen(Qt::black, 1));
    // The side's length under the spiral, its letter below the line.
    s.dimension(55, 97, 135, 97, "", 0, 0);
    s.label(95, 99, "A", Qt::AlignHCenter | Qt::AlignTop);
    s.text(150, 40, "w = s");
    return s.done(labels);
}

QPixmap StubPicture(TPictureLabels* labels)
{
    TSketch s;
    s.port(20, 50, "Zin");
    s.filled(23, 45, 140, 10, kCopper);
    // The far end runs to ground, so this is a shorted stub.
    s.line(163, 50, 175, 50);
    s.ground(175, 50);
    s.dimension(23, 75, 163, 75, "L", 90, 90);
    s.text(80, 40, "Zo");
    return s.done(labels);
}

QPixmap MicrostripPicture(TPictureLabels* labels)
{
    TSketch s;
    s.filled(10, 55, 180, 40, kDielectric);
    s.filled(10, 95, 180, 5, kCopper);
    // The strip's lower edge, 47 + 8, meets the dielectric's top at 55. T measures the strip and H
    // the dielectric, and both marks share that edge.
    s.filled(70, 47, 60, 8, kCopper);
    s.dimension(70, 38, 130, 38, "W", 96, 33);
    s.dimension(145, 47, 145, 55, "", 0, 0);
    s.label(149, 46, "T", Qt::AlignLeft | Qt::AlignBottom);
    s.dimension(30, 55, 30, 95, "H", 36, 80);
    s.text(100, 80, "Er");
    return s.done(labels);
}

QPixmap StriplinePicture(TPictureLabels* labels)
{
    TSketch s;
    s.filled(10, 15, 180, 80, kDielectric);
    s.filled(10, 10, 180, 5, kCopper);
    s.filled(10, 95, 180, 5, kCopper);
    // Centred on y = 55, midway between the planes. S below measures from plane to plane, strip
    // included.
    s.filled(75, 51, 50, 8, kCopper);
    s.dimension(75, 44, 125, 44, "W", 96, 40);
    s.text(130, 60, "T");
    s.dimension(30, 15, 30, 95, "S", 36, 58);
    s.text(150, 80, "Er");
    return s.done(labels);
}

QPixmap CoaxPicture(TPictureLabels* labels)
{
    TSketch s;
    // Circles take the painter's brush. The outer one comes first because it would otherwise paint
    // over the inner conductor.
    s.p().setBrush(kDielectric);
    s.circle(100, 60, 45);
    s.p().setBrush(kCopper);
    s.circle(100, 60, 15);
    s.p().setBrush(Qt::NoBrush);
    s.dimension(55, 60, 145, 60, "", 0, 0);
    s.text(150, 30, "D");
    s.dimension(85, 85, 115, 85, "d", 97, 100);
    return s.done(labels);
}

QPixmap FlatTwinPicture(TPictureLabels* labels)
{
    TSketch s;
    s.p().setBrush(kCopper);
    s.circle(60, 55, 18);
    s.circle(140, 55, 18);
    s.p().setBrush(Qt::NoBrush);
    s.dimension(60, 95, 140, 95, "s", 97, 110);
    // These lines drop from the conductors' centres through the mark at y = 95, showing that s is
    // measured from centre to centre.
    s.line(60, 55, 60, 100);
    s.line(140, 55, 140, 100);
    s.dimension(42, 25, 78, 25, "d", 57, 18);
    return s.done(labels);
}

QPixmap CoupledMicrostripPicture(TPictureLabels* labels)
{
    TSketch s;
    coupledLines(s, false);
    return s.done(labels);
}

QPixmap CoupledStriplinePicture(TPictureLabels* labels)
{
    TSketch s;
    coupledLines(s, true);
    return s.done(labels);
}

QPixmap LumpedCouplerPicture(TPictureLabels* labels)
{
    TSketch s;
    // The ports are numbered clockwise from the upper left, so 4 is at the lower left, under 1.
    s.port(15, 30, "1");
    s.port(185, 30, "2");
    s.port(15, 90, "4");
    s.port(185, 90, "3");
    s.inductor(18, 182, 30, "L1");
    s.inductor(18, 182, 90, "L1");
    // Both x values fall on the straight leads of the inductors, whose coils occupy 88 to 112, so
    // the capacitors join line to line beside the coils.
    for (double x : {40.0, 160.0})
        s.shuntCapacitor(x, 30, 90, "C1");
    s.label(100, 118, "C2 to ground at each port", Qt::AlignHCenter | Qt::AlignBottom);
    return s.done(labels);
}

QPixmap QuarterWaveCouplerPicture(TPictureLabels* labels)
{
    TSketch s;
    s.port(15, 35, "in");
    s.port(185, 35, "out");
    s.filled(18, 31, 164, 8, kCopper);
    s.text(85, 25, "lambda/4");
    // Starts at the strip's lower edge, 31 + 8, and ends at 80, the upper rim of the port drawn
    // next.
    s.shuntCapacitor(100, 39, 80, "C1");
    s.port(100, 83, "");
    s.text(110, 100, "coupled (Zo)");
    return s.done(labels);
}

QPixmap TransformerCouplerPicture(TPictureLabels* labels)
{
    TSketch s;
    s.port(15, 40, "in");
    s.port(185, 40, "out");
    s.line(18, 40, 182, 40);
    s.p().drawEllipse(QRectF(80, 28, 40, 24));
    s.text(88, 22, "n1");
    // Four arcs of 15 span x = 70 to 130, and their ends lie at half their height, y = 65 + 7. The
    // two leads below attach at those points.
    for (int i = 0; i < 4; ++i)
        s.p().drawArc(QRectF(70 + 15 * i, 65, 15, 14), 0, 180 * 16);
    s.line(70, 72, 40, 72);
    s.line(130, 72, 160, 72);
    s.text(92, 95, "n2");
    s.port(160, 72, "");
    s.text(140, 95, "coupled");
    s.ground(40, 72);
    return s.done(labels);
}

QPixmap ResistiveSplitterPicture(TPictureLabels* labels)
{
    TSketch s;
    s.port(15, 60, "in");
    s.resistor(18, 95, 60, "R");
    // The common node: the input resistor ends on this bar and both output resistors start from
    // it.
    s.line(95, 30, 95, 90);
    s.resistor(95, 182, 30, "R");
    s.resistor(95, 182, 90, "R");
    s.port(185, 30, "out");
    s.port(185, 90, "out");
    return s.done(labels);
}

QPixmap WilkinsonPicture(TPictureLabels* labels)
{
    TSketch s;
    s.port(12, 60, "in");
    s.line(15, 60, 60, 60);
    // Taps the input line at y = 60; its lower end at 84 is where the ground symbol begins.
    s.shuntCapacitor(26, 60, 84, "C2");
    s.ground(26, 84);
    s.line(60, 25, 60, 95);
    s.inductor(60, 140, 25, "L");
    s.inductor(60, 140, 95, "L");
    s.line(140, 25, 182, 25);
    s.line(140, 95, 182, 95);
    s.port(185, 25, "out");
    s.port(185, 95, "out");
    s.line(160, 25, 160, 45);
    // Drawn by hand because resistor draws horizontally. The leads and this body join the two
    // outputs from y = 25 to 95.
    s.p().drawRect(QRectF(156, 45, 8, 30));
    s.line(160, 75, 160, 95);
    s.text(167, 64, "R");
    s.label(100, 118, "C1 to ground at each output", Qt::AlignHCenter | Qt::AlignBottom);
    return s.done(labels);
}

QLabel* PictureButton(QWidget* parent, const QPixmap& picture)
{
    auto* label = new QLabel(parent);
    label->setPixmap(picture);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    // Two spare pixels on each side leave room for the frame around the picture. Despite the
    // raised look this is a plain label with no click handling.
    label->setFixedSize(picture.size() + QSize(4, 4));
    label->setAlignment(Qt::AlignCenter);
    return label;
}
