// Small form helpers of the task and ledger views built in code.
#pragma once

#include <QLatin1String>
#include <QWidget>

// A new child widget with its object name.
template <typename T>
T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}
