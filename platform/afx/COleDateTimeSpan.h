#pragma once

// Length of time in days as a double (1.5 = one day and twelve hours), with a status.
// Components (GetDays .. GetSeconds) are taken from the span rounded to whole seconds and
// carry the span's sign.
class COleDateTimeSpan
{
public:
    enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTimeSpan() = default;
    COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds);

    void SetDateTimeSpan(long days, int hours, int minutes, int seconds);
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }
    DateTimeSpanStatus GetStatus() const { return m_status; }

    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const { return m_span * 24.0; }
    double GetTotalMinutes() const { return m_span * 24.0 * 60.0; }
    double GetTotalSeconds() const { return m_span * 24.0 * 60.0 * 60.0; }
    long GetDays() const;
    int GetHours() const;   // 0..23 (with the span's sign)
    int GetMinutes() const; // 0..59
    int GetSeconds() const; // 0..59

    explicit operator double() const { return m_span; }

    COleDateTimeSpan operator+(const COleDateTimeSpan &other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan &other) const;
    COleDateTimeSpan operator-() const;
    COleDateTimeSpan &operator+=(const COleDateTimeSpan &other);
    COleDateTimeSpan &operator-=(const COleDateTimeSpan &other);

    bool operator==(const COleDateTimeSpan &other) const { return m_span == other.m_span; }
    bool operator<(const COleDateTimeSpan &other) const { return m_span < other.m_span; }
    bool operator>(const COleDateTimeSpan &other) const { return m_span > other.m_span; }
    bool operator<=(const COleDateTimeSpan &other) const { return m_span <= other.m_span; }
    bool operator>=(const COleDateTimeSpan &other) const { return m_span >= other.m_span; }

private:
    long long RoundedSeconds() const;

    double m_span = 0.0;
    DateTimeSpanStatus m_status = valid;
};
