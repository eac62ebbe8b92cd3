#include "chart/CGanttChart.h"

#include "db/core/BatchedKeyAnswers.h"
#include "db/planning/CDataAccess.h"
#include "chart/ChartColourMap.h"
#include "document/CPlandoraDoc.h"
#include "chart/RedrawOffScope.h"
#include "model/CCalendarLineList.h"
#include "model/CServiceEmployeeList.h"
#include "model/CTimeIntervalList.h"
#include "model/CUserSettings.h"
#include "model/CodeLookup.h"
#include "model/TimeIntervals.h"
#include "platform/afx/COleDateTimeSpan.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The calendars' lines in batched statements where the data layer has them.
BatchedKeyAnswers::RowAnswers<CCalendarLine> ReadCalendarsBatched(CPlandoraDoc &doc, const std::vector<CString> &codes,
                                                                  const COleDateTime &from, const COleDateTime &to)
{
    BatchedKeyAnswers::RowAnswers<CCalendarLine> answers;
    if (doc.m_dataAccess.BatchesKeyLookups())
        doc.m_dataAccess.LoadCalendarLinesOfCalendars(codes, doc.m_settings, from, to, &answers);
    return answers;
}

// The colour of a calendar line's block: the absence type's colour from the settings' map,
// else the settings' calendar colour; looked up once per run of one type.
class CalendarLineColours
{
public:
    explicit CalendarLineColours(const CUserSettings &settings) : m_settings(settings), m_colour(settings.bcsa) {}

    long Of(const CCalendarLine &line)
    {
        if (m_first || line.ract != m_previousType) {
            const int mapped = LookupColourMap(m_settings.cavb, WithoutTrailingBlanks(line.ract));
            m_colour = mapped >= 0 && mapped <= 0xFFFFFF ? mapped : m_settings.bcsa;
        }
        m_first = false;
        m_previousType = line.ract;
        return m_colour;
    }

private:
    const CUserSettings &m_settings;
    long m_colour;
    bool m_first = true;
    CString m_previousType;
};

// A calendar read takes whole days: from the first second of its window's first day to the
// last second of its last day. So the reads of two periods that meet within a day both give
// that day's lines, and the later read leaves out the lines an earlier one drew already.
class DrawnCalendarDays
{
public:
    explicit DrawnCalendarDays(const CTimeIntervalList &loaded)
    {
        for (POSITION pos = loaded.GetHeadPosition(); pos;) {
            const CTimeInterval &period = loaded.GetNext(pos);
            m_days.emplace_back(FirstSecond(period.from), LastSecond(period.to));
        }
    }

    bool Empty() const { return m_days.empty(); }
    // True when an earlier read gave the line: it meets one of the read days.
    bool Drawn(const CCalendarLine &line) const
    {
        for (const auto &[first, last] : m_days) {
            if (!(last < line.ustm) && !(line.uftm < first))
                return true;
        }
        return false;
    }

private:
    static COleDateTime FirstSecond(const COleDateTime &time)
    {
        return COleDateTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0);
    }
    static COleDateTime LastSecond(const COleDateTime &time)
    {
        return COleDateTime(time.GetYear(), time.GetMonth(), time.GetDay(), 23, 59, 59);
    }

    std::vector<std::pair<COleDateTime, COleDateTime>> m_days;
};

// AddCalendarBlocks for the lines of a batched read, used where they are.
void AddCalendarBlocksOfLines(CSchedOCX &chart, int row, const CUserSettings &settings,
                              const std::vector<CCalendarLine> &lines)
{
    CalendarLineColours colours(settings);
    for (const CCalendarLine &line : lines)
        chart.AddCalendarBlock(0, 4, 0, line.ustm, line.uftm, line.ahrs, 0, row, colours.Of(line));
}

} // namespace

void CGanttChart::LoadCalendarsForWindow()
{
    if (!m_doc)
        return;
    ComputeLoadDays();
    const int days = m_doc->m_loadDays;
    const CUserSettings &settings = m_doc->m_settings;
    const COleDateTime visible = m_doc->m_visibleStart;
    const bool atEdge = (visible == settings.pbst && visible.GetStatus() == settings.pbst.GetStatus())
        || (visible == settings.pbet && visible.GetStatus() == settings.pbet.GetStatus());
    const COleDateTime first = GetScaleStartTime(0);
    // Scrolling runs forward more often than back: the window reaches further ahead.
    const int before = atEdge ? days : days / 2;
    const int after = atEdge ? days : days + days / 2;
    LoadCalendarWindow(first - COleDateTimeSpan(before, 0, 0, 0), first + COleDateTimeSpan(after, 0, 0, 0));
}

bool CGanttChart::GetShownPeriod(COleDateTime &from, COleDateTime &to) const
{
    if (!m_doc)
        return false;
    from = GetScaleStartTime(0);
    to = GetScaleEndTime(0);
    if (!from.IsValid() || !to.IsValid())
        return false;
    const CUserSettings &settings = m_doc->m_settings;
    if (settings.pbst.IsValid() && from < settings.pbst)
        from = settings.pbst;
    if (settings.pbet.IsValid() && to > settings.pbet)
        to = settings.pbet;
    return from < to;
}

bool CGanttChart::IsShownPeriodLoaded() const
{
    COleDateTime from, to;
    return !GetShownPeriod(from, to) || FindEnclosingInterval(from, to, m_doc->m_loadedIntervals) == 0;
}

void CGanttChart::LoadCalendarWindow(COleDateTime from, COleDateTime to)
{
    if (!m_doc || !from.IsValid() || !to.IsValid())
        return;
    COleDateTime shownFrom, shownTo;
    if (GetShownPeriod(shownFrom, shownTo)) {
        if (shownFrom < from)
            from = shownFrom;
        if (shownTo > to)
            to = shownTo;
    }
    // Cut here, so that a window wholly outside the horizon reads nothing (the gap search
    // would take it for the whole horizon).
    const CUserSettings &settings = m_doc->m_settings;
    if (settings.pbst.IsValid() && from < settings.pbst)
        from = settings.pbst;
    if (settings.pbet.IsValid() && to > settings.pbet)
        to = settings.pbet;
    if (to < from)
        return;
    m_doc->m_calendarStart = from;
    m_doc->m_calendarEnd = to;

    CTimeIntervalList &loaded = m_doc->m_loadedIntervals;
    CTimeIntervalList free;
    GetFreeIntervals(from, to, loaded, free, settings.pbst, settings.pbet);
    bool recorded = false;
    for (POSITION pos = free.GetHeadPosition(); pos;) {
        const CTimeInterval part = free.GetNext(pos);
        m_doc->m_calendarStart = part.from;
        m_doc->m_calendarEnd = part.to;
        if (!LoadCalendarBlocksBeside(loaded))
            continue; // left free: the next load reads it again
        loaded.InsertSorted(part);
        recorded = true;
    }
    // Touching periods are joined, so that the enclosure test stays a one-period test.
    if (recorded)
        loaded.MergeAdjacent();
}

int CGanttChart::ReadCalendar(const CString &code, CCalendarLineList &lines, const COleDateTime &from,
                              const COleDateTime &to)
{
    if (m_calendarReader)
        return m_calendarReader(code, lines, from, to);
    return m_doc->m_dataAccess.LoadCalendarLines(code, m_doc->m_settings, &lines, from, to);
}

bool CGanttChart::LoadCalendarBlocks()
{
    return LoadCalendarBlocksBeside(CTimeIntervalList());
}

bool CGanttChart::LoadCalendarBlocksBeside(const CTimeIntervalList &loaded)
{
    if (!m_doc)
        return false;
    // Calendars in the order their first engineer comes; codes that differ only by
    // trailing blanks are one calendar.
    struct Calendar
    {
        CString code;
        std::vector<CString> engineers;
        CCalendarLineList lines;
        // The lines of the batched read, used where they are instead of copied.
        const std::vector<CCalendarLine> *batchedLines = nullptr;
        // The lines no earlier read drew, when earlier reads met this one's days.
        std::vector<CCalendarLine> newLines;
    };
    std::vector<Calendar> calendars;
    std::unordered_map<std::string, std::size_t> byCode;
    CServiceEmployeeList &engineers = m_doc->m_engineers;
    for (POSITION pos = engineers.GetHeadPosition(); pos;) {
        const CServiceEmployee &engineer = engineers.GetNext(pos);
        const std::string code = WithoutTrailingBlanks(engineer.ccal).Str();
        auto found = byCode.find(code);
        if (found == byCode.end()) {
            found = byCode.emplace(code, calendars.size()).first;
            calendars.push_back(Calendar{engineer.ccal, {}, {}, nullptr, {}});
        }
        calendars[found->second].engineers.push_back(engineer.emno);
    }

    // Every calendar is read before any block is drawn: a failed read leaves the window
    // without blocks, so it is not taken for loaded.
    std::vector<CString> codes;
    for (const Calendar &calendar : calendars)
        codes.push_back(calendar.code);
    COleDateTime from, to;
    from = m_doc->m_calendarStart;
    to = m_doc->m_calendarEnd;
    // A reader set in place of the database's is asked calendar by calendar.
    const BatchedKeyAnswers::RowAnswers<CCalendarLine> batched = m_calendarReader
        ? BatchedKeyAnswers::RowAnswers<CCalendarLine>{}
        : ReadCalendarsBatched(*m_doc, codes, from, to);
    for (Calendar &calendar : calendars) {
        const auto answer = batched.find(calendar.code.Str());
        if (answer != batched.end()) {
            calendar.batchedLines = &answer->second;
            continue;
        }
        if (ReadCalendar(calendar.code, calendar.lines, from, to) == 0)
            return false;
    }
    const DrawnCalendarDays drawn(loaded);
    if (!drawn.Empty()) {
        for (Calendar &calendar : calendars) {
            const auto keep = [&](const CCalendarLine &line) {
                if (!drawn.Drawn(line))
                    calendar.newLines.push_back(line);
            };
            if (calendar.batchedLines)
                std::for_each(calendar.batchedLines->begin(), calendar.batchedLines->end(), keep);
            else
                for (POSITION pos = calendar.lines.GetHeadPosition(); pos;)
                    keep(calendar.lines.GetNext(pos));
            calendar.batchedLines = &calendar.newLines;
        }
    }
    RedrawOffScope redraw(*this);
    for (Calendar &calendar : calendars) {
        for (const CString &engineer : calendar.engineers) {
            const int row = FindRow(engineer);
            if (row == -1)
                continue;
            if (calendar.batchedLines)
                AddCalendarBlocksOfLines(*this, row, m_doc->m_settings, *calendar.batchedLines);
            else
                AddCalendarBlocks(row, calendar.lines);
        }
    }
    return true;
}

void CGanttChart::AddCalendarBlocks(const int &row, const CCalendarLineList &lines)
{
    if (!m_doc)
        return;
    CalendarLineColours colours(m_doc->m_settings);
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        const CCalendarLine &line = lines.GetNext(pos);
        AddCalendarBlock(0, 4, 0, line.ustm, line.uftm, line.ahrs, 0, row, colours.Of(line));
    }
}
