/*
 * Two small widgets for table cells, each wrapping one control. The row number is taken at
 * construction and sent unchanged in signalClicked; neither class can be renumbered, so an owner
 * that inserts or removes rows has to allow for the old numbers.
 */
#include "UI/Common/tablerowwidgets.h"

#include "UI/Common/uiresources.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Goes by the parent's object name, so the table must carry that name before its rows are built. A
// null parent counts as an ordinary table.
bool inCloudFileTable(const QWidget *parent)
{
    return parent && parent->objectName() == QLatin1String("tableWidgetCloudFile");
}

} // namespace

HeaderCheckBox::HeaderCheckBox(int row, QWidget *parent)
    : QWidget(parent)
    , m_row(row)
{
    // A QWidget subclass needs this attribute to paint a background set by a style sheet.
    setAttribute(Qt::WA_StyledBackground);
    const bool cloud = inCloudFileTable(parent);
    m_checkBox = new QCheckBox(this);
    m_checkBox->setFixedHeight(20);
    // Rows count from 0, the numbers shown from 1: row 0 reads 1.
    if (!cloud)
        m_checkBox->setText(QString::number(row + 1));
    m_checkBox->setStyleSheet(
        QStringLiteral("font-size:18px;font-weight:400;color:rgba(255,255,255,1);"));

    auto *row_ = new QHBoxLayout;
    row_->setContentsMargins(cloud ? 11 : 50, 0, 0, 0);
    row_->setSpacing(0);
    row_->addWidget(m_checkBox);
    row_->addStretch();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch();
    column->addLayout(row_);
    column->addStretch();

    // Released comes after the toggle: receivers read the new state.
    connect(m_checkBox, &QCheckBox::released, m_checkBox, [this]() { emit signalClicked(m_row); });
}

bool HeaderCheckBox::isChecked() const
{
    return m_checkBox && m_checkBox->isChecked();
}

void HeaderCheckBox::setChecked(bool checked)
{
    // setChecked does not emit released, so no signalClicked follows a change made here.
    m_checkBox->setChecked(checked);
}

HandleButton::HandleButton(int row, QWidget *parent)
    : QWidget(parent)
    , m_row(row)
{
    setAttribute(Qt::WA_StyledBackground);
    m_button = new QPushButton(this);
    m_button->setObjectName(QStringLiteral("btnCloudFileHandle"));
    m_button->setFixedSize(40, 15);
    m_button->setText(uiText(QStringLiteral("PUBLIC_MODULE_APP_CLEAR")));

    auto *row_ = new QHBoxLayout;
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    row_->addStretch();
    row_->addWidget(m_button);
    row_->addStretch();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(row_);

    connect(m_button, &QPushButton::clicked, this, [this]() { emit signalClicked(m_row); });
}
