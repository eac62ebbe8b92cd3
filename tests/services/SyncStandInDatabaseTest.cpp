// The synchronisation-server stand-in's marks on the shared database: a table is in use
// while its task runs, and a full-table synchronisation that finishes leaves its row.

#include "platform/com/AutomationRegistry.h"
#include "platform/ui/CScriptedMessageBox.h"
#include "services/ISyncServer.h"
#include "services/JobRegistry.h"
#include "services/SyncRunner.h"
#include "services/SyncUiReporter.h"
#include "services/UiDispatcher.h"
#include "tests/support/ScopedTempDir.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

TEST(SyncStandInDatabaseTest, MarksTheTableInUseWhileItsTaskRunsAndRecordsAFullSync)
{
    ScopedTempDir folder;
    // A runtime folder of its own, so that a stand-in started here reads this database.
    std::filesystem::create_directories(folder.Path() / "runtime");
    std::filesystem::permissions(folder.Path() / "runtime", std::filesystem::perms::owner_all);
    // Put back when the test ends: the assistant's tests in this program look for their
    // servers in the runtime folder that main made.
    ScopedEnvironment environment;
    environment.Set("PLANDORA_COM_RUNTIME_DIR", (folder.Path() / "runtime").string());
    environment.Set("PLANDORA_SYNC_SCENARIO", (folder.Path() / "scenario").string());
    std::unique_ptr<TestDatabase> database = TestDatabase::Create("sqlite");
    ASSERT_NE(database, nullptr);
    const std::string connectionFile = (folder.Path() / "runtime" / "erp-database").string();
    std::ofstream(connectionFile) << database->ConnectionString() << "\n";
    ::chmod(connectionFile.c_str(), 0600);
    environment.Set("PLANDORA_ERP_STANDIN_DB_FILE", connectionFile);
    AutomationRegistry::Instance().RegisterLocalServer(ISyncServer::ProgId, PLANDORA_SYNC_STANDIN);
    std::ofstream(folder.Path() / "ZARIRA.INI") << "localhost 1";
    std::ofstream(folder.Path() / "scenario") << "states.12 = 2 2 2 4\n";
    CMessageBoxService::Install(std::make_shared<CScriptedMessageBox>());
    UiDispatcher dispatcher;

    CAdoConnectionPtr reader = database->Connect();
    auto inUse = [&] {
        CAdoRecordsetPtr rows = reader->Execute("SELECT in_use FROM tstables WHERE tablename = 'tssoc200'");
        return rows && !rows->IsEOF() ? rows->GetInt(0) : -1;
    };
    auto fullSyncs = [&] {
        CAdoRecordsetPtr rows = reader->Execute(
            "SELECT COUNT(*) FROM tsfullsyncs WHERE tablename = 'tssoc200' AND starttime IS NOT NULL "
            "AND finishtime IS NOT NULL");
        return rows && !rows->IsEOF() ? rows->GetInt(0) : -1;
    };

    for (const int changedData : {0, 1}) {
        SCOPED_TRACE(changedData ? "changed data" : "full table");
        JobRegistry registry;
        SyncJob job;
        job.startDirectory = folder.Path().string();
        job.serviceOrderActivities = 0;
        job.serviceExecutionAssignments = 0;
        job.changedData = changedData;
        job.fullTable = changedData ? 0 : 1;
        CString status;
        SyncRunner::Start(registry, job, std::make_shared<SyncUiReporter>([&](const CString &text) { status = text; }));
        bool sawInUse = false;
        QElapsedTimer timer;
        timer.start();
        while (!registry.WaitIdle(std::chrono::milliseconds(0)) && timer.elapsed() < 20000) {
            sawInUse = sawInUse || inUse() == 1;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(status, CString("Synchronization Done"));
        EXPECT_TRUE(sawInUse);
        EXPECT_EQ(inUse(), 0);
        EXPECT_EQ(fullSyncs(), 1); // one from the full-table run; changed data adds none
    }
    dispatcher.BeginShutdown();
    CMessageBoxService::Install(nullptr);
    AutomationRegistry::Instance().Unregister(ISyncServer::ProgId);
}
