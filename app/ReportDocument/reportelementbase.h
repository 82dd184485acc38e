#pragma once

#include "ReportDocument/reportsetups.h"

#include <QJsonObject>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <memory>

class ReportPage;

// An object placed on a report page: a type code, an id unique on its page, a
// rectangle in page points, an optional font setup of its own and an optional
// relation to an infrared image element (the key element) of the same page.
class ReportElementBase
{
public:
    explicit ReportElementBase(int type);
    virtual ~ReportElementBase();

    ReportElementBase(const ReportElementBase &) = delete;
    ReportElementBase &operator=(const ReportElementBase &) = delete;

    virtual bool isKeyElement() const;
    virtual QRectF geometry() const;
    // The own setup, else the page's, else the defaults.
    virtual ReportFontSetup fontSetup() const;
    virtual void setGeometry(const QRectF &rect);
    virtual bool hasRelatedKeyElement() const;
    virtual QJsonObject serialize(int mode) const;
    virtual void deserialize(const QJsonObject &json);
    virtual void updateRelatedContents();
    virtual void clearRelatedContents();

    int elementType() const { return m_elementType; }
    QString elementId() const { return m_elementId; }
    void setElementId(const QString &id) { m_elementId = id; }

    QString relatedKeyElementId() const { return m_relatedKeyElementId; }
    // Updates the related contents when the id changes.
    void setRelatedKeyElementId(const QString &id);
    QString relatedAnalyzeObject() const { return m_relatedAnalyzeObject; }
    // Always updates the related contents.
    void setRelatedAnalyzeObject(const QString &id);

    bool hasOwnFontSetup() const { return m_fontSetup != nullptr; }
    void setFontSetup(const ReportFontSetup &setup);
    void removeFontSetup();

    QVariant userData() const { return m_userData; }
    void setUserData(const QVariant &data) { m_userData = data; }

    ReportPage *page() const { return m_page; }
    void setPage(ReportPage *page) { m_page = page; }

    int alignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }

protected:
    int m_elementType;
    bool m_keyElement = false;
    // Store without the update the public setters run.
    void storeRelatedKeyElementId(const QString &id) { m_relatedKeyElementId = id; }
    void storeRelatedAnalyzeObject(const QString &id) { m_relatedAnalyzeObject = id; }
    // Reads the font setup of a JSON object ("font_setup"; absent removes the own setup).
    void readFontSetup(const QJsonObject &json);

private:
    QString m_elementId;
    QString m_relatedKeyElementId;
    QString m_relatedAnalyzeObject;
    QVariant m_userData;
    ReportPage *m_page = nullptr;
    std::unique_ptr<ReportFontSetup> m_fontSetup;
    int m_alignment = AlignLeft;
    QRectF m_geometry;
};
