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
// Where the channel and its lock live: the user's own runtime folder where
// there is one (nobody else can take the name there), else the temporary
// folder under the user's number.
QString ChannelFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime;
    return QString();
}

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

TUniqueInstance::TUniqueInstance(const QString &identifier, QObject *parent) : QObject(parent)
{
    QString id = identifier;
    if (id.isEmpty())
        id = qEnvironmentVariable("ORLIMO_INSTANCE_NAME");
    if (id.isEmpty())
        id = DefaultIdentifier;
    FServerName = QStringLiteral("Orlimo-%1-%2").arg(id, UserNumber());
    // An absolute name is the socket's own path.
    if (const QString folder = ChannelFolder(); !folder.isEmpty())
        FServerName = QDir(folder).filePath(FServerName);
    // A server that stopped listening (it gives up when the process runs out
    // of file handles) is brought back.
    connect(&FWatch, &QTimer::timeout, this, [this] {
        if (FServer && !FServer->isListening())
            Relisten();
    });
}

TUniqueInstance::~TUniqueInstance() = default;

TUniqueInstance::TStart TUniqueInstance::Start(const QStringList &arguments)
{
    // Check and listen under one lock: of two starts at the same moment the
    // second finds the first already listening. Should the lock not come,
    // going on is better than not starting at all.
    const QString lockPath = QDir::isAbsolutePath(FServerName) ? FServerName + QStringLiteral(".lock")
                                                                : QDir::temp().filePath(FServerName + QStringLiteral(".lock"));
    QLockFile lock(lockPath);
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
    server->setMaxPendingConnections(Limits.MaxConnections);
    if (!server->listen(FServerName))
        return false;
    FServer = server.release();
    connect(FServer, &QLocalServer::newConnection, this, &TUniqueInstance::AcceptConnections);
    FWatch.start(Limits.WatchMs);
    return true;
}

bool TUniqueInstance::IsListening() const
{
    return FServer && FServer->isListening();
}

void TUniqueInstance::Relisten()
{
    if (FServer) {
        FServer->close();
        FServer->deleteLater();
        FServer = nullptr;
    }
    Listen();
}

void TUniqueInstance::AcceptConnections()
{
    while (QLocalSocket *socket = FServer->nextPendingConnection()) {
        // Connections beyond the bound, or from another user, are dropped at
        // once: idle connections must not use up the process's file handles.
        if (FOpen >= Limits.MaxConnections || !PeerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++FOpen;
        connect(socket, &QObject::destroyed, this, [this] { --FOpen; });
        // Dropped when it stays silent too long, and after its lifetime
        // whatever it does.
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setInterval(Limits.IdleMs);
        connect(idle, &QTimer::timeout, socket, &QLocalSocket::abort);
        idle->start();
        QTimer::singleShot(Limits.LifeMs, socket, &QLocalSocket::abort);
        // Each connection reads its own frames as they come.
        auto read = [this, socket, idle, reader = std::make_shared<TInstanceMessageReader>(Limits.MaxFrame)] {
            idle->start();
            QList<TInstanceMessage> messages;
            if (!reader->Feed(socket->readAll(), messages))
                socket->abort();
            for (const TInstanceMessage &message : std::as_const(messages))
                if (message.Kind == InstanceMessage::Open)
                    emit OtherInstance(BoundedPaths(message.Arguments));
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (socket->bytesAvailable() > 0)
            read();
    }
}

QStringList TUniqueInstance::BoundedPaths(const QStringList &paths) const
{
    QStringList kept;
    for (const QString &path : paths) {
        if (kept.size() >= Limits.MaxPaths)
            break;
        if (!path.isEmpty() && path.size() <= Limits.MaxPathLength)
            kept << path;
    }
    return kept;
}
