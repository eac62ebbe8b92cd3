#include "platform/gantt/GanttTimeFormat.h"

#include <QDate>
#include <QLocale>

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

// Label formats per unit; the week caption stands in as "\x01".
const char *const yearFormats[] = {"%Y", "%y", "'%y"};
const char *const quarterFormats[] = {"Q%q %Y", "Q%q", "%q", "Q%q %y"};
const char *const monthFormats[] = {"%b", "%B %Y", "%b %y", "%m", "%B", "%m/%y"};
const char *const weekFormats[] = {"%W", "W%W", "Wk %W", "%d %b", "%d/%m", "%a %d",
                                   "W%W %Y", "%d %b %Y", "Week %W", "W%W/%y", "%W/%y", "\x01"};
const char *const dayFormats[] = {"%d", "%a", "%a %d", "%a %d/%m", "%A INTLSHORTDATE", "%d %b",
                                  "INTLSHORTDATE", "%A %d %B %Y"};
const char *const hourFormats[] = {"%H", "%H h", "%H:%M", "%I %p", "%Hh", "%H:00", "%I:%M %p", "%H:%M"};
const char *const minuteFormats[] = {"%M", "%H:%M", ":%M"};

template<size_t N>
QString pick(const char *const (&list)[N], int index)
{
    const int i = qBound(0, index, static_cast<int>(N) - 1);
    return QString::fromLatin1(list[i]);
}

} // namespace

namespace GanttTimeFormat {

QString format(const QString &pattern, GanttTime time, const GanttWeekRule &weeks)
{
    const GanttCivil c = GanttTimeMath::toCivil(time);
    const bool showsWeek = pattern.contains(QLatin1String("%W"));
    const GanttWeek week = showsWeek ? GanttTimeMath::weekOf(time, weeks.startDay, weeks.rule) : GanttWeek{};
    const int year = showsWeek ? week.year : c.year;
    const QLocale locale;
    QString text = pattern;
    if (text.contains(QLatin1String("INTLSHORTDATE")))
        text.replace(QLatin1String("INTLSHORTDATE"), locale.toString(toDate(c), QLocale::ShortFormat));
    if (text.contains(QLatin1String("INTLLONGDATE")))
        text.replace(QLatin1String("INTLLONGDATE"), locale.toString(toDate(c), QLocale::LongFormat));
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
        case 'm': appendTwoDigits(out, c.month); break;
        case 'd': appendTwoDigits(out, c.day); break;
        case 'H': appendTwoDigits(out, c.hour); break;
        case 'I': appendTwoDigits(out, c.hour % 12 == 0 ? 12 : c.hour % 12); break;
        case 'p': out += c.hour < 12 ? locale.amText() : locale.pmText(); break;
        case 'M': appendTwoDigits(out, c.minute); break;
        case 'S': appendTwoDigits(out, c.second); break;
        case 'b': out += locale.monthName(c.month, QLocale::ShortFormat); break;
        case 'B': out += locale.monthName(c.month, QLocale::LongFormat); break;
        case 'a': out += locale.dayName(toDate(c).dayOfWeek(), QLocale::ShortFormat); break;
        case 'A': out += locale.dayName(toDate(c).dayOfWeek(), QLocale::LongFormat); break;
        case 'W': appendTwoDigits(out, week.number); break;
        case 'q': out += QString::number((c.month - 1) / 3 + 1); break;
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

QString unitLabel(GanttUnit unit, int formatIndex, GanttTime time, const QString &weekFormat,
                  const GanttWeekRule &weeks)
{
    QString pattern;
    switch (unit) {
    case GanttUnit::Year: pattern = pick(yearFormats, formatIndex); break;
    case GanttUnit::Quarter: pattern = pick(quarterFormats, formatIndex); break;
    case GanttUnit::Month: pattern = pick(monthFormats, formatIndex); break;
    case GanttUnit::Week: pattern = pick(weekFormats, formatIndex); break;
    case GanttUnit::Day: pattern = pick(dayFormats, formatIndex); break;
    case GanttUnit::Hour: pattern = pick(hourFormats, formatIndex); break;
    case GanttUnit::Minute: pattern = pick(minuteFormats, formatIndex); break;
    }
    if (pattern == QLatin1String("\x01"))
        pattern = weekFormat.isEmpty() ? QStringLiteral("Week %W - %y") : weekFormat;
    return format(pattern, time, weeks);
}

} // namespace GanttTimeFormat
