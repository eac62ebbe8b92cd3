#pragma once

#include "platform/ui/CWnd.h"

#include <vector>

class CFrameWnd;
class QLabel;

// Id of a pane without string (pane 0, the message pane, is usually one).
inline constexpr int ID_SEPARATOR = 0;

// The frame's status bar as panes. Pane 0 stretches and shows messages and command
// prompts; the others take the width of their id's string and show that string until
// their text is set. The frame's idle pass runs the update-UI handlers of the panes with
// an id: SetText sets the pane's text, Enable(false) hides it until enabled again; a pane
// without update handler stays as it is.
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

    // Runs the update-UI handlers of the panes through target.
    void OnUpdateCmdUI(CCmdTarget *target);
    // Enables or hides (with its text kept) the pane at index.
    void EnablePane(int index, bool enable);

private:
    struct Pane
    {
        int id;
        QLabel *label;
        QString text;
        bool enabled;
    };
    std::vector<Pane> m_panes;
};
