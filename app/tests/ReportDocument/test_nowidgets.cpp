// The report model's test programs run on a QGuiApplication and link no widget library.

#include <QCoreApplication>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// The libraries mapped as the program starts, before main(): those it links. Read then,
// since Qt's SVG image plugin, loaded with the others when a picture is read, brings Qt
// Widgets along on this platform.
std::string mappedLibraries()
{
    std::ifstream maps("/proc/self/maps");
    return std::string(std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>());
}

const std::string s_linked = mappedLibraries();

} // namespace

TEST(ReportModelProgram, RunsWithoutWidgets)
{
    EXPECT_NE(qobject_cast<QGuiApplication *>(QCoreApplication::instance()), nullptr);
    EXPECT_FALSE(QCoreApplication::instance()->inherits("QApplication"));
    ASSERT_NE(s_linked.find("libQt5Gui"), std::string::npos) << "the check reads the program's libraries";
    for (const char *library : {"libQt5Widgets", "libQt5PrintSupport", "libQt5Charts", "libQt5DataVisualization",
                                "libQt5MultimediaWidgets"})
        EXPECT_EQ(s_linked.find(library), std::string::npos) << library;
}
