// What the attribute panel tests share: pictures written with Qt, turned by
// exiftool, radiometric files from make_radiometric_jpeg, files of a given
// size and time, and the picture a label shows.
#pragma once

#include "panelstestsupport.h"

#include "Common/ImageFiles/infraredimagerecords.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>

#ifndef MAKE_RADIOMETRIC_JPEG
#error "MAKE_RADIOMETRIC_JPEG must name the radiometric JPEG writer"
#endif

// Quadrant colours of the test picture: top left, top right, bottom left, bottom right.
inline const QColor kTopLeft(220, 20, 20);
inline const QColor kTopRight(20, 200, 20);
inline const QColor kBottomLeft(20, 20, 220);
inline const QColor kBottomRight(250, 250, 250);

inline QImage quadrantPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, width / 2, height / 2, kTopLeft);
    painter.fillRect(width / 2, 0, width - width / 2, height / 2, kTopRight);
    painter.fillRect(0, height / 2, width / 2, height - height / 2, kBottomLeft);
    painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, kBottomRight);
    return picture;
}

// Runs exiftool; false when it failed. Its standard output goes to out.
inline bool exiftool(const QStringList &arguments, QByteArray *out = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("exiftool"), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        ADD_FAILURE() << "exiftool: " << process.errorString().toStdString() << " "
                      << process.readAllStandardError().toStdString();
        return false;
    }
    if (out)
        *out = process.readAllStandardOutput();
    return true;
}

// Writes the Exif orientation tag (1 to 8) into a JPEG in place.
inline bool setOrientation(const QString &path, int orientation)
{
    return exiftool({QStringLiteral("-q"), QStringLiteral("-overwrite_original"), QStringLiteral("-n"),
                     QStringLiteral("-Orientation=%1").arg(orientation), path});
}

// The orientation tag as exiftool reads it; 0 when there is none.
inline int readOrientation(const QString &path)
{
    QByteArray out;
    if (!exiftool({QStringLiteral("-n"), QStringLiteral("-s3"), QStringLiteral("-Orientation"), path}, &out))
        return 0;
    return out.trimmed().toInt();
}

// Whether a label shows text whole, or elided on the right to what fits, with
// the whole text as tool tip.
inline testing::AssertionResult showsElided(const QLabel *label, const QString &text)
{
    if (label->toolTip() != text)
        return testing::AssertionFailure() << "tool tip " << label->toolTip().toStdString();
    const QString shown = label->text();
    if (shown == text)
        return testing::AssertionSuccess();
    if (shown.size() > 1 && shown.endsWith(QChar(0x2026)) && text.startsWith(shown.chopped(1)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shows " << shown.toStdString();
}

// A radiometric JPEG of the writer's hot-spot scene; its own picture has the frame's size.
inline bool makeRadiometricJpeg(const QString &path, const QString &size)
{
    return QProcess::execute(QStringLiteral(MAKE_RADIOMETRIC_JPEG), {QStringLiteral("--size"), size, path})
        == 0;
}

// Zeroes the width in the picture's frame header, so that the JPEG picture can
// no longer be decoded while every section in front of it stays. The segments
// are walked from the start, so that bytes inside the sections are not taken
// for a marker.
inline bool breakJpegPicture(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const auto byteAt = [&bytes](int i) { return uchar(bytes.at(i)); };
    int at = 2; // after the start-of-image marker
    while (at + 9 <= bytes.size() && byteAt(at) == 0xff) {
        const uchar marker = byteAt(at + 1);
        const bool frameHeader =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frameHeader) {
            // Marker, length (2), precision (1), height (2), width (2).
            bytes[at + 7] = 0;
            bytes[at + 8] = 0;
            return file.seek(0) && file.write(bytes) == bytes.size();
        }
        at += 2 + (byteAt(at + 2) << 8 | byteAt(at + 3));
    }
    return false;
}

// A file of exactly size bytes whose modification time is modified.
inline bool writeSizedFile(const QString &path, qint64 size, const QDateTime &modified)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(int(size), 'x')) != size)
        return false;
    file.close();
    if (!file.open(QIODevice::ReadWrite))
        return false;
    return file.setFileTime(modified, QFileDevice::FileModificationTime);
}

inline QImage shownPicture(const QLabel *label)
{
    return label->pixmap(Qt::ReturnByValue).toImage();
}

// A picture as the thumbnail shows it: 150 px high, smooth.
inline QImage asThumbnail(const QImage &picture)
{
    return QPixmap::fromImage(picture).scaledToHeight(150, Qt::SmoothTransformation).toImage();
}

inline bool samePixels(const QImage &a, const QImage &b)
{
    return a.size() == b.size()
        && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// An image of the given model: 3.5 m, emissivity 0.95, 60 %, reflected 23 degrees;
// serial "SN7781-22", range -20 to 150 degrees, 640 x 512 with a 1280 x 1024
// visible picture, taken 2024-05-17 14:02:33, marked, lens 7 (wide angle).
inline IMAGE_PARAMETERS sampleImageRecord(const QString &model)
{
    IMAGE_PARAMETERS p;
    p.measure_param.distance = 35;
    p.measure_param.emiss = 95;
    p.measure_param.humidity = 60;
    p.measure_param.reflect_temp = 230;
    InfraredImageInfo &info = p.image_info;
    info.camera_model = model;
    info.serial_number = QStringLiteral("SN7781-22");
    info.temp_range_min = -20.0f;
    info.temp_range_max = 150.0f;
    info.ir_width = 640;
    info.ir_height = 512;
    info.vl_width = 1280;
    info.vl_height = 1024;
    setCaptureTime(info, QDateTime(QDate(2024, 5, 17), QTime(14, 2, 33)));
    p.display_param.important_level = 1;
    p.other_infos.lensID = 7;
    return p;
}

inline IMAGE_MEASURE_TEMP_PARAM tempRecord(float maximum, float minimum, float average, float centre)
{
    IMAGE_MEASURE_TEMP_PARAM t;
    t.max_temp = maximum;
    t.min_temp = minimum;
    t.avg_temp = average;
    t.center_temp = centre;
    return t;
}
