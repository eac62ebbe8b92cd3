#include "CoreTestSupport.h"

#include "model/CUserSettings.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

ScopedTempDir::ScopedTempDir()
    : m_previous(fs::current_path())
{
    std::string pattern = (fs::temp_directory_path() / "dbcore-XXXXXX").string();
    m_path = ::mkdtemp(pattern.data());
    fs::current_path(m_path);
}

ScopedTempDir::~ScopedTempDir()
{
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
    fs::remove_all(m_path, ignored);
}

std::string ReadErrorLog()
{
    std::ifstream file("errlog.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int CountInErrorLog(const std::string &text)
{
    const std::string log = ReadErrorLog();
    int count = 0;
    for (std::size_t pos = log.find(text); pos != std::string::npos; pos = log.find(text, pos + text.size()))
        ++count;
    return count;
}

CUserSettings Selection(const char *centres, const char *areas, const char *skills, const char *types,
                        unsigned char allSkills)
{
    CUserSettings settings;
    settings.scse = centres;
    settings.sase = areas;
    settings.skse = skills;
    settings.avse = types;
    settings.alsk = allSkills;
    return settings;
}

std::string ConnectionValue(const std::string &connectionString, const std::string &key)
{
    const std::string marker = key + "=";
    const std::size_t start = connectionString.find(marker);
    if (start == std::string::npos)
        return std::string();
    const std::size_t valueStart = start + marker.size();
    const std::size_t end = connectionString.find(';', valueStart);
    return connectionString.substr(valueStart, end == std::string::npos ? std::string::npos : end - valueStart);
}

void CoreEngineTest::SetUp()
{
    m_dir = std::make_unique<ScopedTempDir>();
    m_database = TestDatabase::Create(GetParam());
    ASSERT_TRUE(m_database);
    const std::string connection = m_database->ConnectionString();
    ASSERT_EQ(1, m_access.OpenCommunication(CUserSettings(), ConnectionValue(connection, "uid").c_str(),
                                            ConnectionValue(connection, "pwd").c_str(), m_database->Dsn().c_str(),
                                            "", "1"));
    m_access.SetDialect(CDataAccessCore::SqlServer);
    ASSERT_EQ(1, m_access.ChangeSettingsForDatabase(""));
    ASSERT_EQ("", ReadErrorLog());
}

void CoreEngineTest::TearDown()
{
    m_access.Connection().Close();
    m_database.reset();
    m_dir.reset();
}

void CoreEngineTest::BreakConnection()
{
    m_access.Connection().Close();
}
