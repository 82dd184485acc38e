#pragma once

#include <QString>
#include <QWidget>

// A new widget of the forms, carrying its object name.
template <typename T> T *namedWidget(QWidget *parent, const QString &name)
{
    auto *w = new T(parent);
    w->setObjectName(name);
    return w;
}

template <typename T> T *namedWidget(QWidget *parent, const char *name)
{
    return namedWidget<T>(parent, QString::fromLatin1(name));
}
