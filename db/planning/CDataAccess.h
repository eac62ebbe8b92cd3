#pragma once

#include "db/core/CDataAccessCore.h"
#include "db/core/CTransactionScope.h"
#include "model/CAddressList.h"
#include "model/CChangeKeyList.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class CAddress;
class CAssignmentLine;
class CServiceActivityList;
class CServiceOrder;
class CServiceOrderList;
class CSpcPlan;
class CSpcPlanList;
class CTransactionScope;
class IPlanningViewState;

// What a write of a service activity does to the planned times of its assignment lines.
enum class ActivityLines {
    // Every line of the activity takes the activity's planned start and finish.
    TakeActivityTimes,
    // Each line keeps the times it has: the engineers of one activity may work it at
    // different times (a copy pasted onto a further engineer), and the ERP keeps each line
    // with its own times unless it moved that line itself.
    Kept,
};

// The database-access object of the planning board: the foundation of CDataAccessCore
// plus the planning-object store - the loaders of service orders, service activities,
// assignment lines and planned activities for every view mode, the completion of their
// names and addresses, the writes with their audit rows, and the detection and loading
// of changes that other planners made.
//
// SQL Server (dialect 1) reads with one joined statement per loader; Oracle (dialect 2)
// reads the main table and completes each row with small statements, sharing one cache
// of addresses.
//
// Writers run in one transaction each; a writer that calls another joins its transaction,
// and any failed statement rolls the whole change back (the writer answers 0). A caller
// that makes one change out of several writers holds a BeginChange() scope around them.
//
// The writers of planning records are private: the board writes them only through its
// one door, CPlanningWrites, which counts every refused write towards the planner's one
// notice. The tests and benchmarks of the writers reach them through PlanningWritesProbe
// (tests/support). The reads, the saved filters and the user settings stay public.
class CDataAccess : public CDataAccessCore
{
    friend class CPlanningWrites;
    friend class PlanningWritesProbe;

public:
    // Seconds since 1970 (UTC) of "now"; every audit stamp and the current time of the
    // change detection come from it.
    using UtcClock = std::function<std::int64_t()>;

    // Audit rows are stamped by several machines whose clocks differ a little: the
    // change detection reads from this many seconds before the last load.
    static constexpr int ClockSkewMarginSeconds = 5;

    CDataAccess();
    ~CDataAccess() override;

    using CDataAccessCore::Delete;
    using CDataAccessCore::Update;

    // The main window's view state, read by LaodServiceActivities (may stay unset).
    void SetViewState(const IPlanningViewState *viewState);
    // Replaces the system clock (tests).
    void SetClock(UtcClock clock);

    // --- Service orders ------------------------------------------------------------
    int LoadServiceOrders(int mode, CUserSettings settings, CServiceOrderList *orders, COleDateTime from,
                          COleDateTime to);
    int LoadServiceOrdersByConfiguration(int mode, CUserSettings settings, CServiceOrderList *orders,
                                         COleDateTime from, COleDateTime to);
    int LoadAssignedServiceOrders(CServiceEmployee engineer, CUserSettings settings, CServiceOrderList *orders,
                                  COleDateTime from, COleDateTime to);
    // LoadAssignedServiceOrders' rows for many engineers at once, where the batched read
    // answers as the single read (on the engines of BatchesKeyLookups; see
    // BatchedKeyAnswers::AnswerRows): an engineer present in answers has the orders the
    // single read gives, in planned-start order (ties in a fixed order). Returns 0 after a
    // failed read (logged).
    int LoadAssignedServiceOrdersOfEngineers(const std::vector<CString> &engineers, const CUserSettings &settings,
                                             const COleDateTime &from, const COleDateTime &to,
                                             BatchedKeyAnswers::RowAnswers<CServiceOrder> *answers);
    int GetOrder(CServiceOrder &order);
    // GetOrder's answer for the orders the batched read can answer for sure (see
    // BatchesKeyLookups and BatchedKeyAnswers): the order, or none where no row exists.
    // Returns 0 after a failed read (logged).
    int GetOrders(const std::vector<CString> &orderNumbers, BatchedKeyAnswers::Answers<CServiceOrder> *answers);
    int LoadAssignedOrder(CServiceOrder &order);
    // The order as the queue's reader gives it, for an order that enters the queue: its row
    // (GetOrder), the descriptions, names and address (LoadAssignedOrder) and its project,
    // which neither of them reads. 1 when the order was found.
    int ReadQueueOrder(CServiceOrder &order);

    int GetRemainingOrderFields(CServiceOrder &order, int mode);
    int GetAddressDetails(CString code, CAddress &address);
    int GetPreferrredEngineerForOrder(CServiceOrder order, CString *engineer);
    int GetEngineerFromOrder(CServiceActivity activity, CString *engineer);
    int GetInterruptionFromOrder(CString orderNumber);

    // --- Service activities --------------------------------------------------------
    int LaodServiceActivities(int mode, CUserSettings settings, CServiceActivityList *activities,
                              COleDateTime from, COleDateTime to);
    int LoadServiceActivitiesByObjects(CUserSettings settings, CConfiguration configuration,
                                       CServiceActivityList *activities, COleDateTime from, COleDateTime to);
    int LoadAssignedServiceActivities(CServiceEmployee engineer, CUserSettings settings,
                                      CServiceActivityList *activities, COleDateTime from, COleDateTime to);
    // LoadAssignedServiceActivities' rows for many engineers at once, where the batched read
    // answers as the single read (the joined form on the engines of BatchesKeyLookups; see
    // BatchedKeyAnswers::AnswerRows): an engineer present in answers has the rows the single
    // read gives, in planned-start order (ties in a fixed order). Returns 0 after a failed
    // read (logged).
    int LoadAssignedServiceActivitiesOfEngineers(const std::vector<CString> &engineers, const CUserSettings &settings,
                                                 const COleDateTime &from, const COleDateTime &to,
                                                 BatchedKeyAnswers::RowAnswers<CServiceActivity> *answers);
    int LoadActivity(CServiceActivity *activity);
    // LoadActivity for each of the activities, leaving each as LoadActivity would: on the
    // engines of BatchesKeyLookups the joined rows of their orders are read in batches, and
    // an activity whose order the batched read cannot answer for sure (see
    // BatchedKeyAnswers::AnswerRows), or whose batch failed (logged), is read alone.
    void LoadActivities(const std::vector<CServiceActivity *> &activities);
    int GetActivitiesForOrder(CServiceOrder order, CString *lines);
    int GetActivitySpecificEngineer(CServiceActivity activity, CString *engineer);
    int LoadAssignmentLine(CServiceActivity *activity);
    int GetEngineerAssignent(CServiceActivity activity, CString engineer, int *line);

    int GetRemainingActyFields(CServiceActivity *activity, int mode);
    int GetPreferredEngineerForActivity(CServiceActivity activity, CString *engineer);

    // --- Planned activities ----------------------------------------------------------
    int LoadSPCPlans(CUserSettings settings, CSpcPlanList *plans, COleDateTime from, COleDateTime to);
    int LoadSPCPlansByObjects(CUserSettings settings, CConfiguration configuration, CSpcPlanList *plans,
                              COleDateTime from, COleDateTime to);
    // The planned activity of the keys (ccfg, crac, aseq) as stored, read as the loaders
    // read it; 0 when there is none or it cannot be read.
    int GetPlan(CSpcPlan &plan);

    // --- Changes made elsewhere ------------------------------------------------------
    int CheckInUse(CString table);
    int CheckLogTableForChangedData(int mode, COleDateTime since);
    int GetOrderAuditList(CChangeKeyList *keys, COleDateTime since);
    int GetActivityAuditList(CChangeKeyList *keys, COleDateTime since);
    int GetLatestOrders(CServiceOrderList *orders, CChangeKeyList keys, CUserSettings settings, COleDateTime since,
                        CString engineers);
    int GetLatestActivities(CServiceActivityList *activities, CChangeKeyList keys, CUserSettings settings,
                            COleDateTime since, CString engineers);

protected:
    // --- Statement texts ---------------------------------------------------------------
    // Each builds exactly the text its method runs; an empty text means that the method
    // runs no statement (no status flag set).
    CString LoadServiceOrdersSql(int mode, CUserSettings settings, const COleDateTime &from,
                                 const COleDateTime &to) const;
    CString LoadServiceOrdersByConfigurationSql(int mode, CUserSettings settings, const COleDateTime &from,
                                                const COleDateTime &to) const;
    CString LoadAssignedServiceOrdersSql(const CServiceEmployee &engineer, const CUserSettings &settings,
                                         const COleDateTime &from, const COleDateTime &to) const;
    CString LoadAssignedServiceOrdersOfEngineersSql(const std::vector<CString> &engineers,
                                                    const CUserSettings &settings, const COleDateTime &from,
                                                    const COleDateTime &to) const;
    // The engineer-row statement for an engineer test (" tssoc200.emno = ..." or an IN
    // list) and the sort keys after ORDER BY.
    CString AssignedServiceOrdersSql(const CString &engineerTest, const CUserSettings &settings,
                                     const COleDateTime &from, const COleDateTime &to, const char *orderBy) const;
    CString GetOrderHeadSql() const;
    CString GetOrderSql(const CString &orderNumber) const;
    CString GetOrdersSql(const std::vector<CString> &orderNumbers) const;
    CString LoadAssignedOrderSql(const CString &orderNumber) const;
    CString FirstActivityObjectSql(const CString &orderNumber) const;
    CString ObjectEngineerNameSql(const CString &ccfg, const CString &crob, int oseq) const;
    CString GetPreferrredEngineerForOrderSql(const CString &orderNumber) const;

    CString LaodServiceActivitiesSql(int mode, CUserSettings settings, const COleDateTime &from,
                                     const COleDateTime &to) const;
    CString LoadServiceActivitiesByObjectsSql(CUserSettings settings, const CConfiguration &configuration,
                                              const COleDateTime &from, const COleDateTime &to) const;
    CString LoadAssignedServiceActivitiesSql(const CServiceEmployee &engineer, const CUserSettings &settings,
                                             const COleDateTime &from, const COleDateTime &to) const;
    CString LoadAssignedServiceActivitiesOfEngineersSql(const std::vector<CString> &engineers,
                                                        const CUserSettings &settings, const COleDateTime &from,
                                                        const COleDateTime &to) const;
    // The assigned-activities statement for an engineer test ("tssoc206.emno = ..." or an
    // IN list) and the sort keys after ORDER BY.
    CString AssignedServiceActivitiesSql(const CString &engineerTest, const CUserSettings &settings,
                                         const COleDateTime &from, const COleDateTime &to,
                                         const char *orderBy) const;
    CString LoadActivitySql(const CServiceActivity &activity) const;
    // LoadActivitySql's joined rows of every activity of the orders (SQL Server dialect),
    // the order number as the order's row has it last.
    CString LoadActivitiesOfOrdersSql(const std::vector<CString> &orderNumbers) const;
    CString GetPreferredEngineerForActivitySql(const CServiceActivity &activity) const;

    CString UpdateOrderSql(const CServiceOrder &order) const;
    CString UpdateActivitySql(CServiceActivity activity) const;
    CString UpdatePlanSql(CSpcPlan plan) const;
    CString AssignmentLineUpdateSql(const CServiceActivity &activity) const;
    CString AssignmentLineInsertSql(const CServiceActivity &activity) const;

    CString LoadSPCPlansSql(CUserSettings settings, const COleDateTime &from, const COleDateTime &to) const;
    CString LoadSPCPlansByObjectsSql(CUserSettings settings, const CConfiguration &configuration,
                                     const COleDateTime &from, const COleDateTime &to) const;

    CString CheckLogTableSql(int mode) const;
    CString AuditListSql(const char *table, const COleDateTime &since) const;
    // The two readers' statements; with candidates (order numbers), the same conditions on
    // the rows of those orders alone.
    CString GetLatestOrdersSql(const CUserSettings &settings, const COleDateTime &since, const CString &engineers,
                               const std::vector<CString> *candidates = nullptr) const;
    CString GetLatestActivitiesSql(const CChangeKeyList &keys, const CUserSettings &settings,
                                   const COleDateTime &since, const CString &engineers,
                                   const std::vector<CString> *candidates = nullptr) const;
    // The order numbers that 'U' and 'I' audit rows of the tables name from the time on, and
    // those of the listed keys that bring their activity back: the readers' candidates.
    CString ChangedOrderNumbersSql(std::initializer_list<const char *> tables, const COleDateTime &since) const;
    std::vector<CString> ChangedOrderNumbers(std::initializer_list<const char *> tables, const COleDateTime &since,
                                             const CChangeKeyList &keys);

    // --- Audit time ------------------------------------------------------------------
    // The audit-time literal of an instant: m_sqlTimestamp "'" UTC text "'" m_sqlClose.
    CString AuditTimeLiteral(std::int64_t utcSeconds) const;
    // The audit-time literal of now, from the clock.
    CString AuditTimeLiteralNow() const;
    // The reader's lower bound: the local last-load time as UTC text, less the margin.
    CString SinceUtcText(const COleDateTime &since) const;
    // The same as the audit-time literal of the readers.
    CString SinceLiteral(const COleDateTime &since) const;
    std::int64_t NowUtc() const;

    // --- Shared pieces ---------------------------------------------------------------
    // The address of a code through the cache: found and missing addresses are cached,
    // a failed read is not (the next look-up tries again).
    void CachedAddress(const CString &code, CAddress &address);
    // Audit upserts; raise CAdoException on failure.
    void UpsertOrderAudit(const CString &orderNumber, const CString &auditTime);
    void UpsertActivityAudit(const CString &orderNumber, int activityLine, const CString &auditTime);
    // fullKey: the row of (order, line, activity line); otherwise of (order, line), whose
    // activity line the update rewrites.
    void UpsertLineAudit(const CString &orderNumber, int line, int activityLine, const char *action,
                         const CString &auditTime, bool fullKey = true);
    void InsertLineAudit(const CString &orderNumber, int line, int activityLine, const char *action,
                         const CString &auditTime);
    // A writer's body in one transaction (joined when one is open): 1, or 0 after a
    // logged failure, with everything written by the body rolled back.
    template<typename Body>
    int Transacted(const char *logName, Body &&body)
    {
        return Guarded(logName, [&] {
            CTransactionScope scope(*this);
            body();
            scope.Commit();
        });
    }
    // The steps of every list loader: an empty statement (no status chosen) loads nothing
    // and succeeds; otherwise each row of sql is bound to the binding that from reads, made
    // a fresh record by from and handed to keep, all under logName: 1, or 0 after a logged
    // failure. The loaders differ in their statement, binding and list.
    template<typename Record, typename Result, typename Binding, typename Keep>
    int LoadRecords(const char *logName, const CString &sql, Result (Record::*from)(const Binding &), Keep &&keep)
    {
        if (sql.IsEmpty())
            return 1;
        return Guarded(logName, [&] {
            Binding row;
            ForEachRow(sql, row, [&] {
                Record record;
                (record.*from)(row);
                keep(record);
            });
        });
    }
    // Raises when a writer called inside a transaction failed, so that the caller's
    // transaction fails as a whole.
    static void RequireWritten(int result);
    // "1" for any set flag (the database reads them as 0xFF), "0" otherwise.
    static CString FlagText(unsigned char flag);

    CAddressList m_addressCache;
    const IPlanningViewState *m_viewState = nullptr;
    UtcClock m_clock;

private:
    // --- Writes with audit rows (for the friends above only) ------------------------
    // One change that a caller makes out of several writing methods (an unassign deletes
    // the lines and writes back those the ERP still lists): the methods join its
    // transaction. Rolled back when it ends without Commit.
    class Change
    {
    public:
        ~Change();
        Change(const Change &) = delete;
        Change &operator=(const Change &) = delete;

        // 1 when the whole change is committed; 0 after a logged failure - a method inside
        // it failed, or the commit did - with nothing of the change left in the database.
        int Commit();

    private:
        friend class CDataAccess;
        explicit Change(CDataAccess &access);

        CDataAccess &m_access;
        std::unique_ptr<CTransactionScope> m_scope; // none when the transaction could not begin
    };
    std::unique_ptr<Change> BeginChange();

    // Service orders.
    int Update(CServiceOrder order);
    int UpdateInterrupt(CServiceOrder order, int interrupted);
    // Service activities: the row of tssoc210 and its audit row, and then the assignment
    // lines as lines says.
    int Update(CServiceActivity activity, ActivityLines lines = ActivityLines::TakeActivityTimes);
    int GetAndUpdate(CServiceActivity activity, ActivityLines lines = ActivityLines::TakeActivityTimes);
    int SetActivityAudit(CString orderNumber, int activityLine, COleDateTime time);
    // Planned activities (no audit rows).
    int Update(CSpcPlan plan);
    // Assignment lines.
    int UpdateActivityAssignmentsTimes(CServiceActivity activity);
    // Writes one assignment line (update or insert, with its audit row). The activity's other
    // lines keep their times: engineers of one activity may work it at different times (a
    // copy pasted onto a further engineer), and a read-back writes each line as the ERP holds it.
    int GetAndUpdateAssignments(CServiceActivity activity);
    int GetAndUpdate(CAssignmentLine line);
    bool Delete(CServiceActivity activity);
    bool DeleteAllAssignments(CString orderNumber, int activityLine);
    int DeleteEngineer(CString orderNumber, int activityLine, CString engineer);
};
