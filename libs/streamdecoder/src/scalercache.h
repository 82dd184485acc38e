// Swscale contexts kept between video frames: setting one up costs more than a conversion,
// so a frame's scaler goes back here when the frame is deleted and the next frame reuses it.
#pragma once

struct SwsContext;

// A kept context, or null when none is kept.
SwsContext *takeScaler();
// Keeps context for a later frame (a few at most; the rest are freed).
void returnScaler(SwsContext *context);
