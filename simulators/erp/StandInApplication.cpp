#include "simulators/erp/StandInApplication.h"

#include "simulators/erp/StandInCall.h"
#include "simulators/erp/StandInEdit.h"
#include "simulators/erp/StandInFunctions.h"
#include "simulators/erp/StandInRecords.h"
#include "simulators/erp/StandInScreenLog.h"
#include "simulators/erp/StandInScripts.h"

#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

enum Member { CallTimeout = 1, ExtraResult = 2, ReturnValue = 3, OutputCall = 4, CloseSession = 7, CallFunctionId = 8,
              Script = 100, ProcessId = 101, ClearScripts = 102, ScreenLog = 103, ClearScreenLog = 104,
              CallLog = 105, ScriptsLeft = 106, RefusalLog = 107 };

constexpr int ScriptedExitCode = 9;

void Log(const std::string &line)
{
    std::fprintf(stderr, "erp stand-in: %s\n", line.c_str());
    std::fflush(stderr);
}

long Milliseconds(const std::string &text)
{
    return std::atol(text.c_str());
}

// The record of another item of the kind the call names: another activity line for a call
// on an activity, another planned activity for one on a plan, another order otherwise.
std::string OtherRecord(StandInContext &context)
{
    using DB = StandInDatabase;
    const std::string &function = context.Call().function;
    const bool plan = function.find("planned") != std::string::npos;
    const bool activity = !plan && (function.find("activity") != std::string::npos
                                    || function.find("Activity") != std::string::npos);
    StandInDatabase &db = context.Db();
    if (plan) {
        const auto row = db.QueryOne("SELECT ccfg, crac, aseq FROM tsspc200 WHERE NOT (ccfg = " + DB::Text(context.Text(1))
                                     + " AND crac = " + DB::Text(context.Text(2)) + " AND aseq = "
                                     + std::to_string(context.Long(3)) + ") ORDER BY ccfg, crac, aseq");
        return row ? context.Records().PlanText(row->Text("ccfg"), row->Text("crac"), row->Long("aseq")).value_or("")
                   : std::string();
    }
    if (activity) {
        const auto row = db.QueryOne("SELECT orno, acln, asln FROM tssoc206 WHERE acln > 0 AND orno <> "
                                     + DB::Text(context.Text(1)) + " ORDER BY orno, acln, asln");
        return row ? context.Records().ActivityText(row->Text("orno"), row->Long("acln"), row->Long("asln")).value_or("")
                   : std::string();
    }
    const auto row = db.QueryOne("SELECT orno FROM tssoc200 WHERE orno <> " + DB::Text(context.Text(1)) + " ORDER BY orno");
    return row ? context.Records().OrderText(row->Text("orno")).value_or("") : std::string();
}

// The call as the function works it when the ERP places the work seconds later than asked:
// its start and finish arguments moved on (the functions that place work in time only).
StandInCall PlacedLater(const StandInCall &call, long seconds)
{
    int start = -1;
    if (call.function == "rescheduleorder" || call.function == "rescheduleplannedactivity"
        || call.function == "rescheduleplannedactivitywithduration")
        start = 5;
    else if (call.function == "rescheduleactivity" || call.function == "rescheduleactivitywithcopy")
        start = 7;
    StandInCall placed = call;
    if (start < 0)
        return placed;
    for (const int index : {start, start + 1}) {
        if (index >= static_cast<int>(placed.arguments.size()))
            continue;
        StandInArgument &argument = placed.arguments[static_cast<std::size_t>(index)];
        argument.value = std::to_string(std::atol(argument.value.c_str()) + seconds);
    }
    return placed;
}

} // namespace

StandInApplication::StandInApplication()
{
    m_members.Add(CallTimeout, "CallTimeout");
    m_members.Add(ExtraResult, "ExtraResult");
    m_members.Add(ReturnValue, "ReturnValue");
    m_members.Add(OutputCall, "OutputCall");
    m_members.Add(CloseSession, "CloseSession");
    m_members.Add(CallFunctionId, "CallFunction");
    m_members.Add(Script, "Script");
    m_members.Add(ProcessId, "ProcessId");
    m_members.Add(ClearScripts, "ClearScripts");
    m_members.Add(ScreenLog, "ScreenLog");
    m_members.Add(ClearScreenLog, "ClearScreenLog");
    m_members.Add(CallLog, "CallLog");
    m_members.Add(ScriptsLeft, "ScriptsLeft");
    m_members.Add(RefusalLog, "RefusalLog");
}

AutomationReply StandInApplication::Invoke(const AutomationCall &call, std::chrono::milliseconds)
{
    const int member = m_members.Resolve(call);
    const bool put = call.kind == InvokeKind::PropertyPut;
    switch (member) {
    case CallTimeout:
        if (put) {
            if (call.arguments.size() != 1 || !call.arguments[0].ToInt(m_timeout))
                return AutomationReply::Failure(AutomationStatus::BadArguments);
            return AutomationReply::Success();
        }
        return AutomationReply::Success(AutomationValue::FromInt(m_timeout));
    case ExtraResult:
        return AutomationReply::Success(AutomationValue::FromInt(m_extraResult));
    case ReturnValue:
        return AutomationReply::Success(AutomationValue::FromText(m_returnValue));
    case OutputCall:
        return AutomationReply::Success(AutomationValue::FromText(m_outputCall));
    case CloseSession:
        m_database.reset();
        return AutomationReply::Success();
    case CallFunctionId: {
        std::string library;
        std::string text;
        if (call.arguments.size() != 2 || !call.arguments[0].ToText(library) || !call.arguments[1].ToText(text))
            return AutomationReply::Failure(AutomationStatus::BadArguments);
        return CallFunction(library, text);
    }
    case Script: {
        if (call.arguments.size() != 3)
            return AutomationReply::Failure(AutomationStatus::BadArguments);
        StandInScript script{call.arguments[0].AsText(), call.arguments[1].AsText(), call.arguments[2].AsText()};
        if (!StandInScripts::IsKnownAction(script.action))
            return AutomationReply::Failure(AutomationStatus::BadArguments, "unknown script action " + script.action);
        StandInScripts::Instance().Add(std::move(script));
        return AutomationReply::Success();
    }
    case ProcessId:
        return AutomationReply::Success(AutomationValue::FromInt(static_cast<std::int32_t>(::getpid())));
    case ClearScripts:
        StandInScripts::Instance().Clear();
        return AutomationReply::Success();
    case ScreenLog:
        return AutomationReply::Success(AutomationValue::FromText(StandInScreenLog::Instance().Text()));
    case ClearScreenLog:
        StandInScreenLog::Instance().Clear();
        StandInScreenLog::Calls().Clear();
        StandInScreenLog::Refusals().Clear();
        return AutomationReply::Success();
    case CallLog:
        return AutomationReply::Success(AutomationValue::FromText(StandInScreenLog::Calls().Text()));
    case ScriptsLeft:
        return AutomationReply::Success(AutomationValue::FromInt(StandInScripts::Instance().Count()));
    case RefusalLog:
        return AutomationReply::Success(AutomationValue::FromText(StandInScreenLog::Refusals().Text()));
    default:
        return AutomationReply::Failure(AutomationStatus::UnknownMember);
    }
}

AutomationReply StandInApplication::Refused(const std::string &text, const std::string &condition)
{
    StandInScreenLog::Refusals().Append(text + "\t" + condition);
    return AutomationReply::Success(AutomationValue::FromInt(0));
}

bool StandInApplication::EnsureDatabase()
{
    if (m_database && m_database->IsOpen())
        return true;
    m_database = std::make_unique<StandInDatabase>();
    std::string error;
    if (m_database->Open(error))
        return true;
    Log(error);
    m_database.reset();
    return false;
}

AutomationReply StandInApplication::CallFunction(const std::string &library, const std::string &text)
{
    StandInCall call;
    std::string error;
    const bool parsed = StandInCall::Parse(text, call, error);
    // A later placement goes with the call's other script.
    const std::optional<StandInScript> later =
        parsed ? StandInScripts::Instance().TakeAction(call.function, "later") : std::nullopt;
    const std::optional<StandInScript> script = StandInScripts::Instance().Take(parsed ? call.function : "*");
    const std::string action = script ? script->action : std::string();
    if (action == "die")
        ::_exit(ScriptedExitCode);
    if (action == "fail")
        return AutomationReply::Failure(AutomationStatus::Exception, "the ERP raised an error (scripted)");
    if (action == "code")
        return AutomationReply::Success(AutomationValue::FromInt(std::atoi(script->parameter.c_str())));

    m_extraResult = 0;
    m_returnValue.clear();
    m_outputCall.clear();
    if (!parsed) {
        Log("call refused: " + error);
        m_returnValue.assign(1, '1');
        m_outputCall = text;
        return Refused(text, "unreadable call: " + error);
    }
    StandInScreenLog::Calls().Append(text);
    const StandInFunction *function = FindStandInFunction(call.function);
    const std::string refusal = function ? function->refusal : "1";
    m_outputCall = call.Format({});
    if (action == "return") {
        m_returnValue = script->parameter;
        return AutomationReply::Success(AutomationValue::FromInt(0));
    }

    m_returnValue = refusal;
    if (!function || library != Library || !MatchesSignature(*function, call)) {
        Log("call refused (unknown function, library or arguments): " + text);
        return Refused(text, !function ? "unknown function" : library != Library ? "wrong library" : "wrong arguments");
    }
    if (!EnsureDatabase())
        return Refused(text, "no database");

    const auto started = std::chrono::steady_clock::now();
    // The function works the call as the ERP places it; the answer's text is the call's own.
    const StandInCall worked = later ? PlacedLater(call, std::atol(later->parameter.c_str())) : call;
    StandInContext context(worked, *m_database, refusal);
    StandInOutcome outcome;
    bool timedOut = false;
    try {
        if (function->takesCompany) {
            const auto parameters = m_database->QueryOne("SELECT comp FROM tsparameters");
            if (!parameters || parameters->Long("comp") != context.Long(0)) {
                Log("call refused (company): " + text);
                return Refused(text, "wrong company");
            }
        }
        if (action == "other") {
            m_returnValue = "0";
            m_outputCall = call.Format({{std::atoi(script->parameter.c_str()), OtherRecord(context)}});
            return AutomationReply::Success(AutomationValue::FromInt(0));
        }
        if (function->changesData)
            m_database->Begin();
        if (action == "edit")
            StandInEdit::Apply(context, call.function, script->parameter);
        outcome = function->handler(context);
        if (action == "slow")
            std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds(script->parameter)));
        timedOut = m_timeout > 0 && std::chrono::steady_clock::now() - started > std::chrono::milliseconds(m_timeout);
        if (function->changesData) {
            if (outcome.refused || timedOut)
                m_database->Rollback();
            else
                m_database->Commit();
        }
    } catch (const std::exception &exception) {
        m_database->Rollback();
        Log(std::string("call refused (database): ") + exception.what());
        outcome = context.Refuse(std::string("database error: ") + exception.what());
    }
    if (timedOut) {
        m_returnValue.clear();
        m_outputCall.clear();
        return AutomationReply::Success(AutomationValue::FromInt(-10));
    }
    if (outcome.refused)
        StandInScreenLog::Refusals().Append(text + "\t" + outcome.condition);
    if (action == "commit-die")
        ::_exit(ScriptedExitCode);

    std::map<int, std::string> outputs = outcome.refused ? std::map<int, std::string>() : outcome.outputs;
    if (action == "output") {
        const auto equals = script->parameter.find('=');
        if (equals != std::string::npos)
            outputs[std::atoi(script->parameter.substr(0, equals).c_str())] = script->parameter.substr(equals + 1);
    }
    m_returnValue = outcome.returnValue;
    if (action == "drop-outputs" && !outputs.empty()) {
        m_outputCall = call.Format(outputs, outputs.begin()->first);
    } else if (action == "foreign" && call.arguments.size() > 1) {
        StandInCall other = call;
        other.arguments[1].value += "X";
        m_outputCall = other.Format(outputs);
    } else {
        m_outputCall = call.Format(outputs);
    }
    if (action == "hang")
        std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds(script->parameter)));
    return AutomationReply::Success(AutomationValue::FromInt(0));
}
