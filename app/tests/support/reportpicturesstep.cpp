// Set-up step of programs that render report image elements: the renderer
// the program installs as it starts (links FervistaReportEdit).
#include "testmain.h"

#include "UI/ReportEdit/reportimagepicture.h"

namespace {

bool setUpReportPictures()
{
    // The export pictures are left to the programs that test them.
    ReportBuilder::PictureRenderer renderer = reportPictureRenderer();
    renderer.exportPicture = nullptr;
    ReportBuilder::setPictureRenderer(renderer);
    return true;
}

const bool s_added = fervistatest::addStep(fervistatest::ReportPicturesStep, &setUpReportPictures);

} // namespace
