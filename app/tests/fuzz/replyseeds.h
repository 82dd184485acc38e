// Raw HTTP replies of the camera, update and cloud services, written with the
// clients' own record writers: the seeds of the reply fuzz targets.
#pragma once

#include <QByteArray>
#include <QString>

namespace fuzz {

// A 200 reply with a Content-Length and the given extra header lines.
QByteArray httpReply(const QByteArray &body, const QByteArray &extraHeaders = QByteArray());

// Seed maker (fuzzsupport.h) writing one reply of each service and framing.
bool replySeeds(const QString &source, const QString &seeds);

} // namespace fuzz
