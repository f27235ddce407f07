/*
 * Carries one request between two processes over a local socket. AskToRaise blocks its caller
 * while it connects and writes the word; RaiseServer receives it through signals, so its thread
 * needs a running event loop. Each connection has a socket of its own, which deletes itself once
 * it disconnects.
 */
#include "ui/app/raisechannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

namespace pelorin {

namespace {
const QByteArray RaiseWord = QByteArrayLiteral("raise\n");
} // namespace

RaiseServer::RaiseServer(QObject *parent) : QObject(parent), m_server(new QLocalServer(this))
{
    // Applies when listen() creates the socket, so it is set before that.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &RaiseServer::take);
}

RaiseServer::~RaiseServer() = default;

bool RaiseServer::listen(const QString &socketPath)
{
    if (socketPath.isEmpty())
        return false;
    // A socket file left behind would make listen() fail because the address is in use.
    QLocalServer::removeServer(socketPath);
    return m_server->listen(socketPath);
}

void RaiseServer::take()
{
    // One signal can stand for several waiting connections, so take them until none is left.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // One short word and nothing else; a longer or different message ends the connection.
            if (socket->bytesAvailable() < RaiseWord.size())
                return;
            // All six bytes have arrived: a first part such as "rai" returned above and waits for
            // the next readyRead.
            const QByteArray said = socket->read(RaiseWord.size());
            socket->disconnectFromServer();
            if (said == RaiseWord)
                emit raiseRequested();
        });
    }
}

bool AskToRaise(const QString &socketPath, int timeoutMs)
{
    if (socketPath.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath, QIODevice::WriteOnly);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // write() only fills a buffer; without the wait the function could end before the word is
    // sent.
    const bool sent = socket.write(RaiseWord) == RaiseWord.size() && socket.waitForBytesWritten(timeoutMs);
    socket.disconnectFromServer();
    return sent;
}

} // namespace pelorin
