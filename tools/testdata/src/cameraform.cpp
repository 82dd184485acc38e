/*
 * Turns a picture in degrees into the measurement words, curve and Y16 samples from which a camera
 * model's converter gets the same temperatures back. The model name selects a row of a fixed
 * table, and that row decides how emissivity is applied and how the samples are shifted. Each
 * temperature becomes an apparent one, then a curve index, then the smallest sample that yields
 * this index, and last the shifted sample. Checks and encoding report failure as a text, which is
 * empty on success.
 */
#include "testdata/cameraform.h"

#include "radiance_table.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace CameraForm {

namespace {

enum class Shift { None, PlusOne, Word20, Word22 };

struct FamilyForm
{
    Family family;
    // How the converter turns the stored Y16 into the value it multiplies by the step:
    // as it is, less one (family 3's rounding term of half a level, truncated), or plus the
    // low 16 bits of word 20 or 22 (the NVX Y16 offsets).
    Shift shift;
};

// The NVX families read the Y16 shifted by their offset word: a shift of -7000 puts the room
// scene near 8000, where the cameras' own frames lie.
constexpr int kNvxShift = -7000;

// The list is built on the first call and lives until the program ends, so the pointers that
// formOf and familyOf return stay valid. A model name belongs in one row only, because the search
// stops at the first match.
const std::vector<FamilyForm> &forms()
{
    static const std::vector<FamilyForm> list = {
        {{"NVX412",
          {"384*288-D", "384*288-DZ", "384*288-KAEZ", "KAE412", "KAE818", "KAE818-Z", "VX1056-D",
           "VX1056-DZ"},
          true,
          0.4},
         Shift::Word22},
        {{"NVX652",
          {"640*480-D", "640*480-DZ", "640*480-KAEZ", "640*480-KAEP", "640*480-KAPZ", "KAE616", "KAE627",
           "VX652AS"},
          true,
          0.4},
         Shift::Word20},
        {{"FTA412", {"FTA412", "FTA412-D"}, true, 0.4}, Shift::Word22},
        {{"VX412",
          {"VX412", "VX412P", "VX412M", "VX396", "VX818", "VX818P", "VX652T", "VX652NH", "DQE652", "DQE818"},
          false,
          0.1},
         Shift::None},
        {{"VX652", {"VX652", "VX652P"}, false, 0.1}, Shift::PlusOne},
        {{"WN412", {"WN412", "WN412P", "WN172", "WN172P", "WN413"}, false, 0.1}, Shift::PlusOne},
        {{"WN412M",
          {"WN412M", "WN396M", "WN396A", "WN206A", "WN396F", "WN206M", "WN172M", "WN206F", "JO336V", "JO268V",
           "JO172V", "UAV"},
          false,
          0.1},
         Shift::None},
    };
    return list;
}

const FamilyForm *formOf(const std::string &model)
{
    for (const FamilyForm &f : forms())
        for (const std::string &m : f.family.models)
            if (m == model)
                return &f;
    return nullptr;
}

// Stores the value little-endian at byte word * 4, whatever the host's byte order; the part must
// already reach that far. -7000 becomes the bytes A8 E4 FF FF, so its low 16 bits alone still
// carry the shift modulo 65536.
void putWord(std::vector<uint8_t> &part, int word, int32_t value)
{
    const uint32_t v = uint32_t(value);
    for (int i = 0; i < 4; ++i)
        part[size_t(word) * 4 + size_t(i)] = uint8_t(v >> (8 * i));
}

// The curve step of the stored humidity, as the converters compute it for the emissivity
// 0.98 the curve was made with.
float curveStep(int humidity)
{
    // Humidity moves the step only slightly: its factor is 68.6 at 0 percent, 70 at 70 and 70.6 at
    // 100.
    return float(((humidity - 70) / 50.0 + 70.0) * 18.0 * kCurveStepWord / double(0.98f) / 100.0 / 1000.0);
}

// The smallest non-negative v whose truncated product with the step is the index.
int valueOfIndex(int index, float step)
{
    // The division gives a first guess in double, but the truncated product is taken in float, so
    // the two loops correct the guess by that same product. With a step of 0.4, index 10 starts at
    // 25 and stays there, since 24 gives 9.6, which truncates to 9. The step must be positive or
    // the search has no end.
    int v = int(std::ceil(index / double(step)));
    while (v > 0 && int(float(v - 1) * step) >= index)
        --v;
    while (int(float(v) * step) < index)
        ++v;
    return v;
}

} // namespace

const std::vector<Family> &families()
{
    // These are copies of the families inside forms(), so an entry here has another address than
    // the one familyOf returns for the same family.
    static const std::vector<Family> list = [] {
        std::vector<Family> out;
        for (const FamilyForm &f : forms())
            out.push_back(f.family);
        return out;
    }();
    return list;
}

const Family *familyOf(const std::string &model)
{
    const FamilyForm *form = formOf(model);
    return form ? &form->family : nullptr;
}

std::string modelHelp(const std::string &indent)
{
    std::string text;
    for (const Family &f : families()) {
        std::string line = indent + f.name + ":";
        for (const std::string &m : f.models) {
            // The 1 counts the blank before the name: after 70 characters a name of 7 still fits
            // into 78, while one of 8 starts a continuation line.
            if (line.size() + m.size() + 1 > 78) {
                text += line + "\n";
                line = indent + "   ";
            }
            line += " " + m;
        }
        text += line + "\n";
    }
    return text;
}

double apparentByFormula(double t, double emissivity, double reflected)
{
    // At these emissivities nothing is corrected, and 0.98 itself belongs to them.
    if (emissivity >= 0.98 || emissivity < 0.01)
        return t;
    const double a = std::pow(t + 273.0, 4.0);
    const double b = std::pow(reflected + 273.0, 4.0) * (1.0 - emissivity);
    if (a - b <= 0.0)
        return t;
    // Mixes the object's and the surroundings' radiation as fourth powers of kelvins; b already
    // holds its share of 1 - emissivity. An object at 127 degrees with emissivity 0.5 and 27
    // degrees reflected appears at about 87.3.
    return std::pow(a * emissivity + b, 0.25) - 273.0;
}

std::string checkEnvironment(const Environment &e)
{
    if (e.emissivity < 1 || e.emissivity > 100)
        return "the emissivity lies in 1..100 (hundredths)";
    if (e.humidity < 0 || e.humidity > 100)
        return "the humidity lies in 0..100 percent";
    if (e.distance < 0 || e.distance > 100000)
        return "the distance lies in 0..100000 (tenths of a metre)";
    if (e.reflected < -400 || e.reflected > 5000)
        return "the reflected temperature lies in -400..5000 (tenths of a degree)";
    return std::string();
}

std::string encode(const std::string &model, const std::vector<float> &degrees, int width, int height,
                   const Environment &environment, Frame &frame)
{
    // Model, environment and size are checked before the frame is touched. A temperature outside
    // the curve shows up only in the pixel loop, when the frame is already partly filled, so the
    // frame counts only if the returned text is empty.
    const FamilyForm *form = formOf(model);
    if (!form)
        return "model '" + model + "' cannot be written truthfully; the models are:\n" + modelHelp("  ");
    const std::string bad = checkEnvironment(environment);
    if (!bad.empty())
        return bad;
    if (width < 1 || height < 1 || degrees.size() != size_t(width) * size_t(height))
        return "the scene does not fill the frame";

    frame.measure.assign(kMeasurePartSize, 0);
    putWord(frame.measure, 0, width);
    putWord(frame.measure, 1, height);
    putWord(frame.measure, 2, environment.emissivity);
    putWord(frame.measure, 4, environment.humidity);
    putWord(frame.measure, 5, environment.distance);
    putWord(frame.measure, 6, environment.reflected);
    // Reference temperature: the reflected one, so the formula's snapping changes nothing.
    putWord(frame.measure, 9, environment.reflected);
    putWord(frame.measure, 10, kCurveFirst - 1);
    putWord(frame.measure, 13, kCurveStepWord);
    int shift = 0;
    if (form->shift == Shift::Word20 || form->shift == Shift::Word22) {
        putWord(frame.measure, form->shift == Shift::Word20 ? 20 : 22, kNvxShift);
        // The samples get the opposite of the stored word, so the reader's addition cancels it:
        // value 1000 is stored as 8000, and 8000 - 7000 is 1000 again.
        shift = -kNvxShift;
    } else if (form->shift == Shift::PlusOne) {
        shift = 1;
    }

    frame.curve.resize(kCurveLength);
    // Entry i holds its temperature in tenths of a degree; the cast through int16_t keeps the
    // two's-complement bits of a negative one.
    for (int i = 0; i < kCurveLength; ++i)
        frame.curve[size_t(i)] = uint16_t(int16_t(kCurveFirst + i));

    // The emissivity and reflected temperature as the reader hands them to the converter.
    const float emissivity = environment.emissivity / 100.0f;
    const float reflected = environment.reflected / 10.0f;
    const int percent = int(emissivity * 100.0f);
    const uint16_t background = form->family.radianceTable ? levelOfTemp(int(reflected * 10.0f)) : 0;
    const float step = curveStep(environment.humidity);

    frame.y16.resize(degrees.size());
    for (size_t i = 0; i < degrees.size(); ++i) {
        const double t = degrees[i];
        double apparentTenths;
        // The two ways differ at 98 percent: the table still blends in the background there, while
        // the formula returns the temperature unchanged.
        if (form->family.radianceTable)
            apparentTenths =
                percent > 98 ? t * 10.0 : blendTempSmooth(int(std::lround(t * 10.0)), background, percent);
        else
            apparentTenths = apparentByFormula(t, emissivity, reflected) * 10.0;
        // Rounding to the nearest tenth happens here, before the range check, so a value less than
        // half a tenth beyond the curve's end is still accepted.
        const long index = std::lround(apparentTenths) - kCurveFirst;
        if (index < 0 || index >= kCurveLength) {
            char text[160];
            std::snprintf(text, sizeof text,
                          "%.1f degrees (seen as %.1f) lies outside the curve's %.1f .. %.1f degrees", t,
                          apparentTenths / 10.0, kCurveFirst / 10.0, (kCurveFirst + kCurveLength - 1) / 10.0);
            return text;
        }
        frame.y16[i] = uint16_t(valueOfIndex(int(index), step) + shift);
    }
    return std::string();
}

} // namespace CameraForm
