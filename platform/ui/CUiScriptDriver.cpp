#include "platform/ui/CUiScriptDriver.h"

#include "platform/afx/COleDateTime.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CResources.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/CommandTiming.h"
#include "platform/ui/EventLoopWork.h"
#include "platform/ui/QtText.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kPollMs = 20;

// The message-box service while a script runs.
class ScriptedBoxes : public CMessageBoxService
{
public:
    explicit ScriptedBoxes(CUiScriptDriver *driver) : m_driver(driver) {}
    int Show(const MessageBoxRequest &request) override { return m_driver->OnMessageBox(request); }

private:
    CUiScriptDriver *m_driver;
};

CUiScriptDriver *g_running = nullptr;

} // namespace

// Sees every event of the application before it is delivered.
class CUiScriptDriver::WorkWatch : public QObject
{
public:
    using Handler = std::function<void(QObject *, QEvent *)>;
    explicit WorkWatch(Handler handler) : m_handler(std::move(handler)) { qApp->installEventFilter(this); }
    ~WorkWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_handler(watched, event);
        return false;
    }

private:
    Handler m_handler;
};

namespace {

int FindComboText(const QComboBox *combo, const QString &text)
{
    return combo->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

int FindListText(const QListWidget *list, const QString &text)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text)
            return row;
    }
    return -1;
}

bool PickComboItem(QComboBox *combo, int index)
{
    if (index < 0 || index >= combo->count())
        return false;
    combo->setCurrentIndex(index);
    emit combo->activated(index);
    return true;
}

CString Number(int value)
{
    return CString(std::to_string(value));
}

// A menu entry's text as the planner reads it: without the '&' of its mnemonic and without
// the accelerator's text after the tab.
QString ShownText(const QAction *action)
{
    const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown.trimmed();
}

QAction *FindEntry(const QList<QAction *> &actions, const CString &text)
{
    const QString wanted = ToQString(text).trimmed();
    for (QAction *action : actions) {
        if (action->isVisible() && !action->isSeparator() && ShownText(action) == wanted)
            return action;
    }
    return nullptr;
}

// Where the keyboard is: an open menu, else the focus of the active window, else the main
// window.
QWidget *KeyboardWidget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    CWnd *main = AfxGetMainWnd();
    return main ? main->GetWidget() : nullptr;
}

} // namespace

CUiScriptDriver::CUiScriptDriver(CUiScript script) : m_script(std::move(script))
{
    m_onFailure = [](const CString &message) {
        std::fprintf(stderr, "UI script: %s\n", message.GetString());
        std::fflush(stderr);
        std::_Exit(3);
    };
    m_timer.setInterval(kPollMs);
    m_timer.callOnTimeout([this] { Poll(); });
}

CUiScriptDriver::~CUiScriptDriver()
{
    if (!m_started)
        return;
    m_timer.stop();
    QObject::disconnect(m_idleConnection);
    m_workWatch.reset();
    CDialog::SetModalHook(nullptr);
    CMessageBoxService::Install(m_previousBoxes);
    CFileDialog::SetAnswerer(m_previousFileAnswerer);
    g_running = nullptr;
}

void CUiScriptDriver::Start()
{
    if (m_started || g_running)
        return;
    m_started = true;
    g_running = this;
    m_previousBoxes = CMessageBoxService::Current();
    CMessageBoxService::Install(std::make_shared<ScriptedBoxes>(this));
    CDialog::SetModalHook([this](CDialog &dialog) { OnModalDialog(dialog); });
    m_previousFileAnswerer = CFileDialog::SetAnswerer(
        [this](const CFileDialog::Request &request, CString &path) { return OnFileDialog(request, path); });
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        m_idleConnection =
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { m_idleSince = true; });
    m_workWatch = std::make_unique<WorkWatch>([this](QObject *receiver, QEvent *event) {
        if (m_idleSince && IsEventLoopWork(receiver, event))
            m_idleSince = false;
    });
    m_stepClock.start();
    m_timer.start();
    Poll();
}

std::unique_ptr<CUiScriptDriver> CUiScriptDriver::StartFromEnvironment(CString &error)
{
    error.Empty();
    const QByteArray path = qgetenv(kEnvironmentVariable);
    if (path.isEmpty())
        return nullptr;
    std::optional<CUiScript> script = CUiScript::Load(CString(path.toStdString()), error);
    if (!script)
        return nullptr;
    auto driver = std::make_unique<CUiScriptDriver>(std::move(*script));
    driver->Start();
    return driver;
}

const CUiScript::Step *CUiScriptDriver::Current() const
{
    return IsFinished() ? nullptr : &m_script.Steps()[m_next];
}

void CUiScriptDriver::Advance()
{
    ++m_next;
    m_menuLevel = 0;
    m_idleSince = false;
    m_stepClock.restart();
    if (IsFinished())
        m_timer.stop();
}

void CUiScriptDriver::Fail(const CString &message)
{
    if (m_failed)
        return;
    m_failed = true;
    m_timer.stop();
    if (m_onFailure)
        m_onFailure(message);
}

void CUiScriptDriver::Poll()
{
    while (!m_failed && Current()) {
        const CUiScript::Step &step = *Current();
        switch (step.kind) {
        case CUiScript::Kind::Timeout:
            m_timeoutMs = step.number * 1000;
            Advance();
            continue;
        case CUiScript::Kind::Close: {
            Advance();
            CWnd *main = AfxGetMainWnd();
            if (!main || !main->IsWindow()) {
                Fail(step.Describe() + CString(": there is no main window to close"));
                return;
            }
            // Closing runs the frame's own close handling, which may show message boxes.
            QPointer<QWidget> window = main->GetWidget();
            QTimer::singleShot(0, window, [window] {
                if (window)
                    window->close();
            });
            continue;
        }
        case CUiScript::Kind::Menu: {
            const std::size_t before = m_next;
            CString error;
            if (!PickMenuLevel(step, error)) {
                Fail(step.Describe() + CString(": ") + error);
                return;
            }
            if (m_next != before)
                continue;
            break;
        }
        case CUiScript::Kind::Keys:
            Advance();
            PressKeys(step);
            continue;
        case CUiScript::Kind::Run: {
            Advance();
            CString error;
            if (!RunCommand(step, error)) {
                Fail(step.Describe() + CString(": ") + error);
                return;
            }
            continue;
        }
        case CUiScript::Kind::WaitTime:
            if (m_stepClock.elapsed() < step.number)
                return;
            Advance();
            continue;
        case CUiScript::Kind::Dialog:
            // A step for a dialog that is already open (after a wait, say) runs now; a
            // dialog that opens later runs it from the modal hook.
            if (QWidget *open = OpenDialog(step.id)) {
                const std::size_t current = m_next;
                RunDialogActions(open, step.id);
                if (m_next != current)
                    continue;
            }
            break;
        case CUiScript::Kind::WaitIdle:
            if (!m_idleSince)
                break;
            Advance();
            continue;
        case CUiScript::Kind::WaitMaximised: {
            CWnd *main = AfxGetMainWnd();
            QWidget *window = main ? main->GetWidget() : nullptr;
            if (!window || !window->isVisible() || !(window->windowState() & Qt::WindowMaximized))
                break;
            Advance();
            continue;
        }
        default:
            break;
        }
        if (m_stepClock.elapsed() > m_timeoutMs)
            Fail(step.Describe() + CString(": nothing happened within ") + Number(m_timeoutMs / 1000) + CString(" s"));
        return;
    }
}

bool CUiScriptDriver::PickMenuLevel(const CUiScript::Step &step, CString &error)
{
    const CString &title = step.texts[m_menuLevel];
    if (m_menuLevel == 0) {
        CWnd *main = AfxGetMainWnd();
        auto *window = main ? qobject_cast<QMainWindow *>(main->GetWidget()) : nullptr;
        if (!window || !window->isVisible())
            return true; // not yet: the step waits for the main window
        QMenuBar *bar = window->menuBar();
        QAction *menu = FindEntry(bar->actions(), title);
        if (!menu || !menu->menu()) {
            error = CString("the menu bar has no menu \"") + title + CString("\"");
            return false;
        }
        const QRect place = bar->actionGeometry(menu);
        if (place.isEmpty()) {
            error = CString("the menu \"") + title + CString("\" is not on the menu bar");
            return false;
        }
        m_openedMenu = menu->menu();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, place.center());
        ++m_menuLevel;
        return true;
    }
    // The menu the previous level opened must be the one open now; it may take a moment.
    auto *open = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!open || open != m_openedMenu || !open->isVisible())
        return true;
    QAction *entry = FindEntry(open->actions(), title);
    if (!entry) {
        error = CString("the open menu has no item \"") + title + CString("\"");
        return false;
    }
    if (!entry->isEnabled()) {
        error = CString("the item \"") + title + CString("\" is disabled");
        return false;
    }
    const QPoint point = open->actionGeometry(entry).center();
    const bool last = m_menuLevel + 1 == step.texts.size();
    if (!last) {
        if (!entry->menu()) {
            error = CString("the item \"") + title + CString("\" opens no menu");
            return false;
        }
        m_openedMenu = entry->menu();
        QTest::mouseClick(open, Qt::LeftButton, Qt::NoModifier, point);
        ++m_menuLevel;
        return true;
    }
    // The item's command may ask through the next steps: they are current before the click.
    Advance();
    QPointer<QMenu> menu = open;
    QTimer::singleShot(0, menu, [menu, point] {
        if (menu)
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, point);
    });
    return true;
}

bool CUiScriptDriver::RunCommand(const CUiScript::Step &step, CString &error) const
{
    QProcess process;
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), ToQString(step.text)});
    if (!process.waitForStarted(m_timeoutMs)) {
        error = CString("the command did not start");
        return false;
    }
    if (!process.waitForFinished(m_timeoutMs)) {
        process.kill();
        process.waitForFinished();
        error = CString("the command did not end within ") + Number(m_timeoutMs / 1000) + CString(" s");
        return false;
    }
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    error = CString("the command failed (exit code ") + Number(process.exitCode()) + CString(")")
        + (said.isEmpty() ? CString() : CString(": ") + ToCString(said));
    return false;
}

void CUiScriptDriver::PressKeys(const CUiScript::Step &step)
{
    std::vector<QKeyCombination> keys;
    for (const CString &text : step.texts)
        keys.push_back(QKeySequence::fromString(ToQString(text), QKeySequence::PortableText)[0]);
    // From the event loop, as typed keys arrive; each goes where the keyboard is after the
    // one before it (Alt+G opens a menu, X picks its item).
    QTimer::singleShot(0, &m_timer, [keys] {
        for (const QKeyCombination &key : keys) {
            // A desktop gives the activation back to the main window when a menu closes;
            // the offscreen one leaves no window active, and the frame's shortcuts only
            // work in the active window.
            if (!QApplication::activePopupWidget() && !QApplication::activeWindow()) {
                if (CWnd *main = AfxGetMainWnd(); main && main->GetWidget() && main->GetWidget()->isVisible())
                    QApplication::setActiveWindow(main->GetWidget());
            }
            if (QWidget *target = KeyboardWidget())
                QTest::keyClick(target, key.key(), key.keyboardModifiers());
        }
    });
}

void CUiScriptDriver::OnModalDialog(CDialog &dialog)
{
    QPointer<QWidget> window = dialog.GetWidget();
    const int templateId = dialog.GetTemplateId();
    const CUiScript::Step *step = Current();
    if (!m_failed && (!step || step->kind != CUiScript::Kind::Dialog || step->id != templateId)) {
        Fail((step ? step->Describe() : CString("after the last step")) + CString(": dialog ") + Number(templateId)
             + CString(" opened"));
    }
    if (m_failed) {
        QTimer::singleShot(0, window, [window] {
            if (auto *qtDialog = qobject_cast<QDialog *>(window.data()))
                qtDialog->reject();
        });
        return;
    }
    QTimer::singleShot(0, window, [this, window, templateId] { RunDialogActions(window, templateId); });
}

QWidget *CUiScriptDriver::OpenDialog(int templateId)
{
    QWidget *modal = QApplication::activeModalWidget();
    auto *dialog = modal ? dynamic_cast<CDialog *>(CWnd::FromWidget(modal)) : nullptr;
    return dialog && modal->isVisible() && dialog->GetTemplateId() == templateId ? modal : nullptr;
}

void CUiScriptDriver::RunDialogActions(QWidget *window, int templateId)
{
    const CUiScript::Step *step = Current();
    if (!window || m_failed || !step || step->kind != CUiScript::Kind::Dialog || step->id != templateId)
        return;
    const CUiScript::Step current = *step;
    Advance();
    QPointer<QWidget> guard = window;
    for (const CUiScript::Action &action : current.actions) {
        if (!guard || !guard->isVisible()) {
            Fail(current.Describe() + CString(": the dialog closed before all its actions ran"));
            return;
        }
        CString error;
        if (!RunAction(guard, action, error)) {
            Fail(current.Describe() + CString(": ") + error);
            if (auto *qtDialog = qobject_cast<QDialog *>(guard.data()))
                qtDialog->reject();
            return;
        }
    }
    // A dialog that stays open (a refused OK, say) takes the next step when it is its own.
    if (guard && guard->isVisible()) {
        QTimer::singleShot(0, guard, [this, guard, templateId] { RunDialogActions(guard, templateId); });
    }
}

bool CUiScriptDriver::RunAction(QWidget *window, const CUiScript::Action &action, CString &error)
{
    QWidget *control = nullptr;
    if (CWnd *dialog = CWnd::FromWidget(window))
        control = dialog->GetDlgItemWidget(action.control);
    if (!control) {
        error = CString("no control ") + Number(action.control);
        return false;
    }
    const QString text = ToQString(action.text);
    const CString name = CString("control ") + Number(action.control);
    switch (action.kind) {
    case CUiScript::ActionKind::Set:
        if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            edit->setText(text);
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(control)) {
            plain->setPlainText(text);
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            if (combo->isEditable())
                combo->setEditText(text);
            else if (!PickComboItem(combo, FindComboText(combo, text))) {
                error = name + CString(" has no item \"") + action.text + CString("\"");
                return false;
            }
        } else if (auto *list = qobject_cast<QListWidget *>(control)) {
            const int row = FindListText(list, text);
            if (row < 0) {
                error = name + CString(" has no item \"") + action.text + CString("\"");
                return false;
            }
            list->setCurrentRow(row);
        } else if (auto *picker = qobject_cast<QDateTimeEdit *>(control)) {
            COleDateTime value;
            if (!value.ParseDateTime(action.text) || !value.IsValid()) {
                error = name + CString(": \"") + action.text + CString("\" is no date");
                return false;
            }
            picker->setDateTime(QDateTime(QDate(value.GetYear(), value.GetMonth(), value.GetDay()),
                                          QTime(value.GetHour(), value.GetMinute(), value.GetSecond())));
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            label->setText(text);
        } else {
            error = name + CString(" takes no text");
            return false;
        }
        return true;
    case CUiScript::ActionKind::Check: {
        auto *button = qobject_cast<QAbstractButton *>(control);
        if (!button || !button->isCheckable()) {
            error = name + CString(" is no check box or radio button");
            return false;
        }
        if (button->isChecked() != (action.value == 1))
            button->click();
        return true;
    }
    case CUiScript::ActionKind::Select:
        if (auto *combo = qobject_cast<QComboBox *>(control)) {
            const int index = action.byText ? FindComboText(combo, text) : action.value;
            if (!PickComboItem(combo, index)) {
                error = name + CString(" has no such item");
                return false;
            }
            return true;
        }
        if (auto *list = qobject_cast<QListWidget *>(control)) {
            const int row = action.byText ? FindListText(list, text) : action.value;
            if (row < 0 || row >= list->count()) {
                error = name + CString(" has no such item");
                return false;
            }
            list->setCurrentRow(row);
            return true;
        }
        error = name + CString(" is no combo box or list box");
        return false;
    case CUiScript::ActionKind::Press: {
        auto *button = qobject_cast<QAbstractButton *>(control);
        if (!button) {
            error = name + CString(" is no button");
            return false;
        }
        if (!button->isEnabled() || !button->isVisible()) {
            error = name + CString(" cannot be pressed (disabled or hidden)");
            return false;
        }
        CommandTiming::NoteInput(QStringLiteral("press on button \"") + button->text().remove(QLatin1Char('&'))
                                 + QStringLiteral("\" (") + ToQString(name) + QStringLiteral(")"));
        button->click();
        return true;
    }
    }
    return false;
}

bool CUiScriptDriver::MessageMatches(const CUiScript::Step &step, const MessageBoxRequest &request)
{
    if (step.anyBox)
        return true;
    const QString shown = ToQString(request.text).trimmed();
    if (step.id <= 0)
        return shown == ToQString(step.text).trimmed();
    const QString expected = ToQString(AfxLoadString(step.id));
    if (expected.isEmpty())
        return false;
    const int format = expected.indexOf('%');
    if (format >= 0)
        return shown.startsWith(expected.left(format).trimmed());
    return shown == expected.trimmed();
}

int CUiScriptDriver::OnMessageBox(const MessageBoxRequest &request)
{
    if (m_failed)
        return IDCANCEL;
    const CUiScript::Step *step = Current();
    if (!step || step->kind != CUiScript::Kind::MessageBox || !MessageMatches(*step, request)) {
        Fail((step ? step->Describe() : CString("after the last step")) + CString(": message box \"") + request.text
             + CString("\" shown"));
        return IDCANCEL;
    }
    const CString mismatch = LookMismatch(*step, request);
    if (!mismatch.IsEmpty()) {
        Fail(step->Describe() + CString(": message box \"") + request.text + CString("\" shown") + mismatch);
        return IDCANCEL;
    }
    const int answer = step->answer;
    Advance();
    return answer;
}

CString CUiScriptDriver::LookMismatch(const CUiScript::Step &step, const MessageBoxRequest &request)
{
    std::string mismatch;
    if (step.icon && request.Icon() != *step.icon)
        mismatch += " with icon bits " + std::to_string(request.Icon()) + " (" + std::to_string(*step.icon) + " required)";
    if (step.buttons && request.Buttons() != *step.buttons)
        mismatch += " with button bits " + std::to_string(request.Buttons()) + " (" + std::to_string(*step.buttons)
            + " required)";
    if (step.title && request.caption != *step.title)
        mismatch += " titled \"" + request.caption.Str() + "\" (\"" + step.title->Str() + "\" required)";
    return CString(mismatch);
}

bool CUiScriptDriver::OnFileDialog(const CFileDialog::Request & /*request*/, CString &path)
{
    if (m_failed)
        return false;
    const CUiScript::Step *step = Current();
    if (!step || step->kind != CUiScript::Kind::FileDialog) {
        Fail((step ? step->Describe() : CString("after the last step")) + CString(": a file dialog opened"));
        return false;
    }
    const bool answered = step->answer == 1;
    path = step->text;
    Advance();
    return answered;
}
