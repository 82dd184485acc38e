#pragma once

namespace panostitch {

// The name of a status code of stitchIR, "UNKNOWN" for a code outside the table.
const char *statusName(int status);

} // namespace panostitch
