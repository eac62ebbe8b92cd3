#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/ui/CResources.h"
#include "platform/ui/WindowConstants.h"

namespace {

// The progress window: status text, bar, percentage and Cancel; the caption is set by
// the window itself. In dialog units.
CDialogTemplate ProgressDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_PROGRESS;
    dialog.size = {186, 58};
    dialog.hasCaptionText = false;
    dialog.controls = {
        {IDC_PROGRESS_STATUS, ControlKind::Static, {7, 6, 172, 10}, " "},
        {IDC_PROGRESS_BAR, ControlKind::ProgressBar, {7, 20, 172, 10}},
        {IDC_PROGRESS_PERCENT, ControlKind::Static, {7, 39, 70, 10}, "0 %"},
        {IDCANCEL, ControlKind::PushButton, {129, 37, 50, 14}, "Cancel"},
    };
    return dialog;
}

// The database login of the start-up.
CDialogTemplate LoginDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_LOGIN;
    dialog.size = CDlgSize{213, 155};
    dialog.caption = "Login";
    dialog.controls = {
        {IDC_STATIC, ControlKind::GroupBox, CDlgRect{5, 3, 203, 126}, ""},
        {IDC_STATIC, ControlKind::Static, CDlgRect{11, 14, 86, 13}, "Platform"},
        {IDC_LOGIN_PLATFORM, ControlKind::ComboBox, CDlgRect{101, 13, 101, 14}},
        {IDC_STATIC, ControlKind::Static, CDlgRect{11, 33, 86, 13}, "User Name"},
        {IDC_LOGIN_USER, ControlKind::Edit, CDlgRect{101, 32, 101, 14}},
        {IDC_STATIC, ControlKind::Static, CDlgRect{11, 53, 86, 13}, "Password"},
        {IDC_LOGIN_PASSWORD, ControlKind::Edit, CDlgRect{101, 51, 101, 14}},
        {IDC_STATIC, ControlKind::Static, CDlgRect{11, 72, 86, 13}, "Data Source Name"},
        {IDC_LOGIN_DSN, ControlKind::Edit, CDlgRect{101, 71, 101, 14}},
        {IDC_LOGIN_DATABASE_LABEL, ControlKind::Static, CDlgRect{11, 91, 86, 13}, "Database"},
        {IDC_LOGIN_DATABASE, ControlKind::Edit, CDlgRect{101, 90, 101, 14}},
        {IDC_LOGIN_SERVER_LABEL, ControlKind::Static, CDlgRect{11, 111, 88, 13}, "Database Server Name "},
        {IDC_LOGIN_SERVER, ControlKind::Edit, CDlgRect{101, 110, 101, 14}},
        {IDOK, ControlKind::DefPushButton, CDlgRect{107, 135, 46, 16}, "OK"},
        {IDCANCEL, ControlKind::PushButton, CDlgRect{160, 135, 46, 16}, "Cancel"},
    };
    return dialog;
}

// Choosing, creating and deleting user-settings codes; the texts are set when it opens.
CDialogTemplate UserSettingsDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_USER_SETTINGS;
    dialog.size = CDlgSize{206, 86};
    dialog.caption = "User Settings";
    dialog.controls = {
        {IDC_SETTINGS_GROUP, ControlKind::GroupBox, CDlgRect{5, 3, 197, 37}, ""},
        {IDC_SETTINGS_CODE_LABEL, ControlKind::Static, CDlgRect{11, 16, 69, 13}, ""},
        {IDC_SETTINGS_CODES, ControlKind::ComboBox, CDlgRect{83, 15, 112, 14}},
        {IDC_SETTINGS_NEW_CODE, ControlKind::Edit, CDlgRect{83, 15, 112, 14}, "", nullptr, false},
        {IDC_SETTINGS_DESCRIPTION_LABEL, ControlKind::Static, CDlgRect{11, 31, 69, 13}, "", nullptr, false},
        {IDC_SETTINGS_DESCRIPTION, ControlKind::Edit, CDlgRect{83, 30, 112, 14}, "", nullptr, false},
        {IDOK, ControlKind::DefPushButton, CDlgRect{5, 46, 46, 16}, ""},
        {IDC_SETTINGS_NEW, ControlKind::PushButton, CDlgRect{55, 46, 46, 16}, ""},
        {IDC_SETTINGS_DELETE, ControlKind::PushButton, CDlgRect{105, 46, 46, 16}, ""},
        {IDCANCEL, ControlKind::PushButton, CDlgRect{155, 46, 46, 16}, ""},
    };
    return dialog;
}

// The planning form: the Gantt control alone; the view sizes it to itself.
CDialogTemplate PlanningForm()
{
    CDialogTemplate dialog;
    dialog.id = IDD_PLANDORA_FORM;
    dialog.size = CDlgSize{229, 114};
    dialog.hasCaptionText = false;
    dialog.controls = {{IDC_GANTT, ControlKind::Custom, CDlgRect{0, 0, 229, 114}, "", "GanttControl"}};
    return dialog;
}

// The two dialog bars of the rebar; their controls are added with their commands.
CDialogTemplate DialogBar(int id, int width)
{
    CDialogTemplate dialog;
    dialog.id = id;
    dialog.size = CDlgSize{width, 16};
    dialog.hasCaptionText = false;
    return dialog;
}

CDialogTemplate AboutDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_ABOUTBOX;
    dialog.size = CDlgSize{183, 63};
    dialog.caption = "About Zef Service Plandora ";
    dialog.controls = {
        {IDC_ABOUT_VERSION, ControlKind::Static, CDlgRect{9, 9, 165, 13}, "Zef Service Plandora  Version 2.1"},
        {IDC_STATIC, ControlKind::Static, CDlgRect{9, 24, 165, 13}, "Planning board for field-service dispatchers"},
        {IDOK, ControlKind::DefPushButton, CDlgRect{130, 42, 46, 16}, "OK"},
    };
    return dialog;
}

} // namespace

void RegisterDialogTemplates()
{
    CResources &resources = CResources::Instance();
    resources.RegisterDialog(ProgressDialog());
    resources.RegisterDialog(LoginDialog());
    resources.RegisterDialog(UserSettingsDialog());
    resources.RegisterDialog(PlanningForm());
    resources.RegisterDialog(DialogBar(IDD_SELECTION_BAR, 343));
    resources.RegisterDialog(DialogBar(IDD_AVAILABILITY_BAR, 229));
    resources.RegisterDialog(AboutDialog());
}
