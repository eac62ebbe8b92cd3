#pragma once

#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CStatic.h"

#include <initializer_list>

class CPlandoraDoc;

// Chooses, creates and deletes user-settings codes. Mode 0 (start-up): the planner picks
// the code to work with (OK loads it into the document's current settings) or creates one
// first; Cancel answers IDCANCEL, on which the start-up ends. Mode 10 (maintenance):
// codes are created and deleted, the code in use never changes, Close ends it.
class CUserSettingsDlg : public CDialog
{
public:
    static constexpr int StartupMode = 0;
    static constexpr int MaintenanceMode = 10;
    static constexpr int MaxCodeLength = 10;
    static constexpr int MaxDescriptionLength = 30;

    explicit CUserSettingsDlg(CWnd *parent = nullptr);

    CPlandoraDoc *m_pDoc = nullptr;
    int m_mode = StartupMode;

    bool IsEnteringNewCode() const { return m_newCode != 0; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnNew();
    void OnDelete();

private:
    void ApplySelectionLayout();
    void GrowGroupBox(int pixels);
    void PlaceButtons(std::initializer_list<CButton *> buttons);
    void FillCodeList();
    // Inserts a code into the list in its sorted place (ignoring case).
    void AddCodeSorted(const CString &code);
    void ShowMessage(int stringId, CWnd &focus);

    CButton m_group;
    CButton m_newButton;
    CButton m_deleteButton;
    CButton m_okButton;
    CButton m_cancelButton;
    CStatic m_codeLabel;
    CStatic m_descriptionLabel;
    CEdit m_newCodeEdit;
    CEdit m_descriptionEdit;
    CComboBox m_codeList;
    int m_newCode = 0;
    bool m_grown = false;
};
