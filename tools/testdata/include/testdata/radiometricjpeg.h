// A radiometric JPEG of a scene in degrees, written through QFileAnalysis's own writer.
#pragma once

#include "QFileAnalysis.h"
#include "testdata/cameraform.h"
#include "testdata/degreescene.h"

#include <string>
#include <vector>

namespace RadiometricJpeg {

// An analysis object stored in the picture: its stored type (1 point, 2 rectangle,
// 3 ellipse, 4 line, 5 polygon, 6 difference line, 7 contour), name and points.
struct Object
{
    int type = 2;
    std::string name;
    std::vector<std::pair<int, int>> points;
};

struct Spec
{
    DegreeScene::Scene scene;
    std::string model = "384*288-D";
    CameraForm::Environment environment;
    int palette = 0;
    std::string note; // empty: "Synthetic <kind> scene"
    bool extras = false; // visible-light picture, voice note, analyser, doodle, custom data
    bool gps = false;
    // The hemispheres of the GPS position: "N" or "S", "E" or "W".
    std::string latitudeRef = "N";
    std::string longitudeRef = "E";
    // Capture year, month, day, hour, minute and second as stored, unchecked (a month of 13
    // makes a time that reads as none); all 0: the time of writing.
    int captureTime[6] = {0, 0, 0, 0, 0, 0};
    int importance = 0; // the favourite mark
    int fusion = 0; // the fusion kind of the picture (2 and 9: a fused picture)
    // Stored after the extras' analyser, in this order.
    std::vector<Object> objects;
    // A visible-light picture without the other extras: embedded, and as the
    // companion file beside the picture when its name has a companion (companionPath).
    bool visible = false;
};

// The visible-light companion of a picture path ("IRI" -> "VIS", "SRIR" -> "SRVI",
// "PIR" -> "PVI" at the start of the file name); empty when the name has none.
std::string companionPath(const std::string &path);

// Reads "TYPE:NAME:X,Y[;X,Y...]" into object; false when malformed.
bool parseObject(const std::string &text, Object &object);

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
