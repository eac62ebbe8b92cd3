#include "ChartTestSupport.h"

#include "tests/support/TestEnvironment.h"
#include "db/demo/CDemoDataGenerator.h"
#include "db/demo/CErpSchema.h"
#include "tests/support/TestDatabase.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

ChartTempDir::ChartTempDir() : m_previous(fs::current_path())
{
    std::string pattern = (fs::temp_directory_path() / "chart-XXXXXX").string();
    m_path = ::mkdtemp(pattern.data());
    fs::current_path(m_path);
}

ChartTempDir::~ChartTempDir()
{
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
    fs::remove_all(m_path, ignored);
}

std::string ChartTempDir::ErrorLog() const
{
    std::ifstream file(m_path / "errlog.txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

COleDateTime At(int year, int month, int day, int hour, int minute, int second)
{
    return COleDateTime(year, month, day, hour, minute, second);
}

COleDateTime Hour(int hour, int minute)
{
    return At(2024, 5, 15, 0) + COleDateTimeSpan(0, hour, minute, 0);
}

ChartTest::ChartTest()
{
    PinBerlinTime();
}

void ChartTest::SetUp()
{
    dir = std::make_unique<ChartTempDir>();
    ASSERT_TRUE(chart.Create("chart", 0x10000000UL, QRect(0, 0, 1200, 600), nullptr, 1000));
    doc.m_fontName = "Arial";
    chart.SetDocument(&doc);
    chart.SetFrameState(&frame);
    chart.SetClock([] { return At(2024, 5, 15, 10, 30, 0); });
    Reset(ViewMode::OrdersByEngineer);
}

void ChartTest::Reset(ViewMode viewMode)
{
    frame.viewMode = viewMode;
    doc.m_reloadPending = 1;
    chart.ResetChart("Rows");
    chart.SetAutoRedraw(true);
    doc.m_reloadPending = 0;
}

void ChartTest::ConnectDatabase(const std::string &engine, bool demo)
{
    database = TestDatabase::Create(engine);
    ASSERT_TRUE(database);
    if (demo) {
        CAdoConnectionPtr connection = database->Connect();
        CDemoDataGenerator(DemoSize::Demo(), 20240105, 2024, 3, 4).Generate(*connection);
    }
    const std::string text = database->ConnectionString();
    auto value = [&text](const std::string &key) {
        const std::size_t start = text.find(key + "=");
        if (start == std::string::npos)
            return std::string();
        const std::size_t from = start + key.size() + 1;
        const std::size_t end = text.find(';', from);
        return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
    };
    ASSERT_EQ(1, doc.m_dataAccess.OpenCommunication(CUserSettings(), value("uid").c_str(), value("pwd").c_str(),
                                                     database->Dsn().c_str(), "", "1"));
    doc.m_dataAccess.SetDialect(CDataAccessCore::SqlServer);
    ASSERT_EQ(1, doc.m_dataAccess.ChangeSettingsForDatabase(""));
}
