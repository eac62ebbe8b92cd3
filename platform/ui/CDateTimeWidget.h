#pragma once

#include <QDateTimeEdit>

// The Qt side of a date-time picker: a date edit in the user's date format (LC_TIME, the
// format every other date of the program is written in; four-digit year) with a calendar
// popup. It keeps a whole date and time; the time of day survives a date picked in the
// calendar. It reports DTN_DATETIMECHANGE when the user changes the value (not when the
// program sets it), DTN_DROPDOWN and DTN_CLOSEUP when the calendar opens and closes, and
// EN_KILLFOCUS-like focus loss as DTN_KILLFOCUS.
class CDateTimeWidget : public QDateTimeEdit
{
public:
    explicit CDateTimeWidget(QWidget *parent = nullptr);

    // Sets the value without reporting a change.
    void SetValueQuietly(const QDateTime &value);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_quiet = false;
    bool m_calendarShown = false;
};
