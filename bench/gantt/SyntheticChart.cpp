#include "SyntheticChart.h"

#include "chart/CSchedOCX.h"
#include "platform/afx/COleDateTime.h"

#include <algorithm>
#include <array>
#include <random>
#include <vector>

namespace {

const std::array<const char *, 16> firstNames = {"Anna", "Ben", "Clara", "David", "Eva", "Felix", "Greta", "Hans",
                                                 "Ida", "Jonas", "Karla", "Lukas", "Mia", "Noah", "Olga", "Paul"};
const std::array<const char *, 16> lastNames = {"Becker", "Fischer", "Hoffmann", "Koch", "Krause", "Lang",
                                                "Meyer", "Neumann", "Richter", "Schmidt", "Schulz", "Vogel",
                                                "Wagner", "Weber", "Wolf", "Zimmer"};
const std::array<const char *, 12> cities = {"Hamburg", "Bremen", "Hannover", "Kiel", "Lübeck", "Rostock",
                                             "Schwerin", "Celle", "Lüneburg", "Oldenburg", "Emden", "Stade"};
// Free, Planned, Released, Completed, Costed and actual-times colours of new settings.
const std::array<long, 6> statusColors = {0xC08000, 0x86BFF9, 0x3FA63C, 0x726758, 0x800040, 0x57A7B5};
const std::array<int, 6> statusTypes = {2, 2, 2, 4, 4, 4};

struct PlannedBar
{
    int row;
    int day;
    int startMinute; // from midnight
    int minutes;
    int lane;
    int lanes;
};

} // namespace

CString SyntheticDate(int day, int hour, int minute)
{
    return COleDateTime(2024, 5, 1, 0, 0, 0).operator+(COleDateTimeSpan(day, hour, minute, 0)).FormatLocale();
}

void LoadSyntheticChart(CSchedOCX &chart, const SyntheticChartSize &size)
{
    std::mt19937 random(20240501);
    chart.SetAutoRedraw(false);
    chart.ClearAll();
    chart.ClearCalendarBlocks();
    chart.SetBlockCount(0);
    chart.SetStyleCount(2);
    chart.SetRowColumnTitle(1, "Service\nEngineer");
    const char *titles[] = {"Employee\nCode", "Service\nCenter", "Service\nArea", "Calendar"};
    for (int column = 2; column <= 5; ++column) {
        chart.SetRowColumnTitle(column, titles[column - 2]);
        chart.SetRowColumnVisible(column, 1);
        chart.SetRowColumnWidth(column, column == 5 ? 70 : 80);
    }
    chart.SetRowColumnWidth(1, 140);
    chart.SetScaleMinDate(0, SyntheticDate(-30, 0, 0));
    chart.SetScaleMaxDate(0, SyntheticDate(size.days + 30, 0, 0));

    for (int row = 0; row < size.rows; ++row) {
        chart.SetRowCount(row + 1);
        const int index = chart.GetLastRow();
        CString name;
        name.Format("%s %s", firstNames[static_cast<size_t>(row) % 16], lastNames[static_cast<size_t>(row / 16) % 16]);
        chart.SetRowData(index, name, 0, CString::Formatted("E%04d", row), CString::Formatted("SC-%02d", row / 50),
                         CString::Formatted("AREA %d", row % 7), row % 3 == 0 ? "CAL-B" : "CAL-A", 20, 0xFFFFFF, 0,
                         "Arial", 90, false, false);
    }

    // Bars: working-day jobs between 7:00 and 18:00; a few overlap and share the row in lanes.
    std::vector<PlannedBar> planned;
    planned.reserve(static_cast<size_t>(size.bars));
    std::uniform_int_distribution<int> dayOf(0, std::max(0, size.days - 1));
    for (int i = 0; i < size.bars; ++i) {
        const int row = i % size.rows;
        int day = dayOf(random);
        while ((day + 2) % 7 >= 5) // 1 May 2024 was a Wednesday: skip Saturdays and Sundays
            day = (day + 1) % std::max(1, size.days);
        const int start = 7 * 60 + static_cast<int>(random() % 16) * 30;
        const int minutes = 60 + static_cast<int>(random() % 7) * 30;
        planned.push_back({row, day, start, minutes, 0, 1});
    }
    std::sort(planned.begin(), planned.end(), [](const PlannedBar &a, const PlannedBar &b) {
        return std::tie(a.row, a.day, a.startMinute) < std::tie(b.row, b.day, b.startMinute);
    });
    for (size_t i = 1; i < planned.size(); ++i) {
        PlannedBar &bar = planned[i];
        const PlannedBar &before = planned[i - 1];
        if (bar.row == before.row && bar.day == before.day && bar.startMinute < before.startMinute + before.minutes) {
            bar.lane = before.lane + 1;
            bar.lanes = 2;
            planned[i - 1].lanes = 2;
            if (bar.lane > 1)
                bar.lane = 0;
        }
    }
    int number = 100000;
    for (const PlannedBar &p : planned) {
        chart.SetBlockCount(chart.GetBlockCount() + 1);
        chart.SetStyleCount(chart.GetStyleCount() + 1);
        const int bar = chart.GetLastBlock();
        const int style = chart.GetStyleCount() - 1;
        const int status = static_cast<int>(random() % statusColors.size());
        const long color = statusColors[static_cast<size_t>(status)];
        const int height = 60 / p.lanes;
        const int offset = 20 + p.lane * height;
        const bool appointment = random() % 9 == 0;
        const CString label = cities[static_cast<size_t>(number) % cities.size()];
        chart.SetStyleData(style, label, height, offset, color, 0, statusTypes[static_cast<size_t>(status)], 5, 14, "",
                           true, 0, "Arial", 90, false, false, appointment ? 3 : 0, 0, color, height, offset,
                           appointment ? 3 : 0, 0, color, height, offset);
        const CString start = SyntheticDate(p.day, p.startMinute / 60, p.startMinute % 60);
        const CString end = SyntheticDate(p.day, (p.startMinute + p.minutes) / 60, (p.startMinute + p.minutes) % 60);
        const CString orderNumber = CString::Formatted("%d", number++);
        chart.SetBlockData(bar, p.row, start, end, "", style, bar, orderNumber, CString::Formatted("E%04d", p.row),
                           label, CString::Formatted("%.2f", p.minutes / 60.0));
        chart.SetBlockFlag(bar, 1);
        chart.SetBlockStart(bar, start);
        chart.SetBlockEnd(bar, end);
    }

    // Calendar: evenings and nights off, weekends off, and now and then a day of leave.
    for (int row = 0; row < size.rows; ++row) {
        for (int day = 0; day < size.days; ++day) {
            const bool weekend = (day + 2) % 7 >= 5;
            if (weekend) {
                chart.AddCalendarBlock(0, 4, 0, SyntheticDate(day, 0, 0), SyntheticDate(day + 1, 0, 0), "0.00", 0,
                                       row, 0xE6E0DA);
                continue;
            }
            if ((row * 31 + day) % 97 == 0) {
                chart.AddCalendarBlock(0, 4, 0, SyntheticDate(day, 0, 0), SyntheticDate(day + 1, 0, 0), "0.00", 0,
                                       row, 0xB4E4F6);
                continue;
            }
            chart.AddCalendarBlock(0, 4, 0, SyntheticDate(day, 0, 0), SyntheticDate(day, 7, 0), "7.00", 0, row,
                                   0xF0ECE8);
            chart.AddCalendarBlock(0, 4, 0, SyntheticDate(day, 18, 0), SyntheticDate(day + 1, 0, 0), "6.00", 0, row,
                                   0xF0ECE8);
        }
    }
    chart.SetAutoRedraw(true);
}

void ShowSyntheticWeek(CSchedOCX &chart)
{
    chart.SetAutoRedraw(false);
    chart.SetScaleMajorUnit(0, 3);
    chart.SetScaleWeekFormat(0, "Week %W - %y");
    chart.SetScaleMajorFormat(0, 11);
    chart.SetScaleMinorUnit(0, 4);
    chart.SetScaleMinorFormat(0, 3);
    chart.SetScaleTicks(0, 7);
    chart.SetScaleCount(0, 1);
    chart.SetScaleStart(0, SyntheticDate(11, 0, 0)); // Sunday 12 May
    chart.SetAutoRedraw(true);
}

void ShowSyntheticTimescale(CSchedOCX &chart, SyntheticTimescale timescale)
{
    if (timescale == SyntheticTimescale::Week) {
        ShowSyntheticWeek(chart);
        return;
    }
    // First visible date, columns, major unit and format, minor unit and format, as the
    // presets set them.
    struct Preset
    {
        int startDay;
        int ticks;
        int majorUnit, majorFormat, minorUnit, minorFormat;
    };
    const Preset month{0, 5, 2, 1, 3, 2};     // 1 May 2024
    const Preset quarter{-30, 3, 1, 1, 2, 1}; // 1 April 2024
    const Preset year{-121, 4, 0, 0, 1, 0};   // 1 January 2024
    const Preset &p = timescale == SyntheticTimescale::Month ? month : timescale == SyntheticTimescale::Quarter ? quarter : year;
    chart.SetAutoRedraw(false);
    chart.SetScaleStart(0, SyntheticDate(p.startDay, 0, 0));
    chart.SetScaleTicks(0, p.ticks);
    chart.SetScaleCount(0, 1);
    chart.SetScaleMajorUnit(0, p.majorUnit);
    chart.SetScaleMajorFormat(0, p.majorFormat);
    chart.SetScaleMinorUnit(0, p.minorUnit);
    chart.SetScaleMinorFormat(0, p.minorFormat);
    chart.SetAutoRedraw(true);
}
