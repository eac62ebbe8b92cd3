#pragma once

#include "db/core/CDataAccessCore.h"
#include "tests/support/AccessEngineTest.h"
#include "tests/support/ErrorLogText.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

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
    using CDataAccessCore::OpenQuery;
    using CDataAccessCore::QueryMemoScope;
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

// Settings with the given selections of centres, areas, skills and availability types.
CUserSettings Selection(const char *centres, const char *areas, const char *skills, const char *types,
                        unsigned char allSkills = 1);

// A test database of one engine and the access object logged in to it in the SQL Server
// dialect, in a temporary directory.
class CoreEngineTest : public AccessEngineTest<CoreProbe>
{
protected:
    // Makes every later statement of the access object fail (the server goes away).
    void BreakConnection();
};
