// The document's trash: what the trash dialog lists, restoring, removing for
// good (a project takes its tasks along) and writing the list back while
// another user changes the same trash.
#include "storage/uBigIni.h"
#include "document/uDocumentLayout.h"
#include "uTestHelpers.h"
#include "uTrashFixture.h"
#include "views/uTrash.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// What a dialog that listed the fixture's trash holds with rows left.
TTrashRows Rows(const QList<int> &remaining)
{
    const QStringList listed = IDs({11, 12, 13, 14, 15});
    return TTrashRows{QSet<QString>(listed.cbegin(), listed.cend()), IDs(remaining)};
}

} // namespace

class tst_Trash : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> FDir;
    QString FDoc;

private slots:
    void init()
    {
        FDir = std::make_unique<QTemporaryDir>();
        qputenv("ORLIMO_CONFIG_DIR", QFile::encodeName(FDir->filePath(QStringLiteral("config"))));
        FDoc = CopyFixture(QStringLiteral("trash.Orlimo"), FDir->filePath(QStringLiteral("Work.Orlimo")));
    }
    void cleanup() { FDir.reset(); }

    void entriesFollowTheTrashList()
    {
        const QList<TTrashEntry> entries = ReadTrashEntries(FDoc);
        QStringList rows;
        for (const TTrashEntry &e : entries)
            rows << QStringList{e.Type, e.Title, e.Author, e.Summary, e.ID}.join(QLatin1Char('|'));
        QCOMPARE(rows, QStringList({
                           "Project|Garden|alice|beds and paths|" + ID(11),
                           "Note|untyped memo|carol|no type stored|" + ID(12),
                           "Task|Fix roof|bob|before winter|" + ID(13),
                           "Note||||" + ID(14), // no section
                           "Idea|Big idea|carol||" + ID(15),
                       }));
        QVERIFY(ReadTrashEntries(FDir->filePath(QStringLiteral("gone.Orlimo"))).isEmpty());
        QVERIFY(!QFile::exists(FDir->filePath(QStringLiteral("gone.Orlimo"))));
    }

    void restoreAppendsInOrderGivenInOneWrite()
    {
        RestoreFromTrash(FDoc, IDs({13, 11}), Rows({15, 14, 12}));
        QCOMPARE(ListOf(FDoc, Doc::Content), IDs({1, 2, 13, 11}));
        QCOMPARE(ListOf(FDoc, Doc::Trash), IDs({15, 14, 12}));
        QCOMPARE(SectionsOf(FDoc), AllSections); // the project keeps its tasks
    }

    void removeErasesSectionsForGood_data()
    {
        QTest::addColumn<QList<int>>("removed");
        QTest::addColumn<QList<int>>("sectionsLeft");
        QTest::newRow("project takes its tasks") << QList<int>{11} << QList<int>{1, 2, 12, 13, 15};
        QTest::newRow("id without a section") << QList<int>{14} << AllSections;
        QTest::newRow("note and task") << QList<int>{13, 12} << QList<int>{1, 2, 11, 15, 21, 22};
    }
    void removeErasesSectionsForGood()
    {
        QFETCH(QList<int>, removed);
        QFETCH(QList<int>, sectionsLeft);
        QList<int> remaining{11, 12, 13, 14, 15};
        for (int n : removed)
            remaining.removeAll(n);
        RemoveFromTrash(FDoc, IDs(removed), Rows(remaining));
        QCOMPARE(SectionsOf(FDoc), sectionsLeft);
        QCOMPARE(ListOf(FDoc, Doc::Trash), IDs(remaining));
        QCOMPARE(ListOf(FDoc, Doc::Content), IDs({1, 2}));
    }

    void storeKeepsWhatAnotherUserChanged()
    {
        // While the dialog is open, another user trashes 2 and restores 13.
        {
            TBigIniFile other(FDoc);
            WriteNumberedList(other, Doc::Content, IDs({1, 13}));
            WriteNumberedList(other, Doc::Trash, IDs({11, 12, 14, 15, 2}));
            other.UpdateFile();
        }
        // The dialog, sorted its own way, writes its rows back.
        StoreTrashList(FDoc, Rows({15, 13, 14, 12, 11}));
        QCOMPARE(ListOf(FDoc, Doc::Trash), IDs({15, 14, 12, 11, 2}));

        // Restoring 13 again does not list it twice; removing it erases nothing.
        RestoreFromTrash(FDoc, IDs({13}), Rows({15, 14, 12, 11}));
        RemoveFromTrash(FDoc, IDs({13}), Rows({15, 14, 12, 11}));
        QCOMPARE(ListOf(FDoc, Doc::Content), IDs({1, 13}));
        QCOMPARE(SectionsOf(FDoc), AllSections);
        QCOMPARE(ListOf(FDoc, Doc::Trash), IDs({15, 14, 12, 11, 2}));
    }

    void eachItemOnceAndNoneInUseErased()
    {
        // An older version listed 13 twice in the trash and left 1 in both
        // lists.
        {
            TBigIniFile older(FDoc);
            WriteNumberedList(older, Doc::Trash, IDs({11, 13, 12, 13, 1}));
            older.UpdateFile();
        }
        QStringList listed, unlisted;
        for (const TTrashEntry &e : ReadTrashEntries(FDoc))
            (e.Unlisted ? unlisted : listed) << e.ID;
        QCOMPARE(listed, IDs({11, 13, 12, 1}));
        QCOMPARE(unlisted, IDs({15})); // dropped from the trash list: offered, not lost
        // Rows the dialog shows twice are written back once.
        const TTrashRows rows{QSet<QString>{ID(11), ID(12), ID(13), ID(1)}, IDs({13, 13, 12, 11, 1})};
        StoreTrashList(FDoc, rows);
        QCOMPARE(ListOf(FDoc, Doc::Trash), IDs({13, 12, 11, 1}));
        // Emptying the trash erases what only the trash holds; the item the
        // index still lists keeps its section.
        RemoveFromTrash(FDoc, IDs({13, 12, 11, 1}), TTrashRows{rows.Listed, {}});
        QCOMPARE(ListOf(FDoc, Doc::Trash), QStringList());
        QCOMPARE(ListOf(FDoc, Doc::Content), IDs({1, 2}));
        QCOMPARE(SectionsOf(FDoc), QList<int>({1, 2, 15}));
    }

    void itemsNoListNamesAreOfferedNeverErasedSilently()
    {
        // A program killed while a new project's dialog was open left its
        // task (31) and another project (32) with its task (33) listed by
        // nothing; 2's section names no list but "Content" lists it.
        {
            TBigIniFile killed(FDoc);
            killed.WriteString(ID(31), Doc::Type, QStringLiteral("Task"));
            killed.WriteString(ID(31), Doc::Title, QStringLiteral("Orphan task"));
            killed.WriteString(ID(32), Doc::Type, QStringLiteral("Project"));
            killed.WriteString(ID(32), Doc::Title, QStringLiteral("Lost project"));
            const QStringList tasks{ID(33)};
            WriteLineList(&killed, ID(32), Doc::ProjectTasks, &tasks);
            killed.WriteString(ID(33), Doc::Type, QStringLiteral("Task"));
            killed.WriteString(ID(33), Doc::Title, QStringLiteral("Its task"));
            killed.UpdateFile();
        }
        QStringList rows;
        for (const TTrashEntry &e : ReadTrashEntries(FDoc))
            if (e.Unlisted)
                rows << e.Type + QLatin1Char('|') + e.Title + QLatin1Char('|') + e.ID;
        QCOMPARE(rows, QStringList({"Task|Orphan task|" + ID(31), "Project|Lost project|" + ID(32)}));

        // Restored: listed in "Content", the trash list untouched.
        const TTrashRows listed{QSet<QString>{ID(11), ID(12), ID(13), ID(14), ID(15), ID(31), ID(32)},
                                IDs({11, 12, 13, 14, 15, 32})};
        RestoreFromTrash(FDoc, IDs({31}), listed);
        QCOMPARE(ListOf(FDoc, Doc::Content), IDs({1, 2, 31}));
        QCOMPARE(ListOf(FDoc, Doc::Trash), IDs({11, 12, 13, 14, 15}));
        // Removed for good: the project takes its task along.
        RemoveFromTrash(FDoc, IDs({32}), TTrashRows{listed.Listed, IDs({11, 12, 13, 14, 15})});
        TBigIniFile ini(FDoc);
        QVERIFY(!ini.SectionExists(ID(32)));
        QVERIFY(!ini.SectionExists(ID(33)));
        QVERIFY(ini.SectionExists(ID(31)));
        QCOMPARE(ListOf(FDoc, Doc::Trash), IDs({11, 12, 13, 14, 15}));
    }

    void anEmptiedProjectLeavesNoIdeaNamingIt()
    {
        // Ideas in the index name the trashed project 11 and the kept task 2.
        {
            TBigIniFile ini(FDoc);
            ini.WriteString(ID(1), QStringLiteral("Project"), ID(11));
            ini.WriteString(ID(15), QStringLiteral("Project"), ID(2));
            ini.UpdateFile();
        }
        RemoveFromTrash(FDoc, IDs({11}), Rows({12, 13, 14, 15}));
        TBigIniFile ini(FDoc);
        QCOMPARE(ini.ReadString(ID(1), QStringLiteral("Project"), QStringLiteral("?")), QString(""));
        QCOMPARE(ini.ReadString(ID(15), QStringLiteral("Project"), QStringLiteral("?")), ID(2));
    }

    void missingFileIsAnErrorAndStaysMissing()
    {
        QVERIFY(QFile::remove(FDoc));
        QVERIFY_THROWS_EXCEPTION(EInOutError, RestoreFromTrash(FDoc, IDs({11}), Rows({12, 13, 14, 15})));
        QVERIFY_THROWS_EXCEPTION(EInOutError, StoreTrashList(FDoc, Rows({11, 12, 13, 14, 15})));
        QVERIFY(!QFile::exists(FDoc));
    }
};

QTEST_GUILESS_MAIN(tst_Trash)
#include "tst_Trash.moc"
