#pragma once

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QImage>
#include <QString>
#include <QVariant>
#include <QWidget>

class ImageParamBar;
class InfraredParamBar;
class MeasureParamBar;
class QLabel;
class ThumbnailBar;

// The attribute panel on the right of the file manager and image analysis
// pages: thumbnail, measurement parameters, measured temperatures and image
// information of the current image, 244 px wide. It keeps no image of its
// own: every call unpacks what it is given and hands it to the bars.
class ImageAttribute : public QWidget
{
    Q_OBJECT

public:
    explicit ImageAttribute(QWidget *parent = nullptr);

    // Forwarded to the measurement parameter bar.
    void setInfraredParamEnabled(bool enabled, int editMask);
    void setThumbnailImage(const QImage &image);
    // The same; the analysis page's entry for the infrared picture.
    void setThumbnailIrImage(const QImage &image);
    // New temperatures for the measured temperature bar; its range stays.
    void updateMeasureTemp(const QVariant &temp);
    void setImportantLevel(bool marked);
    // Every bar but the thumbnail: facts, measurement parameters, range and temperatures.
    void showImageFacts(const IMAGE_PARAMETERS &params, const IMAGE_MEASURE_TEMP_PARAM &temps,
                        const QString &path);

    // Width the panel keeps.
    static constexpr int kPanelWidth = 244;

signals:
    void sglClickHideButton();
    void sglImageClicked();
    void sglMeasureParamChange(QVariant param);

public slots:
    // param: IMAGE_PARAMETERS, temp: IMAGE_MEASURE_TEMP_PARAM; anything else
    // gives the records' defaults.
    void onImageItemClicked(QVariant param, QVariant temp, QString path);
    // The same, with ir_image in the thumbnail.
    void onImageItemClickedWithIRImage(QVariant param, QVariant temp, QImage ir_image, QString path);
    // The same for a picture the page has open: the thumbnail shows the picture
    // handed over, and the file is not read again.
    void showOpenedImage(QVariant param, QVariant temp, QImage thumbnail, QString path);
    void onClearImageInfo();
    // Only the thumbnail.
    void onSendImage(QString path);
    void updateWidgetsText();

private slots:
    void onImageClicked();

private:
    void buildForm();

    QLabel *m_title = nullptr;
    ThumbnailBar *m_thumbnailBar = nullptr;
    InfraredParamBar *m_infraredParamBar = nullptr;
    MeasureParamBar *m_measureParamBar = nullptr;
    ImageParamBar *m_imageParamBar = nullptr;
};
