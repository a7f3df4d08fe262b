// A document's properties: the defaults a document without them shows, what
// OK writes and keeps, and the category list both category boxes share.
#include "storage/uBigIni.h"
#include "config/uConfig.h"
#include "views/uDocumentProperties.h"
#include "uTestHelpers.h"
#include "document/uValueText.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The sample document behind most tests here. It mixes what OK may change (title, author, notes,
// display note) with what it must leave alone (creator, users, the note's own section), so an edit
// here also moves the expected lists below. Dates are day first: 01/12/2026 is 1 December.
const QByteArray Stored = "[Properties]\r\n"
                          "Title=Plans\r\n"
                          "Author=alice\r\n"
                          "Summary=What we plan\r\n"
                          "Category=Work\r\n"
                          "Sub-Category=Q3\r\n"
                          "CreatedBy=carol\r\n"
                          "CreatedDate=01/12/2026 09:00:00\r\n"
                          "ModifiedBy=bob\r\n"
                          "ModifiedDate=02/12/2026 09:00:00\r\n"
                          "DisplayNote={00000000-0000-0000-0000-000000000001}\r\n"
                          "\r\n"
                          "[Properties_Notes]\r\n"
                          "Count=3\r\n"
                          "1=first\r\n"
                          "2=second\r\n"
                          "3=third\r\n"
                          "\r\n"
                          "[Users]\r\n"
                          "Count=2\r\n"
                          "1=carol\r\n"
                          "2=bob\r\n"
                          "\r\n"
                          "[{00000000-0000-0000-0000-000000000001}]\r\n"
                          "Type=Note\r\n"
                          "Title=Start here\r\n";

// Gives a section's raw lines in file order, so a comparison also catches an added, lost or moved
// key. The lines come as string_views, which carry no end mark and own no text, so each is copied
// by length into a QString while ini is still alive.
QStringList SectionLines(const QString &path, const QString &section)
{
    TBigIniFile ini(path);
    QStringList lines;
    for (std::string_view line : ini.SectionLines(section))
        lines << QString::fromUtf8(line.data(), qsizetype(line.size()));
    return lines;
}

} // namespace

// Most tests take the path of the properties dialog without opening it: put a document on disk,
// read it into a TDocumentProperties, change fields as the user would, write it back and compare
// the file. The user's name and the time are passed in, so results do not depend on who runs the
// tests or when.
class TestDocumentProperties : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TTempConfig> FDir;
    // A fixed clock for reading and writing. The 15th cannot be taken for a month, so swapped day
    // and month would show.
    const QDateTime FNow{QDate(2026, 12, 15), QTime(10, 30, 0)};

    QString Path(const QString &name) const { return FDir->Path(name); }

private slots:
    void init()
    {
        FDir = std::make_unique<TTempConfig>();
        // Dates are written as text in the document's locale. The expected strings need the
        // British order, 15/12/2026, whatever the machine is set to; cleanup() restores the
        // system's locale even after a failed test.
        SetDocLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    }
    void cleanup()
    {
        SetDocLocale(QLocale::system());
        FDir.reset();
    }
    void readShowsStoredValuesOrDefaults_data();
    void readShowsStoredValuesOrDefaults();
    void okWritesTheEditedKeysOnly_data();
    void okWritesTheEditedKeysOnly();
    void notesLinesRoundTrip_data();
    void notesLinesRoundTrip();
    void okOnAVanishedDocumentRecreatesNothing();
    void closingAddsCategoriesToHistory_data();
    void closingAddsCategoriesToHistory();
    void usersSortIgnoringCaseStably();
};

void TestDocumentProperties::readShowsStoredValuesOrDefaults_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("expected"); // title, author, created by, created date, display note, notes, users

    const QString now = QStringLiteral("15/12/2026 10:30:00");
    // The title falls back to the file name without its last suffix only: "Road map.v2.Orlimo"
    // gives "Road map.v2". The users have a section of their own and are still read from it.
    QTest::newRow("without Properties")
        << QStringLiteral("Road map.v2.Orlimo") << QByteArray("[Users]\r\nCount=1\r\n1=bob\r\n")
        << QStringList{QStringLiteral("Road map.v2"), QStringLiteral("Default Author"), QStringLiteral("me"), now,
                       QString(), QString(), QStringLiteral("bob")};
    QTest::newRow("stored") << QStringLiteral("Road map.Orlimo") << Stored
                            << QStringList{QStringLiteral("Plans"), QStringLiteral("alice"), QStringLiteral("carol"),
                                           QStringLiteral("01/12/2026 09:00:00"),
                                           QStringLiteral("{00000000-0000-0000-0000-000000000001}"),
                                           QStringLiteral("first|second|third"), QStringLiteral("carol|bob")};
}

void TestDocumentProperties::readShowsStoredValuesOrDefaults()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, expected);
    const QString path = Path(fileName);
    QVERIFY(WriteFileBytes(path, bytes));

    const TDocumentProperties p = ReadDocumentProperties(path, QStringLiteral("Default Author"), QStringLiteral("me"), FNow);
    // The fields are put into one list, in the order given at the "expected" column, so that one
    // comparison covers both rows.
    const QStringList got{p.Title, p.Author, p.CreatedBy, p.CreatedDate, p.DisplayNote,
                          p.Notes.join(QLatin1Char('|')), p.Users.join(QLatin1Char('|'))};
    QCOMPARE(got, expected);
    // "Modified" is always who looks now, never what the file holds.
    QCOMPARE(p.ModifiedBy, QStringLiteral("me"));
    QCOMPARE(p.ModifiedDate, DateTimeToText(FNow));
    QCOMPARE(ReadFileBytes(path), bytes); // reading writes nothing
}

void TestDocumentProperties::okWritesTheEditedKeysOnly_data()
{
    QTest::addColumn<QString>("displayNote");
    QTest::newRow("note chosen") << QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    // Clearing the note must leave the line "DisplayNote=" with nothing after it, not remove the
    // key.
    QTest::newRow("cleared") << QString();
}

void TestDocumentProperties::okWritesTheEditedKeysOnly()
{
    QFETCH(QString, displayNote);
    const QString path = Path(QStringLiteral("Plans.Orlimo"));
    QVERIFY(WriteFileBytes(path, Stored));

    // No default author is needed, as the document stores one.
    TDocumentProperties p = ReadDocumentProperties(path, QString(), QStringLiteral("me"), FNow);
    p.Title = QStringLiteral("New plans");
    p.Author = QStringLiteral("dave");
    p.Summary = QString();
    p.Category = QStringLiteral("Home");
    p.SubCategory = QStringLiteral("Garden");
    p.DisplayNote = displayNote;
    p.Notes = QStringList{QStringLiteral("only line")};
    // What the dialog only shows must not reach the file.
    p.CreatedBy = QStringLiteral("intruder");
    p.CreatedDate = QStringLiteral("01/01/2000 00:00:00");
    p.Users = QStringList{QStringLiteral("intruder")};
    // The writer's name and time come from these arguments and not from p, where ModifiedBy is
    // "me" from the reading. 60 seconds after 10:30:00 gives the expected 10:31:00.
    WriteDocumentProperties(path, p, QStringLiteral("erin"), FNow.addSecs(60));

    // The whole section is compared: the keys keep their places, the emptied Summary stays as a
    // line, and the creator is still carol although p says otherwise.
    QCOMPARE(SectionLines(path, QStringLiteral("Properties")),
             (QStringList{QStringLiteral("Title=New plans"), QStringLiteral("Author=dave"), QStringLiteral("Summary="),
                          QStringLiteral("Category=Home"), QStringLiteral("Sub-Category=Garden"),
                          QStringLiteral("CreatedBy=carol"), QStringLiteral("CreatedDate=01/12/2026 09:00:00"),
                          QStringLiteral("ModifiedBy=erin"), QStringLiteral("ModifiedDate=15/12/2026 10:31:00"),
                          QStringLiteral("DisplayNote=") + displayNote}));
    QCOMPARE(SectionLines(path, QStringLiteral("Properties_Notes")),
             (QStringList{QStringLiteral("Count=1"), QStringLiteral("1=only line")}));
    QCOMPARE(SectionLines(path, QStringLiteral("Users")),
             (QStringList{QStringLiteral("Count=2"), QStringLiteral("1=carol"), QStringLiteral("2=bob")}));
    QCOMPARE(SectionLines(path, QStringLiteral("{00000000-0000-0000-0000-000000000001}")),
             (QStringList{QStringLiteral("Type=Note"), QStringLiteral("Title=Start here")}));
}

void TestDocumentProperties::notesLinesRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // Empty text gives no line at all, not one empty line.
    QTest::newRow("empty") << QString() << QStringList();
    // The final line break counts: four breaks give five lines, the last of them empty. Leading
    // blanks and the tab stay, as the text is the user's own.
    QTest::newRow("blank lines and blanks kept")
        << QStringLiteral("  indented\n\nkey=value\n\ttab\n")
        << QStringList{QStringLiteral("  indented"), QString(), QStringLiteral("key=value"), QStringLiteral("\ttab"),
                       QString()};
    // \r\n is one line end and a lone \r is one too, so "a\r\nb\rc" gives three lines without an
    // empty one between a and b.
    QTest::newRow("carriage returns end lines")
        << QStringLiteral("a\r\nb\rc") << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    QTest::newRow("non-ASCII") << QStringLiteral("Größe ✓") << QStringList{QStringLiteral("Größe ✓")};
}

void TestDocumentProperties::notesLinesRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(TextLines(text), lines);

    const QString path = Path(QStringLiteral("Notes.Orlimo"));
    QVERIFY(WriteFileBytes(path, Stored));
    TDocumentProperties p = ReadDocumentProperties(path, QString(), QString(), FNow);
    // In the file each line follows its number and an equals sign, so "key=value" is stored as
    // 3=key=value and must be split at the first sign only. Blank lines need their number as well,
    // or the count would no longer fit.
    p.Notes = TextLines(text);
    WriteDocumentProperties(path, p, QStringLiteral("me"), FNow);
    const TDocumentProperties back = ReadDocumentProperties(path, QString(), QString(), FNow);
    QCOMPARE(back.Notes, lines);
    // LinesText() has to undo TextLines() exactly, the last empty line included; otherwise notes
    // would change just by being shown and saved.
    QCOMPARE(TextLines(LinesText(back.Notes)), lines);
}

void TestDocumentProperties::okOnAVanishedDocumentRecreatesNothing()
{
    const QString path = Path(QStringLiteral("Gone.Orlimo"));
    QVERIFY(WriteFileBytes(path, Stored));
    // Read while the document still exists, as an open dialog would have done, and then removed
    // before OK.
    const TDocumentProperties p = ReadDocumentProperties(path, QString(), QString(), FNow);
    QVERIFY(QFile::remove(path));
    QVERIFY_THROWS_EXCEPTION(EInOutError, WriteDocumentProperties(path, p, QStringLiteral("me"), FNow));
    // The exception alone is not enough: a writer that creates the file first and fails later
    // would leave a stub holding only properties.
    QVERIFY(!QFileInfo::exists(path));
}

void TestDocumentProperties::closingAddsCategoriesToHistory_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("subCategory");
    QTest::addColumn<QStringList>("expected");

    const QStringList stored{QStringLiteral("Work"), QStringLiteral("Home")};
    QTest::newRow("both new, in order") << stored << QStringLiteral("Travel") << QStringLiteral("Europe")
                                        << QStringList{QStringLiteral("Work"), QStringLiteral("Home"),
                                                       QStringLiteral("Travel"), QStringLiteral("Europe")};
    QTest::newRow("listed ignoring case keeps its spelling")
        << stored << QStringLiteral("WORK") << QStringLiteral("home") << stored;
    QTest::newRow("empty names skipped") << stored << QString() << QStringLiteral("Garden")
                                         << QStringList{QStringLiteral("Work"), QStringLiteral("Home"),
                                                        QStringLiteral("Garden")};
    // The two names are added one after the other, so "BOOKS" already meets the "Books" just
    // added. Checking both against the stored list alone would add it twice.
    QTest::newRow("sub-category same as new category")
        << QStringList() << QStringLiteral("Books") << QStringLiteral("BOOKS") << QStringList{QStringLiteral("Books")};
}

void TestDocumentProperties::closingAddsCategoriesToHistory()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, category);
    QFETCH(QString, subCategory);
    QFETCH(QStringList, expected);
    const QString config = ConfigPath();
    // Written for each row, the empty list included, so the start of a row does not depend on what
    // was there before.
    WriteConfigList(config, Cfg::CategoryHistory, stored);

    AddCategoriesToHistory(config, category, subCategory);
    QCOMPARE(ReadCategoryHistory(config), expected);
    // Read a second time by the section's literal name, which ties the shared category list to the
    // place where existing configurations keep it. Renaming the section would lose users'
    // categories.
    QCOMPARE(ReadConfigList(config, QStringLiteral("Orlimo_Categories")), expected);
}

void TestDocumentProperties::usersSortIgnoringCaseStably()
{
    // Names that differ only in case count as equal and keep their input order: "alice" came
    // before "Alice" and "Bob" before "bob". An unstable sort could swap them from one run of the
    // list to the next.
    QCOMPARE(SortedUsers({"carol", "Bob", "alice", "bob", "Alice"}),
             QStringList({"alice", "Alice", "Bob", "bob", "carol"}));
}

QTEST_GUILESS_MAIN(TestDocumentProperties)
#include "tst_DocumentProperties.moc"
