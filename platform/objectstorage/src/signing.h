// The service's request signature.
#pragma once

#include <ctime>
#include <string>

namespace ObjectStorage {

// RFC 1123 date in GMT, English names whatever the locale: "Sun, 06 Nov 1994 08:49:37 GMT".
std::string httpDate(std::time_t time);

// "GET\n\n\n" + date + "\n/" + bucket + "/" + key (no Content-MD5, no Content-Type).
std::string stringToSign(const std::string &date, const std::string &bucket, const std::string &key);

// "OSS " + keyId + ":" + Base64(HMAC-SHA1(secret, text)); empty when the digest fails.
std::string authorization(const std::string &keyId, const std::string &secret, const std::string &text);

} // namespace ObjectStorage
