/*
 * Keeps the picture of one report element and stores it as JSON. An infrared element is bound by
 * uid or by path; both ways end in bindLoaded(), which renders under a full borrow and has the
 * page refresh the elements related to it. updateRelatedContents() is the other side: it finds the
 * key element by its stored id and reopens that element's file. The export picture is kept apart
 * from m_image and counts only for the export generation it was stamped with.
 */
#include "ReportDocument/reportelementimage.h"

#include "Common/Core/commonfunction.h"
#include "Common/Image/imagemanagement.h"
#include "Common/Image/infraredimage.h"
#include "ReportDocument/reportbuilder.h"
#include "ReportDocument/reportelementtext.h"
#include "ReportDocument/reportexportgeneration.h"
#include "ReportDocument/reportpage.h"
#include "ReportDocument/reportpageowner.h"

#include <QDebug>
#include <QFileInfo>

ReportElementImage::ReportElementImage() : ReportElementBase(ReportImage) {}

ReportElementImage::~ReportElementImage()
{
    delete m_title;
}

void ReportElementImage::setGeometry(const QRectF &rect)
{
    // Compared before the base class takes the new rectangle; afterwards both would be equal and a
    // stale export picture would stay.
    if (rect != geometry())
        dropExportImage();
    ReportElementBase::setGeometry(rect);
}

void ReportElementImage::dropExportImage()
{
    m_exportImage = QImage();
}

// The stamp spares a visit to each element when the generation moves on: a picture stored at
// generation 4 reads as null once current() is 5, though it still sits in m_exportImage.
QImage ReportElementImage::exportImage() const
{
    if (m_exportGeneration != ReportExportGeneration::current())
        return QImage();
    return m_exportImage;
}

void ReportElementImage::setExportImage(const QImage &image)
{
    m_exportImage = image;
    m_exportGeneration = ReportExportGeneration::current();
}

QImage ReportElementImage::image() const
{
    if (elementType() == ReportLogo) {
        if (page() && page()->document())
            return page()->document()->logoImage();
        return QImage();
    }
    return m_image;
}

void ReportElementImage::setImage(const QImage &image)
{
    m_image = image;
    dropExportImage();
}

QString ReportElementImage::imageTitle() const
{
    return m_title ? m_title->text() : QString();
}

void ReportElementImage::setImageTitle(const QString &text)
{
    if (!m_title)
        m_title = new ReportElementTextSegment;
    m_title->setText(text);
}

void ReportElementImage::setImageType(int code)
{
    if (!ReportBuilder::isImageElement(code) || code == elementType())
        return;
    // Has to come before m_elementType is overwritten, since the test needs the old type.
    if (elementType() == ReportIrImage && page())
        page()->clearRelatedContents(elementId());
    m_elementType = code;
    m_imagePath.clear();
    m_imageId.clear();
    m_image = QImage();
    dropExportImage();
    storeRelatedKeyElementId(QString());
    m_info = ReportIrImageInfo();
    if (m_title)
        m_title->setText(QString());
    m_keyElement = code == ReportIrImage;
}

// Leaves the export picture alone: both callers have dropped it before they get here.
void ReportElementImage::unbind()
{
    m_imageId.clear();
    m_imagePath.clear();
    m_image = QImage();
    m_info = ReportIrImageInfo();
    setImageTitle(QString());
}

// An id already bound returns early and renders nothing again; an id the registry does not know
// empties the element.
void ReportElementImage::setImageId(const QString &id)
{
    if (elementType() != ReportIrImage || id == m_imageId)
        return;
    dropExportImage();
    InfraredImage *image = ImageManagement::instance()->getImageByUid(id);
    if (!image) {
        unbind();
        return;
    }
    m_imageId = id;
    m_imagePath = image->getFilePath();
    setImageTitle(QFileInfo(m_imagePath).fileName());
    bindLoaded(image);
}

void ReportElementImage::setImagePath(const QString &path)
{
    dropExportImage();
    const int code = elementType();
    if (code == ReportIrImage) {
        ImageManagement *registry = ImageManagement::instance();
        InfraredImage *image = registry->openImage(path);
        // The header borrow tests the file before anything is bound. On failure the path leaves
        // the registry again and the element ends up empty, not on its former image.
        if (!registry->borrow(image->getUid(), ImageManagement::Header)) {
            registry->removeImage(path);
            unbind();
            return;
        }
        // Path and id are set before bindLoaded(), because related elements read imagePath()
        // during the refresh it starts.
        m_imagePath = path;
        m_imageId = image->getUid();
        setImageTitle(QFileInfo(path).fileName());
        bindLoaded(image);
    } else if (code == ReportImage || code == ReportVlImage) {
        // The path is not kept for a plain picture; serialize() writes the picture itself.
        m_image = QImage(path);
        setImageTitle(QFileInfo(path).fileName());
    } else {
        m_image = QImage();
        setImageTitle(QString());
    }
}

void ReportElementImage::bindLoaded(InfraredImage *image)
{
    // A named local, so that the borrow lasts through the rendering and the refresh. If it fails,
    // id, path and title stay bound but no new picture is drawn.
    const ImageBorrow held = ImageManagement::instance()->borrow(image->getUid(), ImageManagement::Full);
    if (!held) {
        qWarning() << "open infrared image failed";
        return;
    }
    renderInfrared(image);
    if (page())
        page()->updateRelatedElement(elementId());
}

void ReportElementImage::updateRelatedContents()
{
    if (!page())
        return;
    ReportElementBase *key = page()->findReportElement(relatedKeyElementId());
    // Emptied first, so that each early return below leaves a blank element and not the former
    // image's picture.
    m_image = QImage();
    dropExportImage();
    setImageTitle(QString());
    if (!key || key->elementType() != ReportIrImage)
        return;
    const QString path = static_cast<ReportElementImage *>(key)->imagePath();
    ImageManagement *registry = ImageManagement::instance();
    // Opened by path and not by uid, because deserialize() restores a key element's path but no
    // id.
    const QString uid = registry->openImage(path)->getUid();
    if (!registry->borrow(uid, ImageManagement::Header)) {
        registry->removeImage(path);
        return;
    }
    const ImageBorrow held = registry->borrow(uid, ImageManagement::Full);
    if (!held) {
        qWarning() << "open infrared image failed";
        return;
    }
    drawRelated(held.image());
}

void ReportElementImage::clearRelatedContents()
{
    const int code = elementType();
    if (code != ReportVlImage && code != ReportHistogram && code != ReportDiagram)
        return;
    m_image = QImage();
    dropExportImage();
    setImageTitle(QString());
}

QJsonObject ReportElementImage::serialize(int mode) const
{
    QJsonObject json = ReportElementBase::serialize(mode);
    if (mode != FullContents)
        return json;
    if (!m_imagePath.isEmpty())
        json.insert(QLatin1String("image_path"), m_imagePath);
    if (elementType() == ReportIrImage && !m_imagePath.isEmpty())
        json.insert(QLatin1String("ir_image_info"), m_info.toJson());
    if (!m_image.isNull())
        json.insert(QLatin1String("image"), QString::fromLatin1(ReportBuilder::imageToBase64(m_image)));
    if (m_title)
        json.insert(QLatin1String("image_title"), m_title->serialize(FullContents));
    return json;
}

// Opens no image file: the stored picture and facts are taken as they were saved. A missing
// picture, title or info resets its member.
void ReportElementImage::deserialize(const QJsonObject &json)
{
    ReportElementBase::deserialize(json);
    m_imagePath = json.value(QLatin1String("image_path")).toString();
    const QJsonValue picture = json.value(QLatin1String("image"));
    m_image = picture.isString() ? ReportBuilder::imageFromBase64(picture.toString().toLatin1()) : QImage();
    const QJsonValue title = json.value(QLatin1String("image_title"));
    if (!title.isUndefined()) {
        if (!m_title)
            m_title = new ReportElementTextSegment;
        m_title->deserialize(title.toObject());
    } else {
        delete m_title;
        m_title = nullptr;
    }
    const QJsonValue info = json.value(QLatin1String("ir_image_info"));
    m_info = info.isUndefined() ? ReportIrImageInfo() : ReportIrImageInfo::fromJson(info.toObject());
}
