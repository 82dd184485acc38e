/*
 * Turns endpoint text into scheme, host and port, and builds the URL of one object from them.
 * parseEndpoint returns a default Endpoint, whose valid flag is false, at the first part that does
 * not fit, and sets the flag last. objectUrl checks nothing itself: it relies on a valid endpoint
 * and on a bucket and key that passed validBucketName and validObjectKey.
 */
#include "endpoint.h"

#include <arpa/inet.h>

#include <cstdlib>

namespace ObjectStorage {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Host name labels of letters, digits and inner hyphens.
bool validHostName(const std::string &host)
{
    if (host.empty() || host.size() > 253)
        return false;
    size_t start = 0;
    // The bound includes host.size() so that a trailing dot yields an empty last label: for "a."
    // start becomes 2, equal to the size, and the host is refused.
    while (start <= host.size()) {
        size_t end = host.find('.', start);
        if (end == std::string::npos)
            end = host.size();
        const std::string label = host.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-')
            return false;
        for (char c : label) {
            if (!isLetterOrDigit(c) && c != '-')
                return false;
        }
        start = end + 1;
    }
    return true;
}

bool isIpv4(const std::string &host)
{
    in_addr address {};
    return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

bool allDigitLabels(const std::string &host)
{
    for (char c : host) {
        if (!isDigit(c) && c != '.')
            return false;
    }
    return true;
}

bool validPort(const std::string &port)
{
    // At most five digits keep strtol far from overflow, and the digit check shuts out the sign
    // and spaces it would accept.
    if (port.empty() || port.size() > 5)
        return false;
    for (char c : port) {
        if (!isDigit(c))
            return false;
    }
    const long value = std::strtol(port.c_str(), nullptr, 10);
    return value >= 1 && value <= 65535;
}

} // namespace

Endpoint parseEndpoint(const std::string &text)
{
    Endpoint endpoint;
    std::string rest = text;
    endpoint.scheme = "https";
    const size_t separator = rest.find("://");
    if (separator != std::string::npos) {
        endpoint.scheme = rest.substr(0, separator);
        if (endpoint.scheme != "http" && endpoint.scheme != "https")
            return Endpoint();
        rest = rest.substr(separator + 3);
    }
    if (!rest.empty() && rest.front() == '[') {
        const size_t close = rest.find(']');
        if (close == std::string::npos)
            return Endpoint();
        const std::string address = rest.substr(1, close - 1);
        in6_addr parsed {};
        if (inet_pton(AF_INET6, address.c_str(), &parsed) != 1)
            return Endpoint();
        // The brackets stay because objectUrl appends ":port" directly to the host.
        endpoint.host = rest.substr(0, close + 1);
        endpoint.pathStyle = true;
        rest = rest.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return Endpoint();
            endpoint.port = rest.substr(1);
        }
    } else {
        const size_t colon = rest.find(':');
        endpoint.host = rest.substr(0, colon);
        if (colon != std::string::npos)
            endpoint.port = rest.substr(colon + 1);
        if (isIpv4(endpoint.host))
            endpoint.pathStyle = true;
        else if (allDigitLabels(endpoint.host) || !validHostName(endpoint.host))
            return Endpoint();
        else if (endpoint.host == "localhost")
            endpoint.pathStyle = true;
    }
    // An empty port is ambiguous, so the colon decides: "host" passes, "host:" is refused. For
    // IPv6, rest now starts after the bracket, so the address's own colons do not count.
    if (rest.find(':') != std::string::npos && !validPort(endpoint.port))
        return Endpoint();
    endpoint.valid = true;
    return endpoint;
}

bool validBucketName(const std::string &bucket)
{
    if (bucket.size() < 3 || bucket.size() > 63 || bucket.front() == '-' || bucket.back() == '-')
        return false;
    for (char c : bucket) {
        if (!isDigit(c) && !(c >= 'a' && c <= 'z') && c != '-')
            return false;
    }
    return true;
}

bool validObjectKey(const std::string &key)
{
    return !key.empty() && key.size() <= 1023;
}

std::string encodeKey(const std::string &key)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(key.size());
    for (char c : key) {
        if (isLetterOrDigit(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '/') {
            encoded += c;
        } else {
            // Unsigned, so that a byte from 0x80 up gives a table index of 0 to 15 and not a
            // negative one: 0xC3 becomes "%C3".
            const auto byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string objectUrl(const Endpoint &endpoint, const std::string &bucket, const std::string &key)
{
    const std::string port = endpoint.port.empty() ? std::string() : ":" + endpoint.port;
    // The bucket goes into the path here, since a bucket label cannot be put before an IP address.
    if (endpoint.pathStyle)
        return endpoint.scheme + "://" + endpoint.host + port + "/" + bucket + "/" + encodeKey(key);
    return endpoint.scheme + "://" + bucket + "." + endpoint.host + port + "/" + encodeKey(key);
}

} // namespace ObjectStorage
