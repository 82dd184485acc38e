#pragma once

// Registers the pictures of the file list (":/image/manager/" and the edition
// 8 folder); safe to call any number of times.
void initFileManagePictures();
