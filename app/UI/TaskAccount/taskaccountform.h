// Small form helpers of the task and ledger views built in code.
#pragma once

#include "UI/Common/namedwidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QWidget>

// Picture tiles of the task and ledger detail views: six to a row, each 115 px high.
constexpr int kTilesPerRow = 6;
constexpr int kTileHeight = 115;

// Rows of tiles that count pictures take; one for none.
inline int tileRowCount(int count)
{
    return count > kTilesPerRow ? (count + kTilesPerRow - 1) / kTilesPerRow : 1;
}

// A fixed horizontal gap and the stretches, as the forms space their rows.
inline QSpacerItem *fixedGap(int width)
{
    return new QSpacerItem(width, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

inline QSpacerItem *horizontalStretch()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

inline QSpacerItem *verticalStretch()
{
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

// The page a list shows while it is empty: an 80 x 80 picture over an 80 x 20 caption,
// centred between two gaps of sideGap.
inline QWidget *emptyListPage(QWidget *parent, const char *pageName, const char *imageName, const char *labelName,
                              int sideGap, QLabel **image, QLabel **label)
{
    auto *page = namedWidget<QWidget>(parent, pageName);
    auto *pageLayout = new QHBoxLayout(page);
    pageLayout->addItem(fixedGap(sideGap));
    auto *column = new QVBoxLayout();
    column->setSpacing(25);
    column->addItem(verticalStretch());
    *image = namedWidget<QLabel>(page, imageName);
    (*image)->setFixedSize(80, 80);
    *label = namedWidget<QLabel>(page, labelName);
    (*label)->setFixedSize(80, 20);
    (*label)->setAlignment(Qt::AlignCenter);
    column->addWidget(*image);
    column->addWidget(*label);
    column->addItem(verticalStretch());
    pageLayout->addLayout(column);
    pageLayout->addItem(fixedGap(sideGap));
    return page;
}
