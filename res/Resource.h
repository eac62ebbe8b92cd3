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
// The chart loaders' progress texts: the window's, and the step's per engineer (%s, the
// engineer's name).
inline constexpr int IDS_LOADING_ENGINEERS = 59853;
inline constexpr int IDS_LOADING_ENGINEER_ORDERS = 59838;
inline constexpr int IDS_LOADING_ENGINEER_ACTIVITIES = 59839;

// Dialog templates and their controls.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_PLANDORA_FORM = 101;
inline constexpr int IDD_SELECTION_BAR = 128;
inline constexpr int IDD_USER_SETTINGS = 174;
inline constexpr int IDD_LOGIN = 178;
inline constexpr int IDD_AVAILABILITY_BAR = 208;
inline constexpr int IDC_GANTT = 1000;
inline constexpr int IDC_ABOUT_VERSION = 1001;

inline constexpr int IDC_LOGIN_DATABASE_LABEL = 1195;
inline constexpr int IDC_LOGIN_DATABASE = 1196;
inline constexpr int IDC_LOGIN_DSN = 1197;
inline constexpr int IDC_LOGIN_PASSWORD = 1198;
inline constexpr int IDC_LOGIN_USER = 1199;
inline constexpr int IDC_LOGIN_PLATFORM = 1322;
inline constexpr int IDC_LOGIN_SERVER_LABEL = 1327;
inline constexpr int IDC_LOGIN_SERVER = 1328;

inline constexpr int IDC_SETTINGS_DELETE = 1139;
inline constexpr int IDC_SETTINGS_NEW = 1140;
inline constexpr int IDC_SETTINGS_NEW_CODE = 1143;
inline constexpr int IDC_SETTINGS_DESCRIPTION = 1144;
inline constexpr int IDC_SETTINGS_CODES = 1151;
inline constexpr int IDC_SETTINGS_GROUP = 1175;
inline constexpr int IDC_SETTINGS_CODE_LABEL = 1176;
inline constexpr int IDC_SETTINGS_DESCRIPTION_LABEL = 1177;

// Bitmaps.
inline constexpr int IDB_SPLASH = 205;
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
inline constexpr int IDS_OLE_INIT_FAILED = 100;
inline constexpr int IDS_CLASS_REGISTRATION_FAILED = 59837;
inline constexpr int IDS_INVALID_VXC = 59407;
inline constexpr int IDS_HOST = 59408;
inline constexpr int IDS_COMPANY = 59409;
inline constexpr int IDS_STATUS_TEXT_PANE = 59455;
// Get Latest Data's outcomes in the message pane.
inline constexpr int IDS_LATEST_DATA_NOT_READ = 59453;
inline constexpr int IDS_NO_CHANGED_DATA = 59454;
// Get Latest Data: the status text while it reads; after a full synchronisation since the
// last load, the automatic run's note and the planner's question.
inline constexpr int IDS_GETTING_LATEST_DATA = 59830;
inline constexpr int IDS_FULL_SYNC_NOTE = 59831;
inline constexpr int IDS_FULL_SYNC_QUESTION = 59832;
// A table of the view that the synchronisation server is still writing.
inline constexpr int IDS_DATASET_INCOMPLETE = 59833;
// The refresh window held against the planning horizon.
inline constexpr int IDS_FROM_BEFORE_HORIZON = 59793;
inline constexpr int IDS_TO_AFTER_HORIZON = 59794;
// Help: the help file (%s, its path) missing, or no program of the desktop shows it.
inline constexpr int IDS_HELP_FILE_MISSING = 59791;
inline constexpr int IDS_HELP_FILE_NOT_SHOWN = 59792;
inline constexpr int IDS_CLOSE_QUESTION = 59544;
inline constexpr int IDS_VXC_FILTER = 59569;
inline constexpr int IDS_DEFAULT_FONT = 59586;
inline constexpr int IDS_VERIFY_LOGIN = 59600;
// The login dialog's platforms, in list order.
inline constexpr int IDS_PLATFORM_ORACLE = 59849;
inline constexpr int IDS_PLATFORM_SQL_SERVER = 59850;
inline constexpr int IDS_CANNOT_CONNECT = 59601;
inline constexpr int IDS_SCHEMA = 59602;
inline constexpr int IDS_DATABASE = 59603;
inline constexpr int IDS_NO_COMPANY = 59604;
inline constexpr int IDS_NO_ERP_CLIENT = 59606;
inline constexpr int IDS_DATABASE_SERVER_NAME = 59609;
inline constexpr int IDS_GLOBAL_DATABASE_NAME = 59610;
inline constexpr int IDS_GLOBAL_NAME_EMPTY = 59611;
inline constexpr int IDS_SCHEMA_EMPTY = 59612;
inline constexpr int IDS_DATABASE_EMPTY = 59613;
inline constexpr int IDS_SERVER_NAME_EMPTY = 59614;
inline constexpr int IDS_INCOMPLETE_ENTRIES = 59617;
inline constexpr int IDS_SETTINGS_ID_LABEL = 59302;
inline constexpr int IDS_SETTINGS_NOT_FOUND = 59304;
inline constexpr int IDS_SETTINGS_NEW = 59305;
inline constexpr int IDS_SETTINGS_DELETE = 59306;
inline constexpr int IDS_SETTINGS_OK = 59308;
inline constexpr int IDS_SETTINGS_CANCEL = 59309;
inline constexpr int IDS_SETTINGS_DESCRIPTION = 59310;
inline constexpr int IDS_SETTINGS_EMPTY = 59311;
inline constexpr int IDS_SETTINGS_EXISTS = 59312;
inline constexpr int IDS_SETTINGS_IN_USE = 59313;
inline constexpr int IDS_SETTINGS_CLOSE = 59317;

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
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP_FINDER = 57667;
inline constexpr int ID_CONTEXT_HELP = 57669;
inline constexpr int ID_HELP_INDEX = 57671;
inline constexpr int ID_HELP_ABOUT = 32813;
inline constexpr int ID_VIEW_ACTIVITIES_BY_ORDER = 32911;
inline constexpr int ID_NEW_VIEW_ORDERS_BY_ENGINEER = 32918;
inline constexpr int ID_NEW_VIEW_ORDERS_BY_CONFIGURATION = 32919;
inline constexpr int ID_NEW_VIEW_ACTIVITIES_BY_ENGINEER = 32920;
inline constexpr int ID_NEW_VIEW_ACTIVITIES_BY_OBJECT = 32921;
inline constexpr int ID_NEW_VIEW_PLANNED_BY_CONFIGURATION = 32922;
inline constexpr int ID_NEW_VIEW_PLANNED_BY_OBJECT = 32923;
inline constexpr int ID_COLORS = 32808;
inline constexpr int ID_CAPACITY_CALCULATOR = 32809;
inline constexpr int ID_TOOLTIPS = 32810;
inline constexpr int ID_SORT_UNASSIGNED_VIEW = 32811;
inline constexpr int ID_ORDER_PROGRESS = 32837;
inline constexpr int ID_OVERTIME_INFO = 32840;
inline constexpr int ID_TOGGLE_FLASHING = 32875;
inline constexpr int ID_COLOR_STATUS = 32877;
inline constexpr int ID_COLOR_PRIORITY_PLANNED_START = 32878;
inline constexpr int ID_COLOR_SERVICE_TYPE = 32879;
inline constexpr int ID_COLOR_PRIORITY_PLANNED_FINISH = 32883;
inline constexpr int ID_COLOR_PRIORITY_LATEST_FINISH = 32884;
inline constexpr int ID_COLOR_PRIORITY_EARLIEST_START = 32886;
inline constexpr int ID_START_SERVICE_ORDERS = 32801;
inline constexpr int ID_START_ORDER_ACTIVITIES = 32802;
inline constexpr int ID_START_ORDER_DETAILS = 32803;
inline constexpr int ID_START_ACTIVITY_DETAILS = 32804;
inline constexpr int ID_START_MATERIAL_LINES = 32805;
inline constexpr int ID_START_LABOR_LINES = 32806;
inline constexpr int ID_START_OTHER_LINES = 32807;
inline constexpr int ID_ENGINEERS = 32828;
inline constexpr int ID_HOURS_ACCOUNTING = 32892;
// Start-menu commands that no other menu, toolbar or accelerator carries.
inline constexpr int ID_START_CALL_SESSION = 32841;
inline constexpr int ID_START_PLANNED_ACTIVITIES = 32842;
inline constexpr int ID_DETAIL_SRP = 32843;
inline constexpr int ID_GLOBAL_SRP = 32844;
inline constexpr int ID_SHOW_CALENDARS = 32845;
inline constexpr int ID_OGA_BROWSER = 32846;

// Selection bar (dialog bar 128).
inline constexpr int IDC_SELECTION_CENTERS = 1024;
inline constexpr int IDC_SELECTION_AREAS = 1025;
inline constexpr int IDC_SELECTION_SKILLS = 1026;
inline constexpr int IDC_SELECTION_AREA_LABEL = 1030;
inline constexpr int IDC_SELECTION_THIRD_LABEL = 1031;
inline constexpr int IDC_SELECTION_CENTER_LABEL = 1032;
inline constexpr int IDC_SELECTION_CONFIGURATION = 1191;
// Availability bar (dialog bar 208).
inline constexpr int IDC_AVAILABILITY_FROM = 1228;
inline constexpr int IDC_AVAILABILITY_TO = 1229;
inline constexpr int IDC_AVAILABILITY_LABEL = 1273;
inline constexpr int IDC_AVAILABILITY_TYPES = 1274;
inline constexpr int IDS_TO_BEFORE_FROM = 59836;
// The bars' labels: before the lists are filled, and over the filled lists.
inline constexpr int IDS_LABEL_AVAILABILITY_TYPE = 59866;
inline constexpr int IDS_LABEL_AVAILABILITY_TYPES = 59867;
inline constexpr int IDS_LABEL_SERVICE_CENTER = 59860;
inline constexpr int IDS_LABEL_SERVICE_CENTERS = 59861;
inline constexpr int IDS_LABEL_SERVICE_AREA = 59862;
inline constexpr int IDS_LABEL_SERVICE_AREAS = 59863;
inline constexpr int IDS_LABEL_CONFIGURATION = 59864;
inline constexpr int IDS_LABEL_SKILLS = 59865;

// --- Custom timescale, tooltip fields and the user-settings sheet ---------------------
// Custom timescale dialog.
inline constexpr int IDD_CUSTOM_TIMESCALE = 175;
inline constexpr int IDC_TIMESCALE_TIME = 1172;
inline constexpr int IDC_TIMESCALE_DATE = 1173;
inline constexpr int IDC_TIMESCALE_DATE_LABEL = 1174;
inline constexpr int IDC_TIMESCALE_MAJOR_FORMAT_LABEL = 1175;
inline constexpr int IDC_TIMESCALE_MINOR_FORMAT_LABEL = 1176;
inline constexpr int IDC_TIMESCALE_MAJOR_UNIT_LABEL = 1177;
inline constexpr int IDC_TIMESCALE_MINOR_UNIT_LABEL = 1178;
inline constexpr int IDC_TIMESCALE_TICKS_LABEL = 1179;
inline constexpr int IDC_TIMESCALE_MAJOR_FORMAT = 1180;
inline constexpr int IDC_TIMESCALE_MINOR_FORMAT = 1181;
inline constexpr int IDC_TIMESCALE_TICKS = 1184;
inline constexpr int IDC_TIMESCALE_COUNT = 1185;
inline constexpr int IDC_TIMESCALE_COUNT_LABEL = 1186;
inline constexpr int IDC_TIMESCALE_MINOR_UNIT = 1248;
inline constexpr int IDC_TIMESCALE_MAJOR_UNIT = 1249;
inline constexpr int IDS_TIMESCALE_VIEW_START = 59231;
inline constexpr int IDS_TIMESCALE_MAJOR_UNITS = 59232;
inline constexpr int IDS_TIMESCALE_MAJOR_FORMAT = 59233;
inline constexpr int IDS_TIMESCALE_MINOR_UNITS = 59234;
inline constexpr int IDS_TIMESCALE_MINOR_FORMAT = 59235;
inline constexpr int IDS_TIMESCALE_COUNT = 59236;
inline constexpr int IDS_TIMESCALE_TICKS = 59237;
inline constexpr int IDS_TIMESCALE_UNIT_YEARS = 59392; // the seven units follow in order
inline constexpr int IDS_INVALID_DATA = 59434;

// Tooltip fields dialog.
inline constexpr int IDD_TOOLTIP_FIELDS = 219;
inline constexpr int IDC_TOOLTIP_ORDERS_BY_ENGINEER = 1262;
inline constexpr int IDC_TOOLTIP_ACTIVITIES_BY_ENGINEER = 1263;
inline constexpr int IDC_TOOLTIP_ACTIVITIES_BY_OBJECT = 1264;
inline constexpr int IDC_TOOLTIP_PLANNED_BY_CONFIGURATION = 1265;
inline constexpr int IDC_TOOLTIP_PLANNED_BY_OBJECT = 1266;
inline constexpr int IDC_TOOLTIP_ORDERS_BY_CONFIGURATION = 1299;
inline constexpr int IDC_TOOLTIP_CAPTION_FIRST = 1293; // six captions, 1293 to 1298
inline constexpr int IDS_TOOLTIP_ORDERS_BY_ENGINEER = 59538;
inline constexpr int IDS_TOOLTIP_ORDERS_BY_CONFIGURATION = 59539;
inline constexpr int IDS_TOOLTIP_ACTIVITIES_BY_ENGINEER = 59540;
inline constexpr int IDS_TOOLTIP_PLANNED_BY_CONFIGURATION = 59541;
inline constexpr int IDS_TOOLTIP_PLANNED_BY_OBJECT = 59542;
inline constexpr int IDS_TOOLTIP_ACTIVITIES_BY_OBJECT = 59543;
// Texts this program adds to the string table (ids beyond the inherited ones).
inline constexpr int IDS_TOOLTIP_TOO_MANY_FIELDS = 59700;
inline constexpr int IDS_SETTINGS_NOT_SAVED = 59701;
// The question of View or Modify User Settings after the sheet stored the settings.
inline constexpr int IDS_REFRESH_DATA_QUESTION = 59721;

// Order progress dialog.
inline constexpr int IDD_ORDER_PROGRESS = 183;
inline constexpr int IDC_ORDER_PROGRESS_ORDER_LABEL = 1237;
inline constexpr int IDC_ORDER_PROGRESS_ACTIVITY_LABEL = 1238;
inline constexpr int IDC_ORDER_PROGRESS_PLANNED_LABEL = 1239;
inline constexpr int IDC_ORDER_PROGRESS_ACTUAL_LABEL = 1240;
inline constexpr int IDC_ORDER_PROGRESS_PLANNED_BAR = 1241;
inline constexpr int IDC_ORDER_PROGRESS_ACTUAL_BAR = 1242;
inline constexpr int IDC_ORDER_PROGRESS_ORDER = 1243;
inline constexpr int IDC_ORDER_PROGRESS_ACTIVITY = 1244;
inline constexpr int IDC_ORDER_PROGRESS_PLANNED = 1245;
inline constexpr int IDC_ORDER_PROGRESS_ACTUAL = 1246;
inline constexpr int IDC_ORDER_PROGRESS_SHOW = 1247;
inline constexpr int IDS_ORDER_PROGRESS_SERVICE_ORDER = 59145;
inline constexpr int IDS_ORDER_PROGRESS_ACTIVITY = 59179;
inline constexpr int IDS_ORDER_PROGRESS_PLANNED = 59277;
inline constexpr int IDS_ORDER_PROGRESS_ACTUAL = 59402;

// Overtime dialogs: the week's input and the list of hours spent.
inline constexpr int IDD_OVERTIME_INFO = 192;
inline constexpr int IDC_OVERTIME_YEAR_LABEL = 1257;
inline constexpr int IDC_OVERTIME_YEAR = 1143;
inline constexpr int IDC_OVERTIME_WEEK_LABEL = 1259;
inline constexpr int IDC_OVERTIME_WEEK = 1144;
inline constexpr int IDC_OVERTIME_DAYS = 1166;
inline constexpr int IDC_OVERTIME_CALCULATE = 1247;
inline constexpr int IDC_OVERTIME_SHOW = 1256;
inline constexpr int IDD_OVERTIME_SPENT = 193;
inline constexpr int IDC_OVERTIME_SPENT_LIST = 1261;
inline constexpr int IDS_OVERTIME_CHECK_INPUT = 59600;
inline constexpr int IDS_OVERTIME_ENGINEER = 59432;
inline constexpr int IDS_OVERTIME_SPENT_NORMAL = 59413;
inline constexpr int IDS_OVERTIME_SPENT_OVERTIME = 59414;
inline constexpr int IDS_OVERTIME_TOTAL = 59415;
inline constexpr int IDS_OVERTIME_HOURS = 59397;

// Selection page of the user-settings sheet.
inline constexpr int IDD_PAGE_SELECTION = 155;
inline constexpr int IDC_PAGE_SELECTION_CENTRES = 1098;
inline constexpr int IDC_PAGE_SELECTION_AREAS = 1099;
inline constexpr int IDC_PAGE_SELECTION_SKILLS = 1100;
inline constexpr int IDC_PAGE_SELECTION_CENTRES_LABEL = 1101;
inline constexpr int IDC_PAGE_SELECTION_AREAS_LABEL = 1102;
inline constexpr int IDC_PAGE_SELECTION_SKILLS_LABEL = 1103;
inline constexpr int IDC_PAGE_SELECTION_AVAILABILITY = 1104;
inline constexpr int IDC_PAGE_SELECTION_AVAILABILITY_LABEL = 1275;
inline constexpr int IDC_PAGE_SELECTION_ALL_SKILLS = 1323;
inline constexpr int IDC_PAGE_SELECTION_ANY_SKILL = 1324;
inline constexpr int IDS_SELECTION_CENTRES = 59142;
inline constexpr int IDS_SELECTION_AREAS = 59143;
inline constexpr int IDS_SELECTION_SKILLS = 59144;
inline constexpr int IDS_SELECTION_AVAILABILITY = 59445;

// Refresh page of the user-settings sheet.
inline constexpr int IDD_PAGE_REFRESH = 158;
inline constexpr int IDC_REFRESH_GRID = 1104;
inline constexpr int IDC_REFRESH_AUTO = 1134;
inline constexpr int IDC_REFRESH_FLASH = 1135;
inline constexpr int IDC_REFRESH_COLOR = 1139;
inline constexpr int IDC_REFRESH_INTERVAL = 1143;
inline constexpr int IDC_REFRESH_FLASH_INTERVAL = 1144;
inline constexpr int IDC_REFRESH_FLASH_ASSIGNED = 1166;
inline constexpr int IDC_REFRESH_FLASH_RELEASED = 1167;
inline constexpr int IDC_REFRESH_FLASH_COMPLETED = 1168;
inline constexpr int IDC_REFRESH_FLASH_INTERRUPT = 1264;
inline constexpr const char *kRefreshGridClass = "MSFlexGrid.Refresh";

// Colours page of the user-settings sheet.
inline constexpr int IDD_PAGE_COLORS = 156;
inline constexpr int IDC_COLORS_PRIORITY_BUTTON = 1139;
inline constexpr int IDC_COLORS_SERVICE_TYPE_BUTTON = 1140;
inline constexpr int IDC_COLORS_AVAILABILITY_BUTTON = 1170;
inline constexpr int IDC_COLORS_PRIORITY = 1312;
inline constexpr int IDC_COLORS_SERVICE_TYPE = 1313;
inline constexpr int IDC_COLORS_AVAILABILITY = 1314;
inline constexpr int IDC_COLORS_PRIORITY_SWATCH = 1315;
inline constexpr int IDC_COLORS_SERVICE_TYPE_SWATCH = 1316;
inline constexpr int IDC_COLORS_AVAILABILITY_SWATCH = 1317;

// General page of the user-settings sheet.
inline constexpr int IDD_PAGE_GENERAL = 157;
inline constexpr int IDC_GENERAL_CODE_LABEL = 1093;
inline constexpr int IDC_GENERAL_CODE = 1095;
inline constexpr int IDC_GENERAL_DESCRIPTION = 1319;
inline constexpr int IDC_GENERAL_VX_PATH = 1121;
inline constexpr int IDC_GENERAL_VX_BROWSE = 1250;
inline constexpr int IDC_GENERAL_VERSION = 1110;
inline constexpr int IDC_GENERAL_START_DATE = 1112;
inline constexpr int IDC_GENERAL_END_DATE = 1118;
inline constexpr int IDC_GENERAL_TODAY_START = 1120;
inline constexpr int IDC_GENERAL_TODAY_END = 1119;
inline constexpr int IDC_GENERAL_USE_TIMES = 1320;
inline constexpr int IDC_GENERAL_HORIZON_MODE = 1303;
inline constexpr int IDC_GENERAL_VIEW = 1116;
inline constexpr int IDC_GENERAL_TIMESCALE = 1117;
inline constexpr int IDC_GENERAL_SORT_ORDER = 1114;
inline constexpr int IDC_GENERAL_COLOR_PROCEDURE = 1255;
inline constexpr int IDC_GENERAL_GRID_INTERVAL = 1302;
inline constexpr int IDC_GENERAL_WIZARD_PATH = 1122;
inline constexpr int IDC_GENERAL_ENGINE_MACHINE = 1124;
inline constexpr int IDS_NO_SETTINGS_ID_SELECTED = 59303;
inline constexpr int IDS_END_BEFORE_START = 59608;

// Order page of the user-settings sheet.
inline constexpr int IDD_PAGE_ORDER = 102;
inline constexpr int IDC_ORDER_STATUS_GRID = 1104;
inline constexpr int IDC_ORDER_SYMBOL_GRID = 1107;
inline constexpr int IDC_ORDER_SHOW_FREE = 1122;
inline constexpr int IDC_ORDER_SHOW_PLANNED = 1123;
inline constexpr int IDC_ORDER_SHOW_RELEASED = 1124;
inline constexpr int IDC_ORDER_SHOW_CANCELED = 1125;
inline constexpr int IDC_ORDER_SHOW_COMPLETED = 1126;
inline constexpr int IDC_ORDER_SHOW_COSTED = 1127;
inline constexpr int IDC_ORDER_SHOW_CLOSED = 1133;
inline constexpr int IDC_ORDER_COLOR = 1128;
inline constexpr int IDC_ORDER_SYMBOL_BLOCK = 1151;
inline constexpr int IDC_ORDER_SYMBOL_EMERGENCY = 1142;
inline constexpr int IDC_ORDER_SYMBOL_APPOINTMENT = 1152;
inline constexpr int IDC_ORDER_SYMBOL_BOTH = 1254;
inline constexpr int IDC_ORDER_SORT_ORDERS = 1251;
inline constexpr int IDC_ORDER_SORT_ACTIVITIES = 1252;
inline constexpr int IDC_ORDER_LABEL_ORDERS = 1253;
inline constexpr int IDC_ORDER_LABEL_ACTIVITIES = 1263;
inline constexpr int IDC_ORDER_ASSIGNMENT_MODE = 1257;
inline constexpr const char *kOrderStatusGridClass = "MSFlexGrid.OrderStatus";
inline constexpr const char *kOrderSymbolGridClass = "MSFlexGrid.OrderSymbols";

// Planned-activity page of the user-settings sheet.
inline constexpr int IDD_PAGE_PLAN = 130;
inline constexpr int IDC_PLAN_STATUS_GRID = 1104;
inline constexpr int IDC_PLAN_TIMES_GRID = 1107;
inline constexpr int IDC_PLAN_SHOW_FREE = 1134;
inline constexpr int IDC_PLAN_SHOW_RELEASED = 1135;
inline constexpr int IDC_PLAN_SHOW_FINAL = 1136;
inline constexpr int IDC_PLAN_SHOW_TRANSFERRED = 1137;
inline constexpr int IDC_PLAN_SHOW_COMPLETED = 1138;
inline constexpr int IDC_PLAN_STATUS_COLOR = 1139;
inline constexpr int IDC_PLAN_TIMES_COLOR = 1140;
inline constexpr const char *kPlanStatusGridClass = "MSFlexGrid.PlanStatus";
inline constexpr const char *kPlanTimesGridClass = "MSFlexGrid.PlanTimes";

// Icons of the symbol combos (icon ids 184 to 191).
inline constexpr int IDI_SYMBOL_FIRST = 184;
inline constexpr int IDI_SYMBOL_LAST = 191;

// Planning board context menu: the material lines of the bar under the menu.
inline constexpr int ID_MATERIAL_LINES = 32832;
inline constexpr int ID_LABOR_LINES = 32833;

// Queue commands and drag: the drag image, a 32 x 32 icon of vertical coloured bands.
inline constexpr int IDI_QUEUE_DRAG = 144;

// --- Queue sorting: the Sort Unassigned Queue dialog ---
inline constexpr int IDD_SORT_UNASSIGNED = 180;
inline constexpr int IDC_SORT_FIELD_LABEL = 1224;
inline constexpr int IDC_SORT_ORDER_LABEL = 1225;
inline constexpr int IDC_SORT_FIELD = 1226;
inline constexpr int IDC_SORT_ORDER = 1227;
inline constexpr int IDS_SORT_ORDER = 59270;
inline constexpr int IDS_FIELD_NAME = 59416;

// Commands of the chart's and the queue's context menus that the main menu does not carry.
inline constexpr int ID_SKILLS_BY_ENGINEER = 32823;
inline constexpr int ID_SHOW_OBJECTS = 32825;
inline constexpr int ID_VIEW_ACTIVITIES_BY_OBJECTS = 32826;
inline constexpr int ID_ROW_DETAILS = 32827;
inline constexpr int ID_OTHER_LINES = 32834;
inline constexpr int ID_OBJECT_CONFIGURATION = 32836;
inline constexpr int ID_STOP_FLASHING = 32839;
inline constexpr int ID_HOURS_ACCOUNTING_BY_ENGINEER = 32891;
inline constexpr int ID_REFRESH_QUEUE = 32895;
inline constexpr int ID_UPDATE_CALENDAR = 32896;
// The scheduling assistant's commands: Schedule New Order (Activity) on an engineer row,
// Schedule New Engineer on a bar or a queue row, the two global schedules; and the
// frame's own id for the queue's Schedule New Engineer (on no menu).
inline constexpr int ID_SCHEDULE_NEW_ORDER = 32924;
inline constexpr int ID_SCHEDULE_NEW_ENGINEER = 32927;
inline constexpr int ID_GLOBAL_SCHEDULE_ORDERS = 32930;
inline constexpr int ID_GLOBAL_SCHEDULE_ACTIVITIES = 32931;
inline constexpr int ID_QUEUE_SCHEDULE_NEW_ENGINEER = 32940;
inline constexpr int ID_NEW_FILTER = 32903;
inline constexpr int ID_EDIT_FILTER = 32904;
inline constexpr int ID_REMOVE_FILTER = 32905;
inline constexpr int ID_UNDO_FILTER = 32906;
inline constexpr int ID_ACTIVITIES_BY_ORDER = 32910;
inline constexpr int ID_TOGGLE_GANTT_ROW = 32915;
inline constexpr int ID_TOGGLE_QUEUE_ROW = 32916;
inline constexpr int ID_MENU_PLANNED_PROGRESS = 32934;
// Items of the chart's overlap menu, one per overlapping bar.
inline constexpr int ID_FIRST_OVERLAP_ITEM = 63000;
inline constexpr int ID_LAST_OVERLAP_ITEM = 63100;

// --- Details sessions of the chart's rows and bars ---
// The row menus' Details of an engineer, a configuration and an object row.
inline constexpr int ID_ENGINEER_DETAILS = 32822;
inline constexpr int ID_CONFIGURATION_DETAILS = 32824;
inline constexpr int ID_OBJECT_DETAILS = 32835;
// The planned-activity bar menu: Details with take-over, the linked order's details (on no
// menu) and Activity Details of the Start submenu.
inline constexpr int ID_PLANNED_ACTIVITY_DETAILS = 32829;
inline constexpr int ID_PLANNED_ACTIVITY_ORDER_DETAILS = 32830;
inline constexpr int ID_PLANNED_ACTIVITY_START_DETAILS = 32831;
// --- Change sequence: the texts of moving, pasting and dropping on the chart ---
inline constexpr int IDS_ORDER_OTHER_CONFIGURATION = 59214;
inline constexpr int IDS_SAVE_ORDER = 59215;
inline constexpr int IDS_ORDER_NOT_SAVED = 59219;
inline constexpr int IDS_SAVE_ACTIVITY = 59220;
inline constexpr int IDS_SAVE_PLANNED = 59221;
inline constexpr int IDS_ACTIVITY_OTHER_OBJECT = 59222;
inline constexpr int IDS_PLANNED_OTHER_OBJECT = 59223;
inline constexpr int IDS_PLANNED_OTHER_CONFIGURATION = 59224;
inline constexpr int IDS_STARTS_BEFORE_EARLIEST = 59425;
inline constexpr int IDS_ENDS_AFTER_LATEST = 59428;
inline constexpr int IDS_ACTIVITY_ALREADY_ASSIGNED = 59429;
inline constexpr int IDS_ACTIVITY_NOT_SAVED = 59559;
inline constexpr int IDS_PLANNED_NOT_SAVED = 59560;
// A bar whose status keeps it with its engineer.
inline constexpr int IDS_ORDER_CANNOT_BE_MOVED = 59834;
inline constexpr int IDS_ACTIVITY_CANNOT_BE_MOVED = 59835;
// The progress texts of a move that checks the overlap first.
inline constexpr int IDS_CHECKING_OVERLAP = 59854;
inline constexpr int IDS_SAVING_ORDER = 59855;
// A change the ERP carried out that the planning tables could not store.
inline constexpr int IDS_CHANGE_NOT_STORED = 59760;
// The assistant's proposal was stored, but the view shown now does not hold its item.
inline constexpr int IDS_PROPOSAL_NOT_SHOWN = 59766;

// --- Clipboard and pastes onto the chart ---
inline constexpr int IDS_ORDER_ALREADY_ASSIGNED = 59430;
// "Activity not saved." of a cut activity moved between engineer rows.
inline constexpr int IDS_ACTIVITY_NOT_SAVED_BETWEEN_ROWS = 59587;
inline constexpr int IDS_ORDER_CREW_ADVICE = 59557;
inline constexpr int IDS_ACTIVITY_CREW_ADVICE = 59558;
// A copy whose program does not hand it over (it hangs or was stopped).
inline constexpr int IDS_COPIED_ITEM_NOT_READ = 59767;

// --- Capacity calculator, capacity details and weekly analysis ---
// The analysis dialogs' own accelerators: Ctrl+C runs their Copy (ID_EDIT_COPY).
inline constexpr int IDR_ACCEL_COPY = 220;
// Capacity calculator.
inline constexpr int IDD_CAPACITY_CALCULATOR = 181;
inline constexpr int IDC_CAPACITY_WEEKLY_VIEW = 1139;
inline constexpr int IDC_CAPACITY_CALCULATE_WEEKLY = 1140;
inline constexpr int IDC_CAPACITY_AVAILABLE = 1143;
inline constexpr int IDC_CAPACITY_ORDER_WORK = 1144;
inline constexpr int IDC_CAPACITY_PLAN_WORK = 1166;
inline constexpr int IDC_CAPACITY_ORDER_TRAVEL = 1167;
inline constexpr int IDC_CAPACITY_PLAN_TRAVEL = 1168;
inline constexpr int IDC_CAPACITY_START = 1228;
inline constexpr int IDC_CAPACITY_END = 1229;
inline constexpr int IDC_CAPACITY_DETAILS = 1230;
inline constexpr int IDC_CAPACITY_CALCULATE = 1231;
inline constexpr int IDC_CAPACITY_AVAILABLE_LABEL = 1234;
inline constexpr int IDC_CAPACITY_ORDER_LABEL = 1235;
inline constexpr int IDC_CAPACITY_PLAN_LABEL = 1236;
inline constexpr int IDC_CAPACITY_SKILL_MODE = 1262;
inline constexpr int IDC_CAPACITY_TYPES = 1263;
inline constexpr int IDC_CAPACITY_ORDER_TOTAL = 1264;
inline constexpr int IDC_CAPACITY_PLAN_TOTAL = 1265;
inline constexpr int IDC_CAPACITY_REQUIRED_TOTAL = 1266;
inline constexpr int IDS_CAPACITY_AVAILABLE = 59399;
inline constexpr int IDS_CAPACITY_FOR_ORDERS = 59400;
inline constexpr int IDS_CAPACITY_FOR_PLANS = 59401;
// The skill conditions of the skill list, in list order.
inline constexpr int IDS_SKILL_ANY = 59846;
inline constexpr int IDS_SKILL_FULL_MATCH = 59847;
inline constexpr int IDS_SKILL_WITHIN_RANGE = 59848;
// A skill condition or where-clause beyond what the ERP functions take.
inline constexpr int IDS_QUERY_TOO_LONG = 59856;
// A window whose To day lies before its From day.
inline constexpr int IDS_CAPACITY_TO_BEFORE_FROM = 59880;
// Capacity details and weekly analysis.
inline constexpr int IDD_CAPACITY_DETAILS = 182;
inline constexpr int IDD_WEEKLY_ANALYSIS = 195;
inline constexpr int IDC_CAPACITY_DETAILS_LIST = 1233;
inline constexpr int IDC_WEEKLY_LIST = 1261;
inline constexpr int IDC_CAPACITY_DETAILS_COPY = 1304;
inline constexpr int IDC_COPY_TOTALS_ONLY = 1305;
inline constexpr int IDC_WEEKLY_COPY = 1306;
inline constexpr int IDC_WEEKLY_CLOSE = 1307;
inline constexpr int IDS_ANALYSIS_ORDER = 59316;
inline constexpr int IDS_ANALYSIS_ENGINEER = 59432;
inline constexpr int IDS_ANALYSIS_BLANK = 59433;
inline constexpr int IDS_ANALYSIS_ALL = 59435;
inline constexpr int IDS_ANALYSIS_TOTAL = 59436;
inline constexpr int IDS_ANALYSIS_PLANNED = 59437;
inline constexpr int IDS_ANALYSIS_ORDER_TRAVEL = 59438;
inline constexpr int IDS_ANALYSIS_PLANNED_TRAVEL = 59439;
inline constexpr int IDS_ANALYSIS_GAP = 59440;
inline constexpr int IDS_ANALYSIS_TYPES = 59445;
// Synchronize Planning Data (dialog 209) and the synchronisation server's messages.
inline constexpr int IDD_SYNC_PLANNING_DATA = 209;
inline constexpr int IDC_SYNC_ASSIGNMENTS = 1269;
inline constexpr int IDC_SYNC_ACTIVITIES = 1270;
inline constexpr int IDC_SYNC_ORDERS = 1271;
inline constexpr int IDC_SYNC_FULL_TABLE = 1300;
inline constexpr int IDC_SYNC_CHANGED_DATA = 1301;
inline constexpr int IDS_SYNC_NO_SERVER_NAME = 59442;
inline constexpr int IDS_SYNC_TABLES_NOT_COMPLETED = 59443;
inline constexpr int IDS_SYNC_NO_CONNECTION = 59444;
inline constexpr int IDS_SYNC_WAIT_LONGER = 59446;
inline constexpr int IDS_SYNC_ERRORS = 59447;
inline constexpr int IDS_SYNC_BUSY = 59451;
// How a synchronisation ended, in the status text.
inline constexpr int IDS_SYNC_DONE = 59857;
inline constexpr int IDS_SYNC_FAILED = 59858;
inline constexpr int IDS_SYNC_TIMEOUT = 59859;
inline constexpr int IDS_SYNC_CALENDAR_WAIT_LONGER = 59561;
inline constexpr int IDS_SYNC_CALENDAR_NOT_COMPLETED = 59562;
inline constexpr int IDS_SYNC_NO_INSTANCE = 59615;

// --- Ids the board, the queue, the dialogs and the assistant name -----------------------
// Status bar indicators of the main frame.
inline constexpr int ID_INDICATOR_CAPS = 59137;
inline constexpr int ID_INDICATOR_NUM = 59138;
inline constexpr int ID_INDICATOR_SCROLL = 59139;
// The chart's overlap menu: the first overlapping bar's item (the range starts one lower).
inline constexpr int ID_FIRST_OVERLAP_BAR = 63001;
// The chart's context menus: the overlap submenu's title by view, the engineer row's Schedule
// New Order in the activity views, and the overlap note of a move ("%s %s" with the order).
inline constexpr int IDS_OVERLAPPED_ORDERS = 59840;
inline constexpr int IDS_OVERLAPPED_ACTIVITIES = 59841;
inline constexpr int IDS_OVERLAPPED_PLANNED = 59842;
inline constexpr int IDS_SCHEDULE_NEW_ACTIVITY = 59843;
inline constexpr int IDS_OVERLAPPED_WITH = 59844;
// Unassigning and pasting into the queue.
inline constexpr int IDS_HEADER_ENGINEER_STAYS = 59566;
inline constexpr int IDS_ORDER_NOT_UNASSIGNED = 59605;
// The assistant's apply step: progress texts and the proposed engineer without a row.
inline constexpr int IDS_UPDATING = 32793;
inline constexpr int IDS_UPDATING_DATA = 32814;
inline constexpr int IDS_UPDATING_SCREEN = 32816;
inline constexpr int IDS_ENGINEER_NOT_SHOWN = 59580;
// The assistant's messages.
inline constexpr int IDS_ZEF_CALL_FAILED = 59571;    // "Zef Service Scheduling Assistant: " + the error's text
inline constexpr int IDS_ZEF_WIZARD_PROGRAM = 59574; // "ZEFWizard.exe"
inline constexpr int IDS_ZEF_CANNOT_CONNECT = 59576; // engine not reachable
inline constexpr int IDS_ZEF_OUT_OF_MEMORY = 59577;  // wizard result 12
inline constexpr int IDS_ZEF_NOT_INSTALLED = 59578;  // wizard missing or result 2
inline constexpr int IDS_ZEF_WIZARD_ERROR = 59579;   // wizard result 7 or 22, or a wizard that crashed
inline constexpr int IDS_ZEF_NO_USABLE_LINE = 59795; // after 59571: the answer's first unusable line follows
inline constexpr int IDS_ZEF_ANSWER_NOT_ENDED = 59851; // after 59571: %d, the most pieces an answer may have
inline constexpr int IDS_ZEF_ANSWER_NOT_TEXT = 59852;  // after 59571
// The queue's filter menu: saved filter i (from 0) is command ID_FIRST_CASCADING_FILTER + i,
// the menu shows the first fifteen; More is a command and its text.
inline constexpr int ID_FIRST_CASCADING_FILTER = 59457;
inline constexpr int ID_LAST_CASCADING_FILTER = 59478;
inline constexpr int ID_MORE_FILTERS = 59479;
inline constexpr int IDS_FILTER_POPUP = 59496;
// Filter condition and filter list dialogs, and the filter rules' messages.
inline constexpr int IDS_FILTER_HEADER_ATTRIBUTE = 59507;
inline constexpr int IDS_FILTER_HEADER_CONDITION = 59508;
inline constexpr int IDS_FILTER_HEADER_VALUE = 59509;
inline constexpr int IDS_CONDITION_NOT_CORRECT = 59510;
inline constexpr int IDS_FILTER_NAME_EXISTS = 59511;
inline constexpr int IDS_FILTER_NO_CONDITION = 59512;
inline constexpr int IDS_FILTER_APPLY = 59513;
inline constexpr int IDS_FILTER_EDIT = 59514;
inline constexpr int IDS_FILTER_REMOVE = 59515;
inline constexpr int IDS_FILTER_CONDITION_CAPTION = 59516;
inline constexpr int IDS_DATE_TIME_NOT_VALID = 59517;
inline constexpr int IDS_NO_MORE_FILTERS = 59521;
inline constexpr int IDS_FILTER_IN_USE = 59522;
inline constexpr int IDS_STATUS_NOT_VALID = 59567;
inline constexpr int IDS_VALUE_TOO_LONG = 59620;
inline constexpr int IDS_FILTER_CONDITIONS_NOT_SAVED = 59650;
// The line over the queue's rows while a saved filter narrows them.
inline constexpr int IDS_QUEUE_FILTER_APPLIED = 59652;
// The name of a new filter until the planner gives one.
inline constexpr int IDS_NEW_FILTER_NAME = 59845;
// Sort orders of the sort dialog and the settings page.
inline constexpr int IDS_SORT_NONE = 59257;
inline constexpr int IDS_SORT_ASCENDING = 59258;
inline constexpr int IDS_SORT_DESCENDING = 59259;
// Queue columns and the find dialog.
inline constexpr int IDS_ORDER_COLUMN_SERVICE_ORDER = 59145;
inline constexpr int IDS_ACTIVITY_COLUMN_SERVICE_ORDER = 59178;
inline constexpr int IDS_ACTIVITY_COLUMN_ACTIVITY = 59179;
inline constexpr int IDS_COLUMN_LOCATION = 59150;
inline constexpr int IDS_COLUMN_OBJECT = 59186;
inline constexpr int IDS_COLUMN_REFERENCE_ACTIVITY = 59182;
inline constexpr int IDS_COLUMN_ORDER_DURATION = 59161;
inline constexpr int IDS_COLUMN_TRAVEL_DURATION = 59162;
inline constexpr int IDS_COLUMN_ACTIVITY_DURATION = 59198;
inline constexpr int IDS_COLOR_TITLE_STATUS = 59581;
inline constexpr int IDS_COLOR_TITLE_SERVICE_TYPE = 59582;
inline constexpr int IDS_COLOR_TITLE_PRIORITY = 59583;
inline constexpr int IDS_NOT_APPLICABLE = 59584;
inline constexpr int IDS_FIND_CONFIGURATION = 59318;
inline constexpr int IDS_FIND_ORDER_NUMBER = 59336;
inline constexpr int IDS_FIND_ACTIVITY_LINE = 59337;
inline constexpr int IDS_ORDER_NOT_FOUND = 59448;
inline constexpr int IDS_ACTIVITY_NOT_FOUND = 59449;
inline constexpr int IDS_PLANNED_NOT_FOUND = 59450;
// User settings: the sheet's title and the general page's version text.
inline constexpr int IDS_USER_SETTINGS_TITLE = 59245;
inline constexpr int IDS_VERSION_TEXT = 59247;
// Conditions of the filter condition dialog.
inline constexpr int IDS_CONDITION_EQUALS_OR_BEFORE = 59480;
inline constexpr int IDS_CONDITION_EQUALS_OR_AFTER = 59481;
inline constexpr int IDS_CONDITION_CONTAINS = 59482;
inline constexpr int IDS_CONDITION_DOES_NOT_CONTAIN = 59483;
inline constexpr int IDS_CONDITION_AT_LEAST = 59484;
inline constexpr int IDS_CONDITION_AT_MOST = 59485;
inline constexpr int IDS_CONDITION_MORE_THAN = 59486;
inline constexpr int IDS_CONDITION_LESS_THAN = 59487;
inline constexpr int IDS_CONDITION_ON_OR_BEFORE = 59488;
inline constexpr int IDS_CONDITION_ON_OR_AFTER = 59489;
inline constexpr int IDS_CONDITION_IS_EXACTLY = 59490;
inline constexpr int IDS_CONDITION_IS_NOT = 59491;
inline constexpr int IDS_CONDITION_IN = 59492;
inline constexpr int IDS_CONDITION_NOT_IN = 59493;
inline constexpr int IDS_CONDITION_IS_AFTER = 59494;
inline constexpr int IDS_CONDITION_IS_BEFORE = 59495;
