#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Cameras whose live stream is opened through the network-stream source.
bool isNetworkStreamModel(const QString &model);

namespace VideoPageModels {

// Cameras whose measurement range row is shown when the network-stream source names them.
bool showsMeasureRangeRow(const QString &model);
// Text IDs of the palettes of a palette family, by palette index.
QStringList paletteTextIds(int family);
// "%1MB" with one decimal of whole kilobytes.
QString fileSizeText(qint64 bytes);
// An address a camera may have: an IPv4 address or a host name.
bool isCameraAddress(const QString &address);

} // namespace VideoPageModels
