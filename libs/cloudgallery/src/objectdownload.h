// The download of one object into a local folder.
#pragma once

#include <objectstorage.h>

#include <QString>

#include <string>

namespace CloudGallery {

// The key's last "/"-part as a file name; false when it is empty, "." or "..", or holds "\"
// or a control character.
bool objectFileName(const std::string &key, std::string &name);

// Streams the object into "<target>.part" and renames it over the target when every announced
// byte is written; the part file is removed on any failure. A failed fetch writes the debug line
// "downloadFile failed: <code> <message>"; a local failure writes none. 0 or -1.
int downloadObject(const ObjectStorage::OssClient &client, const std::string &bucket, const std::string &key,
                   const QString &target);

} // namespace CloudGallery
