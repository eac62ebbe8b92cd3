#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

class QProcess;
class QTemporaryDir;

// A virtual X screen for the tests that need a real X server: Xvfb and, where asked, a window
// manager. On a loaded machine either may come up late, end at its start or never announce
// itself. Start waits for each with a deadline; when one fails it stops both and starts them
// again, a few times, logging each failed attempt on standard error, and gives up with what
// every attempt found.
class XScreen
{
public:
    struct Options
    {
        // Xvfb's screen 0: width x height x depth.
        QString size = "1366x768x24";
        // The window manager's program and arguments; none when empty. It has taken the
        // screen once it announces itself on the root window (_NET_SUPPORTING_WM_CHECK).
        QStringList windowManager;
        // The X server's program: it takes Xvfb's arguments and names its display on its
        // standard output (-displayfd 1) once it takes connections.
        QString server = "Xvfb";
        int attempts = 3;
        // How long each of server and window manager may take to come up, per attempt. On
        // two cores at a load of 25 both take a few seconds at most; one that takes longer
        // is stuck, and a new start is quicker than a longer wait.
        std::chrono::milliseconds stepTime = std::chrono::seconds(45);
    };

    explicit XScreen(Options options);
    ~XScreen();
    XScreen(const XScreen &) = delete;
    XScreen &operator=(const XScreen &) = delete;

    // True once the server takes connections and the window manager (if any) has taken the
    // screen; false with what every attempt found in error.
    bool Start(std::string &error);
    // Ends the window manager and the server.
    void Stop();

    // The display, ":N".
    const QString &Name() const { return m_name; }
    // The system environment with DISPLAY naming this screen.
    const QProcessEnvironment &Environment() const { return m_environment; }
    // Runs an X tool on this screen to its end: its standard output, or nothing when it
    // failed or took longer than time.
    std::optional<QString> Tool(const QString &program, const QStringList &arguments,
                                std::chrono::milliseconds time = std::chrono::seconds(20)) const;

private:
    enum class Outcome { Ready, Failed, Hopeless };
    // One start of server and window manager; what went wrong in reason.
    Outcome Attempt(int number, std::string &reason);
    Outcome StartServer(const QString &log, std::string &reason);
    Outcome StartWindowManager(const QString &log, std::string &reason);
    std::string Description() const;

    Options m_options;
    std::unique_ptr<QTemporaryDir> m_logs;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_manager;
    QString m_name;
    QProcessEnvironment m_environment;
};
