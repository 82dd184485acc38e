// The one main() of the app's test programs (testmain.cpp) and what a test
// program adds to it: set-up steps run once the application object exists,
// child modes for programs that start themselves as a second process, and an
// application object of its own.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace fervistatest {

using SetUpFunction = bool (*)();
using TearDownFunction = void (*)();
// Steps run in rising order after the application object is made and before
// the tests; tear-downs run in the opposite order afterwards. A step that
// fails ends the program with exit code 1.
bool addStep(int order, SetUpFunction setUp, TearDownFunction tearDown = nullptr);

// Orders of the shared steps.
enum StepOrder { PeerStep = 10, SettingsStep = 20, StyleStep = 30, PaletteStep = 40, ReportPicturesStep = 50 };

using ChildMain = int (*)(int argc, char **argv);
// A program started with argument "--<name>" first runs child instead of the tests.
bool addChildMode(const char *name, ChildMain child);

using ApplicationFactory = QCoreApplication *(*)(int &argc, char **argv);
// Replaces the application object main() would make.
bool setApplicationFactory(ApplicationFactory factory);

} // namespace fervistatest
