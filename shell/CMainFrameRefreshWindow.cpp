#include "shell/CMainFrame.h"

#include "doc/CPlandoraDoc.h"
#include "platform/ui/CMessageBoxService.h"

namespace {

COleDateTime DayAt(const COleDateTime &value, int hour, int minute, int second)
{
    return COleDateTime(value.GetYear(), value.GetMonth(), value.GetDay(), hour, minute, second);
}

} // namespace

int CMainFrame::CheckRefreshWindow()
{
    if (!m_pDoc)
        return 0;
    CPlandoraDoc &doc = *m_pDoc;
    const COleDateTime &start = doc.m_settings.pbst;
    const COleDateTime &end = doc.m_settings.pbet;
    m_wndAvailabilityBar.GetDateRange(&doc.m_refreshFrom, &doc.m_refreshTo);

    if (doc.m_refreshFrom < start) {
        doc.m_refreshFrom = start;
        if (doc.m_getLatest)
            AfxMessageBox(CString("The From date cannot be earlier than the Start Date. Please refer to the User Settings."),
                          MB_OK);
        m_wndAvailabilityBar.GetFromPicker().SetTime(doc.m_refreshFrom);
    }
    if (doc.m_refreshTo > end) {
        doc.m_refreshTo = end;
        if (doc.m_getLatest)
            AfxMessageBox(CString("The To date cannot be later than the End Date. Please refer to the User Settings."),
                          MB_OK);
        m_wndAvailabilityBar.GetToPicker().SetTime(doc.m_refreshTo);
    }
    // A To typed before From (the calendar refuses it, typing does not): the two days
    // change places and the window still covers both of them whole.
    if (doc.m_refreshFrom > doc.m_refreshTo) {
        const COleDateTime from = doc.m_refreshFrom;
        doc.m_refreshFrom = DayAt(doc.m_refreshTo, 0, 0, 0);
        doc.m_refreshTo = DayAt(from, 23, 59, 59);
    }
    // Only an exchanged window can lie wholly before or after the horizon.
    const bool before = doc.m_refreshFrom < start && doc.m_refreshTo < end;
    const bool after = doc.m_refreshFrom > start && doc.m_refreshTo > end;
    return before || after ? 0 : 1;
}
