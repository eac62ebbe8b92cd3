#include "platform/ui/CommandTiming.h"

#include "platform/ui/CWinApp.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/CommandTrace.h"
#include "platform/ui/EventLoopWork.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

CommandTiming *g_timing = nullptr;

double Milliseconds(const timespec &time)
{
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// When the process started, in milliseconds of the boot-time clock (the clock the kernel
// stamps a process's start with, to its clock tick).
double ProcessStartMs()
{
    static const double start = [] {
        std::FILE *stat = std::fopen("/proc/self/stat", "r");
        if (!stat)
            return 0.0;
        char text[1024] = {};
        const std::size_t length = std::fread(text, 1, sizeof text - 1, stat);
        std::fclose(stat);
        text[length] = '\0';
        // The fields after the command name, which is in brackets and may hold blanks;
        // the start time is field 22, the 20th after the closing bracket.
        const char *field = std::strrchr(text, ')');
        if (!field)
            return 0.0;
        unsigned long long ticks = 0;
        for (int skipped = 0; skipped < 20 && field; ++skipped)
            field = std::strchr(field + 1, ' ');
        if (!field || std::sscanf(field + 1, "%llu", &ticks) != 1)
            return 0.0;
        return static_cast<double>(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
    }();
    return start;
}

double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

// A menu entry or button text as the planner reads it: without the '&' of a mnemonic and
// the accelerator after a tab.
QString ShownText(const QString &text)
{
    const QString label = text.section(QLatin1Char('\t'), 0, 0);
    QString shown;
    for (qsizetype i = 0; i < label.size(); ++i) {
        if (label[i] == QLatin1Char('&') && i + 1 < label.size())
            ++i;
        shown += label[i];
    }
    return shown.trimmed();
}

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + ShownText(text) + QLatin1Char('"');
}

// What was clicked: a menu's item, a menu-bar title, a button, or else the widget's class.
QString DescribeTarget(QWidget *widget, const QPoint &position)
{
    if (auto *menu = qobject_cast<QMenu *>(widget)) {
        if (const QAction *action = menu->actionAt(position))
            return QStringLiteral("menu item ") + Quoted(action->text());
    }
    if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
        if (const QAction *action = bar->actionAt(position))
            return QStringLiteral("menu ") + Quoted(action->text());
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QString text = button->text();
        if (text.isEmpty())
            text = button->toolTip();
        if (!text.isEmpty())
            return QStringLiteral("button ") + Quoted(text);
    }
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += QLatin1Char(' ') + widget->objectName();
    return name;
}

} // namespace

std::unique_ptr<CommandTiming> CommandTiming::StartFromEnvironment()
{
    const QByteArray path = qgetenv(kEnvironmentVariable);
    if (path.isEmpty())
        return nullptr;
    std::FILE *output = std::fopen(path.constData(), "a");
    if (!output) {
        std::fprintf(stderr, "%s: cannot open %s for the timing\n", kEnvironmentVariable, path.constData());
        return nullptr;
    }
    return std::make_unique<CommandTiming>(output);
}

CommandTiming::CommandTiming(std::FILE *output) : m_output(output)
{
    ProcessStartMs();
    std::fseek(m_output, 0, SEEK_END);
    if (std::ftell(m_output) == 0)
        std::fprintf(m_output, "what\twall_ms\tcpu_ms\tresident_mb\tminor_faults\n");
    std::fflush(m_output);
    // The open runs from the start of the process.
    m_state = State::Running;
    m_what = QStringLiteral("open");
    m_start = Sample{};
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    m_settle.callOnTimeout(this, [this] { OnSettled(); });
    qApp->installEventFilter(this);
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] { OnAboutToBlock(); });
    SetCommandTrace([this](int id, const CCmdTarget &) { OnCommand(id); });
    g_timing = this;
}

CommandTiming::~CommandTiming()
{
    g_timing = nullptr;
    SetCommandTrace({});
    qApp->removeEventFilter(this);
    if (m_state == State::Settling)
        Finish();
    std::fclose(m_output);
}

void CommandTiming::NoteInput(const QString &what)
{
    if (g_timing)
        g_timing->OnInput(what);
}

CommandTiming::Sample CommandTiming::Now()
{
    Sample sample;
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    sample.wallMs = Milliseconds(time) - ProcessStartMs();
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    sample.cpuMs = Milliseconds(time);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    sample.minorFaults = usage.ru_minflt;
    return sample;
}

void CommandTiming::Begin(const QString &what)
{
    m_what = what;
    m_commands.clear();
    m_start = Now();
    m_state = State::Running;
    m_settleStarted = false;
    m_settled = false;
}

void CommandTiming::OnInput(const QString &what)
{
    if (what.isEmpty())
        return;
    switch (m_state) {
    case State::Running:
        // Input before the first idle is part of what runs; after it, a new command
        // begins, whatever work of the one before still follows.
        if (!m_settleStarted)
            return;
        Finish();
        break;
    case State::Settling:
        Finish();
        break;
    case State::Idle:
        break;
    }
    Begin(what);
}

void CommandTiming::OnCommand(int id)
{
    if (m_state != State::Idle)
        m_commands.push_back(id);
}

void CommandTiming::OnAboutToBlock()
{
    if (m_state != State::Running)
        return;
    // The open ends only with the main window on the screen.
    if (m_open && !m_mainWindowPainted)
        return;
    m_end = Now();
    if (m_settled) {
        Finish();
        return;
    }
    m_state = State::Settling;
    // Painting is taken for the command's own only this long after its first idle, so
    // that something that repaints on a timer cannot stretch the measurement.
    if (!m_settleStarted) {
        m_settleStarted = true;
        m_settle.start();
    }
}

void CommandTiming::OnSettled()
{
    // Painting that started in time finishes at the next idle.
    if (m_state == State::Running)
        m_settled = true;
    else
        Finish();
}

void CommandTiming::Finish()
{
    if (m_state == State::Idle)
        return;
    QString what = m_what;
    what.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (!m_commands.empty()) {
        what += QStringLiteral(" [");
        for (std::size_t i = 0; i < m_commands.size(); ++i)
            what += (i ? QStringLiteral(" ") : QString()) + QString::number(m_commands[i]);
        what += QLatin1Char(']');
    }
    std::fprintf(m_output, "%s\t%.1f\t%.1f\t%.1f\t%ld\n", what.toUtf8().constData(), m_end.wallMs - m_start.wallMs,
                 m_end.cpuMs - m_start.cpuMs, ResidentMegabytes(), m_end.minorFaults - m_start.minorFaults);
    std::fflush(m_output);
    m_settle.stop();
    m_state = State::Idle;
    m_open = false;
}

bool CommandTiming::MainWindowPainted(QObject *watched, const QEvent *event)
{
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
        return false;
    CWnd *main = AfxGetMainWnd();
    QWidget *window = main ? main->GetWidget() : nullptr;
    if (!window || !window->isVisible())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    return widget == window || window->isAncestorOf(widget);
}

bool CommandTiming::eventFilter(QObject *watched, QEvent *event)
{
    // Work that follows soon after the idle (the painting asked for, posted calls) is the
    // command's own: the measurement goes on.
    if (m_state == State::Settling && IsEventLoopWork(watched, event))
        m_state = State::Running;
    switch (event->type()) {
    case QEvent::Paint:
        if (m_open && !m_mainWindowPainted)
            m_mainWindowPainted = MainWindowPainted(watched, event);
        break;
    case QEvent::ShortcutOverride: // a key press, before a shortcut may take it instead
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // The window's copy goes on to the widget, which tells more of what was meant.
        if (watched->isWidgetType())
            OnInput(DescribeInput(watched, event));
        break;
    default:
        break;
    }
    return false;
}

QString CommandTiming::DescribeInput(QObject *watched, const QEvent *event)
{
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (IsModifierKey(key->key()))
            return {};
        return QStringLiteral("key ") + QKeySequence(key->keyCombination()).toString(QKeySequence::PortableText);
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        const char *kind = event->type() == QEvent::MouseButtonPress     ? "press on "
                           : event->type() == QEvent::MouseButtonRelease ? "release on "
                                                                         : "double click on ";
        return QString::fromLatin1(kind) + DescribeTarget(widget, mouse->position().toPoint());
    }
    case QEvent::Wheel:
        return QStringLiteral("wheel on ") + DescribeTarget(widget, QPoint(-1, -1));
    default:
        return {};
    }
}
