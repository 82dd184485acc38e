#pragma once

// Registers the pictures of the file manager page, its folder tree and tool
// bar (":/image/manager/file.png", ":/image/manager/page/",
// ":/image_sardel/manager/file.png"); safe to call any number of times.
void initFileManagerPagePictures();
