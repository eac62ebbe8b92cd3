#include "platform/ui/CProgressCtrl.h"

#include <QProgressBar>

#include <algorithm>

namespace {

const char *const kLower = "plandoraLower";
const char *const kUpper = "plandoraUpper";
const char *const kPos = "plandoraPos";
const char *const kStep = "plandoraStep";

int Value(const QWidget *widget, const char *name, int fallback)
{
    const QVariant value = widget->property(name);
    return value.isValid() ? value.toInt() : fallback;
}

// Shows the stored values on the Qt bar. Equal bounds show a full bar rather than Qt's
// busy indicator.
void Show(QWidget *widget)
{
    auto *bar = qobject_cast<QProgressBar *>(widget);
    if (!bar)
        return;
    const int lower = Value(widget, kLower, 0);
    const int upper = Value(widget, kUpper, 100);
    const int pos = Value(widget, kPos, lower);
    if (upper <= lower) {
        bar->setRange(0, 1);
        bar->setValue(1);
        return;
    }
    bar->setRange(lower, upper);
    bar->setValue(pos);
}

} // namespace

void CProgressCtrl::SetRange(int lower, int upper)
{
    QWidget *widget = GetWidget();
    if (!widget)
        return;
    widget->setProperty(kLower, lower);
    widget->setProperty(kUpper, upper);
    const int pos = Value(widget, kPos, lower);
    widget->setProperty(kPos, std::clamp(pos, lower, std::max(lower, upper)));
    Show(widget);
}

void CProgressCtrl::GetRange(int &lower, int &upper) const
{
    QWidget *widget = GetWidget();
    lower = widget ? Value(widget, kLower, 0) : 0;
    upper = widget ? Value(widget, kUpper, 100) : 100;
}

int CProgressCtrl::GetPos() const
{
    QWidget *widget = GetWidget();
    return widget ? Value(widget, kPos, Value(widget, kLower, 0)) : 0;
}

int CProgressCtrl::SetPos(int pos)
{
    QWidget *widget = GetWidget();
    if (!widget)
        return 0;
    const int previous = GetPos();
    int lower = 0;
    int upper = 100;
    GetRange(lower, upper);
    widget->setProperty(kPos, std::clamp(pos, lower, std::max(lower, upper)));
    Show(widget);
    return previous;
}

int CProgressCtrl::OffsetPos(int delta)
{
    return SetPos(GetPos() + delta);
}

int CProgressCtrl::SetStep(int step)
{
    QWidget *widget = GetWidget();
    if (!widget)
        return 0;
    const int previous = Value(widget, kStep, 10);
    widget->setProperty(kStep, step);
    return previous;
}

int CProgressCtrl::StepIt()
{
    QWidget *widget = GetWidget();
    if (!widget)
        return 0;
    const int previous = GetPos();
    int lower = 0;
    int upper = 100;
    GetRange(lower, upper);
    int pos = previous + Value(widget, kStep, 10);
    if (pos > upper)
        pos = upper > lower ? lower + (pos - upper) % (upper - lower) : lower;
    widget->setProperty(kPos, std::clamp(pos, lower, std::max(lower, upper)));
    Show(widget);
    return previous;
}
