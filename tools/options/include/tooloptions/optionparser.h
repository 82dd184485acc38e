// The command line of the test-data tools: one parser, one behaviour.
//  --help (or -h) prints the usage on stdout and ends with 0;
//  an unknown option, a missing or bad value or a missing argument prints the fault and
//  the usage on stderr and ends with 2, before the tool writes anything.
#pragma once

#include <functional>
#include <string>
#include <vector>

class OptionParser
{
public:
    // Parsed a value; false when the text is not one.
    using Setter = std::function<bool(const std::string &)>;

    OptionParser(std::string tool, std::string arguments, std::string summary);

    // An option without a value.
    void flag(const std::string &name, const std::string &help, std::function<void()> set);
    // An option with a value, "--name VALUE".
    void value(const std::string &name, const std::string &meta, const std::string &help, Setter set);
    // A plain argument; the required ones come first, in order.
    void argument(const std::string &meta, Setter set, bool required = true);
    // A line printed after the options.
    void note(const std::string &text);

    static constexpr int Continue = -1;
    // Continue when the tool goes on, else the exit code to end with.
    int parse(int argc, char **argv);
    std::string usage() const;

private:
    struct Option
    {
        std::string name;
        std::string meta; // empty for a flag
        std::string help;
        Setter set;
    };
    struct Argument
    {
        std::string meta;
        Setter set;
        bool required;
    };
    int fail(const std::string &message) const;

    std::string m_tool;
    std::string m_arguments;
    std::string m_summary;
    std::vector<Option> m_options;
    std::vector<Argument> m_plain;
    std::vector<std::string> m_notes;
};

// Value readers for the setters.
namespace OptionValue {
// A whole number in [low, high], the entire text.
bool toInt(const std::string &text, int low, int high, int &out);
// A number in [low, high], the entire text.
bool toDouble(const std::string &text, double low, double high, double &out);
// "WxH" with both sides in 1..maxSide.
bool toSize(const std::string &text, int maxSide, int &width, int &height);
} // namespace OptionValue
