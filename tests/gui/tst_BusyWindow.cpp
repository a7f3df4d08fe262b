// The editor window while a load or save waits or works: the window's
// thread goes on (timers fire, the status bar tells what it waits for),
// every command is greyed, closing cancels a load with nothing written and
// waits for a save. Another program holds the document's lock meanwhile,
// so the work waits as long as the test wants.
#include "editor/uContentsModel.h"
#include "editor/uEditor.h"
#include "uGuiTestHelpers.h"

#include <QProcess>

namespace {

// Another writer holding the document's lock until Release().
class THolder
{
public:
    explicit THolder(const QString &path)
    {
        FProcess.start(QStringLiteral(ORLIMO_HOLDLOCK_PATH), {path});
        FHeld = FProcess.waitForReadyRead(30000) && FProcess.readAll().startsWith("held");
    }
    ~THolder() { Release(); }
    bool Held() const { return FHeld; }
    void Release()
    {
        if (FProcess.state() == QProcess::NotRunning)
            return;
        FProcess.kill();
        FProcess.waitForFinished();
    }

private:
    QProcess FProcess;
    bool FHeld = false;
};

} // namespace

class tst_BusyWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TGuiTestFolder> FFolder;
    QString FDoc;

private slots:
    void init()
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        FDoc = FFolder->CopyFixture(QStringLiteral("editor.Orlimo"), QStringLiteral("Work.Orlimo"));
    }
    void cleanup() { FFolder.reset(); }

    void loadWaitsWithTheWindowAnswering()
    {
        THolder holder(FDoc);
        QVERIFY(holder.Held());
        TfrmEditor editor;
        editor.show();
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(10);
        bool greyed = false;
        QString status;
        QTimer::singleShot(800, [&] {
            greyed = !editor.Action(QStringLiteral("actFileOpen"))->isEnabled()
                     && !editor.Action(QStringLiteral("actContentAddNote"))->isEnabled()
                     && !editor.findChild<QTreeView *>(QStringLiteral("lvContents"))->isEnabled();
            status = editor.StatusText();
            holder.Release();
        });
        QVERIFY(editor.LoadDocument(FDoc));
        QVERIFY2(ticks >= 20, qPrintable(QString::number(ticks)));
        QVERIFY(greyed);
        QCOMPARE(status, QStringLiteral("Waiting for Work.Orlimo: another program is writing it..."));
        QVERIFY(editor.ContentsModel()->rowCount() > 0);
        QCOMPARE(editor.StatusText(), QStringLiteral("Loaded: ") + FDoc);
        QVERIFY(editor.Action(QStringLiteral("actFileOpen"))->isEnabled());
        QVERIFY(editor.Action(QStringLiteral("actContentAddNote"))->isEnabled());
    }

    void closingCancelsALoad()
    {
        const QByteArray before = ReadFileBytes(FDoc);
        THolder holder(FDoc);
        QVERIFY(holder.Held());
        QPointer<TfrmEditor> editor = new TfrmEditor;
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->show();
        QTimer::singleShot(200, [&] {
            editor->close();
            holder.Release();
        });
        QVERIFY(!editor->LoadDocument(FDoc));
        QTRY_VERIFY(!editor);
        // Nothing was written: no user recorded, no lock left behind.
        QCOMPARE(ReadFileBytes(FDoc), before);
        QVERIFY(!QFile::exists(TFileLock::LockPathFor(FDoc)));
    }

    void closingWaitsForASave()
    {
        QPointer<TfrmEditor> editor = new TfrmEditor;
        editor->setAttribute(Qt::WA_DeleteOnClose);
        QVERIFY(editor->LoadDocument(FDoc));
        editor->show();
        TContentsModel *rows = editor->ContentsModel();
        const QString id = rows->Row(0).ID();
        const bool ticked = !rows->Row(0).Checked;
        QVERIFY(rows->setData(rows->index(0, TContentsModel::ColType), ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole));
        QVERIFY(editor->HasUnsavedChanges());

        THolder holder(FDoc);
        QVERIFY(holder.Held());
        bool stillOpen = false;
        QTimer::singleShot(200, [&] {
            editor->close();
            stillOpen = editor && editor->isVisible();
            holder.Release();
        });
        QVERIFY(editor->SaveDocument(FDoc));
        QVERIFY(stillOpen);
        QVERIFY(!editor->HasUnsavedChanges());
        QTRY_VERIFY(!editor);
        TBigIniFile ini(FDoc);
        QCOMPARE(ini.ReadString(id, QStringLiteral("Complete"), QString()), ticked ? QStringLiteral("1") : QStringLiteral("0"));
    }
};

QTEST_MAIN(tst_BusyWindow)
#include "tst_BusyWindow.moc"
