#include "uSingleInstance.h"

#include "uInstanceMessage.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

// Bounded waits of a later start; the running program answers at once
// unless it hangs, and a start must never hang with it.
constexpr int LockWaitMs = 10000;
constexpr int ConnectWaitMs = 2000;
constexpr int WriteWaitMs = 5000;
// A connection that has not finished its message by then is dropped.
constexpr int ConnectionLifeMs = 10000;

#ifdef Q_OS_UNIX
// Whether the process at the other end of a connected local socket runs as
// this user. The socket's file permissions already keep others out; this
// also covers a socket somebody else created under our name.
bool PeerIsThisUser(const QLocalSocket &socket)
{
    const int fd = int(socket.socketDescriptor());
    if (fd < 0)
        return false;
#if defined(SO_PEERCRED)
    struct ucred cred{};
    socklen_t length = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == getuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return getpeereid(fd, &uid, &gid) == 0 && uid == getuid();
#endif
}

QString UserNumber()
{
    return QString::number(getuid());
}
#else
bool PeerIsThisUser(const QLocalSocket &)
{
    return true; // the pipe's access option admits only this user
}

QString UserNumber()
{
    return qEnvironmentVariable("USERNAME");
}
#endif

} // namespace

QStringList AbsoluteDocumentPaths(const QStringList &arguments)
{
    QStringList paths;
    for (const QString &argument : arguments)
        if (!argument.isEmpty())
            paths << QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
    return paths;
}

TUniqueInstance::TUniqueInstance(const QString &identifier, QObject *parent) : QObject(parent)
{
    QString id = identifier;
    if (id.isEmpty())
        id = qEnvironmentVariable("ORLIMO_INSTANCE_NAME");
    if (id.isEmpty())
        id = DefaultIdentifier;
    FServerName = QStringLiteral("Orlimo-%1-%2").arg(id, UserNumber());
}

TUniqueInstance::~TUniqueInstance() = default;

TUniqueInstance::TStart TUniqueInstance::Start(const QStringList &arguments)
{
    // Check and listen under one lock: of two starts at the same moment the
    // second finds the first already listening. Should the lock not come,
    // going on is better than not starting at all.
    QLockFile lock(QDir::temp().filePath(FServerName + QStringLiteral(".lock")));
    lock.tryLock(LockWaitMs);

    QLocalSocket socket;
    socket.connectToServer(FServerName);
    if (socket.waitForConnected(ConnectWaitMs)) {
        if (!PeerIsThisUser(socket))
            return Alone; // never hand our paths to a stranger
        if (HandOver(socket, AbsoluteDocumentPaths(arguments)))
            return HandedOver;
        // The running instance went away meanwhile: take its place.
    }
    // Nobody answers: no instance, or a socket left by one that crashed.
    return Listen() ? Listening : Alone;
}

bool TUniqueInstance::HandOver(QLocalSocket &socket, const QStringList &paths)
{
    socket.write(EncodeInstanceMessage(InstanceMessage::Open, paths));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(WriteWaitMs))
            return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(WriteWaitMs);
    return true;
}

bool TUniqueInstance::Listen()
{
    QLocalServer::removeServer(FServerName);
    auto server = std::make_unique<QLocalServer>(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(FServerName))
        return false;
    FServer = server.release();
    connect(FServer, &QLocalServer::newConnection, this, &TUniqueInstance::AcceptConnections);
    return true;
}

void TUniqueInstance::AcceptConnections()
{
    while (QLocalSocket *socket = FServer->nextPendingConnection()) {
        if (!PeerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Each connection reads its own frames as they come.
        auto read = [this, socket, reader = std::make_shared<TInstanceMessageReader>()] {
            QList<TInstanceMessage> messages;
            if (!reader->Feed(socket->readAll(), messages))
                socket->abort();
            for (const TInstanceMessage &message : std::as_const(messages))
                if (message.Kind == InstanceMessage::Open)
                    emit OtherInstance(message.Arguments);
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(ConnectionLifeMs, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            read();
    }
}
