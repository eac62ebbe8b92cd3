#pragma once

#include <QPoint>

#include <functional>

class QWidget;

// The window under a screen point: the innermost visible widget there, or null. Tests
// that run without a real screen put their own answer in place with the hook.
class CWindowFromPoint
{
public:
    static QWidget *Find(const QPoint &screenPoint);
    // Whether widget is ancestor or lies inside it.
    static bool IsWithin(const QWidget *widget, const QWidget *ancestor);

    using Hook = std::function<QWidget *(const QPoint &screenPoint)>;
    // Null restores the platform's answer.
    static void SetHook(Hook hook);
};
