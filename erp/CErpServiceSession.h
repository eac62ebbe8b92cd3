#pragma once

// The document's one session with the ERP client: the company number, the
// call time-out, the reading of output arguments and one typed operation
// per ERP function.
//
// Every typed operation builds its call text, runs it and returns the ERP
// function's return value as text. Rules that hold for all of them:
// - "-20" when the call was not made or given up (also when a text argument
//   cannot be carried by the call text, or the answer is not this call's),
//   "-10" when it ran out of time; an empty or non-numeric return value
//   counts as "-20" too.
// - Output texts are filled only when the call was done as the function's
//   return value tells; otherwise they are emptied, so that no record is
//   ever rebuilt from a failed call. Number outputs keep their value when a
//   call fails.
// - One lock covers a whole typed call, its output reads included.

#include "erp/CErpSession.h"
#include "platform/afx/UiThreadCheck.h"
#include "model/CConfiguration.h"
#include "model/CServiceActivity.h"
#include "model/CServiceEmployee.h"
#include "model/CServiceObject.h"
#include "model/CServiceOrder.h"
#include "model/CSpcPlan.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class CErpArgumentList;
class CErpCallArgument;

class CErpServiceSession : public CErpSession
{
public:
    static constexpr long DefaultCallTimeout = 600000;
    static constexpr char ConnectionLostMessage[] = "Lost connection with server. Can not perform operation.";

    CErpServiceSession();
    ~CErpServiceSession() override;

    void SetCompany(int company);
    int GetCompany() const;
    void SetCallTimeout(long timeout);
    long GetCallTimeout() const;

    // Shows the lost-connection message (the caller wires the message box).
    void SetConnectionLostHandler(std::function<void(const CString &)> handler);
    // True when the last call was given up and the planner has been shown the
    // lost-connection message for it: its caller need not tell the failure again.
    bool ConnectionLossTold() const;
    // Called with true before and false after every call (the wait cursor).
    void SetBusyHandler(std::function<void(bool)> handler);

    void OnConnectionLost() override;
    long Execute(CErpRequest &request) override;

    // Runs one call text; a function that changes planning data is repeated
    // after a connection failure only when it was not sent.
    long RunFunction(const CString &callText, const CString &library, long timeout, bool changesData = true);
    // 0: out holds argument n of the last output call text; 1: that text
    // could not be parsed; 2: there is no argument n. out is kept on 1 and 2.
    int GetOutputArgument(int n, CString &out);
    static void FillWithSpaces(char *buffer, int size);

    // Functions that change planning data.
    CString RescheduleOrder(CServiceOrder order, CServiceEmployee from, CServiceEmployee to, long start, long finish,
                            int flag, CString *orderText, CString *secondText);
    CString RescheduleOrderForCopy(CServiceOrder order, int cutFlag, CServiceEmployee from, CServiceEmployee to,
                                   long start, long finish, CString *orderText, CString *secondText);
    CString RescheduleActivity(CServiceActivity activity, CServiceEmployee from, CServiceEmployee to, long start,
                               long finish, CString *activityText, CString *secondText);
    CString RescheduleActivityWithCopy(CServiceActivity activity, CServiceEmployee from, CServiceEmployee to,
                                       long start, long finish, CString *activityText, CString *secondText);
    CString ReleaseOrder(CServiceOrder order, CServiceEmployee engineer, long start, long finish, CString *orderText,
                         CString *secondText);
    CString ReleaseActivity(CServiceActivity activity, CServiceEmployee engineer, long start, long finish,
                            CString *activityText, CString *secondText);
    CString InterruptOrder(CServiceOrder order, int status, int interrupt);
    CString SetAppointment(CServiceOrder order, int line, int status, int appointment);
    CString RemoveAllEngineers(CServiceOrder order);
    CString RemoveOnlyHeaderEngineer(CServiceOrder order);
    CString RemoveEngineerForActivity(CServiceActivity activity, CString engineer, CString *resultText);
    CString ReschedulePlannedActivity(CSpcPlan plan, long start, long finish, CString *planText);
    CString ReschedulePlannedActivityWithDuration(CSpcPlan plan, long start, long finish, CString *planText);
    CString TransferPlansToServiceOrder();

    // Record reads.
    CString GetFullOrderDetails(CServiceOrder order, CString *orderText);
    CString GetFullActivityDetails(CServiceActivity activity, CString *activityText);
    CString GetAllActivitiesDetails(CServiceOrder order, CString *text);
    CString GetAllAssignmentsDetails(CServiceOrder order, CString *text);
    CString GetAllEngineerDetails(CServiceOrder order, CString *text);

    // Settings.
    CString GetFirstDayOfWeek(int *first, int *second);
    CString GetPlanningMethod(long *method);
    CString GetParameterData(CString *text);
    CString GetMaximumInterruption(double *hours);
    CString GetLaborRateTimeUnit(CString *text);

    // Figures.
    CString GetActualCapacity(CString engineer, long from, long to, CString *text);
    CString GetActualCapacityPerWeek(CString engineer, long from, long to, CString condition, CString *text);
    CString GetActualWeeks(long from, long to, CString *text);
    CString GetWeekNumbers(long date, int *first, int *second);
    CString GetStartOfFirstWeek(long a, long b, long *first, long *second);
    CString GetCumulativeOrderDurationByWeek(CString &list, CString condition, long from, long to, double *first,
                                             double *second);
    CString GetCumulativePlansDurationByWeek(CString &list, long from, long to, double *first, double *second);
    CString GetOvertimeActualTime(CString engineer, int year, int week, double *first, double *second, double *third);
    CString GetActivityProgress(CServiceActivity activity, double *first, double *second);
    CString GetEfficiencyFactorForServiceOrder(CServiceOrder order, long *recommended, int *assigned);
    CString GetEfficiencyFactorForServiceActivity(CServiceActivity activity, long *recommended, int *assigned);

    // Screens of the ERP client. None is repeated once it may have reached
    // the client (a second screen would open).
    //
    // The four that hand back a record text fill it when the call completed
    // and the answer repeats the keys sent, whatever the return value says
    // (the screen's return value tells nothing about the record); otherwise
    // the text is emptied. The caller judges the text itself.
    CString ShowOrderDetails(CServiceOrder order, CString *orderText);
    CString ShowActivityDetails(CServiceActivity activity, CString *activityText);
    CString ShowPlannedActivityDetails(CSpcPlan plan, CString *planText);
    CString ShowGlobalSrp(CServiceOrder order, CString *orderText);

    CString ShowOrders(CServiceOrder order);
    CString ShowActivities(CServiceActivity activity);
    CString ShowEstimatedMaterialLines(CServiceOrder order);
    CString ShowActualMaterialLines(CServiceOrder order);
    CString ShowEstimatedLaborLines(CServiceOrder order);
    CString ShowActualLaborLines(CServiceOrder order);
    CString ShowEstimatedOtherLines(CServiceOrder order);
    CString ShowActualOtherLines(CServiceOrder order);
    CString ShowOrderEngineers(CServiceOrder order);
    CString ShowHoursAccounting(CServiceOrder order);
    CString ShowObjects(CConfiguration configuration);
    CString ShowConfigurationDetails(CConfiguration configuration);
    CString ShowEngineerDetails(CServiceEmployee engineer);
    CString ShowSkillsByEngineer(CServiceEmployee engineer);
    CString ShowHoursAccountingByEmployee(CServiceEmployee engineer);
    CString ShowCallSession();
    CString ShowPlannedMaterialLines(CSpcPlan plan);
    CString ShowPlannedLaborLines(CSpcPlan plan);
    CString ShowPlannedOtherLines(CSpcPlan plan);
    CString ShowPlannedActivities();
    CString ShowObjectDetails(CServiceObject object);
    CString ShowDetailSrp();
    CString StartCalendars();
    CString StartOgaBrowser();

    // The document's session belongs to the user-interface thread: once bound, every call
    // checks that it runs there.
    void BindToUiThread() { m_uiThread.Bind(); }

private:
    UiThreadBinding m_uiThread;
    enum class CallKind { Change, Read };
    using TextOutputs = std::initializer_list<std::pair<int, CString *>>;

    // True when the call completed with code 0, its answer repeats the
    // call's input arguments and its return value is a number; result is
    // then the return value, otherwise the failure value.
    bool RunTypedCall(const char *pattern, std::initializer_list<CErpCallArgument> arguments, CallKind kind,
                      CString &result);
    // RunTypedCall without judging the return value: true when the call
    // completed with code 0 and its answer repeats the call's input
    // arguments; result then holds the return value as answered.
    bool CompleteTypedCall(const char *pattern, std::initializer_list<CErpCallArgument> arguments, CallKind kind,
                           CString &result);
    // Reads every output when done (all or none), else empties them; a
    // missing output turns the result into the failure value.
    void FinishTextOutputs(bool done, CString &result, TextOutputs outputs);
    // Reads number outputs as text; false (nothing written) when one is missing.
    bool ReadOutputTexts(std::initializer_list<std::pair<int, CString *>> outputs);
    // A read whose outputs are numbers: true when it answered "0" and every
    // output was read into its text; otherwise the texts are left alone.
    bool RunNumberRead(const char *pattern, std::initializer_list<CErpCallArgument> arguments, TextOutputs outputs,
                       CString &result);
    // A whole or decimal number, blanks around it allowed.
    static bool IsNumberText(const CString &text);
    bool AnswerRepeatsCall(const CString &callText, std::initializer_list<CErpCallArgument> arguments) const;

    // A call without outputs that is not repeated once it may have been sent.
    CString RunWithoutOutputs(const char *pattern, std::initializer_list<CErpCallArgument> arguments);
    CString RescheduleActivityCall(const char *function, const CServiceActivity &activity,
                                   const CServiceEmployee &from, const CServiceEmployee &to, long start, long finish,
                                   CString *activityText, CString *secondText, bool tenIsDone);
    CString ReschedulePlanCall(const char *function, const CSpcPlan &plan, long start, long finish, CString *planText);
    // A screen whose answer carries a record text in output argument index.
    CString ScreenWithRecordCall(const char *pattern, std::initializer_list<CErpCallArgument> arguments, int index,
                                 CString *text);
    CString ReadRecordCall(const char *pattern, std::initializer_list<CErpCallArgument> arguments, int index,
                           CString *text);

    std::unique_ptr<CErpArgumentList> m_argumentList;
    long m_callTimeout = DefaultCallTimeout;
    int m_company = 0;
    std::function<void(const CString &)> m_connectionLostHandler;
    std::function<void(bool)> m_busyHandler;
    bool m_connectionLossTold = false;
};
