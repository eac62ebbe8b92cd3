#pragma once

#include "chart/CToolTipLines.h"
#include "platform/ui/CWnd.h"

#include <QPointer>
#include <QRect>

#include <functional>
#include <memory>

class QObject;
class QWidget;

// The box that shows a bar's tooltip over the planning board view. It is no window of
// its own in the owner's tab or focus chain: Show lays a child overlay on the owner that
// lets the mouse through and paints the framed box; Hide takes it away and repaints that
// part of the owner at once. A shown box also goes by itself when the pointer leaves the
// owner, at any press of a mouse button or a key and when the application loses the
// focus: it belongs to the bar under a resting pointer, never to what the planner does next.
class CGanttToolTipWnd : public CWnd
{
public:
    CGanttToolTipWnd();
    ~CGanttToolTipWnd() override;

    void SetOwner(CWnd *owner) { m_owner = owner; }
    // Told when a box went by itself (not by Hide).
    void SetDismissHandler(std::function<void()> handler) { m_onDismiss = std::move(handler); }
    // x, y in the owner's client pixels; face is the font's face name.
    void Show(int x, int y, const CToolTipLines &content, const CString &face);
    void Hide(int x, int y);

    // Box size from the lines: n lines, the longest L characters.
    virtual void MeasureText(const CToolTipLines &content);
    // Widens the measured box, normal and compact, to the lines as painted in face: the
    // character count is only a floor, since most faces draw wider than it allows.
    void FitTextWidth(const CToolTipLines &content, const CString &face);
    // Places the box for the point inside the owner (may switch to the compact layout).
    virtual void CalcPosition(int x, int y, QRect &box);

    int GetBoxHeight() const { return m_boxHeight; }
    int GetBoxWidth() const { return m_boxWidth; }
    int GetLineHeight() const { return m_lineHeight; }
    bool IsShown() const { return !m_overlay.isNull(); }

private:
    QRect OwnerRect() const;
    void Dismiss();

    CWnd *m_owner = nullptr;
    int m_boxHeight = 0;
    int m_boxWidth = 0;
    int m_lineHeight = 14;
    int m_lineCount = 0;
    int m_longestLine = 0;
    // The painted lines' width plus the margins, per line height; 0 until fitted.
    int m_fittedWidth = 0;
    int m_fittedCompactWidth = 0;
    QPointer<QWidget> m_overlay;
    // The point of the box shown, and what watches the application while it is shown.
    int m_shownX = 0;
    int m_shownY = 0;
    std::unique_ptr<QObject> m_dismisser;
    std::function<void()> m_onDismiss;
};
