/*
 * Gives report pages their text elements and documents their owned text pieces, and turns both
 * into JSON and back. A smart-analysis or notes element takes its text from the infrared image
 * bound to its related key element each time updateRelatedContents runs. Text elements of other
 * types keep the text that was set or read.
 */
#include "ReportDocument/reportelementtext.h"

#include "Common/Core/jsonnumbers.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementimage.h"
#include "ReportDocument/reportpage.h"

ReportElementText::ReportElementText() : ReportElementBase(ReportText) {}

ReportElementText::~ReportElementText() = default;

QJsonObject ReportElementText::serialize(int mode) const
{
    QJsonObject json = ReportElementBase::serialize(mode);
    if (mode == FullContents || mode == TemplateContents)
        json.insert(QLatin1String("text"), m_text);
    return json;
}

void ReportElementText::deserialize(const QJsonObject &json)
{
    ReportElementBase::deserialize(json);
    m_text = json.value(QLatin1String("text")).toString();
}

void ReportElementText::setTextType(int code)
{
    // Setting the same code again returns early, so the relation and the text survive.
    if (!ReportBuilder::isTextElement(code) || code == m_elementType)
        return;
    m_elementType = code;
    // Emptied directly: no update follows.
    storeRelatedKeyElementId(QString());
    m_text.clear();
}

void ReportElementText::updateRelatedContents()
{
    if (!page() || (m_elementType != ReportSmartAnalyze && m_elementType != ReportImageNotes))
        return;
    // The text is emptied before the key is checked, so a missing key or one of another type
    // leaves no stale text.
    ReportElementBase *key = page()->findReportElement(relatedKeyElementId());
    m_text.clear();
    if (!key || key->elementType() != ReportIrImage)
        return;
    const QString path = static_cast<ReportElementImage *>(key)->imagePath();
    ImageManagement *registry = ImageManagement::instance();
    const ImageBorrow image = registry->borrow(registry->openImage(path)->getUid(), ImageManagement::Header);
    // An image that cannot be borrowed is taken out of the registry again, and the text stays
    // empty.
    if (!image) {
        registry->removeImage(path);
        return;
    }
    if (m_elementType == ReportSmartAnalyze) {
        m_text = image->getSmartAnalysisInfo().text;
        // The advice stored in the image stands in when the analysis has no text.
        if (m_text.isEmpty())
            m_text = image->getOtherInfos().advise;
    } else {
        m_text = image->getImageParam().display_param.text_note;
    }
}

void ReportElementText::clearRelatedContents()
{
    // Only the analysis text goes with its image; notes stay as they are.
    if (m_elementType == ReportSmartAnalyze)
        m_text.clear();
}

ReportElementTextSegment::ReportElementTextSegment() : ReportElementBase(ReportTextSegment) {}

ReportElementTextSegment::~ReportElementTextSegment() = default;

QJsonObject ReportElementTextSegment::serialize(int mode) const
{
    // Starts from an empty object, not from the base class's, and leaves out left alignment, an
    // inherited font and an empty text.
    QJsonObject json;
    if (alignment() != AlignLeft)
        json.insert(QLatin1String("alignment"), alignment());
    if (hasOwnFontSetup())
        json.insert(QLatin1String("font_setup"), ReportBuilder::fontSetupToJson(fontSetup()));
    if ((mode == FullContents || mode == TemplateContents) && !m_text.isEmpty())
        json.insert(QLatin1String("text"), m_text);
    return json;
}

void ReportElementTextSegment::deserialize(const QJsonObject &json)
{
    setAlignment(JsonNumbers::wholeInt32(json.value(QLatin1String("alignment"))));
    readFontSetup(json);
    m_text = json.value(QLatin1String("text")).toString();
}
