/*
 * Keeps descriptions of options and plain arguments together with their setters, looks for a help
 * request, then walks argv in order and hands each text to the matching setter. Everything must be
 * registered before parse, because both the lookup and the usage text read those lists. Setters
 * run as soon as their argument is reached, so the ones before a faulty argument have already
 * taken effect when parse returns 2. The OptionValue readers suit use inside setters: they change
 * their outputs only on success.
 */
#include "tooloptions/optionparser.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

OptionParser::OptionParser(std::string tool, std::string arguments, std::string summary)
    : m_tool(std::move(tool)), m_arguments(std::move(arguments)), m_summary(std::move(summary))
{
}

void OptionParser::flag(const std::string &name, const std::string &help, std::function<void()> set)
{
    // The wrapper gives flags the same Setter type as value options. The empty meta is what tells
    // parse not to consume a following argument, so value() needs a non-empty one.
    m_options.push_back({name, std::string(), help, [set](const std::string &) {
                             set();
                             return true;
                         }});
}

void OptionParser::value(const std::string &name, const std::string &meta, const std::string &help,
                         Setter set)
{
    m_options.push_back({name, meta, help, std::move(set)});
}

void OptionParser::argument(const std::string &meta, Setter set, bool required)
{
    m_plain.push_back({meta, std::move(set), required});
}

void OptionParser::note(const std::string &text)
{
    m_notes.push_back(text);
}

std::string OptionParser::usage() const
{
    std::string text = "usage: " + m_tool + " [options] " + m_arguments + "\n";
    if (!m_summary.empty())
        text += m_summary + "\n";
    text += "options:\n";
    std::vector<std::pair<std::string, std::string>> rows;
    rows.push_back({"-h, --help", "print this help and exit"});
    for (const Option &o : m_options)
        rows.push_back({o.meta.empty() ? o.name : o.name + " " + o.meta, o.help});
    size_t width = 0;
    for (const auto &row : rows)
        width = std::max(width, row.first.size());
    for (const auto &row : rows) {
        text += "  " + row.first + std::string(width - row.first.size() + 2, ' ');
        // Help texts may run over several lines; the later ones line up with the first.
        std::string help = row.second;
        // Later help lines are indented by the two-space margin, the name column and the two-space
        // gap: with a width of 10 that makes 14 spaces.
        size_t start = 0;
        for (size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
            text += help.substr(start, end - start) + "\n" + std::string(width + 4, ' ');
        text += help.substr(start) + "\n";
    }
    for (const std::string &n : m_notes)
        text += n + "\n";
    return text;
}

int OptionParser::fail(const std::string &message) const
{
    std::fprintf(stderr, "%s: %s\n%s", m_tool.c_str(), message.c_str(), usage().c_str());
    return 2;
}

int OptionParser::parse(int argc, char **argv)
{
    // --help wins wherever it stands, so asking for help never writes anything.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--")
            break;
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage().c_str(), stdout);
            return 0;
        }
    }
    size_t plain = 0;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        // A lone "-" is a plain argument. "-5" is looked up as an option, unless "--" came before
        // it.
        if (!optionsEnded && arg.size() > 1 && arg[0] == '-') {
            const Option *option = nullptr;
            for (const Option &o : m_options)
                if (o.name == arg)
                    option = &o;
            if (!option)
                return fail("unknown option '" + arg + "'");
            if (option->meta.empty()) {
                option->set(std::string());
                continue;
            }
            if (i + 1 >= argc)
                return fail("option " + arg + " needs a value (" + option->meta + ")");
            // The next text is taken whatever it looks like, so a value may be negative or start
            // with a dash.
            const std::string value = argv[++i];
            if (!option->set(value))
                return fail("bad value '" + value + "' for " + arg);
            continue;
        }
        if (plain >= m_plain.size())
            return fail("unexpected argument '" + arg + "'");
        if (!m_plain[plain].set(arg))
            return fail("bad " + m_plain[plain].meta + " '" + arg + "'");
        ++plain;
    }
    // Looking at the first unfilled argument is enough, since no required one may follow an
    // optional one.
    if (plain < m_plain.size() && m_plain[plain].required)
        return fail("missing " + m_plain[plain].meta);
    return Continue;
}

namespace OptionValue {

bool toInt(const std::string &text, int low, int high, int &out)
{
    // Without this test an empty text would read as 0, because strtol would stop right at the
    // terminator.
    if (text.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    // "12a" stops at 'a' and "abc" at its first letter, so both are refused. The range is tested
    // on the long, before the narrowing to int.
    if (errno != 0 || *end != '\0' || v < low || v > high)
        return false;
    out = int(v);
    return true;
}

bool toDouble(const std::string &text, double low, double high, double &out)
{
    if (text.empty())
        return false;
    char *end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // NaN compares false with both limits, so only isfinite refuses it.
    if (errno != 0 || *end != '\0' || !std::isfinite(v) || v < low || v > high)
        return false;
    out = v;
    return true;
}

bool toSize(const std::string &text, int maxSide, int &width, int &height)
{
    const size_t x = text.find('x');
    if (x == std::string::npos)
        return false;
    // Locals keep width and height unchanged when only the first side is good. "640x480" splits
    // into 640 and 480; "1x2x3" fails because "2x3" is no number.
    int w = 0;
    int h = 0;
    if (!toInt(text.substr(0, x), 1, maxSide, w) || !toInt(text.substr(x + 1), 1, maxSide, h))
        return false;
    width = w;
    height = h;
    return true;
}

} // namespace OptionValue
