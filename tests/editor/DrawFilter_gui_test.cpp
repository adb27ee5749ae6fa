// A complete filter drawn with the mouse tools alone simulates as the same
// filter loaded from its file, and as its ladder worked out by hand.
#include "core/SchemaFile.h"
#include "core/Simdeclr.h"
#include "core/widgets/ToleranceEdit.h"
#include "editor/Capedit.h"
#include "editor/EditorState.h"
#include "editor/Indedit.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SheetFixture.h"

#include <cmath>
#include <complex>
#include <memory>
#include <vector>

namespace {

using DrawFilter = SheetFixture;

// The seven-pole low-pass of examples/lowpass7.cct: shunt C, series L, ... shunt C.
constexpr double kC[4] = {14.17e-12, 57.36e-12, 57.36e-12, 14.17e-12};
constexpr double kL[3] = {99.23e-9, 159.2e-9, 99.23e-9};
constexpr const char* kCText[4] = {"14.17p", "57.36p", "57.36p", "14.17p"};
constexpr const char* kLText[3] = {"99.23n", "159.2n", "99.23n"};

// |S21| in dB of the lossless ladder between 50 ohm ports, from its ABCD matrix.
double ladderS21dB(double f)
{
    using C = std::complex<double>;
    const double w = 2 * M_PI * f;
    C a = 1, b = 0, c = 0, d = 1;
    auto cascade = [&](C a2, C b2, C c2, C d2) {
        const C na = a * a2 + b * c2, nb = a * b2 + b * d2, nc = c * a2 + d * c2, nd = c * b2 + d * d2;
        a = na, b = nb, c = nc, d = nd;
    };
    for (int k = 0; k < 4; ++k) {
        cascade(1, 0, C(0, w * kC[k]), 1);
        if (k < 3)
            cascade(1, C(0, w * kL[k]), 0, 1);
    }
    const double z0 = 50;
    return 20 * std::log10(std::abs(2.0 / (a + b / z0 + c * z0 + d)));
}

} // namespace

TEST_F(DrawFilter, TheLowPassDrawnWithTheMouseSimulatesAsTheExample)
{
    // Parts first: the four capacitors standing, their grounds, then the inductors lying.
    for (int k = 0; k < 4; ++k) {
        Trigger("Capacitor1");
        WhenShown<TCapeditDlg>([k](TCapeditDlg* d) {
            Retype(d->ToleranceEdit1, kCText[k]);
            Press(d, "OK");
        });
        SheetClick(200 + 160 * k, 340);
        Trigger("Gnd1");
        SheetClick(200 + 160 * k, 370);
    }
    Trigger("RotateComp1");
    for (int k = 0; k < 3; ++k) {
        Trigger("Inductor1");
        WhenShown<TindeditDlg>([k](TindeditDlg* d) {
            Retype(d->ToleranceEdit1, kLText[k]);
            Press(d, "OK");
        });
        SheetClick(280 + 160 * k, 300);
    }
    Trigger("RotateComp1");
    Trigger("Port11");
    SheetClick(120, 300);
    Trigger("Port21");
    SheetClick(760, 300);
    // The wires, each pressed, dragged and released.
    Trigger("ConnectingWire1");
    for (int x : {200, 360, 520, 680}) {
        SheetDrag({x - 60, 300}, {x, 300});
        SheetDrag({x, 300}, {x, 320});
        SheetDrag({x, 300}, {x + 60, 300});
    }
    Trigger("SelectCursor1");
    EXPECT_EQ(dd().numcomps, 11);
    // The example's twelve wires and a zero-length one joining each capacitor to its ground.
    EXPECT_EQ(dd().numshorts, 16);
    SaveScreenshot(window.get(), "sheet_drawn_lowpass7");

    // The example's sweep and traces, then a run of the drawn filter.
    auto example = std::make_unique<Tschema>();
    LoadSchemaFile(*example, std::string(TARVO_EXAMPLES) + "/lowpass7.cct");
    TheSchema.Xax = example->Xax;
    TheSchema.Y1ax = example->Y1ax;
    TheSchema.Y2ax = example->Y2ax;
    TheSchema.plotformat = example->plotformat;
    {
        ScriptedMessageBoxes none;
        Trigger("Run1");
    }
    const std::vector<RecordedPoint> drawn = sink.points;
    ASSERT_EQ(drawn.size(), std::size_t(example->Xax.numpoints + 1));

    // The same filter opened from its file.
    {
        ScriptedMessageBoxes boxes{MsgResult::No}; // "Save Changes to: "
        ScriptedFileDialogs files{CopyExample("lowpass7.cct", "lowpass7.cct")};
        Trigger("Open2");
        Trigger("Run1");
    }
    const std::vector<RecordedPoint> loaded = sink.points;
    ASSERT_EQ(loaded.size(), drawn.size());
    // The node order differs (the drawn wires come in another order), so the deep reflection
    // nulls near -100 dB agree to rounding only.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_DOUBLE_EQ(drawn[i].f, loaded[i].f);
        EXPECT_NEAR(drawn[i].y1, loaded[i].y1, 1e-6) << drawn[i].f;
        EXPECT_NEAR(drawn[i].y2, loaded[i].y2, 1e-6) << drawn[i].f;
        EXPECT_NEAR(drawn[i].y1, ladderS21dB(drawn[i].f), 1e-6) << drawn[i].f;
    }
}
