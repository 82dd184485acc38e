#pragma once

// Registers the pictures of the algorithm page's tool bar and folder panel
// (":/image/public/", ":/image/manager/" and edition 8's search button); safe
// to call any number of times.
void initAlgorithmPictures();
