#pragma once

// A fresh ERP database with a small planning world, and the ERP stand-in
// as its own process serving "Vorn.Application" on it.

#include "erp/CErpServiceSession.h"
#include "platform/com/AutomationDriver.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Local time value of "YYYY-MM-DD HH:MM:SS".
long LocalTime(const char *text);

class ErpStandInFixture
{
public:
    // False (with a test failure) when the database cannot be made.
    bool SetUpWorld(const std::string &engine);
    void TearDownWorld();

    // Scripts the stand-in's next call of a function (see the stand-in's scripts).
    void Script(const std::string &function, const std::string &action, const std::string &parameter = {});
    // The scripts no call has used yet.
    int ScriptsLeft();
    void KillServer();
    // The screen calls the stand-in has served, one a line, and forgetting them.
    std::string ScreenLog();
    void ClearScreenLog();
    // Every function call the stand-in has taken since the screen log was last cleared.
    std::string CallLog();
    // Every call the stand-in refused since the screen log was last cleared, one a line:
    // the call text, a tab and the condition that refused it.
    std::string RefusalLog();
    // The single value the query answers, as text ("" for NULL or no row).
    std::string Value(const std::string &sql);

    std::unique_ptr<TestDatabase> m_database;
    CErpServiceSession m_session;
    std::vector<CString> m_messages;
};
