// The configuration file: its place, defaults, list rules and start-up
// cleaning, and several writers at once.
#include "storage/uBigIni.h"
#include "config/uConfig.h"
#include "config/uExampleCopy.h"
#include "document/uSystemInfo.h"
#include "uTestHelpers.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

// Runs the configuration functions against real files under one temporary folder and checks what
// they leave there. init() runs before each test function, and again for each data row, and points
// FCfg at a path named after the function, so the tests share FDir but not a configuration. Most
// tests change the file through one call and look at it through another, so the file itself
// carries the state between the steps. Two tests set an environment variable and unset it at their
// end; the others hand the path in.
class TestConfig : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    QString FCfg;
    // Existing documents to put on the lists.
    QStringList MakeDocuments(int n, const QString &stem)
    {
        QStringList docs;
        for (int i = 0; i < n; ++i) {
            // The stem keeps the documents of different tests apart in the shared folder: stem
            // "recent" and i = 2 give recent2.Orlimo. The files have to exist, since the recent
            // list drops entries whose document is gone.
            const QString p = FDir.filePath(QStringLiteral("%1%2.Orlimo").arg(stem).arg(i));
            WriteFileBytes(p, "[Users]\r\nCount=0\r\n");
            docs << p;
        }
        return docs;
    }

private slots:
    void init()
    {
        // currentTestFunction() gives the name without the data tag, so all rows of defaults()
        // work on the same file. Only the folder is made here; the file itself must stay absent
        // for freshProfileStart().
        FCfg = FDir.filePath(QStringLiteral("cfg-%1/Orlimo.cfg").arg(QTest::currentTestFunction()));
        QDir().mkpath(QFileInfo(FCfg).path());
    }
    void configPathHonoursOverride();
    void defaults_data();
    void defaults();
    void freshProfileStart();
    void startCleansLists();
    void recentListRules();
    void favouriteListRules();
    void removeFromRecentAndHistory();
    void writersDoNotLoseEachOthersChanges();
    void exampleOpensAsTheUsersCopy();
    void settingsReadWithoutThrowing();
};

void TestConfig::configPathHonoursOverride()
{
    // Three levels, none of them there yet, so the check below shows that ConfigPath() makes the
    // whole chain and not just the last folder.
    const QString dir = FDir.filePath(QStringLiteral("a/b/c"));
    qputenv("ORLIMO_CONFIG_DIR", dir.toUtf8());
    QCOMPARE(ConfigPath(), dir + QStringLiteral("/Orlimo.cfg"));
    QVERIFY(QFileInfo(dir).isDir()); // created with its parents
    qunsetenv("ORLIMO_CONFIG_DIR");
    // Without the variable the start of the path depends on the machine, so only its end is
    // compared.
    QVERIFY(ConfigPath().endsWith(QStringLiteral("/Orlimo/Orlimo.cfg")));
}

// Expected values are text, as ReadConfigText answers them: a Bool that is on by default reads as
// "1". The first two rows are worked out at run time because they depend on the user running the
// test.
void TestConfig::defaults_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("author") << "Author" << LoginName();
    QTest::newRow("last dir") << "LastDir" << ShellFolder(QStringLiteral("Personal"));
    QTest::newRow("view filter") << "ViewFilter" << "1";
    QTest::newRow("view quick") << "ViewQuick" << "1";
    QTest::newRow("task slider") << "Task_Option_CompleteOnSlider" << "1";
    QTest::newRow("task sub-task") << "Task_Option_CompleteOnSubTask" << "1";
    QTest::newRow("task panel") << "ToDo_Panel_Height" << "260";
    QTest::newRow("project slider") << "Project_Option_CompleteOnSlider" << "1";
    QTest::newRow("project sub-task") << "Project_Option_CompleteOnSubTask" << "1";
    QTest::newRow("project panel") << "Project_Panel_Height" << "260";
}

void TestConfig::defaults()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const auto &all = Cfg::AllKeys();
    // The table holds pointers and the search gives an iterator, hence **it below for the key
    // itself.
    const auto it = std::find_if(all.cbegin(), all.cend(), [&](const TConfigKey *k) { return key == QLatin1String(k->Key); });
    QVERIFY(it != all.cend());
    // The rows share one file, but each row reads its own key before writing it, so this still
    // sees the default.
    QCOMPARE(ReadConfigText(FCfg, **it), expected);
    // The written value differs from the default (false against true, 300 against 260), so reading
    // it back cannot be mistaken for the default. Text keys get only the check above.
    if ((*it)->Kind == TConfigKey::Bool) {
        QVERIFY(ReadConfigBool(FCfg, **it));
        WriteConfigBool(FCfg, **it, false);
        QVERIFY(!ReadConfigBool(FCfg, **it));
    } else if ((*it)->Kind == TConfigKey::Integer) {
        QCOMPARE(ReadConfigInt(FCfg, **it), 260);
        WriteConfigInt(FCfg, **it, 300);
        QCOMPARE(ReadConfigInt(FCfg, **it), 300);
    }
}

void TestConfig::freshProfileStart()
{
    QVERIFY(!QFile::exists(FCfg));
    const TStartConfig start = StartConfig(FCfg);
    QCOMPARE(start.DefaultAuthor, LoginName());
    QVERIFY(start.LastDir.endsWith(QDir::separator()));
    QStringList sections;
    TBigIniFile ini(FCfg);
    ini.ReadSections(sections);
    // The first start writes the history and recent sections, in this order and each with Count=0.
    // A new list or another order in StartConfig has to be followed here.
    QCOMPARE(sections, QStringList({"Orlimo_SubjectsMRU", "Orlimo_Categories", "Orlimo_FolderMRU", "OrlimoMRU",
                                    "Orlimo_UserMRU", "Orlimo_PlatformMRU", "Orlimo_DevPlatformMRU"}));
    for (const QString &s : sections)
        QCOMPARE(ini.ReadString(s, "Count", ""), QStringLiteral("0"));
    // The defaults answered above are not stored: the section appears only once WriteStartConfig
    // has something to put in it.
    QVERIFY(!ini.SectionExists("Defaults"));
    // Stored without a trailing separator on purpose: StartConfig adds it when reading, so callers
    // can append a file name directly.
    WriteStartConfig(FCfg, {QStringLiteral("Ann"), QStringLiteral("/home/ann/docs")});
    const TStartConfig again = StartConfig(FCfg);
    QCOMPARE(again.DefaultAuthor, QStringLiteral("Ann"));
    QCOMPARE(again.LastDir, QStringLiteral("/home/ann/docs") + QDir::separator());
}

void TestConfig::startCleansLists()
{
    const QStringList docs = MakeDocuments(2, "start");
    WriteConfigList(FCfg, Cfg::SubjectHistory, {"beta", "", "Alpha", "  "});
    // An ordinal sort would put "Linux" first, as capitals come before small letters; the expected
    // "amiga", "Linux" shows that case is ignored.
    WriteConfigList(FCfg, Cfg::PlatformHistory, {"Linux", "amiga"});
    // Two of the four entries must go: gone.Orlimo was never created, and FDir.path() exists but
    // is a folder. The rest stay in the given order, docs[1] first, because this list is ordered
    // by use and not by name.
    WriteConfigList(FCfg, Cfg::RecentList, {docs[1], FDir.filePath("gone.Orlimo"), docs[0], FDir.path()});
    WriteConfigList(FCfg, Cfg::TagList, {"Z", "", "A"}); // not a history list: untouched
    StartConfig(FCfg);
    QCOMPARE(ReadConfigList(FCfg, Cfg::SubjectHistory), QStringList({"Alpha", "beta"}));
    QCOMPARE(ReadConfigList(FCfg, Cfg::PlatformHistory), QStringList({"amiga", "Linux"}));
    QCOMPARE(ReadConfigList(FCfg, Cfg::RecentList), QStringList({docs[1], docs[0]})); // order kept
    QCOMPARE(ReadConfigList(FCfg, Cfg::TagList), QStringList({"Z", "", "A"}));
}

void TestConfig::recentListRules()
{
    const QStringList docs = MakeDocuments(33, "recent");
    for (int i = 0; i < 30; ++i)
        AddToRecent(FCfg, docs[i]);
    QCOMPARE(ReadConfigList(FCfg, Cfg::RecentList).size(), 30);
    AddToRecent(FCfg, docs[30]);
    // One entry over 30 is still left alone; the cut comes with the next addition.
    QCOMPARE(ReadConfigList(FCfg, Cfg::RecentList).size(), 31);
    AddToRecent(FCfg, docs[31]);
    QStringList list = ReadConfigList(FCfg, Cfg::RecentList);
    QCOMPARE(list.size(), 30);
    QCOMPARE(list.first(), docs[31]);
    // Newest first, the 32nd addition leaves docs[31] down to docs[2], which is 30 entries;
    // docs[0] and docs[1] fell off the end.
    QCOMPARE(list.last(), docs[2]);
    // Known in another letter case: moved to the top, not added twice.
    AddToRecent(FCfg, docs[10].toUpper());
    list = ReadConfigList(FCfg, Cfg::RecentList);
    QCOMPARE(list.size(), 30);
    // The entry keeps the spelling it was first added with, not the upper-case one just passed in.
    QCOMPARE(list.first(), docs[10]);
    // A vanished document leaves the list at the next addition.
    QFile::remove(docs[20]);
    // docs[31] is already listed, so this call brings no new entry, yet it still sweeps out the
    // missing document.
    AddToRecent(FCfg, docs[31]);
    QVERIFY(!ReadConfigList(FCfg, Cfg::RecentList).contains(docs[20]));
}

void TestConfig::favouriteListRules()
{
    const QStringList docs = MakeDocuments(38, "fav");
    for (int i = 0; i < 36; ++i)
        AddToFavourites(FCfg, docs[i]);
    // The same rule as for the recent list with a higher limit: 36 entries are tolerated, and the
    // 37th addition cuts the list to 35.
    QCOMPARE(ReadConfigList(FCfg, Cfg::FavouriteList).size(), 36);
    AddToFavourites(FCfg, docs[36]);
    const QStringList list = ReadConfigList(FCfg, Cfg::FavouriteList);
    QCOMPARE(list.size(), 35);
    QCOMPARE(list.first(), docs[36]);
    // Adding a favourite must not count as opening the document.
    QVERIFY(ReadConfigList(FCfg, Cfg::RecentList).isEmpty());
}

void TestConfig::removeFromRecentAndHistory()
{
    const QStringList docs = MakeDocuments(2, "rm");
    AddToRecent(FCfg, docs[0]);
    AddToRecent(FCfg, docs[1]);
    RemoveFromRecent(FCfg, docs[0].toUpper());
    QCOMPARE(ReadConfigList(FCfg, Cfg::RecentList), QStringList({docs[1]}));
    // A history grows at its end, unlike the recent list. "WORK" matches "Work" without regard to
    // case and changes nothing, and the empty text is skipped, so two of the four calls leave an
    // entry.
    AddToHistory(FCfg, Cfg::FolderHistory, "Work");
    AddToHistory(FCfg, Cfg::FolderHistory, "WORK");
    AddToHistory(FCfg, Cfg::FolderHistory, "");
    AddToHistory(FCfg, Cfg::FolderHistory, "Home");
    QCOMPARE(ReadConfigList(FCfg, Cfg::FolderHistory), QStringList({"Work", "Home"}));
}

void TestConfig::writersDoNotLoseEachOthersChanges()
{
    // Four writers at once, each adding its own entries and settings: every
    // change is there afterwards.
    auto writer = [this](int w) {
        // The entries run from w0-0 to w3-24, all different, so none is dropped as a duplicate and
        // 4 x 25 = 100 must remain. A writer that saved a list read before another's change would
        // lower that count.
        for (int i = 0; i < 25; ++i)
            AddToHistory(FCfg, Cfg::SubjectHistory, QStringLiteral("w%1-%2").arg(w).arg(i));
        WriteConfigInt(FCfg, w % 2 ? Cfg::ToDoPanelHeight : Cfg::ProjectPanelHeight, 100 + w);
    };
    std::vector<std::thread> threads;
    for (int w = 0; w < 4; ++w)
        threads.emplace_back(writer, w);
    // All writers must be done before the file is read, and before the test returns, as a
    // std::thread destroyed while joinable ends the program.
    for (auto &t : threads)
        t.join();
    QCOMPARE(ReadConfigList(FCfg, Cfg::SubjectHistory).size(), 100);
    QVERIFY(ReadConfigInt(FCfg, Cfg::ToDoPanelHeight) > 100);
    QVERIFY(ReadConfigInt(FCfg, Cfg::ProjectPanelHeight) >= 100);
}

void TestConfig::settingsReadWithoutThrowing()
{
    // A configuration that cannot be read (a folder in its place) answers
    // the table's defaults, and an empty list, with one line of warning.
    QVERIFY(QDir().mkpath(FCfg));
    // ignoreMessage() covers a single message and fails the test if it does not come, so it is set
    // anew before each read and proves that each one warns.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Orlimo: setting .* not read from ")));
    QCOMPARE(SettingInt(FCfg, Cfg::ToDoPanelHeight), 260);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Orlimo: setting .* not read from ")));
    QCOMPARE(SettingBool(FCfg, Cfg::ViewFilter), true);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Orlimo: setting OrlimoTags not read")));
    QCOMPARE(SettingList(FCfg, Cfg::TagList), QStringList());
    // A readable one answers what it holds.
    const QString ok = FDir.filePath(QStringLiteral("ok.cfg"));
    // A second path is needed because FCfg is a folder by now.
    WriteConfigInt(ok, Cfg::ToDoPanelHeight, 300);
    QCOMPARE(SettingInt(ok, Cfg::ToDoPanelHeight), 300);
}

QTEST_GUILESS_MAIN(TestConfig)
void TestConfig::exampleOpensAsTheUsersCopy()
{
    // On Unix QStandardPaths takes the data folder from this variable, so the copy lands in the
    // temporary folder and not in the user's own data. It has to be set before the first call.
    qputenv("XDG_DATA_HOME", QFile::encodeName(FDir.filePath(QStringLiteral("data"))));
    const QString shipped = FDir.filePath(QStringLiteral("Welcome.Orlimo"));
    WriteFileBytes(shipped, "[Content]\r\nCount=0\r\n");
    // Copying a file normally carries its permissions along, so a read-only original shows that
    // the copy is made writable on purpose.
    QFile::setPermissions(shipped, QFileDevice::ReadOwner);

    const QString copy = UserExampleCopy(shipped);
    QCOMPARE(QFileInfo(copy).dir().path(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QCOMPARE(ReadFileBytes(copy), QByteArray("[Content]\r\nCount=0\r\n"));
    QVERIFY(QFileInfo(copy).isWritable());
    // The user's changes stay: the copy is made once.
    WriteFileBytes(copy, "[Content]\r\nCount=1\r\n1={A}\r\n");
    // The second call finds the copy and returns the same path. Copying again here would replace
    // the Count=1 document with the shipped one and lose the user's work.
    QCOMPARE(UserExampleCopy(shipped), copy);
    QCOMPARE(ReadFileBytes(copy), QByteArray("[Content]\r\nCount=1\r\n1={A}\r\n"));
    QCOMPARE(ReadFileBytes(shipped), QByteArray("[Content]\r\nCount=0\r\n"));
    qunsetenv("XDG_DATA_HOME");
}

#include "tst_Config.moc"
