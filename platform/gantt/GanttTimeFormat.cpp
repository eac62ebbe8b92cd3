#include "platform/gantt/GanttTimeFormat.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace {

QDate toDate(const GanttCivil &c)
{
    return QDate(c.year, c.month, c.day);
}

void appendTwoDigits(QString &out, int value)
{
    out += QChar(u'0' + value / 10 % 10);
    out += QChar(u'0' + value % 10);
}

QString ordinal(int value)
{
    const int lastTwo = value % 100;
    const char *suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (value % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return QString::number(value) + QLatin1String(suffix);
}

// A label format: a pattern for format(), or a count of units with its word.
enum class Count { None, Up, Down };
struct Label
{
    const char *pattern;
    Count count = Count::None;
};

// The week caption's place in a list.
const char *const weekCaption = "\x01";

// One list per unit, each the Custom Timescale dialog's list of that unit in its order (the
// index is the stored format value); the dialog's name of each entry beside it.
const Label yearLabels[] = {
    {"%Y"},                 // 1994
    {"'%y"},                // '94
    {"Year", Count::Up},    // Year 1, Year 2,...
    {"Year", Count::Down},  // ...Year 2, Year 1
};
const Label quarterLabels[] = {
    {"%o Quarter"},            // 1st Quarter
    {"Qtr %q, %Y"},            // Qtr 1, 1994
    {"Qtr %q"},                // Qtr 1
    {"Q%q '%y"},               // Q1 '94
    {"Q%q"},                   // Q1
    {"%qQ%y"},                 // 1Q94
    {"Quarter", Count::Up},    // Quarter 1, Quarter 2....
    {"Quarter", Count::Down},  // ...Quarter 2, Quarter 1
};
const Label monthLabels[] = {
    {"%B"},                  // December
    {"%B %Y"},               // December 1994
    {"%b"},                  // Dec
    {"%b '%y"},              // Dec '94
    {"%c"},                  // J,F,M
    {"%n/%y"},               // 12/94
    {"Month", Count::Up},    // Month 1, Month 2...
    {"Month", Count::Down},  // ...Month 2, Month 1
};
// A week is named by its first day.
const Label weekLabels[] = {
    {"%n/%e"},              // 12/31
    {"%n/%e/%y"},           // 12/31/94
    {"%B %e,%Y"},           // December 31,1994
    {"%b %e, '%y"},         // Dec 31, '94
    {"%B %e"},              // December 31
    {"%b %e"},              // Dec 31
    {"%w"},                 // 1,2,...52,1,2
    {"Week", Count::Up},    // Week 1, Week 2
    {"Week", Count::Down},  // ...Week 2, Week 1
    {"INTLSHORTDATE"},      // INTLSHORTDATE
    {"INTLLONGDATE"},       // INTLLONGDATE
    {weekCaption},          // the week caption, which the dialog does not offer
};
const Label dayLabels[] = {
    {"%e"},               // 1,2...31,1,2..
    {"%n/%e"},            // 12/31
    {"%n/%e/%y"},         // 12/31/94
    {"%a %b %e"},         // Fri Dec 31
    {"%a %b %e,'%y"},     // Fri Dec 31,'94
    {"%b %e, '%y"},       // Dec 31, '94
    {"%b %e"},            // Dec 31
    {"%A"},               // Friday
    {"%a"},               // Fri
    {"%u"},               // F
    {"%j"},               // 1,2,....365,1...
    {"Day", Count::Up},   // Day 1, Day 2,...
    {"Day", Count::Down}, // ....Day2, Day 1....
    {"INTLSHORTDATE"},    // INTLSHORTDATE
    {"INTLLONGDATE"},     // INTLLONGDATE
};
const Label hourLabels[] = {
    {"%l"},                 // 12
    {"%l%P"},               // 12am
    {"%l:%M %p"},           // 12:00 AM
    {"%b %e, %l %P"},       // Dec 31, 12 am
    {"%a %b %e, %l %P"},    // Fri Dec 31, 12 am
    {"Hour", Count::Up},    // Hour 1, Hour 2,....
    {"Hour", Count::Down},  // ...Hour 2, Hour 1
    {"INTLTIME"},           // INTLTIME
};
const Label minuteLabels[] = {
    {"%i"},                   // 14,30,45,...
    {"%l:%M %p"},             // 12:30 AM
    {"Minute", Count::Up},    // Minute 1, Minute 2,...
    {"Minute", Count::Down},  // ....Minute 2, Minute 1
    {"INTLTIME"},             // INTLTIME
};

template<size_t N>
const Label &pick(const Label (&list)[N], int index)
{
    return list[qBound(0, index, static_cast<int>(N) - 1)];
}

const Label &labelOf(GanttUnit unit, int index)
{
    switch (unit) {
    case GanttUnit::Year: return pick(yearLabels, index);
    case GanttUnit::Quarter: return pick(quarterLabels, index);
    case GanttUnit::Month: return pick(monthLabels, index);
    case GanttUnit::Week: return pick(weekLabels, index);
    case GanttUnit::Day: return pick(dayLabels, index);
    case GanttUnit::Hour: return pick(hourLabels, index);
    case GanttUnit::Minute: return pick(minuteLabels, index);
    }
    return pick(dayLabels, index);
}

// How many units lie from the unit that holds `from` to the one that holds `to` (both unit
// starts): 0 for the same unit.
qint64 unitsBetween(GanttUnit unit, GanttTime from, GanttTime to)
{
    switch (unit) {
    case GanttUnit::Year:
    case GanttUnit::Quarter:
    case GanttUnit::Month: {
        const GanttCivil a = GanttTimeMath::toCivil(from);
        const GanttCivil b = GanttTimeMath::toCivil(to);
        const qint64 months = (static_cast<qint64>(b.year) - a.year) * 12 + (b.month - a.month);
        return months / (unit == GanttUnit::Month ? 1 : unit == GanttUnit::Quarter ? 3 : 12);
    }
    case GanttUnit::Week:
    case GanttUnit::Day:
    case GanttUnit::Hour:
    case GanttUnit::Minute:
        return (to - from) / GanttTimeMath::nominalSeconds(unit);
    }
    return 0;
}

} // namespace

namespace GanttTimeFormat {

QString format(const QString &pattern, GanttTime time, const GanttWeekRule &weeks)
{
    const GanttCivil c = GanttTimeMath::toCivil(time);
    const bool showsWeek = pattern.contains(QLatin1String("%W")) || pattern.contains(QLatin1String("%w"));
    const GanttWeek week = showsWeek ? GanttTimeMath::weekOf(time, weeks.startDay, weeks.rule) : GanttWeek{};
    const int year = showsWeek ? week.year : c.year;
    const int hour12 = c.hour % 12 == 0 ? 12 : c.hour % 12;
    const QLocale locale;
    QString text = pattern;
    if (text.contains(QLatin1String("INTLSHORTDATE")))
        text.replace(QLatin1String("INTLSHORTDATE"), locale.toString(toDate(c), QLocale::ShortFormat));
    if (text.contains(QLatin1String("INTLLONGDATE")))
        text.replace(QLatin1String("INTLLONGDATE"), locale.toString(toDate(c), QLocale::LongFormat));
    if (text.contains(QLatin1String("INTLTIME")))
        text.replace(QLatin1String("INTLTIME"), locale.toString(QTime(c.hour, c.minute), QLocale::ShortFormat));
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch != u'%' || i + 1 >= text.size()) {
            out += ch;
            continue;
        }
        const QChar f = text.at(++i);
        switch (f.unicode()) {
        case 'Y': out += QString::number(year); break;
        case 'y': appendTwoDigits(out, ((year % 100) + 100) % 100); break;
        case 'q': out += QString::number((c.month - 1) / 3 + 1); break;
        case 'o': out += ordinal((c.month - 1) / 3 + 1); break;
        case 'm': appendTwoDigits(out, c.month); break;
        case 'n': out += QString::number(c.month); break;
        case 'b': out += locale.monthName(c.month, QLocale::ShortFormat); break;
        case 'B': out += locale.monthName(c.month, QLocale::LongFormat); break;
        case 'c': out += locale.monthName(c.month, QLocale::NarrowFormat); break;
        case 'd': appendTwoDigits(out, c.day); break;
        case 'e': out += QString::number(c.day); break;
        case 'j': out += QString::number(toDate(c).dayOfYear()); break;
        case 'a': out += locale.dayName(toDate(c).dayOfWeek(), QLocale::ShortFormat); break;
        case 'A': out += locale.dayName(toDate(c).dayOfWeek(), QLocale::LongFormat); break;
        case 'u': out += locale.dayName(toDate(c).dayOfWeek(), QLocale::NarrowFormat); break;
        case 'W': appendTwoDigits(out, week.number); break;
        case 'w': out += QString::number(week.number); break;
        case 'H': appendTwoDigits(out, c.hour); break;
        case 'I': appendTwoDigits(out, hour12); break;
        case 'l': out += QString::number(hour12); break;
        case 'p': out += c.hour < 12 ? locale.amText() : locale.pmText(); break;
        case 'P': out += (c.hour < 12 ? locale.amText() : locale.pmText()).toLower(); break;
        case 'M': appendTwoDigits(out, c.minute); break;
        case 'i': out += QString::number(c.minute); break;
        case 'S': appendTwoDigits(out, c.second); break;
        case '%': out += u'%'; break;
        default:
            out += u'%';
            out += f;
        }
    }
    return out;
}

QString formatDuration(const QString &pattern, qint64 seconds)
{
    if (pattern.contains(QLatin1String("%h")))
        return QString(pattern).replace(QLatin1String("%h"), QString::number(seconds / 3600.0, 'f', 2));
    return QString::number(seconds / 60);
}

QString unitLabel(GanttUnit unit, int formatIndex, GanttTime time, const GanttLabelContext &context)
{
    const int startDay = context.weeks.startDay;
    const GanttTime unitStart = GanttTimeMath::floorToUnit(time, unit, startDay);
    const Label &label = labelOf(unit, formatIndex);
    switch (label.count) {
    case Count::Up: {
        const GanttTime first = GanttTimeMath::floorToUnit(context.countFrom, unit, startDay);
        return QLatin1String(label.pattern) + u' ' + QString::number(unitsBetween(unit, first, unitStart) + 1);
    }
    case Count::Down: {
        const GanttTime last = GanttTimeMath::floorToUnit(context.countTo, unit, startDay);
        return QLatin1String(label.pattern) + u' ' + QString::number(unitsBetween(unit, unitStart, last) + 1);
    }
    case Count::None:
        break;
    }
    if (label.pattern == weekCaption)
        return format(context.weekFormat.isEmpty() ? QStringLiteral("Week %W - %y") : context.weekFormat, unitStart,
                      context.weeks);
    return format(QLatin1String(label.pattern), unitStart, context.weeks);
}

} // namespace GanttTimeFormat
