#include "ChartTestSupport.h"

#include "chart/ChartDateText.h"
#include "model/CCalendarLineList.h"
#include "model/CServiceEmployee.h"
#include "model/CodeLookup.h"
#include "platform/afx/COleDateTimeSpan.h"

#include <map>
#include <vector>

namespace {

CCalendarLine Line(const char *code, const char *type, const COleDateTime &from, int hours)
{
    CCalendarLine line;
    line.ccal = code;
    line.ract = type;
    line.ustm = from;
    line.uftm = from + COleDateTimeSpan(0, hours, 0, 0);
    line.ahrs = CString(std::to_string(hours)) + " hrs";
    return line;
}

class ChartCalendarTest : public ChartTest
{
protected:
    struct Read
    {
        std::string code;
        COleDateTime from, to;
    };

    void SetUp() override
    {
        ChartTest::SetUp();
        doc.m_settings.pbst = At(2024, 1, 1);
        doc.m_settings.pbet = At(2024, 12, 31);
        AddEngineer("E1", "CAL1");
        AddEngineer("E2", "CAL1  ");
        AddEngineer("E3", "CAL2");
        AddEngineer("E4", "CAL2"); // no row
        chart.SetCalendarReader([this](const CString &code, CCalendarLineList &lines, const COleDateTime &from,
                                       const COleDateTime &to) {
            reads.push_back({code.Str(), from, to});
            if (failing == code.Str())
                return 0;
            for (const CCalendarLine &line : calendars[WithoutTrailingBlanks(code).Str()])
                lines.AddLine(line);
            return 1;
        });
        calendars["CAL1"] = {Line("CAL1", "HOL", At(2024, 5, 20, 8), 8), Line("CAL1", "HOL", At(2024, 5, 21, 8), 8),
                             Line("CAL1", "SICK", At(2024, 5, 22, 8), 4)};
        calendars["CAL2"] = {Line("CAL2", "OFF", At(2024, 5, 20, 12), 2)};
        doc.m_settings.cavb = "\x01HOL\x02" "255\x01SICK\x02" "16777217\x01";
        doc.m_settings.bcsa = 0xC0C0C0;
        doc.m_timescale = 2; // month: 35 days
    }

    void AddEngineer(const char *code, const char *calendar)
    {
        CServiceEmployee engineer;
        engineer.emno = code;
        engineer.ccal = calendar;
        doc.m_engineers.AddEmployee(engineer);
        if (std::string(code) != "E4")
            chart.AddEngineerRow(engineer);
    }

    void ShowFrom(const COleDateTime &start)
    {
        chart.SetScaleStart(0, ChartDateText::ToText(start));
        doc.m_visibleStart = start;
    }

    std::vector<GanttCalendarBlock> Blocks(int row) { return Model().row(row).calendar; }

    std::vector<Read> reads;
    std::map<std::string, std::vector<CCalendarLine>> calendars;
    std::string failing;
};

// One read per calendar, codes compared without trailing blanks; blocks on every row of it.
TEST_F(ChartCalendarTest, OneReadPerCalendarAndBlocksForEachOfItsEngineers)
{
    doc.m_calendarStart = At(2024, 5, 1);
    doc.m_calendarEnd = At(2024, 6, 1);
    EXPECT_TRUE(chart.LoadCalendarBlocks());
    ASSERT_EQ(2u, reads.size());
    EXPECT_EQ("CAL1", reads[0].code);
    EXPECT_EQ("CAL2", reads[1].code);
    EXPECT_EQ(3u, Blocks(0).size());
    EXPECT_EQ(3u, Blocks(1).size());
    EXPECT_EQ(1u, Blocks(2).size());
    // Colours: the map's entry, the same colour again without a look-up, and bcsa for a
    // type without an entry or with an entry outside 0 to 0xFFFFFF.
    EXPECT_EQ(255u, Blocks(0)[0].color);
    EXPECT_EQ(255u, Blocks(0)[1].color);
    EXPECT_EQ(0xC0C0C0u, Blocks(0)[2].color);
    EXPECT_EQ(0xC0C0C0u, Blocks(2)[0].color);
    EXPECT_EQ("8 hrs", Blocks(0)[0].text.toStdString());
}

TEST_F(ChartCalendarTest, TheMonthWindowRunsFrom17DaysBeforeTo52DaysAfter)
{
    ShowFrom(At(2024, 5, 1));
    chart.LoadCalendarsForWindow();
    EXPECT_EQ(35, doc.m_loadDays);
    ASSERT_EQ(2u, reads.size());
    EXPECT_EQ(At(2024, 4, 14), reads[0].from);
    EXPECT_EQ(At(2024, 6, 22), reads[0].to);
    ASSERT_EQ(1, doc.m_loadedIntervals.GetCount());

    // A week on: only the new part is read, and the loaded periods are joined.
    reads.clear();
    ShowFrom(At(2024, 5, 8));
    chart.LoadCalendarsForWindow();
    ASSERT_EQ(2u, reads.size());
    EXPECT_EQ(At(2024, 6, 22), reads[0].from);
    EXPECT_EQ(At(2024, 6, 29), reads[0].to);
    ASSERT_EQ(1, doc.m_loadedIntervals.GetCount());
    EXPECT_EQ(At(2024, 4, 14), doc.m_loadedIntervals.GetHead().from);
    EXPECT_EQ(At(2024, 6, 29), doc.m_loadedIntervals.GetHead().to);

    // Back into the loaded period: nothing is read, nothing drawn twice.
    reads.clear();
    ShowFrom(At(2024, 5, 1));
    chart.LoadCalendarsForWindow();
    EXPECT_TRUE(reads.empty());
    // The fake calendar gives its lines for every window: the read of the second part left
    // out those that the first part's read drew, so each is on the row once.
    EXPECT_EQ(3u, Blocks(0).size());
}

TEST_F(ChartCalendarTest, AtTheHorizonStartTheWindowIsWholeOnBothSidesAndCut)
{
    ShowFrom(At(2024, 1, 1));
    chart.LoadCalendarsForWindow();
    ASSERT_FALSE(reads.empty());
    EXPECT_EQ(At(2024, 1, 1), reads[0].from);
    EXPECT_EQ(At(2024, 2, 5), reads[0].to);
}

// A failed read draws nothing and leaves the period free; the next load reads it again.
TEST_F(ChartCalendarTest, AFailedReadLeavesNoBlocksAndNoRecord)
{
    failing = "CAL2";
    ShowFrom(At(2024, 5, 1));
    chart.LoadCalendarsForWindow();
    EXPECT_EQ(2u, reads.size());
    EXPECT_TRUE(Blocks(0).empty());
    EXPECT_TRUE(Blocks(2).empty());
    EXPECT_EQ(0, doc.m_loadedIntervals.GetCount());

    failing.clear();
    reads.clear();
    chart.LoadCalendarsForWindow();
    EXPECT_EQ(2u, reads.size());
    EXPECT_EQ(3u, Blocks(0).size());
    EXPECT_EQ(1, doc.m_loadedIntervals.GetCount());
}

// The real read: the demo company's calendars through the database layer.
class ChartCalendarDatabaseTest : public ChartTest, public testing::WithParamInterface<std::string>
{
};

TEST_P(ChartCalendarDatabaseTest, DemoCalendarsBecomeBlocksOnTheEngineerRows)
{
    ConnectDatabase(GetParam(), true);
    doc.m_settings.pbst = At(2024, 1, 1);
    doc.m_settings.pbet = At(2024, 12, 31);
    ASSERT_EQ(1, doc.m_dataAccess.LaodServiceEmployees(doc.m_settings, &doc.m_engineers, At(2024, 1, 1),
                                                       At(2024, 12, 31)));
    ASSERT_GT(doc.m_engineers.GetCount(), 0);
    CServiceEmployee engineer;
    for (int more = doc.m_engineers.GetFirst(engineer); more; more = doc.m_engineers.GetNext(engineer))
        chart.AddEngineerRow(engineer);
    doc.m_timescale = 2;
    chart.SetScaleStart(0, ChartDateText::ToText(At(2024, 3, 1)));
    doc.m_visibleStart = At(2024, 3, 1);
    chart.LoadCalendarsForWindow();
    std::size_t blocks = 0;
    for (int row = 0; row < chart.GetRowCount(); ++row)
        blocks += Model().row(row).calendar.size();
    EXPECT_GT(blocks, 0u);
    EXPECT_EQ(1, doc.m_loadedIntervals.GetCount());

    // The engines here read the calendars in batches; the same window read calendar by
    // calendar adds the same blocks behind them on every row.
    ASSERT_TRUE(doc.m_dataAccess.BatchesKeyLookups());
    std::vector<std::size_t> batchedCounts;
    for (int row = 0; row < chart.GetRowCount(); ++row)
        batchedCounts.push_back(Model().row(row).calendar.size());
    chart.SetCalendarReader([this](const CString &code, CCalendarLineList &lines, const COleDateTime &from,
                                   const COleDateTime &to) {
        return doc.m_dataAccess.LoadCalendarLines(code, doc.m_settings, &lines, from, to);
    });
    ASSERT_TRUE(chart.LoadCalendarBlocks());
    for (int row = 0; row < chart.GetRowCount(); ++row) {
        SCOPED_TRACE(row);
        const std::vector<GanttCalendarBlock> all = Model().row(row).calendar;
        const std::size_t batched = batchedCounts[static_cast<std::size_t>(row)];
        ASSERT_EQ(2 * batched, all.size());
        for (std::size_t index = 0; index < batched; ++index) {
            const GanttCalendarBlock &first = all[index];
            const GanttCalendarBlock &second = all[batched + index];
            EXPECT_EQ(first.start, second.start);
            EXPECT_EQ(first.end, second.end);
            EXPECT_EQ(first.color, second.color);
            EXPECT_EQ(first.text, second.text);
            EXPECT_EQ(first.fields, second.fields);
        }
    }
    EXPECT_EQ("", dir->ErrorLog());
}

INSTANTIATE_TEST_SUITE_P(Engines, ChartCalendarDatabaseTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
