// One running instance per user: a later start hands its command line to
// the running program over a local socket and ends.
#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

class QLocalServer;
class QLocalSocket;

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
        int MaxConnections = 16;      // open at once; more are dropped at once
        int IdleMs = 3000;            // a connection silent this long is dropped
        int LifeMs = 10000;           // and any connection after this long
        quint32 MaxFrame = 64 * 1024; // bytes of one message
        int MaxPaths = 64;            // paths of one message; the rest are ignored
        int MaxPathLength = 4096;     // a longer "path" is no path
        int WatchMs = 2000;           // how often a stopped server is noticed
    } Limits;

    // Whether this instance receives later starts now.
    bool IsListening() const;
    // Listens anew; also what the watch does when the server has stopped.
    void Relisten();

    enum TStart {
        Listening,   // no other instance: this one now receives later starts
        HandedOver,  // another instance runs and has the arguments; end now
        Alone,       // neither: the channel cannot be used, run on our own
    };
    // Hands the arguments (made absolute here) to a running instance, or
    // becomes the running instance. A socket left by a crashed run is
    // removed; two starts at the same moment are put in turn by a lock file.
    TStart Start(const QStringList &arguments);
    QLocalServer *Server() const { return FServer; }

signals:
    // A later start of the program sent its command line (absolute paths).
    void OtherInstance(const QStringList &paths);

private:
    bool HandOver(QLocalSocket &socket, const QStringList &paths);
    bool Listen();
    void AcceptConnections();
    QStringList BoundedPaths(const QStringList &paths) const;

    QString FServerName;
    QLocalServer *FServer = nullptr;
    QTimer FWatch;
    int FOpen = 0; // connections open now
};
