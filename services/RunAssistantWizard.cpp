#include "services/RunAssistantWizard.h"

#include "model/ValueConversions.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"
#include "services/CAssistantResultLine.h"
#include "services/CAssistantResultReader.h"
#include "services/CAssistantWizardCommand.h"
#include "services/CAssistantWizardLauncher.h"
#include "services/IAssistantEngine.h"
#include "services/IAssistantParameters.h"
#include "services/IAssistantResult.h"

#include <unistd.h>

namespace {

void Show(const CAssistantContext &context, int stringId, const CString &suffix = CString())
{
    if (!context.showMessage)
        return;
    CString text = AfxLoadString(stringId);
    text += suffix;
    context.showMessage(stringId, text);
}

CString ThisHostName(const CAssistantContext &context)
{
    if (!context.hostName.IsEmpty())
        return context.hostName;
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return CString();
    return CString(name);
}

// On this computer when the setting is empty or names it; "localhost"
// counts as this computer only where the caller says so.
bool RunsHere(const CAssistantContext &context, bool localhostIsHere)
{
    const CString &machine = context.zefEngineMachine;
    if (machine.IsEmpty() || machine == ThisHostName(context))
        return true;
    return localhostIsHere && machine == "localhost";
}

bool CreateEngine(const CAssistantContext &context, bool localhostIsHere, IAssistantEngine &engine)
{
    // The machine name goes to the server as it is, cut to what it can carry.
    const AutomationStatus status = RunsHere(context, localhostIsHere)
        ? engine.CreateLocal()
        : engine.CreateRemote(context.zefEngineMachine.Left(255), context.enginePort);
    if (IsSucceeded(status))
        return true;
    Show(context, IDS_ZEF_CANNOT_CONNECT);
    return false;
}

// Fills the engine's parameter object in the engine's order and applies it.
// kind 0: the connection values only (the global schedules).
bool PrepareEngine(const CAssistantContext &context, IAssistantEngine &engine, int kind, const CString &startTime,
                   const CString &question)
{
    if (!IsSucceeded(engine.Initialize())) {
        Show(context, IDS_ZEF_CALL_FAILED, engine.GetErrorText());
        return false;
    }
    std::unique_ptr<IAssistantParameters> parameters;
    if (!IsSucceeded(engine.GetParameters(parameters))) {
        Show(context, IDS_ZEF_CALL_FAILED, engine.GetErrorText());
        return false;
    }
    IAssistantParameters &p = *parameters;
    bool ok = IsSucceeded(p.PutLogin(context.login)) && IsSucceeded(p.PutPassword(context.password))
        && IsSucceeded(p.PutDataSource(context.dataSource)) && IsSucceeded(p.PutDatabase(context.database))
        && IsSucceeded(p.PutDatabaseKind(context.dialect == 2 ? "ORACLE" : "SQL"))
        && IsSucceeded(p.PutServiceCenters(CaretListToSemicolonList(context.scse)))
        && IsSucceeded(p.PutServiceAreas(CaretListToSemicolonList(context.sase)));
    if (ok && kind >= 1 && kind <= 4) {
        ok = IsSucceeded(p.PutParameter16(CString())) && IsSucceeded(p.PutStartTime(startTime));
        if (ok)
            ok = IsSucceeded(kind <= 2 ? p.PutOrderKeys(question) : p.PutEngineers(question));
    }
    if (ok)
        ok = IsSucceeded(p.Apply());
    if (!ok)
        Show(context, IDS_ZEF_CALL_FAILED, p.GetErrorText());
    return ok;
}

CString Question(int kind, const CString &orderNumber, int activityLine, const CString &engineer)
{
    switch (kind) {
    case AssistantKindActivityEngineer: {
        CString text;
        text.Format("%s-%d;", orderNumber.GetString(), activityLine);
        return text;
    }
    case AssistantKindOrderEngineer:
        return orderNumber + ";";
    case AssistantKindEngineerActivity:
    case AssistantKindEngineerOrder: {
        CString code = engineer;
        code.TrimRight(' ');
        return code + ";";
    }
    default:
        return CString();
    }
}

} // namespace

int RunAssistantWizard(const CAssistantContext &context, int prepare, int kind)
{
    if (prepare == 1) {
        IAssistantEngine engine(context.callTimeout);
        if (!CreateEngine(context, false, engine))
            return 0;
        if (!PrepareEngine(context, engine, 0, CString(), CString()))
            return 0;
        engine.Release();
    }
    if (context.IsCancelled())
        return 0;

    const CAssistantWizardCommand command(kind, context.zefEngineMachine);
    const int result = CAssistantWizardLauncher::Run(CAssistantWizardCommand::ProgramPath(context.zefpath),
                                                     command.GetArguments(), context.cancelFlag.get());
    switch (result) {
    case CAssistantWizardLauncher::NotStarted:
    case 2:
        Show(context, IDS_ZEF_NOT_INSTALLED);
        break;
    case 7:
    case 22:
    case CAssistantWizardLauncher::Crashed:
        Show(context, IDS_ZEF_WIZARD_ERROR);
        break;
    case 12:
        Show(context, IDS_ZEF_OUT_OF_MEMORY);
        break;
    default:
        break;
    }
    return result == 0 ? 1 : 0;
}

int ScheduleWithAssistant(const CAssistantContext &context, CString &orderNumber, int &activityLine,
                          CString &engineer, COleDateTime &plannedStart, COleDateTime &plannedFinish, int kind,
                          const COleDateTime &windowStart)
{
    if (kind < 1 || kind > 4 || context.IsCancelled())
        return 0;
    IAssistantEngine engine(context.callTimeout);
    if (!CreateEngine(context, true, engine))
        return 0;
    if (!PrepareEngine(context, engine, kind, FormatDateTimeString(windowStart),
                       Question(kind, orderNumber, activityLine, engineer)))
        return 0;
    if (RunAssistantWizard(context, 0, kind) == 0 || context.IsCancelled())
        return 0;

    std::shared_ptr<IAssistantResult> result;
    if (!IsSucceeded(engine.GetResult(0, result))) {
        Show(context, IDS_ZEF_CALL_FAILED, engine.GetErrorText());
        return 0;
    }
    CAssistantResultReader reader;
    reader.SetResultObject(result);

    const bool orderLevelOnly = kind == AssistantKindOrderEngineer || kind == AssistantKindEngineerOrder;
    // The questions for an order or an activity are answered with an engineer; those for
    // an engineer with orders and activities only.
    const bool engineerUsed = kind == AssistantKindActivityEngineer || kind == AssistantKindOrderEngineer;
    bool found = false;
    CString firstMalformed;
    bool malformed = false;
    CString line;
    while (reader.GetNextLine(line) == CAssistantResultReader::Outcome::Line) {
        if (context.IsCancelled())
            return 0;
        CAssistantResultLine answer;
        if (!answer.Parse(line, engineerUsed)) {
            if (!malformed)
                firstMalformed = line;
            malformed = true;
            continue;
        }
        if (orderLevelOnly && answer.GetActivityLine() != 0)
            continue;
        if (engineerUsed) {
            engineer = answer.GetEngineer();
        } else {
            orderNumber = answer.GetOrderNumber();
            if (kind == AssistantKindEngineerActivity)
                activityLine = answer.GetActivityLine();
        }
        plannedStart = answer.GetPlannedStart();
        plannedFinish = answer.GetPlannedFinish();
        found = true;
    }
    if (reader.HasFailed()) {
        // An answer that could not be read whole proposes nothing.
        Show(context, IDS_ZEF_CALL_FAILED, reader.GetErrorText());
        return 0;
    }
    if (!found && malformed) {
        // An answer of lines that cannot be used proposes nothing; the planner is told
        // why nothing happened rather than left waiting for a change.
        Show(context, IDS_ZEF_CALL_FAILED, AfxLoadString(IDS_ZEF_NO_USABLE_LINE) + firstMalformed.Left(80));
        return 0;
    }
    return found ? 1 : 0;
}

CString CaretListToSemicolonList(const CString &codeList)
{
    CString rest = codeList;
    rest.TrimRight(' ');
    CString list;
    while (!rest.IsEmpty()) {
        rest = rest.Mid(1);
        const int next = rest.Find('^');
        CString code = next < 0 ? rest : rest.Left(next);
        rest = next < 0 ? CString() : rest.Mid(next);
        list += code;
        list.TrimRight(' ');
        list += ';';
    }
    return list;
}
