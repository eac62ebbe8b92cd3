#pragma once

#include "db/core/BatchedKeyAnswers.h"
#include "db/core/CErrorLog.h"
#include "platform/ado/CAdoConnection.h"
#include "platform/ado/CAdoException.h"
#include "platform/afx/COleDateTime.h"
#include "platform/afx/CString.h"
#include "platform/afx/UiThreadCheck.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include <utility>

class CAvailabilityTypeList;
class CCalendarLine;
class CCalendarLineList;
class CConfiguration;
class CConfigurationList;
class CCursorStringList;
class CFilter;
class CFilterConditionCopyList;
class CFilterConditionList;
class CFilterList;
class CPairList;
class CPriorityTimeScaleList;
class CResponseTimeList;
class CServiceActivity;
class CServiceAreaList;
class CServiceCenterList;
class CServiceEmployee;
class CServiceEmployeeList;
class CServiceObjectList;
class CServiceTypeList;
class CSkillList;
class CUserSettings;

// The database-access object's foundation: the connection to the ERP database and its SQL
// dialect, the statement frame with its error log, the SQL literals, and the queries of
// reference data, configurations, objects, engineers and calendars, and the storage of
// saved filters and user settings. The planning loaders and writers build on it.
//
// Every method answers 1 (or the value it read) on success and 0 after a failure that it
// has written to the error log "errlog.txt" in the current directory; a few name another
// failure value. No method shows a message.
//
// One object belongs to one thread: the document's instance to the user-interface thread,
// which it checks once bound (BindToUiThread); a worker that needs the database opens an
// instance and a connection of its own. No method takes a lock.
//
// A derived class writes its methods in the same frame:
//
//     int CDataAccess::LoadSomething(CSomethingList *list)
//     {
//         return Guarded(" LoadSomething: ", [&] {
//             CSomethingBinding binding;
//             ForEachRow("SELECT ... WHERE orno = " + NationalLiteral(orno), binding, [&] {
//                 CSomething record;
//                 record.FromBinding(binding);
//                 list->AddSomething(record);
//             });
//         });
//     }
//
// and a writer of several statements opens a CTransactionScope inside Guarded and commits
// it as its last step; a failure anywhere rolls all of them back.
class CDataAccessCore
{
    friend class CTransactionScope;

public:
    enum Dialect { SqlServer = 1, Oracle = 2 };

    CDataAccessCore();
    virtual ~CDataAccessCore();
    CDataAccessCore(const CDataAccessCore &) = delete;
    CDataAccessCore &operator=(const CDataAccessCore &) = delete;

    // Connection and dialect.
    int OpenCommunication(CUserSettings settings, CString user, CString password, CString dataSource,
                          CString database, CString platform);
    void SetDialect(int dialect);
    int GetDialect() const;
    int ChangeSettingsForDatabase(CString database);
    int GetCompany(int *company);

    // "^" code lists as SQL IN lists.
    CString MakeSqlInList(CString list) const;
    CString MakeQuotedInList(CString list) const;
    static CString CountListItems(CString list);

    // Reference data.
    int LoadServiceTypes(CServiceTypeList *list);
    int LoadPriorityTimeScales(CPriorityTimeScaleList *list);
    int LoadResponseTimes(CResponseTimeList *list);
    int LoadSkills(CSkillList *list);
    int LoadAvailabilityType(CAvailabilityTypeList *list);
    int LoadServiceCenters(CServiceCenterList *list);
    int LoadServiceCentersofEngineers(CString orderNumber, CPairList *list);
    int LoadServiceAreas(CServiceAreaList *list);

    // Configurations and objects.
    int LoadConfigurations(CUserSettings settings, CConfigurationList *list);
    int LoadObjects(CUserSettings settings, CConfiguration configuration, CServiceObjectList *list);
    int GetObjectDesc(CServiceActivity activity, CString *description);
    int GetConfigurationDesc(CString configuration, CString *description);
    // Batched key look-ups: one IN-list statement per chunk of keys in place of one
    // statement per key, only on engines where the batched answers are shown to equal the
    // single-key statements' (SQLite and PostgreSQL, by the engine tests). On any other
    // engine the batched readers answer no key and the callers use the single-key methods.
    bool BatchesKeyLookups() const;
    // GetConfigurationDesc's answer for the configurations the batched read can answer
    // for sure (see BatchedKeyAnswers): the description, or none where no row exists.
    // Blank codes are left out. Returns 0 after a failed read (logged).
    int GetConfigurationDescs(const std::vector<CString> &configurations,
                              BatchedKeyAnswers::Answers<CString> *answers);

    // Engineers and calendars.
    int LaodServiceEmployees(CUserSettings settings, CServiceEmployeeList *list, COleDateTime from,
                             COleDateTime to);
    int GetSkillCountOfEngineer(CUserSettings settings, CServiceEmployee engineer, int *count);
    int LoadCalendarLines(CString calendar, CUserSettings settings, CCalendarLineList *list, COleDateTime from,
                          COleDateTime to);
    // LoadCalendarLines' lines for the calendars the batched read can answer for sure (see
    // BatchesKeyLookups and BatchedKeyAnswers::AnswerRows), in the single read's order; a
    // calendar without lines in the window is answered with none. Blank codes are left out.
    // Returns 0 after a failed read (logged).
    int LoadCalendarLinesOfCalendars(const std::vector<CString> &calendars, const CUserSettings &settings,
                                     const COleDateTime &from, const COleDateTime &to,
                                     BatchedKeyAnswers::RowAnswers<CCalendarLine> *answers);

    // Saved filters.
    int LoadFilters(CUserSettings settings, CFilterList *list, int view);
    int LoadFilterConditions(CFilter filter, CFilterConditionList *list);
    int InsertUpdateFilter(CString settingsCode, int view, CFilter *filter, int newFilter);
    int AnotherFilterWithSameNameExists(CString settingsCode, int view, CFilter *filter);
    int DeleteFilterAndConditions(CFilter filter);
    int UpdateFilterConditions(CFilter filter, CFilterConditionCopyList conditions);

    // User settings.
    int LoadSettingCodeList(CCursorStringList *list);
    int LoadSettingCodeDetails(CString code, CUserSettings *settings);
    bool Insert(CUserSettings settings);
    bool Update(CUserSettings settings);
    int UpdateToolTipFields(CUserSettings settings);
    bool Delete(CString code);
    bool DeleteSettingRows(CUserSettings settings);

    // The document's connection belongs to the user-interface thread: once bound, every
    // statement checks that it runs there (workers open connections of their own).
    void BindToUiThread() { m_uiThread.Bind(); }

protected:
    UiThreadBinding m_uiThread;
    // --- Statement frame -------------------------------------------------------------
    // Runs body; a CAdoException raised inside it becomes one error-log entry under
    // logName and the answer 0, otherwise the answer is 1.
    template<typename Body>
    int Guarded(const char *logName, Body &&body)
    {
        try {
            std::forward<Body>(body)();
            return 1;
        } catch (const CAdoException &error) {
            LogFailure(logName, error);
            return 0;
        }
    }
    // One error-log entry with the failure's "SQLSTATE: message" text.
    void LogFailure(const char *logName, const CAdoException &error, bool lineFeed = false) const;
    // One error-log entry with any message (its trailing line end removed).
    void LogMessage(const char *logName, const CString &message, bool lineFeed = false) const;

    // The connection; raises when there is none.
    CAdoConnection &Connection();
    // Runs a statement that returns rows; the recordset stands on its first row (or EOF).
    CAdoRecordsetPtr OpenQuery(const CString &sql);
    // While one is open, a statement text OpenQuery ran before in the scope answers the
    // rows of that run without reaching the database: a command that looks up the same
    // order, configuration or engineer for many items reads each once. Only around reads
    // (no writes of this connection inside). An inner scope joins the outer one.
    class QueryMemoScope
    {
    public:
        explicit QueryMemoScope(CDataAccessCore &access);
        ~QueryMemoScope();
        QueryMemoScope(const QueryMemoScope &) = delete;
        QueryMemoScope &operator=(const QueryMemoScope &) = delete;

    private:
        CDataAccessCore &m_access;
        bool m_outermost = false;
    };
    // Runs a statement without rows (UPDATE, INSERT, DELETE, session settings).
    void ExecuteCommand(const CString &sql);
    // Runs a query, binds its rows to binding and calls onRow() once per row, in order.
    template<typename Binding, typename OnRow>
    void ForEachRow(const CString &sql, Binding &binding, OnRow &&onRow)
    {
        CAdoRecordsetPtr rows = OpenQuery(sql);
        rows->Bind(binding);
        if (!rows->IsEOF())
            rows->MoveFirst();
        while (!rows->IsEOF()) {
            onRow();
            rows->MoveNext();
        }
        rows->Close();
    }

    // --- Literals --------------------------------------------------------------------
    bool IsSqlServer() const { return m_dialect == SqlServer; }
    // m_sqlN "'" text with quotes doubled "'".
    CString NationalLiteral(const CString &text) const;
    // m_sqlTimestamp " '" value "'" m_sqlClose, or NULL for a value that is not valid.
    CString TimestampLiteral(const COleDateTime &value) const;
    // SQL Server: m_sqlDate " '" day "'" m_sqlClose, or NULL for a day that is not valid.
    CString DateLiteral(const COleDateTime &day) const;
    // The day formatted with m_sqlDateFormat.
    CString DayText(const COleDateTime &day) const;
    // True for the exact zero of a date (30 December 1899 00:00), an open window side.
    static bool IsZeroDate(const COleDateTime &value);

    // --- Statement clauses -----------------------------------------------------------
    // The end of a day that a window side takes: its first second or its last.
    enum class DayEdge { First, Last };
    // The first ("00:00:00") or last ("23:59:59") second of the day as a timestamp literal:
    // m_sqlTimestamp open day time "'" m_sqlClose. open stands between the keyword and the
    // day; most statements write " '", a few "'".
    CString DayEdgeLiteral(const COleDateTime &day, DayEdge edge, const char *open = " '") const;
    // A date-time column compared with the first (">=") or last ("<=") second of a day.
    // SQL Server compares the column with DayEdgeLiteral; Oracle compares the column's text,
    // m_sqlDate column m_sqlClose " >= '" day " 00:00:00'".
    CString DayBound(const CString &column, const COleDateTime &day, DayEdge edge) const;
    // " AND " DayBound(from, First) " AND " DayBound(to, Last); a side given as the zero date
    // is left out.
    CString DayWindow(const CString &column, const COleDateTime &from, const COleDateTime &to) const;
    // column " IN " MakeSqlInList(codes) for a "^" code list that names codes (blanks around
    // it trimmed), otherwise empty text.
    CString InListTerm(const CString &column, CString codes) const;
    // The work centres and service areas chosen in the settings as tests of table.cwoc and
    // table.csar: the first after firstLead, the second after " AND "; empty text when
    // neither list names a code.
    CString CentreAreaTerms(const CUserSettings &settings, const char *table, const char *firstLead = " AND ") const;

    // --- Members ---------------------------------------------------------------------
    CAdoConnectionPtr m_pConnection;
    int m_dialect = 0;
    CString m_sqlN;
    CString m_sqlTimestamp;
    CString m_sqlDate;
    CString m_sqlTime;
    CString m_sqlClose;
    CString m_sqlTimestampFormat;
    CString m_sqlDateFormat;
    CErrorLog m_errorLog;
    int m_commandTimeout = 0;

    // Statement texts. Each builds exactly the text that its method runs, so that the
    // texts of a dialect without a test engine can be checked as they stand.
    CString SchemaStatement(const CString &database) const;
    CString LoadAvailabilityTypeSql() const;
    CString LoadServiceCentersofEngineersSql(const CString &orderNumber) const;
    CString LoadConfigurationsSql(CUserSettings settings) const;
    CString LoadObjectsSql(const CConfiguration &configuration) const;
    CString GetObjectDescSql(const CServiceActivity &activity) const;
    CString GetConfigurationDescSql(const CString &configuration) const;
    CString GetConfigurationDescsSql(const std::vector<CString> &configurations) const;
    // Keys per batched statement.
    static constexpr std::size_t KeyBatchSize = 500;
    // The distinct keys that are not blank, in chunks of at most KeyBatchSize (or size).
    static std::vector<std::vector<CString>> KeyBatches(const std::vector<CString> &keys,
                                                        std::size_t size = KeyBatchSize);
    // "(" NationalLiteral(key) "," ... ")".
    CString NationalInList(const std::vector<CString> &keys) const;
    CString LaodServiceEmployeesSql(CUserSettings settings, const COleDateTime &from,
                                    const COleDateTime &to) const;
    CString GetSkillCountOfEngineerSql(const CUserSettings &settings, const CServiceEmployee &engineer) const;
    CString LoadCalendarLinesSql(const CString &calendar, const CUserSettings &settings, const COleDateTime &from,
                                 const COleDateTime &to) const;
    // LoadCalendarLinesSql's statement for many calendars at once.
    CString LoadCalendarLinesOfCalendarsSql(const std::vector<CString> &calendars, const CUserSettings &settings,
                                            const COleDateTime &from, const COleDateTime &to) const;
    // The conditions after the calendar's own: the window and the availability types.
    CString CalendarLinesWindowSql(const CUserSettings &settings, const COleDateTime &from,
                                   const COleDateTime &to) const;
    CString LoadFiltersSql(const CString &settingsCode, int view) const;
    CString LoadFilterConditionsSql(int filterId) const;
    CString FilterNameSql(const CString &settingsCode, int view, const CString &name) const;
    // The insert of a new filter, written so that it hands back the new id (see the .cpp).
    CString InsertFilterSql(const CString &settingsCode, int view, const CString &name, int filterId) const;
    // Oracle: draws the id of a new filter.
    static CString NextFilterIdSql();
    CString RenameFilterSql(int filterId, const CString &name) const;
    CString DeleteFilterConditionsSql(int filterId) const;
    CString DeleteFilterSql(int filterId) const;
    CString InsertFilterConditionSql(int filterId, int sequence, int field, int op, const CString &value) const;
    CString LoadSettingCodeDetailsSql(const CString &code) const;
    CString DeleteSettingsSql(int table, const CString &code) const;
    CString UpdateToolTipFieldsSql(const CUserSettings &settings) const;

    // User-settings rows of table 1, 2 or 3 (tslmt001 to tslmt003). The writers cut
    // over-long texts to their columns' limits and report each cut under logName.
    CString InsertSettingsSql(int table, const CUserSettings &settings, const char *logName) const;
    CString UpdateSettingsSql(int table, const CUserSettings &settings, const char *logName) const;

    // Sets the literal pieces for m_dialect (without running a statement).
    void SetDialectPieces();

private:
    // The answers of an open QueryMemoScope, by statement text.
    std::unique_ptr<std::unordered_map<std::string, CAdoRecordsetPtr>> m_queryMemo;

    // The engine-specific part of inserting a filter: its new id.
    int InsertFilterRow(const CString &settingsCode, int view, const CString &name);
    // The three deletes of one settings code, each failure logged under logName.
    bool DeleteSettings(const CString &code, const char *logName);
};
