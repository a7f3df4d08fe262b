// Two computers keep a folder in step with Syncthing and change one
// document while they cannot reach each other. Syncthing keeps one side's
// version as a conflicted copy beside the document; merging that copy back
// must leave every item of both sides in the document, and the folder clean
// on both computers.
//
// tests/sync/syncthing.sh starts two real Syncthing instances on loopback
// with scratch homes; the test skips where they cannot start.
#include "config/uConfig.h"
#include "document/uBackupQueue.h"
#include "document/uDocumentLayout.h"
#include "document/uItemID.h"
#include "document/uKeptBackups.h"
#include "items/uItemWrite.h"
#include "items/uNoteRecord.h"
#include "storage/uBigIni.h"
#include "uTestHelpers.h"
#include "views/uItemVersions.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

constexpr int ScriptExitSkip = 77;
constexpr int RequestTimeoutMs = 15000;
// How long Syncthing may take for each step; on loopback each takes a
// second or two.
constexpr int SyncTimeoutMs = 60000;

const QString DocumentName = QStringLiteral("Team.Orlimo");

// One computer: its copy of the folder and its Syncthing's REST interface.
struct TSide
{
    QString Name;  // "A" or "B"
    QString Folder, DeviceID, Api, Key;
    QString Login; // who writes on this computer

    QString Document() const { return Folder + QLatin1Char('/') + DocumentName; }
};

// The keys of a NAME=value file.
QHash<QString, QString> ReadEnvFile(const QString &path)
{
    QHash<QString, QString> values;
    const QList<QByteArray> lines = ReadFileBytes(path).split('\n');
    for (const QByteArray &line : lines) {
        const qsizetype at = line.indexOf('=');
        if (at > 0)
            values.insert(QString::fromUtf8(line.left(at)), QString::fromUtf8(line.mid(at + 1)));
    }
    return values;
}

// Adds a note as the editor's add does.
QString AddNote(const QString &path, const QString &title, const QString &login, const QDateTime &now)
{
    TNoteRecord note = NewNoteRecord(login, login, now);
    note.ID = NewItemID();
    note.Title = title;
    TItemWrite w;
    w.Section = NoteSection(note, TWritePath::EditorAdd);
    w.AddToContent = true;
    WriteItem(path, w, login, now);
    return note.ID;
}

// Gives a note another title as the editor's edit does, stopping if the
// section changed since it was read.
void RetitleNote(const QString &path, const QString &id, const QString &title, const QString &login,
                 const QDateTime &now)
{
    TNoteRecord note;
    TSectionSnapshot filled;
    {
        const TBigIniFile ini(path);
        note = ReadNoteRecord(ini, id, login);
        filled = SnapshotOfSection(ini, id);
    }
    StampItemEdit(note, NoteRow(note, false), login, now);
    note.Title = title;
    TItemWrite w;
    w.Section = NoteSection(note, TWritePath::EditorEdit);
    w.Expected = filled;
    WriteItem(path, w, login, now);
}

QString TitleOf(const QString &path, const QString &id)
{
    return TBigIniFile(path).ReadString(id, Doc::Title, QStringLiteral("<missing>"));
}

QStringList FileNamesOf(const QStringList &paths)
{
    QStringList names;
    for (const QString &path : paths)
        names << QFileInfo(path).fileName();
    names.sort();
    return names;
}

} // namespace

class tst_SyncthingMerge : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> FDir;
    QString FServers; // the script's folder
    bool FStarted = false;
    TSide FA, FB;
    QString FFolderID;
    QNetworkAccessManager FNet;

    // Runs the script; returns its exit code (-1 when it did not finish),
    // its last line of standard error in message.
    int RunScript(const QString &command, QString &message, int timeoutMs)
    {
        QProcess script;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORLIMO_SYNC_OWNER"), QString::number(QCoreApplication::applicationPid()));
        script.setProcessEnvironment(env);
        script.start(QStringLiteral(ORLIMO_SYNCTHING_SCRIPT), {command, FServers});
        if (!script.waitForFinished(timeoutMs)) {
            script.kill();
            script.waitForFinished();
            message = QStringLiteral("syncthing.sh %1 did not finish within %2 s").arg(command).arg(timeoutMs / 1000);
            return -1;
        }
        const QStringList lines = QString::fromUtf8(script.readAllStandardError()).trimmed().split(QLatin1Char('\n'));
        message = lines.last();
        return script.exitStatus() == QProcess::NormalExit ? script.exitCode() : -1;
    }

    // One REST call; the answer's body, or nothing when it failed.
    std::optional<QByteArray> Call(const TSide &side, const QByteArray &verb, const QString &path)
    {
        QNetworkRequest request(QUrl(side.Api + path));
        request.setRawHeader("X-API-Key", side.Key.toUtf8());
        request.setTransferTimeout(RequestTimeoutMs);
        std::unique_ptr<QNetworkReply> reply(FNet.sendCustomRequest(request, verb));
        QEventLoop loop;
        connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        if (reply->error() != QNetworkReply::NoError) {
            qWarning("%s %s on %s: %s", verb.constData(), qPrintable(path), qPrintable(side.Name),
                     qPrintable(reply->errorString()));
            return std::nullopt;
        }
        return reply->readAll();
    }

    QJsonObject Get(const TSide &side, const QString &path)
    {
        return QJsonDocument::fromJson(Call(side, "GET", path).value_or(QByteArray())).object();
    }

    bool Post(const TSide &side, const QString &path)
    {
        return Call(side, "POST", path).has_value();
    }

    // Looks at the folder now: Syncthing notices a change when asked to
    // (the folder is not watched), and the call returns after the scan.
    bool Scan(const TSide &side)
    {
        return Post(side, QStringLiteral("/rest/db/scan?folder=") + FFolderID);
    }

    bool Connected(const TSide &side, const TSide &other)
    {
        return Get(side, QStringLiteral("/rest/system/connections"))
            .value(QStringLiteral("connections")).toObject()
            .value(other.DeviceID).toObject()
            .value(QStringLiteral("connected")).toBool();
    }

    // The side has nothing left to fetch, and knows the other has nothing
    // left to fetch from it.
    bool Settled(const TSide &side, const TSide &other)
    {
        const QJsonObject status = Get(side, QStringLiteral("/rest/db/status?folder=") + FFolderID);
        const QJsonObject completion =
            Get(side, QStringLiteral("/rest/db/completion?folder=%1&device=%2").arg(FFolderID, other.DeviceID));
        return status.value(QStringLiteral("state")).toString() == QLatin1String("idle")
               && status.value(QStringLiteral("needTotalItems")).toInt(-1) == 0
               && completion.value(QStringLiteral("completion")).toDouble() == 100.0;
    }

    // Both computers hold the same document and the same conflicted
    // copies, and neither has anything left to do.
    bool InStep()
    {
        const QByteArray a = ReadFileBytes(FA.Document());
        return !a.isEmpty() && a == ReadFileBytes(FB.Document())
               && FileNamesOf(ConflictedCopiesOf(FA.Document())) == FileNamesOf(ConflictedCopiesOf(FB.Document()))
               && Settled(FA, FB) && Settled(FB, FA);
    }

    // What each side holds, for a failure's message.
    QString Picture()
    {
        QString text;
        for (const TSide *side : {&FA, &FB})
            text += QStringLiteral(" %1: [%2] %3 bytes, copies %4;")
                        .arg(side->Name, QDir(side->Folder).entryList(QDir::Files).join(QStringLiteral(", ")))
                        .arg(ReadFileBytes(side->Document()).size())
                        .arg(ConflictedCopiesOf(side->Document()).size());
        return text;
    }

private slots:
    void initTestCase()
    {
        FDir = std::make_unique<QTemporaryDir>();
        QVERIFY(FDir->isValid());
        // Kept backups and the tag list go to scratch folders.
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDir->filePath(QStringLiteral("data"))));
        qputenv("ORLIMO_CONFIG_DIR", QFile::encodeName(FDir->filePath(QStringLiteral("config"))));
        FServers = FDir->filePath(QStringLiteral("servers"));
        FNet.setProxy(QNetworkProxy::NoProxy);

        QString message;
        const int code = RunScript(QStringLiteral("start"), message, 90000);
        FStarted = true; // stop again whatever start left
        if (code == ScriptExitSkip)
            QSKIP(qPrintable(QStringLiteral("Syncthing cannot run here: ") + message));
        QVERIFY2(code == 0, qPrintable(message));

        const QHash<QString, QString> env = ReadEnvFile(FServers + QStringLiteral("/sync.env"));
        FFolderID = env.value(QStringLiteral("FOLDER_ID"));
        FA = {QStringLiteral("A"), env.value(QStringLiteral("A_FOLDER")), env.value(QStringLiteral("A_ID")),
              env.value(QStringLiteral("A_API")), env.value(QStringLiteral("A_KEY")), QStringLiteral("ann")};
        FB = {QStringLiteral("B"), env.value(QStringLiteral("B_FOLDER")), env.value(QStringLiteral("B_ID")),
              env.value(QStringLiteral("B_API")), env.value(QStringLiteral("B_KEY")), QStringLiteral("bob")};
        QVERIFY2(!FFolderID.isEmpty() && !FA.Key.isEmpty() && !FB.Key.isEmpty(), "sync.env is incomplete");
        QTRY_VERIFY2_WITH_TIMEOUT(Connected(FA, FB) && Connected(FB, FA),
                                  "the two Syncthing instances did not connect within 60 s", SyncTimeoutMs);
    }

    void cleanupTestCase()
    {
        if (FStarted) {
            QString message;
            QCOMPARE(RunScript(QStringLiteral("stop"), message, 30000), 0);
        }
        WaitForBackups();
        FDir.reset();
    }

    void mergeWhatBothSidesChangedApart()
    {
        const QString docA = FA.Document(), docB = FB.Document();

        // Ann wrote three notes an hour ago; both computers have them.
        const QDateTime written = QDateTime::currentDateTime().addSecs(-3600);
        const QString one = AddNote(docA, QStringLiteral("One"), FA.Login, written);
        const QString two = AddNote(docA, QStringLiteral("Two"), FA.Login, written);
        const QString three = AddNote(docA, QStringLiteral("Three"), FA.Login, written);
        QVERIFY(WaitForBackups(10000));
        QVERIFY(Scan(FA));
        QTRY_VERIFY2_WITH_TIMEOUT(InStep(), qPrintable("B did not receive the document within 60 s:" + Picture()),
                                  SyncTimeoutMs);

        // The computers lose sight of each other.
        QVERIFY(Post(FA, QStringLiteral("/rest/system/pause?device=") + FB.DeviceID));
        QVERIFY(Post(FB, QStringLiteral("/rest/system/pause?device=") + FA.DeviceID));
        QTRY_VERIFY2_WITH_TIMEOUT(!Connected(FA, FB) && !Connected(FB, FA),
                                  "the two Syncthing instances stayed connected after pausing", SyncTimeoutMs);

        // Each changes one note and adds one.
        const QDateTime now = QDateTime::currentDateTime();
        RetitleNote(docA, one, QStringLiteral("One, changed by Ann"), FA.Login, now);
        const QString x = AddNote(docA, QStringLiteral("Added by Ann"), FA.Login, now);
        RetitleNote(docB, two, QStringLiteral("Two, changed by Bob"), FB.Login, now);
        const QString y = AddNote(docB, QStringLiteral("Added by Bob"), FB.Login, now);
        QVERIFY(WaitForBackups(10000));
        QVERIFY(Scan(FA));
        QVERIFY(Scan(FB));

        // They meet again: Syncthing keeps one version as the document and
        // the other as a conflicted copy, on both computers.
        QVERIFY(Post(FA, QStringLiteral("/rest/system/resume?device=") + FB.DeviceID));
        QVERIFY(Post(FB, QStringLiteral("/rest/system/resume?device=") + FA.DeviceID));
        QTRY_VERIFY2_WITH_TIMEOUT(!ConflictedCopiesOf(docA).isEmpty() && InStep(),
                                  qPrintable("Syncthing wrote no conflicted copy both sides agree on within 60 s:"
                                             + Picture()),
                                  SyncTimeoutMs);

        // Ann merges every copy as proposed.
        const qsizetype keptBefore = KeptBackupsOf(docA).size();
        const QStringList copies = ConflictedCopiesOf(docA);
        for (const QString &copy : copies) {
            std::unique_ptr<TBigIniFile> other;
            QCOMPARE(OpenVersion(copy, FDir->filePath(QStringLiteral("scratch")), other), QString());
            QList<TItemVersion> found;
            {
                const TBigIniFile document(docA);
                found = CopyDifferences(document, *other);
            }
            QList<TItemVersion> proposed;
            for (const TItemVersion &v : found) {
                // Nothing was trashed or removed: nothing is offered for the trash.
                QVERIFY2(v.State != TVersionState::TrashedThere && v.State != TVersionState::ErasedThere,
                         qPrintable(v.Title + QLatin1Char(' ') + VersionStateText(v.State)));
                if (v.Proposed)
                    proposed.append(v);
            }
            // The losing side's added note and its changed one.
            QCOMPARE(proposed.size(), 2);
            QCOMPARE(TakeVersions(docA, *other, proposed, ConfigPath(), FA.Login, QDateTime::currentDateTime()), 2);
            other.reset();
            QCOMPARE(MoveIntoKeptBackups(copy, docA), QString());
        }
        QVERIFY(WaitForBackups(10000));
        QCOMPARE(KeptBackupsOf(docA).size(), keptBefore + copies.size());

        // Nothing of either side is lost, and the folder is clean.
        auto holdsBoth = [&](const QString &doc) {
            QCOMPARE(TitleOf(doc, one), QStringLiteral("One, changed by Ann"));
            QCOMPARE(TitleOf(doc, two), QStringLiteral("Two, changed by Bob"));
            QCOMPARE(TitleOf(doc, three), QStringLiteral("Three"));
            QCOMPARE(TitleOf(doc, x), QStringLiteral("Added by Ann"));
            QCOMPARE(TitleOf(doc, y), QStringLiteral("Added by Bob"));
            QStringList content = ContentOf(doc);
            content.sort();
            QStringList all{one, two, three, x, y};
            all.sort();
            QCOMPARE(content, all);
            QCOMPARE(ConflictedCopiesOf(doc), QStringList());
        };
        holdsBoth(docA);
        if (QTest::currentTestFailed())
            return;

        // Bob's computer gets the merged document, and loses its copy too.
        QVERIFY(WaitForBackups(10000));
        QVERIFY(Scan(FA));
        QTRY_VERIFY2_WITH_TIMEOUT(ConflictedCopiesOf(docB).isEmpty() && InStep(),
                                  qPrintable("B did not receive the merge within 60 s:" + Picture()), SyncTimeoutMs);
        holdsBoth(docB);
    }
};

QTEST_GUILESS_MAIN(tst_SyncthingMerge)
#include "tst_SyncthingMerge.moc"
