/*
 * Fills combo boxes with emissivity values and material names and looks up a material by its row.
 * The row number is the link between the box, the text ids and the emissivity table, so the three
 * must keep the same order.
 */
#include "UI/AnalysePanels/emissivitylists.h"

#include "Common/Core/emission.h"
#include "Common/Core/numbers.h"
#include "UI/Common/uiresources.h"

#include <QComboBox>
#include <QIcon>

namespace EmissivityLists {

namespace {

// In the order of the emissivity table.
const char *const kMaterialIds[kMaterialCount] = {
    "NORMAL_EMISS_WATER",          "NORMAL_EMISS_STAINLESS_STEEL",
    "NORMAL_EMISS_ALUMINUM",       "NORMAL_EMISS_BLACK_ALUMINUM",
    "NORMAL_EMISS_ASPHALT",        "NORMAL_EMISS_BLACK_PAPER",
    "NORMAL_EMISS_CONCRETE",       "NORMAL_EMISS_CAST_IRON",
    "NORMAL_EMISS_GYPSUM",         "NORMAL_EMISS_RUBBER",
    "NORMAL_EMISS_WOOD",           "NORMAL_EMISS_BRICK",
    "NORMAL_EMISS_ADHESIVE_TAPE",  "NORMAL_EMISS_COPPER",
    "NORMAL_EMISS_SKIN",           "NORMAL_EMISS_PLASTIC",
    "NORMAL_EMISS_POLY_CARBONATE", "NORMAL_EMISS_COPPER_OXIDE",
    "NORMAL_EMISS_RUST",           "NORMAL_EMISS_PAINT",
    "NORMAL_EMISS_SOIL",
};

} // namespace

const char *materialTextId(int index)
{
    return index >= 0 && index < kMaterialCount ? kMaterialIds[index] : nullptr;
}

int materialHundredths(int index)
{
    // On this scale an emissivity of 0.5 is 50, which fillValues places in row 49.
    const float hundredths = Emission::instance()->getEmissivity(index) * 100.0f;
    return Numbers::truncSaturating(hundredths);
}

void fillValues(QComboBox *box)
{
    // Counting starts at 1, so 0.00 is not offered and row i reads (i + 1) / 100.
    for (int n = 1; n <= kValueCount; ++n)
        box->addItem(QString::number(n / 100.0, 'f', 2));
}

void fillMaterials(QComboBox *box)
{
    for (const char *id : kMaterialIds)
        box->addItem(QIcon(), uiText(QLatin1String(id)));
}

void translateMaterials(QComboBox *box)
{
    // Texts are replaced in place, which keeps the rows and the selection. The double bound allows
    // for a box with fewer rows than materials and leaves extra rows alone.
    for (int i = 0; i < box->count() && i < kMaterialCount; ++i)
        box->setItemText(i, uiText(QLatin1String(kMaterialIds[i])));
}

} // namespace EmissivityLists
