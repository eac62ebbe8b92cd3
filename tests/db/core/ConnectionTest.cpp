#include "CoreTestSupport.h"

#include "db/core/OdbcConnectionString.h"
#include "model/CServiceTypeList.h"
#include "model/CSkillList.h"
#include "model/CUserSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ConnectionStringTest, QuotesOnlyValuesThatNeedIt)
{
    struct Case
    {
        const char *value;
        const char *written;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"pa;ss", "{pa;ss}"},
        {"a}b", "{a}}b}"},
        {"{x", "{{x}"},
        {" lead", "{ lead}"},
        {"in side", "in side"},
        {"O'Brien\"", "O'Brien\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_STREQ(c.written, OdbcConnectionString::QuoteValue(c.value));
    }
    EXPECT_STREQ("dsn=erp;uid={ planner};pwd={p;w}}d};", OdbcConnectionString::Build("erp", " planner", "p;w}d"));
}

TEST(ConnectionStringTest, RefusesDataSourceNamesOdbcForbids)
{
    for (const char *dsn : {"", "a;b", "a=b", "{a}", "a[b]", "a,b", "a(b)", "a?b", "a*b", "a!b", "a@b", "a\\b"}) {
        SCOPED_TRACE(dsn);
        EXPECT_FALSE(OdbcConnectionString::IsValidDsn(dsn));
    }
    EXPECT_TRUE(OdbcConnectionString::IsValidDsn("ERP live-2"));
}

class ConnectionTest : public CoreEngineTest
{
protected:
    std::string User() const { return ConnectionValue(m_database->ConnectionString(), "uid"); }
    std::string Password() const { return ConnectionValue(m_database->ConnectionString(), "pwd"); }
};

// Every bad login gives one entry that ends with a line feed, never holds the password, and
// leaves the connection closed so that the next attempt can succeed.
TEST_P(ConnectionTest, BadLoginsAreLoggedOnceAndCanBeRetried)
{
    struct Case
    {
        const char *dsn;
        const char *password;
        const char *database;
        const char *platform;
    };
    const std::string dsn = m_database->Dsn();
    const Case cases[] = {
        {"", "Secret-1;x", "", "1"},
        {"no_such_dsn", "Secret-1;x", "", "1"},
        {"bad;dsn", "Secret-1;x", "", "1"},
        {dsn.c_str(), "Secret-1;x", "erp; drop table tslmt001", "0"},
        {dsn.c_str(), "Secret-1;x", "", "0"},
    };
    CDataAccessCore access;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dsn + std::string(" ") + c.database);
        ::unlink("errlog.txt");
        EXPECT_EQ(0, access.OpenCommunication(CUserSettings(), User().c_str(), c.password, c.dsn, c.database,
                                              c.platform));
        const std::string log = ReadErrorLog();
        EXPECT_EQ(1, CountInErrorLog(" OpenCommunication: "));
        EXPECT_EQ('\n', log.back());
        EXPECT_EQ(std::string::npos, log.find("Secret-1"));
    }

    ::unlink("errlog.txt");
    EXPECT_EQ(1, access.OpenCommunication(CUserSettings(), User().c_str(), Password().c_str(), (" " + dsn + " ").c_str(),
                                          "ERP", "0"));
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(ConnectionTest, WrongPasswordIsRefusedWithoutWritingIt)
{
    if (GetParam() != "postgresql")
        GTEST_SKIP() << "the SQLite driver takes no password";
    CDataAccessCore access;
    EXPECT_EQ(0, access.OpenCommunication(CUserSettings(), User().c_str(), "Wrong-Pass}word", m_database->Dsn().c_str(),
                                          "", "1"));
    EXPECT_EQ(1, CountInErrorLog(" OpenCommunication: "));
    EXPECT_EQ(std::string::npos, ReadErrorLog().find("Wrong-Pass"));
}

// A user or password cannot carry further connection attributes: "Database=..." inside
// either value never opens another database. A driver that checks logins refuses the
// value as a wrong one; the SQLite driver, which takes no login, opens the data source's
// own database (whatever it makes of braces).
TEST_P(ConnectionTest, PasswordCannotInjectConnectionAttributes)
{
    const bool checksLogin = GetParam() == "postgresql";
    const std::string other = checksLogin ? "postgres" : (m_dir->Path() / "other.sqlite").string();
    const std::string injected = ";Database=" + other;
    struct Case
    {
        std::string user;
        std::string password;
    };
    const Case cases[] = {
        {User(), Password() + injected},
        {User(), "{" + Password() + injected + "}"},
        {User() + injected, Password()},
        {User() + injected + ";", Password()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user + " / " + c.password);
        ::unlink("errlog.txt");
        CDataAccessCore access;
        const int opened =
            access.OpenCommunication(CUserSettings(), c.user.c_str(), c.password.c_str(), m_database->Dsn().c_str(), "", "1");
        EXPECT_FALSE(std::filesystem::exists(other));
        if (checksLogin) {
            EXPECT_EQ(0, opened);
            EXPECT_EQ(1, CountInErrorLog(" OpenCommunication: "));
            EXPECT_EQ(std::string::npos, ReadErrorLog().find(c.password));
        } else {
            ASSERT_EQ(1, opened);
            CSkillList skills;
            EXPECT_EQ(1, access.LoadSkills(&skills)) << ReadErrorLog();
        }
    }
}

TEST_P(ConnectionTest, CompanyIsTheFirstRowsNumber)
{
    int company = -1;
    EXPECT_EQ(0, m_access.GetCompany(&company));
    EXPECT_EQ(1, CountInErrorLog(" GetCompany: "));

    Exec("INSERT INTO tsparameters (comp, nama) VALUES (NULL, 'none')");
    EXPECT_EQ(0, m_access.GetCompany(&company));
    EXPECT_EQ(2, CountInErrorLog(" GetCompany: "));
    EXPECT_EQ(-1, company);

    Exec("DELETE FROM tsparameters");
    Exec("INSERT INTO tsparameters (comp, nama) VALUES (12, 'Zef')");
    EXPECT_EQ(1, m_access.GetCompany(&company));
    EXPECT_EQ(12, company);
}

// Inside a memo scope a statement run again answers the rows of its first run without
// reaching the driver; outside it every run reaches the driver.
TEST_P(ConnectionTest, QueryMemoScopeSendsEachStatementOnce)
{
    Exec("INSERT INTO tsparameters (comp, nama) VALUES (12, 'Zef')");
    struct Observation
    {
        Observation()
        {
            CAdoConnection::SetStatementObserver([this](const std::string &sql) { sent.push_back(sql); });
        }
        ~Observation() { CAdoConnection::SetStatementObserver({}); }
        std::vector<std::string> sent;
    } observation;
    const CString sql = "SELECT comp, nama FROM tsparameters";
    {
        CoreProbe::QueryMemoScope memo(m_access);
        for (int run = 0; run < 3; ++run) {
            SCOPED_TRACE(run);
            CAdoRecordsetPtr rows = m_access.OpenQuery(sql);
            ASSERT_FALSE(rows->IsEOF());
            EXPECT_EQ(12, rows->GetInt(0));
            EXPECT_EQ("Zef", rows->GetText(1));
            rows->MoveNext();
            EXPECT_TRUE(rows->IsEOF());
        }
    }
    EXPECT_EQ(1u, observation.sent.size());
    m_access.OpenQuery(sql);
    m_access.OpenQuery(sql);
    EXPECT_EQ(3u, observation.sent.size());
}

TEST_P(ConnectionTest, DialectSwitchRunsItsSessionStatements)
{
    EXPECT_EQ(1, m_access.ChangeSettingsForDatabase("erp"));
    EXPECT_EQ("", ReadErrorLog());
}

// A failing statement and a connection that went away each give one entry under the
// method's log name; entries follow each other without line ends.
TEST_P(ConnectionTest, FailuresAreLoggedUnderTheMethodsName)
{
    Exec("DROP TABLE tsmdm030");
    CServiceTypeList types;
    EXPECT_EQ(0, m_access.LoadServiceTypes(&types));
    EXPECT_EQ(1, CountInErrorLog(" LoadServiceTypes: "));

    BreakConnection();
    CSkillList skills;
    EXPECT_EQ(0, m_access.LoadSkills(&skills));
    EXPECT_EQ(1, CountInErrorLog(" LoadSkills: "));
    const std::string log = ReadErrorLog();
    EXPECT_EQ(std::string::npos, log.find('\n'));
    COleDateTime stamp;
    EXPECT_TRUE(stamp.ParseDateTime(log.substr(0, log.find(" LoadServiceTypes: ")).c_str()));
}

TEST_P(ConnectionTest, DroppedServerConnectionFailsEachCallOnce)
{
    if (GetParam() != "postgresql")
        GTEST_SKIP() << "an SQLite file has no server to drop";
    // Client sessions only: an autovacuum worker visiting the database may not be signalled.
    Exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = current_database() "
         "AND pid <> pg_backend_pid() AND backend_type = 'client backend'");
    CSkillList skills;
    EXPECT_EQ(0, m_access.LoadSkills(&skills));
    int company = 0;
    EXPECT_EQ(0, m_access.GetCompany(&company));
    EXPECT_EQ(1, CountInErrorLog(" LoadSkills: "));
    EXPECT_EQ(1, CountInErrorLog(" GetCompany: "));
}

INSTANTIATE_TEST_SUITE_P(Engines, ConnectionTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
