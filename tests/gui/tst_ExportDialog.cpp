// Export To from the editor window: the scope the user picks (every item,
// what the tree node or the search shows, the selection) decides the rows
// written; the window's unsaved ticks go in; the trash only when asked; the
// document's own files are never the target; a typed file that is there is
// replaced only when the user says so; a failed write keeps the dialog; an
// empty calendar is said to be empty.
#include "dialogs/uDLGExport.h"
#include "editor/uContentsModel.h"
#include "export/uCsvExport.h"
#include "uGuiTestHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

namespace {

// The cells of one column of an export's rows (the fixture holds no text a
// CSV would quote).
QStringList CsvColumn(const QString &path, const QString &column)
{
    const int at = CsvHeader().indexOf(column);
    QStringList lines = QString::fromUtf8(ReadFileBytes(path)).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
    lines.removeFirst(); // the header
    lines.removeLast();  // after the last row's end
    QStringList cells;
    for (const QString &line : std::as_const(lines))
        cells << line.split(QLatin1Char(',')).value(at);
    return cells;
}

template <class T> T *Child(QWidget &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

} // namespace

class tst_ExportDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGuiTestFolder> FFolder;
    QPointer<TfrmEditor> FEditor;
    QString FDoc, FTarget;

    // Runs Export To; answer fills the dialog and says OK or Cancel.
    void Export(const std::function<bool(TfrmDLGExport &)> &answer)
    {
        bool shown = false;
        DialogHook<TfrmDLGExport>() = [&](TfrmDLGExport &dialog) {
            shown = true;
            return answer(dialog);
        };
        TriggerCommand(FEditor, "actFileExport");
        QVERIFY(shown);
    }

    // Picks the file through the dialog's Browse button (the file-dialog
    // seam answers).
    static void Browse(TfrmDLGExport &dialog, const QString &path)
    {
        TUserSeams::QueueSaveFile(path);
        Child<QPushButton>(dialog, "btnBrowse")->click();
    }
    // Presses OK; true when the dialog took it.
    static bool Confirm(TfrmDLGExport &dialog)
    {
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        Child<QDialogButtonBox>(dialog, "btnsOKCancel")->button(QDialogButtonBox::Ok)->click();
        return accepted.count() == 1;
    }
    static bool ChooseAndConfirm(TfrmDLGExport &dialog, const QString &path)
    {
        Browse(dialog, path);
        return Confirm(dialog);
    }
    static QStringList Messages()
    {
        QStringList texts;
        for (const TAskedQuestion &asked : TUserSeams::Asked())
            if (asked.Kind == TAskedQuestion::Message)
                texts << asked.Text;
        return texts;
    }

private slots:
    void init()
    {
        FFolder = std::make_unique<TGuiTestFolder>();
        FDoc = FFolder->CopyFixture(QStringLiteral("export-window.Orlimo"), QStringLiteral("Team.Orlimo"));
        FTarget = FFolder->Path(QStringLiteral("out/items.csv"));
        QVERIFY(QDir().mkpath(QFileInfo(FTarget).path()));
        FEditor = new TfrmEditor;
        QVERIFY(FEditor->LoadDocument(FDoc));
        WaitForBackups();
    }
    void cleanup()
    {
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        DialogHook<TfrmDLGExport>() = nullptr;
        delete FEditor;
        FFolder.reset();
    }

    void scopes_data()
    {
        QTest::addColumn<QString>("scope");
        QTest::addColumn<bool>("leaveOutTrash");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("every item") << "rbScopeEvery" << true << QStringList{"Alpha", "Beta", "Gamma", "Delta"};
        QTest::newRow("every item and the trash")
            << "rbScopeEvery" << false << QStringList{"Alpha", "Beta", "Gamma", "Delta", "Binned"};
        // The lists never show trashed items, whatever the box says.
        QTest::newRow("what the tag node shows") << "rbScopeShown" << false << QStringList{"Alpha", "Gamma"};
        QTest::newRow("the selection") << "rbScopeSelected" << true << QStringList{"Gamma"};
    }
    void scopes()
    {
        QFETCH(QString, scope);
        QFETCH(bool, leaveOutTrash);
        QFETCH(QStringList, titles);
        ClickTreeNode(FEditor, TreeNode(FEditor, QStringLiteral("By Tag"), QStringLiteral("WORK")));
        QVERIFY(FEditor->ResultsShown());
        SelectListRows(FEditor->CurrentList(), {1});
        QString proposed;
        Export([&](TfrmDLGExport &dialog) {
            proposed = Child<QLineEdit>(dialog, "txtTarget")->text();
            Child<QRadioButton>(dialog, qPrintable(scope))->click();
            Child<QCheckBox>(dialog, "chkLeaveOutTrash")->setChecked(leaveOutTrash);
            return ChooseAndConfirm(dialog, FTarget);
        });
        // A file beside the document, named after it, until the user picks one.
        QCOMPARE(proposed, FFolder->Path(QStringLiteral("Team.csv")));
        QCOMPARE(TUserSeams::Asked().constLast().Kind, TAskedQuestion::SaveFile);
        QCOMPARE(CsvColumn(FTarget, QStringLiteral("Title")), titles);
        QCOMPARE(FEditor->StatusText(), QStringLiteral("Exported: ") + FTarget);
    }

    // The export reads the file: a tick only the window holds is saved first.
    void unsavedTickIsExported()
    {
        TContentsModel *rows = FEditor->ContentsModel();
        rows->setData(rows->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        QVERIFY(FEditor->HasUnsavedChanges());
        Export([&](TfrmDLGExport &dialog) { return ChooseAndConfirm(dialog, FTarget); });
        QVERIFY(!FEditor->HasUnsavedChanges());
        QCOMPARE(CsvColumn(FTarget, QStringLiteral("Complete")), QStringList({"0", "1", "0", "0"}));
    }

    void documentsOwnFilesAreRefused_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("the document") << "";
        QTest::newRow("its backup") << ".gz";
        QTest::newRow("its lock") << ".lock";
    }
    void documentsOwnFilesAreRefused()
    {
        QFETCH(QString, suffix);
        const QString own = FDoc + suffix;
        const bool existed = QFileInfo::exists(own);
        const QByteArray before = ReadFileBytes(own);
        QString kept;
        bool accepted = true;
        Export([&](TfrmDLGExport &dialog) {
            auto *target = Child<QLineEdit>(dialog, "txtTarget");
            const QString proposed = target->text();
            // Chosen in the file dialog: refused at once, the file before stays.
            Browse(dialog, own);
            kept = target->text() == proposed ? QStringLiteral("kept") : target->text();
            // Typed: refused on OK, and the dialog stays open for another choice.
            target->setText(own);
            accepted = Confirm(dialog);
            return accepted;
        });
        QCOMPARE(kept, QStringLiteral("kept"));
        QVERIFY(!accepted);
        const QStringList messages = Messages();
        QCOMPARE(messages.size(), 2);
        for (const QString &text : messages)
            QVERIFY2(text.contains(own) && text.contains(QStringLiteral("choose another file")), qPrintable(text));
        QCOMPARE(QFileInfo::exists(own), existed);
        QCOMPARE(ReadFileBytes(own), before);
    }

    // A file that cannot be written is reported with its path; nothing of
    // it is left behind, and the dialog stays with the user's choices for
    // another file.
    void unwritableTargetIsReported()
    {
        const QString target = FFolder->Path(QStringLiteral("missing/items.csv"));
        bool acceptedFirst = true;
        QString formatKept, messageAtFailure;
        Export([&](TfrmDLGExport &dialog) {
            auto *format = Child<QComboBox>(dialog, "cboFormat");
            format->setCurrentIndex(format->findData(static_cast<int>(TExportFormat::Markdown)));
            Child<QRadioButton>(dialog, "rbScopeShown")->click();
            Child<QLineEdit>(dialog, "txtTarget")->setText(target);
            acceptedFirst = Confirm(dialog);
            messageAtFailure = TUserSeams::Asked().constLast().Text;
            formatKept = format->currentText();
            return Child<QRadioButton>(dialog, "rbScopeShown")->isChecked()
                   && ChooseAndConfirm(dialog, FFolder->Path(QStringLiteral("items.md")));
        });
        QVERIFY(!acceptedFirst);
        QVERIFY(messageAtFailure.contains(target));
        QCOMPARE(formatKept, QCoreApplication::translate("Export", ExportFormatInfo(TExportFormat::Markdown).Caption));
        QVERIFY(!QFileInfo::exists(FFolder->Path(QStringLiteral("missing"))));
        QVERIFY(ReadFileBytes(FFolder->Path(QStringLiteral("items.md"))).startsWith("# "));
    }

    // A file that is there is replaced when picked through Browse (its
    // dialog asked) or, typed, when the user says yes; a no keeps it and
    // the dialog.
    void typedFileIsReplacedOnlyWhenConfirmed_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("typed, replaced") << true << mrYes << true;
        QTest::newRow("typed, kept") << true << mrNo << false;
        QTest::newRow("typed, question closed") << true << mrCancel << false;
        QTest::newRow("picked through Browse") << false << 0 << true;
    }
    void typedFileIsReplacedOnlyWhenConfirmed()
    {
        QFETCH(bool, typed);
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        QVERIFY(WriteFileBytes(FTarget, "before"));
        bool accepted = false;
        Export([&](TfrmDLGExport &dialog) {
            if (!typed)
                return ChooseAndConfirm(dialog, FTarget);
            Child<QLineEdit>(dialog, "txtTarget")->setText(FTarget);
            TUserSeams::QueueYesNo(answer);
            accepted = Confirm(dialog);
            return accepted;
        });
        QCOMPARE(ReadFileBytes(FTarget) != "before", replaced);
        const QList<TAskedQuestion> questions = [] {
            QList<TAskedQuestion> found;
            for (const TAskedQuestion &asked : TUserSeams::Asked())
                if (asked.Kind == TAskedQuestion::YesNo)
                    found << asked;
            return found;
        }();
        QCOMPARE(questions.size(), typed ? 1 : 0);
        if (typed) {
            QCOMPARE(accepted, replaced);
            QVERIFY(questions[0].Text.contains(FTarget) && questions[0].Text.contains(QStringLiteral("Replace")));
        }
    }

    // A calendar of items none of which has a calendar form is written
    // empty, and said so instead of "Exported".
    void emptyCalendarIsTold()
    {
        ClickTreeNode(FEditor, TreeNode(FEditor, QStringLiteral("By Tag"), QStringLiteral("WORK")));
        const QString target = FFolder->Path(QStringLiteral("notes.ics"));
        Export([&](TfrmDLGExport &dialog) {
            auto *format = Child<QComboBox>(dialog, "cboFormat");
            format->setCurrentIndex(format->findData(static_cast<int>(TExportFormat::Ical)));
            Child<QRadioButton>(dialog, "rbScopeShown")->click();
            return ChooseAndConfirm(dialog, target);
        });
        const QString note = QStringLiteral("None of the chosen items is a task, project or journal entry: "
                                            "the calendar holds nothing.");
        QCOMPARE(Messages(), QStringList{note});
        QCOMPARE(FEditor->StatusText(), note);
        QVERIFY(ReadFileBytes(target).startsWith("BEGIN:VCALENDAR"));
    }

    // The file's name follows the format; a name of the user's own is kept.
    void suffixFollowsTheFormat()
    {
        QString proposed;
        Export([&](TfrmDLGExport &dialog) {
            auto *format = Child<QComboBox>(dialog, "cboFormat");
            format->setCurrentIndex(format->findData(static_cast<int>(TExportFormat::Html)));
            proposed = Child<QLineEdit>(dialog, "txtTarget")->text();
            return ChooseAndConfirm(dialog, FFolder->Path(QStringLiteral("page.html")));
        });
        QCOMPARE(proposed, FFolder->Path(QStringLiteral("Team.html")));
        QVERIFY(ReadFileBytes(FFolder->Path(QStringLiteral("page.html"))).contains("<!DOCTYPE html>"));
    }
};

QTEST_MAIN(tst_ExportDialog)
#include "tst_ExportDialog.moc"
