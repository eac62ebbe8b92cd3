// Reload All Data: the reference data and the whole data set of the current view mode
// read again, with a warning when the synchronisation server is writing the mode's
// tables, and the queue's active saved filter applied again.

#include "shell/CMainFrame.h"

#include "document/CPlandoraDoc.h"
#include "model/ViewMode.h"
#include "queue/CListCtrlView.h"
#include "platform/ui/CResources.h"
#include "res/Resource.h"
#include "shell/CBusyGuard.h"

void CMainFrame::CheckTablesInUse(CPlandoraDoc &doc, std::initializer_list<const char *> tables)
{
    // Only the first table the synchronisation server is writing is reported.
    for (const char *table : tables) {
        if (doc.m_dataAccess.CheckInUse(table) == 1) {
            m_wndStatusBar.SetPaneText(PaneMessage, AfxLoadString(IDS_DATASET_INCOMPLETE));
            return;
        }
    }
}

void CMainFrame::OnReloadAllData()
{
    CBusyGuard busy(m_busy);
    CPlandoraDoc *doc = ActiveDocument();
    if (!doc)
        return;
    // A running synchronisation keeps its notice; anything else in the pane goes.
    if (doc->m_statusText != AfxLoadString(IDS_SYNC_BUSY))
        doc->m_statusText.Empty();
    doc->ReloadMasterData();

    const ViewMode mode = m_viewMode;
    const bool engineerView = HasEngineerRows(mode);
    if (mode == ViewMode::OrdersByEngineer)
        CheckTablesInUse(*doc, {"tssoc200", "tssoc206"});
    else if (engineerView)
        CheckTablesInUse(*doc, {"tssoc210", "tssoc206", "tssoc200"});
    if (engineerView) {
        CString types = doc->m_settings.avse;
        if (types.Trim().IsEmpty()) {
            doc->m_availabilityWindow = 0;
        } else {
            doc->m_availabilityWindow = 1;
            CheckRefreshWindow();
        }
    }
    // The command of the mode applies the active saved filter again.
    RunViewModeCommand(mode);
}
