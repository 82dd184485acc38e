/*
 * Lays out a fixed-height row of an optional check box, a colour swatch and a name label. Without
 * the check box m_checkBox stays null, and the methods that use it test for that.
 */
#include "UI/VideoAnalyse/analyseshowitem.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

AnalyseShowItem::AnalyseShowItem(bool hasCheckBox, const QColor &color, QWidget *parent)
    : QWidget(parent), m_color(color)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    setFixedHeight(20);

    if (hasCheckBox) {
        m_checkBox = new QCheckBox(this);
        m_checkBox->setObjectName(QStringLiteral("asiCheckBox"));
        layout->addWidget(m_checkBox);
        // Connected to clicked and not toggled: clicked follows the user's action only, so
        // setChecked from code does not reach sglCheckBoxClicked.
        connect(m_checkBox, &QCheckBox::clicked, this, &AnalyseShowItem::sglCheckBoxClicked);
    }

    auto *swatch = new QLabel(this);
    swatch->setObjectName(QStringLiteral("asiColor"));
    swatch->setFixedSize(18, 18);
    // A label does not paint its own background by default; without this the palette colour below
    // would not show.
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, color);
    swatch->setPalette(palette);
    layout->addWidget(swatch);

    m_nameLabel = new QLabel(this);
    m_nameLabel->setObjectName(QStringLiteral("asiName"));
    layout->addWidget(m_nameLabel);

    auto *gap = new QLabel(this);
    gap->setFixedSize(18, 6);
    layout->addWidget(gap);
}

QString AnalyseShowItem::getName() const
{
    return m_nameLabel->text();
}

void AnalyseShowItem::setName(const QString &name)
{
    m_nameLabel->setText(name);
}

void AnalyseShowItem::setChecked(bool checked)
{
    if (m_checkBox)
        m_checkBox->setChecked(checked);
}

bool AnalyseShowItem::isChecked() const
{
    return m_checkBox && m_checkBox->isChecked();
}
