// The tag rules: the merge into the tag list, "Add Tag(s) To..." on one
// value, and the tag editor's list and result.
#include "storage/uBigIni.h"
#include "config/uConfig.h"
#include "views/uTags.h"
#include "uTestHelpers.h"

#include <QtTest>

namespace {

// Makes one row for each value, in the same order, with only the tags column filled. The position
// in the list is therefore the row order the merge sees, and an empty string still makes a row.
QList<TListRow> RowsTagged(const QStringList &values)
{
    QList<TListRow> rows;
    for (const QString &value : values)
        rows.append(MakeRow({{rcTags, value}}));
    return rows;
}

} // namespace

// Qt Test pairs each test with the "_data" slot of the same name and runs it once for each row of
// that table. The column names and types there must match the QFETCH lines, or the run stops.
class TestTags : public QObject
{
    Q_OBJECT

private slots:
    void merge_data();
    void merge();
    void addTagsToValue_data();
    void addTagsToValue();
    void tagEditor_data();
    void tagEditor();
    void mergeIntoConfigKeepsWhatAnotherWindowWrote();
    void managerTags_data();
    void managerTags();
};

void TestTags::merge_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("expected");
    // The \x01 escape ends at the comma, which is no hex digit, so the second value has the pieces
    // "\tc\x01" and "d ". Trimming takes the control character off as well as the tab and the
    // blank.
    QTest::newRow("pieces trimmed and upper-cased") << QStringList() << QStringList{"A, b", "\tc\x01,d "}
                                                    << QStringList{"A", "B", "C", "D"};
    // WORK and HOME meet "work" and "Home" and add nothing; only Garden is new, and it goes to the
    // end in upper case.
    QTest::newRow("existing entries ignore case, keep spelling")
        << QStringList{"work", "Home"} << QStringList{"WORK,HOME,Garden"} << QStringList{"work", "Home", "GARDEN"};
    QTest::newRow("each new tag once, in row order")
        << QStringList() << QStringList{"X,Y", "", "y,x,Z"} << QStringList{"X", "Y", "Z"};
    // "A,,B" brings an empty piece between its commas. The blank in " ,B" trims to the same empty
    // tag, which is already listed by then.
    QTest::newRow("an empty piece is a tag, once") << QStringList{"A"} << QStringList{"A,,B", " ,B"}
                                                   << QStringList{"A", "", "B"};
    QTest::newRow("trailing comma adds no empty tag") << QStringList() << QStringList{"A,"} << QStringList{"A"};
    // É in the list and é in the value stay two different tags, so é is added, and added
    // unchanged.
    QTest::newRow("only ASCII letters fold") << QStringList{"É"} << QStringList{"é,É"} << QStringList{"É", "é"};
}

void TestTags::merge()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, values);
    QFETCH(QStringList, expected);
    // The merge changes list in place; QFETCH made it a copy, so the table row stays as it was.
    MergeRowTags(list, RowsTagged(values));
    QCOMPARE(list, expected);
}

void TestTags::addTagsToValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("expected");
    // The value is not split and joined anew with trimmed pieces: its blank stays, while the new
    // tag follows a bare comma.
    QTest::newRow("spacing of the value kept") << "A, B" << QStringList{"C"} << "A, B,C";
    // The pieces are "A" and " B". They are compared untrimmed here, unlike in the merge, so "B"
    // counts as missing and is appended.
    QTest::newRow("a piece with a blank is not equal") << "A, B" << QStringList{"B"} << "A, B,B";
    QTest::newRow("present in another case") << "A,B" << QStringList{"b"} << "A,B";
    QTest::newRow("value and tags upper-cased") << "a,x" << QStringList{"c", "C"} << "A,X,C";
    QTest::newRow("empty value") << "" << QStringList{"C", "D"} << "C,D";
    // Without dropping the last comma first, the result would be "A,,B,,C".
    QTest::newRow("empty piece kept, trailing comma dropped") << "A,,B," << QStringList{"C"} << "A,,B,C";
    QTest::newRow("nothing ticked") << "A, B" << QStringList() << "A, B";
}

void TestTags::addTagsToValue()
{
    QFETCH(QString, value);
    QFETCH(QStringList, ticked);
    QFETCH(QString, expected);
    QCOMPARE(AddTagsToValue(value, ticked), expected);
}

void TestTags::tagEditor_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("listed");  // what the user leaves in the list
    QTest::addColumn<QString>("result");
    QTest::newRow("pieces trimmed, empty ones kept") << " A , ,b" << QStringList{"A", "", "b"}
                                                     << QStringList{"A", "", "b"} << "A,b";
    // An entry of blanks alone is left out, but " c " keeps its blanks: "A", a comma and " c "
    // give "A, c ".
    QTest::newRow("blanks-only entry dropped, others as listed")
        << "A" << QStringList{"A"} << QStringList{"A", "   ", " c "} << "A, c ";
    QTest::newRow("empty") << "" << QStringList() << QStringList() << "";
}

// The two halves are checked apart: listed is what the result is made from, not what the entries
// of value lead to.
void TestTags::tagEditor()
{
    QFETCH(QString, value);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, listed);
    QFETCH(QString, result);
    QCOMPARE(TagEditorEntries(value), entries);
    QCOMPARE(TagEditorResult(listed), result);
}

void TestTags::mergeIntoConfigKeepsWhatAnotherWindowWrote()
{
    TTempConfig config;
    const QString cfg = config.Path(QStringLiteral("Orlimo.cfg"));
    WriteConfigList(cfg, Cfg::TagList, {QStringLiteral("ALPHA"), QStringLiteral("OLD")});
    // Another window renamed OLD to NEW meanwhile; this window's rows bring
    // WORK and alpha.
    WriteConfigList(cfg, Cfg::TagList, {QStringLiteral("ALPHA"), QStringLiteral("NEW")});
    // The merge has to start from the list in the file, not from one remembered earlier: OLD must
    // not come back, alpha meets ALPHA, and only WORK is added.
    const QStringList merged = MergeTagsIntoConfig(cfg, RowsTagged({"work,alpha"}));
    QCOMPARE(merged, QStringList({"ALPHA", "NEW", "WORK"}));
    QCOMPARE(ReadConfigList(cfg, Cfg::TagList), merged);
}

void TestTags::managerTags_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("added");
    QTest::newRow("upper case") << QStringList{"WORK"} << "home" << "HOME";
    QTest::newRow("already there in other case") << QStringList{"WORK"} << "Work" << QString();
    QTest::newRow("blank") << QStringList{} << "" << QString();
    QTest::newRow("only ASCII letters change") << QStringList{} << "été" << "éTé";
}

void TestTags::managerTags()
{
    QFETCH(QStringList, tags);
    QFETCH(QString, typed);
    QFETCH(QString, added);
    QCOMPARE(NewManagerTag(tags, typed), added);
    // QCOMPARE takes a null and an empty string as equal, so the null that means "nothing to add"
    // needs a check of its own.
    QCOMPARE(NewManagerTag(tags, typed).isNull(), added.isNull());
}

QTEST_GUILESS_MAIN(TestTags)
#include "tst_Tags.moc"
