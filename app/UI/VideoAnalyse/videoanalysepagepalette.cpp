// The palette of the video: the list of the camera family's palettes, the chosen palette's
// icon and ruler bar, the adjusted palette, and the choice passed to the playing source.
#include "UI/VideoAnalyse/videoanalysepage.h"
#include "UI/VideoAnalyse/videoanalysepageform.h"

#include "Common/Core/translator.h"
#include "Common/Palette/loadpalettedata.h"
#include "DeviceManage/recordvideo.h"
#include "DeviceManage/videoplayer.h"
#include "UI/AnalysePanels/custombarruler.h"
#include "UI/Common/customcombobox.h"
#include "UI/Palette/palettepictures.h"
#include "UI/VideoAnalyse/customribbonset.h"
#include "UI/VideoAnalyse/videopagemodels.h"

#include <QLabel>
#include <QPixmap>

#include <vector>

namespace {

// In families 18 and 19 an index outside the list leads to this value. The resulting path loads no
// picture, and updatePaletteIcon then clears the label.
const int NoIcon = -1;

struct FamilyIcons
{
    // The position is the palette index and the value the icon number, so the order must match the
    // family's palettes.
    std::vector<int> byIndex;
    int other; // for any index outside the family's items
};

// Icon numbers of a family's palettes, by palette index.
FamilyIcons familyIcons(int family)
{
    // Family 4 with index 3 gives icon 13; index 8 is past its eight entries and gives the
    // fallback 1. Family 15 shares the list of 16.
    switch (family) {
    case 3: return {{0, 2, 9, 12, 4, 13}, 0};
    case 4: return {{1, 2, 9, 13, 4, 12, 5, 14}, 1};
    case 5: return {{0, 1, 2, 4, 5, 9}, 0};
    case 6: return {{0, 9, 5, 13, 4, 2}, 0};
    case 7: return {{12}, 12};
    case 8: return {{0, 2, 9, 12, 4, 11, 3, 5}, 0};
    case 9: return {{0, 2, 9, 12, 4, 11, 3, 5, 14, 1}, 0};
    case 10: return {{0, 2, 9, 12, 4, 11, 3, 5, 14, 1, 22, 20}, 0};
    case 14: return {{16, 11, 12, 3, 2, 1, 0}, 16};
    case 15:
    case 16: return {{0, 2, 9, 4, 12, 11, 3, 6, 14, 1, 22, 20, 21, 17, 25}, 0};
    case 17: return {{5, 6, 7, 8, 10, 9, 0, 1, 2, 3, 4, 11, 12, 13, 19, 22}, 5};
    case 18: return {{0, 1, 2, 9, 4, 11, 3, 14}, NoIcon};
    case 19: return {{0, 2, 9, 12, 4, 11, 3, 5, 16, 1, 22, 20}, NoIcon};
    default: return {{0, 3, 2, 4, 5, 9, 11, 12, 14, 1, 22, 20}, 0};
    }
}

} // namespace

QString VideoAnalysePage::paletteIconPath(int family, int index)
{
    // A negative index, such as that of an empty combo box, takes the fallback like one that is
    // too large.
    const FamilyIcons icons = familyIcons(family);
    const int number = index >= 0 && index < int(icons.byIndex.size()) ? icons.byIndex[size_t(index)] : icons.other;
    // No icon: the bare folder.
    return ::paletteIconPath(number);
}

void VideoAnalysePage::updatePaletteIcon(int index)
{
    QLabel *label = m_form->labelFakeColor;
    const QPixmap icon(paletteIconPath(m_paletteFamily, index));
    if (icon.isNull()) {
        label->setPixmap(QPixmap());
        return;
    }
    label->setPixmap(icon.scaled(label->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Reads m_paletteFamily and m_paletteIndex unless the adjusted palette is asked for, so callers
// set them first. Without usable data the ruler keeps its present bar.
void VideoAnalysePage::updateRulerPalette(bool adjusted)
{
    LoadPaletteData *palettes = LoadPaletteData::getInstance();
    int width = 0, height = 0;
    const uchar *bar = adjusted ? palettes->getCurrentColorBar(width, height)
                                : palettes->getColorBar(m_paletteFamily, m_paletteIndex, width, height);
    if (!bar || width <= 0 || height <= 0)
        return;
    // Pixels are blue, green, red.
    const int bytes = 3 * width * height;
    // For a bar of 1 by 256 pixels there are 768 bytes; the last pixel starts at 765, so its red
    // is byte 767.
    const QColor first(bar[2], bar[1], bar[0], 255);
    const QColor last(bar[bytes - 1], bar[bytes - 2], bar[bytes - 3], 255);
    // QImage only wraps the bytes here, while the swapped result holds its own, so the ruler does
    // not depend on the palette buffer. The row length is given because QImage otherwise expects
    // rows aligned to four bytes.
    const QImage image = QImage(bar, width, height, 3 * width, QImage::Format_RGB888).rgbSwapped();
    m_form->customBarRuler->setPaletteImage(image, last, first);
}

// Changes the texts in place, so the selection stays and no index change reaches the source. The
// loop ends at the shorter of the two lists.
void VideoAnalysePage::retranslatePaletteList()
{
    CustomComboBox *box = m_form->boxFakeColor;
    const QStringList ids = VideoPageModels::paletteTextIds(m_paletteFamily);
    for (int row = 0; row < box->count() && row < ids.size(); ++row)
        box->setItemText(row, Translator::getText(ids.at(row).toLatin1().constData()));
    box->keepEntriesWhole(PaletteBoxLeastWidth);
}

// The members are set first because the icon and the ruler are drawn from them.
void VideoAnalysePage::onVideoPaletteInfo(int type, int index)
{
    m_paletteFamily = type;
    m_paletteIndex = index;
    CustomComboBox *box = m_form->boxFakeColor;
    // The rebuilt list sends no intermediate index to the source.
    if (m_fakeColorConnection)
        disconnect(m_fakeColorConnection);
    updateFakeColorList();
    updatePaletteIcon(index);
    m_fakeColorConnection = connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                    &VideoAnalysePage::onFakeColorChanged);
    updateRulerPalette(false);
    // The slot is connected again by now, so a differing index also runs onFakeColorChanged and
    // goes to the source. An equal index emits nothing, which is why icon and ruler were updated
    // directly above.
    box->setCurrentIndex(index);
}

// A combo box without a selection reports -1, which is ignored. Choosing a palette also ends the
// use of the adjusted one, and m_paletteIndex must change before the ruler is redrawn from it.
void VideoAnalysePage::onFakeColorChanged(int index)
{
    if (index < 0)
        return;
    CustomComboBox *box = m_form->boxFakeColor;
    box->setToolTip(box->currentText());
    updatePaletteIcon(index);
    fileSource()->setPaletteIndex(index);
    fileSource()->setUseCurrentPalette(false);
    m_paletteIndex = index;
    updateRulerPalette(false);
}

void VideoAnalysePage::onDefineFakeColor()
{
    if (m_customRibbonSet->isVisible())
        return;
    m_customRibbonSet->setCurrentPalette(m_paletteFamily, m_paletteIndex);
    m_customRibbonSet->exec();
}

// Source and ruler switch together: true shows the adjusted palette on both, false returns both to
// the chosen one.
void VideoAnalysePage::onShowCustomPalette(bool bChanged)
{
    fileSource()->setUseCurrentPalette(bChanged);
    updateRulerPalette(bChanged);
}
