/*
 * Translates the report model's shared values between memory and JSON, classifies element codes,
 * and finds and prepares logos. Names and codes are looked up in one table used for both
 * directions. The setup writers leave out values equal to the defaults, and the matching readers
 * start from a default record, so an omitted key reads back as the same value. Pictures travel as
 * base64 PNG text, and decoded ones are handed to DocBuilder together with their encoded bytes.
 * The functions keep no state apart from the one-time registration of the compiled-in logos.
 */
#include "ReportDocument/reportbuilder.h"

#include "Common/Core/configinfo.h"
#include "Common/Core/jsonnumbers.h"
#include "ReportDocument/reportelementbase.h"

#include <docbuilder.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QImageReader>
#include <QJsonValue>
#include <QPainter>

#include <cmath>

#include <mutex>

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initReportLogos()
{
    Q_INIT_RESOURCE(reportlogos);
}

namespace ReportBuilder {

namespace {

// The compiled-in logos are the model's own, not the pages'.
void registerReportLogos()
{
    static std::once_flag once;
    // Concurrent first callers wait here until the registration is finished, and later calls pass
    // straight through.
    std::call_once(once, initReportLogos);
}

// Pairs a type code with the text stored as "element_type". contentTypeCode and contentTypeName
// both scan the table, so a code without a row is written as an empty name and read back as 0.
struct CodeName
{
    int code;
    const char *name;
};

// Code 12 is named so that image-notes texts survive a cache file.
const CodeName kNames[] = {
    {ReportText, "Text"},
    {ReportSmartAnalyze, "SmartAnalyze"},
    {ReportImageNotes, "ImageNotes"},
    {ReportTitle, "Title"},
    {ReportTable, "Table"},
    {ReportImageArguments, "ImageArguments"},
    {ReportObjectData, "ObjectData"},
    {ReportNotes, "Notes"},
    {ReportObjectCompare, "ObjectCompare"},
    {ReportSurfaceTemperature, "SurfaceTemperature"},
    {ReportRelativeTemperature, "RelativeTemperature"},
    {ReportDetectThermal, "DetectThermal"},
    {ReportComprehensive, "Comprehensive"},
    {ReportTemperatureRise, "TemperatureRise"},
    {ReportImage, "Image"},
    {ReportIrImage, "IrImage"},
    {ReportVlImage, "VlImage"},
    {ReportHistogram, "Histogram"},
    {ReportDiagram, "Diagram"},
    {ReportLogo, "Logo"},
    {ReportArrow, "Arrow"},
    {ReportTableCell, "TableCell"},
    {ReportPageLogo, "PageLogo"},
    {ReportTextSegment, "TextSegment"},
    {ReportPageHeader, "PageHeader"},
    {ReportPageFooter, "PageFooter"},
};

// Must stay a default-constructed record, the same one fontSetupFromJson starts from. Otherwise a
// value left out on writing would change on reading.
const ReportFontSetup kDefaultFont;
// The side limit stops long thin pictures and the pixel limit large square ones: 20000 x 20000
// passes the first but is 400 million pixels, far above the 67,108,864 allowed.
constexpr int kMaxImageSide = 20000;
constexpr qint64 kMaxImagePixels = 64LL * 1024 * 1024;
const ReportPageSetup kDefaultPage;

} // namespace

// The comparison is exact, including case. An unknown name gives 0.
int contentTypeCode(const QString &name)
{
    for (const CodeName &c : kNames) {
        if (name == QLatin1String(c.name))
            return c.code;
    }
    return 0;
}

QString contentTypeName(int code)
{
    for (const CodeName &c : kNames) {
        if (c.code == code)
            return QLatin1String(c.name);
    }
    return QString();
}

int reportContentType(const QJsonObject &json)
{
    if (json.value(QLatin1String("ObjectType")).toString() != QLatin1String("ReportElement")) {
        qWarning() << "Report element json format error";
        return 0;
    }
    const QJsonValue type = json.value(QLatin1String("element_type"));
    // An element without a type gives 0 with no warning. A type that is not a string reads as an
    // empty name and also ends as 0.
    if (type.isUndefined())
        return 0;
    return contentTypeCode(type.toString());
}

bool isTextElement(int code)
{
    // A range test, so the numeric order of the codes matters: a code inserted between ReportText
    // and ReportTitle becomes a text element here and in createElement.
    return (code >= ReportText && code <= ReportTitle) || code == ReportTextSegment;
}

bool isTableElement(int code)
{
    // Also a range over the code values, from ReportTable to ReportTemperatureRise inclusive.
    return code >= ReportTable && code <= ReportTemperatureRise;
}

bool isImageElement(int code)
{
    return code >= ReportImage && code <= ReportLogo;
}

bool acceptsHistogramObject(int analyserType)
{
    // Type 4 passes this test and acceptsDiagramObject, while 2, 3 and 5 pass only this one.
    return analyserType >= 2 && analyserType <= 5;
}

bool acceptsDiagramObject(int analyserType)
{
    return analyserType == 4;
}

// A present key replaces the default even when its value has the wrong type: a font_family that is
// not a string becomes an empty family, and an unknown colour name makes the colour invalid.
ReportFontSetup fontSetupFromJson(const QJsonObject &json)
{
    ReportFontSetup setup;
    if (json.contains(QLatin1String("font_family")))
        setup.fontFamily = json.value(QLatin1String("font_family")).toString();
    if (json.contains(QLatin1String("font_size")))
        setup.fontSize = JsonNumbers::wholeInt32(json.value(QLatin1String("font_size")));
    if (json.contains(QLatin1String("font_color")))
        setup.fontColor.setNamedColor(json.value(QLatin1String("font_color")).toString());
    if (json.contains(QLatin1String("alignment")))
        setup.alignment = JsonNumbers::wholeInt32(json.value(QLatin1String("alignment")));
    if (json.contains(QLatin1String("bold")))
        setup.bold = json.value(QLatin1String("bold")).toBool();
    if (json.contains(QLatin1String("italic")))
        setup.italic = json.value(QLatin1String("italic")).toBool();
    if (json.contains(QLatin1String("underline")))
        setup.underline = json.value(QLatin1String("underline")).toBool();
    if (json.contains(QLatin1String("strike")))
        setup.strike = json.value(QLatin1String("strike")).toBool();
    return setup;
}

QJsonObject fontSetupToJson(const ReportFontSetup &setup)
{
    QJsonObject json;
    if (setup.fontFamily != kDefaultFont.fontFamily)
        json.insert(QLatin1String("font_family"), setup.fontFamily);
    if (setup.fontSize != kDefaultFont.fontSize)
        json.insert(QLatin1String("font_size"), setup.fontSize);
    // Stored as #rrggbb, which carries no alpha.
    if (setup.fontColor != kDefaultFont.fontColor)
        json.insert(QLatin1String("font_color"), setup.fontColor.name());
    if (setup.alignment != kDefaultFont.alignment)
        json.insert(QLatin1String("alignment"), setup.alignment);
    // The four style flags are written only when true, not compared with the defaults. This reads
    // back correctly only while they default to false.
    if (setup.bold)
        json.insert(QLatin1String("bold"), true);
    if (setup.italic)
        json.insert(QLatin1String("italic"), true);
    if (setup.underline)
        json.insert(QLatin1String("underline"), true);
    if (setup.strike)
        json.insert(QLatin1String("strike"), true);
    return json;
}

ReportPageSetup pageSetupFromJson(const QJsonObject &json)
{
    ReportPageSetup setup;
    // An absent key leaves the field at the default it was constructed with.
    const auto read = [&json](const char *key, int &field) {
        if (json.contains(QLatin1String(key)))
            field = JsonNumbers::wholeInt32(json.value(QLatin1String(key)));
    };
    read("horizon_margin", setup.horizonMargin);
    read("vertical_margin", setup.verticalMargin);
    read("header_logo_alignment", setup.headerLogoAlignment);
    read("show_page_number", setup.showPageNumber);
    // Not a JSON key, and pageSetupToJson does not write it: each setup read from JSON has its
    // logo switched on.
    setup.logoEnabled = true;
    return setup;
}

QJsonObject pageSetupToJson(const ReportPageSetup &setup)
{
    QJsonObject json;
    if (setup.horizonMargin != kDefaultPage.horizonMargin)
        json.insert(QLatin1String("horizon_margin"), setup.horizonMargin);
    if (setup.verticalMargin != kDefaultPage.verticalMargin)
        json.insert(QLatin1String("vertical_margin"), setup.verticalMargin);
    if (setup.headerLogoAlignment != kDefaultPage.headerLogoAlignment)
        json.insert(QLatin1String("header_logo_alignment"), setup.headerLogoAlignment);
    if (setup.showPageNumber != kDefaultPage.showPageNumber)
        json.insert(QLatin1String("show_page_number"), setup.showPageNumber);
    return json;
}

QJsonArray geometryToJson(const QRectF &rect)
{
    // Stores width and height, not the far corner: a rectangle from (10, 20) to (110, 70) becomes
    // [10, 20, 100, 50].
    return QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()};
}

QRectF geometryFromJson(const QJsonArray &array)
{
    if (array.size() != 4)
        return QRectF();
    for (const QJsonValue &v : array) {
        if (!v.isDouble())
            return QRectF();
    }
    return QRectF(array.at(0).toDouble(), array.at(1).toDouble(), array.at(2).toDouble(), array.at(3).toDouble());
}

QJsonArray pointToJson(const QPointF &point)
{
    return QJsonArray{point.x(), point.y()};
}

QPointF pointFromJson(const QJsonArray &array)
{
    if (array.size() != 2 || !array.at(0).isDouble() || !array.at(1).isDouble())
        return QPointF();
    return QPointF(array.at(0).toDouble(), array.at(1).toDouble());
}

QByteArray imageToBase64(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A null image writes nothing, so the result is then an empty array.
    image.save(&buffer, "PNG");
    return png.toBase64();
}

QImage imageFromBase64(const QByteArray &bytes)
{
    // Has to outlive the buffer, which reads from it in place, and is needed again below as the
    // encoded form of the picture.
    QByteArray data = QByteArray::fromBase64(bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A stored picture claiming an absurd size is refused before it is decoded.
    const QSize size = reader.size();
    // 8192 x 8192 is exactly the pixel limit and passes. 20000 x 4000 keeps both sides in range
    // but has 80 million pixels and is refused.
    if (size.isValid() && (size.width() > kMaxImageSide || size.height() > kMaxImageSide
                           || qint64(size.width()) * size.height() > kMaxImagePixels))
        return QImage();
    QImage image;
    if (!reader.read(&image))
        return QImage();
    // A .docx takes the stored PNG bytes as they are while the picture stays unchanged.
    DocBuilder::KeepEncodedPicture(image, data);
    return image;
}

// The first group of editions has no logo and gives an empty name. A number not listed, such as 1,
// takes the default file. Each name needs an underscore after its brand part, because
// defaultLogoImage cuts there.
QString defaultLogoFileName(int edition)
{
    switch (edition) {
    case 2:
    case 5:
    case 6:
    case 7:
    case 9:
    case 11:
    case 17:
    case 19:
    case 20:
        return QString();
    case 8:
        return QStringLiteral("sardel_logo.png");
    case 10:
        return QStringLiteral("vexo_logo.png");
    case 12:
        return QStringLiteral("tavr_logo.png");
    case 13:
        return QStringLiteral("hbnq_logo.png");
    case 14:
        return QStringLiteral("dorv_logo.png");
    case 15:
        return QStringLiteral("evlx_logo.png");
    case 18:
        return QStringLiteral("hdsk_logo.png");
    default:
        return QStringLiteral("qivra_logo.png");
    }
}

QImage logoOnPage(const QImage &logo)
{
    if (logo.isNull())
        return logo;
    // This format has 32 bits per pixel and colours not multiplied by alpha, so the lines below
    // can be read as QRgb with true colour values.
    const QImage argb = logo.convertToFormat(QImage::Format_ARGB32);
    // The mean light of the drawn pixels against the white page (WCAG's contrast ratio).
    const auto linear = [](int v) {
        // Turns a stored channel value into linear light: 0 gives 0, 255 gives 1, and 128 gives
        // only about 0.22.
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    double sum = 0;
    qint64 drawn = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            // Pixels less than about half opaque count as background, so soft edges do not sway
            // the mean.
            if (qAlpha(line[x]) < 128)
                continue;
            // The weights add up to 1, so a white pixel adds 1 and a black one 0.
            sum += 0.2126 * linear(qRed(line[x])) + 0.7152 * linear(qGreen(line[x])) + 0.0722 * linear(qBlue(line[x]));
            ++drawn;
        }
    }
    // A fully transparent picture has no mean, and the division below would be by zero.
    if (drawn == 0)
        return logo;
    // A white logo gives 1.05 / 1.05 = 1 and a black one 1.05 / 0.05 = 21. The limit of 3 is met
    // up to a mean of about 0.30.
    const double contrast = 1.05 / (sum / drawn + 0.05);
    if (contrast >= 3.0)
        return logo;
    QImage plate(argb.size(), QImage::Format_ARGB32);
    plate.fill(QColor(0x2b, 0x2b, 0x2b));
    QPainter painter(&plate);
    painter.drawImage(0, 0, argb);
    // Painting must end before the plate is returned, or the painter could still be active on it
    // while the result is made.
    painter.end();
    return plate;
}

QImage defaultLogoImage()
{
    const QString name = defaultLogoFileName(ConfigInfo::getVersionType());
    if (name.isEmpty())
        return QImage();
    // Beside the program, never relative to the working folder.
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/resources/") + name;
    // "sardel_logo.png" gives "sardel", and so the resource home_logo_sardel.png.
    const QString brand = name.left(name.indexOf(QLatin1Char('_')));
    // Must run before the loop, whose second path lies in these resources.
    registerReportLogos();
    // The file beside the program wins. One that is missing, unreadable or not decodable falls
    // through to the compiled-in picture, and if that fails too the result is a null image.
    for (const QString &path : {beside, QStringLiteral(":/report/image/main/home_logo_%1.png").arg(brand)}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        const QImage image = QImage::fromData(bytes);
        if (image.isNull())
            continue;
        // A .docx takes the file's PNG bytes as they are while the logo stays unchanged.
        DocBuilder::KeepEncodedPicture(image, bytes);
        return image;
    }
    return QImage();
}

QFont toFont(const ReportFontSetup &setup)
{
    QFont font;
    font.setFamily(setup.fontFamily);
    // 75 and 50 are Bold and Normal on QFont's 0 to 99 weight scale.
    font.setWeight(setup.bold ? 75 : 50);
    font.setStyle(setup.italic ? QFont::StyleItalic : QFont::StyleNormal);
    font.setUnderline(setup.underline);
    font.setStrikeOut(setup.strike);
    return font;
}

// Rectangles that only touch count as one above the other. If a spans 0 to 50 vertically at left
// 100, and b spans 40 to 90 at left 0, they overlap, so the left edges decide and b comes first.
bool readingOrderLess(const ReportElementBase *a, const ReportElementBase *b)
{
    const QRectF ra = a->geometry();
    const QRectF rb = b->geometry();
    if (ra.bottom() <= rb.top())
        return true;
    if (ra.top() >= rb.bottom())
        return false;
    return ra.left() < rb.left();
}

} // namespace ReportBuilder
