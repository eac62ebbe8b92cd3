// The document's read-back from the ERP: the ERP's state of an order, its activities, its
// assignment lines and its engineer lines, written into the planning tables.
//
// The ERP holds the truth after it has changed an order, but only an answer that is whole
// may replace what the tables hold. A failed or late call leaves the output empty, a text
// cut short or carrying a stray separator shifts every later field into the wrong column,
// and a record without its keys would be written to the wrong row or blank one. So every
// answer is checked as a whole before anything is written, and nothing of an answer that
// fails the check is written.

#include "document/CPlandoraDoc.h"
#include "platform/afx/UiThreadCheck.h"

#include "db/core/CErrorLog.h"
#include "erp/CRecordTakeOver.h"
#include "model/CAssignmentLine.h"
#include "model/CTokenizer.h"
#include "model/ValueConversions.h"

#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// The list flag with which the release looks in the queue activities too.
constexpr int QueueListFlag = 10;

// Lists separate their records by 0x01 and the fields of a record by 0x02.
constexpr char RecordSeparator = '\x01';
constexpr char FieldSeparator = '\x02';

// One record of a list answer (records separated by 0x01, fields by 0x02): what it is
// called in the log, and one letter per field for what the field must hold:
//   'p' a whole number above 0 (a key)
//   'k' a whole number, 0 or above (a key or a status)
//   'K' a text that is not empty (a key)
//   'n' empty or a number (times, flags)
struct ListFormat
{
    const char *what;
    const char *fields;
};

// acln, estm, pstm, pftm, lftm, asta, appo
constexpr ListFormat ActivityTimes{"activity", "pnnnnkn"};
// asln, acln, emno, dltm, actm, rjtm, pstm, pftm, astm, aftm, jctm, ltct
constexpr ListFormat AssignmentLines{"assignment line", "pkKnnnnnnnnn"};
// orno, asln, emno, acln
constexpr ListFormat EngineerLines{"engineer line", "KpKk"};

// One line in the program's error log, where the database failures of the same writes
// are found as well.
void Log(const char *operation, const CString &message)
{
    CErrorLog().Write(" " + CString(operation) + ": ", message, true);
}

CString Trimmed(CString text)
{
    text.Trim();
    return text;
}

// The call answered done: the ERP function's return value is 0. (The session turns an
// answer that is empty, not a number or not this call's into a failure value.)
bool IsDone(const CString &result)
{
    const CString trimmed = Trimmed(result);
    return !trimmed.IsEmpty() && StringToLong(trimmed) == 0;
}

bool IsNumber(const std::string &text, bool whole)
{
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(text[i]))) {
            digits = true;
        } else if (text[i] == '.' && !whole && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

bool FieldHolds(const std::string &value, char kind)
{
    switch (kind) {
    case 'p':
        return IsNumber(value, true) && value[0] != '-' && StringToLong(value.c_str()) > 0;
    case 'k':
        return IsNumber(value, true) && value[0] != '-';
    case 'K':
        return !Trimmed(value.c_str()).IsEmpty();
    case 'n':
        return value.empty() || IsNumber(value, false);
    default:
        return true;
    }
}

// The fields of one record; every separator ends exactly one field, so an empty field
// keeps its place.
std::vector<std::string> SplitFields(const CString &record)
{
    std::vector<std::string> fields(1);
    for (char c : record.Str()) {
        if (c == FieldSeparator)
            fields.emplace_back();
        else
            fields.back().push_back(c);
    }
    return fields;
}

// Empty when the record is whole, otherwise why it is not.
CString WhyNotWhole(const CString &record, const ListFormat &format)
{
    const std::vector<std::string> fields = SplitFields(record);
    const std::size_t expected = std::strlen(format.fields);
    if (fields.size() != expected)
        return CString::Formatted("has %d fields, not %d", static_cast<int>(fields.size()), static_cast<int>(expected));
    for (std::size_t i = 0; i < expected; ++i) {
        if (!FieldHolds(fields[i], format.fields[i]))
            return CString::Formatted("holds \"%s\" in field %d", fields[i].c_str(), static_cast<int>(i + 1));
    }
    return CString();
}

// The records of a list text: the blanks around it are the rest of the output placeholder,
// and runs of record separators count as one, so an empty record is no record.
std::vector<CString> SplitRecords(const CString &text)
{
    CTokenizer tokens;
    tokens.SetSource(Trimmed(text));
    tokens.AddDelimiter(RecordSeparator);
    std::vector<CString> records;
    while (const std::optional<CString> record = tokens.NextToken())
        records.push_back(*record);
    return records;
}

// The records of a list answer when the call was done and every record is whole;
// otherwise none, after one log line.
std::optional<std::vector<CString>> WholeRecords(const char *operation, const CServiceOrder &order,
                                                 const CString &result, const CString &text, const ListFormat &format)
{
    if (!IsDone(result)) {
        Log(operation, CString::Formatted("the ERP answered \"%s\" for order %s; nothing written",
                                          result.GetString(), order.orno.GetString()));
        return std::nullopt;
    }
    std::vector<CString> records = SplitRecords(text);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const CString why = WhyNotWhole(records[i], format);
        if (why.IsEmpty())
            continue;
        Log(operation, CString::Formatted("%s %d of order %s %s; nothing written", format.what,
                                          static_cast<int>(i + 1), order.orno.GetString(), why.GetString()));
        return std::nullopt;
    }
    // An empty list is an answer too: an order taken from the queue has no assignment or
    // engineer line yet. Nothing to write, and nothing wrong to log.
    return records;
}

// The steps every list read-back shares: the ERP's list for the order, checked whole, then
// each record written by write, which answers the log line of a record it could not write
// (empty when written or passed over). 1 when the answer was whole and every record written.
template<typename Call, typename Write>
int WriteEveryRecord(const char *operation, const CServiceOrder &order, Call &&call, const ListFormat &format,
                     Write &&write)
{
    CString text;
    const CString result = call(&text);
    const auto records = WholeRecords(operation, order, result, text, format);
    if (!records)
        return 0;
    int written = 1;
    for (const CString &record : *records) {
        const CString failure = write(record);
        if (failure.IsEmpty())
            continue;
        Log(operation, failure);
        written = 0;
    }
    return written;
}

// Re-reads the order from the tables, lays the ERP's order record over it and writes it.
int RefreshOrder(CDataAccess &data, CPlanningWrites &writes, CErpServiceSession &erp, const char *operation,
                 CServiceOrder order)
{
    if (data.GetOrder(order) != 1) {
        Log(operation, "order " + order.orno + " cannot be read from the planning tables; nothing written");
        return 0;
    }
    CString text;
    const CString result = erp.GetFullOrderDetails(order, &text);
    if (!IsDone(result)) {
        Log(operation, CString::Formatted("the ERP answered \"%s\" for order %s; nothing written",
                                          result.GetString(), order.orno.GetString()));
        return 0;
    }
    const std::optional<CServiceOrder> read = CRecordTakeOver::Order(text, order);
    if (!read) {
        Log(operation, "the ERP's record of order " + order.orno + " is not whole; nothing written");
        return 0;
    }
    return writes.WriteOrder(*read) == WriteOutcome::Done ? 1 : 0;
}

CString NotWrittenActivity(const CServiceOrder &order, int line)
{
    return CString::Formatted("activity %s/%d is not in the planning tables or cannot be written",
                              order.orno.GetString(), line);
}

// Lays the ERP's times of an activity over every element of it in list: the number of
// elements updated.
int LayOverElements(CServiceActivityList &list, const CServiceActivity &activity, const CString &record)
{
    int updated = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CServiceActivity &element = list.GetNext(pos);
        if (!element.IsSameActivity(activity))
            continue;
        element.ParseTimes(record);
        ++updated;
    }
    return updated;
}

} // namespace

int CPlandoraDoc::SyncOrderActivitiesFromErp(CServiceOrder order)
{
    AssertUiThread("document");
    return WriteEveryRecord(
        "SyncOrderActivitiesFromErp", order,
        [&](CString *text) { return m_erpSession.GetAllActivitiesDetails(order, text); }, ActivityTimes,
        [&](const CString &record) {
            CServiceActivity activity;
            activity.orno = order.orno;
            activity.ParseTimes(record);
            if (m_writes.WriteActivityTimes(activity) == WriteOutcome::Done)
                return CString();
            return NotWrittenActivity(order, activity.acln);
        });
}

int CPlandoraDoc::SyncOrderAssignmentsFromErp(CServiceOrder order)
{
    return WriteEveryRecord(
        "SyncOrderAssignmentsFromErp", order,
        [&](CString *text) { return m_erpSession.GetAllAssignmentsDetails(order, text); }, AssignmentLines,
        [&](const CString &record) {
            CServiceActivity line;
            line.orno = order.orno;
            line.ParseAssignmentLine(record);
            if (m_writes.WriteAssignmentLine(line) == WriteOutcome::Done)
                return CString();
            return CString::Formatted("assignment line %s/%d cannot be written", line.orno.GetString(), line.asln);
        });
}

int CPlandoraDoc::SyncEngineerDetailsFromErp(CServiceOrder order)
{
    constexpr const char *Operation = "SyncEngineerDetailsFromErp";
    const CString orderNumber = Trimmed(order.orno);
    return WriteEveryRecord(
        Operation, order, [&](CString *text) { return m_erpSession.GetAllEngineerDetails(order, text); },
        EngineerLines, [&](const CString &record) {
            CAssignmentLine line;
            line.FromString(record);
            // Each line names its order itself; a line of another order is not this
            // read-back's to write.
            if (Trimmed(line.orno) != orderNumber) {
                Log(Operation, CString::Formatted("engineer line %d names order %s, not %s; passed over", line.asln,
                                                  line.orno.GetString(), orderNumber.GetString()));
                return CString();
            }
            line.orno = order.orno;
            if (m_writes.WriteEngineerLine(line) == WriteOutcome::Done)
                return CString();
            return CString::Formatted("engineer line %s/%d cannot be written", line.orno.GetString(), line.asln);
        });
}

int CPlandoraDoc::RefreshOrderFromErp(CServiceOrder order)
{
    AssertUiThread("document");
    return RefreshOrder(m_dataAccess, m_writes, m_erpSession, "RefreshOrderFromErp", order);
}

int CPlandoraDoc::RefreshSavedOrderFromErp(CServiceOrder order)
{
    return RefreshOrder(m_dataAccess, m_writes, m_erpSession, "RefreshSavedOrderFromErp", order);
}

int CPlandoraDoc::RefreshReleasedActivitiesFromErp(CServiceOrder order, int listFlag)
{
    return WriteEveryRecord(
        "RefreshReleasedActivitiesFromErp", order,
        [&](CString *text) { return m_erpSession.GetAllActivitiesDetails(order, text); }, ActivityTimes,
        [&](const CString &record) {
            CServiceActivity activity;
            activity.orno = order.orno;
            activity.acln = StringToInt(record);
            if (!LayOverElements(m_chartActivities, activity, record) && listFlag == QueueListFlag)
                LayOverElements(m_queueActivities, activity, record);

            // The stored row, not a list's copy: others may have changed its description,
            // skills or priorities since the list was loaded. Its assignment lines keep the
            // times the ERP holds for them (the release moved none).
            if (m_dataAccess.LoadActivity(&activity)) {
                activity.ParseTimes(record);
                if (m_writes.WriteActivityKeepingLines(activity) == WriteOutcome::Done)
                    return CString();
            }
            return NotWrittenActivity(order, StringToInt(record));
        });
}
