/*
 * Lays out and paints a temperature slider with two handles over a palette bar, plus a marker with
 * the temperature under the mouse. layoutHandles() turns the two values into handle rectangles and
 * three track parts, and paintEvent() draws from these stored rectangles, so a changed value or
 * range needs layoutHandles() first and update() after it. The full range is kept beside the
 * current one, which setSliderValue() may widen and later reset. The hover state is recorded by
 * hoverMove(), ended by a left press or by leaving the widget, and read when painting.
 */
#include "UI/ImageAnalyse/imagedoubleslider.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/configinfo.h"
#include "Common/Core/globalattribute.h"
#include "UI/AnalysePanels/panelpictures.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

using namespace SliderGeometry;

namespace {

// Shared by the handle labels and the hover label; the hover line starts just below it, at 17.
const int kLabelBaseline = 15;
// The handles' edges must be more than a handle apart.
const int kMinGap = HandleWidth + 1;

} // namespace

ImageDoubleSlider::ImageDoubleSlider(QWidget *parent) : DoubleSliderBase(parent)
{
    initPanelPictures();
    setObjectName(QStringLiteral("ImageDoubleSlider"));
    resize(731, 60);
    setMinimumHeight(60);
    setMaximumHeight(60);
    // Delivers mouse moves without a pressed button, which hovering depends on.
    setMouseTracking(true);
    setAttribute(Qt::WA_StyledBackground, true);
    // Comes after resize(), since the layout is calculated from the current width.
    layoutHandles(m_low, m_high);
    m_defaultColours = {QColor(5, 0, 35), QColor(118, 1, 134), QColor(255, 0, 0), QColor(255, 255, 0),
                        QColor(255, 254, 199)};
    readUnitSettings();
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdateTempUnit, this,
            &ImageDoubleSlider::onUpdateTempUnit);
    connect(GlobalAttribute::instance(), &GlobalAttribute::sglUpdatePrecisionUnit, this,
            &ImageDoubleSlider::onUpdatePrecisionUnit);
}

void ImageDoubleSlider::setPalette(QImage bar, QColor lowColour, QColor highColour)
{
    m_lowColour = lowColour;
    m_highColour = highColour;
    storePalette(bar);
    update();
}

void ImageDoubleSlider::setSliderRange(float minimum, float maximum)
{
    // Sets both the current and the full range, so an earlier widening by setSliderValue() is
    // forgotten.
    m_rangeMin = m_fullMin = minimum;
    m_rangeMax = m_fullMax = maximum;
    m_low = minimum;
    m_high = maximum;
    layoutHandles(m_low, m_high);
    update();
}

void ImageDoubleSlider::setSliderValue(float low, float high, bool resetRange)
{
    if (resetRange) {
        m_rangeMin = m_fullMin;
        m_rangeMax = m_fullMax;
    }
    // Widens only the current range: with 0 to 100, the values 20 and 120 make it 0 to 120. The
    // full range stays 0 to 100 for a later reset.
    if (high > m_rangeMax)
        m_rangeMax = high;
    if (low < m_rangeMin)
        m_rangeMin = low;
    // Keeps the low value below the high one: 30 and 30 become 29.9 and 30.
    if (low >= high)
        low = high - 0.1f;
    // Stored here because layoutHandles() takes the values over only when the placement asks for
    // it.
    m_low = low;
    m_high = high;
    layoutHandles(low, high);
    update();
}

void ImageDoubleSlider::onUpdateTempUnit(int index)
{
    setUnit(index);
}

void ImageDoubleSlider::onUpdatePrecisionUnit(int index)
{
    setPrecision(index);
}

void ImageDoubleSlider::layoutHandles(float low, float high)
{
    const int w = width();
    Placement p {0, 0, false};
    // A degenerate range skips the calculation: both handles go to 0 and the stored values stay as
    // they are.
    if (!isDegenerate()) {
        const int highX = handleX(high, m_rangeMin, m_rangeMax, w);
        // The placement also gets the high handle's previous position. Before the first layout
        // that rectangle is empty, so the new position stands in for it.
        p = placePair(handleX(low, m_rangeMin, m_rangeMax, w), highX,
                      m_highHandle.isEmpty() ? highX : m_highHandle.x(), w, kMinGap);
    }
    if (p.store) {
        m_low = low;
        m_high = high;
    }
    m_lowHandle = handleRect(p.lowX);
    m_highHandle = handleRect(p.highX);
    m_track = trackRect(w);
    m_leftPart = leftPart(p.lowX);
    m_middlePart = middlePart(p.lowX, p.highX);
    m_rightPart = rightPart(p.highX, w);
}

void ImageDoubleSlider::hoverMove(const QPoint &pos)
{
    const int x = pos.x();
    // Both edges are excluded, so a cursor exactly on a handle's border still counts as hovering
    // over the bar.
    const auto inside = [x](const QRect &handle) { return handle.x() < x && x < handle.x() + HandleWidth; };
    if (inside(m_lowHandle) || inside(m_highHandle)) {
        m_hover = false;
    } else {
        m_hoverX = x;
        m_hover = true;
    }
}

void ImageDoubleSlider::mousePressEvent(QMouseEvent *event)
{
    DoubleSliderBase::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_hover = false;
}

void ImageDoubleSlider::mouseMoveEvent(QMouseEvent *event)
{
    DoubleSliderBase::mouseMoveEvent(event);
    // Repaints on each move, because the hover line and its label follow the cursor.
    update();
}

void ImageDoubleSlider::mouseReleaseEvent(QMouseEvent *event)
{
    DoubleSliderBase::mouseReleaseEvent(event);
    m_hoverX = 0;
}

void ImageDoubleSlider::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hover = false;
    update();
}

void ImageDoubleSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int w = width();

    painter.setPen(Qt::NoPen);
    const QImage palette = paletteCopy();
    // Without a palette the default colours are drawn as a gradient, with the first and last of
    // them filling the outer parts.
    if (!palette.isNull()) {
        painter.fillRect(m_leftPart, m_lowColour);
        painter.drawImage(m_middlePart, horizontalPalette(palette));
        painter.fillRect(m_rightPart, m_highColour);
    } else {
        painter.fillRect(m_leftPart, m_defaultColours.first());
        QLinearGradient gradient(m_middlePart.topLeft(), m_middlePart.topRight());
        const int n = m_defaultColours.size();
        for (int i = 0; i < n; ++i)
            gradient.setColorAt(n > 1 ? double(i) / (n - 1) : 0.0, m_defaultColours.at(i));
        painter.fillRect(m_middlePart, gradient);
        painter.fillRect(m_rightPart, m_defaultColours.last());
    }

    const bool sardel = ConfigInfo::getVersionType() == ConfigInfo::SardelEdition;
    drawHandles(painter,
                sardel ? QStringLiteral(":/image_sardel/analyse/ribbons_sliders.png")
                       : QStringLiteral(":/image/analyse/ribbons_sliders.png"));

    QFont font(QStringLiteral("Source Han Sans CN"));
    font.setPointSize(12);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QFontMetrics metrics(font);
    const int unit = temperatureUnit();
    const int precision = precisionLevel();
    const QString lowText = CommonFunction::formatTemperatureWithUnit(unit, precision, m_low);
    const QString highText = CommonFunction::formatTemperatureWithUnit(unit, precision, m_high);
    const LabelPlacement labels =
        placePairLabels(m_lowHandle.x(), m_highHandle.x(), metrics.horizontalAdvance(lowText),
                        metrics.horizontalAdvance(highText), w);
    painter.drawText(labels.lowX, kLabelBaseline, lowText);
    painter.drawText(labels.highX, kLabelBaseline, highText);

    // The marker needs both handles inside the current range, and a width above HandleWidth
    // because the difference is the divisor below.
    if (!(m_hover && m_rangeMax >= m_high && m_low >= m_rangeMin) || w <= HandleWidth)
        return;
    const int hx = m_hoverX;
    painter.setPen(QPen(Qt::white, 1));
    if (HalfHandle < hx && hx < w - HalfHandle)
        painter.drawLine(hx, 17, hx, 42);
    // Turns the cursor position back into a temperature, counting from HalfHandle. With a range of
    // 0 to 100, a cursor at HalfHandle reads 0, and one a quarter of w - HandleWidth further right
    // reads 25.
    const float value =
        static_cast<float>(hx - HalfHandle) / static_cast<float>(w - HandleWidth) * (m_rangeMax - m_rangeMin)
        + m_rangeMin;
    const QString text = CommonFunction::formatTemperatureWithUnit(unit, precision, value);
    const int tw = metrics.horizontalAdvance(text);
    const int half = tw / 2;
    // Keeps the label inside the widget: near the left end it starts at the cursor, near the right
    // end it stops there, and in between it is centred on it.
    if (HalfHandle < hx && hx < half)
        painter.drawText(hx, kLabelBaseline, text);
    else if (w - HalfHandle - half < hx && hx < w - HalfHandle)
        painter.drawText(hx - tw, kLabelBaseline, text);
    else if (half < hx && hx < w - HalfHandle - half)
        painter.drawText(hx - half, kLabelBaseline, text);
}
