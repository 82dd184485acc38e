#pragma once

// A series of overlapping pictures of one textured scene, as a camera takes them for a
// panorama: "PIR_0001.jpg", "PIR_0002.jpg", … written through the project's own writers, in
// one of two picture kinds:
//  kind 1  JPEG with a float temperature block and JSON; with a stitch type, its "otherInfos"
//          carry the stitch type, group and index (index = number - 1);
//  kind 2  radiometric JPEG through QFileAnalysis's writer (no stitch fields).
// The scene's temperatures are low + (grey - 16) (high - low) / 223 of the textured scene's grey
// levels, so every picture holds temperatures from low to high.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

namespace StitchSeries {

struct Options
{
    int kind = 2;
    int count = 3;
    int width = 320;
    int height = 240;
    int step = 130;      // columns between neighbouring pictures
    int type = -1;       // stitch type of kind 1; -1: none
    QString group = QStringLiteral("group1");
    double low = 20.0;
    double high = 35.0;
    bool y16 = false;    // kind 1: a Y16 plane beside the temperatures (100 counts a degree + 8000)
    int fusion = 0;      // kind 1: the fusion type
    int firstNumber = 1; // the number of the first file
    uint32_t seed = 7;
    std::string model = "384*288-D";
};

// The scene's temperature of window k at (x, y), as written.
struct Series
{
    int width = 0;
    int height = 0;
    std::vector<std::vector<float>> degrees; // one row-major plane a picture
};

// Temperatures of the windows the options describe.
Series render(const Options &options);

// The raw Y16 value of a temperature in the kind-1 pictures that carry one.
int16_t y16Of(float degrees);

// Writes the pictures into folder (made when missing); their paths, or an empty list with
// the reason in fault.
QStringList write(const QString &folder, const Options &options, std::string *fault = nullptr);

} // namespace StitchSeries
