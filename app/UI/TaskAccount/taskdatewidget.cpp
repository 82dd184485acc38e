#include "UI/TaskAccount/taskdatewidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

TaskDateWidget::TaskDateWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TaskDateWidget"));
    resize(400, 33);
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(10);
    layout->setContentsMargins(0, 5, 0, 5);
    auto *labelImage = new QLabel(this);
    labelImage->setObjectName(QStringLiteral("labelImage"));
    labelImage->setFixedSize(10, 10);
    layout->addWidget(labelImage);
    labelDateTime = new QLabel(this);
    labelDateTime->setObjectName(QStringLiteral("labelDateTime"));
    layout->addWidget(labelDateTime);
    layout->addItem(new QSpacerItem(367, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

TaskDateWidget::~TaskDateWidget() = default;

void TaskDateWidget::setDateAndCount(const QString &date, const int &count)
{
    m_date = date;
    m_count = count;
    labelDateTime->setText(QStringLiteral("%1(%2)").arg(date).arg(count));
}
