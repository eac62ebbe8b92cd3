#include "platform/gantt/GanttTimeScale.h"

#include <algorithm>
#include <iterator>

GanttTimeScale::GanttTimeScale()
{
    GanttCivil today;
    today.year = 2000;
    m_start = GanttTimeMath::fromCivil(today);
    m_wanted = m_start;
    m_anchor = m_start;
    m_gridFrom = m_start;
    ++m_layout;
}

void GanttTimeScale::setMinorUnit(GanttUnit unit)
{
    m_minorUnit = unit;
    m_start = clamp(m_wanted);
    ++m_layout;
}

void GanttTimeScale::setWeekStartDay(int day)
{
    m_weekStartDay = ((day % 7) + 7) % 7;
    m_start = clamp(m_wanted);
    ++m_layout;
}

void GanttTimeScale::setTicks(int ticks)
{
    m_ticks = qMax(1, ticks);
    m_start = clamp(m_wanted);
    ++m_layout;
}

void GanttTimeScale::setCount(int count)
{
    m_count = qMax(1, count);
    m_start = clamp(m_wanted);
    ++m_layout;
}

void GanttTimeScale::setMinDate(GanttTime date)
{
    m_minDate = date;
    m_start = clamp(m_wanted);
    ++m_layout;
}

void GanttTimeScale::setMaxDate(GanttTime date)
{
    m_maxDate = date;
    m_start = clamp(m_wanted);
    ++m_layout;
}

GanttTime GanttTimeScale::endFor(GanttTime start) const
{
    return GanttTimeMath::addUnits(start, m_minorUnit, static_cast<qint64>(m_ticks) * m_count);
}

std::optional<GanttTime> GanttTimeScale::pastMaximum() const
{
    if (!m_maxDate)
        return std::nullopt;
    return *m_maxDate + 1;
}

GanttTime GanttTimeScale::clamp(GanttTime start) const
{
    const GanttTime wanted = start;
    if (const auto past = pastMaximum(); past && endFor(start) > *past) {
        // Pulled back by the period's own units from the end of the maximum's second: a span
        // measured from another start (a shorter February, say) would leave days past the
        // maximum in view, and one measured from the maximum itself a first column of one
        // second.
        start = GanttTimeMath::addUnits(*past, m_minorUnit, -static_cast<qint64>(m_ticks) * m_count);
    }
    if (m_minDate && start < *m_minDate) {
        // A first visible date asked for before the minimum becomes the start of the column
        // that holds the minimum, so that the view begins with a whole column; a span longer
        // than the bounds shows their start at its left edge.
        start = wanted < *m_minDate ? gridStart(*m_minDate) : *m_minDate;
    }
    return start;
}

GanttTime GanttTimeScale::gridOrigin() const
{
    // The larger unit whose start the columns count from, when the count divides it.
    GanttUnit from = m_minorUnit;
    switch (m_minorUnit) {
    case GanttUnit::Minute:
        if (1440 % m_count == 0)
            from = GanttUnit::Day;
        break;
    case GanttUnit::Hour:
        if (24 % m_count == 0)
            from = GanttUnit::Day;
        break;
    case GanttUnit::Day:
        if (m_count == 7)
            from = GanttUnit::Week;
        break;
    case GanttUnit::Month:
        if (12 % m_count == 0)
            from = GanttUnit::Year;
        break;
    case GanttUnit::Quarter:
        if (4 % m_count == 0)
            from = GanttUnit::Year;
        break;
    case GanttUnit::Week:
    case GanttUnit::Year:
        break;
    }
    return GanttTimeMath::floorToUnit(m_gridFrom, from, m_weekStartDay);
}

GanttTime GanttTimeScale::gridColumnStart(qint64 index) const
{
    return GanttTimeMath::addUnits(gridOrigin(), m_minorUnit, index * m_count);
}

qint64 GanttTimeScale::gridColumnOf(GanttTime time) const
{
    const GanttTime origin = gridOrigin();
    const auto start = [&](qint64 index) { return GanttTimeMath::addUnits(origin, m_minorUnit, index * m_count); };
    qint64 index = (time - origin) / columnSeconds();
    while (start(index) > time)
        --index;
    while (start(index + 1) <= time)
        ++index;
    return index;
}

GanttTime GanttTimeScale::gridStart(GanttTime time) const
{
    return gridColumnStart(gridColumnOf(time));
}

void GanttTimeScale::setStart(GanttTime start)
{
    m_gridFrom = start;
    m_wanted = start;
    m_start = clamp(start);
    m_anchor = m_start;
    ++m_layout;
}

GanttTime GanttTimeScale::columnStart(int column) const
{
    if (column == 0)
        return m_start;
    const qint64 first = gridColumnOf(m_start);
    const bool cut = gridColumnStart(first) != m_start;
    return gridColumnStart(first + column + (cut && column < 0 ? 1 : 0));
}

int GanttTimeScale::columnOf(GanttTime time) const
{
    const qint64 first = gridColumnOf(m_start);
    const qint64 index = gridColumnOf(time) - first;
    if (gridColumnStart(first) == m_start || index > 0)
        return static_cast<int>(index);
    if (index == 0)
        return time >= m_start ? 0 : -1;
    return static_cast<int>(index - 1);
}

int GanttTimeScale::visibleColumns() const
{
    const GanttTime last = end();
    int columns = m_ticks;
    while (columns > 1 && columnStart(columns - 1) >= last)
        --columns;
    while (columnStart(columns) < last)
        ++columns;
    return columns;
}

bool GanttTimeScale::scrollColumns(int steps)
{
    const GanttTime before = m_start;
    m_start = clamp(columnStart(steps));
    m_wanted = m_start;
    ++m_layout;
    return m_start != before;
}

double GanttTimeScale::secondsPerPixel(int width) const
{
    return static_cast<double>(end() - m_start) / qMax(1, width);
}

const GanttTimeScale::Starts &GanttTimeScale::startsInView() const
{
    if (m_starts.layout == m_layout)
        return m_starts;
    // Each list runs from the first start at or after the first visible date to the first
    // after the period, so that every time in view finds the next start in it; a list that
    // would outgrow any use for a picture is left incomplete and the calendar asked instead.
    constexpr size_t most = 100000;
    Starts starts;
    starts.layout = m_layout;
    starts.end = endFor(m_start);
    starts.complete = true;
    const GanttTime last = starts.end;
    for (qint64 index = gridColumnOf(m_start);; ++index) {
        const GanttTime column = gridColumnStart(index);
        if (column >= m_start)
            starts.columns.push_back(column);
        if (column > last)
            break;
        if (starts.columns.size() > most) {
            starts.complete = false;
            break;
        }
    }
    for (GanttTime major = GanttTimeMath::floorToUnit(m_start, m_majorUnit, m_weekStartDay); starts.complete;
         major = GanttTimeMath::addUnits(major, m_majorUnit, 1)) {
        if (major >= m_start)
            starts.majors.push_back(major);
        if (major > last)
            break;
        if (starts.majors.size() > most)
            starts.complete = false;
    }
    if (starts.complete) {
        starts.marks.reserve(starts.columns.size() + starts.majors.size() + 2);
        std::merge(starts.columns.begin(), starts.columns.end(), starts.majors.begin(), starts.majors.end(),
                   std::back_inserter(starts.marks));
        for (const std::optional<GanttTime> &edge : {m_minDate, pastMaximum()}) {
            if (edge && *edge >= m_start)
                starts.marks.insert(std::lower_bound(starts.marks.begin(), starts.marks.end(), *edge), *edge);
        }
    }
    m_starts = std::move(starts);
    return m_starts;
}

GanttTime GanttTimeScale::nextColumnStart(const Starts &starts, GanttTime time) const
{
    if (starts.complete && time >= m_start && time <= starts.end)
        return *std::lower_bound(starts.columns.begin(), starts.columns.end(), time);
    // The column that holds time begins at or before it; the next one after it.
    const qint64 column = gridColumnOf(time);
    const GanttTime start = gridColumnStart(column);
    return start < time ? gridColumnStart(column + 1) : start;
}

GanttTime GanttTimeScale::nextMajorStart(const Starts &starts, GanttTime time) const
{
    if (starts.complete && time >= m_start && time <= starts.end)
        return *std::lower_bound(starts.majors.begin(), starts.majors.end(), time);
    const GanttTime major = GanttTimeMath::floorToUnit(time, m_majorUnit, m_weekStartDay);
    return major < time ? GanttTimeMath::addUnits(major, m_majorUnit, 1) : major;
}

GanttTime GanttTimeScale::nextMark(const Starts &starts, GanttTime time) const
{
    if (starts.complete && time >= m_start && time <= starts.end)
        return *std::lower_bound(starts.marks.begin(), starts.marks.end(), time);
    GanttTime mark = qMin(nextColumnStart(starts, time), nextMajorStart(starts, time));
    if (m_minDate && *m_minDate >= time)
        mark = qMin(mark, *m_minDate);
    if (const auto past = pastMaximum(); past && *past >= time)
        mark = qMin(mark, *past);
    return mark;
}

const GanttTimeScale::Pixels *GanttTimeScale::pixelsFor(int width) const
{
    // A table for widths a screen has; other widths compute each pixel when asked.
    if (width < 1 || width > 16384)
        return nullptr;
    if (m_pixels.layout == m_layout && m_pixels.width == width)
        return &m_pixels;
    const Starts &starts = startsInView();
    const qint64 span = qMax<qint64>(1, starts.end - m_start);
    m_pixels.layout = m_layout;
    m_pixels.width = width;
    m_pixels.firstMark.resize(static_cast<size_t>(width));
    m_pixels.reading.resize(static_cast<size_t>(width));
    // Left to right, each list of starts walked once.
    auto mark = starts.marks.begin();
    auto column = starts.columns.begin();
    auto major = starts.majors.begin();
    GanttTime next = firstSecondOf(0, span, width);
    for (int pixel = 0; pixel < width; ++pixel) {
        const GanttTime first = next;
        next = firstSecondOf(pixel + 1, span, width);
        if (!starts.complete || first >= next) {
            m_pixels.firstMark[static_cast<size_t>(pixel)] = first;
            m_pixels.reading[static_cast<size_t>(pixel)] = readingOf(starts, first, next);
            continue;
        }
        while (*mark < first)
            ++mark;
        while (*column < first)
            ++column;
        while (*major < first)
            ++major;
        m_pixels.firstMark[static_cast<size_t>(pixel)] = *mark < next ? *mark : first;
        GanttTime reading = first;
        if (const auto edge = edgeWithin(first, next))
            reading = *edge;
        else if (*column < next)
            reading = *column;
        else if (*major < next)
            reading = *major;
        m_pixels.reading[static_cast<size_t>(pixel)] = reading;
    }
    return &m_pixels;
}

GanttTime GanttTimeScale::readingOf(const Starts &starts, GanttTime first, GanttTime next) const
{
    if (first >= next)
        return first - 1; // the pixel covers no whole second
    if (const auto edge = edgeWithin(first, next))
        return *edge;
    if (const GanttTime column = nextColumnStart(starts, first); column < next)
        return column;
    const GanttTime major = nextMajorStart(starts, first);
    return major < next ? major : first;
}

GanttTime GanttTimeScale::firstSecondOf(qint64 pixel, qint64 span, qint64 width) const
{
    return m_start + GanttTimeMath::ceilDiv(pixel * span, width);
}

GanttTime GanttTimeScale::timeAtPixel(qint64 pixel, int width) const
{
    if (const Pixels *pixels = pixelsFor(width); pixels && pixel >= 0 && pixel < width)
        return pixels->reading[static_cast<size_t>(pixel)];
    const Starts &starts = startsInView();
    const qint64 w = qMax(1, width);
    const qint64 span = qMax<qint64>(1, starts.end - m_start);
    return readingOf(starts, firstSecondOf(pixel, span, w), firstSecondOf(pixel + 1, span, w));
}

std::optional<GanttTime> GanttTimeScale::edgeWithin(GanttTime first, GanttTime next) const
{
    // The first second past the maximum before the minimum: a range shorter than the pixel
    // is drawn dark there.
    if (const auto past = pastMaximum(); past && *past >= first && *past < next)
        return past;
    if (m_minDate && *m_minDate >= first && *m_minDate < next)
        return m_minDate;
    return std::nullopt;
}

qint64 GanttTimeScale::pixelOf(GanttTime time, int width) const
{
    const Starts &starts = startsInView();
    const qint64 w = qMax(1, width);
    const qint64 span = qMax<qint64>(1, starts.end - m_start);
    const qint64 pixel = GanttTimeMath::floorDiv((time - m_start) * w, span);
    // The pixel covers time; when it covers a mark after time, it begins at the mark and
    // time belongs to the pixel before it.
    if (const Pixels *pixels = pixelsFor(width); pixels && pixel >= 0 && pixel < width)
        return time < pixels->firstMark[static_cast<size_t>(pixel)] ? pixel - 1 : pixel;
    const GanttTime first = firstSecondOf(pixel, span, w);
    const GanttTime next = firstSecondOf(pixel + 1, span, w);
    const GanttTime mark = nextMark(starts, first);
    return mark < next && time < mark ? pixel - 1 : pixel;
}

qint64 GanttTimeScale::columnSeconds() const
{
    return GanttTimeMath::nominalSeconds(m_minorUnit) * m_count;
}

GanttTime GanttTimeScale::scrollOrigin() const
{
    if (m_minDate)
        return qMin(*m_minDate, m_start);
    return qMin(m_anchor - 365 * GanttTimeMath::secondsPerDay, m_start);
}

GanttTime GanttTimeScale::scrollLimit() const
{
    if (const auto past = pastMaximum())
        return qMax(GanttTimeMath::addUnits(*past, m_minorUnit, -static_cast<qint64>(m_ticks) * m_count), m_start);
    return qMax(m_anchor + 365 * GanttTimeMath::secondsPerDay, m_start);
}

int GanttTimeScale::scrollPosition() const
{
    if (m_start >= scrollLimit())
        return scrollMaximum();
    return static_cast<int>(gridColumnOf(m_start) - gridColumnOf(scrollOrigin()));
}

int GanttTimeScale::scrollMaximum() const
{
    const GanttTime limit = scrollLimit();
    const qint64 last = gridColumnOf(limit);
    return static_cast<int>(last - gridColumnOf(scrollOrigin()) + (gridColumnStart(last) == limit ? 0 : 1));
}

void GanttTimeScale::setScrollPosition(int position)
{
    // Between the two ends a position is the start of a column, so that a dragged thumb
    // shows whole columns.
    const GanttTime origin = scrollOrigin();
    GanttTime target = origin;
    if (position >= scrollMaximum())
        target = scrollLimit();
    else if (position > 0)
        target = gridColumnStart(gridColumnOf(origin) + position);
    m_start = clamp(target);
    m_wanted = m_start;
    ++m_layout;
}
