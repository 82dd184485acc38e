/*
 * Shows facts about an image or video as rows of caption and value under a foldable title, with a
 * mark button on top. buildForm makes the rows by name, and the fill methods write texts into the
 * value labels. The temperature range is kept as numbers together with unit and precision, so that
 * a change of either setting can write it again without the image; the lens is kept as an id for
 * the same reason when the language changes. Captions are paired with their text IDs purely by
 * position.
 */
#include "UI/AnalysePanels/imageparambar.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/translator.h"
#include "Common/Image/imagefacttexts.h"
#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/attributepictures.h"
#include "UI/AnalysePanels/fittinglabel.h"
#include "UI/AnalysePanels/panelbar.h"
#include "UI/AnalysePanels/paramentry.h"
#include "UI/Common/uiresources.h"
#include "UI/Common/wholetext.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Limits of the range text in degrees Celsius, compared before the conversion to the shown unit.
const float kLowestShownRange = -40.0f;
const float kHighestShownRange = 2000.0f;

const int kCaptionWidth = 100;
// Serves both as the maximum width of the serial number label and as the width its text is cut to;
// the two have to agree, or the text would be cut too early or too late.
const int kSerialWidth = 119;

// The caption text IDs in row order.
const char *const kCaptionIds[] = {
    "IMAGE_PARAM_DEVICE_TYPE",   "IMAGE_PARAM_DEVICE_SN",    "IMAGE_PARAM_BAR_LENS",
    "IMAGE_PARAM_MEASURE_RANGE", "IMAGE_PARAM_MEASURE_AREA", "IMAGE_PARAM_IR_RESOLUTION",
    "IMAGE_PARAM_VL_RESOLUTION", "IMAGE_PARAM_FILE_SIZE",    "IMAGE_PARAM_SHOOT_TIME",
    "IMAGE_PARAM_MODIFY_TIME",   "IMAGE_ANALYSE_TEXT_NOTES",
};

// Reads the setting afresh on each call. A text that is not a number gives 0, which is then used
// as the unit or precision.
int settingInt(const char *name)
{
    return TableCommonSetting().getSettingValue(QLatin1String(name)).toInt();
}

} // namespace

ImageParamBar::ImageParamBar(QWidget *parent) : QFrame(parent)
{
    initAttributePictures();
    // The order matters: updateWidgetsText writes to labels made by buildForm, and the row hidden
    // below is looked up by the object name given there.
    buildForm();
    updateWidgetsText();
    if (!ImageFactTexts::showsModelRow(ConfigInfo::getVersionType()))
        findChild<QFrame *>(QStringLiteral("frame_DeviceType"))->hide();
    // Gives the button its first picture; until this call it has no style of its own.
    setImportantLevel(false);

    connect(Translator::instance(), &Translator::sglLanguageChanged, this, &ImageParamBar::updateWidgetsText);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &ImageParamBar::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &ImageParamBar::onUpdatePrecisionUnit);
}

void ImageParamBar::buildForm()
{
    setObjectName(QStringLiteral("ImageParamBar"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);
    resize(222, 254);
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    const PanelBarTitle title = addPanelBarTitle(this, outer, "ipb", QSize(122, 19));
    m_labelTitle = title.label;

    m_functionFrame = new QFrame(this);
    m_functionFrame->setObjectName(QStringLiteral("ipb_FunctionFrame"));
    auto *function = new QVBoxLayout(m_functionFrame);
    function->setContentsMargins(3, 0, 3, 0);
    outer->addWidget(m_functionFrame);
    // The fold works on the frame that holds both the mark row and the value rows, so the title
    // stays visible when the bar is folded.
    m_fold = new PanelBarFold(title.fold, m_functionFrame);

    m_markFrame = new QFrame(m_functionFrame);
    m_markFrame->setObjectName(QStringLiteral("ipb_MarkFrame"));
    auto *mark = new QHBoxLayout(m_markFrame);
    mark->setContentsMargins(7, 2, 9, 0);
    m_labelMark = new QLabel(m_markFrame);
    m_labelMark->setObjectName(QStringLiteral("ipb_labelMark"));
    m_labelMark->setFixedWidth(kCaptionWidth);
    m_btnMark = new QPushButton(m_markFrame);
    m_btnMark->setObjectName(QStringLiteral("ipb_btnMark"));
    m_btnMark->setFixedSize(22, 22);
    mark->addWidget(m_labelMark);
    mark->addSpacerItem(new QSpacerItem(31, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mark->addWidget(m_btnMark);
    function->addWidget(m_markFrame);

    m_paramFrame = new QFrame(m_functionFrame);
    m_paramFrame->setObjectName(QStringLiteral("ipb_ParamFrame"));
    // The layout has to exist before the first addRow, which fetches it through
    // m_paramFrame->layout().
    auto *rows = new QVBoxLayout(m_paramFrame);
    rows->setContentsMargins(7, 0, 2, 0);
    function->addWidget(m_paramFrame);

    // These eleven calls must keep the order of kCaptionIds. updateWidgetsText gives caption i the
    // text of ID i, so a row inserted here without its ID at the same place would shift the
    // captions after it, and one more row than IDs would read past the array.
    addRow("frame_DeviceType", "ipb_labelDeviceType", "ipb_labelDeviceTypeValue");
    addRow("frame_DeviceSN", "ipb_labelDeviceSN", "ipb_labelDeviceSNNumber");
    addRow("frame_Lens", "ipb_labelLens", "ipb_labelLensType");
    addRow("frame_MeasureTemperRange", "ipb_labelMeasureTemperRange", "ipb_labelMeasureTemperRangeValue");
    addRow("frame_MeasureArea", "ipb_labelMeasureArea", "ipb_labelMeasureAreaValue");
    addRow("frame_IRResolution", "ipb_labelIRResolution", "ipb_labelIRResolutionValue");
    addRow("frame_VLResolution", "ipb_labelVLResolution", "ipb_labelVLResolutionValue");
    addRow("frame_FileSize", "ipb_labelFileSize", "ipb_labelFileSizeValue");
    // A time is wider than the room beside its caption: date and time go on two lines.
    addRow("frame_ShootTime", "ipb_labelShootTime", "ipb_labelShootTimeValue", ValueWraps);
    addRow("frame_ModifyTime", "ipb_labelModifyTime", "ipb_labelModifyTimeValue", ValueWraps);
    addRow("frame_TextNote", "ipb_labelTextNote", "ipb_labelTextNoteValue");

    // Looks a label up by the name passed to addRow above. A name that matches no row gives null,
    // which would only show up when the label is first used.
    const auto value = [this](const char *name) { return findChild<QLabel *>(QLatin1String(name)); };
    m_deviceType = value("ipb_labelDeviceTypeValue");
    m_deviceSN = value("ipb_labelDeviceSNNumber");
    m_deviceSN->setMaximumWidth(kSerialWidth);
    m_lens = value("ipb_labelLensType");
    m_lens->setMinimumWidth(90);
    m_range = value("ipb_labelMeasureTemperRangeValue");
    m_area = value("ipb_labelMeasureAreaValue");
    m_irSize = value("ipb_labelIRResolutionValue");
    m_vlSize = value("ipb_labelVLResolutionValue");
    m_fileSize = value("ipb_labelFileSizeValue");
    m_shootTime = value("ipb_labelShootTimeValue");
    m_modifyTime = value("ipb_labelModifyTimeValue");
    m_note = value("ipb_labelTextNoteValue");
}

// Appends one row to the parameter frame: a caption of fixed width, a gap and a right-aligned
// value. The value label is not returned; callers find it by its object name, and the caption is
// kept in m_captions for translation.
QFrame *ImageParamBar::addRow(const char *frame, const char *caption, const char *value, ValueFit fit)
{
    auto *row = new QFrame(m_paramFrame);
    row->setObjectName(QLatin1String(frame));
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *captionLabel = new QLabel(row);
    captionLabel->setObjectName(QLatin1String(caption));
    captionLabel->setFixedWidth(kCaptionWidth);
    // FittingLabel paints a single elided line, so a value that has to wrap needs a plain QLabel.
    QLabel *valueLabel = fit == ValueWraps ? new QLabel(row) : new FittingLabel(row);
    valueLabel->setObjectName(QLatin1String(value));
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valueLabel->setWordWrap(fit == ValueWraps);
    layout->addWidget(captionLabel);
    // No width of its own: short of room, the gap gives way before the value is cut.
    layout->addSpacerItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(valueLabel);
    m_paramFrame->layout()->addWidget(row);
    m_captions.append(captionLabel);
    return row;
}

bool ImageParamBar::isFolded() const
{
    return !m_fold->isExpanded();
}

// --- Filling ---

void ImageParamBar::setImageParam(const IMAGE_PARAMETERS &params, const QString &path)
{
    // Size and modification time come from the file itself, the other facts from the records. For
    // a path without a file the size is 0 and the modification time is empty.
    const QFileInfo file(path);
    const InfraredImageInfo &info = params.image_info;
    m_deviceType->setText(ImageFactTexts::modelName(ConfigInfo::getVersionType(), info.camera_model));
    setElidedText(m_deviceSN, info.serial_number, kSerialWidth);

    // The id is kept so that showLens can translate the name again later. Models without lens
    // information store -1, so an id left in their record is not shown.
    m_lensId = ImageFactTexts::hasLensInfo(info.camera_model) ? params.other_infos.lensID : -1;
    showLens();

    m_irSize->setText(ImageFactTexts::sizeText(info.ir_width, info.ir_height));
    m_vlSize->setText(ImageFactTexts::sizeText(info.vl_width, info.vl_height));
    m_fileSize->setText(ImageFactTexts::fileSizeText(file.size()));
    m_shootTime->setText(ImageFactTexts::captureTimeText(info));
    m_modifyTime->setText(file.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // The note on one line; the label offers the whole text as tool tip when it is cut.
    m_note->setText(params.display_param.text_note.simplified());
    setImportantLevel(params.display_param.important_level != 0);
    // Minimum first, then maximum. This also reads unit and precision again from the settings, so
    // the range follows them even if no change signal came.
    storeRangeFromSettings(info.temp_range_min, info.temp_range_max);
}

void ImageParamBar::showLens()
{
    // An id without a name shows nothing rather than the lens of the image before.
    if (const char *id = ImageFactTexts::lensTextId(m_lensId)) {
        // Cut to the room its row leaves; the whole name is the tool tip.
        const QString name = uiText(QLatin1String(id));
        m_lens->setText(name);
        // A tool tip of its own switches off FittingLabel's automatic one, so the lens name
        // appears as a tip even when it fits the row.
        m_lens->setToolTip(name);
    } else {
        m_lens->clear();
        m_lens->setToolTip(QString());
    }
}

void ImageParamBar::clearInfo()
{
    for (QLabel *label : {m_deviceType, m_deviceSN, m_lens, m_range, m_area, m_irSize, m_vlSize, m_fileSize,
                          m_shootTime, m_modifyTime, m_note}) {
        label->clear();
        // A label can carry a tool tip of its own, as the lens does. Clearing the text alone would
        // leave the previous image's name as a tip on an empty row.
        label->setToolTip(QString());
    }
    setImportantLevel(false);
}

void ImageParamBar::setImportantLevel(bool marked)
{
    // The button shows its state purely through this style sheet; the flag is not stored, so a
    // caller that needs it has to keep it.
    m_btnMark->setStyleSheet(collectStyle(ConfigInfo::getVersionType(), marked));
}

// --- Video layout ---

void ImageParamBar::setVideoMode(bool on)
{
    m_videoMode = on;
    if (on) {
        // Hides the mark row and five value rows. Device type, range, infrared resolution, file
        // size and the two times remain, which are the rows the video setters fill.
        m_markFrame->hide();
        for (const char *row : {"frame_DeviceSN", "frame_Lens", "frame_MeasureArea", "frame_VLResolution",
                                "frame_TextNote"})
            findChild<QFrame *>(QLatin1String(row))->hide();
    }
    // The title depends on m_videoMode, so it is written after the flag is set.
    showTitle();
}

void ImageParamBar::showDeviceTexts(const QString &model, const QString &fileSize, const QString &shootTime,
                                    const QString &modifyTime, const QString &resolution)
{
    // Shared by setVideoInfo and setDeviceInfo. The model name arrives ready for display, and the
    // one resolution goes into the infrared row, since the visible light row is hidden in the
    // video layout.
    m_deviceType->setText(model);
    m_fileSize->setText(fileSize);
    m_shootTime->setText(shootTime);
    m_modifyTime->setText(modifyTime);
    m_irSize->setText(resolution);
}

void ImageParamBar::setVideoInfo(const QString &deviceName, const QString &fileSize, const QString &shootTime,
                                 const QString &modifyTime, const QString &resolution, float rangeMin,
                                 float rangeMax)
{
    // The raw device name is turned into the shown model name here, as setImageParam does for a
    // camera model.
    showDeviceTexts(ImageFactTexts::modelName(ConfigInfo::getVersionType(), deviceName), fileSize, shootTime,
                    modifyTime, resolution);
    storeRangeFromSettings(rangeMin, rangeMax);
}

void ImageParamBar::setDeviceInfo(const QString &deviceName, const QString &fileSize,
                                  const QString &shootTime, const QString &modifyTime,
                                  const QString &resolution)
{
    // Unlike setVideoInfo this leaves the range alone; setMeasureRange supplies it separately.
    showDeviceTexts(ImageFactTexts::modelName(ConfigInfo::getVersionType(), deviceName, false), fileSize,
                    shootTime, modifyTime, resolution);
}

void ImageParamBar::setMeasureRange(float rangeMin, float rangeMax)
{
    storeRangeFromSettings(rangeMin, rangeMax);
}

void ImageParamBar::setMeasureRowsVisible(bool visible)
{
    // The rows switched here are file size, shooting time and modification time. The range row has
    // its own switch below.
    for (const char *row : {"frame_FileSize", "frame_ShootTime", "frame_ModifyTime"})
        findChild<QFrame *>(QLatin1String(row))->setVisible(visible);
}

void ImageParamBar::setMeasureRangeRowVisible(bool visible)
{
    // Outside the video layout the call does nothing, so an image keeps its range row.
    if (m_videoMode)
        findChild<QFrame *>(QStringLiteral("frame_MeasureTemperRange"))->setVisible(visible);
}

// --- Range, unit and precision ---

void ImageParamBar::storeRangeFromSettings(float rangeMin, float rangeMax)
{
    // From here on, changes of unit and precision rewrite the range text. Before the first range
    // they are merely stored, and the row stays empty instead of showing 0 to 0.
    m_hasRange = true;
    m_rangeMin = rangeMin;
    m_rangeMax = rangeMax;
    // Precision has to be set before the next call, which formats the text with it.
    m_precision = settingInt("precision_level");
    updateMeasureRangeText(settingInt("temperature_unit"));
}

void ImageParamBar::updateMeasureRangeText(int unit)
{
    // Stored even without a range, because a later precision change formats with this unit.
    m_tempUnit = unit;
    if (m_hasRange)
        m_range->setText(rangeText(m_rangeMin, m_rangeMax, m_tempUnit, m_precision));
}

void ImageParamBar::onUpdateTemperUnit(int index)
{
    updateMeasureRangeText(index);
}

void ImageParamBar::onUpdatePrecisionUnit(int index)
{
    // The signal brings just the precision, so the unit last used is passed again to rewrite the
    // text.
    m_precision = index;
    updateMeasureRangeText(m_tempUnit);
}

// --- Texts ---

void ImageParamBar::showTitle()
{
    const QString title = uiText(m_videoMode ? QStringLiteral("VIDEO_ANALYSE_VIDEO_PARAM")
                                             : QStringLiteral("IMAGE_PARAM_BAR_TITLE"));
    m_labelTitle->setText(title);
    m_labelTitle->setToolTip(title);
}

void ImageParamBar::updateWidgetsText()
{
    showTitle();
    const QString mark = uiText(QStringLiteral("IMAGE_PARAM_BAR_MARK"));
    m_labelMark->setText(mark);
    m_labelMark->setToolTip(mark);
    m_btnMark->setToolTip(mark);
    // Position i in m_captions is the i-th addRow call and takes the i-th text ID.
    for (int i = 0; i < m_captions.size(); ++i) {
        const QString text = uiText(QLatin1String(kCaptionIds[i]));
        // Whole, on two lines where needed: the values keep their room.
        showWrappedText(m_captions[i], text);
    }
    // A cleared bar stays empty.
    if (!m_lens->text().isEmpty())
        showLens();
}

QString ImageParamBar::rangeText(float minimum, float maximum, int unit, int precision)
{
    // Either end beyond its limit empties the whole text, while the limits themselves still count
    // as inside: -40 to 2000 is shown, -41 to 550 gives an empty text, and so does -20 to 2001.
    if (minimum < kLowestShownRange || maximum > kHighestShownRange)
        return QString();
    // The unit text stands once, after the maximum, and applies to both numbers.
    return QStringLiteral("%1~%2%3").arg(CommonFunction::formatTemperature(unit, precision, minimum),
                                         CommonFunction::formatTemperature(unit, precision, maximum),
                                         uiText(QLatin1String(ParamEntry::temperatureUnitTextId(unit))));
}

QString ImageParamBar::collectStyle(int edition, bool marked)
{
    // The edition selects the picture set and the mark selects the file within it: the name ending
    // in _s when marked, the one ending in _n otherwise.
    const QString picture = editionPicture(edition,
                                           marked ? QStringLiteral("analyse/sidebar_collect_s.png")
                                                  : QStringLiteral("analyse/sidebar_collect_n.png"));
    return QStringLiteral("QPushButton{border-image: url(%1);}").arg(picture);
}
