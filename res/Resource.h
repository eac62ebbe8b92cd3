#pragma once

// Ids of the program's resources: the main frame's resource set, dialog templates with
// their controls, and the strings that code names.

// Menu, accelerators, toolbar and title of the main frame.
inline constexpr int IDR_MAINFRAME = 128;

// Context menus; each holds one popup, the submenu at position 0.
inline constexpr int IDR_MENU_EMPLOYEE = 165;
inline constexpr int IDR_MENU_CONFIGURATION = 168;
inline constexpr int IDR_MENU_ORDER_ACTIVITY = 169;
inline constexpr int IDR_MENU_PLANNED_ACTIVITIES = 171;
inline constexpr int IDR_MENU_OBJECT = 172;
inline constexpr int IDR_MENU_FILTER = 211;

// Cell images of list controls (32 x 15).
inline constexpr int IDB_LIST_BLANK = 163;
inline constexpr int IDB_LIST_CHECK = 164;
inline constexpr int IDB_LIST_PAUSE = 217;
inline constexpr int IDB_LIST_DUE_SOON = 218;

// Progress window.
inline constexpr int IDD_PROGRESS = 173;
inline constexpr int IDC_PROGRESS_BAR = 1169;
inline constexpr int IDC_PROGRESS_PERCENT = 1170;
inline constexpr int IDC_PROGRESS_STATUS = 1171;

// Find dialog.
inline constexpr int IDD_FIND = 210;
inline constexpr int IDC_FIND_KEY1_LABEL = 1276;
inline constexpr int IDC_FIND_KEY2_LABEL = 1277;
inline constexpr int IDC_FIND_KEY3_LABEL = 1278;
inline constexpr int IDC_FIND_KEY1 = 1279;
inline constexpr int IDC_FIND_KEY2 = 1280;
inline constexpr int IDC_FIND_KEY3 = 1281;
inline constexpr int IDC_FIND_SEARCH_QUEUE = 1282;
inline constexpr int IDC_FIND_ORDER_ACTIVITIES = 1284;

// Filter condition dialog.
inline constexpr int IDD_FILTER_CONDITION = 213;
inline constexpr int IDC_FILTER_GRID = 1283;
inline constexpr int IDC_FILTER_ATTRIBUTE = 1285;
inline constexpr int IDC_FILTER_CONDITION = 1286;
inline constexpr int IDC_FILTER_VALUE = 1287;
inline constexpr int IDC_FILTER_NAME = 1288;
inline constexpr int IDC_FILTER_NAME_LABEL = 1289;
inline constexpr int IDC_FILTER_DATE = 1292;
inline constexpr int IDC_FILTER_TIME = 1293;
inline constexpr int IDC_FILTER_REMOVE = 3;
inline constexpr int IDC_FILTER_APPLY = 4;

// Filter list dialog.
inline constexpr int IDD_FILTER_LIST = 215;
inline constexpr int IDC_FILTER_LIST_GRID = 1291;

// Class names of the grids in dialog templates, each with its design-time state.
inline constexpr const char *kFilterConditionGridClass = "MSFlexGrid.FilterConditions";
inline constexpr const char *kFilterListGridClass = "MSFlexGrid.FilterList";

// Strings.
inline constexpr int IDS_APP_TITLE = 57344;
inline constexpr int IDS_YES = 59206;
inline constexpr int IDS_NO = 59207;
inline constexpr int IDS_BLANK = 59211;
inline constexpr int IDS_PROGRESS_CAPTION = 59213;

// Commands of the main frame's accelerators and toolbar.
inline constexpr int ID_RELOAD_ALL_DATA = 32772;
inline constexpr int ID_RELOAD_CALENDARS = 32773;
inline constexpr int ID_USER_SETTINGS = 32774;
inline constexpr int ID_SAVE_USER_SETTINGS = 32775;
inline constexpr int ID_EDIT_CUT = 32778;
inline constexpr int ID_EDIT_COPY = 32779;
inline constexpr int ID_EDIT_PASTE = 32780;
inline constexpr int ID_INTERRUPT = 32781;
inline constexpr int ID_REMOVE_INTERRUPT = 32782;
inline constexpr int ID_MAKE_APPOINTMENT = 32783;
inline constexpr int ID_REMOVE_APPOINTMENT = 32784;
inline constexpr int ID_RELEASE = 32785;
inline constexpr int ID_TRANSFER = 32786;
inline constexpr int ID_UNASSIGN = 32787;
inline constexpr int ID_TIMESCALE_TODAY = 32794;
inline constexpr int ID_TIMESCALE_WEEK = 32795;
inline constexpr int ID_TIMESCALE_MONTH = 32796;
inline constexpr int ID_TIMESCALE_QUARTER = 32797;
inline constexpr int ID_TIMESCALE_YEAR = 32798;
inline constexpr int ID_TIMESCALE_CUSTOM = 32799;
inline constexpr int ID_CREATE_DELETE_SETTING_ID = 32821;
inline constexpr int ID_SYNCHRONIZE_PLANNING_DATA = 32894;
inline constexpr int ID_FIND = 32898;
inline constexpr int ID_GET_LATEST_DATA = 32935;
inline constexpr int ID_VIEW_ORDERS_BY_ENGINEER = 32788;
inline constexpr int ID_VIEW_ACTIVITIES_BY_ENGINEER = 32789;
inline constexpr int ID_VIEW_ORDERS_BY_CONFIGURATION = 32790;
inline constexpr int ID_VIEW_ACTIVITIES_BY_OBJECT = 32791;
inline constexpr int ID_VIEW_PLANNED_BY_CONFIGURATION = 32792;
inline constexpr int ID_VIEW_PLANNED_BY_OBJECT = 32819;
inline constexpr int ID_SHOW_GANTT = 32912;
inline constexpr int ID_SHOW_UNASSIGNED_QUEUE = 32913;
inline constexpr int ID_VIEW_PLANNED_PROGRESS = 32932;
inline constexpr int ID_HELP = 57670;
