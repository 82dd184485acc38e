/*
 * Hashes the signed body, places its hex digest in one text with the request's path, time stamp
 * and application id, then hashes that text twice to form the signature. No state is kept between
 * calls, so equal inputs give equal signatures.
 */
#include "requestsign.h"

#include <openssl/evp.h>

#ifndef FERVISTA_CAMERA_APP_ID
#error "FERVISTA_CAMERA_APP_ID must be set by the build"
#endif

namespace requestsign {

namespace {

const char *const kSeparator = "\\n"; // a backslash and the letter n

} // namespace

std::string sha256Hex(const std::string &bytes)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1)
        return std::string();
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        // High half of the byte first: 0xba becomes 'b', then 'a', which is two characters per
        // byte as reserved above.
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 15]);
    }
    return out;
}

std::string canonicalText(const std::string &path, const std::string &timestamp, const std::string &appId,
                          const std::string &signedBody)
{
    return std::string("POST") + kSeparator + path + kSeparator + timestamp + kSeparator + appId + kSeparator
           + kAlgorithm + kSeparator + sha256Hex(signedBody);
}

std::string requestSignature(const std::string &path, const std::string &timestamp, const std::string &appId,
                             const std::string &signedBody)
{
    // The outer call hashes the inner digest as text, so its input is 64 characters, not 32 raw
    // bytes.
    return sha256Hex(sha256Hex(canonicalText(path, timestamp, appId, signedBody)));
}

std::string applicationId() { return FERVISTA_CAMERA_APP_ID; }

} // namespace requestsign
