// The timesheet dialog on the worked fixture: the totals row, the chart's
// series, the filters, the CSV through the file-dialog seam (the document
// refused as its target), and the editor's command that opens it.
#include "dialogs/uDLGTimesheet.h"
#include "document/uValueText.h"
#include "uGuiTestHelpers.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>

namespace {

// Reads the display texts from the model, so the values are compared as formatted for the user,
// whether or not the table is on screen.
QStringList RowTexts(QTableView *table, int row)
{
    QStringList texts;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        texts << table->model()->index(row, c).data().toString();
    return texts;
}

// The totals are the model's last row, so their position moves with the number of rows; look them
// up again after changing a filter.
QStringList LastRow(TfrmDLGTimesheet &dialog)
{
    auto *table = dialog.findChild<QTableView *>(QStringLiteral("lvTimesheet"));
    return RowTexts(table, table->model()->rowCount() - 1);
}

// Any number of series other than one gives an empty list, which the callers' size checks catch.
// The cast relies on that one series being a stacked bar series. The sets belong to the series, so
// fetch them again after a filter change instead of keeping the pointers.
QList<QBarSet *> ChartSets(TfrmDLGTimesheet &dialog)
{
    const QList<QAbstractSeries *> series =
        dialog.findChild<QChartView *>(QStringLiteral("chtHours"))->chart()->series();
    if (series.size() != 1)
        return {};
    return static_cast<QStackedBarSeries *>(series.first())->barSets();
}

} // namespace

class tst_TimesheetDialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<TGuiTestFolder> FFolder;
    QString FDoc;
    // The document locale outlives a single test, so the former one is kept here and put back
    // after the last test.
    QLocale FWas;

private slots:
    void initTestCase()
    {
        FWas = DocLocale();
        SetDocLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)); // the fixture's dates
    }
    void cleanupTestCase() { SetDocLocale(FWas); }
    void init()
    {
        // A fresh folder for each test keeps an exported CSV or a .gz file from being found by the
        // next one, and the fixture itself is never written to.
        FFolder = std::make_unique<TGuiTestFolder>();
        FDoc = FFolder->CopyFixture(QStringLiteral("timesheet.Orlimo"), QStringLiteral("Hours.Orlimo"));
    }
    void cleanup()
    {
        // An answer left in the queue means that a question the test expected was not asked.
        QCOMPARE(TUserSeams::PendingAnswers(), 0);
        // The hook in editorCommandOpensIt captures a local variable by reference, so it must not
        // outlive that test.
        DialogHook<TfrmDLGTimesheet>() = nullptr;
        FFolder.reset();
    }

    void tableChartAndFilters()
    {
        TfrmDLGTimesheet dialog;
        QVERIFY(dialog.LoadTimesheet(FDoc));
        // From the fourth column on: efforts, those without an end, time, hours and cost. The
        // hours are the time as a decimal: 7:40:00 is 7 + 40/60, shown as 7.67.
        QCOMPARE(LastRow(dialog), (QStringList{"Total", "", "", "7", "1", "7:40:00", "7.67", "233.33"}));
        auto *table = dialog.findChild<QTableView *>(QStringLiteral("lvTimesheet"));
        QVERIFY(table->model()->index(table->model()->rowCount() - 1, 0).data(Qt::FontRole).value<QFont>().bold());
        QList<QBarSet *> sets = ChartSets(dialog);
        QCOMPARE(sets.size(), 2);
        QCOMPARE(sets[0]->label(), QStringLiteral("ann"));
        QCOMPARE(sets[0]->count(), 3); // two weeks and the undated

        dialog.findChild<QComboBox *>(QStringLiteral("cboPerson"))->setCurrentText(QStringLiteral("bob"));
        QCOMPARE(LastRow(dialog), (QStringList{"Total", "", "", "3", "0", "3:00:00", "3.00", "80.00"}));
        // The chart must follow the person filter as the table does: one set is left of the two.
        sets = ChartSets(dialog);
        QCOMPARE(sets.size(), 1);
        QCOMPARE(sets[0]->label(), QStringLiteral("bob"));

        auto *project = dialog.findChild<QComboBox *>(QStringLiteral("cboProject"));
        project->setCurrentText(QStringLiteral("House"));
        dialog.findChild<QComboBox *>(QStringLiteral("cboBy"))->setCurrentText(QStringLiteral("Month"));
        // The filters add up: bob is still chosen, so this row holds his work on House alone,
        // grouped by month. The first column's heading changes with the grouping too.
        QCOMPARE(RowTexts(table, 0), (QStringList{"2026-02", "bob", "House", "1", "0", "1:00:00", "1.00", "20.00"}));
        QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Month"));
    }

    void exportsTheTableAsShown()
    {
        TfrmDLGTimesheet dialog;
        QVERIFY(dialog.LoadTimesheet(FDoc));
        dialog.findChild<QComboBox *>(QStringLiteral("cboBy"))->setCurrentText(QStringLiteral("Day"));
        const QString csv = FFolder->Path(QStringLiteral("hours.csv"));
        // Queued before the click, because the export asks for its target at once.
        TUserSeams::QueueSaveFile(csv);
        dialog.findChild<QPushButton *>(QStringLiteral("btnExport"))->click();
        QCOMPARE(TUserSeams::Asked().last().Kind, TAskedQuestion::SaveFile);
        const QByteArray bytes = ReadFileBytes(csv);
        // The file starts with the UTF-8 byte order mark. The literal is split after it because a
        // hex escape runs on over hex digits, and the D of "Day" would be taken into \xBF. Twenty
        // minutes appear as 0.33 hours.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                                 "Day,Person,Project,Efforts,Without end,Time,Hours,Cost\r\n"
                                 "2026-01-30,ann,House,1,0,0:20:00,0.33,16.67\r\n"));
        // The leading line break proves that the totals start a line of their own, and endsWith
        // that nothing follows them.
        QVERIFY(bytes.endsWith("\r\nTotal,,,7,1,7:40:00,7.67,233.33\r\n"));
    }

    void refusesTheDocumentAsTarget_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("the document") << "";
        QTest::newRow("its backup") << ".gz";
    }
    void refusesTheDocumentAsTarget()
    {
        QFETCH(QString, suffix);
        const QByteArray before = ReadFileBytes(FDoc);
        TfrmDLGTimesheet dialog;
        QVERIFY(dialog.LoadTimesheet(FDoc));
        // Forgets earlier questions, so the count of 2 below covers this click alone: the file
        // dialog and the refusal.
        TUserSeams::ClearAsked();
        TUserSeams::QueueSaveFile(FDoc + suffix);
        dialog.findChild<QPushButton *>(QStringLiteral("btnExport"))->click();
        QCOMPARE(TUserSeams::Asked().size(), 2);
        QCOMPARE(TUserSeams::Asked().last().Kind, TAskedQuestion::Message);
        QVERIFY(TUserSeams::Asked().last().Text.contains(FDoc + suffix));
        QCOMPARE(ReadFileBytes(FDoc), before);
        // Holds for both rows: the refusal must come before a backup is made or a file is created
        // at the chosen path.
        QVERIFY(!QFile::exists(FDoc + ".gz"));
    }

    // "Timesheet..." follows the tools of the Tools menu and of both
    // ribbon panes of tools, and opens the dialog on the window's document.
    void editorCommandOpensIt()
    {
        TfrmEditor editor;
        QVERIFY(editor.LoadDocument(FDoc));
        QAction *command = editor.Action(QStringLiteral("actToolsTimesheet"));
        QVERIFY(command);
        QCOMPARE(editor.findChild<QMenu *>(QStringLiteral("mnuTools"))->actions().last(), command);
        for (const QString &tab : {QStringLiteral("General"), QStringLiteral("Tools")}) {
            const QStringList buttons = RibbonTabButtons(&editor, tab);
            const qsizetype at = buttons.indexOf(QStringLiteral("Timesheet..."));
            // indexOf gives -1 for a missing button, so this also checks that the button is there,
            // with at least one other before it.
            QVERIFY2(at > 0, qPrintable(tab));
            QVERIFY2(buttons.indexOf(QStringLiteral("Add Tag(s) To...")) < at, qPrintable(tab));
        }
        QStringList shown;
        DialogHook<TfrmDLGTimesheet>() = [&shown](TfrmDLGTimesheet &dialog) {
            shown = LastRow(dialog);
            return true;
        };
        TriggerCommand(&editor, "actToolsTimesheet");
        // Matches the totals of a dialog loaded directly from the same file. If the command opened
        // no dialog, shown would still be empty.
        QCOMPARE(shown, (QStringList{"Total", "", "", "7", "1", "7:40:00", "7.67", "233.33"}));
    }
};

QTEST_MAIN(tst_TimesheetDialog)
#include "tst_Timesheet.moc"
