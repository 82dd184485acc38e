/*
 * Puts one trend page into a fixed-size window without a native frame and passes picture paths on
 * to it. The constructor stacks a title bar above the page and wires the bar's two signals:
 * position changes move the window, and the close button rejects the dialog. Paths go straight to
 * the page, so the dialog keeps no list of its own.
 */
#include "UI/ImageAlgorithm/imagetrenddialog.h"

#include "Common/Core/translator.h"
#include "UI/Common/buttontip.h"
#include "UI/Common/custommoveable.h"
#include "UI/Common/titlebar.h"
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
    // Without the native frame the system offers no handle for moving the window, so the title
    // bar's signal has to do it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    const TitleBar titleBar =
        addTitleBar(this, verticalLayout,
                    {"TrendHeadWidget", "lbTitleTrend", "btnCloseTrend", 10, true, true, "horizontalLayout"});
    TrendHeadWidget = titleBar.bar;
    lbTitleTrend = titleBar.title;
    btnCloseTrend = titleBar.close;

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
    // The delta is an offset, not a target: a window at (100, 50) given (5, -3) moves to (105,
    // 47).
    move(pos() + delta);
}

void ImageTrendDialog::onCloseTrend()
{
    reject();
}
