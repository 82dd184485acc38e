// make_radiometric_jpeg: writes a radiometric JPEG of a scene given in degrees through
// QFileAnalysis's own writer, in the form the model's converter reads, so that opening the
// picture gives the scene's temperatures back.
#include "testdata/radiometricjpeg.h"
#include "testdata/sceneoptions.h"

#include <cstdio>
#include <string>

// The options' callbacks write straight into spec and output while parse runs, so both are
// declared before the parser and outlive it. The exit code is parse's own result when that is not
// Continue, 2 when the model is refused, 1 when writing fails and 0 once the picture is written.
int main(int argc, char **argv)
{
    RadiometricJpeg::Spec spec;
    std::string output;
    OptionParser options("make_radiometric_jpeg", "OUTPUT.jpg",
                         "Writes a radiometric JPEG of a synthetic scene given in degrees Celsius.");
    SceneOptions::addCamera(options, spec.model, spec.environment);
    SceneOptions::addScene(options, spec.scene, "the hot spot's centre, by default in the middle");
    options.value("--spot", "X,Y,R",
                  "the hot spot's centre and radius in pixels\n(default the frame's centre, "
                  "a quarter of the smaller side)",
                  [&](const std::string &v) {
                      // The extra %c only finds something when text follows the third number.
                      // "40,30,5" converts three values and passes, "40,30,5x" converts four and
                      // "40,30" two, so both of those are refused. The numbers are stored before
                      // the range test, which then refuses a negative centre or a radius below 1.
                      char tail = 0;
                      return std::sscanf(v.c_str(), "%d,%d,%d%c", &spec.scene.hotX, &spec.scene.hotY,
                                         &spec.scene.hotRadius, &tail)
                          == 3
                          && spec.scene.hotX >= 0 && spec.scene.hotY >= 0 && spec.scene.hotRadius >= 1;
                  });
    options.value("--palette", "N", "palette index (default 0)",
                  [&](const std::string &v) { return OptionValue::toInt(v, 0, 1000, spec.palette); });
    // The comma expression stores the text and yields true, so no note is refused, not even an
    // empty one.
    options.value("--note", "TEXT", "text note of the image",
                  [&](const std::string &v) { return (spec.note = v, true); });
    options.flag("--extras",
                 "add a visible-light picture, a voice note, an analyser,\na doodle and custom data",
                 [&] { spec.extras = true; });
    options.flag("--visible", "add a visible-light picture twice the frame's size: embedded,\nand as the "
                 "companion file (VIS_... beside IRI_...)",
                 [&] { spec.visible = true; });
    options.value("--object", "TYPE:NAME:X,Y[;X,Y...]",
                  "add an analysis object (repeatable): type 1 point, 2 rectangle\n(two corners), "
                  "3 ellipse, 4 line, 5 polygon, 6 difference line, 7 contour",
                  [&](const std::string &v) {
                      // The text is parsed into a local object first, so a refused one leaves
                      // nothing in the list. Objects are kept in the order of the command line.
                      RadiometricJpeg::Object object;
                      if (!RadiometricJpeg::parseObject(v, object))
                          return false;
                      spec.objects.push_back(object);
                      return true;
                  });
    options.flag("--gps", "write GPS values into the Exif block", [&] { spec.gps = true; });
    options.value("--gps-hemispheres", "LAT,LON",
                  "the GPS position's hemispheres: N or S, E or W (default N,E)",
                  [&](const std::string &v) {
                      // The length is tested first, which makes the three index reads valid. "S,W"
                      // passes and is split into "S" and "W"; "s,w" and "N, E" are refused.
                      if (v.size() != 3 || v[1] != ',' || (v[0] != 'N' && v[0] != 'S') || (v[2] != 'E' && v[2] != 'W'))
                          return false;
                      spec.latitudeRef = v.substr(0, 1);
                      spec.longitudeRef = v.substr(2, 1);
                      return true;
                  });
    options.value("--time", "Y-M-D,h:m:s",
                  "capture time, six numbers stored unchecked (default now;\na month of 13 gives "
                  "a time that reads as none)",
                  [&](const std::string &v) {
                      // t points into the spec, so the six numbers land there directly. As with
                      // the hot spot, tail catches text after the last number: seconds written as
                      // "30Z" convert seven values and are refused.
                      int *t = spec.captureTime;
                      char tail = 0;
                      return std::sscanf(v.c_str(), "%d-%d-%d,%d:%d:%d%c", &t[0], &t[1], &t[2], &t[3], &t[4],
                                         &t[5], &tail)
                          == 6;
                  });
    options.value("--importance", "N", "important level, the favourite mark (default 0)",
                  [&](const std::string &v) { return OptionValue::toInt(v, 0, 1000, spec.importance); });
    options.value("--fusion", "N", "fusion kind of the picture (default 0; 2 and 9 mark fused pictures)",
                  [&](const std::string &v) { return OptionValue::toInt(v, 0, 1000, spec.fusion); });
    // The length test comes first because size() - 4 would wrap round for a shorter text. It also
    // refuses a bare ".jpg". The suffix must be wholly lower or wholly upper case, so "a.jpg"
    // passes and "a.Jpg" does not.
    options.argument("OUTPUT.jpg", [&](const std::string &v) {
        output = v;
        return v.size() > 4
            && (v.compare(v.size() - 4, 4, ".jpg") == 0 || v.compare(v.size() - 4, 4, ".JPG") == 0);
    });
    options.note("Opening the picture gives the scene's temperatures back, to within 0.1 degree (0.4 for\n"
                 "the families whose emissivity step goes through the radiance table: NVX412, NVX652,\n"
                 "FTA412); distance and humidity are stored and change nothing on these curves.\n"
                 "Models, by converter family:\n"
                 + CameraForm::modelHelp("  ")
                 + "Example: make_radiometric_jpeg --scene hotspot --low 18 --high 30 --hot 80 sample.jpg");
    const int parsed = options.parse(argc, argv);
    if (parsed != OptionParser::Continue)
        return parsed;
    // The model can be checked only now, when the options have all been read.
    if (SceneOptions::checkModel("make_radiometric_jpeg", spec.model) != OptionParser::Continue)
        return 2;
    // write reports failure through its returned text; an empty string means success.
    const std::string fault = RadiometricJpeg::write(output, spec);
    if (!fault.empty()) {
        std::fprintf(stderr, "make_radiometric_jpeg: %s\n", fault.c_str());
        return 1;
    }
    std::printf("make_radiometric_jpeg: %s, %dx%d of %s\n", output.c_str(), spec.scene.width, spec.scene.height,
                spec.model.c_str());
    return 0;
}
