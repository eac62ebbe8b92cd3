#pragma once

#include "db/planning/CDataAccess.h"
#include "db/planning/IPlanningViewState.h"
#include "tests/support/AccessEngineTest.h"
#include "tests/support/ErrorLogText.h"
#include "tests/support/PlanningWritesProbe.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

class CServiceActivity;
class CServiceActivityList;
class CServiceOrder;
class CServiceOrderList;

// The planning store with its writers and statement texts open to the tests.
class PlanningProbe : public PlanningWritesProbe
{
public:
    using CDataAccess::AuditListSql;
    using CDataAccess::AuditTimeLiteral;
    using CDataAccess::Connection;
    using CDataAccess::GetLatestActivitiesSql;
    using CDataAccess::GetLatestOrdersSql;
    using CDataAccess::GetOrderSql;
    using CDataAccess::LaodServiceActivitiesSql;
    using CDataAccess::LoadActivitySql;
    using CDataAccess::LoadAssignedOrderSql;
    using CDataAccess::LoadAssignedServiceActivitiesSql;
    using CDataAccess::LoadAssignedServiceOrdersSql;
    using CDataAccess::LoadServiceActivitiesByObjectsSql;
    using CDataAccess::LoadServiceOrdersByConfigurationSql;
    using CDataAccess::LoadServiceOrdersSql;
    using CDataAccess::LoadSPCPlansByObjectsSql;
    using CDataAccess::LoadSPCPlansSql;
    using CDataAccess::ObjectEngineerNameSql;
    using CDataAccess::UpdateOrderSql;

    // The rows of a statement in the joined form of the assigned-activity reads, bound as
    // those readers bind them.
    CServiceActivityList ReadJoinedActivities(const CString &sql);
    // The same for the joined form of the order reads.
    CServiceOrderList ReadJoinedOrders(const CString &sql);

    // Dialect pieces set without running a statement.
    void UseDialect(int dialect)
    {
        SetDialect(dialect);
        SetDialectPieces();
    }
};

// The main window's view state, as the tests set it.
class FakeViewState : public IPlanningViewState
{
public:
    ViewMode GetCurrentViewMode() const override { return viewMode; }
    CString GetSelectedOrder() const override { return selectedOrder; }

    ViewMode viewMode = ViewMode::ActivitiesByEngineer;
    CString selectedOrder;
};

COleDateTime Day(int year, int month, int day);
COleDateTime At(int year, int month, int day, int hour, int minute, int second);

// The loaders' window in the tests: March 2024; a null date leaves that side open.
inline const COleDateTime Open;
inline const COleDateTime March1(2024, 3, 1, 0, 0, 0);
inline const COleDateTime March31(2024, 3, 31, 0, 0, 0);

// Thirty full-width characters (90 bytes of UTF-8) and a name of 35 such characters.
extern const char *const WideStreet;
extern const char *const WideLocation;

// The fixture company (see PlanningFixture.cpp for what each row shows).
void LoadPlanningFixture(TestDatabase &database);

// Texts of exactly their column's width in characters, with letters of two and three
// bytes, so that their UTF-8 is longer than the width.
struct FullWidthTexts
{
    static const char *const Description;   // tssoc210.dsca, 30 characters, 32 bytes
    static const char *const Station;       // tssoc200.stna, 35 characters
    static const char *const EngineerName;  // tsmdm140.dsca, 35 characters
    static const char *const Configuration; // tscfg220.dsca, 50 characters
    static const char *const Object;        // tscfg200.dsca, 30 characters
};
// Puts them on order O2 and its activity O2/10: the activity's description, the order's
// station, the name of E2 (tecb of CF1), CF1's and object OBJ1/1's descriptions.
void WidenTexts(TestDatabase &database);

// "orno" of each order, and "orno/acln" or "orno/acln/asln" of each activity, in list order.
std::vector<std::string> OrderKeys(const CServiceOrderList &orders);
std::vector<std::string> ActivityKeys(const CServiceActivityList &activities, bool withLine = false);
std::multiset<std::string> AsSet(const std::vector<std::string> &keys);

// Every column an order read fills, in one text, and the texts of a list's orders.
std::string OrderRowText(const CServiceOrder &order);
std::multiset<std::string> OrderRowTexts(const CServiceOrderList &orders);
// Every field the chart and the queue take from an activity line of the joined reads, one
// text per line.
std::multiset<std::string> LineTexts(const std::vector<CServiceActivity> &lines);
std::vector<CServiceActivity> Lines(const CServiceActivityList &list);

// A test database of one engine with the fixture company, and the planning store logged
// in to it in the SQL Server dialect.
class PlanningEngineTest : public AccessEngineTest<PlanningProbe>
{
protected:
    void FillDatabase(TestDatabase &database) override { LoadPlanningFixture(database); }
    void LoggedIn() override { m_access.SetViewState(&m_view); }

    // The store in the Oracle dialect on the same connection (for the statements that
    // are plain enough to run here).
    void UseOracle() { m_access.UseDialect(CDataAccessCore::Oracle); }

    FakeViewState m_view;
};
