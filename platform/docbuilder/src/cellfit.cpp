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

bool isCjk(uint c)
{
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3100 && c <= 0x31FF)
           || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF)
           || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x20000 && c <= 0x2FA1F);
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
    for (const auto &word : cjkWords(text)) {
        double width = 0;
        for (int i = word.first; i < word.second; ++i)
            width += textWidth(text.mid(i, 1), owner[size_t(i)]->format);
        widest = std::max(widest, width);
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

std::vector<std::pair<int, int>> cjkWords(const QString &text)
{
    std::vector<std::pair<int, int>> words;
    int i = 0;
    while (i < text.size()) {
        const auto codeAt = [&text](int at, int *length) {
            if (text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
                *length = 2;
                return QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
            }
            *length = 1;
            return uint(text.at(at).unicode());
        };
        int length = 1;
        if (!isCjk(codeAt(i, &length))) {
            i += length;
            continue;
        }
        std::vector<int> starts; // of the run's characters, and its end
        while (i < text.size() && isCjk(codeAt(i, &length))) {
            starts.push_back(i);
            i += length;
        }
        starts.push_back(i);
        const int characters = int(starts.size()) - 1;
        if (characters >= 2 && characters <= 3) {
            words.emplace_back(starts.front(), i);
        } else if (characters >= 4) {
            words.emplace_back(starts[0], starts[2]);
            words.emplace_back(starts[size_t(characters) - 2], i);
        }
    }
    return words;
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
