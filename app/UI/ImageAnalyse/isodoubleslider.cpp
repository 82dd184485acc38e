/*
 * Lays out and paints the isotherm slider. setIsothermInfo stores the type, range, thresholds and
 * colours, and layoutHandles turns them into pixel rectangles for the handles and coloured
 * regions. paintEvent only reads those rectangles, so a change to the type, range, width or
 * thresholds needs a new layout before the repaint. The type decides which handles and regions
 * exist; those it does not use are set to the empty rectangle. setRange only stores the averages,
 * so calling it before setIsothermInfo gets both into the same repaint.
 */
#include "UI/ImageAnalyse/isodoubleslider.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/globalattribute.h"
#include "UI/AnalysePanels/panelpictures.h"

#include <QPainter>

using namespace SliderGeometry;

namespace {

// Marks an average that is not to be drawn. It is compared exactly, so callers have to pass this
// very float value and not a computed one close to it.
const float kNoAverage = -999.9f;
// Text baselines in pixels from the top. They fit only the fixed height of 60 set in the
// constructor: thresholds near the top edge, averages near the bottom.
const int kThresholdBaseline = 15;
const int kAverageBaseline = 57;

QFont sliderFont(int pointSize)
{
    QFont font(QStringLiteral("Source Han Sans CN"));
    font.setPointSize(pointSize);
    return font;
}

} // namespace

IsoDoubleSlider::IsoDoubleSlider(QWidget *parent)
    : DoubleSliderBase(parent), m_leftRegion(emptyRect()), m_band(emptyRect()), m_rightRegion(emptyRect())
{
    initPanelPictures();
    setObjectName(QStringLiteral("IsoDoubleSlider"));
    resize(826, 60);
    setMinimumHeight(60);
    setMaximumHeight(60);
    // Delivers mouse moves even while no button is pressed.
    setMouseTracking(true);
    // Needed for a QWidget subclass with its own paintEvent to get its style sheet background
    // drawn.
    setAttribute(Qt::WA_StyledBackground, true);
    // The type is still 0 here, so this call sets only the track and leaves the handles alone.
    layoutHandles(m_low, m_high);
    readUnitSettings();
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &IsoDoubleSlider::onUpdateTemperUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &IsoDoubleSlider::onUpdatePrecisionUnit);
}

void IsoDoubleSlider::setIsothermInfo(int type, float rangeMin, float rangeMax, float low, float high,
                                      QColor lowColour, QColor highColour, float lowPercent,
                                      float highPercent, float midPercent)
{
    m_type = type;
    m_rangeMin = rangeMin;
    m_rangeMax = rangeMax;
    m_low = low;
    m_high = high;
    m_lowColour = lowColour;
    m_highColour = highColour;
    m_lowPercent = lowPercent;
    m_highPercent = highPercent;
    m_midPercent = midPercent;
    // A one-sided type has one real threshold, so the other is moved to the end of the range. With
    // a range of 20 to 80 and type 1 at 60, m_low becomes 20 whatever was passed, and the part
    // from 60 to 80 is painted. Only type 3 colours the band, and it takes the low colour.
    switch (type) {
    case 1:
        m_low = rangeMin;
        m_bandColour = QColor(0, 0, 0, 0);
        break;
    case 2:
        m_high = rangeMax;
        m_bandColour = QColor(0, 0, 0, 0);
        break;
    case 3:
        m_bandColour = lowColour;
        break;
    case 4:
        m_bandColour = QColor(0, 0, 0, 0);
        break;
    default:
        break;
    }
    // Runs after the switch so that it sees the adjusted thresholds and the new type.
    layoutHandles(m_low, m_high);
    update();
}

void IsoDoubleSlider::setRange(float average1, float average2)
{
    // Both averages start at 0, which counts as a real temperature and is drawn, not hidden.
    m_average1 = average1;
    m_average2 = average2;
}

void IsoDoubleSlider::setPaletteImage(QImage image)
{
    storePalette(image);
    update();
}

void IsoDoubleSlider::onUpdateTemperUnit(int index)
{
    setUnit(index);
}

void IsoDoubleSlider::onUpdatePrecisionUnit(int index)
{
    setPrecision(index);
}

// Converts two thresholds into handle and region rectangles for the current type and width. The
// values come as arguments, not from the members, so a caller can try new thresholds; the members
// take them only if the placement accepts them.
void IsoDoubleSlider::layoutHandles(float low, float high)
{
    const int w = width();
    m_track = trackRect(w);
    // For other types the handles and regions keep their earlier rectangles, so code that uses
    // them must check the type first.
    if (m_type < 1 || m_type > 4)
        return;
    // Without a usable range or track every handle stays at the track's start.
    Placement p {0, 0, false};
    if (!isDegenerate()) {
        const int lowX = handleX(low, m_rangeMin, m_rangeMax, w);
        const int highX = handleX(high, m_rangeMin, m_rangeMax, w);
        // A single handle is placed from its own threshold alone. A pair also needs the upper
        // handle's present position; before the first layout that handle is empty, and the new
        // position stands in.
        if (m_type == 1)
            p = placeSingle(highX, w);
        else if (m_type == 2)
            p = placeSingle(lowX, w);
        else
            p = placePair(lowX, highX, m_highHandle.isEmpty() ? highX : m_highHandle.x(), w, HandleWidth);
    }
    // With a degenerate range p keeps its initial false, so the stored thresholds survive although
    // the handles go to position 0.
    if (p.store) {
        m_low = low;
        m_high = high;
    }
    // The band doubles as middleRect for the base class, so it must be empty in every type but 3,
    // the only one with a painted middle.
    const QRect unused = emptyRect();
    if (m_type == 1) {
        m_lowHandle = unused;
        m_highHandle = handleRect(p.highX);
        m_leftRegion = unused;
        m_band = unused;
        m_rightRegion = rightPart(p.highX, w);
        return;
    }
    if (m_type == 2) {
        m_lowHandle = handleRect(p.lowX);
        m_highHandle = unused;
        m_leftRegion = leftPart(p.lowX);
        m_band = unused;
        m_rightRegion = unused;
        return;
    }
    m_lowHandle = handleRect(p.lowX);
    m_highHandle = handleRect(p.highX);
    if (m_type == 3) {
        m_leftRegion = unused;
        m_band = middlePart(p.lowX, p.highX);
        m_rightRegion = unused;
    } else {
        m_leftRegion = leftPart(p.lowX);
        m_band = unused;
        m_rightRegion = rightPart(p.highX, w);
    }
}

QString IsoDoubleSlider::averageText(float average, float percent) const
{
    // The share is already in percent: 12.5 is appended as "12.50%". A share of exactly 0 is left
    // out and the temperature stands alone.
    QString text = CommonFunction::formatTemperatureWithUnit(temperatureUnit(), precisionLevel(), average);
    if (percent != 0.0f)
        text += QStringLiteral("  ") + QStringLiteral("%1%").arg(static_cast<double>(percent), 0, 'f', 2);
    return text;
}

void IsoDoubleSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int w = width();

    const bool isotherm = m_type >= 1 && m_type <= 4;
    // Fetched once, so that the null checks and the drawing work on the same image.
    const QImage palette = paletteCopy();
    if (!palette.isNull())
        painter.drawImage(m_track, horizontalPalette(palette));
    // Without an isotherm only the bare track: the regions of an earlier type are stale.
    if (!palette.isNull() && isotherm) {
        painter.setPen(Qt::NoPen);
        const QPair<QRect, QColor> parts[] = {
            {m_leftRegion, m_lowColour}, {m_band, m_bandColour}, {m_rightRegion, m_highColour}};
        for (const auto &part : parts) {
            // An unset QColor is invalid and skipped. The transparent band colour is valid, but
            // filling with it changes nothing.
            if (part.second.isValid() && !part.first.isEmpty())
                painter.fillRect(part.first, part.second);
        }
    }
    if (!isotherm)
        return;

    // Drawn after the fills, so the handles lie on top of the region edges.
    drawHandles(painter, QStringLiteral(":/image/analyse/ribbons_sliders.png"));

    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    const int unit = temperatureUnit();
    const int precision = precisionLevel();
    const QString lowText = CommonFunction::formatTemperatureWithUnit(unit, precision, m_low);
    const QString highText = CommonFunction::formatTemperatureWithUnit(unit, precision, m_high);
    // For types 1 and 2 one of these comes from an empty handle and means nothing; the branches
    // below read only the one their type has.
    const int lx = m_lowHandle.x();
    const int ux = m_highHandle.x();

    const QFont thresholdFont = sliderFont(12);
    painter.setFont(thresholdFont);
    const QFontMetrics thresholdMetrics(thresholdFont);
    if (m_type == 1) {
        const int t = thresholdMetrics.horizontalAdvance(highText);
        painter.drawText(centredLabelX(ux, t, w), kThresholdBaseline, highText);
    } else if (m_type == 2) {
        const int t = thresholdMetrics.horizontalAdvance(lowText);
        painter.drawText(centredLabelX(lx, t, w), kThresholdBaseline, lowText);
    } else {
        // Both label widths go into one call because the two texts share a line and neither can be
        // placed without regard to the other.
        const LabelPlacement p = placePairLabels(lx, ux, thresholdMetrics.horizontalAdvance(lowText),
                                                 thresholdMetrics.horizontalAdvance(highText), w);
        painter.drawText(p.lowX, kThresholdBaseline, lowText);
        painter.drawText(p.highX, kThresholdBaseline, highText);
    }

    const QFont averageFont = sliderFont(10);
    painter.setFont(averageFont);
    const QFontMetrics averageMetrics(averageFont);
    // Right of the upper handle, or left of it where there is no room.
    const auto drawAboveAverage = [&](float average, float percent) {
        if (average == kNoAverage)
            return;
        const QString text = averageText(average, percent);
        const int t = averageMetrics.horizontalAdvance(text);
        // Centres the text in the gap right of the handle. With w = 826, the handle's right edge
        // at 626 and a text 100 wide, x is 626 + 100 - 50 = 676. Once that edge reaches 726, the
        // text ends at the handle's left edge instead.
        const int x =
            ux + HandleWidth >= w - t ? ux - t : ux + HandleWidth + (w - HandleWidth - ux) / 2 - t / 2;
        painter.drawText(x, kAverageBaseline, text);
    };
    // Left of the lower handle, or right of it where there is no room.
    const auto drawBelowAverage = [&](float average, float percent) {
        if (average == kNoAverage)
            return;
        const QString text = averageText(average, percent);
        const int t = averageMetrics.horizontalAdvance(text);
        // Centres the text between the left border and the handle: lx = 300 and t = 100 give x =
        // 100. At lx = 100 or less the text starts right of the handle.
        const int x = lx <= t ? lx + HandleWidth : lx / 2 - t / 2;
        painter.drawText(x, kAverageBaseline, text);
    };
    switch (m_type) {
    case 1:
        drawAboveAverage(m_average1, m_highPercent);
        break;
    case 2:
        drawBelowAverage(m_average1, m_lowPercent);
        break;
    case 3:
        if (m_average1 != kNoAverage) {
            const QString text = averageText(m_average1, m_midPercent);
            const int t = averageMetrics.horizontalAdvance(text);
            // Centred in the space between the handles, from the right edge of the lower one to
            // the left edge of the upper one.
            painter.drawText(lx + HandleWidth + (ux - lx - HandleWidth) / 2 - t / 2, kAverageBaseline, text);
        }
        break;
    // Only type 4 gets here, since other values have returned above. It alone uses both averages:
    // the first belongs to the part above the high threshold, the second to the part below the low
    // one.
    default:
        drawAboveAverage(m_average1, m_highPercent);
        drawBelowAverage(m_average2, m_lowPercent);
        break;
    }
}
