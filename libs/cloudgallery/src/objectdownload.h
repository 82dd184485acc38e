// The download of one object into a local folder.
#pragma once

#include <objectstorage.h>

#include <QString>

#include <string>

namespace CloudGallery {

// The key's last "/"-part as a file name; false when it is empty, "." or "..", or holds "\"
// or a control character.
bool objectFileName(const std::string &key, std::string &name);

// Bounds of one download, whatever the service sends.
struct DownloadLimits
{
    // Without an announced length an object is taken for a picture of at most this size; with
    // one, no more than the announced bytes are taken, and only when the disk has room for them.
    int64_t unannouncedBytes = int64_t(256) << 20;
    // The transfer ends at the first byte after this; a silent service is left after the
    // client's wait for the next byte (10 s).
    int64_t milliseconds = int64_t(30) * 60 * 1000;
};

// Streams the object into a new "<target>.fervista-<pid>-<n>.part" and renames it over the target when every announced
// byte is written; the part file is removed on any failure. A failed fetch writes the debug line
// "downloadFile failed: <code> <message>", a limit "downloadFile failed: <limit>"; a local
// failure writes none. 0 or -1.
int downloadObject(const ObjectStorage::OssClient &client, const std::string &bucket, const std::string &key,
                   const QString &target, const DownloadLimits &limits = DownloadLimits());

} // namespace CloudGallery
