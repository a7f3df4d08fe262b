// One running instance per user: a later start hands its command line to
// the running program over a local socket and ends.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

class TUniqueInstance : public QObject
{
    Q_OBJECT
public:
    // The program's identifier. A non-empty constructor argument, else
    // $ORLIMO_INSTANCE_NAME, replaces it, so that tests or a second copy of
    // the program never talk to the user's running one.
    static inline const QString DefaultIdentifier = QStringLiteral("1901");

    explicit TUniqueInstance(const QString &identifier = QString(), QObject *parent = nullptr);
    ~TUniqueInstance() override;

    // "Orlimo-<identifier>-<uid>": the uid, not $USER, which may be unset;
    // inside $XDG_RUNTIME_DIR where that is set.
    QString ServerName() const { return FServerName; }

    // What the running instance accepts from later starts. Set before Start.
    struct TLimits
    {
        int MaxConnections = 16;      // open at once; a new one drops the longest silent
        int IdleMs = 3000;            // a connection silent this long is dropped
        int LifeMs = 10000;           // and any connection after this long
        quint32 MaxFrame = 64 * 1024; // bytes of one message
        int MaxPaths = 64;            // paths of one message; the rest are ignored
        int MaxPathLength = 4096;     // a longer "path" is no path
        int WatchMs = 2000;           // how often a stopped server is noticed
    } Limits;

    // How long a later start keeps trying to hand over before it gives up.
    // The running program answers at once unless it hangs, and a start must
    // not hang with it. Set before Start.
    struct TPatience
    {
        int Attempts = 4;         // hand-overs tried
        int PauseMs = 500;        // between two of them
        int ConnectWaitMs = 1000; // for the connection
        int AnswerWaitMs = 3000;  // for the running instance to take the paths
    } Patience;

    // Whether this instance receives later starts now.
    bool IsListening() const;
    // Listens anew; also what the watch does when the server has stopped.
    void Relisten();
    // Connections from later starts open now.
    int OpenConnections() const { return int(FConnections.size()); }

    enum TStart {
        Listening,  // no other instance: this one now receives later starts
        HandedOver, // another instance runs and has taken the arguments; end now
        Unanswered, // another instance runs but did not take them; end and say so
        Alone,      // neither: the channel cannot be used, run on our own
    };
    // Hands the arguments (made absolute here) to a running instance, or
    // becomes the running instance when none runs. A socket is removed only
    // when the lock shows that the instance that made it has ended; two
    // starts at the same moment are put in turn by the same lock.
    TStart Start(const QStringList &arguments);
    QLocalServer *Server() const { return FServer; }

signals:
    // A later start of the program sent its command line (absolute paths).
    // Emitted from the event loop after the connection was closed, so a
    // receiver may keep a modal box up as long as the user likes.
    void OtherInstance(const QStringList &paths);

private:
    enum TOwner { Owned, HeldByOther, Unknown };
    enum THandOver { Taken, NotTaken, Stranger };
    // The lock the running instance holds for as long as it runs, beside
    // the socket: whoever holds it owns the channel.
    QString LockPath() const;
    TOwner TakeChannel();
    THandOver HandOver(const QStringList &paths);
    bool Listen();
    void AcceptConnections();
    void Serve(QLocalSocket *socket);
    void Take(QLocalSocket *socket, const QStringList &paths);
    void Drop(QLocalSocket *socket);
    QStringList BoundedPaths(const QStringList &paths) const;

    QString FServerName;
    QLocalServer *FServer = nullptr;
    std::unique_ptr<QLockFile> FLock; // held while this instance owns the channel
    QTimer FWatch;
    QList<QLocalSocket *> FConnections; // open now, the longest silent first
};
