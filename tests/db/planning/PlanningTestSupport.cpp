#include "PlanningTestSupport.h"

#include "model/CServiceActivityList.h"
#include "model/CServiceOrderList.h"
#include "model/CUserSettings.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

PlanningTempDir::PlanningTempDir()
    : m_previous(fs::current_path())
{
    std::string pattern = (fs::temp_directory_path() / "dbplanning-XXXXXX").string();
    m_path = ::mkdtemp(pattern.data());
    fs::current_path(m_path);
}

PlanningTempDir::~PlanningTempDir()
{
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
    fs::remove_all(m_path, ignored);
}

std::string ReadPlanningErrorLog()
{
    std::ifstream file("errlog.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

COleDateTime Day(int year, int month, int day)
{
    return COleDateTime(year, month, day, 0, 0, 0);
}

COleDateTime At(int year, int month, int day, int hour, int minute, int second)
{
    return COleDateTime(year, month, day, hour, minute, second);
}

std::vector<std::string> OrderKeys(const CServiceOrderList &orders)
{
    std::vector<std::string> keys;
    for (POSITION pos = orders.GetHeadPosition(); pos;)
        keys.push_back(orders.GetNext(pos).orno.Str());
    return keys;
}

std::vector<std::string> ActivityKeys(const CServiceActivityList &activities, bool withLine)
{
    std::vector<std::string> keys;
    for (POSITION pos = activities.GetHeadPosition(); pos;) {
        const CServiceActivity &activity = activities.GetNext(pos);
        std::string key = activity.orno.Str() + "/" + std::to_string(activity.acln);
        if (withLine)
            key += "/" + std::to_string(activity.asln);
        keys.push_back(key);
    }
    return keys;
}

std::multiset<std::string> AsSet(const std::vector<std::string> &keys)
{
    return std::multiset<std::string>(keys.begin(), keys.end());
}

namespace {

std::string ConnectionValue(const std::string &connection, const std::string &key)
{
    const std::string marker = key + "=";
    const std::size_t start = connection.find(marker);
    if (start == std::string::npos)
        return std::string();
    const std::size_t valueStart = start + marker.size();
    const std::size_t end = connection.find(';', valueStart);
    return connection.substr(valueStart, end == std::string::npos ? std::string::npos : end - valueStart);
}

} // namespace

void PlanningEngineTest::SetUp()
{
    m_dir = std::make_unique<PlanningTempDir>();
    m_database = TestDatabase::Create(GetParam());
    ASSERT_TRUE(m_database);
    LoadPlanningFixture(*m_database);
    const std::string connection = m_database->ConnectionString();
    ASSERT_EQ(1, m_access.OpenCommunication(CUserSettings(), ConnectionValue(connection, "uid").c_str(),
                                            ConnectionValue(connection, "pwd").c_str(), m_database->Dsn().c_str(),
                                            "", "1"));
    m_access.SetDialect(CDataAccessCore::SqlServer);
    ASSERT_EQ(1, m_access.ChangeSettingsForDatabase(""));
    m_access.SetViewState(&m_view);
    ASSERT_EQ("", ReadPlanningErrorLog());
}

void PlanningEngineTest::TearDown()
{
    m_access.Connection().Close();
    m_database.reset();
    m_dir.reset();
}
