/*
 * Builds a row of labels once and afterwards rewrites the object name and the three values in it.
 * The caption texts are translated while the row is built, and setObjectInfo leaves them alone.
 * The class keeps plain pointers to labels made for the given parent and deletes none of them, so
 * it must not be used after those labels are gone.
 */
#include "UI/AnalysePanels/objectcaption.h"

#include "Common/Core/commonfunction.h"
#include "UI/Common/namedwidget.h"
#include "UI/Common/uiresources.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

QLabel *namedLabel(QWidget *parent, const char *tag, const char *suffix)
{
    return namedWidget<QLabel>(parent, QStringLiteral("label") + QLatin1String(tag) + QLatin1String(suffix));
}

// A caption label with its translated text and a colon, and its value label.
QLabel *addPair(QWidget *parent, QHBoxLayout *row, const char *tag, const char *caption, const char *value,
                const char *textId)
{
    QLabel *captionLabel = namedLabel(parent, tag, caption);
    captionLabel->setText(uiText(QLatin1String(textId)) + QLatin1Char(':'));
    QLabel *valueLabel = namedLabel(parent, tag, value);
    // Created without a parent; addLayout below hands it to the row.
    auto *pair = new QHBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(captionLabel);
    pair->addWidget(valueLabel);
    row->addLayout(pair);
    return valueLabel;
}

} // namespace

ObjectCaption::ObjectCaption(QWidget *parent, QBoxLayout *layout, const char *tag, int pairSpacing)
{
    auto *caption = new QHBoxLayout;
    caption->setSpacing(0);
    m_object = namedLabel(parent, tag, "Object");
    // The fixed policy keeps the name at the width of its text, so spare width goes to the stretch
    // at the end of the row.
    m_object->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    caption->addWidget(m_object);
    caption->addItem(new QSpacerItem(9, 13, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto *pairs = new QHBoxLayout;
    pairs->setSpacing(pairSpacing);
    m_max = addPair(parent, pairs, tag, "TempMax", "MaxValue", "IMAGE_ANALYSE_SHOW_HIGH");
    m_min = addPair(parent, pairs, tag, "TempMin", "MinValue", "IMAGE_ANALYSE_SHOW_LOW");
    m_avg = addPair(parent, pairs, tag, "TempAvg", "AvgValue", "IMAGE_ANALYSE_SHOW_AVERAGE");
    caption->addLayout(pairs);
    caption->addStretch();
    layout->addLayout(caption);
}

// The temperatures come in degrees Celsius and are converted during formatting. No range marks are
// applied here, and center_temp is not used.
void ObjectCaption::setObjectInfo(const QString &name, const IMAGE_MEASURE_TEMP_PARAM &temperatures, int unit,
                                  int precision)
{
    m_object->setText(name + QLatin1Char(':'));
    m_max->setText(CommonFunction::formatTemperatureWithUnit(unit, precision, temperatures.max_temp));
    m_min->setText(CommonFunction::formatTemperatureWithUnit(unit, precision, temperatures.min_temp));
    m_avg->setText(CommonFunction::formatTemperatureWithUnit(unit, precision, temperatures.avg_temp));
}
