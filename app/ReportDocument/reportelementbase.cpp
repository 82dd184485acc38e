/*
 * Holds what the page elements have in common: identity, rectangle, font choice and the relation
 * to a key element, with their JSON form. Changing a relation through the public setters calls
 * updateRelatedContents, which does nothing here and is there for subclasses to override. The font
 * is resolved on each request, so a change of the page's font reaches the elements without one of
 * their own.
 */
#include "ReportDocument/reportelementbase.h"

#include "Common/Core/jsonnumbers.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportpage.h"

#include <QJsonArray>

ReportElementBase::ReportElementBase(int type) : m_elementType(type) {}

ReportElementBase::~ReportElementBase() = default;

bool ReportElementBase::isKeyElement() const
{
    return m_keyElement;
}

QRectF ReportElementBase::geometry() const
{
    return m_geometry;
}

ReportFontSetup ReportElementBase::fontSetup() const
{
    if (m_fontSetup)
        return *m_fontSetup;
    // The page is a plain pointer that this class does not own, so it must be null or still alive
    // here.
    if (m_page)
        return m_page->fontSetup();
    return ReportFontSetup();
}

void ReportElementBase::setGeometry(const QRectF &rect)
{
    m_geometry = rect;
}

bool ReportElementBase::hasRelatedKeyElement() const
{
    return !m_relatedKeyElementId.isEmpty();
}

// The related analysis object and the user data are not written.
QJsonObject ReportElementBase::serialize(int) const
{
    QJsonObject json;
    json.insert(QLatin1String("ObjectType"), QLatin1String("ReportElement"));
    json.insert(QLatin1String("element_id"), m_elementId);
    json.insert(QLatin1String("element_type"), ReportBuilder::contentTypeName(m_elementType));
    json.insert(QLatin1String("geometry"), ReportBuilder::geometryToJson(m_geometry));
    if (m_alignment != AlignLeft)
        json.insert(QLatin1String("alignment"), m_alignment);
    // Written even when every value is a default. The empty object then still says that the
    // element has its own font, whereas an absent key means that it follows the page.
    if (m_fontSetup)
        json.insert(QLatin1String("font_setup"), ReportBuilder::fontSetupToJson(*m_fontSetup));
    if (!m_relatedKeyElementId.isEmpty())
        json.insert(QLatin1String("related_key_element"), m_relatedKeyElementId);
    return json;
}

void ReportElementBase::deserialize(const QJsonObject &json)
{
    m_elementId = json.value(QLatin1String("element_id")).toString();
    m_geometry = ReportBuilder::geometryFromJson(json.value(QLatin1String("geometry")).toArray());
    m_alignment = JsonNumbers::wholeInt32(json.value(QLatin1String("alignment")));
    readFontSetup(json);
    // Assigned directly and not through the setter, so loading does not trigger
    // updateRelatedContents.
    m_relatedKeyElementId = json.value(QLatin1String("related_key_element")).toString();
}

void ReportElementBase::updateRelatedContents() {}

void ReportElementBase::clearRelatedContents() {}

void ReportElementBase::setRelatedKeyElementId(const QString &id)
{
    // Stops a repeated id from running the update again.
    if (id == m_relatedKeyElementId)
        return;
    m_relatedKeyElementId = id;
    updateRelatedContents();
}

void ReportElementBase::setRelatedAnalyzeObject(const QString &id)
{
    m_relatedAnalyzeObject = id;
    updateRelatedContents();
}

void ReportElementBase::setFontSetup(const ReportFontSetup &setup)
{
    if (!m_fontSetup)
        m_fontSetup = std::make_unique<ReportFontSetup>();
    *m_fontSetup = setup;
}

void ReportElementBase::removeFontSetup()
{
    m_fontSetup.reset();
}

void ReportElementBase::readFontSetup(const QJsonObject &json)
{
    const QJsonValue font = json.value(QLatin1String("font_setup"));
    // Only an absent key removes the own setup. Any other value, even null, installs one, with
    // defaults for whatever it lacks.
    if (font.isUndefined())
        removeFontSetup();
    else
        setFontSetup(ReportBuilder::fontSetupFromJson(font.toObject()));
}
