#include "platform/ui/CFrameWnd.h"

#include "platform/ui/CCmdUI.h"
#include "platform/ui/CDocument.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CStatusBar.h"
#include "platform/ui/CView.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/IdleUpdateTrigger.h"
#include "platform/ui/QtText.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QThread>
#include <QToolBar>

namespace {

const char *const kCommandId = "plandoraCommandId";

// Carries out the update handlers' requests on a QAction.
class CActionCmdUI : public CCmdUI
{
public:
    CActionCmdUI(int id, QAction *action) : CCmdUI(id), m_action(action) {}

    void Enable(bool enable) override
    {
        CCmdUI::Enable(enable);
        m_action->setEnabled(enable);
    }
    void SetCheck(int check) override
    {
        CCmdUI::SetCheck(check);
        m_action->setCheckable(true);
        m_action->setChecked(check != 0);
    }
    void SetRadio(bool on) override { SetCheck(on ? 1 : 0); }
    void SetText(const CString &text) override
    {
        CCmdUI::SetText(text);
        m_action->setText(ToQString(text));
    }

private:
    QAction *m_action;
};

// The status prompt and the tool tip of a command: its string "prompt\ntip".
void PromptAndTip(int id, QString &prompt, QString &tip)
{
    const QString text = ToQString(AfxLoadString(id));
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    prompt = lineEnd < 0 ? text : text.left(lineEnd);
    tip = lineEnd < 0 ? QString() : text.mid(lineEnd + 1);
}

// Makes the view that the planner presses or focuses the frame's active view, as the
// frame window does on the activation of a view: the commands that decide by the active
// view then act on what the planner used last. It sees the press before the widget does,
// so a command that the press itself starts (a context menu) finds its view active.
class ViewActivationFilter : public QObject
{
public:
    ViewActivationFilter(CFrameWnd &frame, QObject *parent) : QObject(parent), m_frame(frame) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::FocusIn)
            return false;
        const auto *widget = qobject_cast<const QWidget *>(watched);
        if (!widget || !m_frame.GetWidget() || widget->window() != m_frame.GetWidget())
            return false;
        if (CView *view = m_frame.ViewOfWidget(widget); view && view != m_frame.GetActiveView())
            m_frame.SetActiveView(view);
        return false;
    }

private:
    CFrameWnd &m_frame;
};

} // namespace

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    IdleUpdateTrigger::RemoveFrame(this);
    if (m_viewActivation && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(m_viewActivation);
    delete m_viewActivation;
}

QWidget *CFrameWnd::CreateWidget(QWidget *parent)
{
    auto *window = new QMainWindow(parent);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    return window;
}

QMainWindow *CFrameWnd::GetMainWindow() const
{
    return qobject_cast<QMainWindow *>(GetWidget());
}

bool CFrameWnd::LoadFrame(int resourceId, CWnd *parent)
{
    if (!Create(parent, resourceId, QRect(), false))
        return false;
    QMainWindow *window = GetMainWindow();

    CString title = AfxLoadString(resourceId);
    if (const int lineEnd = title.Find('\n'); lineEnd >= 0)
        title = title.Left(lineEnd);
    if (!title.IsEmpty())
        window->setWindowTitle(ToQString(title));

    if (const CMenuTemplate *menu = CResources::Instance().FindMenu(resourceId)) {
        for (const CMenuItemTemplate &item : menu->items) {
            if (item.popup.empty()) {
                window->menuBar()->addAction(CommandAction(item.id, QString::fromUtf8(item.text)));
                continue;
            }
            QMenu *popup = window->menuBar()->addMenu(QString::fromUtf8(item.text));
            BuildMenu(popup, item.popup);
        }
    }
    if (const CAcceleratorTable *table = CResources::Instance().FindAccelerators(resourceId)) {
        for (const CAccelerator &entry : table->entries) {
            auto *shortcut = new QShortcut(QKeySequence(QString::fromUtf8(entry.keys)), window);
            shortcut->setContext(Qt::WindowShortcut);
            const int id = entry.id;
            QObject::connect(shortcut, &QShortcut::activated, window, [this, id] { OnCommand(id); });
        }
    }
    IdleUpdateTrigger::AddFrame(this);
    if (QCoreApplication *application = QCoreApplication::instance()) {
        m_viewActivation = new ViewActivationFilter(*this, nullptr);
        application->installEventFilter(m_viewActivation);
    }

    if (OnCreate() == -1) {
        DestroyWindow();
        return false;
    }
    return true;
}

int CFrameWnd::OnCreate()
{
    return 0;
}

void CFrameWnd::OnDestroy()
{
    if (AfxGetMainWnd() == this) {
        if (CWinApp *app = AfxGetApp())
            app->m_pMainWnd = nullptr;
        // Not quit(): Qt takes quit() as a request that every window must agree to by
        // accepting a close event, and this window is still shown and answers its close
        // event through OnClose. Outside a close event of its own (General > Exit, a
        // further view closed by the main instance) the request was refused, and the
        // process stayed without a window. The main window is gone: the loop ends. Only a
        // running loop has anything to end; asked outside one, Qt keeps the request and ends
        // the next modal dialog's loop at once.
        if (QThread::currentThread()->loopLevel() > 0)
            QCoreApplication::exit(0);
    }
}

QAction *CFrameWnd::CommandAction(int id, const QString &text)
{
    if (const auto it = m_actions.find(id); it != m_actions.end() && it->second)
        return it->second;
    auto *action = new QAction(text, GetWidget());
    action->setProperty(kCommandId, id);
    QString prompt;
    QString tip;
    PromptAndTip(id, prompt, tip);
    action->setStatusTip(prompt);
    if (!tip.isEmpty())
        action->setToolTip(tip);
    QObject::connect(action, &QAction::triggered, GetWidget(), [this, id] { OnCommand(id); });
    m_actions[id] = action;
    return action;
}

void CFrameWnd::BuildMenu(QMenu *menu, const std::vector<CMenuItemTemplate> &items)
{
    for (const CMenuItemTemplate &item : items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (!item.popup.empty()) {
            BuildMenu(menu->addMenu(QString::fromUtf8(item.text)), item.popup);
        } else {
            menu->addAction(CommandAction(item.id, QString::fromUtf8(item.text)));
        }
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { UpdateActions(menu->actions()); });
}

QToolBar *CFrameWnd::AddToolBar(int resourceId)
{
    QMainWindow *window = GetMainWindow();
    const CToolBarTemplate *toolBarTemplate = CResources::Instance().FindToolBar(resourceId);
    if (!window || !toolBarTemplate)
        return nullptr;
    QToolBar *toolBar = window->addToolBar(QString());
    CWnd::SetControlId(toolBar, resourceId);
    for (const int id : toolBarTemplate->buttons) {
        if (id == 0) {
            toolBar->addSeparator();
            continue;
        }
        QString prompt;
        QString tip;
        PromptAndTip(id, prompt, tip);
        QAction *action = CommandAction(id, tip.isEmpty() ? prompt : tip);
        toolBar->addAction(action);
    }
    UpdateActions(toolBar->actions());
    return toolBar;
}

void CFrameWnd::UpdateActions(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        const QVariant id = action->property(kCommandId);
        if (!id.isValid())
            continue;
        CActionCmdUI ui(id.toInt(), action);
        ui.DoUpdate(this, true);
    }
}

void CFrameWnd::UpdateCommandUI()
{
    QList<QAction *> actions;
    for (const auto &[id, action] : m_actions)
        actions.append(action);
    UpdateActions(actions);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    QMainWindow *window = GetMainWindow();
    if (!window)
        return;
    for (QToolBar *toolBar : window->findChildren<QToolBar *>())
        UpdateActions(toolBar->actions());
    if (QMenuBar *menuBar = window->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
        UpdateActions(menuBar->actions());
    if (QStatusBar *bar = window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (auto *statusBar = dynamic_cast<CStatusBar *>(CWnd::FromWidget(bar)))
            statusBar->OnUpdateCmdUI(this);
    }
}

void CFrameWnd::OnInitMenuPopup(QMenu *menu)
{
    if (!menu)
        return;
    const QList<QAction *> actions = menu->actions();
    UpdateActions(actions);
    for (QAction *action : actions) {
        if (action->menu())
            OnInitMenuPopup(action->menu());
    }
}

QAction *CFrameWnd::FindCommandAction(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CFrameWnd::SetActiveView(CView *view, bool notify)
{
    CView *previous = m_pActiveView;
    if (view == previous)
        return;
    m_pActiveView = view;
    if (!notify)
        return;
    if (previous)
        previous->OnActivateView(false, view, previous);
    if (view)
        view->OnActivateView(true, view, previous);
}

CView *CFrameWnd::ViewOfWidget(const QWidget *widget) const
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *view = dynamic_cast<CView *>(CWnd::FromWidget(w)))
            return view->GetParentFrame() == this ? view : nullptr;
        if (w == GetWidget())
            return nullptr;
    }
    return nullptr;
}

CDocument *CFrameWnd::GetActiveDocument() const
{
    return m_pActiveView ? m_pActiveView->GetDocument() : nullptr;
}

bool CFrameWnd::OnCmdMsg(int id, int code, CCmdUI *cmdUI, bool probeOnly)
{
    if (m_pActiveView && m_pActiveView->OnCmdMsg(id, code, cmdUI, probeOnly))
        return true;
    if (CWnd::OnCmdMsg(id, code, cmdUI, probeOnly))
        return true;
    CWinApp *app = AfxGetApp();
    return app && app->OnCmdMsg(id, code, cmdUI, probeOnly);
}

bool CFrameWnd::OnCommand(int id)
{
    const IdleUpdateTrigger::HandlerScope handler;
    CCmdUI state(id);
    state.DoUpdate(this, true);
    if (!state.IsEnabled())
        return false;
    return OnCmdMsg(id, CN_COMMAND);
}

void CFrameWnd::SetMessageText(const CString &text)
{
    if (QMainWindow *window = GetMainWindow())
        window->statusBar()->showMessage(ToQString(text));
}
