/*
 * Turns a status code into printable text by direct lookup in a table, with a range check for
 * codes outside it.
 */
#include "status.h"

#include "panostitch.h"

#include <iterator>

namespace panostitch {

namespace {

// Indexed by the status code.
const char *const kStatusNames[] = {
    "OK",
    "ERR_NEED_MORE_IMGS",
    "ERR_HOMOGRAPHY_EST_FAIL",
    "ERR_CAMERA_PARAMS_ADJUST_FAIL",
    "ERR_CUT_IMAGE",
    "ERR_INVALID_ARGUMENT",
    "ERR_INTERNAL",
};
// Compares counts only, so the order of the names must be kept by hand.
static_assert(std::size(kStatusNames) == PANOSTITCH_ERR_INTERNAL + 1, "one name per status code");

} // namespace

const char *statusName(int status)
{
    if (status < 0 || status >= int(std::size(kStatusNames)))
        return "UNKNOWN";
    return kStatusNames[status];
}

} // namespace panostitch
