// make_stitch_series: writes PIR_0001.jpg, PIR_0002.jpg, … of a row of overlapping views of one
// textured scene, for the panorama splice page; kind 1 pictures can carry the stitch fields.
#include "testdata/stitchseries.h"
#include "tooloptions/optionparser.h"

#include <QCoreApplication>

#include <cstdio>
#include <string>

// Gathers the command-line options into one StitchSeries::Options, checks the combinations that a
// single option cannot judge, and hands the result to StitchSeries::write, which produces the
// pictures. Each option's lambda captures the options or the folder by reference and returns false
// for a value it refuses, so nothing is written before parsing has finished. The exit status is 0
// after writing, 1 when no picture was written and 2 for options that contradict each other; a
// parse that ends early returns its own status.
int main(int argc, char **argv)
{
    StitchSeries::Options o;
    std::string folder;
    OptionParser options("make_stitch_series", "FOLDER",
                         "Writes PIR_0001.jpg ... of overlapping views of one synthetic scene (temperatures\n"
                         "from --low to --high) into FOLDER, made when missing.");
    options.value("--kind", "K", "1: float temperature block with JSON, 2: radiometric JPEG (default 2)",
                  [&](const std::string &v) { return OptionValue::toInt(v, 1, 2, o.kind); });
    options.value("--count", "N", "number of pictures, 1 to 9 (default 3)",
                  [&](const std::string &v) { return OptionValue::toInt(v, 1, 9, o.count); });
    options.value("--size", "WxH", "size of every picture (default 320x240)",
                  [&](const std::string &v) { return OptionValue::toSize(v, 4096, o.width, o.height); });
    options.value("--step", "PX", "columns between neighbouring views (default 130)",
                  [&](const std::string &v) { return OptionValue::toInt(v, 1, 4095, o.step); });
    options.value("--group", "NAME", "stitch group of kind 1 (default group1)", [&](const std::string &v) {
        o.group = QString::fromStdString(v);
        return !v.empty();
    });
    options.value("--type", "T", "stitch type of kind 1; the stitch index is the file's number - 1",
                  [&](const std::string &v) { return OptionValue::toInt(v, 0, 99, o.type); });
    options.value("--first", "N", "number of the first file (default 1)",
                  [&](const std::string &v) { return OptionValue::toInt(v, 1, 9999, o.firstNumber); });
    options.value("--low", "DEG", "coolest temperature (default 20)",
                  [&](const std::string &v) { return OptionValue::toDouble(v, -40.0, 500.0, o.low); });
    options.value("--high", "DEG", "hottest temperature (default 35)",
                  [&](const std::string &v) { return OptionValue::toDouble(v, -40.0, 500.0, o.high); });
    options.flag("--y16", "kind 1: a Y16 plane beside the temperatures", [&] { o.y16 = true; });
    options.value("--fusion", "N", "kind 1: fusion type (default 0)",
                  [&](const std::string &v) { return OptionValue::toInt(v, 0, 99, o.fusion); });
    // The comma stores the text first and then yields whether it was non-empty, so an empty folder
    // argument is refused.
    options.argument("FOLDER", [&](const std::string &v) { return (folder = v, !v.empty()); });
    options.note("Example: make_stitch_series --kind 1 --count 3 --size 320x240 --step 130 --group g1 --type 0 out");
    const int parsed = options.parse(argc, argv);
    // Any result other than Continue is already the exit status.
    if (parsed != OptionParser::Continue)
        return parsed;
    // Neighbouring views share width minus step columns: 320 and 130 leave 190. A step equal to
    // the width would leave none, and there would be nothing to splice on.
    if (o.step >= o.width) {
        std::fprintf(stderr, "make_stitch_series: the step must be smaller than the width\n");
        return 2;
    }
    // --type accepts 0 to 99 only, so -1 cannot come from the command line and stands for "no type
    // given".
    if (o.type != -1 && o.kind != 1) {
        std::fprintf(stderr, "make_stitch_series: only kind 1 carries a stitch type\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    std::string fault;
    // The argument arrives in the local 8-bit encoding, so it is decoded as such and not as UTF-8.
    const QStringList written = StitchSeries::write(QString::fromLocal8Bit(folder.c_str()), o, &fault);
    if (written.isEmpty()) {
        std::fprintf(stderr, "make_stitch_series: %s\n", fault.c_str());
        return 1;
    }
    std::printf("make_stitch_series: %d pictures in %s\n", int(written.size()), folder.c_str());
    return 0;
}
