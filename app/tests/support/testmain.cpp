// main() of every test program of the app. FERVISTA_TEST_APP names the
// application object: 1 QCoreApplication, 2 QGuiApplication, 3 QApplication.
#include "testmain.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>

#if FERVISTA_TEST_APP >= 3
#include <QApplication>
#elif FERVISTA_TEST_APP == 2
#include <QGuiApplication>
#endif

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace fervistatest {
namespace {

struct Step
{
    int order;
    SetUpFunction setUp;
    TearDownFunction tearDown;
};

struct Child
{
    // Only the pointer is kept, so the name must live until main() has compared it; a string
    // literal does.
    const char *name;
    ChildMain main;
};

// Filled during static initialisation, before main().
std::vector<Step> &steps()
{
    // Made on the first call, so a static initialiser in another source file can add to it
    // whatever order the files are initialised in.
    static std::vector<Step> list;
    return list;
}

std::vector<Child> &children()
{
    static std::vector<Child> list;
    return list;
}

ApplicationFactory &factory()
{
    static ApplicationFactory f = nullptr;
    return f;
}

QCoreApplication *defaultApplication(int &argc, char **argv)
{
#if FERVISTA_TEST_APP >= 3
    auto *app = new QApplication(argc, argv);
    // A test that closes its last window would otherwise make the application quit.
    app->setQuitOnLastWindowClosed(false);
    return app;
#elif FERVISTA_TEST_APP == 2
    return new QGuiApplication(argc, argv);
#else
    return new QCoreApplication(argc, argv);
#endif
}

} // namespace

bool addStep(int order, SetUpFunction setUp, TearDownFunction tearDown)
{
    steps().push_back({order, setUp, tearDown});
    return true;
}

bool addChildMode(const char *name, ChildMain child)
{
    children().push_back({name, child});
    return true;
}

bool setApplicationFactory(ApplicationFactory f)
{
    factory() = f;
    return true;
}

} // namespace fervistatest

int main(int argc, char **argv)
{
    using namespace fervistatest;
    // Looked up before GoogleTest and the application object exist, so a child mode starts with
    // untouched arguments and makes what it needs itself. Options that match no child, such as
    // --gtest_filter, fall through to the tests.
    if (argc >= 2 && std::strncmp(argv[1], "--", 2) == 0) {
        for (const Child &child : children()) {
            if (std::strcmp(argv[1] + 2, child.name) == 0)
                return child.main(argc, argv);
        }
    }

    ::testing::InitGoogleTest(&argc, argv);
    // Nothing of the tests may reach the real data folder or a proxy of the environment.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Set before the application object and the steps, which may already ask for the data folder.
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");

    ApplicationFactory make = factory() ? factory() : &defaultApplication;
    std::unique_ptr<QCoreApplication> app(make(argc, argv));

    std::vector<Step> ordered = steps();
    // Steps of equal order keep the order in which they were added.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Step &a, const Step &b) { return a.order < b.order; });
    size_t done = 0;
    int result = 1;
    for (; done < ordered.size(); ++done) {
        if (!ordered[done].setUp())
            break;
    }
    if (done == ordered.size())
        result = RUN_ALL_TESTS();
    // Undoes only the steps that succeeded: when the second of three fails, done is 1 and just the
    // first is torn down. The application object is still alive here.
    while (done-- > 0) {
        if (ordered[done].tearDown)
            ordered[done].tearDown();
    }
    return result;
}
