/*
 * Wraps a check box, centred by stretches on all four sides, in a widget that adds a fixed id to
 * each click it reports.
 */
#include "UI/ImageAnalyse/mycheckbox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

MyCheckBox::MyCheckBox(qint64 id, const QString &text, QWidget *parent) : QWidget(parent), m_id(id)
{
    // A QWidget subclass does not paint a style sheet background by itself without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    m_checkBox = new QCheckBox(text, this);
    m_checkBox->setObjectName(QStringLiteral("m_checkBox"));
    m_checkBox->setFixedWidth(50);
    // Names longer than the box are cut; the tool tip names the object in full.
    m_checkBox->setToolTip(text);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(m_checkBox);
    row->addStretch();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch();
    column->addLayout(row);
    column->addStretch();
    // Uses clicked, not toggled, which would also fire when setChecked changes the state.
    connect(m_checkBox, &QCheckBox::clicked, this,
            [this](bool checked) { emit sigAnalyzeObjCheckedChange(m_id, checked); });
}

void MyCheckBox::setChecked(bool checked)
{
    m_checkBox->setChecked(checked);
}

bool MyCheckBox::isChecked() const
{
    return m_checkBox->isChecked();
}
