// Camera model groups of the live library (exact, case-sensitive comparisons).
#pragma once

#include <string>

namespace livestream {

// Models that speak the newer protocol and send the newer frame format.
bool isNewProtocolModel(const std::string &model);
// "OWa396G" and "OWa268G".
bool isOWaModel(const std::string &model);
// The model of the older protocol with a frame format of its own.
bool isHuxModel(const std::string &model);

} // namespace livestream
