#include "platform/ui/CWnd.h"

#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/IdleUpdateTrigger.h"
#include "platform/ui/QtText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QContextMenuEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

const char *const kWndProperty = "plandoraCWnd";
const char *const kIdProperty = "plandoraCtrlId";

// A wrapper of the control's own class, so callers can cast GetDlgItem's answer.
std::unique_ptr<CWnd> MakeControlWrapper(QWidget *widget)
{
    if (qobject_cast<QAbstractButton *>(widget) || qobject_cast<QGroupBox *>(widget))
        return std::make_unique<CButton>();
    if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget))
        return std::make_unique<CEdit>();
    if (qobject_cast<QComboBox *>(widget))
        return std::make_unique<CComboBox>();
    if (qobject_cast<QListWidget *>(widget))
        return std::make_unique<CListBox>();
    if (qobject_cast<QProgressBar *>(widget))
        return std::make_unique<CProgressCtrl>();
    if (qobject_cast<QLabel *>(widget))
        return std::make_unique<CStatic>();
    return std::make_unique<CWnd>();
}

} // namespace

namespace detail {

// Hands the events of a wrapped widget to its CWnd.
class CWndEventBridge : public QObject
{
public:
    CWndEventBridge(CWnd *wnd, QWidget *widget) : QObject(widget), m_wnd(wnd), m_widget(widget) {}

    void Disconnect() { m_wnd = nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_wnd || watched != m_widget)
            return false;
        return m_wnd->HandleEvent(event);
    }

private:
    CWnd *m_wnd;
    QWidget *m_widget;
};

} // namespace detail

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    ReleaseWidget(m_ownsWidget);
}

CWnd *CWnd::FromWidget(const QWidget *widget)
{
    if (!widget)
        return nullptr;
    const QVariant value = widget->property(kWndProperty);
    if (!value.isValid())
        return nullptr;
    return reinterpret_cast<CWnd *>(value.value<quintptr>());
}

bool CWnd::Create(CWnd *parent, int id, const QRect &rect, bool visible)
{
    if (IsWindow())
        return false;
    QWidget *parentWidget = parent ? parent->GetWidget() : nullptr;
    QWidget *widget = CreateWidget(parentWidget);
    if (!widget)
        return false;
    SetControlId(widget, id);
    if (!rect.isEmpty())
        widget->setGeometry(rect);
    Attach(widget, true);
    if (visible)
        widget->show();
    return true;
}

QWidget *CWnd::CreateWidget(QWidget *parent)
{
    return new QWidget(parent);
}

void CWnd::Attach(QWidget *widget, bool takeOwnership)
{
    if (m_widget)
        ReleaseWidget(false);
    if (!widget)
        return;
    m_widget = widget;
    m_ownsWidget = takeOwnership;
    widget->setProperty(kWndProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    auto *bridge = new detail::CWndEventBridge(this, widget);
    widget->installEventFilter(bridge);
    m_bridge = bridge;
}

QWidget *CWnd::Detach()
{
    QWidget *widget = m_widget.data();
    ReleaseWidget(false);
    return widget;
}

bool CWnd::DestroyWindow()
{
    if (!IsWindow())
        return false;
    OnDestroy();
    ReleaseWidget(true);
    return true;
}

void CWnd::ReleaseWidget(bool destroy)
{
    KillAllTimers();
    m_itemWrappers.clear();
    QWidget *widget = m_widget.data();
    if (m_bridge) {
        m_bridge->Disconnect();
        if (widget)
            widget->removeEventFilter(m_bridge);
        m_bridge->deleteLater();
        m_bridge = nullptr;
    }
    if (widget && FromWidget(widget) == this)
        widget->setProperty(kWndProperty, QVariant());
    m_widget = nullptr;
    m_ownsWidget = false;
    if (destroy && widget) {
        // Deferred: the widget may be inside one of its own event handlers right now.
        widget->hide();
        widget->deleteLater();
    }
}

bool CWnd::HandleEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Close: {
        event->ignore();
        const IdleUpdateTrigger::HandlerScope handler;
        OnClose();
        return true;
    }
    case QEvent::Resize: {
        const auto *resize = static_cast<QResizeEvent *>(event);
        OnSize(resize->size().width(), resize->size().height());
        return false;
    }
    case QEvent::ContextMenu: {
        const QPoint screen = static_cast<QContextMenuEvent *>(event)->globalPos();
        const IdleUpdateTrigger::HandlerScope handler;
        return OnContextMenu(this, screen.x(), screen.y());
    }
    default:
        return false;
    }
}

int CWnd::GetDlgCtrlID() const
{
    return GetControlId(m_widget);
}

void CWnd::SetDlgCtrlID(int id)
{
    SetControlId(m_widget, id);
}

int CWnd::GetControlId(const QWidget *widget)
{
    if (!widget)
        return 0;
    const QVariant value = widget->property(kIdProperty);
    return value.isValid() ? value.toInt() : 0;
}

void CWnd::SetControlId(QWidget *widget, int id)
{
    if (widget)
        widget->setProperty(kIdProperty, id);
}

QWidget *CWnd::GetDlgItemWidget(int id) const
{
    if (!m_widget)
        return nullptr;
    for (QWidget *child : m_widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (GetControlId(child) == id)
            return child;
    }
    for (QWidget *child : m_widget->findChildren<QWidget *>()) {
        if (GetControlId(child) == id)
            return child;
    }
    return nullptr;
}

CWnd *CWnd::GetDlgItem(int id) const
{
    QWidget *widget = GetDlgItemWidget(id);
    if (!widget)
        return nullptr;
    if (CWnd *wnd = FromWidget(widget))
        return wnd;
    std::unique_ptr<CWnd> &wrapper = m_itemWrappers[widget];
    if (!wrapper)
        wrapper = MakeControlWrapper(widget);
    wrapper->Attach(widget, false);
    return wrapper.get();
}

CWnd *CWnd::GetParent() const
{
    if (!m_widget)
        return nullptr;
    for (QWidget *w = m_widget->parentWidget(); w; w = w->parentWidget()) {
        if (CWnd *wnd = FromWidget(w))
            return wnd;
    }
    return nullptr;
}

void CWnd::SetOwner(CWnd *owner)
{
    m_owner = owner ? owner->GetWidget() : nullptr;
}

CWnd *CWnd::GetOwner() const
{
    if (m_owner)
        return FromWidget(m_owner);
    return GetParent();
}

CWnd *CWnd::GetTopLevelParent() const
{
    if (!m_widget)
        return nullptr;
    return FromWidget(m_widget->window());
}

CWnd *CWnd::GetTopLevelOwner() const
{
    if (!m_widget)
        return nullptr;
    QWidget *top = m_widget->window();
    for (int guard = 0; guard < 64; ++guard) {
        const CWnd *wnd = FromWidget(top);
        QWidget *next = nullptr;
        if (wnd && wnd->m_owner)
            next = wnd->m_owner->window();
        else if (top->parentWidget())
            next = top->parentWidget()->window();
        if (!next || next == top)
            break;
        top = next;
    }
    return FromWidget(top);
}

bool CWnd::ShowWindow(int showCommand)
{
    if (!m_widget)
        return false;
    const bool wasVisible = m_widget->isVisible();
    switch (showCommand) {
    case SW_HIDE:
        m_widget->hide();
        break;
    case SW_SHOWMAXIMIZED:
        m_widget->showMaximized();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        m_widget->showMinimized();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        if (m_widget->isWindow())
            m_widget->showNormal();
        else
            m_widget->show();
        break;
    default:
        m_widget->show();
        break;
    }
    return wasVisible;
}

bool CWnd::IsWindowVisible() const
{
    return m_widget && m_widget->isVisible();
}

bool CWnd::EnableWindow(bool enable)
{
    if (!m_widget)
        return false;
    const bool wasDisabled = !IsWindowEnabled();
    m_widget->setEnabled(enable);
    return wasDisabled;
}

bool CWnd::IsWindowEnabled() const
{
    return m_widget && !m_widget->testAttribute(Qt::WA_ForceDisabled);
}

void CWnd::SetWindowText(const CString &text)
{
    if (!m_widget)
        return;
    const QString value = ToQString(text);
    if (auto *label = qobject_cast<QLabel *>(m_widget))
        label->setText(value);
    else if (auto *edit = qobject_cast<QLineEdit *>(m_widget))
        edit->setText(value);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(m_widget))
        plain->setPlainText(value);
    else if (auto *button = qobject_cast<QAbstractButton *>(m_widget))
        button->setText(value);
    else if (auto *group = qobject_cast<QGroupBox *>(m_widget))
        group->setTitle(value);
    else if (auto *combo = qobject_cast<QComboBox *>(m_widget)) {
        if (combo->isEditable())
            combo->setEditText(value);
        else
            combo->setCurrentIndex(combo->findText(value, Qt::MatchFixedString));
    } else
        m_widget->setWindowTitle(value);
}

void CWnd::GetWindowText(CString &text) const
{
    text = GetWindowText();
}

CString CWnd::GetWindowText() const
{
    if (!m_widget)
        return CString();
    if (auto *label = qobject_cast<QLabel *>(m_widget))
        return ToCString(label->text());
    if (auto *edit = qobject_cast<QLineEdit *>(m_widget))
        return ToCString(edit->text());
    if (auto *plain = qobject_cast<QPlainTextEdit *>(m_widget))
        return ToCString(plain->toPlainText());
    if (auto *button = qobject_cast<QAbstractButton *>(m_widget))
        return ToCString(button->text());
    if (auto *group = qobject_cast<QGroupBox *>(m_widget))
        return ToCString(group->title());
    if (auto *combo = qobject_cast<QComboBox *>(m_widget))
        return ToCString(combo->currentText());
    return ToCString(m_widget->windowTitle());
}

int CWnd::GetWindowTextLength() const
{
    return GetWindowText().GetLength();
}

void CWnd::SetDlgItemText(int id, const CString &text)
{
    if (CWnd *item = GetDlgItem(id))
        item->SetWindowText(text);
}

CString CWnd::GetDlgItemText(int id) const
{
    CWnd *item = GetDlgItem(id);
    return item ? item->GetWindowText() : CString();
}

void CWnd::SetRedraw(bool redraw)
{
    if (m_widget)
        m_widget->setUpdatesEnabled(redraw);
}

void CWnd::Invalidate(bool /*erase*/)
{
    if (m_widget)
        m_widget->update();
}

void CWnd::UpdateWindow()
{
    if (m_widget)
        m_widget->repaint();
}

CWnd *CWnd::SetFocus()
{
    CWnd *previous = FromWidget(QApplication::focusWidget());
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

void CWnd::MoveWindow(int x, int y, int width, int height, bool repaint)
{
    MoveWindow(QRect(x, y, width, height), repaint);
}

void CWnd::MoveWindow(const QRect &rect, bool repaint)
{
    if (!m_widget)
        return;
    m_widget->setGeometry(rect);
    if (repaint)
        m_widget->update();
}

QRect CWnd::GetClientRect() const
{
    return m_widget ? m_widget->rect() : QRect();
}

QRect CWnd::GetWindowRect() const
{
    if (!m_widget)
        return QRect();
    if (m_widget->isWindow())
        return m_widget->frameGeometry();
    return QRect(m_widget->mapToGlobal(QPoint(0, 0)), m_widget->size());
}

void CWnd::CenterWindow(CWnd *alternateOwner)
{
    if (!m_widget)
        return;
    QRect area;
    CWnd *owner = alternateOwner ? alternateOwner : GetOwner();
    if (owner && owner->IsWindow() && owner->GetWidget()->window()->isVisible())
        area = owner->GetWidget()->window()->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isEmpty())
        return;
    QRect frame = m_widget->frameGeometry();
    frame.moveCenter(area.center());
    m_widget->move(frame.topLeft());
}

void CWnd::BringWindowToTop()
{
    if (!m_widget)
        return;
    m_widget->raise();
    m_widget->activateWindow();
}

int CWnd::SetTimer(int id, int elapseMs)
{
    if (!m_widget)
        return 0;
    QTimer *timer = m_timers.count(id) ? m_timers[id].data() : nullptr;
    if (!timer) {
        timer = new QTimer(m_widget);
        QObject::connect(timer, &QTimer::timeout, timer, [this, id] {
            const IdleUpdateTrigger::HandlerScope handler;
            OnTimer(id);
        });
        m_timers[id] = timer;
    }
    timer->start(std::max(0, elapseMs));
    return id;
}

bool CWnd::KillTimer(int id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return false;
    delete it->second.data();
    m_timers.erase(it);
    return true;
}

void CWnd::KillAllTimers()
{
    for (auto &[id, timer] : m_timers)
        delete timer.data();
    m_timers.clear();
}

int CWnd::MessageBox(const CString &text, const CString &caption, unsigned type)
{
    MessageBoxRequest request{text, caption.IsEmpty() ? AfxGetAppTitle() : caption, type, m_widget.data()};
    return ShowMessageBox(request);
}

bool CWnd::UpdateData(bool saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
    } catch (const CDataExchange::Failure &) {
        return false;
    }
    return true;
}

void CWnd::DoDataExchange(CDataExchange * /*pDX*/)
{
}

bool CWnd::OnCommand(int id)
{
    return OnCmdMsg(id, CN_COMMAND);
}

bool CWnd::OnNotify(int id, int code)
{
    return OnNotifyMsg(id, code);
}

void CWnd::NotifyParent(QWidget *control, int code)
{
    if (!control)
        return;
    for (QWidget *w = control->parentWidget(); w; w = w->parentWidget()) {
        CWnd *target = FromWidget(w);
        if (!target)
            continue;
        const int id = GetControlId(control);
        const IdleUpdateTrigger::HandlerScope handler;
        if (code == BN_CLICKED)
            target->OnCommand(id);
        else
            target->OnNotify(id, code);
        return;
    }
}

void CWnd::OnTimer(int /*id*/)
{
}

bool CWnd::OnContextMenu(CWnd * /*window*/, int /*screenX*/, int /*screenY*/)
{
    return false;
}

void CWnd::OnSize(int /*width*/, int /*height*/)
{
}

void CWnd::OnClose()
{
    DestroyWindow();
}

void CWnd::OnDestroy()
{
}
