#pragma once

// Talks to a further view's instance service as another program would: sends one message
// line to the socket of the child with that process id in the instance folder and answers
// the line the child sends back, or an empty one when none comes (the child is gone).
// Header only: the programs that use it link Qt's network module through the platform.

#include <QByteArray>
#include <QLocalSocket>
#include <QString>

inline QByteArray AskInstanceChild(const QString &folder, qint64 pid, const QByteArray &message)
{
    QLocalSocket socket;
    socket.connectToServer(folder + "/child-" + QString::number(pid) + ".sock");
    if (!socket.waitForConnected(5000))
        return {};
    socket.write(message + '\n');
    while (!socket.canReadLine() && socket.waitForReadyRead(5000)) {
    }
    return socket.readLine().trimmed();
}
