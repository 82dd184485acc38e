// A radiometric JPEG of a scene in degrees, written through QFileAnalysis's own writer.
#pragma once

#include "QFileAnalysis.h"
#include "testdata/cameraform.h"
#include "testdata/degreescene.h"

#include <string>
#include <vector>

namespace RadiometricJpeg {

struct Spec
{
    DegreeScene::Scene scene;
    std::string model = "384*288-D";
    CameraForm::Environment environment;
    int palette = 0;
    std::string note; // empty: "Synthetic <kind> scene"
    bool extras = false; // visible-light picture, voice note, analyser, doodle, custom data
    bool gps = false;
    // Capture year, month, day, hour, minute and second as stored, unchecked (a month of 13
    // makes a time that reads as none); all 0: the time of writing.
    int captureTime[6] = {0, 0, 0, 0, 0, 0};
    int importance = 0; // the favourite mark
};

// The Exif block of the writers' pictures: maker "Fervista", the model, 72 dpi, no date; with
// gps a fixed position near 47.38 N 8.54 E (the references as given). The texts must outlive
// the block.
SaveExifInfo exifBlock(const char *model, bool gps, const char *latitudeRef = "N",
                       const char *longitudeRef = "E");

// Writes the picture to path (a .jpg); an empty text on success, else what went wrong.
// Nothing is left at path when the scene cannot be written for the model.
std::string write(const std::string &path, const Spec &spec);

// The same with the temperatures given (row-major, the scene's width x height); the scene's kind
// only names it in the default note.
std::string writeDegrees(const std::string &path, const Spec &spec, const std::vector<float> &degrees);

} // namespace RadiometricJpeg
