#include "platform/ui/CWindowFromPoint.h"

#include <QApplication>
#include <QWidget>

namespace {

CWindowFromPoint::Hook &HookSlot()
{
    static CWindowFromPoint::Hook hook;
    return hook;
}

} // namespace

QWidget *CWindowFromPoint::Find(const QPoint &screenPoint)
{
    const Hook &hook = HookSlot();
    return hook ? hook(screenPoint) : QApplication::widgetAt(screenPoint);
}

bool CWindowFromPoint::IsWithin(const QWidget *widget, const QWidget *ancestor)
{
    if (!ancestor)
        return false;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == ancestor)
            return true;
    }
    return false;
}

void CWindowFromPoint::SetHook(Hook hook)
{
    HookSlot() = std::move(hook);
}
