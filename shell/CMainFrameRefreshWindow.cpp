#include "shell/CMainFrame.h"

#include "document/CPlandoraDoc.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"

namespace {

COleDateTime DayAt(const COleDateTime &value, int hour, int minute, int second)
{
    return COleDateTime(value.GetYear(), value.GetMonth(), value.GetDay(), hour, minute, second);
}

COleDateTime DayOf(const COleDateTime &value)
{
    return DayAt(value, 0, 0, 0);
}

} // namespace

void CMainFrame::TellRefreshWindowCorrection(const CString &text)
{
    if (!m_pDoc || !m_pDoc->m_getLatest)
        return;
    // The refresh timer's run asks nothing: the planner reads in the status bar why the
    // pickers moved.
    if (m_latestDataFromTimer) {
        if (!m_refreshWindowNote.IsEmpty())
            m_refreshWindowNote += " ";
        m_refreshWindowNote += text;
        m_wndStatusBar.SetPaneText(PaneMessage, m_refreshWindowNote);
        return;
    }
    AfxMessageBox(text, MB_OK);
}

void CMainFrame::KeepInsideHorizon(COleDateTime &from, COleDateTime &to) const
{
    const CPlandoraDoc *doc = ActiveDocument();
    if (!doc)
        return;
    const COleDateTime &start = doc->m_settings.pbst;
    const COleDateTime &end = doc->m_settings.pbet;
    if (!start.IsValid() || !end.IsValid() || end < start || !from.IsValid() || !to.IsValid())
        return;
    // Whole days, as the pickers show them: the horizon's first and last day are inside.
    const COleDateTime first = DayOf(start);
    const COleDateTime last = DayOf(end);
    const auto inside = [&](const COleDateTime &day) { return day < first ? first : last < day ? last : day; };
    from = inside(DayOf(from));
    to = inside(DayOf(to));
}

void CMainFrame::KeepPickersInsideHorizon()
{
    CDateTimeCtrl &fromPicker = m_wndAvailabilityBar.GetFromPicker();
    CDateTimeCtrl &toPicker = m_wndAvailabilityBar.GetToPicker();
    COleDateTime from;
    COleDateTime to;
    if (!fromPicker.GetTime(from) || !toPicker.GetTime(to))
        return;
    COleDateTime keptFrom = from;
    COleDateTime keptTo = to;
    KeepInsideHorizon(keptFrom, keptTo);
    if (DayOf(keptFrom) != DayOf(from))
        fromPicker.SetTime(keptFrom);
    if (DayOf(keptTo) != DayOf(to))
        toPicker.SetTime(keptTo);
}

int CMainFrame::CheckRefreshWindow()
{
    if (!m_pDoc)
        return 0;
    CPlandoraDoc &doc = *m_pDoc;
    const COleDateTime &start = doc.m_settings.pbst;
    const COleDateTime &end = doc.m_settings.pbet;
    m_wndAvailabilityBar.GetDateRange(&doc.m_refreshFrom, &doc.m_refreshTo);
    m_refreshWindowNote.Empty();

    // The pickers show days and the horizon has its hours (a relative horizon starts at the
    // time of day of the start-up): a picker is outside only when its day is, so a window
    // set to the horizon's first or last day passes every later check. Its hours outside
    // the horizon are cut without a word.
    if (DayOf(doc.m_refreshFrom) < DayOf(start)) {
        doc.m_refreshFrom = start;
        TellRefreshWindowCorrection(AfxLoadString(IDS_FROM_BEFORE_HORIZON));
        m_wndAvailabilityBar.GetFromPicker().SetTime(doc.m_refreshFrom);
    } else if (doc.m_refreshFrom < start) {
        doc.m_refreshFrom = start;
    }
    if (DayOf(doc.m_refreshTo) > DayOf(end)) {
        doc.m_refreshTo = end;
        TellRefreshWindowCorrection(AfxLoadString(IDS_TO_AFTER_HORIZON));
        m_wndAvailabilityBar.GetToPicker().SetTime(doc.m_refreshTo);
    } else if (doc.m_refreshTo > end) {
        doc.m_refreshTo = end;
    }
    // A To typed before From (the calendar refuses it, typing does not): the two days
    // change places and the window still covers both of them whole.
    if (doc.m_refreshFrom > doc.m_refreshTo) {
        const COleDateTime from = doc.m_refreshFrom;
        doc.m_refreshFrom = DayAt(doc.m_refreshTo, 0, 0, 0);
        doc.m_refreshTo = DayAt(from, 23, 59, 59);
        // Whole days again: on the horizon's first or last day they keep to its hours.
        if (doc.m_refreshFrom < start && DayOf(doc.m_refreshFrom) == DayOf(start))
            doc.m_refreshFrom = start;
        if (doc.m_refreshTo > end && DayOf(doc.m_refreshTo) == DayOf(end))
            doc.m_refreshTo = end;
    }
    // Only an exchanged window can lie wholly before or after the horizon.
    const bool before = doc.m_refreshFrom < start && doc.m_refreshTo < end;
    const bool after = doc.m_refreshFrom > start && doc.m_refreshTo > end;
    return before || after ? 0 : 1;
}
