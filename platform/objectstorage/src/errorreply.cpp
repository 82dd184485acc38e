/*
 * Reads the code and message out of an XML error body by plain text search, without an XML parser.
 * parseErrorReply looks for the elements, element cuts out the text between the tags, and
 * decodeText resolves entities, with appendCodePoint writing numeric ones as UTF-8.
 */
#include "errorreply.h"

#include <cstdlib>

namespace ObjectStorage {

namespace {

// Zero, surrogates and values above 0x10FFFF add nothing. The others take one to four bytes, six
// bits in each trailing byte: 0x20AC becomes E2 82 AC.
void appendCodePoint(std::string &out, unsigned long code)
{
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string decodeText(const std::string &text)
{
    static const struct
    {
        const char *name;
        char value;
    } entities[] = {{"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '&') {
            const size_t end = text.find(';', i);
            // The longest plain references, "&#x10FFFF;" and "&#1114111;", have their semicolon 9
            // places after the ampersand, so the limit fits them while a stray ampersand stays
            // text.
            if (end != std::string::npos && end - i <= 10) {
                const std::string name = text.substr(i + 1, end - i - 1);
                bool known = false;
                if (name.size() > 1 && name[0] == '#') {
                    const bool hex = name[1] == 'x' || name[1] == 'X';
                    const std::string digits = name.substr(hex ? 2 : 1);
                    char *stop = nullptr;
                    const unsigned long code = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
                    if (!digits.empty() && stop && *stop == '\0') {
                        // A code point that appendCodePoint refuses still counts as known, so
                        // "&#0;" vanishes instead of staying as text.
                        appendCodePoint(out, code);
                        known = true;
                    }
                } else {
                    for (const auto &entity : entities) {
                        if (name == entity.name) {
                            out += entity.value;
                            known = true;
                        }
                    }
                }
                if (known) {
                    // The loop's increment then steps past the semicolon. Decoded output is not
                    // scanned again, so "&amp;lt;" gives "&lt;" and not "<".
                    i = end;
                    continue;
                }
            }
        }
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // would turn into spaces.
        out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? ' ' : c;
    }
    // The service's texts may be wrapped in the XML: no spaces at the ends.
    const size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// The text of the first <name> element; false when there is none.
bool element(const std::string &body, const std::string &name, std::string &value)
{
    // The match is exact, so a tag with attributes is not found. When false is returned, value is
    // left as it was.
    const std::string open = "<" + name + ">";
    const std::string close = "</" + name + ">";
    const size_t start = body.find(open);
    if (start == std::string::npos)
        return false;
    const size_t end = body.find(close, start + open.size());
    if (end == std::string::npos)
        return false;
    value = decodeText(body.substr(start + open.size(), end - start - open.size()));
    return true;
}

} // namespace

OssError parseErrorReply(long httpStatus, const std::string &body)
{
    std::string code;
    std::string message;
    if (body.find("<Error>") == std::string::npos || !element(body, "Code", code) || code.empty())
        return OssError("ServerError", "HTTP status " + std::to_string(httpStatus), httpStatus);
    // The result is ignored because a reply with a code but no message is still useful; message
    // then stays empty.
    element(body, "Message", message);
    return OssError(code, message, httpStatus);
}

} // namespace ObjectStorage
