#include "platform/ui/CUiScript.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/CMessageBoxService.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/GrabToPng.h"
#include "platform/ui/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <deque>
#include <mutex>

namespace {

CUiScript *g_current = nullptr;

// Message boxes answered from the script's "answer" steps.
class ScriptMessageBoxes : public CMessageBoxService
{
public:
    int Show(const MessageBoxRequest &request) override
    {
        std::fprintf(stderr, "message box: %s\n", request.text.GetString());
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_answers.empty())
            return FirstButton(request.Buttons());
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    void Plan(int answer)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.push_back(answer);
    }

private:
    static int FirstButton(unsigned buttons)
    {
        switch (buttons) {
        case MB_YESNO:
        case MB_YESNOCANCEL:
            return IDYES;
        case MB_RETRYCANCEL:
            return IDRETRY;
        case MB_ABORTRETRYIGNORE:
            return IDABORT;
        default:
            return IDOK;
        }
    }

    std::mutex m_mutex;
    std::deque<int> m_answers;
};

std::shared_ptr<ScriptMessageBoxes> g_messageBoxes;

// Chooses an item as the planner does: the selection, then the choice reported.
void Choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

CDialog *ActiveDialog()
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal ? dynamic_cast<CDialog *>(CWnd::FromWidget(modal)) : nullptr;
}

} // namespace

CUiScript::CUiScript(QStringList steps) : m_steps(std::move(steps))
{
    g_current = this;
    g_messageBoxes = std::make_shared<ScriptMessageBoxes>();
    CMessageBoxService::Install(g_messageBoxes);
    m_timer = new QTimer(this);
    QObject::connect(m_timer, &QTimer::timeout, this, [this] { Tick(); });
    m_timer->start(50);
}

CUiScript::~CUiScript()
{
    if (g_current == this)
        g_current = nullptr;
}

CUiScript *CUiScript::Current()
{
    return g_current;
}

bool CUiScript::LoadFromEnvironment(const char *variable)
{
    const QString path = qEnvironmentVariable(variable);
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "ui script: cannot read %s\n", qPrintable(path));
        return false;
    }
    QStringList steps;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString step = line.trimmed();
        if (!step.isEmpty() && !step.startsWith(QLatin1Char('#')))
            steps << step;
    }
    // Lives as long as the application.
    new CUiScript(steps);
    return true;
}

void CUiScript::Fail(const QString &why)
{
    std::fprintf(stderr, "ui script: step %d \"%s\": %s\n", m_next + 1, qPrintable(m_steps.value(m_next)),
                 qPrintable(why));
    m_next = static_cast<int>(m_steps.size());
    m_timer->stop();
}

void CUiScript::Tick()
{
    // Steps run from the timer, so a step that opens a modal loop (press, close) leaves the
    // driver free to serve the next dialog from inside that loop.
    if (IsFinished()) {
        m_timer->stop();
        return;
    }
    const QString step = m_steps.at(m_next);
    const int current = m_next;
    if (RunStep(step) && m_next == current)
        ++m_next;
}

bool CUiScript::RunStep(const QString &step)
{
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    const QString rest = step.section(QLatin1Char(' '), 1);
    if (verb == QLatin1String("answer")) {
        const QString word = rest.trimmed().toLower();
        const int answer = word == QLatin1String("yes") ? IDYES
                           : word == QLatin1String("no") ? IDNO
                           : word == QLatin1String("cancel") ? IDCANCEL
                                                            : IDOK;
        g_messageBoxes->Plan(answer);
        return true;
    }
    if (verb == QLatin1String("dialog")) {
        CDialog *dialog = ActiveDialog();
        return dialog && dialog->GetTemplateId() == rest.trimmed().toInt();
    }
    if (verb == QLatin1String("wait-frame")) {
        CWnd *main = AfxGetMainWnd();
        return main && main->IsWindow() && main->GetWidget()->isVisible() && main->GetWidget()->isMaximized()
               && !QApplication::activeModalWidget();
    }
    if (verb == QLatin1String("sleep")) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (m_sleepUntil == 0)
            m_sleepUntil = now + rest.trimmed().toLongLong();
        if (now < m_sleepUntil)
            return false;
        m_sleepUntil = 0;
        return true;
    }
    if (verb == QLatin1String("wait-file"))
        return QFile::exists(rest.trimmed());
    if (verb == QLatin1String("command")) {
        CWnd *main = AfxGetMainWnd();
        if (!main || !main->IsWindow()) {
            Fail(QStringLiteral("no main window"));
            return true;
        }
        const int id = rest.trimmed().toInt();
        ++m_next;
        QTimer::singleShot(0, main->GetWidget(), [main, id] { main->OnCommand(id); });
        return true;
    }
    if (verb == QLatin1String("grab")) {
        CWnd *main = AfxGetMainWnd();
        if (!main || !GrabToPng(main->GetWidget(), rest.trimmed()))
            Fail(QStringLiteral("cannot write the picture"));
        return true;
    }
    if (verb == QLatin1String("close")) {
        CWnd *main = AfxGetMainWnd();
        if (!main || !main->IsWindow()) {
            Fail(QStringLiteral("no main window"));
            return true;
        }
        ++m_next;
        QTimer::singleShot(0, main->GetWidget(), [main] { main->GetWidget()->close(); });
        return true;
    }
    CDialog *dialog = ActiveDialog();
    if (!dialog)
        return false;
    const int id = rest.section(QLatin1Char(' '), 0, 0).toInt();
    const QString value = rest.section(QLatin1Char(' '), 1);
    QWidget *control = dialog->GetDlgItemWidget(id);
    if (!control) {
        Fail(QStringLiteral("the dialog has no control %1").arg(id));
        return true;
    }
    if (verb == QLatin1String("set")) {
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setText(value);
        else if (auto *combo = qobject_cast<QComboBox *>(control))
            Choose(combo, combo->findText(value));
        else
            Fail(QStringLiteral("control %1 takes no text").arg(id));
        return true;
    }
    if (verb == QLatin1String("select")) {
        if (auto *combo = qobject_cast<QComboBox *>(control))
            Choose(combo, value.toInt());
        else
            Fail(QStringLiteral("control %1 is no combo box").arg(id));
        return true;
    }
    if (verb == QLatin1String("press")) {
        auto *button = qobject_cast<QAbstractButton *>(control);
        if (!button) {
            Fail(QStringLiteral("control %1 is no button").arg(id));
            return true;
        }
        ++m_next;
        QTimer::singleShot(0, button, [button] { button->click(); });
        return true;
    }
    Fail(QStringLiteral("unknown step"));
    return true;
}
