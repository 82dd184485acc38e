// Set-up step of programs that use palettes: the catalogue loaded as the program starts.
#include "testmain.h"

#include "Common/Palette/loadpalettedata.h"

namespace {

bool setUpPalettes()
{
    LoadPaletteData::getInstance()->setPaletteMode(false);
    LoadPaletteData::getInstance()->loadPalettes();
    return true;
}

const bool s_added = fervistatest::addStep(fervistatest::PaletteStep, &setUpPalettes);

} // namespace
