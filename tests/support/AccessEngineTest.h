#pragma once

#include "db/core/CDataAccessCore.h"
#include "model/CUserSettings.h"
#include "tests/support/ErrorLogText.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A test database of one engine (the test's parameter) and a database-access object
// logged in to it in the SQL Server dialect, in a temporary directory. Access is the
// access class with its statement texts open to the tests.
template<class Access>
class AccessEngineTest : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override
    {
        m_dir = std::make_unique<ScopedTempDir>();
        m_database = TestDatabase::Create(GetParam());
        ASSERT_TRUE(m_database);
        FillDatabase(*m_database);
        const std::string connection = m_database->ConnectionString();
        ASSERT_EQ(1, m_access.OpenCommunication(CUserSettings(), ConnectionValue(connection, "uid").c_str(),
                                                ConnectionValue(connection, "pwd").c_str(),
                                                m_database->Dsn().c_str(), "", "1"));
        m_access.SetDialect(CDataAccessCore::SqlServer);
        ASSERT_EQ(1, m_access.ChangeSettingsForDatabase(""));
        LoggedIn();
        ASSERT_EQ("", ReadErrorLog());
    }

    void TearDown() override
    {
        m_access.Connection().Close();
        m_database.reset();
        m_dir.reset();
    }

    // Rows the tests of a folder share, put in before the login.
    virtual void FillDatabase(TestDatabase &) {}
    // What a folder's tests set on the access object after the login.
    virtual void LoggedIn() {}

    // Runs sql on the test database (fixture rows).
    void Exec(const std::string &sql) { m_database->Execute(sql); }

    std::unique_ptr<ScopedTempDir> m_dir;
    std::unique_ptr<TestDatabase> m_database;
    Access m_access;
};
