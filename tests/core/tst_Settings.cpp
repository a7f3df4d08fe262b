// The settings record: defaults, a write and read of every key, and the
// rules the recent-files buttons apply to the dialog's list.
#include "storage/uBigIni.h"
#include "config/uConfig.h"
#include "config/uSettings.h"
#include "document/uSystemInfo.h"
#include "uTestHelpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The options with their keys, in one place for the table below.
struct TOption
{
    const char *Section;
    const char *Key;
    // A pointer to a member, so that one table row can read or set its field in whichever
    // TSettings object a test holds.
    bool TSettings::*Field;
};
// The tests below loop over this table, so a new option is covered once it has a row here, and its
// default must then be on.
const TOption Options[] = {
    {"Settings", "ViewFilter", &TSettings::ViewFilter},
    {"Settings", "ViewQuick", &TSettings::ViewQuick},
    {"Orlimo", "Task_Option_CompleteOnSlider", &TSettings::TaskCompleteOnSlider},
    {"Orlimo", "Task_Option_CompleteOnSubTask", &TSettings::TaskCompleteOnSubTask},
    {"Orlimo", "Project_Option_CompleteOnSlider", &TSettings::ProjectCompleteOnSlider},
    {"Orlimo", "Project_Option_CompleteOnSubTask", &TSettings::ProjectCompleteOnSubTask},
    {"Reminders", "DueReminders", &TSettings::DueReminders},
};

// Reads the stored text itself, past ReadSettings, so a wrong key cannot hide behind a reader and
// a writer that agree with each other. The marker tells an absent key from an empty value.
QString RawValue(const QString &path, const char *section, const char *key)
{
    const TBigIniFile ini(path);
    return ini.ReadString(QLatin1String(section), QLatin1String(key), QStringLiteral("<missing>"));
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private:
    // Has to stand before FDir: members are initialised in the order of declaration, and the
    // reference binds to a part of this one.
    TTempConfig FConfig;
    QTemporaryDir &FDir = FConfig.Dir;
    QString FCfg;

private slots:
    void initTestCase() { QVERIFY(FDir.isValid()); }
    // Runs before each test and each data row. Test name and row tag give every run its own
    // folder, so no run reads a file that an earlier one wrote. Only the folder is made, which
    // leaves the file absent until a test writes it.
    void init()
    {
        const QString name = QLatin1String(QTest::currentTestFunction()) + QLatin1String(QTest::currentDataTag());
        FCfg = FDir.filePath(QStringLiteral("cfg-%1/Orlimo.cfg").arg(name));
        QDir().mkpath(QFileInfo(FCfg).path());
    }

    void defaults_data();
    void defaults();
    void eachOptionIsWrittenToItsOwnKey_data();
    void eachOptionIsWrittenToItsOwnKey();
    void authorAndRecentRoundTripKeepingOtherKeys();
    void addRecentPaths_data();
    void addRecentPaths();
    void removeMissingPaths();
};

void TestSettings::defaults_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::newRow("no file") << QByteArray();
    // An empty array that is not null, so the test does write a file, one without any content.
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("other keys only")
        << QByteArray("[Defaults]\r\nLastDir=/tmp/\r\n[OrlimoFAV]\r\nCount=1\r\n1=/a.Orlimo\r\n");
}

void TestSettings::defaults()
{
    QFETCH(QByteArray, content);
    // A null array skips the writing, and ReadSettings then meets a path without a file.
    if (!content.isNull())
        QVERIFY(WriteFileBytes(FCfg, content));
    const TSettings settings = ReadSettings(FCfg);
    QCOMPARE(settings.DefaultAuthor, LoginName());
    // Each option in the table is on when its key is absent, so turning one off has to be stored
    // explicitly.
    for (const TOption &option : Options)
        QVERIFY2(settings.*option.Field, option.Key);
    QVERIFY(settings.Recent.isEmpty());
}

void TestSettings::eachOptionIsWrittenToItsOwnKey_data()
{
    QTest::addColumn<int>("option");
    // The row carries the index into Options and uses the key as its name, so a failure shows
    // which option is wrong.
    for (int i = 0; i < int(std::size(Options)); ++i)
        QTest::newRow(Options[i].Key) << i;
}

// One option off, the others on: only its key reads "0", and it reads back
// into the same field.
void TestSettings::eachOptionIsWrittenToItsOwnKey()
{
    QFETCH(int, option);
    TSettings settings;
    // The others keep the values of a new TSettings, which the loop below expects to be on.
    settings.*Options[option].Field = false;
    WriteSettings(FCfg, settings);

    // Looks at every key, not just the changed one, so an option written to another option's key
    // is caught as well.
    for (int i = 0; i < int(std::size(Options)); ++i)
        QCOMPARE(RawValue(FCfg, Options[i].Section, Options[i].Key), QLatin1String(i == option ? "0" : "1"));
    const TSettings back = ReadSettings(FCfg);
    for (int i = 0; i < int(std::size(Options)); ++i)
        QCOMPARE(back.*Options[i].Field, i != option);
}

void TestSettings::authorAndRecentRoundTripKeepingOtherKeys()
{
    // Mixes keys that TSettings holds with others it does not, such as LastDir and the panel
    // height, to see that writing leaves those in place.
    QVERIFY(WriteFileBytes(FCfg, "[Defaults]\r\nAuthor=Old\r\nLastDir=/home/x/\r\n"
                                 "[OrlimoMRU]\r\nCount=4\r\n1=/a.Orlimo\r\n2=/b.Orlimo\r\n3=/c.Orlimo\r\n4=/d.Orlimo\r\n"
                                 "[Orlimo]\r\nToDo_Panel_Height=300\r\n"
                                 "[OrlimoFAV]\r\nCount=1\r\n1=/fav.Orlimo\r\n"));
    TSettings settings = ReadSettings(FCfg);
    QCOMPARE(settings.DefaultAuthor, QStringLiteral("Old"));
    QCOMPARE(settings.Recent.size(), 4);

    // Letters outside ASCII in both the name and a path check that the text survives the way to
    // the file and back.
    settings.DefaultAuthor = QStringLiteral("Zoë Ångström");
    settings.Recent = {QStringLiteral("/docs/Übersicht.Orlimo"), QStringLiteral("/b.Orlimo")};
    WriteSettings(FCfg, settings);

    const TSettings back = ReadSettings(FCfg);
    QCOMPARE(back.DefaultAuthor, settings.DefaultAuthor);
    QCOMPARE(back.Recent, settings.Recent); // the shorter list leaves no old entries
    // Looks at the entry itself: a smaller Count alone would hide old entries 3 and 4 from a
    // reader while they stayed in the file.
    QCOMPARE(RawValue(FCfg, "OrlimoMRU", "3"), QStringLiteral("<missing>"));
    QCOMPARE(RawValue(FCfg, "Defaults", "LastDir"), QStringLiteral("/home/x/"));
    QCOMPARE(RawValue(FCfg, "Orlimo", "ToDo_Panel_Height"), QStringLiteral("300"));
    QCOMPARE(ReadConfigList(FCfg, Cfg::FavouriteList), QStringList{QStringLiteral("/fav.Orlimo")});
}

void TestSettings::addRecentPaths_data()
{
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("appended at the end")
        << QStringList{"/a.Orlimo"} << QStringList{"/b.Orlimo", "/c.Orlimo"}
        << QStringList{"/a.Orlimo", "/b.Orlimo", "/c.Orlimo"};
    // The entry already there keeps both its spelling and its place; choosing the file again does
    // not move it to the end.
    QTest::newRow("present in other letter case")
        << QStringList{"/Docs/Plan.Orlimo", "/a.Orlimo"} << QStringList{"/docs/PLAN.orlimo"}
        << QStringList{"/Docs/Plan.Orlimo", "/a.Orlimo"};
    // The paths are also compared with those just added, so the second spelling is dropped
    // although the list was empty at the start.
    QTest::newRow("twice in one choice") << QStringList{} << QStringList{"/x.Orlimo", "/X.Orlimo"}
                                         << QStringList{"/x.Orlimo"};
}

void TestSettings::addRecentPaths()
{
    QFETCH(QStringList, list);
    QFETCH(QStringList, paths);
    QFETCH(QStringList, expected);
    // Changes the list in place; QFETCH has made a local copy, so the row's own data stays as it
    // was.
    AddRecentPaths(list, paths);
    QCOMPARE(list, expected);
}

void TestSettings::removeMissingPaths()
{
    const QString here = FDir.filePath(QStringLiteral("here.Orlimo"));
    const QString alsoHere = FDir.filePath(QStringLiteral("also here.Orlimo"));
    QVERIFY(WriteFileBytes(here, "[Content]\r\nCount=0\r\n"));
    QVERIFY(WriteFileBytes(alsoHere, "[Content]\r\nCount=0\r\n"));
    const QString gone = FDir.filePath(QStringLiteral("gone.Orlimo"));
    const QString folder = FDir.filePath(QStringLiteral("folder.Orlimo"));
    // A folder whose name looks like a document exists on disk but is not a file, so a plain test
    // for existence would wrongly keep it.
    QVERIFY(QDir().mkpath(folder));

    // Missing paths stand at the start, between and at the end, one of them twice, so a loop that
    // skips an entry after removing one would leave something behind.
    QStringList list{gone, here, gone, folder, alsoHere, FDir.filePath(QStringLiteral("gone too.Orlimo"))};
    RemoveMissingPaths(list);
    // The two files that remain keep their order. The extra parentheses stop the macro from
    // splitting the list at its comma.
    QCOMPARE(list, (QStringList{here, alsoHere}));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_Settings.moc"
