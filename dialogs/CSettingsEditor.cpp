#include "dialogs/CSettingsEditor.h"

#include "dialogs/CSheetMain.h"
#include "document/CPlandoraDoc.h"
#include "model/CUserSettings.h"
#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"

#include <memory>

int CSettingsEditor::EditSettings(CString seco, int mode, int /*reserved*/, CPlandoraDoc *doc)
{
    if ((mode != AllPages && mode != ColourPages) || !doc)
        return NotSaved;
    CUserSettings record;
    auto sheet = std::make_unique<CSheetMain>();
    m_pSheet = sheet.get();
    sheet->m_mode = mode;
    sheet->SetTitle(AfxLoadString(IDS_USER_SETTINGS_TITLE));
    sheet->SetDocument(doc);
    if (mode == AllPages) {
        sheet->AddPage(&sheet->m_pageSetting);
        sheet->AddPage(&sheet->m_pageOrder);
        sheet->AddPage(&sheet->m_pagePlan);
        sheet->AddPage(&sheet->m_pageSelection);
        sheet->AddPage(&sheet->m_pageRefresh);
        sheet->AddPage(&sheet->m_pageColors);
        sheet->m_pageSelection.SetSource(doc);
        sheet->m_pageSetting.SetSource(doc);
    } else {
        sheet->AddPage(&sheet->m_pageOrder);
        sheet->AddPage(&sheet->m_pagePlan);
        sheet->AddPage(&sheet->m_pageColors);
    }
    sheet->m_pageColors.SetSource(doc);
    record.seco = seco;
    // A code without stored rows opens on the defaults of a new record; saving it is then
    // refused.
    doc->m_dataAccess.LoadSettingCodeDetails(seco, &record);
    sheet->SetPagesData(record);
    if (mode == AllPages) {
        sheet->m_pageSelection.m_listsShown = 0;
        // The all-or-any skills choice is the document's, whatever code is edited; a page
        // never shown gives it back as it was.
        sheet->m_pageSelection.m_allSkills = doc->m_settings.alsk ? 1 : 0;
        sheet->ClearModifiedMarks();
    }
    // The sheet closes with OK only after the record was stored (see CSheetMain::OnOK).
    const int result = sheet->DoModal() == IDOK ? Saved : NotSaved;
    m_pSheet = nullptr;
    return result;
}
