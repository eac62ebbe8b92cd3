#include "erp/CRecordTakeOver.h"

#include "erp/CErpSession.h"
#include "model/CRecordText.h"
#include "model/ValueConversions.h"

#include <string>
#include <vector>

namespace {

// Blanks around a text are the rest of the output placeholder.
CString Trimmed(const CString &text)
{
    CString trimmed = text;
    trimmed.Trim();
    return trimmed;
}

bool HasFieldCount(const CString &text, bool fieldSeparatorOnly, int expected, const char *what)
{
    const int count = CRecordTakeOver::CountFields(text, fieldSeparatorOnly);
    if (count == expected)
        return true;
    if (count == 0)
        CErpSession::Log(CString("no ") + what + " record: the ERP left no record text");
    else
        CErpSession::Log(CString::Formatted("no %s record: the ERP text has %d fields, not %d", what, count, expected));
    return false;
}

// A whole record whose numbers the board cannot store (a duration of "inf" or "0x10") is no
// record either: written back, the database would refuse it or hold another value.
bool NumbersReadable(bool readable, const char *what)
{
    if (!readable)
        CErpSession::Log(CString("no ") + what + " record: a number of the ERP text is not a decimal number");
    return readable;
}

} // namespace

int CRecordTakeOver::CountFields(const CString &text, bool fieldSeparatorOnly)
{
    const CString trimmed = Trimmed(text);
    if (trimmed.IsEmpty())
        return 0;
    int count = 1;
    for (char c : trimmed.Str()) {
        if (c == CRecordText::FieldSeparator || (!fieldSeparatorOnly && c == CRecordText::AlternateSeparator))
            ++count;
    }
    return count;
}

std::optional<CServiceOrder> CRecordTakeOver::Order(const CString &text, const CServiceOrder &asked)
{
    if (!HasFieldCount(text, false, OrderFieldCount, "order"))
        return std::nullopt;
    CServiceOrder order = asked;
    bool readable = true;
    order.FromString(text, &readable);
    if (!NumbersReadable(readable, "order"))
        return std::nullopt;
    return order;
}

namespace {

std::optional<CServiceActivity> TakeActivity(const CString &text, const CServiceActivity &asked, bool sameLine)
{
    if (!HasFieldCount(text, true, CRecordTakeOver::ActivityFieldCount, "activity"))
        return std::nullopt;
    CServiceActivity activity = asked;
    bool readable = true;
    activity.FromString(text, &readable);
    if (!NumbersReadable(readable, "activity"))
        return std::nullopt;
    if (activity.orno != asked.orno || activity.acln != asked.acln || (sameLine && activity.asln != asked.asln)) {
        CErpSession::Log(CString::Formatted("no activity record: the ERP answered %s/%d/%d for %s/%d/%d",
                                            activity.orno.GetString(), activity.acln, activity.asln,
                                            asked.orno.GetString(), asked.acln, asked.asln));
        return std::nullopt;
    }
    return activity;
}

} // namespace

std::optional<CServiceActivity> CRecordTakeOver::Activity(const CString &text, const CServiceActivity &asked)
{
    return TakeActivity(text, asked, true);
}

std::optional<CServiceActivity> CRecordTakeOver::RescheduledActivity(const CString &text,
                                                                     const CServiceActivity &asked)
{
    return TakeActivity(text, asked, false);
}

std::optional<CSpcPlan> CRecordTakeOver::Plan(const CString &text, const CSpcPlan &asked)
{
    if (!HasFieldCount(text, false, PlanFieldCount, "planned activity"))
        return std::nullopt;
    CSpcPlan plan = asked;
    bool readable = true;
    plan.FromString(text, &readable);
    if (!NumbersReadable(readable, "planned activity"))
        return std::nullopt;
    if (!plan.IsSameKey(asked)) {
        CErpSession::Log(CString::Formatted("no planned activity record: the ERP answered %s/%s/%d for %s/%s/%d",
                                            plan.ccfg.GetString(), plan.crac.GetString(), plan.aseq,
                                            asked.ccfg.GetString(), asked.crac.GetString(), asked.aseq));
        return std::nullopt;
    }
    return plan;
}

std::optional<int> CRecordTakeOver::EngineerLine(const CString &assignments, int activityLine, const CString &engineer)
{
    const CString wanted = Trimmed(engineer);
    if (wanted.IsEmpty())
        return std::nullopt;
    std::vector<std::string> fields(1);
    auto match = [&]() -> std::optional<int> {
        if (fields.size() < 3 || StringToLong(fields[1].c_str()) != activityLine
            || Trimmed(fields[2].c_str()) != wanted)
            return std::nullopt;
        const long line = StringToLong(fields[0].c_str());
        return line > 0 ? std::optional<int>(static_cast<int>(line)) : std::nullopt;
    };
    // The trimmed text is held here: a range over a temporary's member would end with it.
    const CString text = Trimmed(assignments);
    for (char c : text.Str()) {
        if (c == CRecordText::FieldSeparator) {
            if (const auto line = match())
                return line;
            fields.assign(1, std::string());
        } else if (c == CRecordText::AlternateSeparator) {
            fields.emplace_back();
        } else {
            fields.back().push_back(c);
        }
    }
    return match();
}
