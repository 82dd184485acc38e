// The file an icon was made from, as QIcon's own stream form records it: two resource paths
// may hold the same picture, and then only the path tells which one the code chose.
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace fervistatest {

inline QString iconFile(const QIcon &icon)
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << icon;
    }
    QDataStream in(bytes);
    QString engine;
    int entries = 0;
    in >> engine >> entries;
    if (engine != QLatin1String("QPixmapIconEngine") || entries < 1)
        return QString();
    QPixmap pixmap;
    QString file;
    in >> pixmap >> file;
    return file;
}

} // namespace fervistatest
