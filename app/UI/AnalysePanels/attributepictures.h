#pragma once

// Registers the pictures of the attribute panel's bars (the thumbnail
// placeholder and the collect marks, with their edition 8 forms); safe to call
// any number of times.
void initAttributePictures();
