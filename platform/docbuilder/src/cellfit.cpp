#include "cellfit.h"

#include "model.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace DocBuilder::detail {

namespace {

constexpr double kResolution = 1200;  // dots per inch the widths are measured at, as the .pdf is drawn
constexpr double kRoom = 0.97;        // of the text room a fitted word takes: readers measure a little differently
constexpr double kSmallestSize = 1;   // points

// The families a font name may be drawn with: the .pdf writer's and the one the system's font
// matching gives a reader of the .docx.
QStringList drawingFamilies(const QString &name)
{
    static QHash<QString, QStringList> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    QStringList families{resolvedFamily(name)};
    const QString matched = QFontInfo(QFont(name)).family();
    if (!matched.isEmpty() && !families.contains(matched))
        families << matched;
    cache.insert(name, families);
    return families;
}

const QPaintDevice *measuringDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = int(std::lround(kResolution / 0.0254));
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

// The width in points of text in a format, the widest of the families it may be drawn with.
double textWidth(const QString &text, const CharFormat &format)
{
    double widest = 0;
    for (const QString &family : drawingFamilies(format.name)) {
        QFont font(family);
        font.setPointSizeF(format.size);
        font.setBold(format.bold);
        font.setItalic(format.italic);
        font.setStyleStrategy(QFont::PreferNoShaping);  // as the .pdf writer draws
        widest = std::max(widest, QFontMetricsF(font, measuringDevice()).horizontalAdvance(text) * 72 / kResolution);
    }
    return widest;
}

// The width of the paragraph's widest piece that cannot be broken across lines.
double widestWord(const Paragraph &paragraph)
{
    QString text;
    std::vector<const Run *> owner;  // the run of each character
    for (const Run &run : paragraph.runs) {
        const QString piece = run.kind == RunKind::Text ? run.text : QStringLiteral(" ");
        text += piece;
        owner.insert(owner.end(), size_t(piece.size()), &run);
    }
    double widest = 0;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int start = 0;
    while (start < text.size()) {
        int end = breaks.toNextBoundary();
        if (end < 0)
            end = text.size();
        int last = end;
        while (last > start && text.at(last - 1).isSpace())
            --last;
        // A word in several formats is measured piece by piece.
        double width = 0;
        for (int i = start; i < last;) {
            int j = i;
            while (j < last && owner[size_t(j)] == owner[size_t(i)])
                ++j;
            if (owner[size_t(i)]->kind == RunKind::Text)
                width += textWidth(text.mid(i, j - i), owner[size_t(i)]->format);
            i = j;
        }
        widest = std::max(widest, width);
        start = end;
    }
    return widest;
}

} // namespace

QString resolvedFamily(const QString &name)
{
    static QHash<QString, QString> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;
    const QFontDatabase database;
    QString family = name;
    if (!database.hasFamily(name)) {
        for (const char *fallback : {"DejaVu Serif", "DejaVu Sans", "Noto Serif CJK SC"}) {
            if (database.hasFamily(QString::fromLatin1(fallback))) {
                family = QString::fromLatin1(fallback);
                break;
            }
        }
    }
    cache.insert(name, family);
    return family;
}

double cellTextScale(const CellData &cell)
{
    const double room = (cell.width - cell.leftPadding - cell.rightPadding) * kRoom;
    double scale = 1;
    for (const Paragraph *paragraph : cell.story.paragraphs()) {
        const double widest = widestWord(*paragraph);
        if (widest > room && room > 0)
            scale = std::min(scale, room / widest);
    }
    return scale;
}

double fittedSize(double size, double scale)
{
    if (scale >= 1)
        return size;
    return std::max(kSmallestSize, std::floor(size * scale * 2) / 2);
}

} // namespace DocBuilder::detail
