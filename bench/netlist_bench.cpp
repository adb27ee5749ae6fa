// Node numbering of a large drawing, and drawing a schematic into an image.
#include "core/DrawSchema.h"
#include "core/SchemaFile.h"
#include "platform/MessageBox.h"
#include "platform/QtCanvas.h"
#include "simulation/Netlist.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

void ensureApp()
{
    // Statics, because QGuiApplication keeps a reference to argc and uses argv for as long as it
    // lives, which is beyond this call.
    static int argc = 1;
    static char name[] = "netlist_bench";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // The platform plugin is chosen while the application is constructed, so the variable has
        // to be set first. The offscreen plugin needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication app(argc, argv);
    }
}

// 48 resistors in a row joined by wires of 10-unit pieces, every joint with
// three dangling stubs: about 850 wires and 49 nodes.
void buildChain(Tschema& s)
{
    NewSchema(s);
    TDrawData& d = s.drawdat;
    // Port 1 at x = 10 has its lead end at 30, the left pin of the first resistor (centre 50).
    // Port 2 at 4790 reaches back to 4770, the right pin of the last.
    d.P1 = {{10, 100}, {}, 50, false, 1};
    d.P2 = {{4790, 100}, {}, 50, false, 1};
    for (int k = 0; k < 48; ++k) {
        ++d.numcomps;
        d.comps[d.numcomps] = TcomponentRec{};
        d.comps[d.numcomps].ctype = ctResistor;
        d.comps[d.numcomps].crot = 2;
        d.comps[d.numcomps].position = {100 * k + 50, 100};
    }
    auto wire = [&](int x1, int y1, int x2, int y2) { AddShortUnique(s, x1, y1, x2, y2); };
    // Joint k runs from 100k + 70, the right pin of resistor k, to 100k + 130, the left pin of the
    // next. 47 joints of 6 + 12 pieces make 846 wires.
    for (int k = 0; k + 1 < 48; ++k) {
        const int x0 = 100 * k + 70;
        for (int i = 0; i < 6; ++i)
            wire(x0 + 10 * i, 100, x0 + 10 * i + 10, 100);
        for (int stub = 0; stub < 3; ++stub)
            for (int i = 0; i < 4; ++i)
                wire(x0 + 10 * stub, 100 - 10 * i, x0 + 10 * stub, 90 - 10 * i);
    }
}

void BM_BuildNetlistChain(benchmark::State& state)
{
    auto schema = std::make_unique<Tschema>();
    buildChain(*schema);
    const int wires = schema->drawdat.numshorts;
    for (auto _ : state) {
        ScriptedMessageBoxes boxes;
        benchmark::DoNotOptimize(BuildNetlist(*schema));
    }
    state.counters["wires"] = wires;
    state.counters["nodes"] = NodeCount;
}
BENCHMARK(BM_BuildNetlistChain)->Unit(benchmark::kMicrosecond);

void BM_DrawSchemaLadder(benchmark::State& state)
{
    ensureApp();
    auto schema = std::make_unique<Tschema>();
    NewSchema(*schema);
    LoadSchemaFile(*schema, std::string(TARVO_EXAMPLES) + "/ladder50.cct");
    // Building the symbols here keeps that work out of the timed loop.
    BuildCompSymbols();
    QImage image(1500, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        // A new canvas for each pass, so its set-up is part of the measured time.
        TQtCanvas canvas(image);
        DrawSchema(*schema, canvas, 0, 0, 1, 1);
    }
}
BENCHMARK(BM_DrawSchemaLadder)->Unit(benchmark::kMillisecond);

} // namespace
