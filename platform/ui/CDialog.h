#pragma once

#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/DialogUnits.h"

#include <functional>

struct CDialogTemplate;

// A dialog built from a dialog template of the resources, run modally (DoModal) or
// modeless (Create). The buttons IDOK and IDCANCEL call OnOK and OnCancel; Escape and
// the close box call OnCancel; other buttons are commands of the dialog's own map.
class CDialog : public CWnd
{
public:
    explicit CDialog(int templateId = 0, CWnd *parent = nullptr);
    ~CDialog() override;

    // Called by every DoModal once the dialog is initialised, right before it runs (a
    // driver that fills and presses dialogs from a script); null removes it.
    using ModalHook = std::function<void(CDialog &dialog)>;
    static void SetModalHook(ModalHook hook);

    // Runs the dialog modally over its parent (the main window when none) and answers
    // the result given to EndDialog (IDOK, IDCANCEL ...), -1 when the template is missing.
    virtual int DoModal();
    // Creates the dialog modeless as a window owned by parent (the main window when none).
    bool Create(int templateId, CWnd *parent = nullptr);

    void EndDialog(int result);

    int GetTemplateId() const { return m_templateId; }

    // Dialog units into pixels of this dialog's font (the units of its template), for code
    // that places controls itself. Without a window, the application's font.
    QRect MapDialogRect(const CDlgRect &rect) const;

protected:
    // Default: fills the controls from the members (UpdateData(false)); answers true.
    virtual bool OnInitDialog();
    // Default: UpdateData(true), then EndDialog(IDOK) when the fields pass.
    virtual void OnOK();
    // Default: EndDialog(IDCANCEL).
    virtual void OnCancel();

    bool OnCommand(int id) override;
    void OnClose() override;

    // Creates the modeless window: qtParent is the Qt parent (null: a window of its own),
    // owner the window it belongs to (placement and transient parent).
    bool CreateModeless(int templateId, CWnd *qtParent, CWnd *owner);

    int m_templateId;
    CWnd *m_pParentWnd;

private:
    QWidget *BuildWindow(const CDialogTemplate &dialogTemplate, QWidget *parent);
    friend class CDialogWindow;
    void HandleReject() { OnCancel(); }

    int m_result = 0;
    bool m_ended = false;
};
