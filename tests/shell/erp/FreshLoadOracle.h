#pragma once

// A second board on the same database: what a fresh load of a view shows, to hold the board
// under test against. A picture is the board's bars (row key, user texts, label, lane), its
// rows (key, name, height), the queue's rows (every cell) and the document's lists of the
// view (each record's keys, engineer, status and planned times), each sorted, and the
// queue's items in the order it shows them.

#include "doc/CPlandoraDoc.h"
#include "shell/CMainFrame.h"

#include <memory>
#include <string>
#include <vector>

class FreshLoadOracle
{
public:
    struct Picture
    {
        std::vector<std::string> bars;
        std::vector<std::string> rows;
        std::vector<std::string> queueRows;
        std::vector<std::string> queueOrder;
        std::vector<std::string> lists;
    };

    // Opens the second board on the database of the connection text, with the settings of
    // the board under test. False (with a test failure) when it cannot.
    bool Open(const std::string &connectionString, const std::string &dsn, const CUserSettings &settings);
    void Close();

    // The picture of a board as it stands.
    static Picture Take(CMainFrame &frame, CPlandoraDoc &doc);
    // The fresh load's picture of the view mode, with the given settings.
    Picture Load(ViewMode viewMode, const CUserSettings &settings);

    // Every difference of the board from a fresh load of its view mode, as a test failure
    // under the given title. With lists given, the document's lists are held against them
    // instead (a change that leaves the lists as they were).
    void ExpectSameAsFreshLoad(CMainFrame &frame, CPlandoraDoc &doc, const std::string &what,
                               const std::vector<std::string> *lists = nullptr);

    // The second board's database access, and its door for a peer's changes (written with
    // their audit rows).
    CDataAccess &PeerAccess() { return m_doc.m_dataAccess; }
    CPlanningWrites &PeerWrites() { return m_doc.m_writes; }

private:
    CPlandoraDoc m_doc{CPlandoraDoc::NoStartup{}};
    std::unique_ptr<CMainFrame> m_frame;
};
