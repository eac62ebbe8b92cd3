#include "ChartTestSupport.h"

#include "model/CConfiguration.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceObject.h"

namespace {

CServiceEmployee Engineer(const char *code, const char *name)
{
    CServiceEmployee engineer;
    engineer.emno = code;
    engineer.dsca = name;
    engineer.cwoc = "SC1";
    engineer.csar = "AREA";
    engineer.ccal = "CAL";
    return engineer;
}

CServiceObject Object(const char *ccfg, const char *crob, int oseq)
{
    CServiceObject object;
    object.ccfg = ccfg;
    object.crob = crob;
    object.oseq = oseq;
    object.dsca = "object";
    object.column11 = "hidden";
    return object;
}

using ChartRowsTest = ChartTest;

TEST_F(ChartRowsTest, FindRowComparesWithoutTrailingBlanksOnEitherSide)
{
    chart.AddEngineerRow(Engineer("E1", "One"));
    chart.AddEngineerRow(Engineer("E2  ", "Two"));
    chart.AddEngineerRow(Engineer(" E3", "Three"));
    chart.AddPlainRow("duplicate", "E1");
    struct Case
    {
        const char *key;
        int row;
    } cases[] = {
        {"E1", 0}, {"E1   ", 0}, {"E2", 1}, {"E2 ", 1}, {" E1", -1}, {" E3", 2}, {"E3", -1}, {"e1", -1}, {"", -1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.row, chart.FindRow(c.key)) << "key \"" << c.key << "\"";
    EXPECT_EQ(4, chart.GetRowCount());
}

TEST_F(ChartRowsTest, FindObjectRowReadsTheNumberAsAnInteger)
{
    chart.AddObjectRow(Object("CFG ", "OBJ", 7));
    chart.AddPlainRow("plain", "CFG2");
    CServiceObject zero = Object("CFG2", "", 0);
    EXPECT_EQ(0, chart.FindObjectRow(Object("CFG", "OBJ  ", 7)));
    EXPECT_EQ(-1, chart.FindObjectRow(Object("CFG", "OBJ", 8)));
    EXPECT_EQ(-1, chart.FindObjectRow(Object(" CFG", "OBJ", 7)));
    // The plain row's empty user text 3 reads as object number 0.
    EXPECT_EQ(1, chart.FindObjectRow(zero));
    CConfiguration configuration;
    configuration.ccfg = "CFG2  ";
    EXPECT_EQ(1, chart.FindConfigurationRow(configuration));

    CServiceObject back;
    back.dsca = "kept";
    chart.GetObjectFromRow(0, back);
    EXPECT_EQ("CFG ", back.ccfg);
    EXPECT_EQ("OBJ", back.crob);
    EXPECT_EQ(7, back.oseq);
    EXPECT_EQ("kept", back.dsca);
    EXPECT_EQ("hidden", Model().row(0).user[3].toStdString());
}

TEST_F(ChartRowsTest, EngineerRowsCarryTheirKeysAndAThreeBlankNameWhenUnnamed)
{
    chart.AddEngineerRow(Engineer("E9", ""));
    CServiceEmployee back;
    back.ccal = "mine";
    chart.GetEngineerFromRow(0, back);
    EXPECT_EQ("E9", back.emno);
    EXPECT_EQ("   ", back.dsca);
    EXPECT_EQ("SC1", back.cwoc);
    EXPECT_EQ("AREA", back.csar);
    EXPECT_EQ("mine", back.ccal);
    CString key, name;
    chart.GetRowKeyAndName(0, key, name);
    EXPECT_EQ("E9", key);
    EXPECT_EQ("   ", name);
    const GanttRow &row = Model().row(0);
    EXPECT_EQ(20, row.lineHeight);
    EXPECT_EQ(90, row.fontSize);
    EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.bcrv), row.rowColor);
    EXPECT_EQ("CAL", row.user[3].toStdString());
}

TEST_F(ChartRowsTest, AnEmptyChartFindsNothing)
{
    EXPECT_EQ(0, chart.GetRowCount());
    EXPECT_EQ(-1, chart.FindRow("E1"));
    EXPECT_EQ(-1, chart.FindRow(""));
    EXPECT_EQ(-1, chart.FindObjectRow(Object("", "", 0)));
    EXPECT_EQ(-1, chart.GetTwinBar(0));
}

// What a reset clears, by the document's flags.
TEST_F(ChartRowsTest, ResetClearsByTheDocumentFlags)
{
    struct Case
    {
        int getLatest, reloadPending, configObjectView;
        bool barsGone, rowsGone;
    } cases[] = {
        {0, 0, 0, true, false},
        {0, 1, 0, true, true},
        {0, 0, 1, true, true},
        {1, 0, 0, false, false},
        {1, 1, 0, true, true},
    };
    for (const Case &c : cases) {
        Reset(ViewMode::OrdersByEngineer);
        chart.AddEngineerRow(Engineer("E1", "One"));
        chart.AddPlainRow("two", "E2");
        chart.AddCalendarBlock(0, 4, 0, At(2024, 5, 1).FormatLocale(), At(2024, 5, 2).FormatLocale(), "8 hrs", 0, 0,
                               0xFF);
        chart.SetBlockCount(1);
        chart.SetBlockData(0, 0, At(2024, 5, 1, 8).FormatLocale(), At(2024, 5, 1, 9).FormatLocale(), "", 1, 0, "O1",
                           "", "", "");
        doc.m_getLatest = c.getLatest;
        doc.m_reloadPending = c.reloadPending;
        doc.m_configObjectView = c.configObjectView;
        chart.ResetChart("Title");
        SCOPED_TRACE(testing::Message() << c.getLatest << c.reloadPending << c.configObjectView);
        EXPECT_FALSE(chart.GetControl()->autoRedraw());
        EXPECT_EQ(0, chart.GetBlockCount());
        EXPECT_EQ(0, chart.m_barCount);
        EXPECT_EQ(2, chart.GetStyleCount());
        EXPECT_EQ(1, chart.m_currentStyle);
        EXPECT_EQ(c.rowsGone ? 0 : 2, chart.GetRowCount());
        EXPECT_EQ(c.rowsGone ? 0 : 2, Model().rowCount());
        EXPECT_EQ(c.rowsGone ? -1 : 1, chart.FindRow("E2"));
        if (!c.rowsGone) {
            EXPECT_EQ(1u, Model().row(0).calendar.size());
        }
        EXPECT_EQ(static_cast<GanttColor>(doc.m_settings.bcna), Model().style(1).color);
        EXPECT_EQ(6, Model().style(1).pattern);
        EXPECT_EQ("Title", Model().rowColumn(1).title.toStdString());
        doc.m_getLatest = 0;
        doc.m_configObjectView = 0;
        chart.SetAutoRedraw(true);
    }
}

TEST_F(ChartRowsTest, ResetDropsTheSelectedBarAndTellsTheView)
{
    int told = 0;
    chart.SetSelectionResetHandler([&told] { ++told; });
    chart.m_selectedBar = 5;
    chart.ResetChart("Title");
    EXPECT_EQ(-1, chart.m_selectedBar);
    EXPECT_EQ(1, told);
}

} // namespace
