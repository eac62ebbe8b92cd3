#include "chart/CGanttToolTipWnd.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int NormalLineHeight = 14;
constexpr int CompactLineHeight = 12;
constexpr int BottomMargin = 12;
// The text starts 8 pixels in; the same on the right keeps it clear of the raised edge.
constexpr int TextMargins = 16;

QFont ToolTipFont(const CString &face, int lineHeight)
{
    QFont font(QString::fromStdString(face.Str()));
    font.setPixelSize(lineHeight);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

QColor FromColorRef(long colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// The painted box: fill, raised edge, the lines. Lets every mouse event through to the
// owner beneath.
class ToolTipOverlay : public QWidget
{
public:
    ToolTipOverlay(QWidget *owner, const CToolTipLines &content, const CString &face, int lineHeight)
        : QWidget(owner), m_content(content), m_face(face), m_lineHeight(lineHeight)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QRect box = rect();
        painter.fillRect(box, FromColorRef(m_content.m_backColor));
        // Raised edge: light outer and inner lines top and left, dark ones bottom and right.
        const QColor light = palette().color(QPalette::Light);
        const QColor mid = palette().color(QPalette::Mid);
        const QColor dark = palette().color(QPalette::Dark);
        const QColor shadow = palette().color(QPalette::Shadow);
        auto edge = [&](int inset, const QColor &topLeft, const QColor &bottomRight) {
            const QRect r = box.adjusted(inset, inset, -inset - 1, -inset - 1);
            painter.setPen(topLeft);
            painter.drawLine(r.topLeft(), r.topRight());
            painter.drawLine(r.topLeft(), r.bottomLeft());
            painter.setPen(bottomRight);
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            painter.drawLine(r.topRight(), r.bottomRight());
        };
        edge(0, light, shadow);
        edge(1, palette().color(QPalette::Midlight), dark);
        (void)mid;

        painter.setFont(ToolTipFont(m_face, m_lineHeight));
        painter.setPen(FromColorRef(m_content.m_textColor));
        const int count = std::min<int>(m_content.m_lineCount, static_cast<int>(m_content.m_lines.size()));
        for (int i = 0; i < count; ++i) {
            const QRect line(8, 5 + i * (m_lineHeight - 1), box.width() - 8, m_lineHeight);
            painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                             QString::fromStdString(m_content.m_lines[static_cast<std::size_t>(i)].Str()));
        }
    }

private:
    CToolTipLines m_content;
    CString m_face;
    int m_lineHeight;
};

// Watches the application while a box is shown: the pointer leaving the owner, a press of
// a mouse button or a key anywhere, or the application losing the focus ends the box.
class ToolTipDismisser : public QObject
{
public:
    explicit ToolTipDismisser(std::function<void()> dismiss) : m_dismiss(std::move(dismiss)) {}
    void Watch(QWidget *owner)
    {
        m_owner = owner;
        if (!m_watching && QCoreApplication::instance()) {
            QCoreApplication::instance()->installEventFilter(this);
            m_watching = true;
        }
    }
    void Stop()
    {
        if (m_watching && QCoreApplication::instance())
            QCoreApplication::instance()->removeEventFilter(this);
        m_watching = false;
    }
    ~ToolTipDismisser() override { Stop(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Leave:
            if (watched == m_owner)
                m_dismiss();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::ApplicationDeactivate:
            m_dismiss();
            break;
        default:
            break;
        }
        return false;
    }

private:
    std::function<void()> m_dismiss;
    QPointer<QWidget> m_owner;
    bool m_watching = false;
};

} // namespace

CGanttToolTipWnd::CGanttToolTipWnd() : m_dismisser(std::make_unique<ToolTipDismisser>([this] { Dismiss(); }))
{
}

CGanttToolTipWnd::~CGanttToolTipWnd()
{
    delete m_overlay.data();
}

void CGanttToolTipWnd::Dismiss()
{
    if (!IsShown())
        return;
    Hide(m_shownX, m_shownY);
    if (m_onDismiss)
        m_onDismiss();
}

void CGanttToolTipWnd::MeasureText(const CToolTipLines &content)
{
    m_lineCount = content.m_lineCount;
    m_longestLine = 0;
    const int count = std::min<int>(content.m_lineCount, static_cast<int>(content.m_lines.size()));
    for (int i = 0; i < count; ++i)
        m_longestLine = std::max(m_longestLine, content.m_lines[static_cast<std::size_t>(i)].GetLength());
    m_boxHeight = m_lineCount * (m_lineHeight - 1) + 12;
    m_boxWidth = (20 + 15 * m_longestLine) / 2; // 10 + 7.5 per character, the fraction dropped
    m_fittedWidth = 0;
    m_fittedCompactWidth = 0;
}

void CGanttToolTipWnd::FitTextWidth(const CToolTipLines &content, const CString &face)
{
    const QFontMetrics normal(ToolTipFont(face, NormalLineHeight));
    const QFontMetrics compact(ToolTipFont(face, CompactLineHeight));
    int widest = 0;
    int widestCompact = 0;
    const int count = std::min<int>(content.m_lineCount, static_cast<int>(content.m_lines.size()));
    for (int i = 0; i < count; ++i) {
        const QString line = QString::fromStdString(content.m_lines[static_cast<std::size_t>(i)].Str());
        widest = std::max(widest, normal.horizontalAdvance(line));
        widestCompact = std::max(widestCompact, compact.horizontalAdvance(line));
    }
    m_fittedWidth = widest + TextMargins;
    m_fittedCompactWidth = widestCompact + TextMargins;
    m_boxWidth = std::max(m_boxWidth, m_fittedWidth);
}

QRect CGanttToolTipWnd::OwnerRect() const
{
    QWidget *owner = m_owner ? m_owner->GetWidget() : nullptr;
    return owner ? QRect(0, 0, owner->width(), owner->height()) : QRect();
}

void CGanttToolTipWnd::CalcPosition(int x, int y, QRect &box)
{
    m_lineHeight = NormalLineHeight;
    const QRect owner = OwnerRect();
    const int ownerLeft = owner.x();
    const int ownerTop = owner.y();
    const int ownerRight = owner.x() + owner.width();
    const int ownerBottom = owner.y() + owner.height();

    int top = y;
    if (y + m_boxHeight > ownerBottom) {
        if (owner.height() - BottomMargin >= m_boxHeight) {
            top = ownerBottom - BottomMargin - m_boxHeight;
        } else {
            m_lineHeight = CompactLineHeight;
            m_boxHeight = 11 * m_lineCount + 12;
            m_boxWidth = std::max(7 * m_longestLine + 10, m_fittedCompactWidth);
            top = ownerTop + 1;
        }
    }
    int left = x;
    if (x + m_boxWidth > ownerRight)
        left = x - m_boxWidth > ownerLeft ? x - m_boxWidth : ownerLeft + 1;
    box = QRect(left, top, m_boxWidth, m_boxHeight);
}

void CGanttToolTipWnd::Show(int x, int y, const CToolTipLines &content, const CString &face)
{
    if (content.m_lineCount == 0)
        return;
    QWidget *owner = m_owner ? m_owner->GetWidget() : nullptr;
    if (!owner)
        return;
    // A compact box before must not make this one's measure too small.
    m_lineHeight = NormalLineHeight;
    MeasureText(content);
    FitTextWidth(content, face);
    QRect box;
    CalcPosition(x, y, box);
    delete m_overlay.data();
    auto *overlay = new ToolTipOverlay(owner, content, face, m_lineHeight);
    overlay->setGeometry(box);
    overlay->show();
    overlay->raise();
    m_overlay = overlay;
    m_shownX = x;
    m_shownY = y;
    static_cast<ToolTipDismisser *>(m_dismisser.get())->Watch(owner);
}

void CGanttToolTipWnd::Hide(int x, int y)
{
    static_cast<ToolTipDismisser *>(m_dismisser.get())->Stop();
    if (m_boxHeight == 0 || m_boxWidth == 0)
        return;
    QRect box;
    CalcPosition(x, y, box);
    QWidget *overlay = m_overlay.data();
    m_overlay.clear();
    if (overlay) {
        box = box.united(overlay->geometry());
        delete overlay;
    }
    if (QWidget *owner = m_owner ? m_owner->GetWidget() : nullptr)
        owner->repaint(box);
    m_boxHeight = 0;
    m_boxWidth = 0;
}
