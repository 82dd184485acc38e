// Test program of logging and crash reports. Started with "--crash-child" or
// "--abort-child" it installs the crash handler and crashes on purpose.

#include "Utils/ExceptionHandle/exceptionhandle.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

int crashOnPurpose(int argc, char **argv, bool abortInstead)
{
    QCoreApplication app(argc, argv);
    installExceptionHandler();
    if (abortInstead)
        std::abort();
    volatile int *bad = reinterpret_cast<volatile int *>(std::uintptr_t(16));
    *bad = 1;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--crash-child") == 0)
        return crashOnPurpose(argc, argv, false);
    if (argc >= 2 && std::strcmp(argv[1], "--abort-child") == 0)
        return crashOnPurpose(argc, argv, true);

    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
