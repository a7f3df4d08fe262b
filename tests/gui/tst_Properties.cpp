// The document properties dialog from the editor window: what it shows,
// what OK and Cancel leave in the document and the configuration, the
// dialog after a new document's first save, and the note a document asks to
// show when it is opened.
#include "storage/uBigIni.h"
#include "document/uClock.h"
#include "dialogs/uDLGProperties.h"
#include "editor/uEditor.h"
#include "uGuiTestHelpers.h"
#include "editor/uRibbon.h"
#include "document/uSystemInfo.h"
#include "uTestHelpers.h"
#include "document/uValueText.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolButton>

#include <QMenu>

#include <algorithm>
#include <memory>

namespace {

// Takes a single digit: the pattern already holds eleven of the last group's twelve characters, so
// ID(3) ends in 000000000003, while 10 would make the group one too long.
QString ID(int n)
{
    return QStringLiteral("{00000000-0000-0000-0000-00000000000%1}").arg(n);
}

// Opens the file afresh, so the answer is what was written to disk and not what the editor holds
// in memory. An absent key reads as "<missing>", which keeps it apart from a key stored empty.
QString ReadKey(const QString &path, const QString &key)
{
    TBigIniFile ini(path);
    return ini.ReadString(QStringLiteral("Properties"), key, QStringLiteral("<missing>"));
}

QStringList Items(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Finds a control by object name and type together; a name that exists under another type gives
// null. Callers use the result unchecked, so both must match the dialog.
template <typename T> T *Control(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}
QString Text(QWidget *dialog, const char *name)
{
    return Control<QLineEdit>(dialog, name)->text();
}
// click() runs the connected slots before it returns, so anything read from the dialog has to be
// read before this call.
void Press(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    Control<QDialogButtonBox>(dialog, "pnlButtons")->button(which)->click();
}

} // namespace

// Every test starts with its own folder, a copy of the fixture, a fixed clock and a new editor.
// WithDialog runs a command, and its callback copies what the dialog shows into local variables
// and presses a button; the test then compares those copies, the file's keys or bytes and the
// editor's file stamp.
class tst_Properties : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TGuiTestFolder> FFolder;
    // Turns null if the window is destroyed elsewhere, so the delete in cleanup cannot hit a
    // window that is already gone.
    QPointer<TfrmEditor> FEditor;
    QString FDoc;
    // The clock stands still at this time, so the date the dialog shows as "Modified" can be
    // compared exactly.
    const QDateTime FNow{QDate(2026, 12, 15), QTime(10, 30, 0)};

    // Runs a command that should bring up the properties dialog; act looks
    // at it and closes it. Comparisons belong after this returns, so that a
    // failure never leaves the dialog open.
    void WithDialog(const char *command, const std::function<void(QWidget *)> &act)
    {
        QAction *action = FEditor->Action(QLatin1String(command));
        // Called by hand, since no event loop has run the timer yet and the next check reads the
        // command's current state.
        FEditor->tmrUpdateTimer();
        QVERIFY2(action->isVisible() && action->isEnabled(), command);
        bool came = false;
        // Has to be set up before trigger(), which does not return while the modal dialog is open.
        // That is also why the callback may capture locals by reference.
        WhenModal([&](QWidget *modal) {
            came = qobject_cast<TfrmDLGProperties *>(modal) != nullptr;
            if (came)
                act(modal);
            else
                modal->close();
        });
        action->trigger();
        // A failed check leaves this helper but not the test that called it, which goes on with
        // its captured variables as they were initialised.
        QVERIFY(came);
    }

private slots:
    void init()
    {
        // The folder comes first, because the fixture is copied into it, and the clock is fixed
        // before the editor exists.
        FFolder = std::make_unique<TGuiTestFolder>();
        FDoc = FFolder->CopyFixture(QStringLiteral("properties.Orlimo"), QStringLiteral("Team.Orlimo"));
        SetFixedNow(FNow);
        FEditor = new TfrmEditor;
    }
    void cleanup()
    {
        // An answer still queued means that a question the test expected was never asked.
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        // The editor goes while its document's folder and the fixed clock are still there.
        delete FEditor;
        ClearFixedNow();
        FFolder.reset();
    }

    void dialogShowsTheDocument()
    {
        QVERIFY(FEditor->LoadDocument(FDoc));
        QAction *command = FEditor->Action(QStringLiteral("actFileProperties"));
        QVERIFY(FEditor->findChild<QMenu *>(QStringLiteral("mnuFile"))->actions().contains(command));
        // Collects the commands behind the buttons of the ribbon pane titled "File". The test
        // looks for the same QAction object that the menu holds, so both places share one enabled
        // state and one handler.
        QList<QAction *> ribbonFile;
        for (const TRibbonPane *pane : FEditor->findChildren<TRibbonPane *>())
            if (pane->Title() == QLatin1String("File"))
                for (const QToolButton *button : pane->findChildren<QToolButton *>())
                    ribbonFile << button->defaultAction();
        QVERIFY(ribbonFile.contains(command));
        // Read after loading, so the comparison at the end covers just opening and cancelling the
        // dialog.
        const QByteArray before = ReadFileBytes(FDoc);
        QStringList shown, users, notes;
        // -1 is no valid page and no entry of the list, so a dialog that never came cannot pass
        // for page 0.
        int page = -1, note = -1;
        QString noteID, memo;
        WithDialog("actFileProperties", [&](QWidget *dlg) {
            page = Control<QTabWidget>(dlg, "pcProperties")->currentIndex();
            // The order here must match the expected list below, as the two are compared position
            // by position.
            shown = QStringList{dlg->windowTitle(),
                                Text(dlg, "txtTitle"),
                                Text(dlg, "txtAuthor"),
                                Text(dlg, "txtSummary"),
                                Control<QComboBox>(dlg, "cboCategory01")->currentText(),
                                Control<QComboBox>(dlg, "cboCategory2")->currentText(),
                                Text(dlg, "txtCreatedDate"),
                                Text(dlg, "txtCreatedBy"),
                                Text(dlg, "txtModifiedDate"),
                                Text(dlg, "txtModifiedBy")};
            for (int i = 0; i < Control<QListWidget>(dlg, "lbUsers")->count(); ++i)
                users << Control<QListWidget>(dlg, "lbUsers")->item(i)->text();
            auto *titles = Control<QComboBox>(dlg, "cboDisplayNote");
            notes = Items(titles);
            note = titles->currentIndex();
            noteID = Control<QComboBox>(dlg, "cboNoteGUID")->currentText();
            memo = Control<QPlainTextEdit>(dlg, "memNotes")->toPlainText();
            Press(dlg, QDialogButtonBox::Cancel);
        });
        QCOMPARE(page, 0);
        // "Modified" shows who looks now, not what the file holds.
        QCOMPARE(shown, (QStringList{"Orlimo :: Properties", "Team plans", "alice", "What the team plans", "Work",
                                     "Q3", "01/12/2026 09:00:00", "carol", DateTimeToText(FNow), LoginName()}));
        // The login name differs between machines, so its place has to be worked out. Ignoring
        // case matters: "alice" belongs before "Bob", but a plain comparison puts capitals first.
        QStringList expectedUsers{"Bob", "carol", "zed", LoginName()};
        std::sort(expectedUsers.begin(), expectedUsers.end(),
                  [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(users, expectedUsers);
        // Notes only, in list order; the stored id picks the second "Minutes".
        QCOMPARE(notes, (QStringList{"Minutes", "Minutes", "Agenda"}));
        // Both candidates read "Minutes", so the title proves nothing; the index and the id shown
        // beside it tell which one was picked.
        QCOMPARE(note, 1);
        QCOMPARE(noteID, ID(3));
        QCOMPARE(memo, QStringLiteral("Kick-off in January\n  budget=open"));
        QCOMPARE(ReadFileBytes(FDoc), before);
    }

    // The first two rows pick notes with the same title but different ids, so storing or looking
    // up by title would fail one of them.
    void okStoresTheChosenNote_data()
    {
        QTest::addColumn<int>("pick"); // -1: only "..."
        QTest::addColumn<QString>("stored");
        QTest::newRow("first of two alike") << 0 << ID(1);
        QTest::newRow("second of two alike") << 1 << ID(3);
        QTest::newRow("cleared with ...") << -1 << QString();
    }
    void okStoresTheChosenNote()
    {
        QFETCH(int, pick);
        QFETCH(QString, stored);
        QVERIFY(FEditor->LoadDocument(FDoc));
        // An older stamp, so that a missing refresh after OK shows.
        QFile file(FDoc);
        // setFileTime works only on an open file, hence the open without any write.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        file.close();
        // Gives the editor the aged stamp as its own. If OK saved without taking the new one, the
        // editor would still hold yesterday's time and the last comparison would fail.
        FEditor->SetFileStamp(FileStamp(FDoc));

        WithDialog("actFileProperties", [&](QWidget *dlg) {
            // Clears the note before any pick. The fixture already names ID(3), so without this
            // the "second of two alike" row would pass even if nothing were stored.
            Control<QToolButton>(dlg, "SpeedButton1")->click();
            if (pick >= 0)
                Control<QComboBox>(dlg, "cboDisplayNote")->setCurrentIndex(pick);
            Control<QLineEdit>(dlg, "txtTitle")->setText(QStringLiteral("Renamed"));
            Press(dlg, QDialogButtonBox::Ok);
        });
        QCOMPARE(ReadKey(FDoc, QStringLiteral("DisplayNote")), stored);
        QCOMPARE(ReadKey(FDoc, QStringLiteral("Title")), QStringLiteral("Renamed"));
        // OK renews who modified the document, while the creator on the next line has to stay as
        // the fixture has it.
        QCOMPARE(ReadKey(FDoc, QStringLiteral("ModifiedBy")), LoginName());
        QCOMPARE(ReadKey(FDoc, QStringLiteral("CreatedBy")), QStringLiteral("carol"));
        QCOMPARE(FEditor->FileStamp(), FileStamp(FDoc));
    }

    // Cancel drops the edits to the document, yet category names typed in the dialog still join
    // the configured list.
    void cancelKeepsTheDocumentButListsNewCategories()
    {
        WriteConfigList(Shell().ConfigPath, QStringLiteral("Orlimo_Categories"), {"Work", "Home"});
        QVERIFY(FEditor->LoadDocument(FDoc));
        const QByteArray before = ReadFileBytes(FDoc);
        QStringList offered01, offered2;
        QString typed;
        WithDialog("actFileProperties", [&](QWidget *dlg) {
            auto *category = Control<QComboBox>(dlg, "cboCategory01");
            auto *sub = Control<QComboBox>(dlg, "cboCategory2");
            category->setEditText(QStringLiteral("Travel"));
            // Opening either list fills both from the configuration and
            // keeps what was typed.
            sub->showPopup();
            sub->hidePopup();
            // Taken before "Europe" is typed and while "Travel" is only text in the field, so
            // neither may appear among the entries.
            offered01 = Items(category);
            offered2 = Items(sub);
            typed = category->currentText();
            sub->setEditText(QStringLiteral("Europe"));
            Press(dlg, QDialogButtonBox::Cancel);
        });
        QCOMPARE(offered01, (QStringList{"Work", "Home"}));
        QCOMPARE(offered2, offered01);
        QCOMPARE(typed, QStringLiteral("Travel"));
        QCOMPARE(ReadFileBytes(FDoc), before);
        // New names go to the end, the category before the subcategory, behind the two that were
        // already there.
        QCOMPARE(ReadConfigList(Shell().ConfigPath, QStringLiteral("Orlimo_Categories")),
                 (QStringList{"Work", "Home", "Travel", "Europe"}));
    }

    // No document is loaded here: the command asks for a file name, saves, and then opens the
    // properties dialog by itself.
    void newDocumentOpensTheDialogAfterItsFirstSave()
    {
        WriteConfigText(Shell().ConfigPath, Cfg::DefaultsAuthor, QStringLiteral("Dee Fault"));
        const QString path = FFolder->Path(QStringLiteral("Fresh ideas.Orlimo"));
        // Answers the file question in advance, which leaves the properties dialog as the modal
        // window WithDialog meets.
        TUserSeams::QueueSaveFile(path);
        QString title, author;
        WithDialog("actFileEditorNew", [&](QWidget *dlg) {
            title = Text(dlg, "txtTitle");
            author = Text(dlg, "txtAuthor");
            Control<QLineEdit>(dlg, "txtSummary")->setText(QStringLiteral("Brand new"));
            Press(dlg, QDialogButtonBox::Ok);
        });
        // The proposed title is the chosen file's name without its extension: "Fresh ideas.Orlimo"
        // gives "Fresh ideas".
        QCOMPARE(title, QStringLiteral("Fresh ideas"));
        QCOMPARE(author, QStringLiteral("Dee Fault"));
        QCOMPARE(FEditor->FileName(), path);
        QCOMPARE(ReadKey(path, QStringLiteral("Summary")), QStringLiteral("Brand new"));
        // OK writes the file a second time, so the editor must hold the stamp of that write and
        // not of the first save.
        QCOMPARE(FEditor->FileStamp(), FileStamp(path));
    }

    // A summary longer than its field reads from its first word.
    void longTextsShowFromTheirStart()
    {
        // 13 + 300 + 5 = 318 characters, with different words at both ends.
        const QString summary = QStringLiteral("Begins here, ") + QString(300, QLatin1Char('x')) + QStringLiteral(" ends");
        {
            // The inner block ends this object's life before the editor loads the file.
            TBigIniFile ini(FDoc);
            ini.WriteString(QStringLiteral("Properties"), QStringLiteral("Summary"), summary);
            ini.UpdateFile();
        }
        QVERIFY(FEditor->LoadDocument(FDoc));
        QStringList atEnd;
        QString shown;
        WithDialog("actFileProperties", [&](QWidget *dlg) {
            shown = Text(dlg, "txtSummary");
            // A line edit scrolls to its cursor, so position 0 means the start is in view. Names
            // are collected so that a failure tells which fields are wrong.
            for (const QLineEdit *field : dlg->findChildren<QLineEdit *>())
                if (field->cursorPosition() != 0)
                    atEnd << field->objectName();
            Press(dlg, QDialogButtonBox::Cancel);
        });
        QCOMPARE(shown, summary);
        QCOMPARE(atEnd, QStringList());
    }

    // The signal is expected when the document differs from the one already open; a reload stays
    // silent.
    void displayNoteRequestedOnlyWhenOpenedAnew()
    {
        const QString other = FFolder->CopyFixture(QStringLiteral("editor.Orlimo"), QStringLiteral("Other.Orlimo"));
        QSignalSpy spy(FEditor.data(), &TfrmEditor::DisplayNoteRequested);
        QVERIFY(FEditor->LoadDocument(FDoc));
        QCOMPARE(spy.size(), 1);
        // takeFirst also empties the spy, so the count of 0 further down covers both the reload
        // and the other document.
        QCOMPARE(spy.takeFirst().value(0).toString(), ID(3));
        QVERIFY(FEditor->LoadDocument(FDoc)); // a reload of the same document
        QVERIFY(FEditor->LoadDocument(other)); // names no note
        QCOMPARE(spy.size(), 0);
        // The other document was open in between, so the same path counts as newly opened again.
        QVERIFY(FEditor->LoadDocument(FDoc));
        QCOMPARE(spy.size(), 1);
    }
};

QTEST_MAIN(tst_Properties)
#include "tst_Properties.moc"
