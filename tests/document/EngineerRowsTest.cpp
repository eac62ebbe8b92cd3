#include "DocTestSupport.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace {

std::vector<std::string> OrderRows(const CServiceOrderList &list)
{
    std::vector<std::string> rows;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const CServiceOrder &order = list.GetNext(pos);
        rows.push_back(order.orno.Str() + "@" + order.pstm.Format("%Y-%m-%d %H:%M").Str());
    }
    return rows;
}

std::vector<std::string> LineRows(const CServiceActivityList &list)
{
    std::vector<std::string> rows;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const CServiceActivity &line = list.GetNext(pos);
        rows.push_back(line.orno.Str() + "/" + std::to_string(line.acln) + "/" + std::to_string(line.asln) + "@"
                       + line.pstm.Format("%Y-%m-%d %H:%M").Str());
    }
    return rows;
}

CServiceEmployee Engineer(const char *code)
{
    CServiceEmployee engineer;
    engineer.emno = code;
    return engineer;
}

} // namespace

// The engineer rows of the chart: each row's items are merged into the document's chart
// list, which stays in planned-start order and holds every item once.
class EngineerRowsTest : public DocWorldTest
{
public:
    void SetUp() override
    {
        DocWorldTest::SetUp();
        m_document = ConnectedDocument();
        m_document->m_settings.pbst = COleDateTime(2024, 1, 1, 0, 0, 0);
        m_document->m_settings.pbet = COleDateTime(2024, 2, 29, 0, 0, 0);
    }

    std::unique_ptr<CPlandoraDoc> m_document;
};

TEST_P(EngineerRowsTest, OrdersMergeInStartOrderAndCountWhatTheyAdd)
{
    CPlandoraDoc &d = *m_document;
    CServiceOrderList row;
    const int e2 = d.LoadEngineerOrders(Engineer("E2"), &row);
    EXPECT_EQ(std::vector<std::string>{"SO5@2024-02-05 08:00"}, OrderRows(row));
    EXPECT_EQ(1, e2);

    const int e1 = d.LoadEngineerOrders(Engineer("E1"), &row);
    ASSERT_GT(e1, 0);
    EXPECT_EQ(e1, row.GetCount());
    std::vector<std::string> expected = OrderRows(row);
    expected.push_back("SO5@2024-02-05 08:00");
    EXPECT_EQ(expected, OrderRows(d.m_chartOrders));

    // The same engineer again adds nothing and changes nothing.
    EXPECT_EQ(0, d.LoadEngineerOrders(Engineer("E1"), &row));
    EXPECT_EQ(expected, OrderRows(d.m_chartOrders));
}

// An order moved in the database since the last load is shown once, at its new start.
TEST_P(EngineerRowsTest, ReloadOfAMovedOrderReplacesIt)
{
    CPlandoraDoc &d = *m_document;
    CServiceOrderList row;
    d.LoadEngineerOrders(Engineer("E2"), &row);
    d.LoadEngineerOrders(Engineer("E1"), &row);
    const std::vector<std::string> before = OrderRows(d.m_chartOrders);
    ASSERT_NE(before.end(), std::find(before.begin(), before.end(), "SO1@2024-01-08 08:00"));

    m_database->Execute("UPDATE tssoc200 SET pstm = '2024-01-20 08:00:00', pftm = '2024-01-20 18:00:00' "
                        "WHERE orno = 'SO1'");
    EXPECT_EQ(0, d.LoadEngineerOrders(Engineer("E1"), &row));

    std::vector<std::string> after = OrderRows(d.m_chartOrders);
    EXPECT_EQ(before.size(), after.size());
    EXPECT_EQ(1, std::count_if(after.begin(), after.end(), [](const std::string &r) { return r.rfind("SO1@", 0) == 0; }));
    EXPECT_NE(after.end(), std::find(after.begin(), after.end(), "SO1@2024-01-20 08:00"));
    EXPECT_TRUE(std::is_sorted(after.begin(), after.end(), [](const std::string &a, const std::string &b) {
        return a.substr(a.find('@')) < b.substr(b.find('@'));
    }));
}

TEST_P(EngineerRowsTest, AssignmentLinesMergeAndAMovedLineIsReplaced)
{
    CPlandoraDoc &d = *m_document;
    CServiceActivityList row;
    const int e2 = d.LoadEngineerAssignments(Engineer("E2"), &row);
    EXPECT_EQ(row.GetCount(), e2);
    const int e1 = d.LoadEngineerAssignments(Engineer("E1"), &row);
    EXPECT_EQ(row.GetCount(), e1);
    ASSERT_GT(e1, 0);
    const std::vector<std::string> before = LineRows(d.m_chartActivities);
    EXPECT_EQ(static_cast<std::size_t>(e1 + e2), before.size());

    // Loading again answers the lines loaded and leaves the chart list as it was.
    EXPECT_EQ(e1, d.LoadEngineerAssignments(Engineer("E1"), &row));
    EXPECT_EQ(before, LineRows(d.m_chartActivities));

    m_database->Execute("UPDATE tssoc206 SET pstm = '2024-01-02 07:00:00', pftm = '2024-01-02 09:00:00' "
                        "WHERE orno = 'SO5' AND asln = 2");
    d.LoadEngineerAssignments(Engineer("E1"), &row);
    const std::vector<std::string> after = LineRows(d.m_chartActivities);
    EXPECT_EQ(before.size(), after.size());
    EXPECT_EQ(1, std::count_if(after.begin(), after.end(), [](const std::string &r) { return r.rfind("SO5/1/2@", 0) == 0; }));
    EXPECT_EQ("SO5/1/2@2024-01-02 07:00", after.front());
}

// A chart that reads every engineer in a row merges them in one batch: the answers and the
// chart lists end as the loads one by one leave them, with items already on the chart, an
// item moved since, and an engineer read twice.
TEST_P(EngineerRowsTest, ABatchOfLoadsEndsAsTheLoadsOneByOne)
{
    std::unique_ptr<CPlandoraDoc> batched = ConnectedDocument();
    batched->m_settings = m_document->m_settings;
    for (CPlandoraDoc *d : {m_document.get(), batched.get()}) {
        CServiceOrderList orders;
        CServiceActivityList lines;
        d->LoadEngineerOrders(Engineer("E2"), &orders);
        d->LoadEngineerAssignments(Engineer("E2"), &lines);
    }
    m_database->Execute("UPDATE tssoc200 SET pstm = '2024-02-20 08:00:00', pftm = '2024-02-20 18:00:00' "
                        "WHERE orno = 'SO5'");
    m_database->Execute("UPDATE tssoc206 SET pstm = '2024-01-02 07:00:00', pftm = '2024-01-02 09:00:00' "
                        "WHERE orno = 'SO5' AND asln = 2");
    const auto load = [](CPlandoraDoc &d, std::vector<std::string> &rows,
                         std::initializer_list<const char *> sequence = {"E1", "E2", "E1"}) {
        for (const char *code : sequence) {
            CServiceOrderList orders;
            CServiceActivityList lines;
            const int added = d.LoadEngineerOrders(Engineer(code), &orders);
            const int loaded = d.LoadEngineerAssignments(Engineer(code), &lines);
            rows.push_back(std::string(code) + ": " + std::to_string(added) + " added, " + std::to_string(loaded)
                           + " lines, rows " + std::to_string(orders.GetCount()) + "/"
                           + std::to_string(lines.GetCount()));
        }
    };
    std::vector<std::string> oneByOne;
    load(*m_document, oneByOne);
    std::vector<std::string> inBatch;
    {
        CPlandoraDoc::ChartMergeBatch batch(*batched);
        load(*batched, inBatch);
    }
    EXPECT_EQ(oneByOne, inBatch);
    EXPECT_EQ(OrderRows(m_document->m_chartOrders), OrderRows(batched->m_chartOrders));
    EXPECT_EQ(LineRows(m_document->m_chartActivities), LineRows(batched->m_chartActivities));
    const std::vector<std::string> orders = OrderRows(batched->m_chartOrders);
    EXPECT_NE(orders.end(), std::find(orders.begin(), orders.end(), "SO5@2024-02-20 08:00"));
    EXPECT_EQ("SO5/1/2@2024-01-02 07:00", LineRows(batched->m_chartActivities).front());

    // Each engineer once, onto empty chart lists (a whole view's load).
    std::unique_ptr<CPlandoraDoc> fresh = ConnectedDocument();
    std::unique_ptr<CPlandoraDoc> freshBatched = ConnectedDocument();
    for (CPlandoraDoc *d : {fresh.get(), freshBatched.get()})
        d->m_settings = m_document->m_settings;
    oneByOne.clear();
    inBatch.clear();
    load(*fresh, oneByOne, {"E2", "E1"});
    {
        CPlandoraDoc::ChartMergeBatch batch(*freshBatched);
        load(*freshBatched, inBatch, {"E2", "E1"});
    }
    EXPECT_EQ(oneByOne, inBatch);
    EXPECT_EQ(OrderRows(fresh->m_chartOrders), OrderRows(freshBatched->m_chartOrders));
    EXPECT_EQ(LineRows(fresh->m_chartActivities), LineRows(freshBatched->m_chartActivities));
    EXPECT_FALSE(freshBatched->m_chartActivities.IsEmpty());
}

// The row loaders read the availability bar's window during Get Latest Data.
TEST_P(EngineerRowsTest, RowsUseTheRefreshWindowDuringGetLatestData)
{
    CPlandoraDoc &d = *m_document;
    d.m_refreshFrom = COleDateTime(2024, 2, 1, 0, 0, 0);
    d.m_refreshTo = COleDateTime(2024, 2, 29, 0, 0, 0);
    d.m_settings.pbet = COleDateTime(2024, 1, 31, 0, 0, 0);
    CServiceOrderList row;
    EXPECT_EQ(0, d.LoadEngineerOrders(Engineer("E2"), &row));
    d.m_getLatest = 1;
    EXPECT_EQ(1, d.LoadEngineerOrders(Engineer("E2"), &row));
}

INSTANTIATE_TEST_SUITE_P(Engines, EngineerRowsTest, testing::ValuesIn(TestEngines()), TestEngineName());
