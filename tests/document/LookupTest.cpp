#include "DocTestSupport.h"

#include "model/CPriorityTimeScale.h"

#include <fstream>

namespace {

CPlandoraDoc::NoStartup Bare()
{
    return CPlandoraDoc::NoStartup{};
}

CString Entry(const char *key, int colour)
{
    return CString("\x01") + key + "\x02" + CString::Formatted("%d", colour);
}

} // namespace

// A key is matched whole, whichever of two entries sharing a prefix comes first.
TEST(LookupTest, ServiceTypeColourMatchesTheWholeKey)
{
    const struct
    {
        const char *name;
        CString map;
    } maps[] = {
        {"longer key first", Entry("AB", 255) + Entry("A", 65280) + "\x01"},
        {"shorter key first", Entry("A", 65280) + Entry("AB", 255) + "\x01"},
        {"no closing separator", Entry("A", 65280) + Entry("AB", 255)},
    };
    for (const auto &m : maps) {
        SCOPED_TRACE(m.name);
        CPlandoraDoc document(Bare());
        document.m_settings.csrp = m.map;
        EXPECT_EQ(65280, document.LookupSettingColor("A"));
        EXPECT_EQ(255, document.LookupSettingColor("AB"));
        EXPECT_EQ(-1, document.LookupSettingColor("B"));
        EXPECT_EQ(-1, document.LookupSettingColor("ABC"));
    }
    CPlandoraDoc empty(Bare());
    EXPECT_EQ(-1, empty.LookupSettingColor("A"));
}

TEST(LookupTest, PriorityColourFindsTheScaleOfTheHours)
{
    CPlandoraDoc document(Bare());
    for (double threshold : {24.0, 48.0, 8.0, 26.5, 0.5, 12.0}) {
        CPriorityTimeScale scale;
        scale.threshold = threshold;
        document.m_priorityTimeScales.AddTimeScale(scale);
    }
    document.m_settings.cpts = Entry("24.00", 1) + Entry("48.00", 2) + Entry("8.00", 3) + Entry("26.50", 4)
        + Entry("0.50", 5) + "\x01";

    const COleDateTime base(2024, 5, 10, 8, 0, 0);
    const struct
    {
        const char *name;
        COleDateTime later;
        double threshold;
        int colour;
    } cases[] = {
        {"in the past: hours 0, the smallest threshold", COleDateTime(2024, 5, 9, 8, 0, 0), 0.5, 5},
        {"equal dates", base, 0.5, 5},
        {"half an hour", COleDateTime(2024, 5, 10, 8, 30, 0), 0.5, 5},
        {"ten hours", COleDateTime(2024, 5, 10, 18, 0, 0), 12.0, -1},
        {"seconds are left out", COleDateTime(2024, 5, 11, 10, 30, 45), 26.5, 4},
        {"thirty hours", COleDateTime(2024, 5, 11, 14, 0, 0), 48.0, 2},
        {"above every threshold: the last scale", COleDateTime(2024, 5, 20, 8, 0, 0), 12.0, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        double threshold = -99.0;
        EXPECT_EQ(c.colour, document.GetPriorityColorBetween(c.later, base, &threshold));
        EXPECT_DOUBLE_EQ(c.threshold, threshold);
    }

    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    double untouched = -99.0;
    EXPECT_EQ(-1, document.GetPriorityColorBetween(invalid, base, &untouched));
    EXPECT_EQ(-1, document.GetPriorityColorBetween(base, invalid, &untouched));
    EXPECT_EQ(-1, document.GetPriorityColor(invalid, &untouched));
    EXPECT_DOUBLE_EQ(-99.0, untouched);

    // From now: a date far in the past gives hours 0.
    EXPECT_EQ(5, document.GetPriorityColor(COleDateTime(2000, 1, 1, 0, 0, 0), &untouched));
    EXPECT_DOUBLE_EQ(0.5, untouched);
}

TEST(LookupTest, PriorityColourWithoutScalesIsNone)
{
    CPlandoraDoc document(Bare());
    double threshold = -99.0;
    EXPECT_EQ(-1, document.GetPriorityColor(COleDateTime(2030, 1, 1, 0, 0, 0), &threshold));
    EXPECT_DOUBLE_EQ(-99.0, threshold);
}

TEST(LookupTest, SymbolShapesFollowTheirSettings)
{
    const int settings[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, -1};
    const int shapes[] = {3, 4, 11, 12, 13, 14, 6, 5, 0, 0};
    for (std::size_t i = 0; i < std::size(settings); ++i) {
        SCOPED_TRACE(settings[i]);
        CPlandoraDoc document(Bare());
        document.m_settings.sybl = settings[i];
        document.m_settings.syem = settings[(i + 1) % std::size(settings)];
        document.m_settings.syaa = settings[(i + 2) % std::size(settings)];
        document.m_settings.syap = settings[(i + 3) % std::size(settings)];
        EXPECT_EQ(shapes[i], document.GetBlockStartShape());
        EXPECT_EQ(shapes[i], document.GetBlockEndShape());
        EXPECT_EQ(shapes[(i + 1) % std::size(shapes)], document.GetEmergencyStartShape());
        EXPECT_EQ(shapes[(i + 1) % std::size(shapes)], document.GetEmergencyEndShape());
        EXPECT_EQ(shapes[(i + 2) % std::size(shapes)], document.GetEmergencyAppointmentStartShape());
        EXPECT_EQ(shapes[(i + 2) % std::size(shapes)], document.GetEmergencyAppointmentEndShape());
        EXPECT_EQ(shapes[(i + 3) % std::size(shapes)], document.GetAppointmentStartShape());
        EXPECT_EQ(shapes[(i + 3) % std::size(shapes)], document.GetAppointmentEndShape());
    }
}

TEST(LookupTest, BareDocumentHoldsItsInitialValues)
{
    CPlandoraDoc document(Bare());
    EXPECT_EQ(-1, document.m_activeFilter);
    EXPECT_TRUE(document.m_engineers.IsEmpty());
    EXPECT_TRUE(document.m_chartOrders.IsEmpty());
    EXPECT_TRUE(document.m_login.IsEmpty());
    EXPECT_TRUE(document.m_startDirectory.IsEmpty());
    EXPECT_EQ(0, document.m_reloadPending);
    EXPECT_EQ(0, document.m_getLatest);
    EXPECT_EQ(0, document.m_company);
    EXPECT_EQ(CUserSettings().vidt, document.m_settings.vidt);
    EXPECT_EQ(CUserSettings().dsuo, document.m_savedSettings.dsuo);
    EXPECT_TRUE(document.OnNewDocument());
}

// lmt.ini: the program's own file reads back, and files written elsewhere read as the
// program reads them.
TEST(LmtIniTest, WritesThirteenLinesAndReadsThemBack)
{
    ScopedTempDir dir;
    {
        CPlandoraDoc document(Bare());
        ASSERT_TRUE(document.ReadIniFile("lmt.ini") == false);
        document.m_login = "anna";
        document.m_password = "Secr3t";
        document.m_dataSource = "plandora_demo";
        document.m_database = "erp";
        document.m_storedSettingCode = "DEMO";
        document.m_platform = "1";
        document.m_serverName = "db1";
        ASSERT_TRUE(document.WriteIniFile("lmt.ini"));
    }
    EXPECT_EQ("# login\nlogin = anna\n\n# dsn\ndsn = plandora_demo\n\n# database \ndatabase = erp\n# setting\n"
              "setting = DEMO\n# platform\nplatform = 1\ndbservername = db1\n",
              ReadWholeFile(dir.Path() / "lmt.ini"));

    CPlandoraDoc reader(Bare());
    ASSERT_TRUE(reader.ReadIniFile("lmt.ini"));
    EXPECT_EQ(CString("anna"), reader.m_login);
    EXPECT_EQ(CString("plandora_demo"), reader.m_dataSource);
    EXPECT_EQ(CString("erp"), reader.m_database);
    EXPECT_EQ(CString("DEMO"), reader.m_storedSettingCode);
    EXPECT_EQ(CString("1"), reader.m_platform);
    EXPECT_EQ(CString("db1"), reader.m_serverName);
    EXPECT_TRUE(reader.m_password.IsEmpty());
}

TEST(LmtIniTest, ReadsFilesWrittenElsewhere)
{
    const struct
    {
        const char *name;
        const char *text;
        const char *login;
        const char *platform;
    } cases[] = {
        {"capital keys", "LOGIN = anna\nPlatform = 0\n", "anna", "0"},
        {"key=value and a single blank", "login=anna\nplatform 1\n", "anna", "1"},
        {"comment directly before a key", "#login = bob\nlogin = anna\n", "anna", "9"},
        {"last of duplicates", "login = bob\nlogin = anna\n", "anna", "9"},
        {"carriage returns", "login = anna\r\nplatform = 1\r\n", "anna", "1"},
        {"no final line feed", "login = anna\nplatform = 1", "anna", "1"},
        {"empty value empties the field", "platform =\nlogin = anna two\n", "anna", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScopedTempDir dir;
        std::ofstream(dir.Path() / "lmt.ini", std::ios::binary) << c.text;
        CPlandoraDoc document(Bare());
        document.m_platform = "9";
        ASSERT_TRUE(document.ReadIniFile("lmt.ini"));
        EXPECT_EQ(CString(c.login), document.m_login);
        EXPECT_EQ(CString(c.platform), document.m_platform);
    }
}

// A start directory longer than 300 characters is kept whole: lmt.ini goes back there
// even after the current directory moved.
TEST(LmtIniTest, LongStartDirectoryIsKeptWhole)
{
    ScopedTempDir dir;
    std::filesystem::path deep = dir.Path();
    while (deep.string().size() <= 320)
        deep /= std::string(40, 'd');
    std::filesystem::create_directories(deep);
    std::filesystem::current_path(deep);

    CPlandoraDoc document(Bare());
    document.ReadIniFile("lmt.ini");
    EXPECT_EQ(CString(std::filesystem::current_path().string()), document.m_startDirectory);
    EXPECT_GT(document.m_startDirectory.GetLength(), 300);

    std::filesystem::current_path(dir.Path());
    document.m_login = "anna";
    ASSERT_TRUE(document.WriteIniFile("lmt.ini"));
    EXPECT_TRUE(std::filesystem::exists(deep / "lmt.ini"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "lmt.ini"));
}
