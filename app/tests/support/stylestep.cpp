// Set-up step of programs that show the program's windows: its fonts and style sheet.
#include "testmain.h"

#include "UI/MainWindow/mainwindow.h"

namespace {

bool setUpStyle()
{
    MainWindow::loadFonts();
    MainWindow::loadStyleSheet();
    return true;
}

const bool s_added = fervistatest::addStep(fervistatest::StyleStep, &setUpStyle);

} // namespace
