#include "replyscan.h"

#include <json/json.h>

#include <cstring>

namespace replyscan {

namespace {

constexpr size_t kNone = std::string::npos;
// Elements of a curve's data parsed at a time.
constexpr size_t kPieceElements = 4096;

// Where a container sits on the way to a curve's data.
enum Level { Off, Root, Message, CurveList, CurveElement };

struct Frame
{
    bool object = false;
    Level level = Off;
    size_t count = 0; // values started in an array
    bool expectKey = true;
    bool keyOnPath = false; // the last key leads on to a curve's data
};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool endsScalar(char c)
{
    return isSpace(c) || (c != '\0' && std::strchr(",:[]{}\"/", c) != nullptr);
}

// The position after the comment at `at` ('/'), kNone when it is none or does not end.
size_t commentEnd(const std::string &t, size_t at)
{
    if (at + 1 >= t.size())
        return kNone;
    if (t[at + 1] == '*') {
        const size_t end = t.find("*/", at + 2);
        return end == kNone ? kNone : end + 2;
    }
    if (t[at + 1] != '/')
        return kNone;
    size_t p = at + 2;
    while (p < t.size() && t[p] != '\n' && t[p] != '\r')
        ++p;
    if (p < t.size())
        p += (t[p] == '\r' && p + 1 < t.size() && t[p + 1] == '\n') ? 2 : 1;
    return p;
}

// The position after the string opened at `at`, kNone when it does not end.
size_t stringEnd(const std::string &t, size_t at)
{
    size_t p = at + 1;
    while (p < t.size()) {
        const char c = t[p++];
        if (c == '\\') {
            if (p < t.size())
                ++p;
        } else if (c == '"') {
            return p;
        }
    }
    return kNone;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Whether the string between the quotes [begin, end) decodes to `name` (ASCII).
bool keyIs(const std::string &t, size_t begin, size_t end, const char *name)
{
    const size_t length = std::strlen(name);
    size_t matched = 0;
    for (size_t p = begin; p < end; ++matched) {
        char c = t[p++];
        if (c == '\\') {
            if (p >= end)
                return false;
            const char e = t[p++];
            switch (e) {
            case '"': case '\\': case '/': c = e; break;
            case 'b': c = '\b'; break;
            case 'f': c = '\f'; break;
            case 'n': c = '\n'; break;
            case 'r': c = '\r'; break;
            case 't': c = '\t'; break;
            case 'u': {
                if (end - p < 4)
                    return false;
                int code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int d = hexDigit(t[p++]);
                    if (d < 0)
                        return false;
                    code = code * 16 + d;
                }
                if (code >= 0x80)
                    return false;
                c = char(code);
                break;
            }
            default:
                return false;
            }
        }
        if (matched >= length || c != name[matched])
            return false;
    }
    return matched == length;
}

// Where a curve's data goes while it is read.
struct Sink
{
    const Rules &rules;
    TakenCurveData *data; // null: the data is read, not kept

    void keepInteger(size_t index, int value)
    {
        if (data && index < rules.curveBytes)
            data->bytes.push_back(uint8_t(value));
    }
    void keep(size_t index, const Json::Value &element)
    {
        if (!data || index >= rules.curveBytes)
            return;
        uint8_t byte = 0;
        if (element.isInt())
            data->bytes.push_back(uint8_t(element.asInt()));
        else if (rules.byteOf && rules.byteOf(element, byte))
            data->bytes.push_back(byte);
        else
            data->integers = false;
    }
};

// Reads elements [begin, end) that are all short integers (what a camera sends) without a
// parser; false, with nothing kept, when there is anything else.
bool readIntegers(const std::string &t, size_t begin, size_t end, bool last, size_t &first, Sink &sink)
{
    TakenCurveData *data = sink.data;
    const size_t firstBefore = first;
    const size_t keptBefore = data ? data->bytes.size() : 0;
    const auto undo = [&] {
        first = firstBefore;
        if (data)
            data->bytes.resize(keptBefore);
        return false;
    };
    size_t p = begin;
    bool expectValue = true;
    while (p < end) {
        if (isSpace(t[p])) {
            ++p;
            continue;
        }
        if (!expectValue) {
            if (t[p] != ',')
                return undo();
            expectValue = true;
            ++p;
            continue;
        }
        const bool negative = t[p] == '-';
        size_t q = negative ? p + 1 : p;
        int value = 0, digits = 0;
        while (q < end && t[q] >= '0' && t[q] <= '9' && digits < 9) {
            value = value * 10 + (t[q++] - '0');
            ++digits;
        }
        if (digits == 0 || (q < end && !isSpace(t[q]) && t[q] != ','))
            return undo();
        sink.keepInteger(first++, negative ? -value : value);
        expectValue = false;
        p = q;
    }
    // Ending in a comma only where the list ends.
    if (expectValue && first > firstBefore && !last)
        return undo();
    return true;
}

// Parses the elements [begin, end) of a curve's data, nested `depth` deep as in the reply, and
// keeps them from index `first` on in `data` (when given) up to the data area.
bool readPiece(const std::string &t, size_t begin, size_t end, size_t depth, bool last, size_t &first,
               Sink &sink)
{
    if (readIntegers(t, begin, end, last, first, sink))
        return true;
    std::string piece;
    piece.reserve(end - begin + 2 * depth);
    piece.append(depth, '[');
    piece.append(t, begin, end - begin);
    piece.append(depth, ']');
    Json::Value root;
    if (!sink.rules.parse(piece, root))
        return false;
    const Json::Value *list = &root;
    for (size_t i = 1; i < depth; ++i)
        list = &(*list)[0];
    if (!list->isArray())
        return false;
    for (const Json::Value &element : *list)
        sink.keep(first++, element);
    return true;
}

// Reads the curve data array opened at `at`, `depth` deep; `end` receives the position after it.
bool takeArray(const std::string &t, size_t at, size_t depth, Sink &sink, size_t &elements, size_t &end)
{
    elements = 0;
    size_t p = at + 1;
    size_t pieceStart = p, pieceElements = 0;
    bool content = false;
    while (p < t.size()) {
        const char c = t[p];
        if (isSpace(c)) {
            ++p;
        } else if (c == '/') {
            p = commentEnd(t, p);
            if (p == kNone)
                return false;
        } else if (c == '"') {
            p = stringEnd(t, p);
            if (p == kNone)
                return false;
            content = true;
        } else if (c == ',') {
            if (content && ++pieceElements == kPieceElements) {
                if (!readPiece(t, pieceStart, p, depth, false, elements, sink))
                    return false;
                pieceStart = p + 1;
                pieceElements = 0;
            }
            content = false;
            ++p;
        } else if (c == ']') {
            if (!readPiece(t, pieceStart, p, depth, true, elements, sink))
                return false;
            end = p + 1;
            return true;
        } else if (c == '[' || c == '{') {
            return false; // a curve's data holds no lists or objects
        } else {
            content = true;
            ++p;
        }
    }
    return false;
}

} // namespace

namespace {

// The scan of `t`; with `takeCurves`, `out` receives the text with the curves' data replaced
// when there was any (`copied` > 0).
bool scanText(const std::string &t, bool takeCurves, const Rules &rules, ReplyScan &scan, std::string &out,
              size_t &copied)
{
    scan = ReplyScan();
    std::vector<Frame> stack;
    copied = 0;
    size_t p = t.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (p < t.size()) {
        const char c = t[p];
        Frame *top = stack.empty() ? nullptr : &stack.back();
        if (isSpace(c) || c == ':') {
            ++p;
            continue;
        }
        if (c == '/') {
            p = commentEnd(t, p);
            if (p == kNone)
                break;
            continue;
        }
        if (c == ',') {
            if (top && top->object)
                top->expectKey = true;
            ++p;
            continue;
        }
        if (c == '}' || c == ']') {
            if (!top)
                break;
            stack.pop_back();
            ++p;
            if (stack.empty())
                break; // the parser reads no further than the first value
            continue;
        }
        if (c == '"' && top && top->object && top->expectKey) {
            const size_t end = stringEnd(t, p);
            if (end == kNone)
                break;
            const char *name = top->level == Root ? "message"
                               : top->level == Message ? "measure_curves"
                               : top->level == CurveElement ? "curve_data" : nullptr;
            top->keyOnPath = name && keyIs(t, p + 1, end - 1, name);
            top->expectKey = false;
            p = end;
            continue;
        }

        // A value starts.
        bool onPath = false;
        size_t index = 0;
        if (top && top->object) {
            onPath = top->keyOnPath;
            top->keyOnPath = false;
        } else if (top) {
            index = top->count++;
            onPath = top->level == CurveList;
        }
        const Level parent = top ? top->level : Off;
        if (takeCurves && onPath && parent == CurveElement && c == '[') {
            // The element's index in the list; the last array of an element counts.
            index = stack[stack.size() - 2].count - 1;
            TakenCurveData *data = nullptr;
            if (index < rules.maxCurves) {
                if (scan.curves.size() <= index)
                    scan.curves.resize(index + 1);
                data = &scan.curves[index];
                *data = TakenCurveData();
            }
            size_t elements = 0, end = 0;
            Sink sink{rules, data};
            if (!takeArray(t, p, stack.size() + 1, sink, elements, end))
                return false;
            out.append(t, copied, p - copied);
            out += data && elements > 0 ? "[" + std::to_string(index) + "]" : std::string("[]");
            copied = end;
            p = end;
            continue;
        }
        if (++scan.values > rules.maxValues)
            return false;
        if (c == '{' || c == '[') {
            Frame frame;
            frame.object = c == '{';
            if (!top && frame.object)
                frame.level = Root;
            else if (onPath && parent == Root && frame.object)
                frame.level = Message;
            else if (onPath && parent == Message && !frame.object)
                frame.level = CurveList;
            else if (onPath && parent == CurveList && frame.object)
                frame.level = CurveElement;
            if (frame.level == CurveList && takeCurves)
                scan.curves.clear();
            stack.push_back(frame);
            ++p;
            if (stack.size() > rules.depth)
                break; // the parser refuses it
            continue;
        }
        if (c == '"') {
            p = stringEnd(t, p);
            if (p == kNone)
                break;
        } else {
            while (p < t.size() && !endsScalar(t[p]))
                ++p;
        }
        if (!top)
            break;
    }
    if (copied > 0)
        out.append(t, copied, kNone);
    return true;
}

} // namespace

bool scanReply(std::string &body, bool takeCurves, const Rules &rules, ReplyScan &scan)
{
    std::string out;
    size_t copied = 0;
    if (!scanText(body, takeCurves, rules, scan, out, copied))
        return false;
    if (copied > 0)
        body.swap(out);
    return true;
}

bool withinValues(const std::string &text, const Rules &rules)
{
    ReplyScan scan;
    std::string out;
    size_t copied = 0;
    return scanText(text, false, rules, scan, out, copied);
}

} // namespace replyscan
