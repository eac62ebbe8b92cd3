#include "platform/ui/CWaitCursor.h"

#include "platform/ui/UiThread.h"

#include <QApplication>
#include <QCursor>

namespace {

bool CanSetCursor()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) && IsUiThread();
}

} // namespace

CWaitCursor::CWaitCursor()
{
    if (!CanSetCursor())
        return;
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    m_active = true;
}

CWaitCursor::~CWaitCursor()
{
    if (m_active)
        QApplication::restoreOverrideCursor();
}

void CWaitCursor::Restore()
{
    if (!m_active)
        return;
    QApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
}
