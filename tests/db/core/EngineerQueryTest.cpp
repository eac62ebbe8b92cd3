#include "CoreTestSupport.h"

#include "model/CCalendarLineList.h"
#include "model/CServiceEmployeeList.h"
#include "model/CUserSettings.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Strings = std::vector<std::string>;

class EngineerQueryTest : public CoreEngineTest
{
protected:
    void SetUp() override
    {
        CoreEngineTest::SetUp();
        if (HasFatalFailure()) // no database to fill
            return;
        Exec("INSERT INTO tsmdm100 (cwoc, dsca, ccal) VALUES ('C1', 'North', 'CC1')");
        Exec("INSERT INTO tsmdm100 (cwoc, dsca, ccal) VALUES ('C2', 'South', 'CC2')");
        Exec("INSERT INTO tsmdm140 (emno, dsca, cwoc, csar, ccal) VALUES ('E1', 'Ann', 'C1', 'A1', 'K1')");
        Exec("INSERT INTO tsmdm140 (emno, dsca, cwoc, csar, ccal) VALUES ('E2', 'Bob O''Neil', 'C1', 'A2', '')");
        Exec("INSERT INTO tsmdm140 (emno, dsca, cwoc, csar, ccal) VALUES ('E3', 'Cid', 'C2', 'A1', 'K3')");
        Exec("INSERT INTO tsmdm140 (emno, dsca, cwoc, csar, ccal) VALUES ('E4', 'Dan', 'C2', 'A2', '')");
        Exec("INSERT INTO tsmdm135 (emno, skll) VALUES ('E1', 'S1')");
        Exec("INSERT INTO tsmdm135 (emno, skll) VALUES ('E1', 'S2')");
        Exec("INSERT INTO tsmdm135 (emno, skll) VALUES ('E2', 'S1')");
        Exec("INSERT INTO tsmdm135 (emno, skll) VALUES ('E4', 'S2')");
        AddLine("K1", "WORK", "2024-01-05 08:00:00", "2024-01-05 17:00:00", "9");
        AddLine("CC1", "WORK", "2024-01-06 08:00:00", "2024-01-06 17:00:00", "9");
        AddLine("K3", "HOLI", "2024-01-05 00:00:00", "2024-01-05 23:59:59", "0");
        AddLine("CC2", "WORK", "2024-01-05 08:00:00", "2024-01-05 17:00:00", "9");
    }

    void AddLine(const char *calendar, const char *type, const char *start, const char *end, const char *hours)
    {
        Exec(std::string("INSERT INTO tcccp030 (ccal, ract, ustm, uftm, ahrs, stdt, endt) VALUES ('") + calendar
             + "', '" + type + "', '" + start + "', '" + end + "', " + hours + ", '" + start + "', '" + end + "')");
    }

    Strings Engineers(const CUserSettings &settings, const COleDateTime &from, const COleDateTime &to)
    {
        CServiceEmployeeList list;
        EXPECT_EQ(1, m_access.LaodServiceEmployees(settings, &list, from, to));
        Strings codes;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            codes.push_back(list.GetNext(pos).emno.Str());
        return codes;
    }
};

TEST_P(EngineerQueryTest, SelectionsAdmitTheirEngineersByName)
{
    const COleDateTime fifth(2024, 1, 5, 14, 0, 0);
    const COleDateTime sixth(2024, 1, 6, 9, 0, 0);
    struct Case
    {
        const char *name;
        CUserSettings settings;
        COleDateTime from;
        COleDateTime to;
        Strings engineers;
    };
    const Case cases[] = {
        {"no selection", Selection("", "", "", "", 1), fifth, fifth, {"E1", "E2", "E3", "E4"}},
        {"centre", Selection("^C1", "", "", "", 1), fifth, fifth, {"E1", "E2"}},
        {"area alone", Selection("", " ^A1 ", "", "", 1), fifth, fifth, {"E1", "E3"}},
        {"centre and area", Selection("^C1", "^A2", "", "", 1), fifth, fifth, {"E2"}},
        {"all skills", Selection("", "", "^S1^S2", "", 1), fifth, fifth, {"E1"}},
        {"any skill", Selection("", "", "^S1^S2", "", 0), fifth, fifth, {"E1", "E2", "E4"}},
        {"no skill", Selection("", "", "^", "", 1), fifth, fifth, {"E3"}},
        {"no skill or S2", Selection("", "", "^^S2", "", 0), fifth, fifth, {"E1", "E3", "E4"}},
        {"own or centre calendar", Selection("", "", "", "^WORK", 1), fifth, fifth, {"E1", "E4"}},
        {"centre calendar", Selection("", "", "", "^WORK", 1), sixth, sixth, {"E2"}},
        {"centre then availability", Selection("^C2", "", "", "^WORK", 1), fifth, fifth, {"E4"}},
        {"skill then availability", Selection("", "", "^S1", "^WORK", 0), fifth, sixth, {"E1", "E2"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.engineers, Engineers(c.settings, c.from, c.to));
    }
    EXPECT_EQ("", ReadErrorLog());
}

TEST_P(EngineerQueryTest, SkillCountOfOneEngineer)
{
    CServiceEmployee engineer;
    engineer.emno = "E1";
    int count = -1;
    EXPECT_EQ(1, m_access.GetSkillCountOfEngineer(Selection("", "", "^S1^S2^S9", "", 1), engineer, &count));
    EXPECT_EQ(2, count);

    BreakConnection();
    EXPECT_EQ(1, m_access.GetSkillCountOfEngineer(Selection("", "", "  ", "", 1), engineer, &count));
    EXPECT_EQ(0, count);
    count = -1;
    EXPECT_EQ(0, m_access.GetSkillCountOfEngineer(Selection("", "", "^S1", "", 1), engineer, &count));
    EXPECT_EQ(0, count);
    EXPECT_EQ(1, CountInErrorLog(" GetSkillCountOfEngineer: "));
}

// A line that starts on the window's last day after midnight lies inside the window.
TEST_P(EngineerQueryTest, CalendarWindowHoldsItsWholeLastDay)
{
    AddLine("K1", "WORK", "2024-01-07 09:00:00", "2024-01-07 12:00:00", "3");
    AddLine("K1", "WORK", "2024-01-01 00:00:00", "2024-01-31 23:59:59", "NULL");
    AddLine("K1", "WORK", "2024-01-04 20:00:00", "2024-01-05 02:00:00", "6");
    AddLine("K1", "WORK", "2024-01-09 08:00:00", "2024-01-09 17:00:00", "9");
    AddLine("K1", "HOLI", "2024-01-06 00:00:00", "2024-01-06 23:59:59", "0");

    const auto load = [&](const char *types, const COleDateTime &from, const COleDateTime &to) {
        CCalendarLineList lines;
        EXPECT_EQ(1, m_access.LoadCalendarLines("K1", Selection("", "", "", types, 1), &lines, from, to));
        Strings starts;
        for (POSITION pos = lines.GetHeadPosition(); pos;) {
            const CCalendarLine &line = lines.GetNext(pos);
            starts.push_back(line.ract.Str() + " " + line.ustm.Format("%d %H").Str() + " " + line.ahrs.Str());
        }
        return starts;
    };
    const COleDateTime from(2024, 1, 5, 10, 30, 0);
    const COleDateTime to(2024, 1, 7, 8, 0, 0);
    const Strings work = load("^WORK", from, to);
    ASSERT_EQ(4u, work.size());
    EXPECT_EQ("WORK 01 00 0 hrs", work[0]);
    EXPECT_EQ(0u, work[1].find("WORK 04 20 "));
    EXPECT_EQ(0u, work[2].find("WORK 05 08 "));
    EXPECT_EQ(0u, work[3].find("WORK 07 09 "));

    EXPECT_EQ(5u, load("", from, to).size());
    EXPECT_EQ(3u, load("", COleDateTime(), COleDateTime(2024, 1, 5, 0, 0, 0)).size());
    EXPECT_EQ(6u, load("", COleDateTime(), COleDateTime()).size());
    EXPECT_EQ("", ReadErrorLog());
}

// The batched calendar read gives each calendar it answers the lines LoadCalendarLines alone
// gives, in the same order: several lines and types, a code with a quote, a calendar without
// lines; blank codes and codes the engine may match loosely (trailing blank, other letter
// case, a stored code differing only so) are left to the single read. More codes than one
// statement takes cross a batch boundary.
TEST_P(EngineerQueryTest, BatchedCalendarReadAnswersAsTheSingleRead)
{
    ASSERT_TRUE(m_access.BatchesKeyLookups());
    AddLine("K1", "WORK", "2024-01-06 08:00:00", "2024-01-06 12:00:00", "4");
    AddLine("K1", "HOLI", "2024-01-04 00:00:00", "2024-01-04 23:59:59", "0");
    AddLine("K1", "WORK", "2024-01-04 20:00:00", "2024-01-05 02:00:00", "6");
    AddLine("K1", "WORK", "2024-03-01 08:00:00", "2024-03-01 17:00:00", "9");
    AddLine("K''4", "WORK", "2024-01-05 07:00:00", "2024-01-05 15:00:00", "8");
    AddLine("MIX", "WORK", "2024-01-05 07:00:00", "2024-01-05 15:00:00", "8");
    AddLine("mix", "WORK", "2024-01-05 08:00:00", "2024-01-05 16:00:00", "8");
    std::vector<CString> codes = {"K1", "K3", "K'4", "CC1", "NONE", "K1 ", "k1", "MIX", "mix", "", "  ", "K1"};
    for (int i = 0; i < 700; ++i)
        codes.push_back(CString(("X" + std::to_string(i)).c_str()));

    const auto text = [](const CCalendarLine &line) {
        return line.ccal.Str() + " " + line.ract.Str() + " " + line.ustm.Format("%Y-%m-%d %H:%M:%S").Str() + " "
            + line.uftm.Format("%Y-%m-%d %H:%M:%S").Str() + " " + line.ahrs.Str();
    };
    struct Window
    {
        const char *name;
        const char *types;
        COleDateTime from;
        COleDateTime to;
    };
    const Window windows[] = {
        {"closed", "", COleDateTime(2024, 1, 5, 10, 0, 0), COleDateTime(2024, 1, 6, 9, 0, 0)},
        {"closed, one type", "^WORK", COleDateTime(2024, 1, 4, 0, 0, 0), COleDateTime(2024, 1, 6, 0, 0, 0)},
        {"open start", "", COleDateTime(), COleDateTime(2024, 1, 5, 0, 0, 0)},
        {"open", "", COleDateTime(), COleDateTime()},
    };
    for (const Window &window : windows) {
        SCOPED_TRACE(window.name);
        const CUserSettings settings = Selection("", "", "", window.types, 1);
        BatchedKeyAnswers::RowAnswers<CCalendarLine> answers;
        ASSERT_EQ(1, m_access.LoadCalendarLinesOfCalendars(codes, settings, window.from, window.to, &answers));
        for (const char *answered : {"K1", "K3", "K'4", "CC1", "NONE", "X0", "X699"})
            EXPECT_EQ(1u, answers.count(answered)) << answered;
        for (const char *left : {"K1 ", "k1", "MIX", "mix", "", "  "})
            EXPECT_EQ(0u, answers.count(left)) << left;
        EXPECT_TRUE(answers["NONE"].empty());
        EXPECT_LE(2u, answers["K1"].size());
        for (const auto &[code, lines] : answers) {
            SCOPED_TRACE(code);
            CCalendarLineList single;
            ASSERT_EQ(1, m_access.LoadCalendarLines(CString(code.c_str()), settings, &single, window.from, window.to));
            Strings expected;
            for (POSITION pos = single.GetHeadPosition(); pos;)
                expected.push_back(text(single.GetNext(pos)));
            Strings batched;
            for (const CCalendarLine &line : lines)
                batched.push_back(text(line));
            EXPECT_EQ(expected, batched);
        }
    }
    EXPECT_EQ("", ReadErrorLog());
}

INSTANTIATE_TEST_SUITE_P(Engines, EngineerQueryTest, testing::ValuesIn(TestEngines()), TestEngineName());

} // namespace
