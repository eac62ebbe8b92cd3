// The board that follows the walk: a third board on the same database, open on a view of its
// own, that learns of what the walking board and the other parties change only as another
// planner's board does, by Get Latest Data, which reads the audit rows every change writes
// in its transaction. A change stored without them reaches the ERP and a fresh load, but not
// the boards that are open: the follower then differs from a fresh load of its view.

#include "WalkBoard.h"

#include "model/ViewMode.h"
#include "res/Resource.h"

#include <chrono>

namespace {

// The follower shows orders and activities by engineer in turn: orders learn of changes by
// the orders' audit rows, activities by the activities' and the assignment lines'.
ViewMode OtherFollowerView(ViewMode mode)
{
    return mode == ViewMode::OrdersByEngineer ? ViewMode::ActivitiesByEngineer : ViewMode::OrdersByEngineer;
}

std::string ViewName(ViewMode mode)
{
    return mode == ViewMode::OrdersByEngineer ? "Service Orders by Engineer" : "Activities by Engineer";
}

} // namespace

bool WalkBoard::OpenFollower()
{
    if (!m_follower.Open(m_database->ConnectionString(), m_database->Dsn(), m_doc.m_settings))
        return false;
    m_follower.Document().m_company = 100;
    LoadFollower(ViewMode::OrdersByEngineer);
    return true;
}

void WalkBoard::LoadFollower(ViewMode mode)
{
    const FreshLoadOracle::KeptSortColumn keptSortColumn;
    CMainFrame &frame = m_follower.Frame();
    m_follower.Document().m_planningMethod = m_doc.m_planningMethod;
    frame.m_viewMode = mode;
    frame.m_previousViewMode = mode;
    frame.RunViewModeCommand(mode);
    // Its planner fetches the changes of the whole planning horizon.
    frame.GetAvailabilityBar().SetDateRange(m_follower.Document().m_settings.pbst,
                                            m_follower.Document().m_settings.pbet);
    // A full load shows what no audit row tells.
    m_following = Following();
    m_following.loadedUtc = NowUtc();
    for (CAdoRecordsetPtr rows = Query("SELECT orno FROM tssoc200 WHERE ityn <> 0"); !rows->IsEOF(); rows->MoveNext())
        m_following.interruptedAtLoad.insert(Trimmed(rows->GetText(0)));
}

void WalkBoard::NoteForFollower(const ActionRecord &record)
{
    m_following.changed.insert(record.orders.begin(), record.orders.end());
    m_following.changed.insert(m_changedElsewhere.begin(), m_changedElsewhere.end());
    m_following.transferred.insert(m_transferred.begin(), m_transferred.end());
    m_following.linesGoneUnshown.insert(m_linesGoneUnshown.begin(), m_linesGoneUnshown.end());
    m_linesGoneUnshown.clear();
    // The audit row refused with the board's write: the board told that others see the
    // change with their next full load.
    if (record.fault.rfind("inserts into", 0) == 0)
        m_following.storedWithoutAudit.insert(record.orders.begin(), record.orders.end());
}

std::string WalkBoard::AuditRowsSinceLoad(ViewMode mode, const std::set<std::string> &items)
{
    // The orders views find changes by the orders' audit rows, the activity views by the
    // activities' and the assignment lines'.
    const std::vector<std::string> tables = mode == ViewMode::OrdersByEngineer
                                                ? std::vector<std::string>{"tssoc200_audit"}
                                                : std::vector<std::string>{"tssoc210_audit", "tssoc206_audit"};
    std::string text;
    for (const std::string &item : items) {
        text += "\n  " + item + ", the audit rows since the other board's load (" + m_following.loadedUtc + " UTC):";
        for (const std::string &table : tables) {
            const std::string count = Read("SELECT COUNT(*) FROM " + table + " WHERE orno = '" + item
                                           + "' AND time >= '" + m_following.loadedUtc + "'");
            text += " " + table + " " + (count.empty() || count == "0" ? std::string("none") : count);
        }
    }
    return text;
}

std::string WalkBoard::Follow()
{
    const auto start = std::chrono::steady_clock::now();
    CMainFrame &frame = m_follower.Frame();
    CPlandoraDoc &doc = m_follower.Document();
    const ViewMode mode = frame.m_viewMode;
    {
        const FreshLoadOracle::KeptSortColumn keptSortColumn;
        frame.UpdateCommandUI();
        frame.RunFrameCommand(ID_GET_LATEST_DATA);
    }
    // Get Latest Data in the activity views brings a changed activity of an interrupted order
    // as a bar where its engineer has a row; a full load lists it in the queue.
    for (const std::string &order : m_following.changed) {
        const bool interrupted = Interrupted(order);
        if (ShowsActivities(mode) && interrupted)
            m_following.interruptedAsBars.insert(order);
        else
            m_following.interruptedAsBars.erase(order);
        if (interrupted != (m_following.interruptedAtLoad.count(order) > 0))
            m_following.interruptionChanged.insert(order);
    }
    m_following.changed.clear();

    IntendedDifferences::Context context = FreshLoadOracle::ContextOf(frame, doc);
    // The follower is held to what it got, not to where its queue's rows stand: Get Latest
    // Data adds the rows it brings at the end of an unsorted queue.
    context.queueMovedByHand = true;
    context.transferredItems = m_following.transferred;
    context.activityLinesGoneUnshown = m_following.linesGoneUnshown;
    context.interruptedAsBars = m_following.interruptedAsBars;
    context.interruptionChanged = m_following.interruptionChanged;
    context.storedWithoutAudit = m_following.storedWithoutAudit;
    const FreshLoadOracle::Outcome outcome = m_fresh.Compare(frame, doc, context);
    std::string differences;
    if (!outcome.differences.empty()) {
        std::string items;
        for (const std::string &item : outcome.differingItems)
            items += (items.empty() ? "" : ", ") + item;
        differences = "\n  the other board (" + ViewName(mode) + ") did not get " + (items.empty() ? "a change" : items)
                    + " by Get Latest Data: it differs from a fresh load of its view"
                    + AuditRowsSinceLoad(mode, outcome.differingItems) + outcome.differences;
    }
    // The next round in the other view, from a full load.
    LoadFollower(OtherFollowerView(mode));
    m_report.Followed(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                      outcome.setAside);
    return differences;
}
