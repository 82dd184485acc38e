/*
 * Turns a model name into a measure object in two steps. rowFor finds the table row that holds the
 * name, and make builds the class that the row's Kind stands for. The two public functions share
 * rowFor, so the trace text and the object come from the same row. A name that matches no row
 * takes kFallback, so createFileMeasure does not report an unknown model by a null result.
 */
#include "file_measure_factory.h"

#include "curve_converters.h"
#include "fta412_measure.h"
#include "kandu_measure.h"
#include "kandu_vk58a_measure.h"
#include "mozel_nvx_measure.h"
#include "owa396g_measure.h"
#include "vxdqe_measure.h"

#include <cstdio>

namespace qfa {

namespace {

// One value for each class that make can build, not for each model: many names share a Kind. A new
// value needs a case in make, or it falls through to the VX652Measure at the end.
enum class Kind {
    VX652, VX412, VX412H, VX429, VX429B, VX429C, VX429BH, VXDQE, VXDQE5, WN412, WN412M, WN652NH,
    Kandu, Kandu431, KanduVK58A, Mozel, NVX652, NVX412, OWa396G, FTA412,
};

struct Row {
    // Unused places are null, which rowFor skips. A row with more than eight names does not
    // compile until the array is enlarged.
    const char* names[8];
    Kind kind;
    // Text for the log line only; it does not choose the class. UBRO396BH, for example, has the
    // trace UBRO396-VX429B but is built as VX429BHMeasure.
    const char* trace;
};

// In the order of comparison; the first equal name decides. The live library keeps a
// table of its own (libs/livestream, live_measure_factory.cpp) on purpose: this one names
// the 640 x 480 KAEP variant "640*480-KAPZ", as every model list of this library does
// (parameter layouts, mapping), and has the file-only classes (MOZEL, KANDU, DQE, UBRO,
// WN412M variants); the live one names it "640*480-KAEPZ" and has the Hux87+ camera.
const Row kRows[] = {
    {{"VX652P"}, Kind::VX652, "VX652P--VX652"},
    {{"VX652T"}, Kind::VX412, "VX652T--VX412"},
    {{"VX652"}, Kind::VX652, "VX652"},
    {{"VX412P"}, Kind::VX412, "VX412P--VX412"},
    {{"VX412"}, Kind::VX412, "VX412"},
    {{"VX412M"}, Kind::VX412, "VX412M"},
    {{"VX396"}, Kind::VX412, "VX396--VX412"},
    {{"VX818P", "VX652NH"}, Kind::VX412, "VX818P--VX412"},
    {{"VX818"}, Kind::VX412, "VX818--VX412"},
    {{"WN412P"}, Kind::WN412, "WN412P--WN412"},
    {{"WN396M"}, Kind::WN412M, "WN396M--WN412M"},
    {{"WN412M"}, Kind::WN412M, "WN412M"},
    {{"WN396A", "WN206A"}, Kind::WN412M, "WN396A--WN412M"},
    {{"WN396F"}, Kind::WN412M, "WN396F--WN412M"},
    {{"WN412"}, Kind::WN412, "WN412"},
    {{"WN172P"}, Kind::WN412, "WN172P--WN412"},
    {{"WN206M"}, Kind::WN412M, "WN206M--WN412M"},
    {{"WN172M"}, Kind::WN412M, "WN172M--WN412M"},
    {{"WN206F"}, Kind::WN412M, "WN206F--WN412M"},
    {{"WN172"}, Kind::WN412, "WN172--WN412"},
    {{"WN413"}, Kind::WN412, "WN413--WN412"},
    {{"DQE"}, Kind::VXDQE, "DQE"},
    {{"DQE5"}, Kind::VXDQE5, "DQE5"},
    {{"DQE652"}, Kind::VX412, "DQE652-VX412"},
    {{"DQE652H"}, Kind::VX412H, "DQE652-VX412"},
    {{"DQE818"}, Kind::VX412, "DQE818-VX412"},
    {{"DQE429"}, Kind::VX429, "DQE429-VX429"},
    {{"UBRO396"}, Kind::VX429, "UBRO396-VX429"},
    {{"UBRO396B"}, Kind::VX429B, "UBRO396-VX429B"},
    {{"UBRO396C"}, Kind::VX429C, "UBRO396-VX429B"},
    {{"UBRO396BH"}, Kind::VX429BH, "UBRO396-VX429B"},
    {{"UBRO652"}, Kind::VX429B, "UBRO652-VX429"},
    {{"KANDU"}, Kind::Kandu, "KANDU"},
    {{"KANDU429"}, Kind::Kandu431, "KANDU429"},
    {{"KANDUVK58A"}, Kind::KanduVK58A, "KANDUVK58A"},
    {{"KANDU431"}, Kind::Kandu431, "KANDU431"},
    {{"JO336V"}, Kind::WN412M, "JO336V-WN412M"},
    {{"JO268V"}, Kind::WN412M, "JO268V-WN412M"},
    {{"JO172V", "UAV"}, Kind::WN412M, "JO172V-WN412M"},
    {{"MOZEL"}, Kind::Mozel, "MOZEL"},
    {{"KAE616", "KAE627", "640*480-D", "640*480-DZ", "640*480-KAEZ", "640*480-KAEP", "640*480-KAPZ",
      "VX652AS"},
     Kind::NVX652, "NewVX 640*480"},
    {{"KAE412", "384*288-D", "384*288-DZ", "384*288-KAEZ", "VX1056-D", "VX1056-DZ", "KAE818", "KAE818-Z"},
     Kind::NVX412, "NewVX 384*288"},
    {{"WN652NH"}, Kind::WN652NH, "WN652NH"},
    {{"OWa396G", "OWa268G"}, Kind::OWa396G, "OWa396G"},
    {{"FTA412", "FTA412-D"}, Kind::FTA412, "FTA412"},
};

// Stands outside kRows because it has no names and so could not be matched there.
const Row kFallback = {{}, Kind::VX652, "UnknownDevice"};

// The result refers to a constant at namespace scope, so the row and its trace pointer stay valid
// after the call.
const Row& rowFor(const std::string& model)
{
    for (const Row& row : kRows) {
        for (const char* name : row.names) {
            // The whole name must be equal, so VX652T does not stop at the VX652 row, and vx652
            // matches nothing.
            if (name && model == name)
                return row;
        }
    }
    return kFallback;
}

// Builds the classes that need the empty-curve lookup switched on. The switch is set while the
// pointer still has the concrete type T; the return then converts it to baseMeasure.
template <typename T>
std::unique_ptr<baseMeasure> nvx()
{
    auto m = std::make_unique<T>();
    m->setEmptyCurveLookup(true);
    return m;
}

std::unique_ptr<baseMeasure> make(Kind kind)
{
    // There is no default label, so a compiler can warn when a Kind has no case.
    switch (kind) {
    case Kind::VX652: return std::make_unique<VX652Measure>();
    case Kind::VX412: return std::make_unique<VX412Measure>();
    case Kind::VX412H: return std::make_unique<VX412MeasureH>();
    case Kind::VX429: return std::make_unique<VX429Measure>();
    case Kind::VX429B: return std::make_unique<VX429BMeasure>();
    case Kind::VX429C: return std::make_unique<vk58b::VX429CMeasure>();
    case Kind::VX429BH: return std::make_unique<VX429BHMeasure>();
    case Kind::VXDQE: return std::make_unique<VXDQEMeasure>();
    case Kind::VXDQE5: return std::make_unique<VXDQE5Measure>();
    case Kind::WN412: return std::make_unique<WN412Measure>();
    case Kind::WN412M: return std::make_unique<WN412MMeasure>();
    case Kind::WN652NH: return std::make_unique<WN652NHMeasure>();
    case Kind::Kandu: return std::make_unique<KanduMeasure>();
    case Kind::Kandu431: return std::make_unique<vk63a::Kandu431Measure>();
    case Kind::KanduVK58A: return std::make_unique<vk58a::KanduVK58AMeasure>();
    case Kind::Mozel: return std::make_unique<MozelMeasure>();
    // NVX652, NVX412 and FTA412 must go through nvx; a plain make_unique would leave out the
    // setEmptyCurveLookup call.
    case Kind::NVX652: return nvx<NVX652Measure>();
    case Kind::NVX412: return nvx<NVX412Measure>();
    case Kind::OWa396G: return std::make_unique<OWa396GMeasure>();
    case Kind::FTA412: return nvx<FTA412Measure>();
    }
    // Reached only by a value without a case; it gives the same class as kFallback.
    return std::make_unique<VX652Measure>();
}

} // namespace

const char* measureTraceText(const std::string& model) { return rowFor(model).trace; }

std::unique_ptr<baseMeasure> createFileMeasure(const std::string& model)
{
    const Row& row = rowFor(model);
    // Built before the trace is written, so a constructor that throws leaves no line on stderr.
    std::unique_ptr<baseMeasure> measure = make(row.kind);
    // The debugger channel of this build: one line on stderr, written at once.
    const std::string line = std::string("MeasureDevice:") + row.trace + "\n";
    // The line goes out in a single call. For VX396 it reads MeasureDevice:VX396--VX412, for an
    // unknown name MeasureDevice:UnknownDevice.
    std::fwrite(line.data(), 1, line.size(), stderr);
    return measure;
}

} // namespace qfa
