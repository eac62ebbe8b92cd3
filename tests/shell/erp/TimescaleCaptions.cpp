#include "TimescaleCaptions.h"

#include "dialogs/CCustomTimescaleDlg.h"
#include "platform/gantt/GanttBarPainter.h"
#include "platform/gantt/GanttControl.h"
#include "platform/gantt/GanttRenderer.h"
#include "platform/ui/CResources.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>

namespace TimescaleCaptions {

namespace {

// The colour the control draws its chart's column lines in, and how many pixels of a line
// one above the other show it.
const QRgb GridLine = qRgb(225, 225, 225);
constexpr int kShownPixels = 4;

const char *UnitName(GanttUnit unit)
{
    switch (unit) {
    case GanttUnit::Year: return "year";
    case GanttUnit::Quarter: return "quarter";
    case GanttUnit::Month: return "month";
    case GanttUnit::Week: return "week";
    case GanttUnit::Day: return "day";
    case GanttUnit::Hour: return "hour";
    case GanttUnit::Minute: return "minute";
    }
    return "?";
}

std::string Quoted(const QString &caption)
{
    return "\"" + caption.toStdString() + "\"";
}

// Columns of several units that fill the next larger unit begin on whole multiples from its
// start; "" when time is such a beginning, else the rule it breaks.
std::string GridRule(GanttTime time, GanttUnit unit, int count, int weekStartDay)
{
    if (count <= 1)
        return "";
    const GanttCivil c = GanttTimeMath::toCivil(time);
    const std::string groups = std::to_string(count) + " " + UnitName(unit) + "s";
    switch (unit) {
    case GanttUnit::Minute:
        if (1440 % count == 0 && (c.hour * 60 + c.minute) % count != 0)
            return "columns of " + groups + " begin on whole multiples from midnight";
        break;
    case GanttUnit::Hour:
        if (24 % count == 0 && c.hour % count != 0)
            return "columns of " + groups + " begin on whole multiples from midnight";
        break;
    case GanttUnit::Day:
        if (count == 7 && GanttTimeMath::floorToUnit(time, GanttUnit::Week, weekStartDay) != time)
            return "columns of 7 days begin on the first day of the week";
        break;
    case GanttUnit::Month:
        if (12 % count == 0 && (c.month - 1) % count != 0)
            return "columns of " + groups + " begin on whole multiples from 1 January";
        break;
    case GanttUnit::Quarter:
        if (4 % count == 0 && (c.month - 1) / 3 % count != 0)
            return "columns of " + groups + " begin on whole multiples from 1 January";
        break;
    case GanttUnit::Week:
    case GanttUnit::Year:
        break;
    }
    return "";
}

// Whether the bars leave a line at pixel column x room to show: pixels on end that no bar's
// hit area covers, nor comes within two pixels of (a bar's frame is drawn a pixel beyond its
// hit area), twice as many as show a line.
bool Uncovered(const GanttControl &control, int x)
{
    const QRect chart = control.chartArea();
    int run = 0;
    for (int y = chart.top(); y <= chart.bottom(); ++y) {
        bool free = true;
        for (int near = x - 2; near <= x + 2 && free; ++near)
            free = control.barAtPoint(QPoint(near, y)) < 0;
        run = free ? run + 1 : 0;
        if (run >= 2 * kShownPixels)
            return true;
    }
    return false;
}

// Times as the checks compute with them: the chart's wall-clock seconds are those of UTC.
QDateTime ToDateTime(GanttTime time)
{
    return QDateTime::fromSecsSinceEpoch(time, Qt::UTC);
}

GanttTime Seconds(const QDateTime &time)
{
    return time.toSecsSinceEpoch();
}

QDateTime Midnight(const QDate &date)
{
    return QDateTime(date, QTime(0, 0), Qt::UTC);
}

// The first moment of the unit that holds time (weeks begin on weekStartDay, 0 Sunday).
GanttTime UnitStart(GanttUnit unit, GanttTime time, int weekStartDay)
{
    const QDateTime at = ToDateTime(time);
    const QDate day = at.date();
    switch (unit) {
    case GanttUnit::Minute: return time - time % 60;
    case GanttUnit::Hour: return time - time % 3600;
    case GanttUnit::Day: return Seconds(Midnight(day));
    case GanttUnit::Week: return Seconds(Midnight(day.addDays(-((day.dayOfWeek() % 7 - weekStartDay + 7) % 7))));
    case GanttUnit::Month: return Seconds(Midnight(QDate(day.year(), day.month(), 1)));
    case GanttUnit::Quarter: return Seconds(Midnight(QDate(day.year(), (day.month() - 1) / 3 * 3 + 1, 1)));
    case GanttUnit::Year: return Seconds(Midnight(QDate(day.year(), 1, 1)));
    }
    return time;
}

QDateTime AddUnits(GanttUnit unit, const QDateTime &time, qint64 count)
{
    switch (unit) {
    case GanttUnit::Minute: return time.addSecs(60 * count);
    case GanttUnit::Hour: return time.addSecs(3600 * count);
    case GanttUnit::Day: return time.addDays(count);
    case GanttUnit::Week: return time.addDays(7 * count);
    case GanttUnit::Month: return time.addMonths(static_cast<int>(count));
    case GanttUnit::Quarter: return time.addMonths(static_cast<int>(3 * count));
    case GanttUnit::Year: return time.addYears(static_cast<int>(count));
    }
    return time;
}

// Whole units from the unit that begins at from to the one that begins at to.
qint64 UnitsBetween(GanttUnit unit, GanttTime from, const QDateTime &to)
{
    const QDateTime start = ToDateTime(from);
    const qint64 months = (to.date().year() - start.date().year()) * 12LL + to.date().month() - start.date().month();
    switch (unit) {
    case GanttUnit::Minute: return start.secsTo(to) / 60;
    case GanttUnit::Hour: return start.secsTo(to) / 3600;
    case GanttUnit::Day: return start.daysTo(to);
    case GanttUnit::Week: return start.daysTo(to) / 7;
    case GanttUnit::Month: return months;
    case GanttUnit::Quarter: return months / 3;
    case GanttUnit::Year: return months / 12;
    }
    return 0;
}

qint64 UnitsBetween(GanttUnit unit, const QDateTime &from, GanttTime to)
{
    return -UnitsBetween(unit, to, from);
}

// A week's number and the year it belongs to, by the reading's first day and rule.
struct Week
{
    int number = 0;
    int year = 0;
};

QDate FirstWeekOf(int year, const CaptionReading &reading)
{
    const QDate january1(year, 1, 1);
    const int before = (january1.dayOfWeek() % 7 - reading.weekStartDay + 7) % 7; // its days in the old year
    const QDate week = january1.addDays(-before);
    const bool isWeekOne = reading.weekRule == 1 ? true : reading.weekRule == 3 ? before == 0 : 7 - before >= 4;
    return isWeekOne ? week : week.addDays(7);
}

Week WeekOf(const QDate &date, const CaptionReading &reading)
{
    const QDate first = date.addDays(-((date.dayOfWeek() % 7 - reading.weekStartDay + 7) % 7));
    int year = first.addDays(6).year();
    if (first < FirstWeekOf(year, reading))
        --year;
    return {static_cast<int>(FirstWeekOf(year, reading).daysTo(first) / 7) + 1, year};
}

QString TwoDigits(int value)
{
    return QString::number(value).rightJustified(2, '0');
}

QString Ordinal(int value)
{
    static const char *const suffixes[] = {"st", "nd", "rd", "th"};
    return QString::number(value) + suffixes[std::min(value, 4) - 1];
}

// What a caption is written from: its unit's first moment, the locale, the week it lies in
// and the counts of the counting forms.
struct Sample
{
    QDateTime at;
    QLocale locale;
    Week week;
    qint64 up = 0;
    qint64 down = 0;

    QDate Date() const { return at.date(); }
    int Hour12() const { return at.time().hour() % 12 == 0 ? 12 : at.time().hour() % 12; }
    QString AmPm() const { return at.time().hour() < 12 ? "AM" : "PM"; }
    QString Month() const { return locale.monthName(Date().month(), QLocale::LongFormat); }
    QString Mon() const { return locale.monthName(Date().month(), QLocale::ShortFormat); }
    QString Day() const { return locale.dayName(Date().dayOfWeek(), QLocale::LongFormat); }
    QString Dy() const { return locale.dayName(Date().dayOfWeek(), QLocale::ShortFormat); }
    QString D() const { return QString::number(Date().day()); }
    QString M() const { return QString::number(Date().month()); }
    QString YY() const { return TwoDigits(Date().year() % 100); }
    QString YYYY() const { return QString::number(Date().year()); }
    QString Q() const { return QString::number((Date().month() - 1) / 3 + 1); }
    QString Clock() const { return QString::number(Hour12()) + ":" + TwoDigits(at.time().minute()) + " " + AmPm(); }
    QString HourAm() const { return QString::number(Hour12()) + " " + AmPm().toLower(); }
};

// Each name of the dialog's format lists, read as a sample of Friday 31 December 1994, 0:00.
const std::map<std::string, std::function<QString(const Sample &)>> &Readers()
{
    using S = Sample;
    static const std::map<std::string, std::function<QString(const Sample &)>> readers = {
        {"1994", [](const S &s) { return s.YYYY(); }},
        {"'94", [](const S &s) { return "'" + s.YY(); }},
        {"Year 1, Year 2,...", [](const S &s) { return "Year " + QString::number(s.up); }},
        {"...Year 2, Year 1", [](const S &s) { return "Year " + QString::number(s.down); }},
        {"1st Quarter", [](const S &s) { return Ordinal(s.Q().toInt()) + " Quarter"; }},
        {"Qtr 1, 1994", [](const S &s) { return "Qtr " + s.Q() + ", " + s.YYYY(); }},
        {"Qtr 1", [](const S &s) { return "Qtr " + s.Q(); }},
        {"Q1 '94", [](const S &s) { return "Q" + s.Q() + " '" + s.YY(); }},
        {"Q1", [](const S &s) { return "Q" + s.Q(); }},
        {"1Q94", [](const S &s) { return s.Q() + "Q" + s.YY(); }},
        {"Quarter 1, Quarter 2....", [](const S &s) { return "Quarter " + QString::number(s.up); }},
        {"...Quarter 2, Quarter 1", [](const S &s) { return "Quarter " + QString::number(s.down); }},
        {"December", [](const S &s) { return s.Month(); }},
        {"December 1994", [](const S &s) { return s.Month() + " " + s.YYYY(); }},
        {"Dec", [](const S &s) { return s.Mon(); }},
        {"Dec '94", [](const S &s) { return s.Mon() + " '" + s.YY(); }},
        {"J,F,M", [](const S &s) { return s.Month().left(1); }},
        {"12/94", [](const S &s) { return s.M() + "/" + s.YY(); }},
        {"Month 1, Month 2...", [](const S &s) { return "Month " + QString::number(s.up); }},
        {"...Month 2, Month 1", [](const S &s) { return "Month " + QString::number(s.down); }},
        {"12/31", [](const S &s) { return s.M() + "/" + s.D(); }},
        {"12/31/94", [](const S &s) { return s.M() + "/" + s.D() + "/" + s.YY(); }},
        {"December 31,1994", [](const S &s) { return s.Month() + " " + s.D() + "," + s.YYYY(); }},
        {"Dec 31, '94", [](const S &s) { return s.Mon() + " " + s.D() + ", '" + s.YY(); }},
        {"December 31", [](const S &s) { return s.Month() + " " + s.D(); }},
        {"Dec 31", [](const S &s) { return s.Mon() + " " + s.D(); }},
        {"1,2,...52,1,2", [](const S &s) { return QString::number(s.week.number); }},
        {"Week 1, Week 2", [](const S &s) { return "Week " + QString::number(s.up); }},
        {"...Week 2, Week 1", [](const S &s) { return "Week " + QString::number(s.down); }},
        {"INTLSHORTDATE", [](const S &s) { return s.locale.toString(s.Date(), QLocale::ShortFormat); }},
        {"INTLLONGDATE", [](const S &s) { return s.locale.toString(s.Date(), QLocale::LongFormat); }},
        {"1,2...31,1,2..", [](const S &s) { return s.D(); }},
        {"Fri Dec 31", [](const S &s) { return s.Dy() + " " + s.Mon() + " " + s.D(); }},
        {"Fri Dec 31,'94", [](const S &s) { return s.Dy() + " " + s.Mon() + " " + s.D() + ",'" + s.YY(); }},
        {"Friday", [](const S &s) { return s.Day(); }},
        {"Fri", [](const S &s) { return s.Dy(); }},
        {"F", [](const S &s) { return s.Day().left(1); }},
        {"1,2,....365,1...", [](const S &s) { return QString::number(s.Date().dayOfYear()); }},
        {"Day 1, Day 2,...", [](const S &s) { return "Day " + QString::number(s.up); }},
        {"....Day2, Day 1....", [](const S &s) { return "Day " + QString::number(s.down); }},
        {"12", [](const S &s) { return QString::number(s.Hour12()); }},
        {"12am", [](const S &s) { return QString::number(s.Hour12()) + s.AmPm().toLower(); }},
        {"12:00 AM", [](const S &s) { return s.Clock(); }},
        {"Dec 31, 12 am", [](const S &s) { return s.Mon() + " " + s.D() + ", " + s.HourAm(); }},
        {"Fri Dec 31, 12 am", [](const S &s) { return s.Dy() + " " + s.Mon() + " " + s.D() + ", " + s.HourAm(); }},
        {"Hour 1, Hour 2,....", [](const S &s) { return "Hour " + QString::number(s.up); }},
        {"...Hour 2, Hour 1", [](const S &s) { return "Hour " + QString::number(s.down); }},
        {"INTLTIME", [](const S &s) { return s.locale.toString(s.at.time(), QLocale::ShortFormat); }},
        {"14,30,45,...", [](const S &s) { return QString::number(s.at.time().minute()); }},
        {"12:30 AM", [](const S &s) { return s.Clock(); }},
        {"Minute 1, Minute 2,...", [](const S &s) { return "Minute " + QString::number(s.up); }},
        {"....Minute 2, Minute 1", [](const S &s) { return "Minute " + QString::number(s.down); }},
    };
    return readers;
}

// The part of a header cell the chart shows, without the cell's dividers: from left to
// before right.
struct ShownPart
{
    int left = 0;
    int right = 0;
};

ShownPart ShownPartOf(const GanttControl &control, const GanttHeaderCell &cell)
{
    const QRect chart = control.chartArea();
    return {std::max(chart.left(), static_cast<int>(std::lround(cell.left))),
            std::min(chart.right() + 1, static_cast<int>(std::lround(cell.right)) - 1)};
}

// Whether the header's picture shows ink (text) in the shown part of the cell, in the band
// from top to bottom (the header stands above the chart, its upper band over the lower one).
bool ShowsInk(const GanttControl &control, const QImage &picture, const ShownPart &part, int top, int bottom)
{
    const QColor background = GanttBarPainter::toColor(control.scale().color());
    for (int x = part.left; x < part.right; ++x) {
        for (int y = top + 1; y < bottom; ++y) {
            const QColor pixel = picture.pixelColor(x, y);
            if (std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green())
                    + std::abs(pixel.blue() - background.blue()) > 150)
                return true;
        }
    }
    return false;
}

// Whether the header's picture shows the captions whole: a cell whose band shows ink in the
// visible part of the cell holds a caption no wider than that part, and a caption that fits
// there with room to spare is shown.
void CheckCaptionsDrawnWhole(GanttControl &control, const GanttHeaderCells &cells,
                             const std::function<void(const std::string &)> &report)
{
    const QImage picture = control.grab().toImage();
    const QRect chart = control.chartArea();
    const int middle = chart.top() / 2;
    const QFontMetrics metrics(GanttRenderer::timeHeaderFont());
    const auto checkBand = [&](const std::vector<GanttHeaderCell> &band, int top, int bottom, const char *what) {
        for (const GanttHeaderCell &cell : band) {
            const auto [left, right] = ShownPartOf(control, cell);
            if (right <= left)
                continue;
            const bool ink = ShowsInk(control, picture, {left, right}, top, bottom);
            const int width = metrics.horizontalAdvance(cell.caption);
            const std::string name = std::string(what) + Quoted(cell.caption) + " (" + std::to_string(width)
                                   + " pixels wide, in " + std::to_string(right - left) + " pixels of its cell shown)";
            if (ink && width > right - left)
                report(name + " is drawn cut");
            else if (!ink && width + 8 <= right - left)
                report(name + " is not drawn, though it fits");
        }
    };
    checkBand(cells.major, 0, middle, "the upper band's caption ");
    checkBand(cells.minor, middle, chart.top() - 1, "the caption ");
}

// Whether the pixel shows the chart's dark area or a column line.
bool DarkOrLine(const QImage &picture, int x, int y, QRgb dark)
{
    const QRgb pixel = picture.pixel(x, y);
    return pixel == dark || pixel == GridLine;
}

// The value most of the votes give, none without votes.
std::optional<int> Most(const std::vector<int> &votes)
{
    std::map<int, int> counts;
    for (int vote : votes)
        ++counts[vote];
    std::optional<int> most;
    for (const auto &[value, count] : counts) {
        if (!most || count > counts[*most])
            most = value;
    }
    return most;
}

} // namespace

bool BeginsUnit(GanttTime time, GanttUnit unit)
{
    const GanttCivil c = GanttTimeMath::toCivil(time);
    const bool midnight = c.hour == 0 && c.minute == 0 && c.second == 0;
    switch (unit) {
    case GanttUnit::Minute: return c.second == 0;
    case GanttUnit::Hour: return c.minute == 0 && c.second == 0;
    case GanttUnit::Day:
    case GanttUnit::Week: return midnight;
    case GanttUnit::Month: return midnight && c.day == 1;
    case GanttUnit::Quarter: return midnight && c.day == 1 && (c.month - 1) % 3 == 0;
    case GanttUnit::Year: return midnight && c.day == 1 && c.month == 1;
    }
    return false;
}

std::optional<GanttTime> DateAt(GanttControl &control, int x)
{
    const QRect chart = control.chartArea();
    return control.dateAtPoint(QPoint(x, chart.center().y()));
}

DarkEdges ChartDarkEdges(GanttControl &control)
{
    const QImage picture = control.grab().toImage();
    const QRect chart = control.chartArea();
    const QRgb dark = GanttBarPainter::toColor(control.appearance().nonWorkColor).rgb();
    const QRgb light = qRgb(255, 255, 255);
    // Each pixel row of the chart votes for the edge where it shows it: the chart's ground
    // from dark to light (or light to dark) with nothing over it on either side. Bars and
    // calendar blocks at the edge keep a row from voting.
    std::vector<int> lights;
    std::vector<int> darks;
    for (int y = chart.top(); y <= chart.bottom(); ++y) {
        int x = chart.left();
        while (x <= chart.right() && DarkOrLine(picture, x, y, dark))
            ++x;
        if (x > chart.left() && x <= chart.right()) {
            // A line on the edge is the first pixel of the light area.
            const int edge = picture.pixel(x - 1, y) == GridLine ? x - 1 : x;
            if (picture.pixel(x, y) == light && edge > chart.left() && picture.pixel(edge - 1, y) == dark)
                lights.push_back(edge);
        }
        x = chart.right() + 1;
        while (x > chart.left() && DarkOrLine(picture, x - 1, y, dark))
            --x;
        const bool darkAfter = x <= chart.right()
                            && (picture.pixel(x, y) == dark || (x < chart.right() && picture.pixel(x + 1, y) == dark));
        if (darkAfter && x > chart.left() && picture.pixel(x - 1, y) == light)
            darks.push_back(x);
    }
    return {Most(lights), Most(darks)};
}

std::vector<GanttHeaderCell> CaptionedWholeCells(GanttControl &control, bool upperBand)
{
    const QImage picture = control.grab().toImage();
    const QRect chart = control.chartArea();
    const GanttHeaderCells cells = control.timeHeaderCells();
    const int top = upperBand ? 0 : chart.top() / 2;
    const int bottom = upperBand ? chart.top() / 2 : chart.top() - 1;
    std::vector<GanttHeaderCell> captioned;
    for (const GanttHeaderCell &cell : upperBand ? cells.major : cells.minor) {
        const bool whole = std::lround(cell.left) > chart.left() && std::lround(cell.right) <= chart.right() + 1;
        if (whole && ShowsInk(control, picture, ShownPartOf(control, cell), top, bottom))
            captioned.push_back(cell);
    }
    return captioned;
}

std::string Text(GanttTime time)
{
    const GanttCivil c = GanttTimeMath::toCivil(time);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", c.year, c.month, c.day, c.hour, c.minute);
    std::string out = text;
    if (c.second != 0)
        out += ":" + std::string(c.second < 10 ? "0" : "") + std::to_string(c.second);
    return out;
}

std::vector<Line> ChartLines(GanttControl &control)
{
    const QImage picture = control.grab().toImage();
    const QRect chart = control.chartArea();
    std::vector<Line> lines;
    for (int x = chart.left() + 1; x < chart.right(); ++x) {
        // A line is one pixel wide and runs over the chart's height where no bar covers it;
        // the row lines and areas of the same colour have that colour beside them. On a full
        // chart the bars may cover most of a line: a few pixels of it on end between two bars
        // show it.
        int run = 0;
        int longest = 0;
        for (int y = chart.top(); y <= chart.bottom(); ++y) {
            const bool on = picture.pixel(x, y) == GridLine && picture.pixel(x - 1, y) != GridLine
                         && picture.pixel(x + 1, y) != GridLine;
            run = on ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        if (longest < kShownPixels)
            continue;
        const std::optional<GanttTime> time = DateAt(control, x);
        const std::optional<GanttTime> before = DateAt(control, x - 1);
        if (time && before)
            lines.push_back({x, *time, *before});
    }
    return lines;
}

CaptionReading ReadingOf(const GanttControl &control)
{
    const GanttTimeScale &scale = control.scale();
    CaptionReading reading;
    reading.weekStartDay = scale.weekStartDay();
    reading.weekRule = scale.weekRule();
    reading.weekCaption = scale.weekFormat().isEmpty() ? "Week %W - %y" : scale.weekFormat().toStdString();
    const GanttTime setStart = scale.lastSetStart();
    reading.countFrom = scale.minDate().value_or(setStart);
    if (scale.maxDate()) {
        reading.countTo = *scale.maxDate();
    } else {
        const qint64 units = static_cast<qint64>(scale.ticks()) * scale.count();
        reading.countTo = Seconds(AddUnits(scale.minorUnit(), ToDateTime(setStart), units)) - 1;
    }
    return reading;
}

Shown AsSet(const GanttControl &control)
{
    const GanttTimeScale &scale = control.scale();
    Shown shown;
    shown.majorUnit = scale.majorUnit();
    shown.minorUnit = scale.minorUnit();
    shown.majorFormat = scale.majorFormat();
    shown.minorFormat = scale.minorFormat();
    shown.count = scale.count();
    shown.reading = ReadingOf(control);
    shown.rangeStart = scale.minDate();
    shown.pastRange = scale.pastMaximum();
    return shown;
}

std::string DialogFormatName(GanttUnit unit, int index)
{
    const int id = CCustomTimescaleDlg::FormatStringId(static_cast<int>(unit), index);
    return id == 0 ? std::string() : std::string(AfxLoadString(id).GetString());
}

bool ExpectedCaption(GanttUnit unit, int index, GanttTime unitStart, const CaptionReading &reading,
                     std::string &caption)
{
    const QDateTime at = ToDateTime(unitStart);
    const Sample sample{at, QLocale(), WeekOf(at.date(), reading),
                        UnitsBetween(unit, UnitStart(unit, reading.countFrom, reading.weekStartDay), at) + 1,
                        UnitsBetween(unit, at, UnitStart(unit, reading.countTo, reading.weekStartDay)) + 1};
    if (unit == GanttUnit::Week && index == 11) {
        // The week caption: the week's number and the year it belongs to, in two digits each.
        QString text = QString::fromStdString(reading.weekCaption);
        text.replace("%W", TwoDigits(sample.week.number)).replace("%y", TwoDigits(sample.week.year % 100));
        if (text.contains('%'))
            return false;
        caption = text.toStdString();
        return true;
    }
    const std::string name = DialogFormatName(unit, index);
    const auto reader = Readers().find(name);
    if (reader == Readers().end())
        return false;
    caption = reader->second(sample).toStdString();
    return true;
}

bool NamedTime(const GanttControl &control, bool upperBand, const std::string &caption, GanttTime near,
               GanttTime &named)
{
    return NamedTime(AsSet(control), upperBand, caption, near, named);
}

bool NamedTime(const Shown &shown, bool upperBand, const std::string &caption, GanttTime near, GanttTime &named)
{
    const GanttUnit unit = upperBand ? shown.majorUnit : shown.minorUnit;
    const int format = upperBand ? shown.majorFormat : shown.minorFormat;
    const CaptionReading &reading = shown.reading;
    const QDateTime unitStart = ToDateTime(UnitStart(unit, near, reading.weekStartDay));
    bool found = false;
    for (int step = -3; step <= 3; ++step) {
        const GanttTime candidate = Seconds(AddUnits(unit, unitStart, step));
        std::string expected;
        if (!ExpectedCaption(unit, format, candidate, reading, expected) || expected != caption)
            continue;
        if (!found || std::llabs(candidate - near) < std::llabs(named - near))
            named = candidate;
        found = true;
    }
    return found;
}

std::string Check(GanttControl &control)
{
    return Check(control, AsSet(control));
}

std::string Check(GanttControl &control, const Shown &shown)
{
    const GanttTimeScale &scale = control.scale();
    const int weekStartDay = shown.reading.weekStartDay;
    const QRect chart = control.chartArea();
    const std::optional<GanttTime> leftTime = DateAt(control, chart.left());
    const std::optional<GanttTime> rightTime = DateAt(control, chart.right());
    if (!leftTime || !rightTime || chart.width() < 2)
        return "the chart gives no time at its edges";
    const std::vector<Line> lines = ChartLines(control);
    const GanttHeaderCells cells = control.timeHeaderCells();

    std::string found;
    const auto report = [&](const std::string &text) { found += "\n  " + text; };
    const auto units = [](int count, GanttUnit unit) {
        return std::to_string(count) + " " + UnitName(unit) + (count > 1 ? "s" : "");
    };
    if (scale.majorUnit() != shown.majorUnit || scale.minorUnit() != shown.minorUnit || scale.count() != shown.count)
        report("the timescale shows columns of " + units(scale.count(), scale.minorUnit()) + " under " + UnitName(scale.majorUnit())
               + "s, not of " + units(shown.count, shown.minorUnit) + " under " + UnitName(shown.majorUnit) + "s");
    // Where the columns the captions name begin, for the lines.
    std::vector<GanttTime> columnStarts;
    // An edge of the dark areas outweighs a unit that begins on its pixel: that pixel reads
    // the edge, and the unit's start lies between the time of the pixel before and the edge.
    const DarkEdges edges = ChartDarkEdges(control);
    const auto onEdgePixel = [&](int x, GanttTime read, GanttTime named) {
        const std::optional<GanttTime> edge = x == edges.firstLight ? scale.minDate()
                                            : x == edges.firstDark  ? scale.pastMaximum()
                                                                    : std::nullopt;
        const std::optional<GanttTime> before = DateAt(control, x - 1);
        return edge && read == *edge && before && *before < named && named < *edge;
    };

    const auto checkBand = [&](const std::vector<GanttHeaderCell> &band, bool upper) {
        const GanttUnit unit = upper ? shown.majorUnit : shown.minorUnit;
        const int count = upper ? 1 : shown.count;
        const std::string what = upper ? "the upper band's cell captioned " : "the column captioned ";
        for (const GanttHeaderCell &cell : band) {
            const int left = static_cast<int>(std::lround(cell.left));
            const int right = static_cast<int>(std::lround(cell.right));
            if (right <= chart.left() || left > chart.right())
                continue;
            // Where the column begins as the planner reads it: at the pixel of its left line, or
            // (for the one at the chart's left edge, which the view may show in part) a
            // column's length before the pixel of its right line, its last pixel.
            GanttTime begins = 0;
            if (left > chart.left()) {
                const std::optional<GanttTime> at = DateAt(control, left);
                if (!at)
                    continue;
                begins = *at;
            } else if (right - 1 <= chart.right()) {
                if (right - 1 == chart.left())
                    continue; // the unit ends on the chart's first pixel: no pixel reads it
                const std::optional<GanttTime> at = DateAt(control, right - 1);
                if (!at)
                    continue;
                const GanttTime ends = GanttTimeMath::floorToUnit(*at, unit, weekStartDay);
                if (*at != ends && !onEdgePixel(right - 1, *at, ends)) {
                    report(what + Quoted(cell.caption) + " ends at " + Text(*at) + ", where no " + UnitName(unit)
                           + " begins");
                    continue;
                }
                begins = GanttTimeMath::addUnits(ends, unit, -count);
            } else if (upper) {
                // The view lies inside the cell: it names the unit that holds the view's times.
                begins = UnitStart(unit, *leftTime, weekStartDay);
            } else {
                continue; // the view lies inside the column
            }
            const std::string caption = cell.caption.toStdString();
            GanttTime named = 0;
            // What the unit that begins there reads, where one begins there.
            std::string reads;
            if (GanttTimeMath::floorToUnit(begins, unit, weekStartDay) == begins
                && ExpectedCaption(unit, upper ? shown.majorFormat : shown.minorFormat, begins, shown.reading, reads))
                reads = " (the " + std::string(UnitName(unit)) + " that begins there reads \"" + reads + "\")";
            else
                reads.clear();
            if (!NamedTime(shown, upper, caption, begins, named)) {
                report(what + Quoted(cell.caption) + " begins at " + Text(begins) + ", where no " + UnitName(unit)
                       + " captioned so begins" + reads);
                continue;
            }
            const bool underEdge = begins != named && left > chart.left() && onEdgePixel(left, begins, named);
            // A unit that begins on a pixel of more than a unit may have no pixel of its own: the
            // pixel reads an earlier start of the band's unit, or the start of a column where
            // the unit is the upper band's.
            const auto sharesPixel = [&] {
                const std::optional<GanttTime> before = DateAt(control, left - 1);
                const std::optional<GanttTime> after = DateAt(control, left + 1);
                const bool within = before && *before < named && (after ? named < *after : named < scale.end());
                const bool earlier = begins < named && GanttTimeMath::floorToUnit(begins, unit, weekStartDay) == begins;
                const bool column = upper && begins > named && BeginsUnit(begins, scale.minorUnit());
                return left > chart.left() && within && (earlier || column);
            };
            if (begins != named && !underEdge && sharesPixel())
                continue;
            if (begins != named && !underEdge) {
                report(what + Quoted(cell.caption) + " begins at " + Text(begins) + ", not at the time it names, "
                       + Text(named) + reads);
                continue;
            }
            if (!upper) {
                const std::string broken = GridRule(named, unit, count, weekStartDay);
                if (!broken.empty())
                    report(what + Quoted(cell.caption) + " begins at " + Text(named) + ": " + broken);
                columnStarts.push_back(begins);
                // A column that begins inside the chart has its line on the pixel that reads
                // its start, where bars leave room to see it.
                if (left > chart.left() + 1 && left < chart.right() - 1 && Uncovered(control, left)) {
                    bool drawn = false;
                    for (const Line &line : lines)
                        drawn = drawn || line.x == left;
                    if (!drawn)
                        report("no line where " + what + Quoted(cell.caption) + " begins (" + Text(named) + ")");
                }
            }
        }
    };
    checkBand(cells.major, true);
    checkBand(cells.minor, false);
    CheckCaptionsDrawnWhole(control, cells, report);

    // Each line's own pixel reads the time a captioned column begins at, the pixel before
    // it a time before.
    for (const Line &line : lines) {
        const bool named = std::find(columnStarts.begin(), columnStarts.end(), line.time) != columnStarts.end();
        if (!named)
            report("the line at x " + std::to_string(line.x) + " reads " + Text(line.time)
                   + ", where no captioned column begins");
        else if (line.before >= line.time)
            report("the pixel before the line at x " + std::to_string(line.x) + " reads " + Text(line.before)
                   + ", not a time before the line's " + Text(line.time));
    }

    // The dark areas outside the date range: the first light pixel reads the range's first
    // second and the pixel before it a time before; the first dark pixel reads the first
    // second past the range and the pixel before it a time within.
    const auto checkEdge = [&](int x, std::optional<GanttTime> edge, const std::string &firstPixel,
                               const std::string &lastPixel, const std::string &edgeName) {
        const std::optional<GanttTime> at = DateAt(control, x);
        const std::optional<GanttTime> before = DateAt(control, x - 1);
        const auto read = [](std::optional<GanttTime> time) { return time ? Text(*time) : std::string("no time"); };
        if (!edge)
            report("an edge of a dark area at x " + std::to_string(x) + " where the chart has no date range");
        else if (!at || *at != *edge)
            report(firstPixel + ", x " + std::to_string(x) + ", reads " + read(at) + ", not " + edgeName + " "
                   + Text(*edge));
        else if (!before || *before >= *edge)
            report(lastPixel + ", x " + std::to_string(x - 1) + ", reads " + read(before) + ", not a time before "
                   + Text(*edge));
    };
    if (edges.firstLight)
        checkEdge(*edges.firstLight, shown.rangeStart, "the first light pixel", "the last dark pixel",
                  "the range's first second");
    if (edges.firstDark)
        checkEdge(*edges.firstDark, shown.pastRange, "the first dark pixel", "the last light pixel",
                  "the first second past the range");
    if (found.empty())
        return "";
    static const char *const days[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    const int rule = shown.reading.weekRule;
    return "the timescale from " + Text(scale.start()) + " to " + Text(scale.end()) + " in columns of "
         + std::to_string(scale.count()) + " " + UnitName(scale.minorUnit()) + (scale.count() > 1 ? "s" : "")
         + " (read with weeks from " + days[((weekStartDay % 7) + 7) % 7] + ", week 1 "
         + (rule == 1 ? "the week of 1 January" : rule == 3 ? "the first whole week" : "the first with four days")
         + ", counted from " + Text(shown.reading.countFrom) + "):" + found;
}

} // namespace TimescaleCaptions
