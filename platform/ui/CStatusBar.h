#pragma once

#include "platform/ui/CWnd.h"

#include <vector>

class CFrameWnd;
class QLabel;

// Id of a pane without string (pane 0, the message pane, is usually one).
inline constexpr int ID_SEPARATOR = 0;

// The frame's status bar as panes. Pane 0 stretches and shows messages and command
// prompts; the others take the width of their id's string and show that string until
// their text is set.
class CStatusBar : public CWnd
{
public:
    bool Create(CFrameWnd *frame);
    bool SetIndicators(const int *ids, int count);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    int GetItemID(int index) const;
    int CommandToIndex(int id) const;
    bool SetPaneText(int index, const CString &text);
    CString GetPaneText(int index) const;

private:
    struct Pane
    {
        int id;
        QLabel *label;
    };
    std::vector<Pane> m_panes;
};
