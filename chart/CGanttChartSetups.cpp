#include "chart/CGanttChart.h"

#include "chart/ChartDateText.h"
#include "document/CPlandoraDoc.h"
#include "model/CUserSettings.h"
#include "model/PlanningHorizon.h"
#include "model/ValueConversions.h"
#include "res/GanttDefaults.h"

namespace {

constexpr int TimescaleToday = 0;
constexpr int WideColumn = 300;
constexpr int FinishColumnWidth = 120;

// Bar-list field codes of the control.
constexpr int FieldStart = 4;
constexpr int FieldEnd = 5;
constexpr int FieldDuration = 6;
constexpr int FieldUser3 = 11;
constexpr int FieldUser4 = 12;

// Which row list the setup shows.
constexpr int EngineerRows = 0;
constexpr int ConfigurationRows = 1;
constexpr int ObjectRows = 2;

const char *OrderLabelTitle(int choice)
{
    switch (choice) {
    case 0: return "City";
    case 1: return "Configuration\nDescription";
    case 3: return "Location";
    case 4: return "Service Engineer";
    case 5: return "Zip Code";
    default: return "Sold-to BP Name";
    }
}

const char *ActivityLabelTitle(int choice)
{
    static const char *const titles[] = {"Description",    "Address",          "City",
                                         "Configuration\nDescription", "Sold-to BP Name", "House Number",
                                         "Object Description", "Location", "Preferred Engineer", "Zip Code"};
    if (choice < 0 || choice > 9)
        return "Description";
    return titles[choice];
}

} // namespace

CString CGanttChart::UnitTitle(const char *title) const
{
    const CString unit = m_doc ? m_doc->m_durationUnit : CString();
    return CString(title) + " ( " + unit + " ) ";
}

void CGanttChart::BeginSetup(const CString &title, SetupKind kind)
{
    ResetChart(title);
    if (kind != SetupKind::Planned)
        StopAllFlashing();
    const CUserSettings settings = m_doc ? m_doc->m_settings : CUserSettings();
    // The chart's dates end where the horizon's days end, as the loads read them: past them
    // the chart is dark, and nothing is placed there.
    const CString horizonStart = ChartDateText::ToText(PlanningHorizon::FirstMoment(settings.pbst));
    const CString horizonEnd = ChartDateText::ToText(PlanningHorizon::LastMoment(settings.pbet));
    SetDateFormat("INTLSHORTDATE %H:%M:%S");
    SetScaleMinDate(0, horizonStart);
    SetScaleMaxDate(0, horizonEnd);
    SetWeekStartRule(m_doc ? m_doc->m_weekStartRule : 0);
    SetWeekStartDay(m_doc ? m_doc->m_weekStartDay : 0);
    const CString font = m_doc ? m_doc->m_fontName : CString("Arial");
    if (kind == SetupKind::Planned)
        SetResourceFont(GetFontIndex(font));
    SetNonWorkColor(settings.bcna);
    SetResourceHeaderColor(settings.bcrs);
    SetResourceViewColor(settings.bcrv);
    SetScaleColor(0, settings.bctv);
}

void CGanttChart::FinishSetup()
{
    SetAltDateFormat(GetDateFormat());
    if (m_doc && m_doc->m_timescale == TimescaleToday)
        ApplySnapInterval();
    SetAutoRedraw(true);
}

void CGanttChart::SetupRowColumns(int views)
{
    struct Column
    {
        const char *title; // null: hidden
        int width;         // 0: as designed
    };
    static const Column engineer[] = {
        {"Employee\nCode", 0}, {"Service\nCenter", 0}, {"Service\nArea", 0}, {"Calendar", WideColumn}};
    static const Column configuration[] = {{"Configuration", WideColumn}, {nullptr, 0}, {nullptr, 0}, {nullptr, 0}};
    static const Column object[] = {
        {"Configuration", 0}, {"Object", 0}, {"Object Number", WideColumn}, {nullptr, 0}};
    const Column *columns = views == EngineerRows ? engineer : views == ConfigurationRows ? configuration : object;
    for (int index = 0; index < 4; ++index) {
        const Column &column = columns[index];
        const int number = index + 2;
        SetRowColumnTitle(number, column.title ? CString(column.title) : CString());
        SetRowColumnVisible(number, column.title ? 1 : 0);
        // A width the view does not give comes from the design, never from the view shown
        // before: otherwise a wide column of one view stays wide in the next.
        SetRowColumnWidth(number, column.width ? column.width : GanttDefaults::rowColumns[number].width);
    }
}

void CGanttChart::SetupBarColumns(SetupKind kind)
{
    const CString dateFormat = GetDateFormat();
    const CString font = m_doc ? m_doc->m_fontName : CString("Arial");
    const CUserSettings settings = m_doc ? m_doc->m_settings : CUserSettings();
    auto column = [&](int number, int field, const CString &title, const CString &format, int width) {
        SetBlockColumnField(number, field);
        SetBlockColumnVisible(number, 1);
        SetBlockColumnTitle(number, title);
        if (!format.IsEmpty())
            SetBlockColumnFormat(number, format);
        SetBlockColumnWidth(number, width ? width : GanttDefaults::barColumns[number].width);
    };
    auto labelFont = [&] {
        const int index = GetFontIndex(font);
        SetBlockFont(index);
        SetResourceFont(index);
    };
    SetBlockColumnVisible(0, 1);
    SetBlockColumnVisible(1, 1);
    switch (kind) {
    case SetupKind::Order:
        SetBlockColumnTitle(0, "Service Order");
        SetBlockColumnTitle(1, "Service Engineer");
        column(2, FieldUser3, OrderLabelTitle(StringToInt(settings.obdc)), "", 0);
        labelFont();
        column(3, FieldUser4, UnitTitle("Order Duration"), "", 0);
        column(4, FieldStart, "Planned Start Time", dateFormat, 0);
        column(5, FieldEnd, "Planned Finish Time", dateFormat, 0);
        SetBlockColumnVisible(6, 0);
        break;
    case SetupKind::Activity:
        SetBlockColumnTitle(0, "Service Order");
        SetBlockColumnTitle(1, "Activity");
        column(2, FieldUser4, "Assignment Line", "", 0);
        column(3, FieldUser3, ActivityLabelTitle(StringToInt(settings.abdc)), "", 0);
        labelFont();
        column(4, FieldDuration, UnitTitle("Activity Duration"), "%h", 0);
        column(5, FieldStart, "Start Time", dateFormat, 0);
        column(6, FieldEnd, "Finish Time", dateFormat, FinishColumnWidth);
        break;
    case SetupKind::Planned:
        SetBlockColumnTitle(0, "Configuration");
        SetBlockColumnTitle(1, "Activity");
        column(2, FieldUser3, "Activity Number", "", 0);
        column(3, FieldUser4, UnitTitle("Activity Duration"), "", 0);
        column(4, FieldStart, "Planned Start Time", dateFormat, 0);
        column(5, FieldEnd, "Planned Finish Time", dateFormat, 0);
        SetBlockColumnVisible(6, 0);
        break;
    }
}

void CGanttChart::SetupEngineerOrderView()
{
    BeginSetup("Service\nEngineer", SetupKind::Order);
    SetupRowColumns(EngineerRows);
    SetupBarColumns(SetupKind::Order);
    FinishSetup();
}

void CGanttChart::SetupConfigurationOrderView()
{
    BeginSetup("Configuration\nDescription", SetupKind::Order);
    SetupRowColumns(ConfigurationRows);
    SetupBarColumns(SetupKind::Order);
    FinishSetup();
}

void CGanttChart::SetupEngineerActivityView()
{
    BeginSetup("Service\nEngineer", SetupKind::Activity);
    SetupRowColumns(EngineerRows);
    SetupBarColumns(SetupKind::Activity);
    FinishSetup();
}

void CGanttChart::SetupObjectActivityView()
{
    BeginSetup("Object", SetupKind::Activity);
    SetupRowColumns(ObjectRows);
    SetupBarColumns(SetupKind::Activity);
    FinishSetup();
}

void CGanttChart::SetupConfigurationPlannedView()
{
    BeginSetup("Configuration\nDescription", SetupKind::Planned);
    SetupRowColumns(ConfigurationRows);
    SetupBarColumns(SetupKind::Planned);
    FinishSetup();
}

void CGanttChart::SetupObjectPlannedView()
{
    BeginSetup("Object", SetupKind::Planned);
    SetupRowColumns(ObjectRows);
    SetupBarColumns(SetupKind::Planned);
    FinishSetup();
}
