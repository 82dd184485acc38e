// Where an object lives: the endpoint as the caller wrote it, and the URL of one object.
#pragma once

#include <string>

namespace ObjectStorage {

struct Endpoint
{
    bool valid = false;
    std::string scheme; // "http" or "https"
    std::string host; // as written; an IPv6 address keeps its brackets
    std::string port; // empty for the scheme's own
    bool pathStyle = false; // an IP address or "localhost"
};

// "host[:port]" (https) or "http[s]://host[:port]"; anything else is not valid.
Endpoint parseEndpoint(const std::string &text);

// The service's bucket names: 3 to 63 lower-case letters, digits and hyphens, a letter or
// digit at both ends.
bool validBucketName(const std::string &bucket);

// 1 to 1023 bytes.
bool validObjectKey(const std::string &key);

// Every byte but letters, digits, "-", "_", ".", "~" and "/" as %XX.
std::string encodeKey(const std::string &key);

// path-style: scheme://host[:port]/bucket/key; otherwise scheme://bucket.host[:port]/key.
std::string objectUrl(const Endpoint &endpoint, const std::string &bucket, const std::string &key);

} // namespace ObjectStorage
