#pragma once

// Design-time state of the planning form's Gantt chart: what the chart holds before the
// first view setup writes its own values. The chart wrapper applies this table when it
// creates the control. Plain values only, so that any layer can read it.

namespace GanttDefaults {

struct RowColumn
{
    const char *title;
    int width;   // pixels
    bool visible;
};

struct BarColumn
{
    int field;   // bar-list field code
    const char *title;
    const char *format;
    int width;   // pixels
    bool visible;
};

struct Style
{
    const char *label;
    int height;  // percent of the row height
    int offset;  // percent of the row height
    unsigned color; // 0x00BBGGRR
    int pattern;
    int barType;
};

inline constexpr const char *fontName = "Arial";
inline constexpr const char *dateFormat = "INTLSHORTDATE %H:%M:%S";
inline constexpr const char *durationFormat = "%h";
inline constexpr int snapMinutes = 1; // "1 Min"
inline constexpr const char *weekFormat = "Week %W - %y";

inline constexpr unsigned resourceHeaderColor = 0xD8D8D8;
inline constexpr unsigned resourceViewColor = 0xFFFFFF;
inline constexpr unsigned nonWorkColor = 0xE8E8E8;
inline constexpr unsigned scaleColor = 0xF0E8E0;

// Row list: 0 row number, 1 name, 2 to 5 user texts 1 to 4. User text 1 is wide enough for
// the one-word title "Configuration" of the object views in the bold title font.
inline constexpr RowColumn rowColumns[] = {
    {"No.", 40, false},
    {"Name", 150, true},
    {"User 1", 100, true},
    {"User 2", 80, true},
    {"User 3", 80, true},
    {"User 4", 80, true},
};

// Bar list: columns 0 and 1 show user texts 1 and 2; the view setups bind the others.
inline constexpr BarColumn barColumns[] = {
    {9, "Block User 1", "", 100, true},
    {10, "Block User 2", "", 100, true},
    {4, "Start", dateFormat, 120, false},
    {5, "End", dateFormat, 120, false},
    {6, "Duration", durationFormat, 80, false},
    {11, "Block User 3", "", 100, false},
    {12, "Block User 4", "", 100, false},
};

// Predefined styles 0 and 1 (the chart redefines style 1 at every reset).
inline constexpr Style styles[] = {
    {"", 60, 20, 0xC08000, 0, 0},
    {"", 100, 0, 0xC0C0C0, 6, 4},
};

// Timescale: one day in twelve columns of two hours.
inline constexpr int scaleMajorUnit = 4;
inline constexpr int scaleMajorFormat = 4;
inline constexpr int scaleMinorUnit = 5;
inline constexpr int scaleMinorFormat = 2;
inline constexpr int scaleTicks = 12;
inline constexpr int scaleCount = 2;

} // namespace GanttDefaults
