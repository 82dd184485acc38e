/*
 * Defines the table that ties each key name to its position in a record's values, and the linear
 * search that turns a name into that position.
 */
#include "calibration.h"

#include <cstring>

namespace va {

// Position is meaning here: "emiss" is values[0] and "distance" values[1]. Names and
// kBaseContentKeys must change together, since a missing name would leave a null pointer for
// strcmp to read.
const char* const kBaseContentKeyNames[kBaseContentKeys] = {
    "emiss", "distance", "humidity", "reflect_temp", "atmospheric_temper", "optical_transmittance",
    "center_y16", "delta_y16z", "sdelta_y16", "y16w", "y16_average", "temp116", "m", "n", "transmissivity",
    "lens_last_calibra_mte_temp", "lens_last_calibrate_temp", "lens_start_temp", "lens_temp_raise_value",
    "real_focal_temp", "shutter_flag", "shutter_drift_cold_start_temp", "shutter_cold_start_temp",
    "shutter_flash_cold_start_temp", "shutter_last_calibrate_temp", "shutter_start_temp", "shutter_real_temp",
    "modify_b", "modify_k", "a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "br", "b", "b1", "b2", "d0",
    "d1", "d2", "d3", "d4", "d5", "e0", "e1", "e2", "e3", "e4", "e5", "tk", "kb", "kf", "kf0", "kj", "k1", "k2",
    "k3", "k4", "k5", "k6", "k7", "k8", "k9", "k10", "k11", "k12", "k13"};

// The match is exact and case-sensitive. CalibrationCurveRecord::value indexes with the result
// directly, so it needs a key from the table.
int baseContentIndex(const char* key)
{
    for (int i = 0; i < kBaseContentKeys; ++i) {
        if (std::strcmp(kBaseContentKeyNames[i], key) == 0)
            return i;
    }
    return -1;
}

} // namespace va
