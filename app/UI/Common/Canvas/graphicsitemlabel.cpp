// Analysis-object item: label, marks, size texts and alarm blinking.

#include "UI/Common/Canvas/graphicsitem.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/globaltables.h"
#include "Common/Core/translator.h"
#include "Database/tablecommonsetting.h"

#include <QFontMetrics>

namespace {

// Translates the stored choice into the mark type: 0 becomes 3, 1 and 2 stay, everything else
// becomes 0. Text that is not a number converts to 0 beforehand and therefore ends up as 3.
int markTypeFromSetting(int value)
{
    switch (value) {
    case 0:
        return 3;
    case 1:
        return 1;
    case 2:
        return 2;
    default:
        return 0;
    }
}

// Values outside 1 to 4 fall back to 0, so the rest of the code never meets an unknown mode.
int areaModeFromSetting(int value)
{
    return value >= 1 && value <= 4 ? value : 0;
}

// Returns the translation key, not the symbol itself. Any unit other than 1 or 2 counts as
// Celsius, in step with toUnit, so value and symbol always belong together.
const char *unitSymbolId(int unit)
{
    if (unit == 2)
        return "PUBLIC_TEMP_UNIT_FAHRENHEIT";
    if (unit == 1)
        return "PUBLIC_TEMP_UNIT_KELVIN";
    return "PUBLIC_TEMP_UNIT_CELSIUS";
}

float toUnit(int unit, float celsius)
{
    if (unit == 2)
        return CommonFunction::celsiusToFahrenheit(celsius);
    if (unit == 1)
        return CommonFunction::celsiusToKelvin(celsius);
    return celsius;
}

} // namespace

// Reads the stored display choices through the same conversions and setters as the update slots,
// so an item starts out in the state that later changes would give it. No repaint is requested
// here.
void GraphicsItem::loadSettings()
{
    const TableCommonSetting settings;
    m_tempUnit = settings.getSettingValue(QStringLiteral("temperature_unit")).toInt();
    m_precision = settings.getSettingValue(QStringLiteral("precision_level")).toInt();
    m_markType = markTypeFromSetting(settings.getSettingValue(QStringLiteral("image_thermo_scale")).toInt());
    m_areaMode = areaModeFromSetting(settings.getSettingValue(QStringLiteral("analyzeobj_position_show")).toInt());
    setScaleColor(settings.getSettingValue(QStringLiteral("thermo_scale_color")).toInt());
    setScaleFontSize(settings.getSettingValue(QStringLiteral("thermo_scale_font_size")).toInt());
}

// The bounds are only stored; the label compares against them when its text is next built. Note
// the order, upper before lower.
void GraphicsItem::setMeasureRange(float upper, float lower)
{
    m_rangeUpper = upper;
    m_rangeLower = lower;
}

void GraphicsItem::setAnalyseAlarm(int type, float high, float low)
{
    m_alarmType = type;
    m_alarmHigh = high;
    m_alarmLow = low;
    // Limits can change while temperatures stay the same, so the alarm is judged again at once
    // against the last values.
    evaluateAlarm();
}

// Takes one complete measurement. The first call also makes label and marks visible, and the alarm
// is evaluated last because it needs the new maximum and minimum.
void GraphicsItem::updateTemp(float maxTemp, QPointF maxPos, float minTemp, QPointF minPos, float avgTemp)
{
    m_maxTemp = maxTemp;
    m_maxPos = maxPos;
    m_minTemp = minTemp;
    m_minPos = minPos;
    m_avgTemp = avgTemp;
    m_scaleShown = true;
    m_markShown = true;
    evaluateAlarm();
}

void GraphicsItem::evaluateAlarm()
{
    // Reaching a limit already counts: with a high limit of 80, a maximum of exactly 80 raises the
    // alarm.
    const bool high = m_maxTemp >= m_alarmHigh;
    const bool low = m_minTemp <= m_alarmLow;
    const bool alarm = (m_alarmType == 1 && high) || (m_alarmType == 2 && low) || (m_alarmType == 3 && (high || low));
    if (alarm) {
        // A running timer is left alone. Restarting it on each new measurement would push the next
        // blink back, and with values arriving faster than every 500 ms the item would never
        // blink.
        if (!m_alarmTimer.isActive())
            m_alarmTimer.start(500);
        return;
    }
    if (m_alarmTimer.isActive())
        m_alarmTimer.stop();
    // The blinking may have stopped on the alarm colour, so the normal colour is put back before
    // the repaint.
    m_pen.setColor(m_color);
    update();
}

// One blink step: the pen switches between normal and alarm colour and the phase flips, so a full
// cycle takes two timer ticks.
void GraphicsItem::onAnalyseAlarmTimeout()
{
    if (!m_blinkPhase) {
        m_pen.setColor(m_color);
        m_blinkPhase = true;
    } else {
        m_pen.setColor(m_alarmColor);
        m_blinkPhase = false;
    }
    update();
}

// Only the choice is stored; the box itself is computed in getScaleInfo. Places are 0 centre, 1
// above, 2 below, 3 left and 4 right.
void GraphicsItem::setTemperScalePlace(int place)
{
    m_scalePlace = place;
    update();
}

int GraphicsItem::getTemperScalePlace() const
{
    return m_scalePlace;
}

void GraphicsItem::setScaleFontSize(int index)
{
    // An index outside the table gives 12 points. The label and size boxes are measured with this
    // font, so they grow and shrink with it.
    m_font.setPointSize(objectFontSizeTable.value(index, 12));
}

void GraphicsItem::setScaleColor(int index)
{
    // An unknown index keeps the current colour instead of turning the item into an invalid one.
    if (index < 0 || index >= objectColorTable.size())
        return;
    // m_color remembers the normal colour apart from the pen, because blinking overwrites the pen
    // colour.
    m_color = objectColorTable.value(index);
    m_pen.setColor(m_color);
}

float GraphicsItem::getMaxTemp() const
{
    return m_maxTemp;
}

float GraphicsItem::getMinTemp() const
{
    return m_minTemp;
}

float GraphicsItem::getAvgTemp() const
{
    return m_avgTemp;
}

int GraphicsItem::getAlarmType() const
{
    return m_alarmType;
}

float GraphicsItem::getAlarmHigh() const
{
    return m_alarmHigh;
}

float GraphicsItem::getAlarmLow() const
{
    return m_alarmLow;
}

int GraphicsItem::getMarkType() const
{
    return m_markType;
}

ItemMarkInfo GraphicsItem::getMarkInfo() const
{
    ItemMarkInfo info;
    info.visible = m_markShown;
    info.maxPos = m_maxPos;
    info.minPos = m_minPos;
    info.markType = m_markType;
    return info;
}

// The text has to come first: the box is measured from it.
ItemScaleInfo GraphicsItem::getScaleInfo()
{
    updateScaleText();
    updateScaleRect();
    ItemScaleInfo info;
    info.visible = m_scaleShown;
    info.text = m_scaleText;
    info.rect = m_scaleRect;
    info.scaleType = m_scaleType;
    return info;
}

// Visibility follows the geometry alone; whether and which texts are drawn is left to the caller
// through areaMode.
ItemAreaInfo GraphicsItem::getAreaInfo()
{
    updateAreaText();
    ItemAreaInfo info;
    info.visible = m_geometryReady;
    info.posText = m_posText;
    info.widthText = m_widthText;
    info.heightText = m_heightText;
    info.posRect = m_posRect;
    info.widthRect = m_widthRect;
    info.heightRect = m_heightRect;
    info.areaMode = m_areaMode;
    return info;
}

// A value beyond the measurement range shows the bound it passed.
QString GraphicsItem::rangeChecked(float value) const
{
    // Version type 17 skips the range check and shows the measured value as it is. Otherwise, with
    // an upper bound of 150, a value of 163 appears as ">" followed by the formatted 150.
    if (ConfigInfo::getVersionType() != 17) {
        if (value > m_rangeUpper)
            return QStringLiteral(">") + CommonFunction::formatTemperatureWithUnit(m_tempUnit, m_precision, m_rangeUpper);
        if (value < m_rangeLower)
            return QStringLiteral("<") + CommonFunction::formatTemperatureWithUnit(m_tempUnit, m_precision, m_rangeLower);
    }
    return CommonFunction::formatTemperatureWithUnit(m_tempUnit, m_precision, value);
}

// Builds the label from the last temperatures and the current unit, precision and scale type. A
// line shows the difference between its maximum and minimum, the other kinds show range-checked
// values.
void GraphicsItem::updateScaleText()
{
    QString maxText;
    QString minText;
    QString avgText;
    if (m_kind == KindLine) {
        // The difference in the display unit: no offset remains.
        const float diff = toUnit(m_tempUnit, m_maxTemp) - toUnit(m_tempUnit, m_minTemp);
        // The difference is already in the display unit, so it is formatted with unit 0 to avoid a
        // second conversion, and the proper symbol is appended by hand.
        maxText = CommonFunction::formatTemperature(0, m_precision, diff) + Translator::getText(unitSymbolId(m_tempUnit));
        // A line has this single figure, so every scale type shows the same value behind its Tmax,
        // Tmin or Tavg caption.
        minText = avgText = maxText;
    } else {
        maxText = rangeChecked(m_maxTemp);
        minText = rangeChecked(m_minTemp);
        avgText = rangeChecked(m_avgTemp);
    }

    bool built = true;
    switch (m_scaleType) {
    case 0: m_scaleText = m_name + QStringLiteral(":Tmax") + maxText; break;
    case 1: m_scaleText = m_name + QStringLiteral(":Tmin") + minText; break;
    case 2: m_scaleText = m_name + QStringLiteral(":Tavg") + avgText; break;
    case 3: m_scaleText = QStringLiteral("Tmax") + maxText; break;
    case 4: m_scaleText = QStringLiteral("Tmin") + minText; break;
    case 5: m_scaleText = QStringLiteral("Tavg") + avgText; break;
    case 6: m_scaleText = m_name; break;
    // An unknown type keeps the previous text.
    default: built = false; break;
    }
    // The coordinates go onto a freshly built text only, so a kept text never grows.
    if (built && m_kind == KindPoint && (m_areaMode == 2 || m_areaMode == 4)) {
        // Rounded to whole pixels: a point at (10.6, 20.2) is labelled (11,20).
        const QPoint p = m_startPoint.toPoint();
        m_scaleText += QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    }
}

// Computes the label box in scene coordinates from the text size, the item geometry and the chosen
// place. Without text, or for an unknown place, the previous box stays.
void GraphicsItem::updateScaleRect()
{
    if (m_scaleText.isEmpty())
        return;
    const QFontMetrics metrics(m_font);
    // Font metrics are in screen pixels; multiplying by the scene units per pixel keeps the box at
    // a constant size on screen when the view zooms.
    const qreal unit = overlayUnit();
    const qreal w = (metrics.horizontalAdvance(m_scaleText) + 12) * unit;
    const qreal h = (metrics.height() + 5) * unit;
    const qreal gap = 4 * unit;
    const QRectF &b = m_boundingRect;
    // Top left corner that centres the box. With bounds at (100, 50) sized 40 x 30 and a 60 x 20
    // box this is (90, 55).
    const QPointF centre(b.x() + b.width() / 2 - w / 2, b.y() + b.height() / 2 - h / 2);

    auto place = [&](const QPointF &topLeft) { m_scaleRect = QRectF(topLeft, QSizeF(w, h)); };

    switch (m_kind) {
    case KindPoint:
    case KindRect:
    case KindEllipse:
    case KindThreePhase:
        switch (m_scalePlace) {
        case 0: place(centre); break;
        // These kinds attach directly to the middle of a bounding edge, without the gap that lines
        // and polygons get. In the example above the box starts at (90, 30).
        case 1: place(QPointF(b.x() + b.width() / 2 - w / 2, b.y() - h)); break;
        case 2: place(QPointF(b.x() + b.width() / 2 - w / 2, b.y() + b.height())); break;
        case 3: place(QPointF(b.x() - w, b.y() + b.height() / 2 - h / 2)); break;
        case 4: place(QPointF(b.x() + b.width(), b.y() + b.height() / 2 - h / 2)); break;
        default: break;
        }
        break;
    case KindLine: {
        const QPointF &s = m_startPoint;
        const QPointF &e = m_endPoint;
        switch (m_scalePlace) {
        case 0: place(centre); break;
        case 1: {
            // The label hangs on the end point lying furthest in the chosen direction. For ends
            // (60, 80) and (100, 120) and a 60 x 20 box at unit 1, the upper one wins and the box
            // starts at (30, 56). On a tie the end point is taken.
            const QPointF p = s.y() < e.y() ? s : e;
            place(QPointF(p.x() - w / 2, p.y() - h - gap));
            break;
        }
        case 2: {
            const QPointF p = s.y() > e.y() ? s : e;
            place(QPointF(p.x() - w / 2, p.y() + gap));
            break;
        }
        case 3: {
            const QPointF p = s.x() < e.x() ? s : e;
            place(QPointF(p.x() - w - gap, p.y() - h / 2));
            break;
        }
        case 4: {
            const QPointF p = s.x() > e.x() ? s : e;
            place(QPointF(p.x() + gap, p.y() - h / 2));
            break;
        }
        default: break;
        }
        break;
    }
    case KindPolyline:
    case KindPolygon:
    case KindContour: {
        // Fewer than two vertices leave the box unchanged; this also guarantees that first() below
        // has an element to return.
        if (m_polygon.size() < 2)
            return;
        // The first vertex with the extreme coordinate.
        auto firstExtreme = [&](auto better) {
            QPointF found = m_polygon.first();
            for (const QPointF &v : m_polygon) {
                // The comparisons passed in are strict, so of several equal vertices the earliest
                // is kept and the label does not jump between them.
                if (better(v, found))
                    found = v;
            }
            return found;
        };
        switch (m_scalePlace) {
        case 0: place(centre); break;
        case 1: {
            const QPointF v = firstExtreme([](const QPointF &a, const QPointF &f) { return a.y() < f.y(); });
            place(QPointF(v.x() - w / 2, v.y() - h - gap));
            break;
        }
        case 2: {
            const QPointF v = firstExtreme([](const QPointF &a, const QPointF &f) { return a.y() > f.y(); });
            place(QPointF(v.x() - w / 2, v.y() + gap));
            break;
        }
        case 3: {
            const QPointF v = firstExtreme([](const QPointF &a, const QPointF &f) { return a.x() < f.x(); });
            place(QPointF(v.x() - w - gap, v.y() - h / 2));
            break;
        }
        case 4: {
            const QPointF v = firstExtreme([](const QPointF &a, const QPointF &f) { return a.x() > f.x(); });
            place(QPointF(v.x() + gap, v.y() - h / 2));
            break;
        }
        default: break;
        }
        break;
    }
    default:
        break;
    }
}

void GraphicsItem::updateAreaText()
{
    if (m_kind != KindRect)
        return;
    // Rounded to whole pixels so the texts show integers, while the boxes below keep using the
    // exact coordinates.
    const QRect r = m_rect.toRect();
    m_posText = QStringLiteral("(%1,%2)").arg(r.x()).arg(r.y());
    m_widthText = QString::number(r.width());
    m_heightText = QString::number(r.height());

    const QFontMetrics metrics(m_font);
    const qreal unit = overlayUnit();
    const qreal h = (metrics.height() + 5) * unit;
    const QRectF &b = m_boundingRect;
    if (!m_posText.isEmpty()) {
        const qreal w = (metrics.horizontalAdvance(m_posText) + 12) * unit;
        // The position text sits inside the rectangle, 4 screen pixels from its top left corner;
        // the width goes below the bounds and the height to their right.
        m_posRect = QRectF(m_rect.topLeft() + QPointF(4, 4) * unit, QSizeF(w, h));
    }
    if (!m_widthText.isEmpty()) {
        const qreal w = (metrics.horizontalAdvance(m_widthText) + 12) * unit;
        m_widthRect = QRectF(b.x() + b.width() / 2 - w / 2, b.bottom(), w, h);
    }
    if (!m_heightText.isEmpty()) {
        const qreal w = (metrics.horizontalAdvance(m_heightText) + 12) * unit;
        m_heightRect = QRectF(b.right(), b.y() + b.height() / 2 - h / 2, w, h);
    }
}

// Like the other update slots, this stores the choice and asks for a repaint; texts are rebuilt
// only when the getters are next called.
void GraphicsItem::onUpdateTemperScaleType(int type)
{
    m_scaleType = type;
    update();
}

void GraphicsItem::onUpdateTemperUnit(int index)
{
    m_tempUnit = index;
    update();
}

void GraphicsItem::onUpdatePrecisionUnit(int index)
{
    m_precision = index;
    update();
}

// The slot receives the raw setting, so it passes through the same conversion as in loadSettings.
void GraphicsItem::onUpdateTemperMarkType(int index)
{
    m_markType = markTypeFromSetting(index);
    update();
}

void GraphicsItem::onUpdateTemperItemArea(int index)
{
    m_areaMode = areaModeFromSetting(index);
    update();
}

void GraphicsItem::onUpdateScaleFontColor(int index)
{
    setScaleColor(index);
    // The setters for colour and font size do not repaint on their own, hence the explicit request
    // in these two slots.
    update();
}

void GraphicsItem::onUpdateScaleFontSize(int index)
{
    setScaleFontSize(index);
    update();
}
