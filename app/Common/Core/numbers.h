// Conversions of floating-point values to whole numbers. They differ in what
// they do with the fraction and with values beyond int; the names say which.
#pragma once

namespace Numbers {

// Truncates toward zero; values beyond int saturate to its ends; NaN gives 0.
int truncSaturating(double x);

// Truncates toward zero; values beyond int and NaN give 0 (values read from files).
int truncOrZero(double x);

// Tenths as the program shows and edits them: x printed with one decimal, read
// back, times 10 in single precision, truncated (23.46 -> 235, -23.46 -> -235).
int tenthsViaText(float x);

// Tenths as the files store them: x times 10 rounded half away from zero, so
// that tenths / 10 saves back unchanged; values beyond int and NaN give 0.
int tenthsRounded(float x);

} // namespace Numbers
