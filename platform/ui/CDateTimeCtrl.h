#pragma once

#include "platform/afx/COleDateTime.h"
#include "platform/ui/CWnd.h"

class CDateTimeWidget;

// Notification codes of the date-time picker.
inline constexpr int DTN_DATETIMECHANGE = -759;
inline constexpr int DTN_DROPDOWN = -754;
inline constexpr int DTN_CLOSEUP = -753;
inline constexpr int DTN_KILLFOCUS = -8;

// A date-time picker: a date edit with a calendar popup holding a date and a time. Dialog
// templates make one for ControlKind::DateTimePicker. Notifications: DTN_DATETIMECHANGE
// when the user changes the value, DTN_DROPDOWN and DTN_CLOSEUP around the calendar,
// DTN_KILLFOCUS when the focus leaves.
class CDateTimeCtrl : public CWnd
{
public:
    // False without a window.
    bool GetTime(COleDateTime &value) const;
    // Sets the value without a change notification; false (value kept) for a date that is
    // not valid or lies outside 1 January 100 to 31 December 9999.
    bool SetTime(const COleDateTime &value);
    // Shows the value in format (letters of the Qt display format, e.g. "HH:mm" for a
    // time picker); the calendar drops down only when the format shows a day. False
    // without a window.
    bool SetFormat(const CString &format);

protected:
    QWidget *CreateWidget(QWidget *parent) override;

private:
    CDateTimeWidget *Widget() const;
};
