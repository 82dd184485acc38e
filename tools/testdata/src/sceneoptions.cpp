/*
 * Registers the command-line options that describe a scene and a camera, and checks the chosen
 * model. The handlers write straight into the caller's objects through references, so those
 * objects must live until parsing is over. Call checkModel after parsing, because --model itself
 * takes any name.
 */
#include "testdata/sceneoptions.h"

#include <cstdio>

namespace SceneOptions {

void addScene(OptionParser &options, DegreeScene::Scene &scene, const std::string &hotHelp)
{
    options.value("--size", "WxH", "frame size (default 64x48)", [&scene](const std::string &v) {
        return OptionValue::toSize(v, 4096, scene.width, scene.height);
    });
    options.value("--scene", "KIND",
                  "flat, gradient or hotspot (default hotspot): flat is LOW everywhere,\n"
                  "gradient rises from LOW at the left edge to HIGH at the right,\n"
                  "hotspot adds a spot of HOT",
                  [&scene](const std::string &v) {
                      // Stored before the test, so a refused word is left in scene.kind as well.
                      scene.kind = v;
                      return v == "flat" || v == "gradient" || v == "hotspot";
                  });
    options.value(
        "--low", "DEGREES", "background at the left edge (default 20)",
        [&scene](const std::string &v) { return OptionValue::toDouble(v, -40.0, 550.0, scene.low); });
    options.value(
        "--high", "DEGREES", "background at the right edge (default 35)",
        [&scene](const std::string &v) { return OptionValue::toDouble(v, -40.0, 550.0, scene.high); });
    options.value("--hot", "DEGREES", hotHelp + " (default 65)", [&scene](const std::string &v) {
        return OptionValue::toDouble(v, -40.0, 550.0, scene.hot);
    });
}

// The help texts quote the values held at this moment, so the caller must put its defaults into
// model and environment first.
void addCamera(OptionParser &options, std::string &model, CameraForm::Environment &environment)
{
    // The comma expression stores the name and reports success whatever it is; checkModel does the
    // judging.
    options.value("--model", "NAME", "camera model (default " + model + "); the models are listed below",
                  [&model](const std::string &v) { return (model = v, true); });
    CameraForm::Environment &e = environment;
    // Whole numbers carry the scaled units: 95 is an emissivity of 0.95, a distance of 20 is 2
    // metres, and a reflected value of -400 is -40.0 degrees.
    options.value("--emissivity", "N",
                  "emissivity x100, 1..100 (default " + std::to_string(e.emissivity) + ")",
                  [&e](const std::string &v) { return OptionValue::toInt(v, 1, 100, e.emissivity); });
    options.value("--distance", "N", "distance x10 metres (default " + std::to_string(e.distance) + ")",
                  [&e](const std::string &v) { return OptionValue::toInt(v, 0, 100000, e.distance); });
    options.value("--humidity", "N",
                  "relative humidity in percent (default " + std::to_string(e.humidity) + ")",
                  [&e](const std::string &v) { return OptionValue::toInt(v, 0, 100, e.humidity); });
    options.value("--reflected", "N",
                  "reflected temperature x10 degrees (default " + std::to_string(e.reflected) + ")",
                  [&e](const std::string &v) { return OptionValue::toInt(v, -400, 5000, e.reflected); });
}

// Returns Continue for a model with a known family; otherwise it prints the list of models to
// stderr and returns 2.
int checkModel(const char *tool, const std::string &model)
{
    if (CameraForm::familyOf(model))
        return OptionParser::Continue;
    std::fprintf(stderr, "%s: model '%s' cannot be written truthfully; the models are:\n%s", tool,
                 model.c_str(), CameraForm::modelHelp("  ").c_str());
    return 2;
}

} // namespace SceneOptions
