#pragma once

#include "platform/ui/CDialog.h"
#include "platform/ui/CProgressCtrl.h"

#include <QElapsedTimer>
#include <QPointer>

// Modeless progress window of one long operation: status text, bar, percentage and
// Cancel. While it is open its owner window is disabled; Cancel, Escape and the close box
// only raise the cancel flag, which the operation reads between its steps. The window
// has no Qt parent (a disabled Qt parent would disable it too); it is placed over its
// owner and belongs to it as a transient window.
class CProgressDlg : public CDialog
{
public:
    // captionId 0 takes the default caption string.
    explicit CProgressDlg(int captionId = 0);
    ~CProgressDlg() override;

    // Creates the window over parent's top-level owner (the main window when there is no
    // parent) and disables that owner when it is enabled. Answers false when the window
    // cannot be created (the owner is then enabled again) or exists already.
    bool Create(CWnd *parent = nullptr);
    // Enables the owner again when this window disabled it, then destroys the window.
    void Close();

    void SetRange(int lower, int upper);
    void SetStep(int step);
    void SetStatusText(const CString &text);
    // Handles waiting events, then advances the bar by one step and shows the percentage.
    void StepIt();
    // Handles waiting events, then gives the cancel flag and clears it.
    bool CheckCancelled();
    // Waiting events are handled at the first step and then at most once per this many
    // milliseconds: a load of hundreds of short steps would otherwise spend more time in
    // the event loop than in its own work, while the window and Cancel stay as responsive.
    static constexpr int PumpIntervalMs = 50;

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
    void DoDataExchange(CDataExchange *pDX) override;

private:
    void PumpMessages();
    void ShowPercent(int position);

    int m_captionId;
    int m_lower = 0;
    int m_upper = 100;
    int m_step = 10;
    bool m_cancel = false;
    QElapsedTimer m_sincePump; // not started until the first pump
    QPointer<QWidget> m_disabledOwner;
    bool m_ownerDisabled = false;
    CProgressCtrl m_progress;
};
