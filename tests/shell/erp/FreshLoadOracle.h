#pragma once

// A second board on the same database: what a fresh load of a view shows, to hold the board
// under test against. The fresh load has the board's view mode, settings, timescale, saved
// filter, queue sort and order of Activities by Order; the two are compared as pictures
// (BoardPicture), with the intended differences set aside (IntendedDifferences).

#include "BoardPicture.h"
#include "IntendedDifferences.h"

#include "document/CPlandoraDoc.h"
#include "queue/CListCtrlView.h"
#include "shell/CMainFrame.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class FreshLoadOracle
{
public:
    // The queue's sort column is one for the process: while one lives, the second board's
    // fills leave the board's sort column as it was.
    class KeptSortColumn
    {
    public:
        KeptSortColumn() : m_column(CListCtrlView::CurrentSortColumn()) {}
        ~KeptSortColumn() { CListCtrlView::SetCurrentSortColumn(m_column); }
        KeptSortColumn(const KeptSortColumn &) = delete;
        KeptSortColumn &operator=(const KeptSortColumn &) = delete;

    private:
        int m_column;
    };

    // Opens the second board on the database of the connection text, with the settings of
    // the board under test. False (with a test failure) when it cannot.
    bool Open(const std::string &connectionString, const std::string &dsn, const CUserSettings &settings);
    void Close();

    // The fresh load's picture of the board's view.
    BoardPicture Load(const CMainFrame &board, const CPlandoraDoc &boardDoc);

    struct Outcome
    {
        // Every difference, one a line ("" when the board equals the fresh load).
        std::string differences;
        // The intended differences that were set aside.
        std::vector<std::string> setAside;
        // Neither a bar nor a queue row: a comparison that would hold whatever the board shows.
        bool freshShowsNothing = false;
        // The items (BoardPicture item keys) of the lines that differ.
        std::set<std::string> differingItems;
    };
    // lists: what the document's lists are held against instead of the fresh load's.
    Outcome Compare(CMainFrame &frame, CPlandoraDoc &doc, const IntendedDifferences::Context &context,
                    const std::vector<BoardPicture::Line> *lists = nullptr);
    // The context of a board whose history the caller does not follow.
    static IntendedDifferences::Context ContextOf(const CMainFrame &frame, const CPlandoraDoc &doc);

    // Every difference of the board from a fresh load of its view, as a test failure under
    // the given title. With lists given, the document's lists are held against them instead
    // (a change that leaves the lists as they were).
    void ExpectSameAsFreshLoad(CMainFrame &frame, CPlandoraDoc &doc, const std::string &what,
                               const std::vector<BoardPicture::Line> *lists = nullptr);
    // The same with the context of a board whose history the caller follows; the difference
    // named setAside must be one the comparison set something aside by.
    void ExpectSameAsFreshLoad(CMainFrame &frame, CPlandoraDoc &doc, const std::string &what,
                               const IntendedDifferences::Context &context, const std::string &setAside);

    // The second board: it also works as another planner's board on the same database.
    CPlandoraDoc &Document() { return m_doc; }
    CMainFrame &Frame() { return *m_frame; }
    // The second board's database access, and its door for a peer's changes (written with
    // their audit rows).
    CDataAccess &PeerAccess() { return m_doc.m_dataAccess; }
    CPlanningWrites &PeerWrites() { return m_doc.m_writes; }

private:
    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> m_frame;
};
