#include "DocTestSupport.h"

#include "document/CStartupExit.h"
#include "model/ViewMode.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"

#include <functional>

namespace {

constexpr const char *SecretPassword = "Secr3t-Pw!";

// Runs the start-up; the exit code it ended with, or 0 when the document was built.
int RunStartup(ScriptedStartupUi &ui, std::unique_ptr<CPlandoraDoc> &document)
{
    try {
        document = std::make_unique<CPlandoraDoc>(ui);
        return 0;
    } catch (const CStartupExit &exit) {
        return exit.ExitCode();
    }
}

ScriptedStartupUi::LoginAnswer WrongLogin()
{
    ScriptedStartupUi::LoginAnswer answer;
    answer.values.login = "planner";
    answer.values.password = SecretPassword;
    answer.values.dataSource = "no_such_dsn";
    answer.values.platform = "1";
    return answer;
}

CString Text(int id)
{
    return AfxLoadString(id);
}

} // namespace

class StartupTest : public DocWorldTest
{
public:
    // A fresh world and script for the next case of a table.
    void Reset()
    {
        TearDown();
        m_ui = ScriptedStartupUi();
        SetUp();
    }
};

// Every way the start-up can end, with the messages it shows and its exit code.
TEST_P(StartupTest, PathsEndWithTheirMessagesAndExitCodes)
{
    struct Case
    {
        const char *name;
        std::function<void(StartupTest &)> prepare;
        std::vector<int> messages;
        int exitCode;
        int fileDialogs;
    };
    const std::vector<Case> cases = {
        {"three wrong logins",
         [](StartupTest &t) { t.m_ui.logins = {WrongLogin(), WrongLogin(), WrongLogin()}; },
         {IDS_VERIFY_LOGIN, IDS_VERIFY_LOGIN, IDS_CANNOT_CONNECT}, 1, 0},
        {"login cancelled",
         [](StartupTest &t) {
             t.m_ui.logins.clear();
             ScriptedStartupUi::LoginAnswer cancel;
             cancel.button = IDCANCEL;
             t.m_ui.logins.push_back(cancel);
         },
         {}, 1, 0},
        {"wrong login, then a good one",
         [](StartupTest &t) { t.m_ui.logins.push_front(WrongLogin()); }, {IDS_VERIFY_LOGIN}, 0, 0},
        {"no company", [](StartupTest &t) { t.m_database->Execute("DELETE FROM tsparameters"); }, {IDS_NO_COMPANY}, 1,
         0},
        {"settings dialog cancelled", [](StartupTest &t) { t.m_ui.settingsButton = IDCANCEL; }, {}, 1, 0},
        {"bad configuration path, file dialog cancelled",
         [](StartupTest &t) {
             CUserSettings settings;
             settings.seco = "DEMO";
             settings.vxpa = "/no/such/file.vxc";
             t.StoreSettings(settings);
         },
         {}, 1, 1},
        {"empty configuration path, file dialog cancelled",
         [](StartupTest &t) {
             CUserSettings settings;
             settings.seco = "DEMO";
             t.StoreSettings(settings);
         },
         {}, 1, 1},
        {"bad configuration path, chosen file without a valid ProgID",
         [](StartupTest &t) {
             CUserSettings settings;
             settings.seco = "DEMO";
             settings.vxpa = "/no/such/file.vxc";
             t.StoreSettings(settings);
             t.m_ui.fileButton = IDOK;
             t.m_ui.filePath = t.WriteConfiguration("bad.vxc", "../../bin/sh");
         },
         {IDS_INVALID_VXC}, 1, 1},
        {"bad configuration path, chosen file valid",
         [](StartupTest &t) {
             CUserSettings settings;
             settings.seco = "DEMO";
             settings.vxpa = "/no/such/file.vxc";
             t.StoreSettings(settings);
             t.m_ui.fileButton = IDOK;
             t.m_ui.filePath = t.m_configPath;
         },
         {}, 0, 1},
        {"no ERP client can be started",
         [](StartupTest &t) {
             AutomationRegistry::Instance().RegisterLocalServer("Vorn.Dead", "/no/such/erp-client");
             CUserSettings settings;
             settings.seco = "DEMO";
             settings.vxpa = t.WriteConfiguration("dead.vxc", "Vorn.Dead");
             t.StoreSettings(settings);
         },
         {IDS_NO_ERP_CLIENT}, 1, 0},
        {"ERP client not registered",
         [](StartupTest &t) {
             CUserSettings settings;
             settings.seco = "DEMO";
             settings.vxpa = t.WriteConfiguration("unknown.vxc", "Vorn.Unknown");
             t.StoreSettings(settings);
         },
         {IDS_INVALID_VXC}, 1, 0},
        {"first day of the week fails", [](StartupTest &t) { t.Script("get.firstday.week", "fail"); },
         {IDS_INVALID_VXC}, 1,
         0},
        {"planning method fails", [](StartupTest &t) { t.Script("get.planning.method", "fail"); }, {IDS_INVALID_VXC},
         1, 0},
        {"success", [](StartupTest &) {}, {}, 0, 0},
    };

    bool first = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!first)
            Reset();
        first = false;
        c.prepare(*this);
        std::unique_ptr<CPlandoraDoc> document;
        EXPECT_EQ(c.exitCode, RunStartup(m_ui, document));
        std::vector<CString> expected;
        for (int id : c.messages)
            expected.push_back(Text(id));
        EXPECT_EQ(expected, MessageTexts());
        EXPECT_EQ(c.fileDialogs, static_cast<int>(m_ui.fileFilters.size()));
        EXPECT_EQ(c.exitCode == 0, std::filesystem::exists(m_dir->Path() / "lmt.ini"));
        document.reset();
        // No password in any file the start-up leaves behind.
        for (const auto &entry : std::filesystem::directory_iterator(m_dir->Path()))
            EXPECT_EQ(std::string::npos, ReadWholeFile(entry.path()).find(SecretPassword)) << entry.path();
    }
}

TEST_P(StartupTest, SuccessLeavesOneSettingsRecordAndWritesLmtIni)
{
    std::unique_ptr<CPlandoraDoc> document;
    ASSERT_EQ(0, RunStartup(m_ui, document));

    EXPECT_EQ(1, document->m_settingsList.GetCount());
    EXPECT_EQ(CString("DEMO"), document->m_settingsList.GetHead().seco);
    EXPECT_EQ(CString("DEMO"), document->m_settings.seco);
    EXPECT_EQ(m_configPath, document->m_settings.vxpa);
    EXPECT_EQ(100, document->m_company);
    EXPECT_EQ(CString("erp-host-1"), document->m_erpHost);
    EXPECT_EQ(CDataAccessCore::SqlServer, document->m_dataAccess.GetDialect());
    EXPECT_TRUE(document->m_planningMethod == 5 || document->m_planningMethod == 10);
    EXPECT_FALSE(document->m_durationUnit.IsEmpty());
    EXPECT_EQ(-1, document->m_activeFilter);
    EXPECT_FALSE(document->IsChildInstance());
    EXPECT_EQ(1, m_ui.settingsShown);
    EXPECT_TRUE(m_ui.fileFilters.empty());
    EXPECT_TRUE(m_ui.loginShown.front().password.IsEmpty());

    const DocumentLoginValues login = GoodLogin();
    const std::string written = ReadWholeFile(m_dir->Path() / "lmt.ini");
    EXPECT_EQ("# login\nlogin = " + login.login.Str() + "\n\n# dsn\ndsn = " + login.dataSource.Str()
                  + "\n\n# database \ndatabase = \n# setting\nsetting = DEMO\n# platform\nplatform = 1\n"
                    "dbservername = dbhost\n",
              written);

    // Closing stores the settings code in use at that moment, in the start directory.
    document->m_settings.seco = "LATER";
    ScopedTempDir elsewhere;
    document.reset();
    EXPECT_NE(std::string::npos, ReadWholeFile(m_dir->Path() / "lmt.ini").find("setting = LATER\n"));
    EXPECT_FALSE(std::filesystem::exists(elsewhere.Path() / "lmt.ini"));
}

TEST_P(StartupTest, NextStartOffersTheRememberedValues)
{
    {
        std::unique_ptr<CPlandoraDoc> document;
        ASSERT_EQ(0, RunStartup(m_ui, document));
    }
    ScriptedStartupUi next;
    ScriptedStartupUi::LoginAnswer login;
    login.values = GoodLogin();
    next.logins.push_back(login);
    next.settingsCode = "DEMO";
    std::unique_ptr<CPlandoraDoc> document;
    ASSERT_EQ(0, RunStartup(next, document));
    ASSERT_EQ(1u, next.loginShown.size());
    EXPECT_EQ(GoodLogin().dataSource, next.loginShown[0].dataSource);
    EXPECT_EQ(CString("1"), next.loginShown[0].platform);
    EXPECT_TRUE(next.loginShown[0].password.IsEmpty());
    EXPECT_EQ(CString("DEMO"), next.settingsPreselected);
}

TEST_P(StartupTest, RetryShowsWhatWasTypedBefore)
{
    m_ui.logins.push_front(WrongLogin());
    std::unique_ptr<CPlandoraDoc> document;
    ASSERT_EQ(0, RunStartup(m_ui, document));
    ASSERT_EQ(2u, m_ui.loginShown.size());
    EXPECT_EQ((std::vector<int>{0, 1}), m_ui.attemptsShown);
    EXPECT_EQ(CString(SecretPassword), m_ui.loginShown[1].password);
    EXPECT_EQ(CString("no_such_dsn"), m_ui.loginShown[1].dataSource);
}

class ChildStartupTest : public DocWorldTest
{
protected:
    void SetUp() override
    {
        DocWorldTest::SetUp();
        const DocumentLoginValues login = GoodLogin();
        m_ui.child = true;
        m_ui.childValues.login = login.login;
        m_ui.childValues.password = login.password;
        m_ui.childValues.dataSource = login.dataSource;
        m_ui.childValues.serverName = "dbhost";
        m_ui.childValues.settingsCode = "DEMO";
        m_ui.childValues.viewCode = 4;
        m_ui.childValues.configurationPath = "  " + m_configPath + " ";
    }
};

// A child opens the view it was started for without any dialog, and changes nothing
// of the planner's stored settings, even with a relative planning horizon.
TEST_P(ChildStartupTest, OpensItsViewWithoutDialogsAndStoresNoSettings)
{
    CUserSettings settings;
    settings.seco = "DEMO";
    settings.vxpa = m_configPath;
    settings.plmd = 1;
    settings.vidt = 0;
    settings.pbst = COleDateTime(2024, 1, 1, 0, 0, 0);
    settings.pbet = COleDateTime(2024, 3, 31, 0, 0, 0);
    StoreSettings(settings);
    const std::string query = "SELECT vidt || '|' || pbst || '|' || pbet || '|' || plmd FROM tslmt001 "
                              "WHERE seco = 'DEMO'";
    const std::string before = Value(query);

    std::unique_ptr<CPlandoraDoc> document;
    ASSERT_EQ(0, RunStartup(m_ui, document));
    EXPECT_TRUE(document->IsChildInstance());
    EXPECT_TRUE(m_ui.loginShown.empty());
    EXPECT_EQ(0, m_ui.settingsShown);
    EXPECT_TRUE(m_ui.fileFilters.empty());
    EXPECT_EQ(ToStored(ViewMode::PlannedActivitiesByConfiguration), document->m_settings.vidt);
    EXPECT_EQ(m_configPath, document->m_settings.vxpa);
    EXPECT_EQ(1, document->m_settingsList.GetCount());
    document.reset();
    EXPECT_EQ(before, Value(query));
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_P(ChildStartupTest, WrongValuesShowTheThreeBoxesWithoutADialog)
{
    m_ui.childValues.dataSource = "no_such_dsn";
    std::unique_ptr<CPlandoraDoc> document;
    EXPECT_EQ(1, RunStartup(m_ui, document));
    EXPECT_TRUE(m_ui.loginShown.empty());
    EXPECT_EQ((std::vector<CString>{Text(IDS_VERIFY_LOGIN), Text(IDS_VERIFY_LOGIN), Text(IDS_CANNOT_CONNECT)}),
              MessageTexts());
}

TEST_P(ChildStartupTest, InvalidConfigurationPathAsksForAFile)
{
    m_ui.childValues.configurationPath = "/no/such/file.vxc";
    std::unique_ptr<CPlandoraDoc> document;
    EXPECT_EQ(1, RunStartup(m_ui, document));
    ASSERT_EQ(1u, m_ui.fileFilters.size());
    EXPECT_EQ(Text(IDS_VXC_FILTER), m_ui.fileFilters[0]);
    EXPECT_TRUE(MessageTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, StartupTest, testing::ValuesIn(TestEngines()), TestEngineName());
INSTANTIATE_TEST_SUITE_P(Engines, ChildStartupTest, testing::ValuesIn(TestEngines()), TestEngineName());
