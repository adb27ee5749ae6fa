#include "editor/ModelPictures.h"

#include "platform/Canvas.h"
#include "platform/QtCanvas.h"

#include <QRect>
#include <vector>

#include <array>
#include <cmath>
#include <functional>

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Black = 0x000000;
constexpr int32_t Blue = 0x800000;

// A canvas that notes where each text goes and, for the labels' test, can leave
// the texts out.
class TLabelCanvas : public TQtCanvas
{
public:
    TLabelCanvas(QImage& image, bool texts) : TQtCanvas(image), texts_(texts) {}
    void TextOut(int32_t x, int32_t y, const std::string& text) override
    {
        if (!text.empty() && FontSize() > 0)
            boxes.emplace_back(x, y, TextWidth(text), TextHeight(text));
        if (texts_)
            TQtCanvas::TextOut(x, y, text);
    }
    std::vector<QRect> boxes;

private:
    bool texts_;
};

QImage paint(int w, int h, const std::function<void(TCanvas&)>& draw, bool texts, std::vector<QRect>* boxes)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    TLabelCanvas canvas(image, texts);
    canvas.SetBrushColor(White);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.FillRect(0, 0, w, h);
    canvas.SetPenColor(Black);
    canvas.SetFontSize(7);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    draw(canvas);
    if (boxes)
        *boxes = canvas.boxes;
    return image;
}

// Draws on a white image of that size; with labels, also without its texts.
QImage picture(int w, int h, const std::function<void(TCanvas&)>& draw, TPictureLabels* labels = nullptr)
{
    QImage image = paint(w, h, draw, true, labels ? &labels->boxes : nullptr);
    if (labels)
        labels->strokes = paint(w, h, draw, false, nullptr);
    return image;
}

// A label centred on x, its top edge at top, or its bottom edge two pixels above bottom.
void labelBelow(TCanvas& c, int x, int top, const char* text)
{
    c.SetFontColor(Blue);
    c.TextOut(x - c.TextWidth(text) / 2, top, text);
}
void labelAbove(TCanvas& c, int x, int bottom, const char* text)
{
    c.SetFontColor(Blue);
    c.TextOut(x - c.TextWidth(text) / 2, bottom - 2 - c.TextHeight(text), text);
}

// A two-terminal element 40 long, from (x, y) to the right or, vertical, downwards.
struct Place
{
    int x;
    int y;
    bool vertical = false;

    TCanvasPoint at(int u, int v) const
    {
        return vertical ? TCanvasPoint{x - v, y + u} : TCanvasPoint{x + u, y + v};
    }
};

void line(TCanvas& c, TCanvasPoint a, TCanvasPoint b)
{
    c.MoveTo(a.x, a.y);
    c.LineTo(b.x, b.y);
    c.SetPixel(b.x, b.y, c.PenColor());
}

void label(TCanvas& c, const Place& p, const char* text)
{
    const TCanvasPoint q = p.vertical ? p.at(14, -8) : p.at(12, -16);
    c.SetFontColor(Blue);
    c.TextOut(q.x, q.y, text);
}

void resistor(TCanvas& c, const Place& p, const char* name)
{
    line(c, p.at(0, 0), p.at(10, 0));
    const TCanvasPoint a = p.at(10, -4);
    const TCanvasPoint b = p.at(30, 4);
    c.Rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1);
    line(c, p.at(30, 0), p.at(40, 0));
    label(c, p, name);
}

void capacitor(TCanvas& c, const Place& p, const char* name)
{
    line(c, p.at(0, 0), p.at(17, 0));
    line(c, p.at(17, -7), p.at(17, 7));
    line(c, p.at(23, -7), p.at(23, 7));
    line(c, p.at(23, 0), p.at(40, 0));
    label(c, p, name);
}

void inductor(TCanvas& c, const Place& p, const char* name)
{
    line(c, p.at(0, 0), p.at(4, 0));
    for (int k = 0; k < 4; ++k) {
        const int u = 4 + 8 * k;
        const TCanvasPoint a = p.at(u, -4);
        const TCanvasPoint b = p.at(u + 8, 4);
        const TCanvasPoint from = p.at(u + 8, 0);
        const TCanvasPoint to = p.at(u, 0);
        c.Arc(a.x, a.y, b.x, b.y, from.x, from.y, to.x, to.y);
    }
    line(c, p.at(36, 0), p.at(40, 0));
    label(c, p, name);
}

// A current source pointing from its start to its end.
void currentSource(TCanvas& c, const Place& p, const char* name)
{
    line(c, p.at(0, 0), p.at(12, 0));
    const TCanvasPoint m = p.at(20, 0);
    c.Ellipse(m.x - 8, m.y - 8, m.x + 9, m.y + 9);
    line(c, p.at(15, 0), p.at(25, 0));
    line(c, p.at(25, 0), p.at(22, -3));
    line(c, p.at(25, 0), p.at(22, 3));
    line(c, p.at(28, 0), p.at(40, 0));
    label(c, p, name);
}

void terminal(TCanvas& c, int x, int y, const char* name, int dx, int dy)
{
    c.Ellipse(x - 2, y - 2, x + 3, y + 3);
    c.SetFontColor(Black);
    c.TextOut(x + dx, y + dy, name);
}

} // namespace

QImage CapacitorModelPicture(TPictureLabels* labels)
{
    // Ls in series with C, across which Rp takes the losses. The labels stand clear
    // of the strokes by the font's measure: above the coil and the plates, below Rp.
    return picture(
        120, 66,
        [](TCanvas& c) {
            terminal(c, 4, 34, "", 0, 0);
            line(c, {6, 34}, {10, 34});
            inductor(c, {10, 34}, "");
            labelAbove(c, 30, 34 - 4, "Ls");
            line(c, {50, 24}, {50, 46});
            line(c, {90, 24}, {90, 46});
            capacitor(c, {50, 24}, "");
            labelAbove(c, 70, 24 - 7, "C");
            resistor(c, {50, 46}, "");
            labelBelow(c, 70, 46 + 4 + 3, "Rp");
            line(c, {90, 34}, {112, 34});
            terminal(c, 114, 34, "", 0, 0);
        },
        labels);
}

QImage InductorModelPicture(TPictureLabels* labels)
{
    // L with its series loss R, and the winding capacitance Cp across both; Cp's
    // label stands below its plates, wholly inside the picture.
    return picture(
        120, 68,
        [](TCanvas& c) {
            terminal(c, 4, 34, "", 0, 0);
            line(c, {6, 34}, {20, 34});
            line(c, {20, 22}, {20, 46});
            line(c, {100, 22}, {100, 46});
            inductor(c, {20, 22}, "");
            labelAbove(c, 40, 22 - 4, "L");
            resistor(c, {60, 22}, "");
            labelAbove(c, 80, 22 - 4, "R");
            line(c, {20, 46}, {40, 46});
            capacitor(c, {40, 46}, "");
            labelBelow(c, 60, 46 + 7 + 3, "Cp");
            line(c, {80, 46}, {100, 46});
            line(c, {100, 34}, {112, 34});
            terminal(c, 114, 34, "", 0, 0);
        },
        labels);
}

QImage BipolarModelPicture(TPictureLabels* labels)
{
    return picture(
        190, 196,
        [](TCanvas& c) {
            // Base: Rbb and Lb to the inner node.
            terminal(c, 6, 80, "B", -4, 4);
            line(c, {8, 80}, {14, 80});
            resistor(c, {14, 80}, "Rbb");
            inductor(c, {54, 80}, "Lb");
            line(c, {94, 80}, {120, 80});
            // Collector: Ro, the current source beta x ib and Ccb side by side.
            line(c, {120, 80}, {120, 60});
            line(c, {85, 60}, {155, 60});
            line(c, {85, 20}, {155, 20});
            resistor(c, {85, 20, true}, "Ro");
            currentSource(c, {120, 20, true}, "");
            capacitor(c, {155, 20, true}, "Ccb");
            c.SetFontColor(Blue);
            c.TextOut(129, 24, "\u03B2ib");
            line(c, {120, 20}, {120, 8});
            terminal(c, 120, 6, "C", 6, -5);
            // Emitter: Re across Cbe, then Le.
            line(c, {120, 80}, {120, 96});
            line(c, {105, 96}, {135, 96});
            line(c, {105, 136}, {135, 136});
            resistor(c, {105, 96, true}, "Re");
            capacitor(c, {135, 96, true}, "Cbe");
            inductor(c, {120, 136, true}, "Le");
            line(c, {120, 176}, {120, 188});
            terminal(c, 120, 190, "E", 6, -4);
        },
        labels);
}

QImage CalculatorGlyph()
{
    return picture(16, 16, [](TCanvas& c) {
        c.SetBrushColor(0xC0C0C0);
        c.SetBrushStyle(TBrushStyle::Solid);
        c.Rectangle(2, 0, 14, 16);
        c.SetBrushColor(0x80FF80);
        c.Rectangle(4, 2, 12, 6);
        c.SetBrushColor(Black);
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                c.FillRect(4 + 3 * k, 8 + 2 * r, 6 + 3 * k, 9 + 2 * r);
    });
}

QImage WaveGlyph()
{
    return picture(16, 16, [](TCanvas& c) {
        std::array<TCanvasPoint, 16> wave;
        for (int x = 0; x < 16; ++x)
            wave[x] = {x, static_cast<int32_t>(std::lround(8 - 6 * std::sin(x * 3.14159265 / 4)))};
        c.SetPenColor(Blue);
        c.SetPenWidth(2);
        c.Polyline(wave);
    });
}
