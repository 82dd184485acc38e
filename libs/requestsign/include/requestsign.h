// Signed camera requests: the digest of the signed body, the canonical text and the
// signature (SHA-256 applied twice, each time to the lower-case hex text of the previous
// result).
#pragma once

#include <string>

namespace requestsign {

constexpr const char *kAlgorithm = "QZ-Algorithm-Sha256";

// 64 lower-case hex digits of the SHA-256 of the bytes; empty when digesting fails.
std::string sha256Hex(const std::string &bytes);

// "POST", path, time stamp, application id, algorithm and the body digest, joined by a
// backslash and the letter n (not a line feed).
std::string canonicalText(const std::string &path, const std::string &timestamp, const std::string &appId,
                          const std::string &signedBody);

std::string requestSignature(const std::string &path, const std::string &timestamp, const std::string &appId,
                             const std::string &signedBody);

// The 8-digit application id fixed at build time.
std::string applicationId();

} // namespace requestsign
