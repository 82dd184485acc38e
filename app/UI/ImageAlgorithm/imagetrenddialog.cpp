#include "UI/ImageAlgorithm/imagetrenddialog.h"

#include "Common/Core/translator.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/ImageAlgorithm/imagetrendanalyzepage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

ImageTrendDialog::ImageTrendDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ImageTrendDialog"));
    setFixedSize(1211, 720);
    setWindowTitle(QStringLiteral("Dialog"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    TrendHeadWidget = new CustomMoveable(this);
    TrendHeadWidget->setObjectName(QStringLiteral("TrendHeadWidget"));
    TrendHeadWidget->setAttribute(Qt::WA_StyledBackground);
    TrendHeadWidget->setFixedHeight(30);
    auto *horizontalLayout = new QHBoxLayout(TrendHeadWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(10, 0, 0, 0);
    lbTitleTrend = new QLabel(TrendHeadWidget);
    lbTitleTrend->setObjectName(QStringLiteral("lbTitleTrend"));
    horizontalLayout->addWidget(lbTitleTrend);
    horizontalLayout->addItem(new QSpacerItem(1133, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnCloseTrend = new QPushButton(TrendHeadWidget);
    btnCloseTrend->setObjectName(QStringLiteral("btnCloseTrend"));
    setCloseTip(btnCloseTrend);
    btnCloseTrend->setFixedSize(30, 30);
    horizontalLayout->addWidget(btnCloseTrend);
    verticalLayout->addWidget(TrendHeadWidget);

    widgetImageTrend = new ImageTrendAnalyzePage(this);
    widgetImageTrend->setObjectName(QStringLiteral("widgetImageTrend"));
    verticalLayout->addWidget(widgetImageTrend);

    // Set once: the dialog lives only while it is shown.
    lbTitleTrend->setText(Translator::getText("IMAGE_TEMP_TREND_ANALYSIS"));
    widgetImageTrend->hideTitleWidget();

    connect(TrendHeadWidget, &CustomMoveable::sglPositionChanged, this, &ImageTrendDialog::onPositionChanged);
    connect(btnCloseTrend, &QPushButton::clicked, this, &ImageTrendDialog::onCloseTrend);
}

ImageTrendDialog::~ImageTrendDialog() = default;

void ImageTrendDialog::setImageList(const QStringList &paths)
{
    widgetImageTrend->setImageList(paths);
}

void ImageTrendDialog::onPositionChanged(QPoint delta)
{
    move(pos() + delta);
}

void ImageTrendDialog::onCloseTrend()
{
    reject();
}
