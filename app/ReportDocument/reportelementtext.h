#pragma once

#include "ReportDocument/reportelementbase.h"

#include <QString>

// A text on a page: free text (10), the smart-analysis conclusion (11) or the
// notes (12) of the related infrared image, a title (13), or a text read from a
// "TextSegment" entry (44).
class ReportElementText : public ReportElementBase
{
public:
    ReportElementText();
    ~ReportElementText() override;

    QJsonObject serialize(int mode) const override;
    void deserialize(const QJsonObject &json) override;
    void updateRelatedContents() override;
    void clearRelatedContents() override;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    // A different text code empties the relation and the text.
    void setTextType(int code);

private:
    QString m_text;
};

// A formatted text piece that a document, table or image owns (header, footer,
// titles); never on a page's element list.
class ReportElementTextSegment : public ReportElementBase
{
public:
    ReportElementTextSegment();
    ~ReportElementTextSegment() override;

    QJsonObject serialize(int mode) const override;
    void deserialize(const QJsonObject &json) override;

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

private:
    QString m_text;
};
