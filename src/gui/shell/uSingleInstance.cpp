#include "shell/uSingleInstance.h"

#include "config/uInstanceMessage.h"

#include <QDeadlineTimer>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#include <algorithm>

#include <memory>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace {

// Where the channel and its lock live: the user's own runtime folder where
// there is one (nobody else can take the name there), else the temporary
// folder under the user's number.
QString ChannelFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (const QFileInfo folder(runtime); !runtime.isEmpty() && folder.isDir() && folder.isWritable())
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
    // A socket's path has room for about a hundred bytes: a long name goes
    // in as its digest.
    if (id.toUtf8().size() > 40)
        id = QString::fromLatin1(QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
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

TUniqueInstance::~TUniqueInstance()
{
    // Connections and the server go before the lock: whoever takes the lock
    // next may find our socket gone, never still answering.
    for (QLocalSocket *socket : std::as_const(FConnections)) {
        disconnect(socket, nullptr, this, nullptr);
        delete socket;
    }
    FConnections.clear();
    delete FServer;
    FServer = nullptr;
}

QString TUniqueInstance::LockPath() const
{
    return QDir::isAbsolutePath(FServerName) ? FServerName + QStringLiteral(".lock")
                                             : QDir::temp().filePath(FServerName + QStringLiteral(".lock"));
}

TUniqueInstance::TStart TUniqueInstance::Start(const QStringList &arguments)
{
    const QStringList paths = AbsoluteDocumentPaths(arguments);
    TOwner owner = Unknown;
    for (int attempt = 0; attempt < std::max(1, Patience.Attempts); ++attempt) {
        // A start that just took the lock may not listen yet; a running one
        // may be busy for a moment or have dropped us to make room.
        if (attempt > 0)
            QThread::msleep(ulong(std::max(0, Patience.PauseMs)));
        owner = TakeChannel();
        if (owner == Owned) {
            if (Listen())
                return Listening;
            // Another start may do better; holding the lock would only turn
            // it away.
            FLock.reset();
            return Alone;
        }
        switch (HandOver(paths)) {
        case Taken:
            return HandedOver;
        case Stranger:
            return Alone; // never hand our paths to a stranger
        case NotTaken:
            break;
        }
    }
    // Nobody took the paths. While the lock's holder runs, its socket is its
    // own and we must not become a second instance beside it. Only when the
    // lock cannot be used at all do we listen, without removing any socket.
    if (owner == HeldByOther)
        return Unanswered;
    return Listen() ? Listening : Alone;
}

TUniqueInstance::TOwner TUniqueInstance::TakeChannel()
{
    if (FLock)
        return Owned;
    const QString path = LockPath();
#ifdef Q_OS_UNIX
    // Somebody else's file under our name (a shared temporary folder) says
    // nothing about our instance, and we could not take it over anyway.
    if (const QFileInfo info(path); info.exists() && info.ownerId() != getuid())
        return Unknown;
#endif
    auto lock = std::make_unique<QLockFile>(path);
    // The running instance holds the lock for days: only a holder that has
    // ended makes it stale, never its age.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        FLock = std::move(lock);
        return Owned;
    }
    return lock->error() == QLockFile::LockFailedError ? HeldByOther : Unknown;
}

TUniqueInstance::THandOver TUniqueInstance::HandOver(const QStringList &paths)
{
    QLocalSocket socket;
    socket.connectToServer(FServerName);
    if (!socket.waitForConnected(Patience.ConnectWaitMs))
        return NotTaken;
    if (!PeerIsThisUser(socket))
        return Stranger;
    socket.write(EncodeInstanceMessage(InstanceMessage::Open, paths));
    // Written is not taken: a running program that dropped the connection to
    // make room, or that hangs, has not got the paths. Only its answer
    // says so.
    const QDeadlineTimer deadline(std::max(0, Patience.AnswerWaitMs));
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return NotTaken;
    TInstanceMessageReader reader;
    QList<TInstanceMessage> answers;
    for (;;) {
        if (!reader.Feed(socket.readAll(), answers))
            return NotTaken;
        if (std::any_of(answers.cbegin(), answers.cend(),
                        [](const TInstanceMessage &m) { return m.Kind == InstanceMessage::Taken; }))
            break;
        if (deadline.hasExpired() || socket.state() != QLocalSocket::ConnectedState)
            return NotTaken;
        socket.waitForReadyRead(int(deadline.remainingTime()));
    }
    socket.disconnectFromServer();
    return Taken;
}

bool TUniqueInstance::Listen()
{
    // Holding the lock, a socket under our name is one a run that ended
    // left behind. Without the lock its owner may still run: leave it.
    if (FLock)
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
        if (!PeerIsThisUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Connections held open and silent must not use up the process's
        // file handles, nor turn a real start away: at the bound the one
        // silent longest makes room.
        while (!FConnections.isEmpty() && FConnections.size() >= std::max(1, Limits.MaxConnections))
            Drop(FConnections.constFirst());
        Serve(socket);
    }
}

void TUniqueInstance::Serve(QLocalSocket *socket)
{
    // Ours, not the server's: a server brought back by the watch takes its
    // children with it.
    socket->setParent(this);
    FConnections.append(socket);
    // Dropped when it stays silent too long, and after its lifetime
    // whatever it does.
    auto *idle = new QTimer(socket);
    idle->setSingleShot(true);
    idle->setInterval(Limits.IdleMs);
    connect(idle, &QTimer::timeout, this, [this, socket] { Drop(socket); });
    idle->start();
    QTimer::singleShot(Limits.LifeMs, socket, [this, socket] { Drop(socket); });
    // Each connection reads its own frames as they come.
    auto read = [this, socket, idle, reader = std::make_shared<TInstanceMessageReader>(Limits.MaxFrame)] {
        if (!FConnections.contains(socket))
            return; // taken or dropped already
        FConnections.removeOne(socket);
        FConnections.append(socket);
        idle->start();
        QList<TInstanceMessage> messages;
        if (!reader->Feed(socket->readAll(), messages)) {
            Drop(socket);
            return;
        }
        for (const TInstanceMessage &message : std::as_const(messages))
            if (message.Kind == InstanceMessage::Open) {
                Take(socket, message.Arguments);
                return;
            }
    };
    connect(socket, &QLocalSocket::readyRead, this, read);
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
        FConnections.removeOne(socket);
        socket->deleteLater();
    });
    if (socket->bytesAvailable() > 0)
        read();
}

void TUniqueInstance::Take(QLocalSocket *socket, const QStringList &paths)
{
    // One message per start: the connection has served its purpose.
    FConnections.removeOne(socket);
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    // A start that gave up waiting has said that nothing was opened and
    // closed its end; its answer cannot be written then, and its paths are
    // not opened behind its back.
    socket->write(EncodeInstanceMessage(InstanceMessage::Taken, {}));
    const bool answered = socket->flush() && socket->bytesToWrite() == 0
                          && socket->state() == QLocalSocket::ConnectedState;
    socket->disconnectFromServer();
    if (!answered)
        return;
    // Opening the paths may bring up a box the user reads for minutes. It
    // runs from the event loop, outside this connection's handler, whose
    // socket is closed and deleted meanwhile.
    QMetaObject::invokeMethod(
        this, [this, kept = BoundedPaths(paths)] { emit OtherInstance(kept); }, Qt::QueuedConnection);
}

void TUniqueInstance::Drop(QLocalSocket *socket)
{
    FConnections.removeOne(socket);
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->abort();
    socket->deleteLater();
}

QStringList TUniqueInstance::BoundedPaths(const QStringList &paths) const
{
    QStringList kept;
    for (const QString &path : paths) {
        if (kept.size() >= Limits.MaxPaths)
            break;
        if (path.size() <= Limits.MaxPathLength && IsHandedOverPath(path))
            kept << path;
    }
    return kept;
}
