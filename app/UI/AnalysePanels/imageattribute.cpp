/*
 * Builds the side panel and distributes one image's records to four bars stacked in a scroll area.
 * An image arrives through a slot as variants and a path; the thumbnail bar is served first, then
 * the records are unpacked and showImageFacts hands their parts to the other three bars. In the
 * other direction, thumbnail clicks, changed measurement parameters and the hide button leave the
 * panel as its own signals. The narrower setters reach a single bar and leave the rest as they
 * are.
 */
#include "UI/AnalysePanels/imageattribute.h"

#include "Common/Core/commonfunction.h"
#include "Common/Core/translator.h"
#include "Common/ImageFiles/infraredimagerecords.h"
#include "UI/AnalysePanels/imageparambar.h"
#include "UI/AnalysePanels/infraredparambar.h"
#include "UI/AnalysePanels/measureparambar.h"
#include "UI/AnalysePanels/thumbnailbar.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/uiresources.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

ImageAttribute::ImageAttribute(QWidget *parent) : QWidget(parent)
{
    // The form comes first: updateWidgetsText writes to the title label, and the connections below
    // need the bars made there.
    buildForm();
    updateWidgetsText();
    connect(Translator::instance(), &Translator::sglLanguageChanged, this,
            &ImageAttribute::updateWidgetsText);
    connect(m_thumbnailBar, &ThumbnailBar::sigImageClicked, this, &ImageAttribute::onImageClicked);
    // Signal to signal: the changed parameters leave the panel as they came, without being stored
    // here.
    connect(m_infraredParamBar, &InfraredParamBar::sglMeasureParamChange, this,
            &ImageAttribute::sglMeasureParamChange);
}

void ImageAttribute::buildForm()
{
    setObjectName(QStringLiteral("ImageAttribute"));
    // Equal minimum and maximum width pin the panel at kPanelWidth, while its height is free from
    // 0 up to Qt's limit.
    setMinimumSize(kPanelWidth, 0);
    setMaximumSize(kPanelWidth, QWIDGETSIZE_MAX);
    resize(kPanelWidth, 980);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    auto *titleFrame = new QFrame(this);
    titleFrame->setObjectName(QStringLiteral("attributeTitle"));
    titleFrame->setFixedHeight(26);
    auto *titleLayout = new QHBoxLayout(titleFrame);
    titleLayout->setObjectName(QStringLiteral("horizontalLayout"));
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 0, 0, 0);
    m_title = new QLabel(titleFrame);
    m_title->setObjectName(QStringLiteral("attributeTitleText"));
    auto *hide = new QPushButton(titleFrame);
    hide->setObjectName(QStringLiteral("btnRightHide"));
    hide->setFixedSize(22, 22);
    setHideTip(hide);
    titleLayout->addWidget(m_title);
    // The expanding gap takes the spare width and keeps the hide button at the right edge.
    titleLayout->addSpacerItem(new QSpacerItem(161, 19, QSizePolicy::Expanding, QSizePolicy::Minimum));
    titleLayout->addWidget(hide);
    outer->addWidget(titleFrame);
    connect(hide, &QPushButton::clicked, this, &ImageAttribute::sglClickHideButton);

    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("attributeArea"));
    // Its scroll bars took their style when the area was made, before it had the name by
    // which the style sheet makes them slim.
    for (QScrollBar *bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
        bar->style()->polish(bar);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    // Made without a parent, because setWidget hands the widget over to the scroll area, which
    // then owns it.
    auto *content = new QWidget();
    content->setObjectName(QStringLiteral("attributeWidget"));
    content->setGeometry(0, 0, 242, 952);
    content->setMaximumWidth(kPanelWidth);
    // In the area while still empty: a tree is restyled whole when it gets a parent.
    area->setWidget(content);
    auto *bars = new QVBoxLayout(content);
    bars->setObjectName(QStringLiteral("verticalLayout"));
    bars->setSpacing(12);
    bars->setContentsMargins(0, 0, 0, 0);

    m_thumbnailBar = new ThumbnailBar(content);
    m_thumbnailBar->setObjectName(QStringLiteral("thumbnailBar"));
    m_infraredParamBar = new InfraredParamBar(content);
    m_infraredParamBar->setObjectName(QStringLiteral("infraredParamBar"));
    m_measureParamBar = new MeasureParamBar(content);
    m_measureParamBar->setObjectName(QStringLiteral("measureParamBar"));
    m_imageParamBar = new ImageParamBar(content);
    m_imageParamBar->setObjectName(QStringLiteral("imageParamBar"));
    // The list type is spelled out because the four pointers have different types and a plain
    // braced list could not be deduced. The conversion to QFrame needs the full headers of the
    // bars, not just forward declarations.
    for (QFrame *bar : std::initializer_list<QFrame *> {m_thumbnailBar, m_infraredParamBar, m_measureParamBar,
                                                        m_imageParamBar}) {
        bar->setMinimumSize(0, 0);
        bars->addWidget(bar);
    }
    // Takes the height left over, so the bars stay together at the top of a tall panel instead of
    // being spread out.
    bars->addSpacerItem(new QSpacerItem(20, 68, QSizePolicy::Minimum, QSizePolicy::Expanding));
    outer->addWidget(area);
}

void ImageAttribute::updateWidgetsText()
{
    m_title->setText(uiText(QStringLiteral("FILE_ATTRIBUTE_TITEL_IMAGE")));
}

void ImageAttribute::onImageItemClicked(QVariant param, QVariant temp, QString path)
{
    // Here the thumbnail bar gets just the path, while showOpenedImage also gives it a picture.
    m_thumbnailBar->setImagePath(path);
    showImageFacts(recordFromVariant<IMAGE_PARAMETERS>(param),
                   recordFromVariant<IMAGE_MEASURE_TEMP_PARAM>(temp), path);
}

void ImageAttribute::showImageFacts(const IMAGE_PARAMETERS &params, const IMAGE_MEASURE_TEMP_PARAM &temps,
                                    const QString &path)
{
    const QString &model = params.image_info.camera_model;
    m_imageParamBar->setImageParam(params, path);
    // The secondary parameters are passed on only when their state is 2; any other state shows the
    // plain measurement parameters. The two setters take the camera model in different places,
    // first here and last in the other branch.
    if (params.secondary_param.state == 2)
        m_infraredParamBar->setAnalyserMeasureParam(model, params.measure_param, params.secondary_param);
    else
        m_infraredParamBar->setMeasureParam(params.measure_param, model);
    // The maximum goes before the minimum, the reverse of the order in
    // ImageParamBar::setMeasureRange. The last argument is 1 for a module product and 0 for other
    // models.
    m_measureParamBar->setMeasureRange(params.image_info.temp_range_max, params.image_info.temp_range_min,
                                       CommonFunction::isModuleProduct(model) ? 1 : 0);
    m_measureParamBar->setMeasureTemp(temps);
}

void ImageAttribute::onImageItemClickedWithIRImage(QVariant param, QVariant temp, QImage ir_image,
                                                   QString path)
{
    showOpenedImage(param, temp, ir_image, path);
}

void ImageAttribute::showOpenedImage(QVariant param, QVariant temp, QImage thumbnail, QString path)
{
    // Picture and path go in together. Calling setImagePath here as well would bring back the
    // reading of the file that this way in avoids.
    m_thumbnailBar->setPicture(thumbnail, path);
    showImageFacts(recordFromVariant<IMAGE_PARAMETERS>(param),
                   recordFromVariant<IMAGE_MEASURE_TEMP_PARAM>(temp), path);
}

void ImageAttribute::onClearImageInfo()
{
    // Each of the four bars is emptied by its own call; a bar added to the panel needs one here
    // too, or it would go on showing the previous image.
    m_thumbnailBar->clearImage();
    m_imageParamBar->clearInfo();
    m_infraredParamBar->resetParams();
    m_measureParamBar->clearTemps();
}

void ImageAttribute::onSendImage(QString path)
{
    m_thumbnailBar->setImagePath(path);
}

void ImageAttribute::onImageClicked()
{
    emit sglImageClicked();
}

void ImageAttribute::setInfraredParamEnabled(bool enabled, int editMask)
{
    m_infraredParamBar->setParamEnabled(enabled, editMask);
}

void ImageAttribute::setThumbnailImage(const QImage &image)
{
    m_thumbnailBar->setImage(image);
}

void ImageAttribute::setThumbnailIrImage(const QImage &image)
{
    m_thumbnailBar->setImage(image);
}

void ImageAttribute::updateMeasureTemp(const QVariant &temp)
{
    // The variant is unpacked here, so the bar receives a typed record and its stored range is not
    // touched.
    m_measureParamBar->setMeasureTemp(recordFromVariant<IMAGE_MEASURE_TEMP_PARAM>(temp));
}

void ImageAttribute::setImportantLevel(bool marked)
{
    m_imageParamBar->setImportantLevel(marked);
}
