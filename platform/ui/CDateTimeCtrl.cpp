#include "platform/ui/CDateTimeCtrl.h"

#include "platform/ui/CDateTimeWidget.h"

QWidget *CDateTimeCtrl::CreateWidget(QWidget *parent)
{
    return new CDateTimeWidget(parent);
}

CDateTimeWidget *CDateTimeCtrl::Widget() const
{
    return dynamic_cast<CDateTimeWidget *>(GetWidget());
}

bool CDateTimeCtrl::GetTime(COleDateTime &value) const
{
    CDateTimeWidget *picker = Widget();
    if (!picker)
        return false;
    const QDateTime shown = picker->dateTime();
    const QDate date = shown.date();
    const QTime time = shown.time();
    return value.SetDateTime(date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()) == 0;
}

bool CDateTimeCtrl::SetTime(const COleDateTime &value)
{
    CDateTimeWidget *picker = Widget();
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!picker || !value.GetDateTimeParts(year, month, day, hour, minute, second))
        return false;
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    picker->SetValueQuietly(QDateTime(date, QTime(hour, minute, second)));
    return true;
}

bool CDateTimeCtrl::SetFormat(const CString &format)
{
    CDateTimeWidget *picker = Widget();
    if (!picker)
        return false;
    const QString text = QString::fromUtf8(format.GetString());
    picker->setDisplayFormat(text);
    picker->setCalendarPopup(text.contains(QLatin1Char('d')));
    return true;
}
