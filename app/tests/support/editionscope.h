// Runs a test in another edition than the one built in. ConfigInfo names this
// class as the only writer of its edition besides initVersionType, and only test
// programs see this header, so the program itself keeps the edition of its build.
#pragma once

#include "Common/Core/configinfo.h"

#include <QVector>

#include <atomic>
#include <string>

class EditionScope
{
public:
    // The editions the program knows.
    static constexpr int First = 0;
    static constexpr int Last = 20;

    explicit EditionScope(int edition)
        : m_previous(ConfigInfo::s_versionType.exchange(edition, std::memory_order_relaxed))
    {
    }
    ~EditionScope() { ConfigInfo::s_versionType.store(m_previous, std::memory_order_relaxed); }

    EditionScope(const EditionScope &) = delete;
    EditionScope &operator=(const EditionScope &) = delete;

    // Every known edition, 0 to 20.
    static QVector<int> all()
    {
        QVector<int> editions;
        for (int e = First; e <= Last; ++e)
            editions << e;
        return editions;
    }

    // The test name of a parameter, e.g. "edition8".
    template <typename Info>
    static std::string name(const Info &info)
    {
        return "edition" + std::to_string(info.param);
    }

private:
    int m_previous;
};
