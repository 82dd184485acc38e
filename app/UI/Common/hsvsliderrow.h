#pragma once

#include "UI/Common/namedwidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QString>

// Form helpers shared by the palette editors: one "name  slider  value%" row of a
// hue/saturation/brightness grid.
namespace HsvSliderRow {

inline QString percent(int value)
{
    return QStringLiteral("%1%").arg(value);
}

struct Names {
    const char *key;
    const char *slider;
    const char *value;
};

// Adds the key label, horizontal slider and value label of row r to the grid.
inline void add(QGridLayout *grid, QWidget *parent, int r, const Names &names, int sliderHeight,
                int valueWidth, QLabel *&keyLabel, QSlider *&slider, QLabel *&valueLabel)
{
    keyLabel = namedWidget<QLabel>(parent, names.key);
    slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(QLatin1String(names.slider));
    slider->setFixedHeight(sliderHeight);
    valueLabel = namedWidget<QLabel>(parent, names.value);
    valueLabel->setFixedWidth(valueWidth);
    grid->addWidget(keyLabel, r, 0);
    grid->addWidget(slider, r, 1);
    grid->addWidget(valueLabel, r, 2);
}

} // namespace HsvSliderRow
