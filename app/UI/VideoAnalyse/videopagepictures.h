#pragma once

// Registers the pictures of the video page's tool strip and side strips under
// ":/image/video/" (drawn by tools/make_video_page_icons). Safe to call more than once.
void initVideoPagePictures();
