#pragma once

#include "platform/gantt/GanttTime.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

// Colours are Windows colour values 0x00BBGGRR, as the callers hold them.
using GanttColor = quint32;

// One non-working period drawn behind the bars of a row.
struct GanttCalendarBlock
{
    GanttTime start = 0;
    GanttTime end = 0;
    GanttColor color = 0;
    QString text;
    std::array<int, 4> fields{}; // the caller's three leading fields and the one before the row
};

// A row ("resource") of the chart with its row-list texts.
struct GanttRow
{
    QString name;
    int field = 0; // the value after the name; kept, not interpreted
    std::array<QString, 4> user;
    int lineHeight = 20;   // in row units; a row of 20 units is the normal row
    GanttColor rowColor = 0xFFFFFF;
    GanttColor fontColor = 0;
    QString fontName;
    int fontSize = 90; // percent; the text height follows line height times this percentage
    bool bold = false;
    bool italic = false;
    std::vector<GanttCalendarBlock> calendar;
};

// A bar ("time block"). A bar appended by growing the bar count has no row and no dates
// until its data is set; it is neither drawn nor hit. Each end is known on its own, so that
// writing one end of such a bar leaves the other unknown.
struct GanttBar
{
    int row = -1;
    bool hasStart = false;
    bool hasEnd = false;
    GanttTime start = 0;
    GanttTime end = 0;
    QString text;
    int style = 1;
    int number = 0; // the caller's own number for the bar; kept, not interpreted
    int flag = 0;
    std::array<QString, 4> user;

    bool hasDates() const { return hasStart && hasEnd; }
};

// Bar types: what the planner may do with a bar by mouse.
enum GanttBarType { GanttMovableStretchable = 0, GanttMovable = 2, GanttFixed = 4 };

// Fill patterns with a meaning of their own; other values draw solid.
enum GanttPattern {
    GanttPatternNormal = 0,
    GanttPatternSelectedFlash = 4,
    GanttPatternDefault = 6,
    GanttPatternFlash = 7,
    GanttPatternHighlight = 11
};

// One end symbol of a bar style. Height and offset are percentages of the row height.
struct GanttSymbol
{
    int shape = 0; // 0 none
    int field = 0; // kept, not interpreted
    GanttColor color = 0;
    int height = 60;
    int offset = 20;
};

// A bar style. Height and top offset are percentages of the row height.
struct GanttStyle
{
    QString label;
    int height = 60;
    int offset = 20;
    GanttColor color = 0xC08000;
    int pattern = GanttPatternNormal;
    int barType = GanttMovableStretchable;
    int field163 = 0;
    int field164 = 0;
    QString field165;
    bool field166 = false;
    qint32 field167 = 0;
    QString fontName = QStringLiteral("Arial");
    int fontSize = 100; // percent of the chart's bar font
    bool bold = false;
    bool italic = false;
    GanttSymbol startSymbol;
    GanttSymbol endSymbol;
};

// Row-list column: 0 row number, 1 name, 2 to 5 user texts 1 to 4.
struct GanttRowColumn
{
    QString title;
    int width = 80; // pixels
    bool visible = true;
};

// Bar-list field codes.
enum GanttBarField {
    GanttFieldNone = 0,
    GanttFieldRow = 2,
    GanttFieldBar = 3,
    GanttFieldStart = 4,
    GanttFieldEnd = 5,
    GanttFieldDuration = 6,
    GanttFieldStyleName = 7,
    GanttFieldUser1 = 9,
    GanttFieldUser2 = 10,
    GanttFieldUser3 = 11,
    GanttFieldUser4 = 12,
    GanttFieldIgnoreNonWork = 13
};

struct GanttBarColumn
{
    int field = GanttFieldNone;
    QString format;
    QString title;
    int width = 80;
    bool visible = false;
};
