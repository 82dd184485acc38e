#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

// One image file of a folder scan. A value type: lists hold copies, and a
// search changes only its own copies.
struct FileSort
{
    QString file_path; // full path: folder, "/", file name
    QString vis_path; // the visible-light companion in the same folder; empty when none
    QString file_name;
    int file_size = 0;
    QDateTime modify_time;
    QDateTime shoot_time; // invalid until read from the image
    QString device_model = QStringLiteral("ZZZZZZZZ"); // notRead() until read
    int important_level = -1; // -1 until read

    // The device model of a record whose image facts have not been read.
    static QString notRead() { return QStringLiteral("ZZZZZZZZ"); }
};

Q_DECLARE_METATYPE(FileSort)
Q_DECLARE_METATYPE(QList<FileSort>)
