#pragma once

#include <QIcon>

// Icons of the player strip, drawn at run time in the strip's light grey on a
// transparent ground (the checked state of Record and Play in their own form).
namespace PlayerPictures {

enum Kind { Record, Stop, Previous, Play, Next, Jump };

QIcon icon(Kind kind);

} // namespace PlayerPictures
