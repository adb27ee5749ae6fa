// Loads arbitrary bytes as a schematic and takes what loaded through the
// program's steps: draws it on a sheet and as a print, saves it, numbers its
// nodes, sweeps it into the result store, the table or the result file, and
// draws the chart. A fault or a refusal may end a step (the standard error box
// would show it); nothing may crash, and every number handed on is finite.
#include "core/DrawSchema.h"
#include "core/Environment.h"
#include "core/SchemaFile.h"
#include "platform/QtCanvas.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "results/GraphDraw.h"
#include "results/GraphStore.h"
#include "simulation/SimulationRun.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace {

// The store's sink, checking what the run hands on.
class CheckingSink : public TGraphStoreSink
{
public:
    void SetFreqRange(double start, double stop) override
    {
        finite({start, stop}, "frequency range");
        TGraphStoreSink::SetFreqRange(start, stop);
    }
    void AddPoint(double f, double y1, double y2, double cre, double cim, double r, double k) override
    {
        finite({f, y1, y2, cre, cim, r, k}, "point");
        TGraphStoreSink::AddPoint(f, y1, y2, cre, cim, r, k);
    }
    TDataTable* DataTable() override { return &table; }
    std::string ChooseResultFile() override { return ScratchPath("result.s2p"); }

    static void finite(std::initializer_list<double> values, const char* what)
    {
        for (double v : values)
            if (!std::isfinite(v))
                Finding(std::string("a ") + what + " that is not finite");
    }

    TDataTable table;
};

void noNonFiniteText(const std::string& text, const char* where)
{
    for (const char* word : {"nan", "NAN", "inf", "INF"})
        if (text.find(word) != std::string::npos)
            Finding(std::string("\"") + word + "\" in the " + where + ": " + text.substr(0, 200));
}

void draw(QImage& image, int m, int d)
{
    image.fill(Qt::white);
    TQtCanvas canvas(image);
    DrawSchema(TheSchema, canvas, 0, 0, m, d);
}

void simulate(std::uint8_t mode)
{
    static TSimulationRun* run = new TSimulationRun;
    static CheckingSink sink;
    static TSimulationSheet sheet; // does nothing: no cursor, no repaint, no box
    // Few points keep each input quick; the run's own limits still apply.
    TheSchema.Xax.numpoints = std::min(TheSchema.Xax.numpoints, 12);
    ToleranceMode = TolModeLower + mode % 4; // lower, nominal, upper or random
    SecondToleranceMode = mode % 5 < 2 ? TolModeNominal : TolModeRandom;
    CirclesOn = TheSchema.circleson;
    MatchMode = 0;
    AutoscaleAsked = false;
    SeedRandom(mode);
    try {
        run->Execute(sink, sheet);
        run->FinishRun(sink);
    } catch (const FloatFault&) {
        return;
    } catch (const IoError&) {
        return;
    }
    for (int r = 0; r < sink.table.RowCount(); ++r)
        for (int c = 0; c < TDataTable::ColCount; ++c)
            noNonFiniteText(sink.table.Cell(c, r), "table");
    if (TheSchema.plotformat == pfResultFile)
        noNonFiniteText(ReadFileBytes(ScratchPath("result.s2p")), "result file");
    static QImage chart(450, 300, QImage::Format_RGB32);
    chart.fill(Qt::black);
    TQtCanvas canvas(chart);
    DrawGraph(canvas, 0, 0, chart.width(), chart.height(), false);
}

} // namespace

// The font library keeps its caches until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    SetEnvironmentDefaults(Environment);
    NewSchema(TheSchema);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QuietDialogs(data, size);
    NewSchema(TheSchema);
    try {
        LoadSchemaFile(TheSchema, ScratchFile("in.cct", {reinterpret_cast<const char*>(data), size}));
    } catch (const IoError&) {
        return 0;
    }
    static QImage sheet(1500, 1000, QImage::Format_RGB32);
    static QImage page(400, 300, QImage::Format_RGB32);
    draw(sheet, 1, 1);
    draw(page, 5, 2);
    SaveSchemaFile(TheSchema, ScratchPath("saved.cct"));
    // The run numbers the nodes first.
    simulate(size > 0 ? data[size / 2] : 0);
    return 0;
}
