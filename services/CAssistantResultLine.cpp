#include "services/CAssistantResultLine.h"

#include "model/ValueConversions.h"

#include <cctype>

namespace {

// "YYYY/MM/DD HH:MM:SS" exactly: digits where digits belong and the
// separators in their places, so that reading by position cannot take a
// shifted field for a date.
bool HasDateTimeShape(const CString &text)
{
    static constexpr char pattern[] = "dddd/dd/dd dd:dd:dd";
    if (text.GetLength() != CAssistantResultLine::DateTextLength)
        return false;
    for (int index = 0; index < CAssistantResultLine::DateTextLength; ++index) {
        const char ch = text[index];
        if (pattern[index] == 'd') {
            if (!std::isdigit(static_cast<unsigned char>(ch)))
                return false;
        } else if (ch != pattern[index]) {
            return false;
        }
    }
    return true;
}

bool ReadDate(const CString &text, COleDateTime &date)
{
    if (!HasDateTimeShape(text))
        return false;
    date = ParseDateTimeString(text);
    if (!date.IsValid())
        return false;
    // A date that the calendar moved (31 February) is not the one written.
    return FormatDateTimeString(date) == text;
}

} // namespace

void CAssistantResultLine::Clear()
{
    *this = CAssistantResultLine();
}

bool CAssistantResultLine::Parse(const CString &line, bool engineerUsed)
{
    Clear();
    CString text = line;
    if (text.GetLength() > 0 && text[text.GetLength() - 1] == '\r')
        text = text.Left(text.GetLength() - 1);

    CString fields[5];
    int start = 0;
    for (int field = 0; field < 4; ++field) {
        const int separator = text.Find(';', start);
        if (separator < 0)
            return false;
        fields[field] = text.Mid(start, separator - start);
        start = separator + 1;
    }
    const int engineerEnd = text.Find(';', start);
    fields[4] = engineerEnd < 0 ? text.Mid(start) : text.Mid(start, engineerEnd - start);

    const CString &orderNumber = fields[0];
    CString engineer = fields[4];
    engineer.TrimRight(' ');
    if (orderNumber.IsEmpty() || orderNumber.GetLength() > MaxOrderNumberLength)
        return false;
    if (engineerUsed && (engineer.IsEmpty() || engineer.GetLength() > MaxEngineerLength))
        return false;
    const int activityLine = StringToInt(fields[1]);
    if (activityLine < 0)
        return false;
    COleDateTime plannedStart;
    COleDateTime plannedFinish;
    if (!ReadDate(fields[2], plannedStart) || !ReadDate(fields[3], plannedFinish))
        return false;

    m_orderNumber = orderNumber;
    m_activityLine = activityLine;
    m_plannedStart = fields[2];
    m_plannedFinish = fields[3];
    m_engineer = engineer;
    m_plannedStartDate = plannedStart;
    m_plannedFinishDate = plannedFinish;
    return true;
}
