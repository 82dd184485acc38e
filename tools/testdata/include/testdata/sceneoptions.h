// The command-line options of the tools that write scenes: the scene in degrees, the camera
// model and the environment it is written for.
#pragma once

#include "testdata/cameraform.h"
#include "testdata/degreescene.h"
#include "tooloptions/optionparser.h"

#include <string>

namespace SceneOptions {

// --size, --scene, --low, --high and --hot (hotHelp describes the hot spot).
void addScene(OptionParser &options, DegreeScene::Scene &scene, const std::string &hotHelp);
// --model, --emissivity, --distance, --humidity and --reflected; the defaults shown are the
// values the arguments hold now.
void addCamera(OptionParser &options, std::string &model, CameraForm::Environment &environment);
// Refuses a model no family writes truthfully: the message and the models on stderr, and 2.
// OptionParser::Continue for a model that can be written.
int checkModel(const char *tool, const std::string &model);

} // namespace SceneOptions
