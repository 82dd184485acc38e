/*
 * Turns a tool's command line into CommonOptions and the tool's own settings. parseCommandLine
 * walks the arguments once, offering each to the common options first and then to the tool's
 * callback; a plain word that neither takes becomes the output path. Whoever needs a value steps
 * the shared ArgumentList forward, so the walk resumes behind that value. The output's suffix is
 * checked after the walk.
 */
#include "options.h"

#include <cstdio>
#include <cstdlib>

bool parseInt(const char* text, int& value)
{
    // end must have moved and must stand on the terminator, so "12" passes while "" and "12a"
    // fail. The range is tested on the long before narrowing; strtol's saturated result for a huge
    // number falls outside it too.
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < -1000000000L || v > 1000000000L)
        return false;
    value = int(v);
    return true;
}

bool parseSize(const char* text, int& width, int& height)
{
    return std::sscanf(text, "%dx%d", &width, &height) == 2 && width > 0 && height > 0 && width <= 4096 &&
           height <= 4096;
}

bool ArgumentList::takeInt(int& target)
{
    return hasValue() && parseInt(take(), target);
}

namespace {

// The common options; true when the argument is one of them.
bool commonOption(const std::string& arg, ArgumentList& args, CommonOptions& o, bool& ok)
{
    if (arg == "--model" && args.hasValue()) {
        o.model = args.take();
    } else if (arg == "--emissivity") {
        ok = args.takeInt(o.emissivity);
    } else if (arg == "--distance") {
        ok = args.takeInt(o.distance);
    } else if (arg == "--humidity") {
        ok = args.takeInt(o.humidity);
    } else if (arg == "--reflected") {
        ok = args.takeInt(o.reflected);
    } else if (arg == "--gps") {
        o.gps = true;
    } else {
        return false;
    }
    return true;
}

} // namespace

bool parseCommandLine(int argc, char** argv, const char* tool, const std::vector<std::string>& suffixes,
                      CommonOptions& o, const OwnOption& own)
{
    ArgumentList args{argc, argv, 0};
    for (args.index = 1; args.index < argc; ++args.index) {
        const std::string arg = argv[args.index];
        bool ok = true;
        if (!commonOption(arg, args, o, ok) && !own(arg, args, ok)) {
            // The first unclaimed word is the output; a second one, or an unknown option, is an
            // error.
            if (!arg.empty() && arg[0] != '-' && o.output.empty())
                o.output = arg;
            else
                ok = false;
        }
        if (!ok) {
            std::fprintf(stderr, "%s: bad argument '%s'\n", tool, arg.c_str());
            return false;
        }
    }
    const size_t dot = o.output.rfind('.');
    bool suffixOk = false;
    if (!o.output.empty() && dot != std::string::npos) {
        for (const std::string& s : suffixes)
            suffixOk = suffixOk || o.output.substr(dot) == s;
    }
    if (!suffixOk) {
        std::fprintf(stderr, "%s: OUTPUT must be a %s file\n", tool, suffixes.front().c_str());
        return false;
    }
    return true;
}
