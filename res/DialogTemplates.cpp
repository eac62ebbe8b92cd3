#include "res/Resource.h"
#include "res/Resources.h"

#include "platform/ui/CCheckComboBox.h"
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

// The selection bar: centres, areas and skills in check combo boxes; in the object views
// the configuration combo takes the skills' place. The bar sets the label texts per view
// mode.
CDialogTemplate SelectionBar()
{
    CDialogTemplate dialog;
    dialog.id = IDD_SELECTION_BAR;
    dialog.size = CDlgSize{641, 19};
    dialog.hasCaptionText = false;
    dialog.controls = {
        {IDC_SELECTION_CENTER_LABEL, ControlKind::Static, CDlgRect{4, 5, 62, 9}, "Service Center"},
        {IDC_SELECTION_CENTERS, ControlKind::Custom, CDlgRect{68, 3, 140, 13}, "", kCheckComboBoxClassName},
        {IDC_SELECTION_AREA_LABEL, ControlKind::Static, CDlgRect{214, 5, 58, 9}, "Service Area"},
        {IDC_SELECTION_AREAS, ControlKind::Custom, CDlgRect{274, 3, 140, 13}, "", kCheckComboBoxClassName},
        {IDC_SELECTION_THIRD_LABEL, ControlKind::Static, CDlgRect{418, 5, 56, 9}, "Configuration"},
        {IDC_SELECTION_SKILLS, ControlKind::Custom, CDlgRect{478, 3, 158, 13}, "", kCheckComboBoxClassName},
        {IDC_SELECTION_CONFIGURATION, ControlKind::ComboBox, CDlgRect{478, 3, 158, 13}, "", nullptr, false},
    };
    return dialog;
}

// The availability bar: the availability types (engineer views only) and the From and To
// dates of the refresh window.
CDialogTemplate AvailabilityBar()
{
    CDialogTemplate dialog;
    dialog.id = IDD_AVAILABILITY_BAR;
    dialog.size = CDlgSize{641, 19};
    dialog.hasCaptionText = false;
    dialog.controls = {
        {IDC_AVAILABILITY_LABEL, ControlKind::Static, CDlgRect{4, 5, 72, 9}, "Availability Type"},
        {IDC_AVAILABILITY_TYPES, ControlKind::Custom, CDlgRect{78, 3, 170, 13}, "", kCheckComboBoxClassName},
        {IDC_STATIC, ControlKind::Static, CDlgRect{256, 5, 20, 9}, "From"},
        {IDC_AVAILABILITY_FROM, ControlKind::DateTimePicker, CDlgRect{278, 3, 62, 13}},
        {IDC_AVAILABILITY_TO, ControlKind::DateTimePicker, CDlgRect{362, 3, 62, 13}},
        {IDC_STATIC, ControlKind::Static, CDlgRect{348, 5, 12, 9}, "To"},
    };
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

// The find dialog: up to three keys with their labels (texts, limits and visibility set by
// the view mode when it opens), the queue tick box and "Order Activities".
CDialogTemplate FindDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_FIND;
    dialog.size = {226, 92};
    dialog.caption = "Find";
    dialog.controls = {
        {IDC_FIND_KEY1_LABEL, ControlKind::Static, {7, 9, 70, 8}, "Service Order"},
        {IDC_FIND_KEY1, ControlKind::Edit, {80, 7, 80, 12}},
        {IDC_FIND_KEY2_LABEL, ControlKind::Static, {7, 25, 70, 8}, "Activity Line"},
        {IDC_FIND_KEY2, ControlKind::Edit, {80, 23, 80, 12}},
        {IDC_FIND_KEY3_LABEL, ControlKind::Static, {7, 41, 70, 8}, "Activity Line"},
        {IDC_FIND_KEY3, ControlKind::Edit, {80, 39, 80, 12}},
        {IDC_FIND_SEARCH_QUEUE, ControlKind::CheckBox, {80, 56, 90, 10}, "Unassigned Queue"},
        {IDOK, ControlKind::DefPushButton, {169, 7, 50, 14}, "OK"},
        {IDCANCEL, ControlKind::PushButton, {169, 24, 50, 14}, "Cancel"},
        {IDC_FIND_ORDER_ACTIVITIES, ControlKind::PushButton, {7, 71, 80, 14}, "Order Activities"},
    };
    return dialog;
}

// The filter condition dialog: the filter's name and the grid of conditions, with the
// in-place editors hidden until a cell is entered (the dialog places them over the cell).
CDialogTemplate FilterConditionDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_FILTER_CONDITION;
    dialog.size = {334, 214};
    dialog.caption = "Filter Condition";
    CControlTemplate grid{IDC_FILTER_GRID, ControlKind::Custom, {7, 26, 320, 160}};
    grid.className = kFilterConditionGridClass;
    dialog.controls = {
        {IDC_FILTER_NAME_LABEL, ControlKind::Static, {7, 9, 50, 8}, "Filter Name"},
        {IDC_FILTER_NAME, ControlKind::Edit, {60, 7, 150, 12}},
        grid,
        {IDC_FILTER_ATTRIBUTE, ControlKind::ComboBox, {0, 0, 100, 80}, "", nullptr, false},
        {IDC_FILTER_CONDITION, ControlKind::ComboBox, {0, 0, 70, 80}, "", nullptr, false},
        {IDC_FILTER_VALUE, ControlKind::Edit, {0, 0, 90, 12}, "", nullptr, false},
        {IDC_FILTER_DATE, ControlKind::DateTimePicker, {0, 0, 60, 12}, "", nullptr, false},
        {IDC_FILTER_TIME, ControlKind::DateTimePicker, {0, 0, 50, 12}, "", nullptr, false},
        {IDOK, ControlKind::DefPushButton, {109, 193, 50, 14}, "OK"},
        {IDCANCEL, ControlKind::PushButton, {163, 193, 50, 14}, "Cancel"},
        {IDC_FILTER_REMOVE, ControlKind::PushButton, {217, 193, 50, 14}, "&Remove"},
        {IDC_FILTER_APPLY, ControlKind::PushButton, {277, 193, 50, 14}, "&Apply"},
    };
    return dialog;
}

// The filter list: a one-column pick list of the saved filters (placed by the dialog at
// its opening) and OK, labelled by the dialog's mode.
CDialogTemplate FilterListDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_FILTER_LIST;
    dialog.size = {170, 160};
    dialog.caption = "Filters";
    CControlTemplate grid{IDC_FILTER_LIST_GRID, ControlKind::Custom, {17, 16, 136, 112}};
    grid.className = kFilterListGridClass;
    dialog.controls = {
        grid,
        {IDOK, ControlKind::DefPushButton, {31, 138, 50, 14}, "OK"},
        {IDCANCEL, ControlKind::PushButton, {89, 138, 50, 14}, "Cancel"},
    };
    return dialog;
}

// Queue sorting: the sort field and direction of the unassigned queue (both drop-down
// lists, so only an entry of the list can be chosen).
CDialogTemplate SortUnassignedDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_SORT_UNASSIGNED;
    dialog.size = {200, 84};
    dialog.caption = "Sort Unassigned Queue";
    dialog.controls = {
        {IDC_STATIC, ControlKind::GroupBox, {7, 4, 186, 52}},
        {IDC_SORT_FIELD_LABEL, ControlKind::Static, {14, 18, 60, 8}, "Sort On"},
        {IDC_SORT_FIELD, ControlKind::ComboBox, {78, 16, 108, 12}},
        {IDC_SORT_ORDER_LABEL, ControlKind::Static, {14, 36, 60, 8}, "Sort Order"},
        {IDC_SORT_ORDER, ControlKind::ComboBox, {78, 34, 108, 12}},
        {IDOK, ControlKind::DefPushButton, {89, 63, 50, 14}, "OK"},
        {IDCANCEL, ControlKind::PushButton, {143, 63, 50, 14}, "Cancel"},
    };
    return dialog;
}

// --- Custom timescale, tooltip fields and the user-settings sheet ---

// The custom timescale: view start, the units and formats of both scales and the minor
// scale's ticks and count. The label texts come from the string table when it opens.
CDialogTemplate CustomTimescaleDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_CUSTOM_TIMESCALE;
    dialog.size = {377, 189};
    dialog.caption = "Custom Timescale";
    dialog.controls = {
        {IDC_TIMESCALE_DATE_LABEL, ControlKind::Static, {12, 12, 70, 8}, "Static"},
        {IDC_TIMESCALE_DATE, ControlKind::DateTimePicker, {88, 9, 80, 14}},
        {IDC_TIMESCALE_TIME, ControlKind::DateTimePicker, {174, 9, 60, 14}},
        {IDC_STATIC, ControlKind::GroupBox, {7, 32, 363, 40}, "Major Scale"},
        {IDC_TIMESCALE_MAJOR_UNIT_LABEL, ControlKind::Static, {16, 50, 40, 8}, "Static"},
        {IDC_TIMESCALE_MAJOR_UNIT, ControlKind::ComboBox, {60, 48, 110, 14}},
        {IDC_TIMESCALE_MAJOR_FORMAT_LABEL, ControlKind::Static, {186, 50, 40, 8}, "Static"},
        {IDC_TIMESCALE_MAJOR_FORMAT, ControlKind::ComboBox, {230, 48, 130, 14}},
        {IDC_STATIC, ControlKind::GroupBox, {7, 80, 363, 70}, "Minor Scale"},
        {IDC_TIMESCALE_MINOR_UNIT_LABEL, ControlKind::Static, {16, 98, 40, 8}, "Static"},
        {IDC_TIMESCALE_MINOR_UNIT, ControlKind::ComboBox, {60, 96, 110, 14}},
        {IDC_TIMESCALE_MINOR_FORMAT_LABEL, ControlKind::Static, {186, 98, 40, 8}, "Static"},
        {IDC_TIMESCALE_MINOR_FORMAT, ControlKind::ComboBox, {230, 96, 130, 14}},
        {IDC_TIMESCALE_TICKS_LABEL, ControlKind::Static, {16, 124, 40, 8}, "Static"},
        {IDC_TIMESCALE_TICKS, ControlKind::Edit, {60, 122, 50, 14}},
        {IDC_TIMESCALE_COUNT_LABEL, ControlKind::Static, {186, 124, 40, 8}, "Static"},
        {IDC_TIMESCALE_COUNT, ControlKind::Edit, {230, 122, 50, 14}},
        {IDOK, ControlKind::DefPushButton, {256, 163, 54, 16}, "OK"},
        {IDCANCEL, ControlKind::PushButton, {316, 163, 54, 16}, "Cancel"},
    };
    return dialog;
}

// The tooltip fields: six check lists in three rows of two, a caption above each (set
// from the string table when it opens).
CDialogTemplate ToolTipFieldsDialog()
{
    CDialogTemplate dialog;
    dialog.id = IDD_TOOLTIP_FIELDS;
    dialog.size = {329, 311};
    dialog.caption = "ToolTip Fields";
    const int lists[6] = {IDC_TOOLTIP_ORDERS_BY_ENGINEER, IDC_TOOLTIP_ORDERS_BY_CONFIGURATION,
                          IDC_TOOLTIP_ACTIVITIES_BY_ENGINEER, IDC_TOOLTIP_ACTIVITIES_BY_OBJECT,
                          IDC_TOOLTIP_PLANNED_BY_CONFIGURATION, IDC_TOOLTIP_PLANNED_BY_OBJECT};
    for (int i = 0; i < 6; ++i) {
        const int left = i % 2 == 0 ? 7 : 168;
        const int top = 7 + (i / 2) * 93;
        dialog.controls.push_back({IDC_TOOLTIP_CAPTION_FIRST + i, ControlKind::Static, {left, top, 154, 8}, "Static"});
        dialog.controls.push_back({lists[i], ControlKind::ListBox, {left, top + 10, 154, 78}});
    }
    dialog.controls.push_back({IDOK, ControlKind::DefPushButton, {212, 288, 54, 16}, "OK"});
    dialog.controls.push_back({IDCANCEL, ControlKind::PushButton, {268, 288, 54, 16}, "Cancel"});
    return dialog;
}


// The selection page of the user-settings sheet: four check lists of codes and the
// all-or-any choice for skills. The captions are set when it opens. Each list is wide
// enough for an item of the longest code and description the ERP's tables hold ("[" six
// characters "] - " thirty characters) beside its vertical scroll bar.
CDialogTemplate SelectionPage()
{
    constexpr int width = 190;
    constexpr int left = 7;
    constexpr int right = left + width + 8;
    CDialogTemplate dialog;
    dialog.id = IDD_PAGE_SELECTION;
    dialog.size = {right + width + 7, 196};
    dialog.caption = "Selection";
    dialog.controls = {
        {IDC_PAGE_SELECTION_CENTRES_LABEL, ControlKind::Static, {left, 7, width, 8}, "Static"},
        {IDC_PAGE_SELECTION_CENTRES, ControlKind::ListBox, {left, 17, width, 70}},
        {IDC_PAGE_SELECTION_AREAS_LABEL, ControlKind::Static, {right, 7, width, 8}, "Static"},
        {IDC_PAGE_SELECTION_AREAS, ControlKind::ListBox, {right, 17, width, 70}},
        {IDC_PAGE_SELECTION_SKILLS_LABEL, ControlKind::Static, {left, 93, width, 8}, "Static"},
        {IDC_PAGE_SELECTION_SKILLS, ControlKind::ListBox, {left, 103, width, 70}},
        {IDC_PAGE_SELECTION_AVAILABILITY_LABEL, ControlKind::Static, {right, 93, width, 8}, "Static"},
        {IDC_PAGE_SELECTION_AVAILABILITY, ControlKind::ListBox, {right, 103, width, 70}},
        {IDC_PAGE_SELECTION_ALL_SKILLS, ControlKind::RadioButton, {left, 179, width, 10}, "Select Engineers with All Skills"},
        {IDC_PAGE_SELECTION_ANY_SKILL, ControlKind::RadioButton, {right, 179, width, 10}, "Select Engineers with Any Skill"},
    };
    return dialog;
}


// The refresh page: a two-column table of captions and values; the page lays the check
// boxes, the numeric edits and the colour button over the value cells when it opens.
CDialogTemplate RefreshPage()
{
    CDialogTemplate dialog;
    dialog.id = IDD_PAGE_REFRESH;
    dialog.size = {302, 246};
    dialog.caption = "Refresh";
    CControlTemplate grid{IDC_REFRESH_GRID, ControlKind::Custom, {12, 11, 210, 181}};
    grid.className = kRefreshGridClass;
    dialog.controls = {
        grid, // first, so that the editors lie above it
        {IDC_REFRESH_AUTO, ControlKind::CheckBox, {230, 11, 10, 10}},
        {IDC_REFRESH_INTERVAL, ControlKind::Edit, {230, 25, 40, 12}},
        {IDC_REFRESH_FLASH, ControlKind::CheckBox, {230, 39, 10, 10}},
        {IDC_REFRESH_FLASH_INTERVAL, ControlKind::Edit, {230, 53, 40, 12}},
        {IDC_REFRESH_FLASH_ASSIGNED, ControlKind::Edit, {230, 67, 40, 12}},
        {IDC_REFRESH_FLASH_RELEASED, ControlKind::Edit, {230, 81, 40, 12}},
        {IDC_REFRESH_FLASH_COMPLETED, ControlKind::Edit, {230, 95, 40, 12}},
        {IDC_REFRESH_FLASH_INTERRUPT, ControlKind::Edit, {230, 109, 40, 12}},
        {IDC_REFRESH_COLOR, ControlKind::PushButton, {230, 123, 20, 12}, "...", nullptr, false},
    };
    return dialog;
}


// The colours page: per priority time scale, service type and availability type a list,
// a colour swatch and "Change Color".
CDialogTemplate ColorsPage()
{
    CDialogTemplate dialog;
    dialog.id = IDD_PAGE_COLORS;
    dialog.size = {302, 196};
    dialog.caption = "Colors";
    const struct
    {
        const char *title;
        int list, swatch, button;
    } groups[] = {
        {"Priority Timescale", IDC_COLORS_PRIORITY, IDC_COLORS_PRIORITY_SWATCH, IDC_COLORS_PRIORITY_BUTTON},
        {"Service Type", IDC_COLORS_SERVICE_TYPE, IDC_COLORS_SERVICE_TYPE_SWATCH, IDC_COLORS_SERVICE_TYPE_BUTTON},
        {"Availability Type", IDC_COLORS_AVAILABILITY, IDC_COLORS_AVAILABILITY_SWATCH, IDC_COLORS_AVAILABILITY_BUTTON},
    };
    int top = 7;
    for (const auto &group : groups) {
        dialog.controls.push_back({IDC_STATIC, ControlKind::GroupBox, {7, top, 288, 52}, group.title});
        dialog.controls.push_back({group.list, ControlKind::ComboBox, {16, top + 20, 120, 14}});
        CControlTemplate swatch{group.swatch, ControlKind::Custom, {146, top + 20, 40, 14}};
        swatch.className = "ColorSwatch";
        dialog.controls.push_back(swatch);
        dialog.controls.push_back({group.button, ControlKind::PushButton, {200, top + 19, 80, 16}, "Change Color"});
        top += 60;
    }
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
    resources.RegisterDialog(SelectionBar());
    resources.RegisterDialog(AvailabilityBar());
    resources.RegisterDialog(AboutDialog());
    resources.RegisterDialog(FindDialog());
    resources.RegisterDialog(FilterConditionDialog());
    resources.RegisterDialog(FilterListDialog());
    // Queue sorting.
    resources.RegisterDialog(SortUnassignedDialog());
    // Custom timescale, tooltip fields and the user-settings sheet.
    resources.RegisterDialog(CustomTimescaleDialog());
    resources.RegisterDialog(ToolTipFieldsDialog());
    resources.RegisterDialog(SelectionPage());
    resources.RegisterDialog(RefreshPage());
    resources.RegisterDialog(ColorsPage());
    RegisterSettingsPageTemplates();
    RegisterCapacityDialogTemplates();
    RegisterProgressDialogTemplates();
    RegisterSyncDialogTemplates();
}
