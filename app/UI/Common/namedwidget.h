#pragma once

#include <QString>
#include <QWidget>

// A new child widget of the forms built in code, carrying its object name.
template <typename T> T *namedWidget(QWidget *parent, const QString &name)
{
    auto *widget = new T(parent);
    widget->setObjectName(name);
    return widget;
}

template <typename T> T *namedWidget(QWidget *parent, const char *name)
{
    return namedWidget<T>(parent, QString::fromLatin1(name));
}
