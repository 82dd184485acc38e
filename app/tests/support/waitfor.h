// Waiting in the GoogleTest programs: for a condition, with a limit that only catches a hang,
// and with the values in the failure message. (Qt Test's QTRY_ and QVERIFY macros report to
// Qt Test only: in a GoogleTest case a failure would end the case silently.)
#pragma once

#include "testsupport.h"

#include <gtest/gtest.h>

#include <QTest>

#if defined(QT_GUI_LIB)
#include <QColor>
#endif

namespace fervistatest {

// Long enough for a machine under heavy load; reached only when something hangs.
constexpr int kHangMs = 30000;
// For waits that cover much work: a program's start in the sanitizer build, a listing of
// hundreds of pictures. Under heavy load these take minutes, not seconds.
constexpr int kLongHangMs = 300000;

template <typename Condition>
::testing::AssertionResult becomesTrue(Condition condition, int ms = kHangMs)
{
    if (QTest::qWaitFor([&] { return bool(condition()); }, ms))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "still false after " << ms << " ms";
}

template <typename Actual, typename Expected>
::testing::AssertionResult becomesEqual(Actual actual, const Expected &expected, int ms = kHangMs)
{
    if (QTest::qWaitFor([&] { return actual() == expected; }, ms))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "after " << ms << " ms: " << ::testing::PrintToString(actual())
                                         << ", expected " << ::testing::PrintToString(expected);
}

} // namespace fervistatest

#if defined(QT_GUI_LIB)
inline void PrintTo(const QColor &colour, std::ostream *os)
{
    *os << colour.name(QColor::HexArgb).toStdString();
}
#endif
