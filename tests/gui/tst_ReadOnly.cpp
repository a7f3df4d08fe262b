// A document the user may not change: it opens read-only, commands that
// write say why, and changes made in the window are never lost silently
// when it closes.
#include "storage/uBigIni.h"
#include "editor/uContentsModel.h"
#include "editor/uEditor.h"
#include "uGuiTestHelpers.h"
#include "uTestHelpers.h"

#include <QAction>


class tst_ReadOnly : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TGuiTestFolder> FFolder;
    QPointer<TfrmEditor> FEditor;
    QString FDoc;
    QByteArray FBytes;

private slots:
    void initTestCase()
    {
        QVERIFY(RunAsNobody());
    }
    void cleanupTestCase() { RunAsYourself(); }
    void init()
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        FDoc = FFolder->CopyFixture(QStringLiteral("editor.Orlimo"), QStringLiteral("Shared.Orlimo"));
        QFile::setPermissions(FDoc, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
        FBytes = ReadFileBytes(FDoc);
        FEditor = new TfrmEditor;
        QVERIFY(FEditor->LoadDocument(FDoc));
    }
    void cleanup()
    {
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        delete FEditor;
        FFolder.reset();
    }

    void opensReadOnlyAndWritesNothing()
    {
        QCOMPARE(FEditor->windowTitle(), QStringLiteral("Orlimo :: %1 (read-only)").arg(FDoc));
        QVERIFY(FEditor->StatusText().startsWith(QStringLiteral("Loaded read-only (the file is read-only): ")));
        QCOMPARE(FEditor->ContentsModel()->rowCount(), 5);
        // A command that writes says why it cannot.
        FEditor->tmrUpdateTimer();
        FEditor->Action(QStringLiteral("actContentSelectAll"))->trigger();
        FEditor->Action(QStringLiteral("actContentDelete"))->trigger();
        QVERIFY(TUserSeams::Asked().last().Text.contains(QStringLiteral("is open read-only")));
        QCOMPARE(FEditor->ContentsModel()->rowCount(), 5);
        QVERIFY(!FEditor->SaveDocument(FDoc));
        QVERIFY(FEditor->close());
        QCOMPARE(ReadFileBytes(FDoc), FBytes); // not even the user or the placement
        QVERIFY(!QFile::exists(FDoc + QStringLiteral(".gz")));
    }

    void closingOffersSaveAsForChangesItCannotSave()
    {
        TContentsModel *rows = FEditor->ContentsModel();
        rows->setData(rows->index(0, 0), Qt::Checked, Qt::CheckStateRole);
        // Closing the question keeps the window and the change.
        TUserSeams::QueueYesNo(mrCancel);
        QVERIFY(!FEditor->close());
        QVERIFY(TUserSeams::Asked().last().Text.contains(QStringLiteral("cannot be saved")));
        QVERIFY(rows->Row(0).Checked);
        // Yes: the change goes into a copy the user names.
        const QString copy = FFolder->Path(QStringLiteral("Mine.Orlimo"));
        TUserSeams::QueueYesNo(mrYes);
        TUserSeams::QueueSaveFile(copy);
        QVERIFY(FEditor->close());
        TBigIniFile saved(copy);
        QCOMPARE(saved.ReadString(QStringLiteral("{00000000-0000-0000-0000-000000000001}"), QStringLiteral("Complete"),
                                  QString()),
                 QStringLiteral("1"));
        QCOMPARE(ReadFileBytes(FDoc), FBytes);
    }
};

QTEST_MAIN(tst_ReadOnly)
#include "tst_ReadOnly.moc"
