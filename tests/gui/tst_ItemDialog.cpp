// What every item editor shares, on a small form with the design's control
// names: OK and the title, tags in upper case, Tab to the memo, the address
// and e-mail buttons, the history lists, the question before typed changes
// are thrown away.
#include "uColorButton.h"
#include "uConfig.h"
#include "uDropDownCombo.h"
#include "uGuiTestHelpers.h"
#include "uItemDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

class TTestItemDialog : public TItemDialog
{
public:
    QPlainTextEdit *Memo;

    TTestItemDialog()
    {
        auto *form = new QFormLayout;
        auto line = [&](const char *name) {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(QLatin1String(name));
            form->addRow(QLatin1String(name), edit);
            return edit;
        };
        auto button = [&](const char *name) {
            auto *b = new QPushButton(QLatin1String(name), this);
            b->setObjectName(QLatin1String(name));
            form->addRow(b);
        };
        auto combo = [&](const char *name) {
            auto *box = new TDropDownComboBox(this);
            box->setObjectName(QLatin1String(name));
            box->setEditable(true);
            form->addRow(QLatin1String(name), box);
        };
        line("txtTitle");
        line("txtAuthor");
        combo("cboSubject");
        line("txtSummary");
        combo("cboFolder");
        line("txtTags");
        button("btnTagEditor");
        line("txtAssociatedURL");
        button("btnAssocURL");
        line("txtAssociatedEMAIL");
        button("btnAssocEMAIL");
        auto *fore = new TColorButton(this);
        fore->setObjectName(QStringLiteral("cbFGColor"));
        form->addRow(fore);
        line("txtCreatedBy");
        line("txtCreatedDate");
        line("txtModifiedBy");
        line("txtModifiedDate");
        Memo = new QPlainTextEdit(this);
        Memo->setObjectName(QStringLiteral("memContent"));
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        buttons->setObjectName(QStringLiteral("btnsOKCancel"));
        auto *layout = new QVBoxLayout(this);
        layout->addLayout(form);
        layout->addWidget(Memo);
        layout->addWidget(buttons);
        BindCommonFields(Memo);
    }

    template <class T> T *Child(const char *name) { return findChild<T *>(QLatin1String(name)); }
    QPushButton *OK()
    {
        return Child<QDialogButtonBox>("btnsOKCancel")->button(QDialogButtonBox::Ok);
    }
};

TItemCommonFields Filled()
{
    TItemCommonFields f;
    f.Title = QStringLiteral("Note - 1");
    f.Author = QStringLiteral("ann");
    f.Subject = QStringLiteral("Work");
    f.Summary = QStringLiteral("sum");
    f.Tags = QStringLiteral("home");
    f.Folder = QStringLiteral("Projects");
    f.AssociatedURL = QStringLiteral("http://");
    f.ForeColor = clRed;
    f.CreatedBy = QStringLiteral("ann");
    f.CreatedDate = QStringLiteral("01/02/2026");
    return f;
}

} // namespace

class tst_ItemDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGuiTestFolder> FFolder;

private slots:
    void init() { FFolder = std::make_unique<TGuiTestFolder>(); }
    void cleanup() { FFolder.reset(); }

    void fieldsRoundTripAndAdminIsReadOnly()
    {
        TTestItemDialog dialog;
        dialog.SetCommonFields(Filled());
        const TItemCommonFields back = dialog.CommonFields();
        QCOMPARE(back.Title, QStringLiteral("Note - 1"));
        QCOMPARE(back.Tags, QStringLiteral("HOME"));
        QCOMPARE(back.Folder, QStringLiteral("Projects"));
        QCOMPARE(back.AssociatedURL, QStringLiteral("http://"));
        QCOMPARE(back.ForeColor, clRed);
        QCOMPARE(back.CreatedDate, QStringLiteral("01/02/2026"));
        QVERIFY(dialog.Child<QLineEdit>("txtCreatedBy")->isReadOnly());
        QVERIFY(dialog.Child<QLineEdit>("txtModifiedDate")->isReadOnly());
        QVERIFY(!dialog.Edited());
    }

    void okOnlyWithATitleAndTagsInUpperCase()
    {
        TTestItemDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *title = dialog.Child<QLineEdit>("txtTitle");
        QCOMPARE(QApplication::focusWidget(), title); // the title has the focus
        QVERIFY(!dialog.OK()->isEnabled());
        QTest::keyClicks(title, QStringLiteral("   "));
        QVERIFY(!dialog.OK()->isEnabled());
        QTest::keyClicks(title, QStringLiteral("x"));
        QVERIFY(dialog.OK()->isEnabled());
        title->clear();
        QVERIFY(!dialog.OK()->isEnabled());

        auto *tags = dialog.Child<QLineEdit>("txtTags");
        tags->setFocus();
        QTest::keyClicks(tags, QStringLiteral("home, Work"));
        QCOMPARE(tags->text(), QStringLiteral("HOME, WORK"));
        // Tab goes to the memo from the tags, the address and the e-mail.
        for (const char *field : {"txtTags", "txtAssociatedURL", "txtAssociatedEMAIL"}) {
            dialog.Child<QLineEdit>(field)->setFocus();
            QTest::keyClick(dialog.Child<QLineEdit>(field), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), dialog.Memo);
        }
    }

    void addressAndMailButtonsOpenThroughTheRoutine()
    {
        TTestItemDialog dialog;
        dialog.Child<QLineEdit>("txtAssociatedURL")->setText(QStringLiteral("https://example.org/a"));
        dialog.Child<QLineEdit>("txtAssociatedEMAIL")->setText(QStringLiteral("ann@example.org"));
        dialog.Child<QPushButton>("btnAssocURL")->click();
        dialog.Child<QPushButton>("btnAssocEMAIL")->click();
        QCOMPARE(TUserSeams::Opened(), QList<QUrl>({QUrl(QStringLiteral("https://example.org/a")),
                                                    QUrl(QStringLiteral("mailto:ann@example.org"))}));
        // The field left at "http://" opens nothing; the user is told.
        dialog.Child<QLineEdit>("txtAssociatedURL")->setText(QStringLiteral("http://"));
        dialog.Child<QPushButton>("btnAssocURL")->click();
        QCOMPARE(TUserSeams::Opened().size(), 2);
        QCOMPARE(TUserSeams::Asked().size(), 1);
        // An e-mail field with a header added is refused.
        dialog.Child<QLineEdit>("txtAssociatedEMAIL")->setText(QStringLiteral("ann@example.org?bcc=eve@x.org"));
        dialog.Child<QPushButton>("btnAssocEMAIL")->click();
        QCOMPARE(TUserSeams::Opened().size(), 2);
    }

    void cancelAsksBeforeTypedChangesGo()
    {
        TTestItemDialog dialog;
        dialog.SetCommonFields(Filled());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Nothing typed: Cancel closes without a question.
        dialog.reject();
        QVERIFY(TUserSeams::Asked().isEmpty());
        QVERIFY(!dialog.isVisible());

        dialog.show();
        QTest::keyClicks(dialog.Child<QLineEdit>("txtSummary"), QStringLiteral(" more"));
        QVERIFY(dialog.Edited());
        TUserSeams::QueueYesNo(mrNo);
        dialog.reject();
        QVERIFY(dialog.isVisible()); // kept, with what was typed
        QCOMPARE(dialog.CommonFields().Summary, QStringLiteral("sum more"));
        QCOMPARE(TUserSeams::Asked().last().Default, QStringLiteral("No"));
        TUserSeams::QueueYesNo(mrYes);
        dialog.reject();
        QVERIFY(!dialog.isVisible());
    }

    void historiesGrowAfterCancel()
    {
        WriteConfigList(Shell().ConfigPath, Cfg::SubjectHistory, {QStringLiteral("Work")});
        TTestItemDialog dialog;
        auto *subject = dialog.Child<QComboBox>("cboSubject");
        QCOMPARE(subject->count(), 1); // read when the form is made
        subject->setCurrentText(QStringLiteral("work")); // already there, other case
        dialog.Child<QComboBox>("cboFolder")->setCurrentText(QStringLiteral("Garden"));
        TUserSeams::QueueYesNo(mrYes);
        dialog.reject();
        QCOMPARE(ReadConfigList(Shell().ConfigPath, Cfg::SubjectHistory), QStringList({QStringLiteral("Work")}));
        QCOMPARE(ReadConfigList(Shell().ConfigPath, Cfg::FolderHistory), QStringList({QStringLiteral("Garden")}));
    }
};

QTEST_MAIN(tst_ItemDialog)
#include "tst_ItemDialog.moc"
