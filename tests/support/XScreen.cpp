#include "tests/support/XScreen.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <iostream>

namespace {

std::string ProgramName(const QString &program)
{
    return QFileInfo(program).fileName().toStdString();
}

// How a process that is no longer running ended.
std::string HowItEnded(const QProcess &process)
{
    if (process.exitStatus() == QProcess::CrashExit)
        return "was killed by a signal";
    return "ended with exit code " + std::to_string(process.exitCode());
}

// The last lines a process wrote to its log: what it said before it ended or hung.
std::string LogTail(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    QStringList lines;
    for (const QByteArray &line : text.split('\n')) {
        const QString trimmed = QString::fromLocal8Bit(line).trimmed();
        if (!trimmed.isEmpty())
            lines << trimmed;
    }
    const QStringList last = lines.mid(std::max<qsizetype>(0, lines.size() - 3));
    if (last.isEmpty())
        return {};
    QString tail = last.join(" | ");
    if (tail.size() > 400)
        tail = "..." + tail.right(400);
    return " (its last words: " + tail.toStdString() + ")";
}

// Ends a process: asked first, forced when it does not end within a few seconds.
void End(QProcess *process)
{
    if (!process || process->state() == QProcess::NotRunning)
        return;
    process->terminate();
    if (!process->waitForFinished(5000)) {
        process->kill();
        process->waitForFinished(5000);
    }
}

std::string Seconds(std::chrono::milliseconds time)
{
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(time).count();
    return std::to_string(whole) + " s";
}

// Whether a process still runs. Without an event loop a process's end is noticed only while
// somebody waits for it: a wait of no time notices an end that has happened.
bool Running(QProcess &process)
{
    if (process.state() == QProcess::Running)
        process.waitForFinished(0);
    return process.state() == QProcess::Running;
}

int Milliseconds(const QDeadlineTimer &deadline)
{
    return static_cast<int>(std::max<qint64>(deadline.remainingTime(), 0));
}

} // namespace

XScreen::XScreen(Options options) : m_options(std::move(options)) {}

XScreen::~XScreen()
{
    Stop();
}

bool XScreen::Start(std::string &error)
{
    Stop();
    m_logs = std::make_unique<QTemporaryDir>();
    if (!m_logs->isValid()) {
        error = "no folder for the X screen's logs: " + m_logs->errorString().toStdString();
        return false;
    }
    std::string story;
    for (int attempt = 1; attempt <= m_options.attempts; ++attempt) {
        std::string reason;
        const Outcome outcome = Attempt(attempt, reason);
        if (outcome == Outcome::Ready) {
            if (attempt > 1)
                std::cerr << "XScreen: " << m_name.toStdString() << " ready on attempt " << attempt << std::endl;
            return true;
        }
        Stop();
        if (outcome == Outcome::Hopeless) {
            error = reason;
            return false;
        }
        story += (story.empty() ? "" : "; ") + ("attempt " + std::to_string(attempt) + ": " + reason);
        if (attempt < m_options.attempts) {
            std::cerr << "XScreen: attempt " << attempt << " of " << m_options.attempts << " failed: " << reason
                      << "; both are stopped and started again" << std::endl;
        }
    }
    error = "no X screen after " + std::to_string(m_options.attempts) + " attempts (" + Description() + "): " + story;
    return false;
}

void XScreen::Stop()
{
    End(m_manager.get());
    End(m_server.get());
    m_manager.reset();
    m_server.reset();
    m_name.clear();
    m_environment = QProcessEnvironment();
}

std::optional<QString> XScreen::Tool(const QString &program, const QStringList &arguments,
                                     std::chrono::milliseconds time) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_environment);
    tool.start(program, arguments);
    if (!tool.waitForFinished(static_cast<int>(time.count()))) {
        End(&tool);
        return std::nullopt;
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

XScreen::Outcome XScreen::Attempt(int number, std::string &reason)
{
    const QString suffix = QString("-%1.log").arg(number);
    const Outcome server = StartServer(m_logs->filePath("server" + suffix), reason);
    if (server != Outcome::Ready || m_options.windowManager.isEmpty())
        return server;
    return StartWindowManager(m_logs->filePath("manager" + suffix), reason);
}

XScreen::Outcome XScreen::StartServer(const QString &log, std::string &reason)
{
    const std::string name = ProgramName(m_options.server);
    m_server = std::make_unique<QProcess>();
    m_server->setStandardErrorFile(log);
    // The server picks a free display and writes its number on its standard output.
    m_server->start(m_options.server,
                    {"-displayfd", "1", "-screen", "0", m_options.size, "-nolisten", "tcp"});
    if (!m_server->waitForStarted(static_cast<int>(m_options.stepTime.count()))) {
        if (m_server->error() == QProcess::FailedToStart) {
            reason = name + " does not start: " + m_server->errorString().toStdString()
                + " (scripts/install-deps.sh installs the package xvfb)";
            return Outcome::Hopeless;
        }
        reason = name + " did not start within " + Seconds(m_options.stepTime);
        return Outcome::Failed;
    }
    const QDeadlineTimer deadline(m_options.stepTime);
    while (!m_server->canReadLine() && m_server->state() == QProcess::Running && !deadline.hasExpired())
        m_server->waitForReadyRead(std::min(100, Milliseconds(deadline)));
    if (!m_server->canReadLine()) {
        if (m_server->state() != QProcess::Running) {
            reason = name + " " + HowItEnded(*m_server) + " before it named a display" + LogTail(log);
        } else {
            reason = name + " named no display within " + Seconds(m_options.stepTime) + LogTail(log);
        }
        return Outcome::Failed;
    }
    bool number = false;
    const QString display = QString::fromLocal8Bit(m_server->readLine()).trimmed();
    display.toInt(&number);
    if (!number) {
        reason = name + " named no display but wrote \"" + display.toStdString() + "\"";
        return Outcome::Failed;
    }
    m_name = ":" + display;
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert("DISPLAY", m_name);
    return Outcome::Ready;
}

XScreen::Outcome XScreen::StartWindowManager(const QString &log, std::string &reason)
{
    const std::string name = ProgramName(m_options.windowManager.first());
    if (QStandardPaths::findExecutable("xprop").isEmpty()) {
        reason = "xprop is missing, which tells when " + name
            + " has taken the screen (scripts/install-deps.sh installs x11-utils)";
        return Outcome::Hopeless;
    }
    m_manager = std::make_unique<QProcess>();
    m_manager->setProcessEnvironment(m_environment);
    m_manager->setProcessChannelMode(QProcess::MergedChannels);
    m_manager->setStandardOutputFile(log);
    m_manager->start(m_options.windowManager.first(), m_options.windowManager.mid(1));
    if (!m_manager->waitForStarted(static_cast<int>(m_options.stepTime.count()))) {
        if (m_manager->error() == QProcess::FailedToStart) {
            reason = name + " does not start: " + m_manager->errorString().toStdString()
                + " (scripts/install-deps.sh installs it)";
            return Outcome::Hopeless;
        }
        reason = name + " did not start within " + Seconds(m_options.stepTime);
        return Outcome::Failed;
    }
    // The window manager announces itself on the root window.
    const QDeadlineTimer deadline(m_options.stepTime);
    while (!deadline.hasExpired()) {
        if (!Running(*m_manager)) {
            reason = name + " " + HowItEnded(*m_manager) + " before it took the screen" + LogTail(log);
            return Outcome::Failed;
        }
        if (!Running(*m_server)) {
            reason = ProgramName(m_options.server) + " " + HowItEnded(*m_server) + " while " + name + " started";
            return Outcome::Failed;
        }
        const std::optional<QString> check =
            Tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"},
                 std::chrono::milliseconds(std::max(1000, Milliseconds(deadline))));
        if (check && check->contains("window id"))
            return Outcome::Ready;
        QThread::msleep(100);
    }
    reason = name + " did not take the screen within " + Seconds(m_options.stepTime) + LogTail(log);
    return Outcome::Failed;
}

std::string XScreen::Description() const
{
    std::string text = ProgramName(m_options.server) + " at " + m_options.size.toStdString();
    if (!m_options.windowManager.isEmpty())
        text += " with " + m_options.windowManager.join(' ').toStdString();
    return text + ", " + Seconds(m_options.stepTime) + " for each to come up";
}
