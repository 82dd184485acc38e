#include "live_measure_factory.h"

#include "curve_converters.h"
#include "fta412_measure.h"
#include "hucal_measure.h"
#include "mozel_nvx_measure.h"
#include "owa396g_measure.h"

#include <cstdio>

namespace livestream {

namespace {

enum class Kind { Hucal, VX652, VX412, VXDQE5, WN412, WN412M, WN652NH, NVX652, NVX412, OWa396G, FTA412 };

struct Row {
    const char *names[8];
    Kind kind;
    const char *trace;
};

// In the order of comparison; the first equal name decides. The file library keeps a
// table of its own (libs/fileanalysis, file_measure_factory.cpp) on purpose: this one
// names the 640 x 480 KAEP variant "640*480-KAEPZ", as the live model lists do, has the
// Hux87+ camera and only the classes of cameras that stream (no MOZEL, KANDU, DQE or UBRO
// rows); the file one names it "640*480-KAPZ", as its parameter layouts do.
const Row kRows[] = {
    {{"Hux87+"}, Kind::Hucal, "Hux87+"},
    {{"VX652P"}, Kind::VX652, "VX652P--VX652"},
    {{"VX652T"}, Kind::VX412, "VX652T--VX412"},
    {{"VX652"}, Kind::VX652, "VX652"},
    {{"VX412P"}, Kind::VX412, "VX412P--VX412"},
    {{"VX412"}, Kind::VX412, "VX412"},
    {{"VX396"}, Kind::VX412, "VX396--VX412"},
    {{"VX818P", "VX652NH"}, Kind::VX412, "VX818P--VX412"},
    {{"VX818"}, Kind::VX412, "VX818--VX412"},
    {{"WN412P"}, Kind::WN412, "WN412P--WN412"},
    {{"WN396M"}, Kind::WN412M, "WN396M--WN412M"},
    {{"WN396A", "WN206A"}, Kind::WN412M, "WN396A--WN412M"},
    {{"WN396F"}, Kind::WN412M, "WN396F--WN412M"},
    {{"WN412"}, Kind::WN412, "WN412"},
    {{"WN172P"}, Kind::WN412, "WN172P--WN412"},
    {{"WN206M"}, Kind::WN412M, "WN206M--WN412M"},
    {{"WN206F"}, Kind::WN412M, "WN206F--WN412M"},
    {{"WN172"}, Kind::WN412, "WN172--WN412"},
    {{"WN413"}, Kind::WN412, "WN413--WN412"},
    {{"JO336V"}, Kind::WN412M, "JO336V-WN412M"},
    {{"JO268V"}, Kind::WN412M, "JO268V-WN412M"},
    {{"JO172V"}, Kind::WN412M, "JO172V-WN412M"},
    {{"DQE5"}, Kind::VXDQE5, "DQE5"},
    {{"DQE652"}, Kind::VX412, "DQE652-VX412"},
    {{"DQE818"}, Kind::VX412, "DQE818-VX412"},
    {{"KAE616", "KAE627", "640*480-D", "640*480-DZ", "640*480-KAEZ", "640*480-KAEP", "640*480-KAEPZ",
      "VX652AS"},
     Kind::NVX652, "NewVX 640*480"},
    {{"KAE412", "384*288-D", "384*288-DZ", "384*288-KAEZ", "VX1056-D", "VX1056-DZ", "KAE818", "KAE818-Z"},
     Kind::NVX412, "NewVX 384*288"},
    {{"WN652NH"}, Kind::WN652NH, "WN652NH"},
    {{"OWa396G", "OWa268G"}, Kind::OWa396G, "OWa396G"},
    {{"FTA412", "FTA412-D"}, Kind::FTA412, "FTA412"},
};

const Row kFallback = {{}, Kind::VX652, "UnknownDevice"};

const Row &rowFor(const std::string &model)
{
    for (const Row &row : kRows) {
        for (const char *name : row.names) {
            if (name && model == name)
                return row;
        }
    }
    return kFallback;
}

// The curve classes look up -1.0 on an empty curve and go on correcting it.
template <typename T>
std::unique_ptr<baseMeasure> curveClass()
{
    auto m = std::make_unique<T>();
    m->setEmptyCurveLookup(true);
    return m;
}

std::unique_ptr<baseMeasure> make(Kind kind)
{
    switch (kind) {
    case Kind::Hucal: return std::make_unique<HucalMethodMeasure>();
    case Kind::VX652: return std::make_unique<VX652Measure>();
    case Kind::VX412: return std::make_unique<VX412Measure>();
    case Kind::VXDQE5: return std::make_unique<VXDQE5Measure>();
    case Kind::WN412: return std::make_unique<WN412Measure>();
    case Kind::WN412M: return std::make_unique<WN412MMeasure>();
    case Kind::WN652NH: return std::make_unique<WN652NHMeasure>();
    case Kind::NVX652: return curveClass<NVX652Measure>();
    case Kind::NVX412: return curveClass<NVX412Measure>();
    case Kind::OWa396G: return std::make_unique<OWa396GMeasure>();
    case Kind::FTA412: return curveClass<FTA412Measure>();
    }
    return std::make_unique<VX652Measure>();
}

} // namespace

std::string liveMeasureTrace(const std::string &model)
{
    return std::string("MeasureDevice:") + rowFor(model).trace + "\n";
}

std::unique_ptr<baseMeasure> createLiveMeasure(const std::string &model)
{
    const Row &row = rowFor(model);
    const std::string line = liveMeasureTrace(model);
    std::fwrite(line.data(), 1, line.size(), stderr);
    return make(row.kind);
}

} // namespace livestream
