#include "platform/ui/CDateTimeWidget.h"

#include "platform/afx/CLocaleDateFormat.h"
#include "platform/ui/CDateTimeCtrl.h"
#include "platform/ui/CWnd.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFocusEvent>

namespace {

// A date as the rest of the program writes it (the queue, the tooltips, the error log):
// the user's date format (LC_TIME), with the year in four digits, as a Qt display format.
// A conversion it cannot show falls back to the one that format falls back to.
QString ShortDateFormat()
{
    const std::string &pattern = CLocaleDateFormat::Current().DatePattern();
    QString format;
    QString literal;
    const auto flushLiteral = [&] {
        if (literal.isEmpty())
            return;
        format += QLatin1Char('\'') + literal.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
        literal.clear();
    };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            literal += QChar::fromLatin1(pattern[i]);
            continue;
        }
        // The pattern holds simple conversions only (compound ones spelled out, flags gone).
        const char *token = nullptr;
        switch (pattern[++i]) {
        case 'Y': token = "yyyy"; break;
        case 'm': token = "MM"; break;
        case 'd': token = "dd"; break;
        case 'b': token = "MMM"; break;
        case 'B': token = "MMMM"; break;
        case 'a': token = "ddd"; break;
        case 'A': token = "dddd"; break;
        case '%':
            literal += QLatin1Char('%');
            continue;
        default:
            return QStringLiteral("yyyy-MM-dd");
        }
        flushLiteral();
        format += QLatin1String(token);
    }
    flushLiteral();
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
