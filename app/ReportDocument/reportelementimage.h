#pragma once

#include "ReportDocument/reportelementbase.h"
#include "ReportDocument/reportirimageinfo.h"

#include <QImage>
#include <QString>

class InfraredImage;
class ReportElementTextSegment;

// A picture on a page: a picture file (30), an infrared image with its
// analysis objects drawn (31, the key element others relate to), the
// visible-light picture (32), the histogram (33) or profile (34) of one
// analysis object of the related infrared image, or the document logo (35).
class ReportElementImage : public ReportElementBase
{
public:
    ReportElementImage();
    ~ReportElementImage() override;

    void setGeometry(const QRectF &rect) override;
    QJsonObject serialize(int mode) const override;
    void deserialize(const QJsonObject &json) override;
    void updateRelatedContents() override;
    void clearRelatedContents() override;

    void setImageType(int code);
    // Binds an IR image element to the registered image of that uid.
    void setImageId(const QString &id);
    QString imageId() const { return m_imageId; }
    // Binds an IR image element to an image file, or shows a picture file.
    void setImagePath(const QString &path);
    QString imagePath() const { return m_imagePath; }

    // For a logo the document's logo.
    QImage image() const;
    void setImage(const QImage &image);
    QString imageTitle() const;
    void setImageTitle(const QString &text);
    ReportElementTextSegment *titleSegment() const { return m_title; }
    ReportIrImageInfo irImageInfo() const { return m_info; }

    // The export picture; null once the geometry, the temperature unit, the
    // precision or the language changed after it was stored.
    QImage exportImage() const;
    void setExportImage(const QImage &image);

private:
    void unbind();
    void dropExportImage();
    // Renders the loaded image with its objects and fills the facts.
    void renderInfrared(InfraredImage *image);
    // The loaded image is rendered and the related elements refreshed;
    // released again when it was loaded here.
    void bindLoaded(InfraredImage *image);
    void drawRelated(InfraredImage *image);
    // The id of the analysis object a histogram or profile shows; -1 for none.
    qint64 chooseObject(InfraredImage *image);

    QString m_imageId;
    QString m_imagePath;
    QImage m_image;
    QImage m_exportImage;
    quint64 m_exportGeneration = 0;
    ReportIrImageInfo m_info;
    ReportElementTextSegment *m_title = nullptr;
};
