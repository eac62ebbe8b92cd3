#include "ErpStandInFixture.h"

#include <functional>

namespace {

class ErpStandInTest : public ::testing::TestWithParam<std::string>, public ErpStandInFixture
{
protected:
    void SetUp() override { ASSERT_TRUE(SetUpWorld(GetParam())); }
    void TearDown() override
    {
        TearDownWorld();
        KillServer();
    }
};

CServiceOrder Order(const char *orno, int status)
{
    CServiceOrder order;
    order.orno = orno;
    order.osta = status;
    order.emno = "E1";
    return order;
}

CServiceActivity Activity(const char *orno, int acln, int asln, int status)
{
    CServiceActivity activity;
    activity.orno = orno;
    activity.acln = acln;
    activity.asln = asln;
    activity.asta = status;
    return activity;
}

CServiceEmployee Engineer(const char *emno)
{
    CServiceEmployee engineer;
    engineer.emno = emno;
    return engineer;
}

CSpcPlan Plan(int aseq, int status)
{
    CSpcPlan plan;
    plan.ccfg = "CFG1";
    plan.crac = "PM";
    plan.aseq = aseq;
    plan.stat = status;
    return plan;
}

// The number of fields of a record text (0x01 between fields), then the
// chosen fields, all joined by "|".
CString Fields(const CString &record, std::initializer_list<int> wanted)
{
    std::vector<std::string> fields(1);
    for (char c : record.Str()) {
        if (c == '\x01')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    std::string text = std::to_string(fields.size());
    for (int index : wanted)
        text += "|" + (index < static_cast<int>(fields.size()) ? fields[static_cast<std::size_t>(index)] : "?");
    return CString(text);
}

struct Check
{
    std::string sql;
    std::string expected;
};

struct Case
{
    const char *name;
    std::function<CString(CErpServiceSession &, CString &output)> call;
    const char *expectedReturn;
    std::vector<Check> checks;
    std::string expectedOutput; // "" when not checked
    std::string fixture = {};   // rows the case adds to the world before its call
};

// Orders whose activities lie apart, as planners and the demo company have them: the
// order's duration is its activities' work, its planned times span them with the gaps.
// Durations in hours, the ERP's duration unit.
// SO6: E1's planned order of 6 hours' work from 8 to 16 (activity 10 from 8 to 11,
// activity 20 from 13 to 16). SO7: a free order of 5 hours' work in the queue, planned
// from 9 to 15 (activity 10 from 9 to 12, activity 20 from 13 to 15). SO8: a free order
// in the queue with nothing planned.
constexpr char kOrdersWithGaps[] =
    "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO6', 'CFG1', 10, 'C1', 'A1', 'E1', 0, 6, 0, '2024-02-12 08:00:00', '2024-02-12 16:00:00');"
    "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO6', 10, 'ACT', 'Check', 'CFG1', 'OBJ1', 1, 10, '', 3, '2024-02-12 08:00:00', '2024-02-12 11:00:00');"
    "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO6', 20, 'ACT', 'Repair', 'CFG1', 'OBJ1', 1, 10, '', 3, '2024-02-12 13:00:00', '2024-02-12 16:00:00');"
    "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO6', 1, 0, 'E1', '2024-02-12 08:00:00', '2024-02-12 16:00:00');"
    "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO6', 2, 10, 'E1', '2024-02-12 08:00:00', '2024-02-12 11:00:00');"
    "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO6', 3, 20, 'E1', '2024-02-12 13:00:00', '2024-02-12 16:00:00');"
    "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO7', 'CFG1', 5, 'C1', 'A1', '', 0, 5, 0, '2024-02-13 09:00:00', '2024-02-13 15:00:00');"
    "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO7', 10, 'ACT', 'Check', 'CFG1', 'OBJ1', 1, 5, '', 3, '2024-02-13 09:00:00', '2024-02-13 12:00:00');"
    "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO7', 20, 'ACT', 'Repair', 'CFG1', 'OBJ1', 1, 5, '', 2, '2024-02-13 13:00:00', '2024-02-13 15:00:00');"
    "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO8', 'CFG1', 5, 'C1', 'A1', '', 0, 3, 0, NULL, NULL);"
    "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO8', 10, 'ACT', 'Check', 'CFG1', 'OBJ1', 1, 5, '', 3, NULL, NULL)";

// Work that lasts quarter hours and odd minutes, which a change must keep to the second: a
// span rounded to a coarser step (six minutes, a tenth of an hour) loses or gains minutes.
// SO9: E1's planned order of 2 h 05 min's work from 8:00 to 10:20 (activity 10 of 1 h 15 min
// from 8:00 to 9:15, activity 20 of 50 min from 9:30 to 10:20). SO10: a free order of the
// same work in the queue with nothing planned. Plan 5: a free planned activity of 1 h 15 min.
// Work that lasts odd seconds as well, written to six decimals of an hour as the board
// writes it: SO11, E1's planned order of 1 h 15 min 30 s from 8:00:00 to 9:15:30 (its one
// activity the same); SO12, a free order of the same work in the queue with nothing planned.
constexpr char kOddDurations[] =
    "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO9', 'CFG1', 10, 'C1', 'A1', 'E1', 0, 2.0833333333333335, 0, '2024-02-19 08:00:00', '2024-02-19 10:20:00');"
    "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO9', 10, 'ACT', 'Check', 'CFG1', 'OBJ1', 1, 10, '', 1.25, '2024-02-19 08:00:00', '2024-02-19 09:15:00');"
    "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO9', 20, 'ACT', 'Repair', 'CFG1', 'OBJ1', 1, 10, '', 0.8333333333333334, '2024-02-19 09:30:00', '2024-02-19 10:20:00');"
    "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO9', 1, 0, 'E1', '2024-02-19 08:00:00', '2024-02-19 10:20:00');"
    "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO9', 2, 10, 'E1', '2024-02-19 08:00:00', '2024-02-19 09:15:00');"
    "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO9', 3, 20, 'E1', '2024-02-19 09:30:00', '2024-02-19 10:20:00');"
    "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO10', 'CFG1', 5, 'C1', 'A1', '', 0, 2.0833333333333335, 0, NULL, NULL);"
    "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO10', 10, 'ACT', 'Check', 'CFG1', 'OBJ1', 1, 5, '', 1.25, NULL, NULL);"
    "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO10', 20, 'ACT', 'Repair', 'CFG1', 'OBJ1', 1, 5, '', 0.8333333333333334, NULL, NULL);"
    "INSERT INTO tsspc200 (ccfg, crac, aseq, dsca, cwoc, csar, stat, adur, trtm, psct, pfct, orno, acln) VALUES ('CFG1', 'PM', 5, 'Odd', 'C1', 'A1', 5, 1.25, 0, '2024-01-12 08:00:00', '2024-01-12 09:15:00', '', 0);"
    "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO11', 'CFG1', 10, 'C1', 'A1', 'E1', 0, 1.258333, 0, '2024-02-19 08:00:00', '2024-02-19 09:15:30');"
    "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO11', 10, 'ACT', 'Check', 'CFG1', 'OBJ1', 1, 10, '', 1.258333, '2024-02-19 08:00:00', '2024-02-19 09:15:30');"
    "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO11', 1, 0, 'E1', '2024-02-19 08:00:00', '2024-02-19 09:15:30');"
    "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO11', 2, 10, 'E1', '2024-02-19 08:00:00', '2024-02-19 09:15:30');"
    "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO12', 'CFG1', 5, 'C1', 'A1', '', 0, 1.258333, 0, NULL, NULL);"
    "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO12', 10, 'ACT', 'Check', 'CFG1', 'OBJ1', 1, 5, '', 1.258333, NULL, NULL)";

std::string Trimmed(CString text)
{
    return text.Trim().Str();
}

} // namespace

TEST_P(ErpStandInTest, FunctionsChangeTheDatabaseOrRefuse)
{
    const long monday8 = LocalTime("2024-01-08 08:00:00");
    const long tuesday8 = LocalTime("2024-01-09 08:00:00");
    const long tuesday12 = LocalTime("2024-01-09 12:00:00");
    const Case cases[] = {
        {"rescheduleorder moves order, its line and activities",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO1", 10), Engineer("E1"), Engineer("E2"), tuesday8, tuesday12, 0, &out, nullptr); },
         "0",
         {{"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E2"},
          {"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 1", "E2"},
          {"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1' AND emno = 'E1'", "0"},
          {"SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "2024-01-09 08:00:00"}},
         ""},
        {"rescheduleorder of a completed order",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO3", 20), Engineer("E1"), Engineer("E2"), tuesday8, tuesday12, 0, &out, nullptr); },
         "1", {{"SELECT emno FROM tssoc200 WHERE orno = 'SO3'", "E1"}}, ""},
        {"rescheduleorder with a status changed elsewhere",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO1", 5), Engineer("E1"), Engineer("E2"), tuesday8, tuesday12, 0, &out, nullptr); },
         "1", {{"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E1"}}, ""},
        {"rescheduleorder of a blocked order",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO4", 10), Engineer("E1"), Engineer("E2"), tuesday8, tuesday12, 0, &out, nullptr); },
         "1", {{"SELECT emno FROM tssoc200 WHERE orno = 'SO4'", "E1"}}, ""},
        {"rescheduleorder finishing before its start",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO1", 10), Engineer("E1"), Engineer("E2"), tuesday12, tuesday8, 0, &out, nullptr); },
         "1", {{"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E1"}}, ""},
        {"rescheduleorder to an unknown engineer",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO1", 10), Engineer("E1"), Engineer("E9"), tuesday8, tuesday12, 0, &out, nullptr); },
         "1", {{"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E1"}}, ""},
        {"rescheduleorder with equal start and finish takes the order's duration",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO1", 10), Engineer("E1"), Engineer("E1"), tuesday8, tuesday8, 0, &out, nullptr); },
         "0", {{"SELECT pftm FROM tssoc200 WHERE orno = 'SO1'", "2024-01-09 20:00:00"}}, ""},
        {"rescheduleactivity hands a line to another engineer",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO1", 1, 2, 10), Engineer("E1"), Engineer("E2"), tuesday8, tuesday12, &out, nullptr); },
         "10", {{"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 2", "E2"}}, ""},
        {"rescheduleactivity from the queue adds a line",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO1", 2, 0, 5), Engineer(""), Engineer("E2"), tuesday8, tuesday12, &out, nullptr); },
         "10", {{"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 3", "E2"}, {"SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 2", "10"}}, ""},
        // The board names no engineer with six blanks (an activity dropped from the queue, a
        // release from the queue); each function takes them as it takes an empty code.
        {"rescheduleactivity from the queue with a blank engineer and equal times adds a line of the activity's duration",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO1", 2, 0, 5), Engineer("      "), Engineer("E2"), tuesday8, tuesday8, &out, nullptr); },
         "10",
         {{"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 3", "E2"},
          {"SELECT pstm FROM tssoc206 WHERE orno = 'SO1' AND asln = 3", "2024-01-09 08:00:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO1' AND asln = 3", "2024-01-09 20:00:00"},
          {"SELECT pftm FROM tssoc210 WHERE orno = 'SO1' AND acln = 2", "2024-01-09 20:00:00"},
          {"SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 2", "10"}},
         ""},
        {"rescheduleactivity without engineers, both blank, moves the times only",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO1", 1, 2, 10), Engineer("      "), Engineer("      "), tuesday8, tuesday12, &out, nullptr); },
         "0", {{"SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "2024-01-09 08:00:00"}, {"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 2", "E1"}}, ""},
        {"rescheduleactivity from an engineer to a blank one",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO1", 1, 2, 10), Engineer("E1"), Engineer("      "), tuesday8, tuesday12, &out, nullptr); },
         "1", {{"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 2", "E1"}}, ""},
        {"rescheduleorder of a queue order from a blank engineer with equal times",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO1", 10), Engineer("      "), Engineer("E2"), tuesday8, tuesday8, 0, &out, nullptr); },
         "0",
         {{"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E2"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO1'", "2024-01-09 20:00:00"},
          {"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND acln = 0 AND asln = 3", "E2"}},
         ""},
        {"rescheduleactivitywithcopy from a blank engineer adds a line",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivityWithCopy(Activity("SO1", 2, 0, 5), Engineer("      "), Engineer("E2"), tuesday8, tuesday12, &out, nullptr); },
         "0", {{"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND acln = 2", "E2"}}, ""},
        {"releaseorder from the queue with a blank engineer keeps the order's engineer",
         [&](CErpServiceSession &s, CString &out) { return s.ReleaseOrder(Order("SO1", 10), Engineer("      "), monday8, monday8, &out, nullptr); },
         "0", {{"SELECT osta FROM tssoc200 WHERE orno = 'SO1'", "15"}, {"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E1"}}, ""},
        {"releaseactivity with a blank engineer",
         [&](CErpServiceSession &s, CString &out) { return s.ReleaseActivity(Activity("SO1", 2, 0, 5), Engineer("      "), monday8, monday8, &out, nullptr); },
         "0", {{"SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 2", "15"}}, ""},
        {"Remove.engineerforactivity of a blank engineer",
         [&](CErpServiceSession &s, CString &out) { return s.RemoveEngineerForActivity(Activity("SO1", 1, 2, 10), "      ", &out); },
         "1", {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1'", "2"}}, ""},
        {"Get.Actual.Capacity of a blank engineer",
         [&](CErpServiceSession &s, CString &out) { return s.GetActualCapacity("      ", monday8, tuesday8, &out); },
         "1", {}, ""},
        {"rescheduleactivity to an engineer who holds a line already",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO1", 1, 0, 10), Engineer(""), Engineer("E1"), tuesday8, tuesday12, &out, nullptr); },
         "1", {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1'", "2"}}, ""},
        {"rescheduleactivitywithcopy adds an engineer",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivityWithCopy(Activity("SO1", 1, 2, 10), Engineer("E1"), Engineer("E2"), tuesday8, tuesday12, &out, nullptr); },
         "0", {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1' AND acln = 1", "2"}}, ""},
        {"releaseorder",
         [&](CErpServiceSession &s, CString &out) { return s.ReleaseOrder(Order("SO1", 10), Engineer("E1"), monday8, monday8, &out, nullptr); },
         "0", {{"SELECT osta FROM tssoc200 WHERE orno = 'SO1'", "15"}}, ""},
        {"releaseorder of a released order",
         [&](CErpServiceSession &s, CString &out) { return s.ReleaseOrder(Order("SO2", 15), Engineer("E1"), monday8, monday8, &out, nullptr); },
         "1", {}, ""},
        {"releaseactivity",
         [&](CErpServiceSession &s, CString &out) { return s.ReleaseActivity(Activity("SO1", 2, 0, 5), Engineer("E1"), monday8, monday8, &out, nullptr); },
         "0", {{"SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 2", "15"}, {"SELECT osta FROM tssoc200 WHERE orno = 'SO1'", "10"}}, ""},
        {"interruptorder of a released order",
         [&](CErpServiceSession &s, CString &) { return s.InterruptOrder(Order("SO2", 15), 15, 1); },
         "1", {{"SELECT ityn FROM tssoc200 WHERE orno = 'SO2'", "1"}}, ""},
        {"interruptorder of an order that is not released",
         [&](CErpServiceSession &s, CString &) { return s.InterruptOrder(Order("SO1", 10), 10, 1); },
         "-1", {{"SELECT ityn FROM tssoc200 WHERE orno = 'SO1'", "0"}}, ""},
        {"setappointment on an activity",
         [&](CErpServiceSession &s, CString &) { return s.SetAppointment(Order("SO1", 10), 1, 10, 1); },
         "0", {{"SELECT appo FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "1"}}, ""},
        {"Remove.allengineers",
         [&](CErpServiceSession &s, CString &) { return s.RemoveAllEngineers(Order("SO1", 10)); },
         "0",
         {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1'", "0"},
          {"SELECT osta FROM tssoc200 WHERE orno = 'SO1'", "5"},
          {"SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "5"},
          {"SELECT asta FROM tssoc210 WHERE orno = 'SO1' AND acln = 2", "5"}},
         ""},
        // Every removal that leaves an activity without a line leaves it Free, unless it is
        // released already.
        {"Remove.allengineers frees the planned activities and keeps a released one",
         [&](CErpServiceSession &s, CString &) { return s.RemoveAllEngineers(Order("SO5", 10)); },
         "0",
         {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO5'", "0"},
          {"SELECT asta FROM tssoc210 WHERE orno = 'SO5' AND acln = 1", "5"},
          {"SELECT asta FROM tssoc210 WHERE orno = 'SO5' AND acln = 2", "15"}},
         ""},
        {"Remove.allengineers of a released order",
         [&](CErpServiceSession &s, CString &) { return s.RemoveAllEngineers(Order("SO2", 15)); },
         "1", {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO2'", "2"}}, ""},
        {"Remove.only.header.engineer",
         [&](CErpServiceSession &s, CString &) { return s.RemoveOnlyHeaderEngineer(Order("SO2", 15)); },
         "0", {{"SELECT emno FROM tssoc200 WHERE orno = 'SO2'", ""}, {"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO2'", "1"}}, ""},
        {"Remove.only.header.engineer of an order that is not released",
         [&](CErpServiceSession &s, CString &) { return s.RemoveOnlyHeaderEngineer(Order("SO1", 10)); },
         "1", {{"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E1"}}, ""},
        {"Remove.engineerforactivity of the header engineer",
         [&](CErpServiceSession &s, CString &out) { return s.RemoveEngineerForActivity(Activity("SO1", 1, 2, 10), "E1", &out); },
         "10", {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1'", "0"}}, "5"},
        {"Remove.engineerforactivity of a line the engineer does not hold",
         [&](CErpServiceSession &s, CString &out) { return s.RemoveEngineerForActivity(Activity("SO1", 1, 2, 10), "E2", &out); },
         "1", {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1'", "2"}}, ""},
        {"Remove.engineerforactivity of the header engineer frees his other activities too",
         [&](CErpServiceSession &s, CString &out) { return s.RemoveEngineerForActivity(Activity("SO6", 10, 2, 10), "E1", &out); },
         "10",
         {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO6'", "0"},
          {"SELECT asta FROM tssoc210 WHERE orno = 'SO6' AND acln = 10", "5"},
          {"SELECT asta FROM tssoc210 WHERE orno = 'SO6' AND acln = 20", "5"}},
         "5", kOrdersWithGaps},
        {"Remove.engineerforactivity of the header engineer of a released activity keeps it released",
         [&](CErpServiceSession &s, CString &out) { return s.RemoveEngineerForActivity(Activity("SO2", 1, 2, 15), "E1", &out); },
         "10",
         {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO2'", "0"},
          {"SELECT asta FROM tssoc210 WHERE orno = 'SO2' AND acln = 1", "15"}},
         "15"},
        {"rescheduleplannedactivity keeps the duration",
         [&](CErpServiceSession &s, CString &out) { return s.ReschedulePlannedActivity(Plan(3, 5), tuesday8, tuesday8, &out); },
         "0", {{"SELECT pfct FROM tsspc200 WHERE aseq = 3", "2024-01-09 20:00:00"}}, ""},
        {"rescheduleplannedactivitywithduration",
         [&](CErpServiceSession &s, CString &out) { return s.ReschedulePlannedActivityWithDuration(Plan(3, 5), tuesday8, tuesday12, &out); },
         "0", {{"SELECT pfct FROM tsspc200 WHERE aseq = 3", "2024-01-09 12:00:00"}}, ""},
        {"rescheduleplannedactivity of a final plan",
         [&](CErpServiceSession &s, CString &out) { return s.ReschedulePlannedActivity(Plan(2, 15), tuesday8, tuesday8, &out); },
         "1", {{"SELECT psct FROM tsspc200 WHERE aseq = 2", "2024-01-10 08:00:00"}}, ""},
        {"transfer.plans.to.service.order",
         [&](CErpServiceSession &s, CString &) { return s.TransferPlansToServiceOrder(); },
         "0", {{"SELECT stat FROM tsspc200 WHERE aseq = 1", "15"}, {"SELECT COUNT(*) FROM tssoc210 WHERE crac = 'PM'", "1"}}, ""},
        {"Get.Full.Order.Details",
         [&](CErpServiceSession &s, CString &out) { return s.GetFullOrderDetails(Order("SO1", 10), &out); },
         "0", {},
         "CFG1\x01" "10\x01" "C1\x01" "A1\x01" "E1\x01" "2\x01" "2\x01" "2\x01" "12\x01" "6\x01" + std::to_string(monday8) + "\x01"
             + std::to_string(LocalTime("2024-01-08 20:00:00")) + "\x01" "0\x01" "0\x01" "2\x01" "2\x01" "2\x01" "0\x01" "0\x01" "0\x01" "0\x01"},
        {"Get.Full.Order.Details of an unknown order",
         [&](CErpServiceSession &s, CString &out) { return s.GetFullOrderDetails(Order("SO9", 10), &out); },
         "1", {}, ""},
        {"get.all.engineer.details",
         [&](CErpServiceSession &s, CString &out) { return s.GetAllEngineerDetails(Order("SO2", 15), &out); },
         "0", {}, "SO2\x02" "1\x02" "E1\x02" "0\x01" "SO2\x02" "2\x02" "E1\x02" "1"},
        {"Get.Actual.Capacity",
         [&](CErpServiceSession &s, CString &out) { return s.GetActualCapacity("E1", monday8, LocalTime("2024-01-14 23:59:59"), &out); },
         "0", {}, "AV\x02" "16.00\x01" "TR\x02" "4.00"},
        {"Get.Actual.Capacity of an unknown engineer",
         [&](CErpServiceSession &s, CString &out) { return s.GetActualCapacity("E9", monday8, tuesday8, &out); },
         "1", {}, ""},
        {"Get.Actual.Weeks",
         [&](CErpServiceSession &s, CString &out) { return s.GetActualWeeks(LocalTime("2023-12-20 00:00:00"), monday8, &out); },
         "0", {}, "51\x01" "52\x01" "1\x01" "2"},
        {"rescheduleorder from an unknown engineer",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO1", 10), Engineer("E9"), Engineer("E2"), tuesday8, tuesday12, 0, &out, nullptr); },
         "1", {{"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E1"}}, ""},
        {"rescheduleorderforcopy after a cut moves the order",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrderForCopy(Order("SO1", 10), 1, Engineer("E1"), Engineer("E2"), tuesday8, tuesday12, &out, nullptr); },
         "0", {{"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E2"}, {"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1' AND acln = 0", "1"}}, ""},
        {"rescheduleorderforcopy after a copy adds an engineer and keeps the header",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrderForCopy(Order("SO1", 10), 0, Engineer("E1"), Engineer("E2"), tuesday8, tuesday12, &out, nullptr); },
         "0", {{"SELECT emno FROM tssoc200 WHERE orno = 'SO1'", "E1"}, {"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND acln = 0 AND asln = 3", "E2"}}, ""},
        {"rescheduleorderforcopy to an engineer who holds the order already",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrderForCopy(Order("SO1", 10), 0, Engineer("E2"), Engineer("E1"), tuesday8, tuesday12, &out, nullptr); },
         "1", {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1'", "2"}}, ""},
        {"rescheduleactivity without engineers moves the times only",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO1", 1, 2, 10), Engineer(""), Engineer(""), tuesday8, tuesday12, &out, nullptr); },
         "0", {{"SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "2024-01-09 08:00:00"}, {"SELECT pstm FROM tssoc206 WHERE orno = 'SO1' AND asln = 2", "2024-01-09 08:00:00"}, {"SELECT emno FROM tssoc206 WHERE orno = 'SO1' AND asln = 2", "E1"}}, ""},
        {"rescheduleactivity from an engineer who does not hold the line",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO1", 1, 2, 10), Engineer("E2"), Engineer("E1"), tuesday8, tuesday12, &out, nullptr); },
         "1", {{"SELECT pstm FROM tssoc210 WHERE orno = 'SO1' AND acln = 1", "2024-01-08 08:00:00"}}, ""},
        {"rescheduleactivity of an unknown activity line",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO1", 9, 0, 10), Engineer(""), Engineer("E2"), tuesday8, tuesday12, &out, nullptr); },
         "1", {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1'", "2"}}, ""},
        {"rescheduleactivitywithcopy to an engineer who holds a line already",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivityWithCopy(Activity("SO1", 1, 2, 10), Engineer("E1"), Engineer("E1"), tuesday8, tuesday12, &out, nullptr); },
         "1", {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1'", "2"}}, ""},
        {"rescheduleactivitywithcopy from an engineer who does not hold the line",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivityWithCopy(Activity("SO1", 1, 2, 10), Engineer("E2"), Engineer("E2"), tuesday8, tuesday12, &out, nullptr); },
         "1", {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1'", "2"}}, ""},
        {"releaseorder of a blocked order",
         [&](CErpServiceSession &s, CString &out) { return s.ReleaseOrder(Order("SO4", 10), Engineer("E1"), tuesday8, tuesday8, &out, nullptr); },
         "1", {{"SELECT osta FROM tssoc200 WHERE orno = 'SO4'", "10"}}, ""},
        {"releaseactivity of the last open activity releases the order",
         [&](CErpServiceSession &s, CString &out) { return s.ReleaseActivity(Activity("SO5", 1, 2, 10), Engineer("E1"), tuesday8, tuesday8, &out, nullptr); },
         "10", {{"SELECT asta FROM tssoc210 WHERE orno = 'SO5' AND acln = 1", "15"}, {"SELECT osta FROM tssoc200 WHERE orno = 'SO5'", "15"}}, ""},
        {"releaseactivity of a released activity",
         [&](CErpServiceSession &s, CString &out) { return s.ReleaseActivity(Activity("SO5", 2, 3, 15), Engineer("E1"), tuesday8, tuesday8, &out, nullptr); },
         "1", {{"SELECT osta FROM tssoc200 WHERE orno = 'SO5'", "10"}}, ""},
        {"interruptorder resuming an order that is not interrupted",
         [&](CErpServiceSession &s, CString &) { return s.InterruptOrder(Order("SO1", 10), 10, 0); },
         "0", {{"SELECT ityn FROM tssoc200 WHERE orno = 'SO1'", "0"}}, ""},
        {"interruptorder with a status changed elsewhere",
         [&](CErpServiceSession &s, CString &) { return s.InterruptOrder(Order("SO2", 10), 10, 1); },
         "-1", {{"SELECT ityn FROM tssoc200 WHERE orno = 'SO2'", "0"}}, ""},
        {"interruptorder of a completed order",
         [&](CErpServiceSession &s, CString &) { return s.InterruptOrder(Order("SO3", 20), 20, 0); },
         "-1", {}, ""},
        {"setappointment on the order",
         [&](CErpServiceSession &s, CString &) { return s.SetAppointment(Order("SO1", 10), 0, 10, 1); },
         "0", {{"SELECT appo FROM tssoc200 WHERE orno = 'SO1'", "1"}}, ""},
        {"setappointment with a status changed elsewhere",
         [&](CErpServiceSession &s, CString &) { return s.SetAppointment(Order("SO1", 10), 1, 5, 1); },
         "1", {{"SELECT COUNT(*) FROM tssoc210 WHERE appo = 1", "0"}}, ""},
        {"Remove.engineerforactivity of the last engineer of an activity",
         [&](CErpServiceSession &s, CString &out) { return s.RemoveEngineerForActivity(Activity("SO5", 1, 2, 10), "E1", &out); },
         "0", {{"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO5' AND acln = 1", "0"}, {"SELECT asta FROM tssoc210 WHERE orno = 'SO5' AND acln = 1", "5"}}, "5"},
        {"Remove.engineerforactivity while another engineer remains",
         [&](CErpServiceSession &s, CString &out) { return s.RemoveEngineerForActivity(Activity("SO5", 2, 3, 15), "E1", &out); },
         "20", {{"SELECT emno FROM tssoc206 WHERE orno = 'SO5' AND acln = 2", "E2"}}, "15"},
        {"rescheduleplannedactivity of a plan linked to an order",
         [&](CErpServiceSession &s, CString &out) { return s.ReschedulePlannedActivity(Plan(4, 10), tuesday8, tuesday8, &out); },
         "1", {{"SELECT psct FROM tsspc200 WHERE aseq = 4", "2024-01-11 08:00:00"}}, ""},
        {"rescheduleplannedactivity of an unknown plan",
         [&](CErpServiceSession &s, CString &out) { return s.ReschedulePlannedActivity(Plan(9, 5), tuesday8, tuesday8, &out); },
         "1", {}, ""},
        {"Get.Full.Activity.Details with its assignment line",
         [&](CErpServiceSession &s, CString &out) {
             const CString result = s.GetFullActivityDetails(Activity("SO1", 1, 2, 10), &out);
             out = Fields(out, {0, 1, 2, 21, 22, 28, 29, 30, 34, 39, 40, 41, 42});
             return result;
         },
         "0", {},
         "43|SO1|1|10|2|" + std::to_string(monday8) + "|2|E1|0|" + std::to_string(LocalTime("2024-01-08 12:00:00")) + "|E2|CFG1|Object One|Config One"},
        {"Get.Full.Activity.Details without an assignment line",
         [&](CErpServiceSession &s, CString &out) {
             const CString result = s.GetFullActivityDetails(Activity("SO1", 2, 0, 5), &out);
             out = Fields(out, {0, 28, 29, 30});
             return result;
         },
         "0", {}, "43|SO1|0||0"},
        {"Get.Full.Activity.Details of a line of another activity",
         [&](CErpServiceSession &s, CString &out) { return s.GetFullActivityDetails(Activity("SO1", 2, 1, 5), &out); },
         "1", {}, ""},
        {"Get.All.Activities.Details",
         [&](CErpServiceSession &s, CString &out) { return s.GetAllActivitiesDetails(Order("SO1", 10), &out); },
         "0", {},
         "1\x02" "0\x02" + std::to_string(monday8) + "\x02" + std::to_string(LocalTime("2024-01-08 12:00:00"))
             + "\x02" "0\x02" "10\x02" "2\x01" "2\x02" "0\x02" "0\x02" "0\x02" "0\x02" "5\x02" "2"},
        {"Get.All.Assignments.Details",
         [&](CErpServiceSession &s, CString &out) { return s.GetAllAssignmentsDetails(Order("SO2", 15), &out); },
         "0", {},
         "1\x02" "0\x02" "E1\x02" "0\x02" "0\x02" "0\x02" + std::to_string(tuesday8) + "\x02" + std::to_string(LocalTime("2024-01-09 16:00:00"))
             + "\x02" "0\x02" "0\x02" "0\x02" "0\x01" "2\x02" "1\x02" "E1\x02" "0\x02" "0\x02" "0\x02" + std::to_string(tuesday8) + "\x02"
             + std::to_string(LocalTime("2024-01-09 16:00:00")) + "\x02" "0\x02" "0\x02" "0\x02" "0"},
        {"Get.All.Assignments.Details of an unknown order",
         [&](CErpServiceSession &s, CString &out) { return s.GetAllAssignmentsDetails(Order("SO9", 10), &out); },
         "1", {}, ""},
        {"get.firstday.week",
         [&](CErpServiceSession &s, CString &out) { int first = -1, second = -1; const CString r = s.GetFirstDayOfWeek(&first, &second); out.Format("%d|%d", first, second); return r; },
         "0", {}, "2|3"},
        {"get.planning.method",
         [&](CErpServiceSession &s, CString &out) { long method = -1; const CString r = s.GetPlanningMethod(&method); out.Format("%ld", method); return r; },
         "10", {}, "10"},
        {"get.parameter.data",
         [&](CErpServiceSession &s, CString &out) { return s.GetParameterData(&out); },
         "0", {}, "Hours\x01" "Zef\x01" "EUR"},
        {"get.maximum.interruption",
         [&](CErpServiceSession &s, CString &out) { double hours = -1; const CString r = s.GetMaximumInterruption(&hours); out.Format("%g", hours); return r; },
         "24", {}, "24"},
        {"get.labor.rate.time.unit",
         [&](CErpServiceSession &s, CString &out) { return s.GetLaborRateTimeUnit(&out); },
         "0", {}, "Hour"},
        {"Get.Actual.CapacityPerWeek",
         [&](CErpServiceSession &s, CString &out) { return s.GetActualCapacityPerWeek("E1", LocalTime("2024-01-01 00:00:00"), LocalTime("2024-01-14 23:59:59"), "AV", &out); },
         "0", {}, "0.00\x01" "16.00"},
        {"Get.Actual.Weeks ending before they start",
         [&](CErpServiceSession &s, CString &out) { return s.GetActualWeeks(tuesday8, monday8, &out); },
         "1", {}, ""},
        {"get.efficiency.factor.for.service.activity",
         [&](CErpServiceSession &s, CString &out) { long recommended = -1; int assigned = -1; const CString r = s.GetEfficiencyFactorForServiceActivity(Activity("SO5", 1, 0, 10), &recommended, &assigned); out.Format("%ld|%d", recommended, assigned); return r; },
         "0", {}, "2|1"},
        // After every change the order spans its activities, and its engineer's order-level
        // line spans the order.
        {"rescheduleorder of a queue order with equal times spans its activities, which keep their gaps",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO7", 5), Engineer("      "), Engineer("E2"), LocalTime("2024-02-14 10:00:00"), LocalTime("2024-02-14 10:00:00"), 0, &out, nullptr); },
         "0",
         {{"SELECT osta FROM tssoc200 WHERE orno = 'SO7'", "10"},
          {"SELECT pstm FROM tssoc200 WHERE orno = 'SO7'", "2024-02-14 10:00:00"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO7'", "2024-02-14 16:00:00"},
          {"SELECT pstm FROM tssoc210 WHERE orno = 'SO7' AND acln = 10", "2024-02-14 10:00:00"},
          {"SELECT pftm FROM tssoc210 WHERE orno = 'SO7' AND acln = 10", "2024-02-14 13:00:00"},
          {"SELECT pstm FROM tssoc210 WHERE orno = 'SO7' AND acln = 20", "2024-02-14 14:00:00"},
          {"SELECT pftm FROM tssoc210 WHERE orno = 'SO7' AND acln = 20", "2024-02-14 16:00:00"},
          {"SELECT emno FROM tssoc206 WHERE orno = 'SO7' AND acln = 0", "E2"},
          {"SELECT pstm FROM tssoc206 WHERE orno = 'SO7' AND acln = 0", "2024-02-14 10:00:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO7' AND acln = 0", "2024-02-14 16:00:00"}},
         "", kOrdersWithGaps},
        {"rescheduleorder to another engineer with a finish before its last activity's spans its activities",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO6", 10), Engineer("E1"), Engineer("E2"), LocalTime("2024-02-15 08:00:00"), LocalTime("2024-02-15 14:00:00"), 0, &out, nullptr); },
         "0",
         {{"SELECT pstm FROM tssoc200 WHERE orno = 'SO6'", "2024-02-15 08:00:00"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO6'", "2024-02-15 16:00:00"},
          {"SELECT pftm FROM tssoc210 WHERE orno = 'SO6' AND acln = 20", "2024-02-15 16:00:00"},
          {"SELECT emno FROM tssoc206 WHERE orno = 'SO6' AND asln = 3", "E2"},
          {"SELECT pstm FROM tssoc206 WHERE orno = 'SO6' AND asln = 3", "2024-02-15 13:00:00"},
          {"SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO6' AND acln = 0", "1"},
          {"SELECT emno FROM tssoc206 WHERE orno = 'SO6' AND asln = 1", "E2"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO6' AND asln = 1", "2024-02-15 16:00:00"}},
         "", kOrdersWithGaps},
        {"rescheduleorderforcopy after a cut with equal times spans the order's activities",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrderForCopy(Order("SO6", 10), 1, Engineer("E1"), Engineer("E2"), LocalTime("2024-02-15 08:00:00"), LocalTime("2024-02-15 08:00:00"), &out, nullptr); },
         "0",
         {{"SELECT emno FROM tssoc200 WHERE orno = 'SO6'", "E2"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO6'", "2024-02-15 16:00:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO6' AND acln = 0", "2024-02-15 16:00:00"}},
         "", kOrdersWithGaps},
        {"rescheduleorderforcopy after a copy with equal times gives the further engineer a line of the order's length",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrderForCopy(Order("SO6", 10), 0, Engineer("E1"), Engineer("E2"), LocalTime("2024-02-15 08:00:00"), LocalTime("2024-02-15 08:00:00"), &out, nullptr); },
         "0",
         {{"SELECT pstm FROM tssoc200 WHERE orno = 'SO6'", "2024-02-12 08:00:00"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO6'", "2024-02-12 16:00:00"},
          {"SELECT pstm FROM tssoc206 WHERE orno = 'SO6' AND asln = 4", "2024-02-15 08:00:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO6' AND asln = 4", "2024-02-15 16:00:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO6' AND asln = 1", "2024-02-12 16:00:00"}},
         "", kOrdersWithGaps},
        {"rescheduleactivity past the order's finish widens the order and its engineer's order-level line",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO6", 20, 3, 10), Engineer("E1"), Engineer("E1"), LocalTime("2024-02-12 17:00:00"), LocalTime("2024-02-12 20:00:00"), &out, nullptr); },
         "0",
         {{"SELECT pstm FROM tssoc200 WHERE orno = 'SO6'", "2024-02-12 08:00:00"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO6'", "2024-02-12 20:00:00"},
          {"SELECT pstm FROM tssoc206 WHERE orno = 'SO6' AND asln = 1", "2024-02-12 08:00:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO6' AND asln = 1", "2024-02-12 20:00:00"}},
         "", kOrdersWithGaps},
        {"rescheduleactivity without engineers before the order's start widens the order",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO6", 10, 2, 10), Engineer(""), Engineer(""), LocalTime("2024-02-12 06:00:00"), LocalTime("2024-02-12 09:00:00"), &out, nullptr); },
         "0",
         {{"SELECT pstm FROM tssoc200 WHERE orno = 'SO6'", "2024-02-12 06:00:00"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO6'", "2024-02-12 16:00:00"},
          {"SELECT pstm FROM tssoc206 WHERE orno = 'SO6' AND asln = 2", "2024-02-12 06:00:00"},
          {"SELECT pstm FROM tssoc206 WHERE orno = 'SO6' AND asln = 1", "2024-02-12 06:00:00"}},
         "", kOrdersWithGaps},
        {"rescheduleactivity within the order's span leaves the order's times",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO6", 10, 2, 10), Engineer("E1"), Engineer("E1"), LocalTime("2024-02-12 09:00:00"), LocalTime("2024-02-12 11:00:00"), &out, nullptr); },
         "0",
         {{"SELECT pstm FROM tssoc200 WHERE orno = 'SO6'", "2024-02-12 08:00:00"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO6'", "2024-02-12 16:00:00"},
          {"SELECT pstm FROM tssoc206 WHERE orno = 'SO6' AND asln = 1", "2024-02-12 08:00:00"}},
         "", kOrdersWithGaps},
        {"rescheduleactivity from the queue on an unplanned order gives the order the activity's times",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO8", 10, 0, 5), Engineer("      "), Engineer("E2"), LocalTime("2024-02-14 10:00:00"), LocalTime("2024-02-14 13:00:00"), &out, nullptr); },
         "10",
         {{"SELECT pstm FROM tssoc200 WHERE orno = 'SO8'", "2024-02-14 10:00:00"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO8'", "2024-02-14 13:00:00"},
          {"SELECT emno FROM tssoc200 WHERE orno = 'SO8'", ""}},
         "", kOrdersWithGaps},
        // Quarter hours and odd minutes are kept to the second by a drop with equal times, a
        // move and a copy alike.
        {"rescheduleorder of an unplanned queue order with equal times lasts its 2 h 05 min",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO10", 5), Engineer("      "), Engineer("E2"), LocalTime("2024-02-20 10:00:00"), LocalTime("2024-02-20 10:00:00"), 0, &out, nullptr); },
         "0",
         {{"SELECT pstm FROM tssoc200 WHERE orno = 'SO10'", "2024-02-20 10:00:00"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO10'", "2024-02-20 12:05:00"},
          {"SELECT pstm FROM tssoc206 WHERE orno = 'SO10' AND acln = 0 AND emno = 'E2'", "2024-02-20 10:00:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO10' AND acln = 0 AND emno = 'E2'", "2024-02-20 12:05:00"}},
         "", kOddDurations},
        {"rescheduleactivity from the queue with equal times lasts the activity's 50 min",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO10", 20, 0, 5), Engineer("      "), Engineer("E2"), LocalTime("2024-02-20 13:10:00"), LocalTime("2024-02-20 13:10:00"), &out, nullptr); },
         "10",
         {{"SELECT pstm FROM tssoc206 WHERE orno = 'SO10' AND acln = 20 AND emno = 'E2'", "2024-02-20 13:10:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO10' AND acln = 20 AND emno = 'E2'", "2024-02-20 14:00:00"},
          {"SELECT pftm FROM tssoc210 WHERE orno = 'SO10' AND acln = 20", "2024-02-20 14:00:00"}},
         "", kOddDurations},
        {"rescheduleactivity moving a line of 1 h 15 min to another engineer at an odd minute keeps its length",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO9", 10, 2, 10), Engineer("E1"), Engineer("E2"), LocalTime("2024-02-19 13:07:00"), LocalTime("2024-02-19 14:22:00"), &out, nullptr); },
         "10",
         {{"SELECT emno FROM tssoc206 WHERE orno = 'SO9' AND asln = 2", "E2"},
          {"SELECT pstm FROM tssoc206 WHERE orno = 'SO9' AND asln = 2", "2024-02-19 13:07:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO9' AND asln = 2", "2024-02-19 14:22:00"},
          {"SELECT pftm FROM tssoc210 WHERE orno = 'SO9' AND acln = 10", "2024-02-19 14:22:00"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO9'", "2024-02-19 14:22:00"}},
         "", kOddDurations},
        {"rescheduleorder moving an order of odd minutes with equal times keeps its activities' lengths and gaps",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO9", 10), Engineer("E1"), Engineer("E2"), LocalTime("2024-02-21 07:45:00"), LocalTime("2024-02-21 07:45:00"), 0, &out, nullptr); },
         "0",
         {{"SELECT pstm FROM tssoc210 WHERE orno = 'SO9' AND acln = 10", "2024-02-21 07:45:00"},
          {"SELECT pftm FROM tssoc210 WHERE orno = 'SO9' AND acln = 10", "2024-02-21 09:00:00"},
          {"SELECT pstm FROM tssoc210 WHERE orno = 'SO9' AND acln = 20", "2024-02-21 09:15:00"},
          {"SELECT pftm FROM tssoc210 WHERE orno = 'SO9' AND acln = 20", "2024-02-21 10:05:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO9' AND asln = 3", "2024-02-21 10:05:00"},
          {"SELECT pstm FROM tssoc200 WHERE orno = 'SO9'", "2024-02-21 07:45:00"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO9'", "2024-02-21 10:05:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO9' AND asln = 1", "2024-02-21 10:05:00"}},
         "", kOddDurations},
        {"rescheduleactivitywithcopy gives the further engineer the copied line's 1 h 15 min",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivityWithCopy(Activity("SO9", 10, 2, 10), Engineer("E1"), Engineer("E2"), LocalTime("2024-02-19 08:00:00"), LocalTime("2024-02-19 09:15:00"), &out, nullptr); },
         "0",
         {{"SELECT pstm FROM tssoc206 WHERE orno = 'SO9' AND acln = 10 AND emno = 'E2'", "2024-02-19 08:00:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO9' AND acln = 10 AND emno = 'E2'", "2024-02-19 09:15:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO9' AND asln = 2", "2024-02-19 09:15:00"}},
         "", kOddDurations},
        {"rescheduleorderforcopy after a copy with equal times gives the further engineer the order's 2 h 20 min",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrderForCopy(Order("SO9", 10), 0, Engineer("E1"), Engineer("E2"), LocalTime("2024-02-22 08:00:00"), LocalTime("2024-02-22 08:00:00"), &out, nullptr); },
         "0",
         {{"SELECT pstm FROM tssoc206 WHERE orno = 'SO9' AND acln = 0 AND emno = 'E2'", "2024-02-22 08:00:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO9' AND acln = 0 AND emno = 'E2'", "2024-02-22 10:20:00"}},
         "", kOddDurations},
        // Odd seconds too: a drop with equal times and a move keep finish less start to the
        // second.
        {"rescheduleorder of an unplanned queue order with equal times lasts its 1 h 15 min 30 s",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO12", 5), Engineer("      "), Engineer("E2"), LocalTime("2024-02-20 10:00:00"), LocalTime("2024-02-20 10:00:00"), 0, &out, nullptr); },
         "0",
         {{"SELECT pftm FROM tssoc200 WHERE orno = 'SO12'", "2024-02-20 11:15:30"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO12' AND acln = 0 AND emno = 'E2'", "2024-02-20 11:15:30"}},
         "", kOddDurations},
        {"rescheduleactivity from the queue with equal times lasts the activity's 1 h 15 min 30 s",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO12", 10, 0, 5), Engineer("      "), Engineer("E2"), LocalTime("2024-02-20 13:10:00"), LocalTime("2024-02-20 13:10:00"), &out, nullptr); },
         "10",
         {{"SELECT pstm FROM tssoc206 WHERE orno = 'SO12' AND acln = 10 AND emno = 'E2'", "2024-02-20 13:10:00"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO12' AND acln = 10 AND emno = 'E2'", "2024-02-20 14:25:30"},
          {"SELECT pftm FROM tssoc210 WHERE orno = 'SO12' AND acln = 10", "2024-02-20 14:25:30"}},
         "", kOddDurations},
        {"rescheduleactivity moving a line of 1 h 15 min 30 s to another engineer keeps it to the second",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO11", 10, 2, 10), Engineer("E1"), Engineer("E2"), LocalTime("2024-02-19 13:07:00"), LocalTime("2024-02-19 14:22:30"), &out, nullptr); },
         "10",
         {{"SELECT pftm FROM tssoc206 WHERE orno = 'SO11' AND asln = 2", "2024-02-19 14:22:30"},
          {"SELECT pftm FROM tssoc210 WHERE orno = 'SO11' AND acln = 10", "2024-02-19 14:22:30"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO11'", "2024-02-19 14:22:30"}},
         "", kOddDurations},
        {"rescheduleorder moving an order of 1 h 15 min 30 s with equal times keeps it to the second",
         [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO11", 10), Engineer("E1"), Engineer("E2"), LocalTime("2024-02-21 07:45:00"), LocalTime("2024-02-21 07:45:00"), 0, &out, nullptr); },
         "0",
         {{"SELECT pftm FROM tssoc210 WHERE orno = 'SO11' AND acln = 10", "2024-02-21 09:00:30"},
          {"SELECT pftm FROM tssoc200 WHERE orno = 'SO11'", "2024-02-21 09:00:30"},
          {"SELECT pftm FROM tssoc206 WHERE orno = 'SO11' AND asln = 1", "2024-02-21 09:00:30"}},
         "", kOddDurations},
        {"rescheduleplannedactivity of a plan of 1 h 15 min at an odd minute keeps its duration",
         [&](CErpServiceSession &s, CString &out) { return s.ReschedulePlannedActivity(Plan(5, 5), LocalTime("2024-01-12 10:07:00"), LocalTime("2024-01-12 10:07:00"), &out); },
         "0", {{"SELECT pfct FROM tsspc200 WHERE aseq = 5", "2024-01-12 11:22:00"}}, "", kOddDurations},
        {"get.efficiency.factor.for.service.activity of an unknown activity",
         [&](CErpServiceSession &s, CString &out) { long recommended = -1; int assigned = -1; const CString r = s.GetEfficiencyFactorForServiceActivity(Activity("SO5", 9, 0, 10), &recommended, &assigned); out.Format("%ld|%d", recommended, assigned); return r; },
         "1", {}, "-1|-1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(SetUpWorld(GetParam()));
        if (!c.fixture.empty())
            m_database->ExecuteScript(c.fixture);
        CString output;
        EXPECT_EQ(c.call(m_session, output).Str(), std::string(c.expectedReturn));
        for (const Check &check : c.checks)
            EXPECT_EQ(Value(check.sql), check.expected) << check.sql;
        if (!c.expectedOutput.empty()) {
            EXPECT_EQ(output.Str(), c.expectedOutput);
        }
        TearDownWorld();
    }
}

TEST_P(ErpStandInTest, FiguresFromCalendarsAndLines)
{
    int week = 0;
    int year = 0;
    EXPECT_EQ(m_session.GetWeekNumbers(LocalTime("2024-01-08 12:00:00"), &week, &year), "0");
    EXPECT_EQ(week, 2);
    EXPECT_EQ(year, 2024);
    long start = 0;
    long end = 0;
    EXPECT_EQ(m_session.GetStartOfFirstWeek(2, 2024, &start, &end), "0");
    EXPECT_EQ(start, LocalTime("2024-01-08 00:00:00"));
    EXPECT_EQ(end, LocalTime("2024-01-14 23:59:59"));
    EXPECT_EQ(m_session.GetStartOfFirstWeek(54, 2024, &start, &end), "1");

    double work = -1;
    double travel = -1;
    CString clause = " and tssoc200.cwoc in ('C1')";
    EXPECT_EQ(m_session.GetCumulativeOrderDurationByWeek(clause, "", start, end, &work, &travel), "0");
    EXPECT_DOUBLE_EQ(work, 60);   // SO1, SO2 and SO3 of centre C1, in hours
    EXPECT_DOUBLE_EQ(travel, 6);
    CString skill = " and (   ( skla in ('S1') )  or ( sklb in ('S1') )  or ( sklc in ('S1') ) )";
    EXPECT_EQ(m_session.GetCumulativeOrderDurationByWeek(clause, skill, start, end, &work, &travel), "0");
    EXPECT_DOUBLE_EQ(work, 12);
    CString injected = " and tssoc200.cwoc in ('C1'); DELETE FROM tssoc200";
    EXPECT_EQ(m_session.GetCumulativeOrderDurationByWeek(injected, "", start, end, &work, &travel), "1");
    EXPECT_DOUBLE_EQ(work, 12); // a refused call leaves the figures alone
    CString plans = " where tscfg220._index1={tsspc200.ccfg}  and tsspc200.orno = '' ";
    EXPECT_EQ(m_session.GetCumulativePlansDurationByWeek(plans, start, end, &work, &travel), "0");
    EXPECT_DOUBLE_EQ(work, 24);

    double planned = 0;
    double actual = 0;
    // The figures are in the ERP's duration unit, hours: the activity's duration of 12 hours
    // planned, 2.5 hours worked on its line.
    EXPECT_EQ(m_session.GetActivityProgress(Activity("SO1", 1, 0, 10), &planned, &actual), "0");
    EXPECT_NEAR(planned, 12, 1e-6);
    EXPECT_NEAR(actual, 2.5, 1e-6);
    // An activity no engineer holds yet still has its planned duration.
    EXPECT_EQ(m_session.GetActivityProgress(Activity("SO1", 2, 0, 5), &planned, &actual), "0");
    EXPECT_NEAR(planned, 12, 1e-6);
    EXPECT_DOUBLE_EQ(actual, 0);
    // Line 0 is the order as a whole: its duration of 12 hours, and the hours worked on
    // any of its lines; an order the ERP does not know is refused.
    EXPECT_EQ(m_session.GetActivityProgress(Activity("SO1", 0, 0, 10), &planned, &actual), "0");
    EXPECT_NEAR(planned, 12, 1e-6);
    EXPECT_NEAR(actual, 2.5, 1e-6);
    EXPECT_EQ(m_session.GetActivityProgress(Activity("SO9", 0, 0, 10), &planned, &actual), "1");
    long recommended = 0;
    int assigned = 0;
    EXPECT_EQ(m_session.GetEfficiencyFactorForServiceOrder(Order("SO1", 10), &recommended, &assigned), "0");
    EXPECT_EQ(recommended, 2);
    EXPECT_EQ(assigned, 1);
    double normal = 0, overtime = 0, perDay = 0;
    EXPECT_EQ(m_session.GetOvertimeActualTime("E1", 2024, 2, &normal, &overtime, &perDay), "0");
    EXPECT_DOUBLE_EQ(normal, 2.5);
    EXPECT_DOUBLE_EQ(overtime, 0);
}

// The ERP numbers its weeks by the setting it answers (weeks begin on Monday, week 1 is the
// first whole week of the year), and so do its week functions: in a year that begins on a
// Wednesday its first days belong to the last week of the year before, week 53 of 2024.
TEST_P(ErpStandInTest, TheWeekFunctionsNumberTheWeeksAsTheErpsSettingSays)
{
    int first = 0;
    int rule = 0;
    ASSERT_EQ(m_session.GetFirstDayOfWeek(&first, &rule), "0");
    ASSERT_EQ(first, 2) << "Monday";
    ASSERT_EQ(rule, 3) << "the first whole week";
    struct Case
    {
        const char *day;
        int week, year;
        const char *weekStart;
    };
    const Case cases[] = {
        {"2025-01-01 12:00:00", 53, 2024, "2024-12-30 00:00:00"},
        {"2025-01-05 23:59:59", 53, 2024, "2024-12-30 00:00:00"},
        {"2025-01-06 00:00:00", 1, 2025, "2025-01-06 00:00:00"},
        {"2025-12-31 08:00:00", 52, 2025, "2025-12-29 00:00:00"},
        {"2024-01-01 08:00:00", 1, 2024, "2024-01-01 00:00:00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.day);
        int week = 0;
        int year = 0;
        EXPECT_EQ(m_session.GetWeekNumbers(LocalTime(c.day), &week, &year), "0");
        EXPECT_EQ(week, c.week);
        EXPECT_EQ(year, c.year);
        long start = 0;
        long end = 0;
        EXPECT_EQ(m_session.GetStartOfFirstWeek(c.week, c.year, &start, &end), "0");
        EXPECT_EQ(start, LocalTime(c.weekStart));
        EXPECT_EQ(end, LocalTime(c.weekStart) + 7 * 86400 - 1);
    }
    CString weeks;
    EXPECT_EQ(m_session.GetActualWeeks(LocalTime("2024-12-28 00:00:00"), LocalTime("2025-01-07 00:00:00"), &weeks), "0");
    EXPECT_EQ(weeks.Str(), "52\x01" "53\x01" "1");
    long start = 0;
    long end = 0;
    EXPECT_EQ(m_session.GetStartOfFirstWeek(53, 2025, &start, &end), "1") << "2025 has 52 weeks";
}

TEST_P(ErpStandInTest, WrongCompanyAndUncarriableTextChangeNothing)
{
    m_session.SetCompany(99);
    CString output = "previous";
    EXPECT_EQ(m_session.RemoveAllEngineers(Order("SO1", 10)), "1");
    m_session.SetCompany(100);
    EXPECT_EQ(m_session.RemoveAllEngineers(Order("SO\"1", 10)), "-20");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM tssoc206 WHERE orno = 'SO1'"), "2");

    // Should such a text ever reach the stand-in, it refuses the call too.
    const std::string blanks(999, ' ');
    const std::string capacity = "vodeveve400021.Get.Actual.CapacityPerWeek(100,\"E1\",1704700800,1705300000,";
    const std::string cases[][2] = {
        {capacity + "\"AV\",\"" + blanks + "\")", "0"},
        {capacity + "\"A\"V\",\"" + blanks + "\")", "1"},
        {capacity + "\"AV\x01\",\"" + blanks + "\")", "1"},
        {capacity + "\"AV\x02\",\"" + blanks + "\")", "1"},
    };
    for (const auto &[text, expected] : cases) {
        EXPECT_EQ(m_session.RunFunction(text.c_str(), "ovodeveve400021", 600000), 0);
        EXPECT_EQ(m_session.GetReturnValue(), expected.c_str()) << text;
    }
}

// Each refusal names the condition that refused it in the stand-in's refusal log, one line
// of the call text and the condition; the output arguments stay as sent and the database
// as it was, and a call carried out adds no line.
TEST_P(ErpStandInTest, ARefusalNamesItsConditionInTheRefusalLog)
{
    const long monday8 = LocalTime("2024-01-08 08:00:00");
    const long tuesday8 = LocalTime("2024-01-09 08:00:00");
    const long tuesday12 = LocalTime("2024-01-09 12:00:00");
    struct Refusal
    {
        const char *name;
        std::function<CString(CErpServiceSession &, CString &output)> call;
        const char *condition; // "" for a call carried out
    };
    const Refusal refusals[] = {
        {"a move carried out", [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO1", 10), Engineer("E1"), Engineer("E2"), tuesday8, tuesday12, 0, &out, nullptr); }, ""},
        {"a completed order", [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO3", 20), Engineer("E1"), Engineer("E2"), tuesday8, tuesday12, 0, &out, nullptr); }, "completed item"},
        {"a status the ERP does not hold", [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO1", 5), Engineer("E1"), Engineer("E2"), tuesday8, tuesday12, 0, &out, nullptr); }, "status differs"},
        {"a blocked order", [&](CErpServiceSession &s, CString &out) { return s.ReleaseOrder(Order("SO4", 10), Engineer("E1"), tuesday8, tuesday8, &out, nullptr); }, "blocked order"},
        {"an unknown engineer", [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO1", 10), Engineer("E1"), Engineer("E9"), tuesday8, tuesday12, 0, &out, nullptr); }, "unknown engineer"},
        {"a finish before the start", [&](CErpServiceSession &s, CString &out) { return s.RescheduleOrder(Order("SO1", 10), Engineer("E1"), Engineer("E2"), tuesday12, tuesday8, 0, &out, nullptr); }, "bad times"},
        {"an engineer who holds the activity", [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO1", 1, 0, 10), Engineer(""), Engineer("E1"), tuesday8, tuesday12, &out, nullptr); }, "engineer holds the activity already"},
        {"a line the engineer does not hold", [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO1", 1, 2, 10), Engineer("E2"), Engineer("E1"), tuesday8, tuesday12, &out, nullptr); }, "from holds no such line"},
        {"an unknown activity line", [&](CErpServiceSession &s, CString &out) { return s.RescheduleActivity(Activity("SO1", 9, 0, 10), Engineer(""), Engineer("E2"), tuesday8, tuesday12, &out, nullptr); }, "unknown activity"},
        {"a released order released again", [&](CErpServiceSession &s, CString &out) { return s.ReleaseOrder(Order("SO2", 15), Engineer("E1"), monday8, monday8, &out, nullptr); }, "released already"},
        {"an interruption of an order not released", [&](CErpServiceSession &s, CString &) { return s.InterruptOrder(Order("SO1", 10), 10, 1); }, "order not released"},
        {"all engineers of a released order", [&](CErpServiceSession &s, CString &) { return s.RemoveAllEngineers(Order("SO2", 15)); }, "order released"},
        {"the header engineer of an order not released", [&](CErpServiceSession &s, CString &) { return s.RemoveOnlyHeaderEngineer(Order("SO1", 10)); }, "order not released"},
        {"a final plan", [&](CErpServiceSession &s, CString &out) { return s.ReschedulePlannedActivity(Plan(2, 15), tuesday8, tuesday8, &out); }, "plan final"},
        {"a plan linked to an order", [&](CErpServiceSession &s, CString &out) { return s.ReschedulePlannedActivity(Plan(4, 10), tuesday8, tuesday8, &out); }, "plan linked to an order"},
        {"an unknown plan", [&](CErpServiceSession &s, CString &out) { return s.ReschedulePlannedActivity(Plan(9, 5), tuesday8, tuesday8, &out); }, "unknown plan"},
        {"the details of an unknown order", [&](CErpServiceSession &s, CString &out) { return s.GetFullOrderDetails(Order("SO9", 10), &out); }, "unknown item"},
        {"another company", [&](CErpServiceSession &s, CString &) {
             s.SetCompany(99);
             const CString answer = s.RemoveAllEngineers(Order("SO1", 10));
             s.SetCompany(100);
             return answer;
         }, "wrong company"},
    };
    for (const Refusal &refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        ASSERT_TRUE(SetUpWorld(GetParam()));
        const std::string rowsBefore = Value("SELECT COUNT(*) FROM tssoc206") + "/" + Value("SELECT SUM(osta) FROM tssoc200");
        ClearScreenLog();
        CString output;
        const CString answer = refusal.call(m_session, output);
        const std::string log = RefusalLog();
        if (std::string(refusal.condition).empty()) {
            EXPECT_EQ(log, "");
            continue;
        }
        EXPECT_NE(answer, "0");
        // One line: the call text, a tab, the condition.
        const std::size_t tab = log.find('\t');
        ASSERT_NE(tab, std::string::npos) << log;
        EXPECT_NE(log.find("vodeveve400021."), std::string::npos) << log;
        EXPECT_EQ(log.substr(tab + 1), std::string(refusal.condition) + "\n");
        EXPECT_EQ(Trimmed(output), "") << "a refusal fills no output";
        EXPECT_EQ(Value("SELECT COUNT(*) FROM tssoc206") + "/" + Value("SELECT SUM(osta) FROM tssoc200"), rowsBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ErpStandInTest, ::testing::ValuesIn(TestEngines()), TestEngineName());
