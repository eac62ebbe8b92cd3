#include "FreshLoadOracle.h"

#include "board/CPlandoraView.h"
#include "queue/CListCtrlView.h"
#include "res/Resource.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <sstream>

namespace {

// What differs between two lines of one record: the fields (list records) or the " | "
// parts (bars, queue rows) that are not the same.
std::string PartsThatDiffer(const BoardPicture::Line &fresh, const BoardPicture::Line &seen)
{
    std::vector<std::pair<std::string, std::string>> a, b;
    if (!fresh.fields.empty() && !seen.fields.empty()) {
        for (const BoardPicture::Line::Field &field : fresh.fields)
            a.emplace_back(field.name, field.value);
        for (const BoardPicture::Line::Field &field : seen.fields)
            b.emplace_back(field.name, field.value);
    } else {
        const auto split = [](const std::string &text, std::vector<std::pair<std::string, std::string>> &parts) {
            std::size_t at = 0;
            for (int index = 0;; ++index) {
                const std::size_t end = text.find(" | ", at);
                parts.emplace_back("part " + std::to_string(index), text.substr(at, end - at));
                if (end == std::string::npos)
                    break;
                at = end + 3;
            }
        };
        split(fresh.text, a);
        split(seen.text, b);
    }
    std::string text;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string name = i < a.size() ? a[i].first : b[i].first;
        const std::string freshValue = i < a.size() ? a[i].second : "-";
        const std::string seenValue = i < b.size() ? b[i].second : "-";
        if (freshValue != seenValue)
            text += " " + name + ": fresh '" + freshValue + "' board '" + seenValue + "';";
    }
    return text;
}

// Lines of the fresh load missing from the board, and the other way round; the items of
// those lines are added to differing. A line of the same record on both sides is told as
// the parts that differ.
void AddSetDifferences(const char *part, const std::vector<BoardPicture::Line> &fresh,
                       const std::vector<BoardPicture::Line> &seen, std::ostringstream &text,
                       std::set<std::string> &differing)
{
    std::vector<BoardPicture::Line> missing, extra;
    std::set_difference(fresh.begin(), fresh.end(), seen.begin(), seen.end(), std::back_inserter(missing));
    std::set_difference(seen.begin(), seen.end(), fresh.begin(), fresh.end(), std::back_inserter(extra));
    const auto sameRecord = [](const BoardPicture::Line &a, const BoardPicture::Line &b) {
        return !a.record.empty() && a.record == b.record && a.head == b.head;
    };
    for (const BoardPicture::Line &line : missing) {
        differing.insert(line.item);
        const auto other = std::find_if(extra.begin(), extra.end(), [&](const auto &e) { return sameRecord(line, e); });
        if (other != extra.end()) {
            text << "\n  " << part << " " << (line.head.empty() ? line.record : line.head) << " differs:"
                 << PartsThatDiffer(line, *other);
            extra.erase(other);
            continue;
        }
        text << "\n  " << part << ", fresh load: " << line.text;
    }
    for (const BoardPicture::Line &line : extra) {
        text << "\n  " << part << ", board:      " << line.text;
        differing.insert(line.item);
    }
}

// Everything both pictures show of the items that differ, to read the differences by.
void AddContext(const std::set<std::string> &items, const BoardPicture &fresh, const BoardPicture &seen,
                std::ostringstream &text)
{
    for (const std::string &item : items) {
        if (item.empty())
            continue;
        text << "\n  all of " << item << ":";
        for (const auto &[side, picture] : {std::pair<const char *, const BoardPicture *>{"fresh load", &fresh},
                                            {"board", &seen}}) {
            int shown = 0;
            for (const std::vector<BoardPicture::Line> *lines : {&picture->bars, &picture->queueRows, &picture->lists}) {
                for (const BoardPicture::Line &line : *lines) {
                    if (line.item == item) {
                        text << "\n    " << side << ": " << line.text;
                        ++shown;
                    }
                }
            }
            if (shown == 0)
                text << "\n    " << side << ": nothing";
        }
    }
}

// Lines that stand in other places (or are missing) in an ordered part.
void AddOrderDifferences(const char *part, const std::vector<BoardPicture::Line> &fresh,
                         const std::vector<BoardPicture::Line> &seen, std::ostringstream &text,
                         std::set<std::string> &differing)
{
    if (fresh == seen)
        return;
    std::vector<BoardPicture::Line> freshSorted = fresh, seenSorted = seen;
    std::sort(freshSorted.begin(), freshSorted.end());
    std::sort(seenSorted.begin(), seenSorted.end());
    if (freshSorted != seenSorted) {
        AddSetDifferences(part, freshSorted, seenSorted, text, differing);
        return;
    }
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        if (!(fresh[i] == seen[i]))
            differing.insert(fresh[i].item);
        if (!(fresh[i] == seen[i]))
            text << "\n  " << part << " " << i << ", fresh load: " << fresh[i].text << "\n  " << part << " " << i
                 << ", board:      " << seen[i].text;
    }
}

} // namespace

bool FreshLoadOracle::Open(const std::string &connectionString, const std::string &dsn, const CUserSettings &settings)
{
    // Its queue view starts with no sort column, which the board's keeps.
    const KeptSortColumn keptSortColumn;
    CDataAccess &access = m_doc.m_dataAccess;
    const int opened = access.OpenCommunication(CUserSettings(), ConnectionValue(connectionString, "uid").c_str(),
                                                ConnectionValue(connectionString, "pwd").c_str(), dsn.c_str(), "",
                                                "1");
    EXPECT_EQ(1, opened);
    if (opened != 1)
        return false;
    access.SetDialect(CDataAccessCore::SqlServer);
    access.ChangeSettingsForDatabase("");
    m_doc.m_settings = settings;
    m_doc.ReloadMasterData();
    m_doc.m_fontName = "Arial";
    m_frame = std::make_unique<CMainFrame>();
    EXPECT_TRUE(m_frame->CreateFrame(&m_doc, false, false));
    m_frame->FindViewsAndShowHost();
    m_doc.SetViewState(m_frame.get());
    m_frame->GetChartView()->SetBoardFrame(m_frame.get());
    m_frame->GetChartView()->OnInitialUpdate();
    m_frame->GetQueueView()->SetFrame(m_frame.get());
    return true;
}

void FreshLoadOracle::Close()
{
    if (!m_frame)
        return;
    m_doc.SetViewState(nullptr);
    m_frame.reset();
}

BoardPicture FreshLoadOracle::Load(const CMainFrame &board, const CPlandoraDoc &boardDoc)
{
    const KeptSortColumn keptSortColumn;
    // The view's command run again, not a switch: nothing is restored or reset on the way.
    const ViewMode mode = board.m_viewMode;
    m_frame->m_viewMode = mode;
    m_frame->m_previousViewMode = mode;
    m_frame->m_orderPreset = 0;
    m_frame->m_activitiesByOrderOrder = board.m_activitiesByOrderOrder;
    m_frame->m_timescaleMode = board.m_timescaleMode;
    m_doc.m_settings = boardDoc.m_settings;
    m_doc.m_savedSettings = boardDoc.m_savedSettings;
    m_doc.m_timescale = boardDoc.m_timescale;
    m_doc.m_savedTimescale = boardDoc.m_savedTimescale;
    m_doc.m_refreshFrom = boardDoc.m_refreshFrom;
    m_doc.m_refreshTo = boardDoc.m_refreshTo;
    // The saved filter the board has applied: the mode's command applies it again.
    m_doc.m_activeFilter = boardDoc.m_activeFilter;
    // The queue's sort column as the board's queue keeps it across fills.
    m_frame->GetQueueView()->m_lastSortColumn = board.GetQueueView()->m_lastSortColumn;
    m_frame->RunViewModeCommand(mode);

    CListCtrlView &queue = *m_frame->GetQueueView();
    if (HasQueue(mode)) {
        // A header click sorts by its own comparison (the status column by status rank)
        // and may turn the direction until the next fill: the same clicks on the fresh
        // queue sort it so as well.
        const CListCtrlView &boardQueue = *board.GetQueueView();
        const int column = CListCtrlView::CurrentSortColumn();
        if (column >= 0 && queue.m_sortCompareType != boardQueue.m_sortCompareType)
            queue.OnColumnClick(column);
        if (column >= 0 && queue.m_sortAscending != boardQueue.m_sortAscending)
            queue.OnColumnClick(column);
    }
    return BoardPicture::Take(*m_frame, m_doc);
}

IntendedDifferences::Context FreshLoadOracle::ContextOf(const CMainFrame &, const CPlandoraDoc &doc)
{
    IntendedDifferences::Context context;
    context.queueSorted = doc.m_settings.dspr != 0;
    context.horizonFrom = doc.m_settings.pbst.Format("%Y-%m-%d").Str();
    context.horizonTo = doc.m_settings.pbet.Format("%Y-%m-%d").Str();
    return context;
}

FreshLoadOracle::Outcome FreshLoadOracle::Compare(CMainFrame &frame, CPlandoraDoc &doc,
                                                  const IntendedDifferences::Context &context,
                                                  const std::vector<BoardPicture::Line> *lists)
{
    BoardPicture fresh = Load(frame, doc);
    if (lists)
        fresh.lists = *lists;
    BoardPicture seen = BoardPicture::Take(frame, doc);
    Outcome outcome;
    outcome.freshShowsNothing = fresh.bars.empty() && fresh.queueRows.empty();
    outcome.setAside = IntendedDifferences::SetAside(context, seen, fresh);
    std::ostringstream text;
    std::set<std::string> differing;
    AddOrderDifferences("chart row", fresh.rows, seen.rows, text, differing);
    AddSetDifferences("bar", fresh.bars, seen.bars, text, differing);
    AddOrderDifferences("queue row", fresh.queueRows, seen.queueRows, text, differing);
    AddSetDifferences("list", fresh.lists, seen.lists, text, differing);
    if (differing.size() <= 5)
        AddContext(differing, fresh, seen, text);
    outcome.differences = text.str();
    differing.erase("");
    outcome.differingItems = differing;
    return outcome;
}

void FreshLoadOracle::ExpectSameAsFreshLoad(CMainFrame &frame, CPlandoraDoc &doc, const std::string &what,
                                            const std::vector<BoardPicture::Line> *lists)
{
    const Outcome outcome = Compare(frame, doc, ContextOf(frame, doc), lists);
    EXPECT_FALSE(outcome.freshShowsNothing) << what << ": the fresh load shows nothing";
    EXPECT_TRUE(outcome.differences.empty()) << what << ":" << outcome.differences;
}

void FreshLoadOracle::ExpectSameAsFreshLoad(CMainFrame &frame, CPlandoraDoc &doc, const std::string &what,
                                            const IntendedDifferences::Context &context, const std::string &setAside)
{
    const Outcome outcome = Compare(frame, doc, context);
    EXPECT_FALSE(outcome.freshShowsNothing) << what << ": the fresh load shows nothing";
    EXPECT_TRUE(outcome.differences.empty()) << what << ":" << outcome.differences;
    EXPECT_NE(std::find(outcome.setAside.begin(), outcome.setAside.end(), setAside), outcome.setAside.end())
        << what << ": the board does not differ from a fresh load by \"" << setAside << "\"";
}
