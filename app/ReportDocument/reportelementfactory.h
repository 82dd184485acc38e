#pragma once

#include <QJsonObject>

class ReportElementBase;

// The element factory of the report model. New elements are owned by the caller; null for a
// code without element class.
namespace ReportBuilder {

// A new element of the type code, in its default shape.
ReportElementBase *createElement(int code);
// The element a JSON object describes, read from it.
ReportElementBase *elementFromJson(const QJsonObject &json);

} // namespace ReportBuilder
