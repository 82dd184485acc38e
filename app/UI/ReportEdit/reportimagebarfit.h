#pragma once

#include <QSize>
#include <QString>
#include <QWidget>

// The largest size of the picture's aspect ratio inside the available area:
// the height follows the width when that fits, else the width follows the height.
inline QSize fitPictureSize(const QSize &picture, int availableWidth, int availableHeight)
{
    int a = availableWidth;
    int b = availableHeight;
    if (picture.width() <= 0 || picture.height() <= 0)
        return QSize(a, b);
    const int d = int(double(a) / picture.width() * picture.height());
    const int c = int(double(b) / picture.height() * picture.width());
    if (d < b)
        b = d;
    else
        a = c;
    return QSize(a, b);
}

// Style sheet of both caption bars at a font size in pixels.
inline QString captionBarStyle(int fontPixels)
{
    return QStringLiteral("QLabel{font-family:Source Han Sans CN;font-size:%1px;color:rgb(0,0,0);}"
                          "QWidget{background-color:rgb(255,255,255);}")
        .arg(fontPixels);
}

// Polished at once: a style sheet set again before the first polish would not
// reach the labels.
inline void polishCaptionBar(QWidget *bar)
{
    bar->ensurePolished();
    for (QWidget *w : bar->findChildren<QWidget *>())
        w->ensurePolished();
}
