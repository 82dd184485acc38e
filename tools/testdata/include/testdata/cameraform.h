// A scene in degrees written in the form a camera family's converter reads: the Y16 frame,
// the curve and the measure part (524 bytes) of a radiometric JPEG or of a record frame.
//
// Every family takes the same curve: one entry per 0.1 degree, entry i holding
// kCurveFirst + i tenths of a degree. The measure words put curve index 0 at the start of
// the Y16 scale (word 10 below the first entry), a curve step of about 0.51 index per Y16
// step (word 13 = 40, so each index is reached), and no distance, lens or offset terms
// (their words are 0): a pixel's Y16 is the index of its curve-side temperature over the
// step, plus the family's Y16 shift. The curve-side temperature is the scene's temperature
// as the camera sees it through the emissivity and the reflected temperature:
//  - formula families: the Stefan-Boltzmann mix with 273 K, as the base converter undoes it;
//  - radiance families: the blend of the long radiance table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CameraForm {

constexpr int kCurveFirst = -400; // tenths of a degree at curve index 0
constexpr int kCurveLength = 6000; // -40.0 .. 559.9 degrees
constexpr int kCurveStepWord = 40;
constexpr int kMeasurePartSize = 524;

// Measure words a test can read back (word n at byte 4 n).
struct Environment
{
    int emissivity = 95; // x100, 1..100
    int distance = 10; // x10 metres
    int humidity = 50; // percent, 0..100
    int reflected = 250; // x10 degrees
};

struct Family
{
    std::string name;
    std::vector<std::string> models;
    bool radianceTable; // the emissivity step goes through the radiance table
    // Largest difference between the scene and what the file reads, in degrees: half of the
    // curve's 0.1-degree step and the float rounding of the formula (0.1); where the radiance
    // table is used, its integer tenths truncated on the way in and again on the way out,
    // and its coarser steps above 300 degrees (0.4; 0.25 in the room range).
    double tolerance;
};

// The families the writers can write truthfully, in the order of the help text.
const std::vector<Family> &families();
// The family of a model name (exact, case-sensitive), or nullptr.
const Family *familyOf(const std::string &model);
// Help lines: the families and their model names.
std::string modelHelp(const std::string &indent);

struct Frame
{
    std::vector<uint16_t> y16;
    std::vector<uint16_t> curve;
    std::vector<uint8_t> measure; // kMeasurePartSize bytes
};

// Writes degrees (row-major, width x height) into frame; an empty text on success, else why
// the scene cannot be written for this model (unknown model, a temperature outside the curve,
// parameters out of range).
std::string encode(const std::string &model, const std::vector<float> &degrees, int width, int height,
                   const Environment &environment, Frame &frame);

// The same Environment checks alone.
std::string checkEnvironment(const Environment &environment);

// The apparent temperature a formula-family camera sees of an object at t degrees.
double apparentByFormula(double t, double emissivity, double reflected);

} // namespace CameraForm
