#include "ErpStandInFixture.h"

#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "tests/support/ProcessWait.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>

long LocalTime(const char *text)
{
    std::tm local{};
    std::sscanf(text, "%d-%d-%d %d:%d:%d", &local.tm_year, &local.tm_mon, &local.tm_mday, &local.tm_hour,
                &local.tm_min, &local.tm_sec);
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    return static_cast<long>(std::mktime(&local));
}

bool ErpStandInFixture::SetUpWorld(const std::string &engine)
{
    // One database per test; the cases of a table start from the same rows.
    if (m_database && m_database->Engine() == engine) {
        m_database->ExecuteScript("DELETE FROM tsparameters; DELETE FROM tsmdm140; DELETE FROM tcccp030; "
                                  "DELETE FROM tscfg220; DELETE FROM tscfg200; DELETE FROM tssoc200; "
                                  "DELETE FROM tssoc210; DELETE FROM tssoc206; DELETE FROM tsspc200");
    } else {
        m_database = TestDatabase::Create(engine);
    }
    if (!m_database)
        return false;
    // The stand-in reads its connection from a file only the user can read.
    const std::string connectionFile = AutomationRuntime::Directory() + "/erp-database";
    {
        std::ofstream file(connectionFile, std::ios::trunc);
        file << m_database->ConnectionString() << "\n";
    }
    ::chmod(connectionFile.c_str(), 0600);
    ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", connectionFile.c_str(), 1);
    AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);
    AutomationRegistry::Instance().RegisterLocalServer("Vorn.Configuration", PLANDORA_ERP_STANDIN);

    m_database->ExecuteScript(
        "INSERT INTO tsparameters (comp, nama, cntr, ccur) VALUES (100, 'Zef', 'DE', 'EUR');"
        "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar, ccal) VALUES ('E1', 'Anna', 'C1', 'A1', 'CAL1');"
        "INSERT INTO tsmdm140 (emno, dsca, cwoc, csar, ccal) VALUES ('E2', 'Ben', 'C1', 'A1', 'CAL1');"
        "INSERT INTO tcccp030 (ccal, ract, ustm, uftm, ahrs, stdt, endt) VALUES ('CAL1', 'AV', '2024-01-08 08:00:00', '2024-01-08 16:00:00', 8, '2024-01-08 08:00:00', '2024-01-08 16:00:00');"
        "INSERT INTO tcccp030 (ccal, ract, ustm, uftm, ahrs, stdt, endt) VALUES ('CAL1', 'AV', '2024-01-09 08:00:00', '2024-01-09 16:00:00', 8, '2024-01-09 08:00:00', '2024-01-09 16:00:00');"
        "INSERT INTO tcccp030 (ccal, ract, ustm, uftm, ahrs, stdt, endt) VALUES ('CAL1', 'TR', '2024-01-10 08:00:00', '2024-01-10 12:00:00', 4, '2024-01-10 08:00:00', '2024-01-10 12:00:00');"
        "INSERT INTO tscfg220 (ccfg, dsca, cwoc, csar, teca) VALUES ('CFG1', 'Config One', 'C1', 'A1', 'E2');"
        "INSERT INTO tscfg200 (ccfg, crob, oseq, dsca, emno) VALUES ('CFG1', 'OBJ1', 1, 'Object One', '');"
        "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO1', 'CFG1', 10, 'C1', 'A1', 'E1', 0, 12, 6, '2024-01-08 08:00:00', '2024-01-08 20:00:00');"
        "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO2', 'CFG1', 15, 'C1', 'A1', 'E1', 0, 24, 0, '2024-01-09 08:00:00', '2024-01-09 16:00:00');"
        "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO3', 'CFG1', 20, 'C1', 'A1', 'E1', 0, 24, 0, '2024-01-09 08:00:00', '2024-01-09 16:00:00');"
        "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO4', 'CFG1', 10, 'C2', 'A1', 'E1', 1, 24, 0, '2024-01-09 08:00:00', '2024-01-09 16:00:00');"
        "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO1', 1, 'ACT', 'Check', 'CFG1', 'OBJ1', 1, 10, 'S1', 12, '2024-01-08 08:00:00', '2024-01-08 12:00:00');"
        "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO1', 2, 'ACT', 'Repair', 'CFG1', 'OBJ1', 1, 5, '', 12, NULL, NULL);"
        "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, acdu, pstm, pftm) VALUES ('SO2', 1, 'ACT', 'Check', 'CFG1', 'OBJ1', 1, 15, '', 24, '2024-01-09 08:00:00', '2024-01-09 16:00:00');"
        "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO1', 1, 0, 'E1', '2024-01-08 08:00:00', '2024-01-08 20:00:00');"
        "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm, astm, aftm) VALUES ('SO1', 2, 1, 'E1', '2024-01-08 08:00:00', '2024-01-08 12:00:00', '2024-01-08 08:00:00', '2024-01-08 10:30:00');"
        "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO2', 1, 0, 'E1', '2024-01-09 08:00:00', '2024-01-09 16:00:00');"
        "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO2', 2, 1, 'E1', '2024-01-09 08:00:00', '2024-01-09 16:00:00');"
        // SO5: E2's order; E1 holds the only line of activity 1 and shares activity 2 (already released) with E2.
        "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, blyn, ordu, tvdu, pstm, pftm) VALUES ('SO5', 'CFG1', 10, 'C2', 'A1', 'E2', 0, 24, 0, '2024-02-05 08:00:00', '2024-02-05 16:00:00');"
        "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, sklb, acdu, pstm, pftm) VALUES ('SO5', 1, 'ACT', 'Fit', 'CFG1', 'OBJ1', 1, 10, 'S1', 'S2', 12, '2024-02-05 08:00:00', '2024-02-05 12:00:00');"
        "INSERT INTO tssoc210 (orno, acln, crac, dsca, ccfg, crob, oseq, asta, skla, sklb, acdu, pstm, pftm) VALUES ('SO5', 2, 'ACT', 'Test', 'CFG1', 'OBJ1', 1, 15, '', '', 12, '2024-02-05 12:00:00', '2024-02-05 16:00:00');"
        "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO5', 1, 0, 'E2', '2024-02-05 08:00:00', '2024-02-05 16:00:00');"
        "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO5', 2, 1, 'E1', '2024-02-05 08:00:00', '2024-02-05 12:00:00');"
        "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO5', 3, 2, 'E1', '2024-02-05 12:00:00', '2024-02-05 16:00:00');"
        "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO5', 4, 2, 'E2', '2024-02-05 12:00:00', '2024-02-05 16:00:00');"
        "INSERT INTO tsspc200 (ccfg, crac, aseq, dsca, cwoc, csar, stat, adur, trtm, psct, pfct, orno, acln) VALUES ('CFG1', 'PM', 1, 'Service', 'C1', 'A1', 10, 6, 2.4, '2024-01-10 08:00:00', '2024-01-10 14:00:00', '', 0);"
        "INSERT INTO tsspc200 (ccfg, crac, aseq, dsca, cwoc, csar, stat, adur, trtm, psct, pfct, orno, acln) VALUES ('CFG1', 'PM', 2, 'Final', 'C1', 'A1', 15, 6, 0, '2024-01-10 08:00:00', '2024-01-10 14:00:00', '', 0);"
        "INSERT INTO tsspc200 (ccfg, crac, aseq, dsca, cwoc, csar, stat, adur, trtm, psct, pfct, orno, acln) VALUES ('CFG1', 'PM', 3, 'Free', 'C1', 'A1', 5, 12, 0, '2024-01-11 08:00:00', '2024-01-11 20:00:00', '', 0);"
        "INSERT INTO tsspc200 (ccfg, crac, aseq, dsca, cwoc, csar, stat, adur, trtm, psct, pfct, orno, acln) VALUES ('CFG1', 'PM', 4, 'Linked', 'C1', 'A1', 10, 48, 0, '2024-01-11 08:00:00', '2024-01-11 20:00:00', 'SO1', 1)");

    m_session.SetConnectionLostHandler([this](const CString &message) { m_messages.push_back(message); });
    m_session.SetDeadlineMargin(std::chrono::milliseconds(2000));
    if (m_session.Connect("Vorn.Application") != 0) {
        ADD_FAILURE() << "the ERP stand-in does not start";
        return false;
    }
    m_session.SetCompany(100);
    return true;
}

void ErpStandInFixture::TearDownWorld()
{
    // The next session reads the connection file again; the server may stay.
    m_session.Disconnect();
}

void ErpStandInFixture::Script(const std::string &function, const std::string &action, const std::string &parameter)
{
    AutomationDriver control;
    ASSERT_EQ(control.AttachActive("Vorn.Application"), AutomationStatus::Ok);
    ASSERT_EQ(control.InvokeMethod(100, {AutomationValue::FromText(function), AutomationValue::FromText(action),
                                         AutomationValue::FromText(parameter)}),
              AutomationStatus::Ok);
}

int ErpStandInFixture::ScriptsLeft()
{
    AutomationDriver control;
    EXPECT_EQ(control.AttachActive("Vorn.Application"), AutomationStatus::Ok);
    AutomationValue left;
    EXPECT_EQ(control.GetProperty(106, left), AutomationStatus::Ok);
    return left.AsInt();
}

std::string ErpStandInFixture::ScreenLog()
{
    AutomationDriver control;
    EXPECT_EQ(control.AttachActive("Vorn.Application"), AutomationStatus::Ok);
    AutomationValue log;
    EXPECT_EQ(control.GetProperty(103, log), AutomationStatus::Ok);
    return log.AsText();
}

std::string ErpStandInFixture::CallLog()
{
    AutomationDriver control;
    EXPECT_EQ(control.AttachActive("Vorn.Application"), AutomationStatus::Ok);
    AutomationValue log;
    EXPECT_EQ(control.GetProperty(105, log), AutomationStatus::Ok);
    return log.AsText();
}

std::string ErpStandInFixture::RefusalLog()
{
    AutomationDriver control;
    EXPECT_EQ(control.AttachActive("Vorn.Application"), AutomationStatus::Ok);
    AutomationValue log;
    EXPECT_EQ(control.GetProperty(107, log), AutomationStatus::Ok);
    return log.AsText();
}

void ErpStandInFixture::ClearScreenLog()
{
    AutomationDriver control;
    ASSERT_EQ(control.AttachActive("Vorn.Application"), AutomationStatus::Ok);
    ASSERT_EQ(control.InvokeMethod(104, {}), AutomationStatus::Ok);
}

void ErpStandInFixture::KillServer()
{
    // Only the server of this run is ended, by its own process id.
    AutomationDriver control;
    if (control.AttachActive("Vorn.Application") != AutomationStatus::Ok)
        return;
    AutomationValue pid;
    if (control.GetProperty(101, pid) == AutomationStatus::Ok && pid.AsInt() > 0) {
        ::kill(pid.AsInt(), SIGKILL);
        TestProcess::WaitUntilEnded(pid.AsInt());
    }
}

std::string ErpStandInFixture::Value(const std::string &sql)
{
    return m_database->Value(sql);
}
