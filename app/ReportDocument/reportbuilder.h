#pragma once

#include "ReportDocument/reportsetups.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QString>

class ReportElementBase;

// The vocabulary of the report model: type codes and names, the JSON forms of
// the shared records and values, the type predicates, the default logo and the
// reading order. No state. The element factory is in reportelementfactory.h.
namespace ReportBuilder {

int contentTypeCode(const QString &name);
QString contentTypeName(int code);
// The code of an element object; 0 when it is no report element or has no type.
int reportContentType(const QJsonObject &json);

bool isTextElement(int code);
bool isTableElement(int code);
bool isImageElement(int code);
// Stored analysis-object types a histogram (rectangle, ellipse, line, polygon)
// and a profile (line) are drawn for.
bool acceptsHistogramObject(int analyserType);
bool acceptsDiagramObject(int analyserType);

// Only values that differ from the defaults are written.
ReportFontSetup fontSetupFromJson(const QJsonObject &json);
QJsonObject fontSetupToJson(const ReportFontSetup &setup);
ReportPageSetup pageSetupFromJson(const QJsonObject &json);
QJsonObject pageSetupToJson(const ReportPageSetup &setup);

QJsonArray geometryToJson(const QRectF &rect);
// Four numbers, else the null rectangle.
QRectF geometryFromJson(const QJsonArray &array);
QJsonArray pointToJson(const QPointF &point);
// Two numbers, else (0, 0).
QPointF pointFromJson(const QJsonArray &array);

QByteArray imageToBase64(const QImage &image);
QImage imageFromBase64(const QByteArray &bytes);

// The edition's report logo from the program's "resources" folder, else from
// the compiled-in pictures; null for editions without a logo.
QImage defaultLogoImage();
// The logo as a white page shows it: a logo whose drawn pixels are too light to be seen
// on white (the program's own logos are drawn for its dark windows) on a dark plate of
// its own size; any other logo as it is.
QImage logoOnPage(const QImage &logo);
// The logo file name of an edition; empty when the edition has none.
QString defaultLogoFileName(int edition);

// Family, weight and styles; the caller sets the size.
QFont toFont(const ReportFontSetup &setup);

// True when a comes before b: wholly above it, or overlapping vertically and further left.
bool readingOrderLess(const ReportElementBase *a, const ReportElementBase *b);

} // namespace ReportBuilder
