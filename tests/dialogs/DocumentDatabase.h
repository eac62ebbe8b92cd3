#pragma once

#include "document/CPlandoraDoc.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// A document without start-up whose database access is logged in to a fresh test database
// of the engine, in a temporary current directory (the error log lands there).
class DocumentDatabase
{
public:
    explicit DocumentDatabase(const std::string &engine)
    {
        m_dir = std::make_unique<ScopedTempDir>();
        m_database = TestDatabase::Create(engine);
        if (!m_database)
            return;
        const std::string connection = m_database->ConnectionString();
        CDataAccess &access = Doc().m_dataAccess;
        m_open = access.OpenCommunication(CUserSettings(), ConnectionValue(connection, "uid").c_str(),
                                          ConnectionValue(connection, "pwd").c_str(), m_database->Dsn().c_str(), "",
                                          "1")
                 == 1;
        access.SetDialect(CDataAccessCore::SqlServer);
        access.ChangeSettingsForDatabase("");
    }
    ~DocumentDatabase()
    {
        m_doc.reset(); // its connection ends before the database goes
        m_database.reset();
        m_dir.reset();
    }

    bool IsOpen() const { return m_database && m_open; }
    void Exec(const std::string &sql) { m_database->Execute(sql); }
    // The stored record of a code (the defaults when it has none).
    CUserSettings Stored(const CString &code)
    {
        CUserSettings settings;
        settings.seco = code;
        Doc().m_dataAccess.LoadSettingCodeDetails(code, &settings);
        return settings;
    }

    CPlandoraDoc &Doc() { return *m_doc; }

private:
    std::unique_ptr<CPlandoraDoc> m_doc = std::make_unique<CPlandoraDoc>(CPlandoraDoc::NoStartup{});
    std::unique_ptr<ScopedTempDir> m_dir;
    std::unique_ptr<TestDatabase> m_database;
    bool m_open = false;
};
