#pragma once

#include "db/core/CDataAccessCore.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class CUserSettings;

// The database-access object with its statement texts open to the tests.
class CoreProbe : public CDataAccessCore
{
public:
    using CDataAccessCore::Connection;
    using CDataAccessCore::GetConfigurationDescSql;
    using CDataAccessCore::GetObjectDescSql;
    using CDataAccessCore::GetSkillCountOfEngineerSql;
    using CDataAccessCore::InsertFilterConditionSql;
    using CDataAccessCore::InsertFilterSql;
    using CDataAccessCore::InsertSettingsSql;
    using CDataAccessCore::LaodServiceEmployeesSql;
    using CDataAccessCore::LoadAvailabilityTypeSql;
    using CDataAccessCore::LoadCalendarLinesSql;
    using CDataAccessCore::LoadConfigurationsSql;
    using CDataAccessCore::LoadObjectsSql;
    using CDataAccessCore::LoadSettingCodeDetailsSql;
    using CDataAccessCore::NextFilterIdSql;
    using CDataAccessCore::SchemaStatement;
    using CDataAccessCore::UpdateSettingsSql;
    using CDataAccessCore::UpdateToolTipFieldsSql;

    // Dialect pieces set without a connection.
    void UseDialect(int dialect)
    {
        SetDialect(dialect);
        SetDialectPieces();
    }
};

// Runs each test in a fresh temporary directory (the error log lies in the current one).
class ScopedTempDir
{
public:
    ScopedTempDir();
    ~ScopedTempDir();
    const std::filesystem::path &Path() const { return m_path; }

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// The whole error log of the current directory ("" when there is none).
std::string ReadErrorLog();
// How often text occurs in the error log.
int CountInErrorLog(const std::string &text);

// Settings with the given selections of centres, areas, skills and availability types.
CUserSettings Selection(const char *centres, const char *areas, const char *skills, const char *types,
                        unsigned char allSkills = 1);

// "uid" or "pwd" of a "dsn=...;uid=...;pwd=..." connection string.
std::string ConnectionValue(const std::string &connectionString, const std::string &key);

// A test database of one engine and the access object logged in to it in the SQL Server
// dialect, in a temporary directory.
class CoreEngineTest : public testing::TestWithParam<std::string>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs sql on the test database (fixture rows).
    void Exec(const std::string &sql) { m_database->Execute(sql); }
    // Makes every later statement of the access object fail (the server goes away).
    void BreakConnection();

    std::unique_ptr<ScopedTempDir> m_dir;
    std::unique_ptr<TestDatabase> m_database;
    CoreProbe m_access;
};
