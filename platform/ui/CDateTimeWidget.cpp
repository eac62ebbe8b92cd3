#include "platform/ui/CDateTimeWidget.h"

#include "platform/ui/CDateTimeCtrl.h"
#include "platform/ui/CWnd.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QLocale>

namespace {

// The locale's short date with the year always in four digits.
QString ShortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains("yyyy"))
        format.replace("yy", "yyyy");
    return format;
}

} // namespace

CDateTimeWidget::CDateTimeWidget(QWidget *parent) : QDateTimeEdit(parent)
{
    setProperty("ownFocusNotify", true);
    setTimeSpec(Qt::LocalTime);
    setMinimumDateTime(QDateTime(QDate(100, 1, 1), QTime(0, 0)));
    setMaximumDateTime(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
    setDisplayFormat(ShortDateFormat());
    setCalendarPopup(true);
    setDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
    if (QCalendarWidget *calendar = calendarWidget())
        calendar->installEventFilter(this);
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!m_quiet)
            CWnd::NotifyParent(this, DTN_DATETIMECHANGE);
    });
}

void CDateTimeWidget::SetValueQuietly(const QDateTime &value)
{
    m_quiet = true;
    setDateTime(value);
    m_quiet = false;
}

bool CDateTimeWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == calendarWidget()) {
        if (event->type() == QEvent::Show && !m_calendarShown) {
            m_calendarShown = true;
            CWnd::NotifyParent(this, DTN_DROPDOWN);
        } else if (event->type() == QEvent::Hide && m_calendarShown) {
            m_calendarShown = false;
            CWnd::NotifyParent(this, DTN_CLOSEUP);
        }
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

void CDateTimeWidget::focusOutEvent(QFocusEvent *event)
{
    QDateTimeEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && !m_calendarShown)
        CWnd::NotifyParent(this, DTN_KILLFOCUS);
}
