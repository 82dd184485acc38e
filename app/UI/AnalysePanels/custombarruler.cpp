/*
 * Paints a vertical temperature ruler and lets the user type the two ends of a range. The camera
 * mode decides the picture: mode 6 shows the edits and a palette bar, modes 0 to 5 show a tick
 * scale or two range texts with an optional height bar, and other modes paint nothing. The range
 * is stored in Celsius and converted when text is made, so a change of unit or precision only
 * refills the edits and repaints. A typed range is read back, stored and emitted. The palette is
 * guarded by a mutex, and painting uses a local copy of it.
 */
#include "UI/AnalysePanels/custombarruler.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/globalattribute.h"
#include "Common/Core/globaltables.h"
#include "Database/tablecommonsetting.h"
#include "UI/AnalysePanels/paramentry.h"
#include "UI/Common/uiresources.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMutexLocker>
#include <QPainter>
#include <QPainterPath>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const int kPaletteMode = 6;
// This mode has no ticks; it writes only the two ends of the scale range as text.
const int kRangeTextMode = 5;
const int kTickLabelPointSize = 13;
// Pen and bar colour of the scales of modes 3 and 4.
const QColor kBlueScalePen(87, 165, 255);

// Hands the new edit and label back through the reference parameters. The frame starts without a
// parent and is adopted when the caller adds it to a layout.
QFrame *rangeFrame(const char *frameName, const char *layoutName, const char *editName, const char *labelName,
                   QLineEdit *&edit, QLabel *&label)
{
    auto *frame = new QFrame;
    frame->setObjectName(QLatin1String(frameName));
    frame->setFixedSize(58, 20);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    auto *layout = new QHBoxLayout(frame);
    layout->setObjectName(QLatin1String(layoutName));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    edit = new QLineEdit(frame);
    edit->setObjectName(QLatin1String(editName));
    edit->setAlignment(Qt::AlignCenter);
    edit->setFrame(false);
    label = new QLabel(frame);
    label->setObjectName(QLatin1String(labelName));
    layout->addWidget(edit);
    layout->addWidget(label);
    return frame;
}

// Ticks of a fixed-scale mode: scale position (1 to 255) and label in degrees Celsius.
QList<QPoint> ticksOfMode(int mode)
{
    switch (mode) {
    case 0:
    case 1:
        return rulerPointsModes01;
    case 2:
        return rulerPointsMode2;
    case 3:
    case 4:
        return rulerPointsModes34;
    default:
        return {};
    }
}

// Celsius ticks print as whole numbers, the converted units with one decimal: 100 gives "100" in
// Celsius and "212.0" in Fahrenheit.
QString tickLabel(int unit, int celsius)
{
    switch (unit) {
    case ParamEntry::Fahrenheit:
        return QString::number(double(CommonFunction::celsiusToFahrenheit(float(celsius))), 'f', 1);
    case ParamEntry::Kelvin:
        return QString::number(double(CommonFunction::celsiusToKelvin(float(celsius))), 'f', 1);
    default:
        return QString::number(celsius);
    }
}

} // namespace

CustomBarRuler::CustomBarRuler(QWidget *parent) : QWidget(parent)
{
    // Must come first, because the edits and labels used below are created here.
    buildForm();
    setAttribute(Qt::WA_StyledBackground, true);
    m_defaultColours = {QColor(255, 254, 199), QColor(255, 255, 0), QColor(255, 0, 0), QColor(118, 1, 134),
                        QColor(5, 0, 35)};
    m_editHigh->setText(QStringLiteral("100"));
    m_editLow->setText(QStringLiteral("0"));
    const TableCommonSetting settings;
    onUpdateTemperUnit(settings.getSettingValue(QStringLiteral("temperature_unit")).toInt());
    m_precision = settings.getSettingValue(QStringLiteral("precision_level")).toInt();

    // editingFinished is not emitted by setText(), so refilling the edits from code does not come
    // back through this slot.
    connect(m_editHigh, &QLineEdit::editingFinished, this, &CustomBarRuler::onLineEditValueChanged);
    connect(m_editLow, &QLineEdit::editingFinished, this, &CustomBarRuler::onLineEditValueChanged);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &CustomBarRuler::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &CustomBarRuler::onUpdatePrecisionUnit);
}

CustomBarRuler::~CustomBarRuler()
{
    // A focused edit finishes while the base class tears the children down.
    m_editHigh->disconnect(this);
    m_editLow->disconnect(this);
}

void CustomBarRuler::buildForm()
{
    setObjectName(QStringLiteral("CustomBarRuler"));
    // The paint code uses fixed x positions, with the palette strip from 70 to 90, so this width
    // and those numbers must change together.
    setFixedWidth(90);
    resize(90, 639);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(4, 20, 36, 20);
    m_frameHigh = rangeFrame("frameHighTemper", "horizontalLayout_2", "editHighTemper", "labelHighTemper",
                             m_editHigh, m_labelHigh);
    m_frameLow = rangeFrame("frameLowTemper", "horizontalLayout", "editLowTemper", "labelLowTemper",
                            m_editLow, m_labelLow);
    layout->addWidget(m_frameHigh);
    // The expanding spacer keeps one edit at the top and the other at the bottom when the height
    // changes.
    layout->addItem(new QSpacerItem(20, 556, QSizePolicy::Minimum, QSizePolicy::Expanding));
    layout->addWidget(m_frameLow);
}

void CustomBarRuler::setPaletteImage(QImage image, QColor belowColour, QColor aboveColour)
{
    m_belowColour = belowColour;
    m_aboveColour = aboveColour;
    // The deep copy detaches the pixels from the caller's buffer. It is made before locking, so
    // the mutex is held only for the move.
    QImage copy = image.copy();
    {
        QMutexLocker lock(&m_paletteMutex);
        m_palette = std::move(copy);
    }
    update();
}

void CustomBarRuler::setMappingValue(float low, float high)
{
    // An empty or reversed range is opened by moving the low end: 30 and 25 become 24.9 and 25.
    if (low >= high)
        low = high - 0.1f;
    m_mappingLow = low;
    m_mappingHigh = high;
    m_rangeShown = true;
    refillEdits();
    update();
}

// Sets the range written as text in mode 5. It is separate from the mapping range in the edits,
// and its order is not checked.
void CustomBarRuler::setMappingRange(float low, float high)
{
    m_scaleLow = low;
    m_scaleHigh = high;
    update();
}

// The value is a fraction of the scale, 0 to 1; anything outside that range hides the bar when
// painting.
void CustomBarRuler::setHeightBarValue(float value)
{
    m_heightBarValue = value;
    update();
}

void CustomBarRuler::setCameraMode(int mode)
{
    m_mode = mode;
    m_frameHigh->setVisible(mode == kPaletteMode);
    m_frameLow->setVisible(mode == kPaletteMode);
    update();
}

void CustomBarRuler::setEditReadOnly(bool readOnly)
{
    // The lock also makes onLineEditValueChanged() return early, so a finished edit neither
    // changes nor emits the range.
    m_editLock = readOnly;
    m_editHigh->setReadOnly(readOnly);
    m_editLow->setReadOnly(readOnly);
}

// Can only release the lock: true changes nothing, and the read-only state of the edits stays as
// it is.
void CustomBarRuler::resetEditLock(bool value)
{
    if (!value)
        m_editLock = false;
}

// Returns the number as displayed, so it is in the current unit and rounded, unlike the stored
// Celsius value. Text that is not a number gives 0.
float CustomBarRuler::getHighTemp() const
{
    return m_editHigh->text().toFloat();
}

float CustomBarRuler::getLowTemp() const
{
    return m_editLow->text().toFloat();
}

void CustomBarRuler::onLineEditValueChanged()
{
    if (m_editLock)
        return;
    // Only a range the user typed is applied; passing through the edits changes nothing.
    if (!m_editHigh->isModified() && !m_editLow->isModified())
        return;
    if (!m_editLow->text().isEmpty() && !m_editHigh->text().isEmpty()) {
        const ParamEntry::Temperature low = ParamEntry::readTemperature(m_editLow->text(), m_unit);
        const ParamEntry::Temperature high = ParamEntry::readTemperature(m_editHigh->text(), m_unit);
        // Both ends must be accepted and the low one strictly smaller; otherwise the stored range
        // stays and the refill below puts its text back.
        if (low.result == ParamEntry::Result::Accepted && high.result == ParamEntry::Result::Accepted
            && low.unitTenths < high.unitTenths) {
            m_mappingLow = low.celsius;
            m_mappingHigh = high.celsius;
        }
    }
    m_rangeShown = true;
    // setText() clears the modified flag of both edits, so leaving them afterwards does not apply
    // the range again.
    refillEdits();
    // Sent after a refused entry too, then carrying the previous range.
    emit sglUpdateManualMapping(m_mappingLow, m_mappingHigh);
}

void CustomBarRuler::onUpdateTemperUnit(int index)
{
    m_unit = index;
    setUnitLabels();
    refillEdits();
    update();
}

void CustomBarRuler::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
    refillEdits();
    update();
}

void CustomBarRuler::refillEdits()
{
    // A ruler built after a precision change shows what one that got the change shows.
    const int precision = m_rangeShown ? m_precision : 0;
    m_editLow->setText(CommonFunction::formatTemperature(m_unit, precision, m_mappingLow));
    m_editHigh->setText(CommonFunction::formatTemperature(m_unit, precision, m_mappingHigh));
}

void CustomBarRuler::setUnitLabels()
{
    const QString symbol = uiText(QLatin1String(ParamEntry::temperatureUnitTextId(m_unit)));
    m_labelHigh->setText(symbol);
    m_labelLow->setText(symbol);
}

QList<CustomBarRuler::Tick> CustomBarRuler::scaleTicks(int mode, int unit, int height)
{
    QList<Tick> ticks;
    // At a height of 639 one position is 579 / 255, about 2.27 pixels, so position 128 lands near
    // y = 308.4.
    for (const QPoint &tick : ticksOfMode(mode)) {
        // Scale position 1 at the top row (y = 20), 256 at the bottom one (height - 40).
        const float y = static_cast<float>(height - 60) / 255.0f * static_cast<float>(tick.x() - 1) + 20.0f;
        ticks.append({y, tickLabel(unit, tick.y())});
    }
    return ticks;
}

void CustomBarRuler::paintEvent(QPaintEvent *)
{
    QImage palette;
    {
        // Copying a QImage only shares its data, so the lock is brief. A palette set during
        // painting replaces the member and leaves this copy intact.
        QMutexLocker lock(&m_paletteMutex);
        palette = m_palette;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (m_mode == kPaletteMode)
        paintPaletteMode(painter, palette);
    else if (m_mode >= 0 && m_mode < kPaletteMode)
        paintScaleMode(painter, palette);
}

// At a height of 639 the top square spans y 20 to 40, the bar 60 to 579 and the bottom square 599
// to 619. Without a palette, the default colours fill the same three areas.
void CustomBarRuler::paintPaletteMode(QPainter &painter, const QImage &palette)
{
    const int h = height();
    painter.setPen(Qt::NoPen);
    const QRect top(70, 20, 20, 20);
    const QRect bar(70, 60, 20, h - 120);
    const QRect bottom(70, h - 40, 20, 20);
    if (!palette.isNull()) {
        painter.fillRect(top, m_aboveColour);
        painter.drawImage(bar, palette);
        painter.fillRect(bottom, m_belowColour);
        return;
    }
    painter.fillRect(top, m_defaultColours.first());
    QLinearGradient gradient(QPointF(70, 60), QPointF(70, h - 60));
    const int n = m_defaultColours.size();
    // Spreads the colours evenly from top to bottom: five colours sit at 0, 0.25, 0.5, 0.75 and 1.
    // The test on n avoids a division by zero for a single colour.
    for (int i = 0; i < n; ++i)
        gradient.setColorAt(n > 1 ? double(i) / (n - 1) : 0.0, m_defaultColours.at(i));
    painter.fillRect(bar, gradient);
    painter.fillRect(bottom, m_defaultColours.last());
}

void CustomBarRuler::paintScaleMode(QPainter &painter, const QImage &palette)
{
    const int h = height();
    QColor pen = Qt::white;
    if (m_mode <= 2)
        pen = rulerPenColor;
    else if (m_mode <= 4)
        pen = kBlueScalePen;
    painter.setPen(pen);
    QFont font = painter.font();
    font.setPointSize(kTickLabelPointSize);
    painter.setFont(font);
    const QFontMetrics metrics(font);

    if (m_mode == kRangeTextMode) {
        const QString high = CommonFunction::formatTemperatureWithUnit(m_unit, m_precision, m_scaleHigh);
        const QString low = CommonFunction::formatTemperatureWithUnit(m_unit, m_precision, m_scaleLow);
        // Subtracting the text width makes both texts end at x = 52; the y value is the baseline.
        painter.drawText(52 - metrics.horizontalAdvance(high), 30, high);
        painter.drawText(52 - metrics.horizontalAdvance(low), h - 20, low);
    }
    for (const Tick &tick : scaleTicks(m_mode, m_unit, h)) {
        painter.drawLine(QLineF(49, tick.y, 70, tick.y));
        // Labels end at x = 49, where the tick line starts. The integer division 13 / 2 lowers the
        // baseline by 6 pixels, which roughly centres the digits on the line.
        const QPointF origin(49 - metrics.horizontalAdvance(tick.label),
                             static_cast<int>(tick.y + kTickLabelPointSize / 2));
        QPainterPath outline;
        outline.addText(origin, font, tick.label);
        // Stroking the outline and then drawing the same text over it makes the digits heavier.
        painter.drawPath(outline);
        painter.drawText(origin, tick.label);
    }

    // The small margins let 0 and 1 pass despite float rounding.
    if (-0.000001f < m_heightBarValue && m_heightBarValue < 1.000001f) {
        const int span = h - 60;
        // The bar grows upwards from near h - 20. At a height of 639 and a value of 0.25, the top
        // is 474 and the length 144, so it ends at 618.
        const int top = static_cast<int>((1.0f - m_heightBarValue) * static_cast<float>(span) + 40.0f);
        const int length = static_cast<int>(static_cast<float>(span) * m_heightBarValue);
        painter.setBrush(m_mode == kRangeTextMode ? QColor(Qt::white) : pen);
        painter.drawRect(QRect(64, top, 12, length));
        painter.setBrush(Qt::NoBrush);
    }

    // Drawn last, so the strip covers the part of the height bar to the right of x = 70.
    if (!palette.isNull())
        painter.drawImage(QRect(70, 20, 20, h - 40), palette);
}
