// The frame's two commands of the settings sheet: View or Modify User Settings (all six
// pages) and Colors (the three colour pages).

#include "shell/CMainFrame.h"

#include "dialogs/CSettingsEditor.h"
#include "document/CPlandoraDoc.h"
#include "platform/ui/WindowConstants.h"
#include "res/Resource.h"
#include "appui/ShowMessage.h"

void CMainFrame::MapSettingsEditorCommands()
{
    // Both are always enabled: the sheet works in every view mode.
    MapCommand(ID_USER_SETTINGS, &CMainFrame::OnUserSettings);
    MapCommand(ID_COLORS, &CMainFrame::OnColors);
}

void CMainFrame::OnUserSettings()
{
    CPlandoraDoc *doc = ActiveDocument();
    if (!doc)
        return;
    CSettingsEditor editor;
    const auto edit = [&] {
        return editor.EditSettings(doc->m_settings.seco, CSettingsEditor::AllPages, 0, doc);
    };
    RunDialogCommand(
        edit,
        [this](int result) {
            // Only a record the sheet stored changes the bar or offers the refresh.
            if (result != CSettingsEditor::Saved)
                return;
            m_wndSelectionBar.CheckSelectedServiceCenters();
            m_wndSelectionBar.CheckSelectedServiceAreas();
            m_wndSelectionBar.CheckSelectedSkills();
            if (ShowMessageId(IDS_REFRESH_DATA_QUESTION, MessageKindInformation, MB_YESNO) == IDYES)
                ApplySettingsToFrame();
        },
        true);
}

void CMainFrame::OnColors()
{
    CPlandoraDoc *doc = ActiveDocument();
    if (!doc)
        return;
    CSettingsEditor editor;
    RunDialogCommand([&] { return editor.EditSettings(doc->m_settings.seco, CSettingsEditor::ColourPages, 0, doc); },
                     {}, true);
}
