/*
 * Builds the pieces of the signed request: the date, the text to sign and the Authorization value.
 * The date passed to stringToSign must be the one sent, or the service computes a different
 * signature.
 */
#include "signing.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>

namespace ObjectStorage {

std::string httpDate(std::time_t time)
{
    // Fixed names, as strftime would follow the locale.
    static const char *const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm parts {};
    if (!gmtime_r(&time, &parts))
        return std::string();
    char text[64];
    std::snprintf(text, sizeof(text), "%s, %02d %s %04d %02d:%02d:%02d GMT", days[parts.tm_wday % 7],
                  parts.tm_mday, months[parts.tm_mon % 12], parts.tm_year + 1900, parts.tm_hour, parts.tm_min,
                  parts.tm_sec);
    return text;
}

std::string stringToSign(const std::string &date, const std::string &bucket, const std::string &key)
{
    // The key goes in raw, not as encodeKey writes it for the URL.
    return "GET\n\n\n" + date + "\n/" + bucket + "/" + key;
}

std::string authorization(const std::string &keyId, const std::string &secret, const std::string &text)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (!HMAC(EVP_sha1(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char *>(text.data()), text.size(), digest, &digestLength))
        return std::string();
    // Base64 turns every 3 bytes, rounded up, into 4 characters, plus a closing null: SHA-1's 20
    // bytes give 28, which is the length EVP_EncodeBlock returns.
    unsigned char encoded[4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1];
    const int encodedLength = EVP_EncodeBlock(encoded, digest, static_cast<int>(digestLength));
    return "OSS " + keyId + ":" + std::string(reinterpret_cast<const char *>(encoded), encodedLength);
}

} // namespace ObjectStorage
