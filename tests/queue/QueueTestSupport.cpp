#include "QueueTestSupport.h"

#include "db/demo/CDemoDataGenerator.h"
#include "model/ViewMode.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestEnvironment.h"

#include <cstdlib>

namespace fs = std::filesystem;

QueueTempDir::QueueTempDir() : m_previous(fs::current_path())
{
    std::string pattern = (fs::temp_directory_path() / "queue-XXXXXX").string();
    m_path = ::mkdtemp(pattern.data());
    fs::current_path(m_path);
}

QueueTempDir::~QueueTempDir()
{
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
    fs::remove_all(m_path, ignored);
}

QueueTest::QueueTest()
{
    PinBerlinTime();
}

QueueTest::~QueueTest() = default;

void QueueTest::SetUp()
{
    dir = std::make_unique<QueueTempDir>();
    doc.m_settings.dspr = 0; // keep the list order unless a test sorts
    view.SetDocument(&doc);
    view.SetFrame(&frame);
    view.SetDurationUnitSource([] { return CString("h"); });
    view.OnInitialUpdate();
    view.MoveWindow(0, 0, 1200, 400);
}

void QueueTest::ConnectDemo()
{
    database = TestDatabase::Create("sqlite");
    ASSERT_TRUE(database);
    {
        CAdoConnectionPtr connection = database->Connect();
        CDemoDataGenerator(DemoSize::Demo(), 20240105, 2024, 3, 4).Generate(*connection);
    }
    const std::string text = database->ConnectionString();
    ASSERT_EQ(1, doc.m_dataAccess.OpenCommunication(CUserSettings(), ConnectionValue(text, "uid").c_str(),
                                                     ConnectionValue(text, "pwd").c_str(),
                                                     database->Dsn().c_str(), "", "1"));
    doc.m_dataAccess.SetDialect(CDataAccessCore::SqlServer);
    ASSERT_EQ(1, doc.m_dataAccess.ChangeSettingsForDatabase(""));
    doc.m_settings.pbst = At(2024, 1, 1);
    doc.m_settings.pbet = At(2024, 12, 31);
}

void QueueTest::LoadQueueOrders()
{
    doc.m_reloadPending = 1;
    doc.LoadOrdersByEngineerData();
    doc.m_reloadPending = 0;
}

void QueueTest::LoadQueueActivities()
{
    doc.m_reloadPending = 1;
    doc.LoadActivitiesByEngineerData();
    doc.m_reloadPending = 0;
}

void QueueTest::SetupMode(ViewMode viewMode)
{
    frame.viewMode = viewMode;
    if (viewMode == ViewMode::OrdersByEngineer)
        view.SetupOrderColumns();
    else
        view.SetupActivityColumns();
}

std::vector<CString> QueueTest::Column(int column)
{
    std::vector<CString> texts;
    for (int row = 0; row < List().GetItemCount(); ++row)
        texts.push_back(Text(row, column));
    return texts;
}

COleDateTime At(int year, int month, int day, int hour, int minute, int second)
{
    return COleDateTime(year, month, day, hour, minute, second);
}

COleDateTime InvalidDate()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::invalid);
    return date;
}

CServiceOrder MakeOrder(const char *number, int status)
{
    CServiceOrder order;
    order.orno = number;
    order.osta = status;
    order.ordt = InvalidDate();
    for (COleDateTime *date : {&order.pstm, &order.pftm, &order.estm, &order.lftm, &order.ract, &order.tstm,
                               &order.astm, &order.aftm})
        *date = InvalidDate();
    return order;
}

CServiceActivity MakeActivity(const char *number, int line, int status)
{
    CServiceActivity activity;
    activity.orno = number;
    activity.acln = line;
    activity.asta = status;
    for (COleDateTime *date : {&activity.pstm, &activity.pftm, &activity.estm, &activity.lftm, &activity.astm,
                               &activity.aftm, &activity.activityPstm, &activity.activityPftm,
                               &activity.activityAstm, &activity.activityAftm})
        *date = InvalidDate();
    return activity;
}

CString ColorMap(const std::vector<std::pair<const char *, int>> &entries)
{
    CString map;
    for (const auto &[key, colour] : entries) {
        map += "\x01";
        map += key;
        map += "\x02";
        map += CString::Formatted("%d", colour);
    }
    if (!entries.empty())
        map += "\x01";
    return map;
}
