// One order's read-back from the ERP stand-in (its own process) on SQLite: an order with
// five activities, six assignment lines and six engineer lines, read back as the callers
// do it (activities, assignment lines, engineer lines, then the order), and the release
// read-back of the same order. Each is timed beside the floor: the same ERP calls and the
// same writes made directly, without the document's checks, interleaved in the same run.
//
//   build/bench/document/bench_document_readback
//
// Counters: the median milliseconds of the read-back and of the floor, and their ratio.
#include "document/CPlandoraDoc.h"
#include "model/CAssignmentLine.h"
#include "model/ValueConversions.h"
#include "platform/com/AutomationRegistry.h"
#include "platform/com/AutomationRuntime.h"
#include "tests/support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

class World
{
public:
    World()
    {
        m_database = TestDatabase::Create("sqlite");
        if (!m_database)
            throw std::runtime_error("cannot create the benchmark database");
        const std::string file = AutomationRuntime::Directory() + "/bench-readback-database";
        std::ofstream(file, std::ios::trunc) << m_database->ConnectionString() << "\n";
        ::chmod(file.c_str(), 0600);
        ::setenv("PLANDORA_ERP_STANDIN_DB_FILE", file.c_str(), 1);
        AutomationRegistry::Instance().RegisterLocalServer("Vorn.Application", PLANDORA_ERP_STANDIN);

        std::string script = "INSERT INTO tsparameters (comp, nama) VALUES (100, 'Zef');"
                             "INSERT INTO tsmdm140 (emno, dsca, ccal) VALUES ('E1', 'Anna', 'CAL1');"
                             "INSERT INTO tssoc200 (orno, ccfg, osta, cwoc, csar, emno, ordu, pstm, pftm) VALUES "
                             "('SO1', 'CFG1', 10, 'C1', 'A1', 'E1', 10, '2024-01-08 08:00:00', '2024-01-08 18:00:00');"
                             "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES "
                             "('SO1', 1, 0, 'E1', '2024-01-08 08:00:00', '2024-01-08 18:00:00');";
        for (int line = 1; line <= 5; ++line) {
            const std::string hour = std::to_string(7 + 2 * line);
            const std::string start = "'2024-01-08 " + std::string(hour.size() < 2 ? "0" : "") + hour + ":00:00'";
            const std::string finish = "'2024-01-08 " + std::to_string(8 + 2 * line) + ":00:00'";
            script += "INSERT INTO tssoc210 (orno, acln, crac, dsca, asta, acdu, pstm, pftm) VALUES ('SO1', "
                + std::to_string(line) + ", 'ACT', 'Step', 10, 1, " + start + ", " + finish + ");";
            script += "INSERT INTO tssoc206 (orno, asln, acln, emno, pstm, pftm) VALUES ('SO1', "
                + std::to_string(line + 1) + ", " + std::to_string(line) + ", 'E1', " + start + ", " + finish + ");";
        }
        m_database->ExecuteScript(script);

        const std::string connection = m_database->ConnectionString();
        if (m_document.m_dataAccess.OpenCommunication(CUserSettings(), ConnectionValue(connection, "uid").c_str(),
                                                      ConnectionValue(connection, "pwd").c_str(),
                                                      m_database->Dsn().c_str(), "", "1")
            != 1)
            throw std::runtime_error("cannot open the benchmark database");
        m_document.m_dataAccess.SetDialect(CDataAccessCore::SqlServer);
        m_document.m_dataAccess.ChangeSettingsForDatabase("");
        if (m_document.m_erpSession.Connect("Vorn.Application") != 0)
            throw std::runtime_error("the ERP stand-in does not start");
        m_document.m_erpSession.SetCompany(100);
        m_order.orno = "SO1";
    }

    std::unique_ptr<TestDatabase> m_database;
    CPlandoraDoc m_document{CPlandoraDoc::NoStartup{}};
    CServiceOrder m_order;
};

World &TheWorld()
{
    static World world;
    return world;
}

std::vector<CString> Records(const CString &text)
{
    std::vector<CString> records;
    std::string record;
    for (char c : text.Str()) {
        if (c == '\x01') {
            if (!record.empty())
                records.emplace_back(record.c_str());
            record.clear();
        } else {
            record.push_back(c);
        }
    }
    CString last(record.c_str());
    last.Trim();
    if (!last.IsEmpty())
        records.push_back(last);
    return records;
}

// The floor of the usual read-back: the same calls and writes, nothing checked.
void DirectReadBack(CPlandoraDoc &d, const CServiceOrder &order)
{
    CString text;
    d.m_erpSession.GetAllActivitiesDetails(order, &text);
    for (const CString &record : Records(text)) {
        CServiceActivity activity;
        activity.orno = order.orno;
        d.m_writes.WriteActivityTimes(activity.ParseTimes(record));
    }
    d.m_erpSession.GetAllAssignmentsDetails(order, &text);
    for (const CString &record : Records(text)) {
        CServiceActivity line;
        line.orno = order.orno;
        d.m_writes.WriteAssignmentLine(line.ParseAssignmentLine(record));
    }
    d.m_erpSession.GetAllEngineerDetails(order, &text);
    for (const CString &record : Records(text)) {
        CAssignmentLine line;
        d.m_writes.WriteEngineerLine(line.FromString(record));
    }
    CServiceOrder copy = order;
    d.m_dataAccess.GetOrder(copy);
    d.m_erpSession.GetFullOrderDetails(copy, &text);
    d.m_writes.WriteOrder(copy.FromString(text));
}

bool DocumentReadBack(CPlandoraDoc &d, const CServiceOrder &order)
{
    return d.SyncOrderActivitiesFromErp(order) && d.SyncOrderAssignmentsFromErp(order)
        && d.SyncEngineerDetailsFromErp(order) && d.RefreshOrderFromErp(order);
}

// The floor of the release read-back.
void DirectReleaseReadBack(CPlandoraDoc &d, const CServiceOrder &order)
{
    CString text;
    d.m_erpSession.GetAllActivitiesDetails(order, &text);
    for (const CString &record : Records(text)) {
        CServiceActivity activity;
        activity.orno = order.orno;
        activity.acln = StringToInt(record);
        d.m_dataAccess.LoadActivity(&activity);
        d.m_writes.WriteActivity(activity.ParseTimes(record));
    }
}

double Milliseconds(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Each iteration runs the floor, then the document's read-back.
void Compare(benchmark::State &state, const std::function<void()> &floor, const std::function<bool()> &readBack)
{
    std::vector<double> direct;
    std::vector<double> document;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        floor();
        direct.push_back(Milliseconds(start));
        start = Clock::now();
        if (!readBack())
            state.SkipWithError("the read-back answered 0");
        document.push_back(Milliseconds(start));
    }
    state.counters["readback_ms"] = Median(document);
    state.counters["direct_ms"] = Median(direct);
    state.counters["ratio"] = Median(direct) > 0 ? Median(document) / Median(direct) : 0.0;
}

void BM_OrderReadBack(benchmark::State &state)
{
    World &world = TheWorld();
    Compare(
        state, [&] { DirectReadBack(world.m_document, world.m_order); },
        [&] { return DocumentReadBack(world.m_document, world.m_order); });
}
BENCHMARK(BM_OrderReadBack)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_ReleaseReadBack(benchmark::State &state)
{
    World &world = TheWorld();
    Compare(
        state, [&] { DirectReleaseReadBack(world.m_document, world.m_order); },
        [&] { return world.m_document.RefreshReleasedActivitiesFromErp(world.m_order, 0) == 1; });
}
BENCHMARK(BM_ReleaseReadBack)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    char folder[] = "/tmp/plbench-readback-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    ::setenv("PLANDORA_COM_RUNTIME_DIR", folder, 1);
    ::setenv("PLANDORA_COM_SERVER_LINGER_MS", "500", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}
