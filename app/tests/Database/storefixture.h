#pragma once

#include "rawdatabase.h"

#include "Database/databaseconnection.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <memory>

// A settings store on a fresh data folder: opened and initialised like at
// start-up, closed at the end. restart() closes and starts again on the same file.
class StoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_home = std::make_unique<ScopedDataHome>();
        ASSERT_TRUE(m_home->isValid());
        if (!createBeforeStart())
            return;
        start();
    }

    void TearDown() override
    {
        DatabaseConnection::closeAll();
        m_home.reset();
    }

    // Fixtures that prepare the file themselves start later.
    virtual bool createBeforeStart() { return true; }

    void start()
    {
        ASSERT_TRUE(DatabaseConnection::open());
        DatabaseConnection::initTables();
    }

    void restart()
    {
        DatabaseConnection::closeAll();
        start();
    }

    QString dataFolder() const { return m_home->path() + QStringLiteral("/Fervista"); }
    QString databaseFile() const { return dataFolder() + QStringLiteral("/db/KX17B.db"); }

    std::unique_ptr<ScopedDataHome> m_home;
};
