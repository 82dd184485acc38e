#pragma once

class QComboBox;

// The two emissivity lists of the parameter bar and the object editors: the
// custom values 0.01 to 1.00 and the materials of the emissivity table.
namespace EmissivityLists {

const int kMaterialCount = 21;
const int kValueCount = 100;

// Text ID of a material by its index in the emissivity table; null outside it.
const char *materialTextId(int index);

// A material's emissivity in hundredths as the records store it: the table
// value times 100 in single precision, truncated (0.95 gives 95); -100 outside
// the table.
int materialHundredths(int index);

// Appends "0.01" to "1.00"; item i stands for the emissivity (i + 1) / 100.
void fillValues(QComboBox *box);
// Appends the translated materials in table order.
void fillMaterials(QComboBox *box);
// Translates the material items again.
void translateMaterials(QComboBox *box);

} // namespace EmissivityLists
