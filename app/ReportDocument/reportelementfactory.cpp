/*
 * Creates the element object that fits a type code and, for stored elements, fills it from JSON.
 * The type predicates of ReportBuilder choose the class.
 */
#include "ReportDocument/reportelementfactory.h"

#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementarrow.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportelementtable.h"
#include "ReportDocument/reportelementtext.h"

namespace ReportBuilder {

// The caller owns the result, which is null for a code no branch accepts. The exact code is set
// after construction because one class serves a whole group of codes.
ReportElementBase *createElement(int code)
{
    if (isTextElement(code)) {
        auto *text = new ReportElementText;
        text->setTextType(code);
        return text;
    }
    if (isTableElement(code)) {
        auto *table = new ReportElementTable;
        table->setTableType(code);
        if (code == ReportObjectData)
            table->resizeTable(4, 5);
        else if (code == ReportSurfaceTemperature || code == ReportRelativeTemperature)
            table->resizeTable(2, 6);
        else
            table->resizeTable(6, 2);
        return table;
    }
    if (isImageElement(code)) {
        auto *image = new ReportElementImage;
        image->setImageType(code);
        return image;
    }
    if (code == ReportArrow)
        return new ReportElementArrow;
    return nullptr;
}

// The type is read first since it decides which class's deserialize runs.
ReportElementBase *elementFromJson(const QJsonObject &json)
{
    ReportElementBase *element = createElement(reportContentType(json));
    if (element)
        element->deserialize(json);
    return element;
}

} // namespace ReportBuilder
