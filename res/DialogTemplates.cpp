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
    dialog.size = QSize(372, 272);
    dialog.caption = "Login";
    dialog.controls = {
        {IDC_STATIC, ControlKind::GroupBox, QRect(8, 6, 356, 220), ""},
        {IDC_STATIC, ControlKind::Static, QRect(20, 24, 150, 22), "Platform"},
        {IDC_LOGIN_PLATFORM, ControlKind::ComboBox, QRect(176, 22, 176, 24)},
        {IDC_STATIC, ControlKind::Static, QRect(20, 58, 150, 22), "User Name"},
        {IDC_LOGIN_USER, ControlKind::Edit, QRect(176, 56, 176, 24)},
        {IDC_STATIC, ControlKind::Static, QRect(20, 92, 150, 22), "Password"},
        {IDC_LOGIN_PASSWORD, ControlKind::Edit, QRect(176, 90, 176, 24)},
        {IDC_STATIC, ControlKind::Static, QRect(20, 126, 150, 22), "Data Source Name"},
        {IDC_LOGIN_DSN, ControlKind::Edit, QRect(176, 124, 176, 24)},
        {IDC_LOGIN_DATABASE_LABEL, ControlKind::Static, QRect(20, 160, 150, 22), "Database"},
        {IDC_LOGIN_DATABASE, ControlKind::Edit, QRect(176, 158, 176, 24)},
        {IDC_LOGIN_SERVER_LABEL, ControlKind::Static, QRect(20, 194, 154, 22), "Database Server Name "},
        {IDC_LOGIN_SERVER, ControlKind::Edit, QRect(176, 192, 176, 24)},
        {IDOK, ControlKind::DefPushButton, QRect(188, 236, 80, 28), "OK"},
        {IDCANCEL, ControlKind::PushButton, QRect(280, 236, 80, 28), "Cancel"},
    };
    return dialog;
}

// Choosing, creating and deleting user-settings codes; the texts are set when it opens.
CDialogTemplate UserSettingsDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_USER_SETTINGS;
    dialog.size = QSize(360, 150);
    dialog.caption = "User Settings";
    dialog.controls = {
        {IDC_SETTINGS_GROUP, ControlKind::GroupBox, QRect(8, 6, 344, 64), ""},
        {IDC_SETTINGS_CODE_LABEL, ControlKind::Static, QRect(20, 28, 120, 22), ""},
        {IDC_SETTINGS_CODES, ControlKind::ComboBox, QRect(146, 26, 196, 24)},
        {IDC_SETTINGS_NEW_CODE, ControlKind::Edit, QRect(146, 26, 196, 24), "", nullptr, false},
        {IDC_SETTINGS_DESCRIPTION_LABEL, ControlKind::Static, QRect(20, 54, 120, 22), "", nullptr, false},
        {IDC_SETTINGS_DESCRIPTION, ControlKind::Edit, QRect(146, 52, 196, 24), "", nullptr, false},
        {IDOK, ControlKind::DefPushButton, QRect(8, 80, 80, 28), ""},
        {IDC_SETTINGS_NEW, ControlKind::PushButton, QRect(96, 80, 80, 28), ""},
        {IDC_SETTINGS_DELETE, ControlKind::PushButton, QRect(184, 80, 80, 28), ""},
        {IDCANCEL, ControlKind::PushButton, QRect(272, 80, 80, 28), ""},
    };
    return dialog;
}

// The planning form: the Gantt control alone; the view sizes it to itself.
CDialogTemplate PlanningForm()
{
    CDialogTemplate dialog;
    dialog.id = IDD_PLANDORA_FORM;
    dialog.size = QSize(400, 200);
    dialog.hasCaptionText = false;
    dialog.controls = {{IDC_GANTT, ControlKind::Custom, QRect(0, 0, 400, 200), "", "GanttControl"}};
    return dialog;
}

// The two dialog bars of the rebar; their controls are added with their commands.
CDialogTemplate DialogBar(int id, int width)
{
    CDialogTemplate dialog;
    dialog.id = id;
    dialog.size = QSize(width, 28);
    dialog.hasCaptionText = false;
    return dialog;
}

CDialogTemplate AboutDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_ABOUTBOX;
    dialog.size = QSize(320, 110);
    dialog.caption = "About Zef Service Plandora ";
    dialog.controls = {
        {IDC_ABOUT_VERSION, ControlKind::Static, QRect(16, 16, 288, 22), "Zef Service Plandora  Version 2.1"},
        {IDC_STATIC, ControlKind::Static, QRect(16, 42, 288, 22), "Planning board for field-service dispatchers"},
        {IDOK, ControlKind::DefPushButton, QRect(228, 74, 80, 28), "OK"},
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
    resources.RegisterDialog(DialogBar(IDD_SELECTION_BAR, 600));
    resources.RegisterDialog(DialogBar(IDD_AVAILABILITY_BAR, 400));
    resources.RegisterDialog(AboutDialog());
}
