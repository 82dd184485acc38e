#pragma once

// Registers the tool-strip pictures of the image analysis page
// (":/image/imagepage/"); safe to call any number of times.
void initImagePagePictures();
