// Set-up step of programs that render report image elements: the renderer
// the program installs as it starts (links FervistaReportEdit).
#include "testmain.h"

#include "UI/ReportEdit/reportimagepicture.h"

namespace {

bool setUpReportPictures()
{
    installReportImagePictureRenderer();
    return true;
}

const bool s_added = fervistatest::addStep(fervistatest::ReportPicturesStep, &setUpReportPictures);

} // namespace
