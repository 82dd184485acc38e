// Drawing into a saved picture: the extreme cursors, the colour bar with its
// range labels and the isotherm band.

#include "Common/Image/infraredimage.h"
#include "Common/Image/infraredimage_p.h"

#include "Common/Core/commonfunction.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <cmath>

using Guard = std::lock_guard<std::recursive_mutex>;

namespace {

// Square caps run half the pen width past both ends of a line, so the cursor arms come out
// slightly longer than their coordinates.
QPen solidPen(const QColor &colour, int width)
{
    return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QFont labelFont()
{
    QFont font(QStringLiteral("Source Han Sans CN"));
    font.setPointSize(12);
    font.setItalic(false);
    return font;
}

// The mark is a centre dot with four arms that start 3 pixels away and end 7 away, which leaves
// the pixels around the extreme visible.
void drawCursor(QPainter &painter, const QPoint &p)
{
    const int x = p.x();
    const int y = p.y();
    painter.drawPoint(x, y);
    painter.drawLine(x - 7, y, x - 3, y);
    painter.drawLine(x + 3, y, x + 7, y);
    painter.drawLine(x, y - 7, x, y - 3);
    painter.drawLine(x, y + 3, x, y + 7);
}

// Truncation toward zero for pixel positions; NaN and values beyond int give 0.
int pixel(double v)
{
    // Converting a double that int cannot hold is undefined, so the range is tested before the
    // cast; the two bounds themselves also give 0.
    if (!std::isfinite(v) || v >= 2147483647.0 || v <= -2147483648.0)
        return 0;
    return int(v);
}

} // namespace

// A base picture takes precedence over the coloured frame and is not modified. The extremes are
// marked at their frame coordinates without scaling, so the base must have the frame's pixel grid.
// The result is null when there is neither a base nor a large enough coloured frame.
QImage InfraredImage::getImageWithCursors(const QImage &base) const
{
    Guard guard(m_mutex);
    QImage picture;
    if (!base.isNull()) {
        picture = base.copy();
    } else {
        const int w = m_param.image_info.ir_width;
        const int h = m_param.image_info.ir_height;
        if (w <= 0 || h <= 0 || !m_rgb.present())
            return QImage();
        // The product is formed in 64 bits so that large dimensions cannot overflow int before the
        // buffer check.
        const quint64 pixels = quint64(w) * quint64(h);
        if (colorModel()) {
            if (m_rgb.count < pixels * 3)
                return QImage();
            // The inner QImage only wraps m_rgb, so the deep copy is what lets the result outlive
            // the buffer and the lock. The stride is given because rows are packed: 10 pixels take
            // 30 bytes, where QImage would otherwise assume 32.
            picture = QImage(static_cast<const uchar *>(m_rgb.data.get()), w, h, w * 3, QImage::Format_RGB888)
                          .copy();
        } else {
            if (m_rgb.count < pixels * 4)
                return QImage();
            picture = infraredimage_p::swappedCopy(m_rgb.data.get(), w, h, w * 4, QImage::Format_RGBA8888);
        }
    }

    // 0 marks both extremes, 1 the hottest, 2 the coldest; other values leave the picture
    // unmarked.
    const int scale = m_settings.getSettingValue(QStringLiteral("global_thermo_scale")).toInt();
    if (scale < 0 || scale > 2)
        return picture;
    const QPoint maxPos(m_statistics.max_x, m_statistics.max_y);
    const QPoint minPos(m_statistics.min_x, m_statistics.min_y);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPen outline = solidPen(Qt::black, 3);
    const QPen hot = solidPen(Qt::red, 2);
    const QPen cold = solidPen(Qt::blue, 2);
    if (scale == 0) {
        // Both black outlines go down before either colour, so that when the extremes lie close
        // together one outline cannot cover the other's coloured cursor.
        painter.setPen(outline);
        drawCursor(painter, maxPos);
        drawCursor(painter, minPos);
        painter.setPen(hot);
        drawCursor(painter, maxPos);
        painter.setPen(cold);
        drawCursor(painter, minPos);
    } else if (scale == 1) {
        painter.setPen(outline);
        drawCursor(painter, maxPos);
        painter.setPen(hot);
        drawCursor(painter, maxPos);
    } else {
        painter.setPen(outline);
        drawCursor(painter, minPos);
        painter.setPen(cold);
        drawCursor(painter, minPos);
    }
    painter.end();
    return picture;
}

void InfraredImage::drawColorBar(QPaintDevice *device)
{
    Guard guard(m_mutex);
    if (!device)
        return;
    const int w = m_param.image_info.ir_width;
    const int h = m_param.image_info.ir_height;
    // This public call takes the image's mutex again, which works only because the mutex is
    // recursive.
    const int i = getCurrentPaletteIndex();
    const int previews = m_paletteImages.size();
    const bool colour = colorModel();
    // Unless the model is a colour-image one, the last preview gets no bar: with 10 previews,
    // index 9 draws only the labels.
    const bool drawBar = colour ? i < previews : i < previews - 1;

    QPainter painter(device);
    if (drawBar && i >= 0) {
        QList<PaletteEntry> entries;
        for (const PaletteColor &c : m_paletteImages.at(i).colors)
            entries.append(PaletteEntry{c.red, c.green, c.blue});
        const QImage bar = CommonFunction::createPaletteBarImage(entries).transformed(QTransform().rotate(270));
        // The bar fills the rightmost 20 columns between 20% and 80% of the height; for h = 480 it
        // starts at 96 and is 288 tall.
        painter.drawImage(QRect(w - 20, pixel(0.2 * h), 20, pixel(0.6 * h)), bar);
    }
    painter.setPen(solidPen(Qt::white, 1));
    painter.setFont(labelFont());
    const QFontMetrics metrics(painter.font());
    const int fontHeight = metrics.height();
    const int unit = m_settings.getSettingValue(QStringLiteral("temperature_unit")).toInt();
    const float upper = colour ? m_statistics.max_temp : m_param.mapping_param.tmax_mapping;
    const float lower = colour ? m_statistics.min_temp : m_param.mapping_param.tmin_mapping;
    const QString upperText = CommonFunction::formatTemperature(unit, 1, upper);
    const QString lowerText = CommonFunction::formatTemperature(unit, 1, lower);
    // drawText takes the baseline, so the upper label sits 5 pixels above the bar and the lower
    // one needs a whole font height below it.
    painter.drawText(w - metrics.horizontalAdvance(upperText), pixel(0.2 * h - 5), upperText);
    painter.drawText(w - metrics.horizontalAdvance(lowerText), pixel(0.8 * h + fontHeight), lowerText);
}

void InfraredImage::drawIsothermBar(QPaintDevice *device) const
{
    Guard guard(m_mutex);
    if (!device)
        return;
    const IMAGE_ISO_PARAM &iso = m_param.iso_param;
    if (iso.iso_type < 1 || iso.iso_type > 4)
        return;
    const double W = m_param.image_info.ir_width;
    const double H = m_param.image_info.ir_height;
    // The scale extends the measured range by an eighth at each end. With extremes of 20 and 40 it
    // runs from 17.5 to 42.5, so g is 25.
    const double span = double(m_statistics.max_temp) - double(m_statistics.min_temp);
    const double top = double(m_statistics.max_temp) + span / 8.0;
    const double bottom = double(m_statistics.min_temp) - span / 8.0;
    const double g = top - bottom;
    // A uniform frame has no scale to place the thresholds on.
    if (!(g > 0.0) || !std::isfinite(g))
        return;
    const double high = iso.iso_hightemperature;
    const double low = iso.iso_lowtemperature;
    const int unit = m_settings.getSettingValue(QStringLiteral("temperature_unit")).toInt();

    QPainter painter(device);
    painter.setFont(labelFont());
    const QFontMetrics metrics(painter.font());
    const int fontHeight = metrics.height();
    const QPen textPen = solidPen(Qt::white, 1);
    const int x = pixel(W) - 20;
    const QColor first(iso.iso_color.red, iso.iso_color.green, iso.iso_color.blue, 255);
    const QColor second(iso.iso_othercolor.red, iso.iso_othercolor.green, iso.iso_othercolor.blue, 255);

    auto band = [&](int y, int height, const QColor &colour) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(QRect(x, y, 20, height));
    };
    // The line starts at the text's left edge and crosses the band to the frame's right edge,
    // while the text ends 20 pixels earlier, clear of the band.
    auto label = [&](double value, int lineY, int textY) {
        const QString text = CommonFunction::formatTemperature(unit, 1, float(value));
        const int left = pixel(W) - metrics.horizontalAdvance(text) - 20;
        painter.setPen(textPen);
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(left, lineY, pixel(W), lineY);
        painter.drawText(left, textY, text);
    };

    const int y02 = pixel(0.2 * H);
    const int y08 = pixel(0.8 * H);
    // Lengths measured from the top for the high threshold and from the bottom for the low one. On
    // the 17.5 to 42.5 scale with H = 480, a high of 35 gives 7.5 / 25 x 288 = 86.4, so 86.
    const int a = pixel((top - high) / g * H * 0.6);
    const int b = pixel((low - bottom) / g * H * 0.6);
    switch (iso.iso_type) {
    case 1:
        band(y02, a, first);
        label(high, y02 + a, y02 + a);
        break;
    case 2:
        band(y08 - b, b, first);
        label(low, y08 - b, y08 - b + fontHeight);
        break;
    case 3: {
        // The band between the thresholds: with 35 and 25 on that scale it starts at 86.4 + 96,
        // cut to 182, and is 115 tall.
        const int y1 = pixel((top - high) / g * H * 0.6 + 0.2 * H);
        const int c = pixel((high - low) / g * H * 0.6);
        band(y1, c, first);
        label(high, y1, y1);
        label(low, y1 + c, y1 + c + fontHeight);
        break;
    }
    case 4: {
        band(y02, a, first);
        band(y08 - b, b, second);
        const int yHigh = pixel(0.2 * H + a);
        label(high, yHigh, yHigh);
        label(low, y08 - b, y08 - b + fontHeight);
        break;
    }
    default:
        break;
    }
}
