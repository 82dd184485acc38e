#pragma once

// Registers the pictures of the parameter bar, the isotherm editor and the
// sliders (":/image/analyse/", ":/image/public/" and the edition 8 folders);
// safe to call any number of times.
void initPanelPictures();
