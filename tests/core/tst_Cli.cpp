// orlimo-cli: output formats, exit codes, that list and search never
// write, and that add writes one item or nothing.
#include "document/uBackup.h"
#include "document/uSystemInfo.h"
#include "document/uValueText.h"
#include "items/uListRecord.h"
#include "storage/uFileLock.h"
#include "uTestHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// How orlimo-cli is run for a test.
struct TRunWith
{
    QByteArray Input;                  // standard input (always closed)
    QHash<QString, QString> Variables; // environment set for the run
    // As a user file permissions bind: the superuser runs it as nobody.
    bool AsNobody = false;
    // Files may grow no larger than this (0: no limit): a full disk, as
    // far as the writer can tell, without filling one.
    qint64 FileSizeLimit = 0;
};

// Each test starts the real program as a child process through Run and judges it from outside: by
// exit code, by both output streams and by the bytes left on disk. QtTest calls initTestCase
// before the other slots, so FDoc and the settings folder exist by the time the data functions put
// FDoc into their rows. Tests that add an item work on a copy in a folder from NewFolder, since
// the row counts checked on FDoc hold only while it stays unchanged.
class TestCli : public QObject
{
    Q_OBJECT

private:
    // Holds every file the tests create, and is removed with its contents when the test object
    // goes. That removal needs folders that can be written, which is why addRefuses gives
    // permissions back.
    QTemporaryDir FDir;
    // Shared by the tests that only read. An add on it would change the five lines listAsTable
    // expects and the four objects listAsJson expects.
    QString FDoc;
    struct TRun
    {
        // 0, 2, 3 and 4 are the codes the rows expect. 125 comes from Run's own setup in the
        // child, when rights could not be dropped or the size limit could not be set, so it fails
        // every comparison.
        int Code;
        QString Out, Err;
    };
    // The child gets a copy of this process's environment, taken anew at each call, so what
    // initTestCase sets with qputenv reaches it. Both streams are read after the program has ended
    // or 60 seconds have passed; QProcess collects them while it waits, so long output does not
    // block the child.
    TRun Run(const QStringList &args, const TRunWith &with = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // An insert replaces an inherited value, which lets one run point ORLIMO_CONFIG_DIR or
        // LC_ALL elsewhere without touching the runs after it.
        for (auto it = with.Variables.cbegin(); it != with.Variables.cend(); ++it)
            env.insert(it.key(), it.value());
        p.setProcessEnvironment(env);
        // Only the superuser needs the switch and is able to make it. For an ordinary user the
        // file permissions already bind, and setuid to another user would fail.
        const bool asNobody = with.AsNobody && ::getuid() == 0;
        const rlim_t sizeLimit = rlim_t(with.FileSizeLimit);
        // Runs in the child after the fork and before the program is loaded, so the test process
        // keeps its own rights and limits. The values are captured by copy, and failure leaves by
        // _exit so that the parent's exit handlers and buffered output are not run a second time.
        p.setChildProcessModifier([asNobody, sizeLimit] {
            // The user is changed last: once setuid has given up the superuser's rights, the calls
            // that clear the groups and set the group would be refused.
            if (asNobody && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(125);
            if (sizeLimit > 0) {
                // A write past the limit then fails with EFBIG instead of
                // ending the program.
                ::signal(SIGXFSZ, SIG_IGN);
                // Soft and hard limit are the same, so the program cannot raise it again. Both the
                // limit and the ignored signal survive the exec and are in force from the
                // program's first instruction.
                const struct rlimit limit{sizeLimit, sizeLimit};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                    ::_exit(125);
            }
        });
        p.start(QStringLiteral(ORLIMO_CLI_PATH), args);
        p.waitForStarted();
        p.write(with.Input);
        // The channel closes once the pending input has been written, and the program then sees
        // the end of its input. Without this an add with "--content -" would wait for more until
        // the time runs out.
        p.closeWriteChannel();
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    // A folder of its own for one add, that any user may write in.
    QString NewFolder()
    {
        // The counter goes up before it is used and is never reset, so the folders are add1, add2
        // and so on across all tests and data rows. A backup or lock left by one row can therefore
        // not be taken for another's.
        const QString folder = FDir.filePath(QStringLiteral("add%1").arg(++FFolders));
        QDir().mkpath(folder);
        // The mode mkpath gives depends on the umask, so it is set outright. Each hex digit is one
        // group of rights (owner, user, group, others), and 7 is read, write and enter.
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
        return folder;
    }
    int FFolders = 0;

private slots:
    void initTestCase()
    {
        // Others (nobody, for the read-only cases) may pass through.
        QFile::setPermissions(FDir.path(), QFileDevice::Permissions(0x7755));
        FDoc = FDir.filePath(QStringLiteral("doc.Orlimo"));
        QVERIFY(QFile::copy(QStringLiteral(ORLIMO_TEST_DATA "/rows.Orlimo"), FDoc));
        // Settings of its own, which name a default author.
        const QString config = FDir.filePath(QStringLiteral("config"));
        // Kept inside FDir so that the settings of whoever runs the tests play no part. The author
        // named here is the one addWritesEachKind expects whenever it runs with settings.
        QVERIFY(QDir().mkpath(config));
        QVERIFY(WriteFileBytes(config + QStringLiteral("/Orlimo.cfg"), "[Defaults]\r\nAuthor=Carol Smith\r\n"));
        // Changes the environment of the test process itself, which Run then copies for each
        // child.
        qputenv("ORLIMO_CONFIG_DIR", QFile::encodeName(config));
    }
    void listAsTable();
    void listAsJson();
    void searchFindsTitleAndSummary();
    void bashCompletion_data();
    void bashCompletion();
    void exitCodes_data();
    void exitCodes();
    void neverWrites();
    void timesheetPrintsTheTable();
    void addWritesEachKind_data();
    void addWritesEachKind();
    void addReadsDueDates_data();
    void addReadsDueDates();
    void addRefuses_data();
    void addRefuses();
};

void TestCli::listAsTable()
{
    const TRun r = Run({"list", FDoc});
    QCOMPARE(r.Code, 0);
    // Five lines that each end in a line feed split into six parts, the last one empty. Skipping
    // empty parts leaves the five that are counted.
    const QStringList lines = r.Out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 5); // header and the four rows the editor shows
    QCOMPARE(lines[0], QStringLiteral("Type\tTitle\tPriority\tSubject\tAuthor\tSummary\tTags\tFolder\tComplete\tFlag\tGUID"));
    QCOMPARE(lines[1], QStringLiteral("Note\tFull note\tMedium\tWork\talice\tAll keys present\tHOME,WORK\tProjects\t1\t3\t"
                                      "{00000000-0000-0000-0000-000000000001}"));
    QVERIFY(lines[2].startsWith(QStringLiteral("Task\tOld task word\tMedium\t")));
}

void TestCli::listAsJson()
{
    // The output is checked twice: parsed, to compare single fields, and as bytes, to compare the
    // layout. Parsing alone would accept different indentation or line breaks.
    const TRun r = Run({"list", "--json", FDoc});
    QCOMPARE(r.Code, 0);
    const QJsonArray rows = QJsonDocument::fromJson(r.Out.toUtf8()).array();
    QCOMPARE(rows.size(), 4);
    // The first object is the same note as the first row of the table, here with the fields the
    // table has no column for, such as the content and the colour.
    const QJsonObject note = rows[0].toObject();
    QCOMPARE(note["content"].toString(), QStringLiteral("<b>first</b>\nsecond"));
    QCOMPARE(note["foreColor"].toString(), QStringLiteral("clRed"));
    QCOMPARE(note["complete"].toBool(), true);
    QCOMPARE(rows[2].toObject()["priority"].toString(), QStringLiteral("N/A"));
    // Printed object by object, exactly as the whole array prints.
    QCOMPARE(r.Out.toUtf8(), QJsonDocument(rows).toJson(QJsonDocument::Indented));
    // A search without a match must still print a valid, empty array in Qt's layout, so that a
    // reader of the JSON needs no special case. The option stands after the text here and before
    // the document above; both places are accepted.
    const TRun none = Run({"search", FDoc, "qwertyuiop", "--json"});
    QCOMPARE(none.Out.toUtf8(), QJsonDocument(QJsonArray()).toJson(QJsonDocument::Indented));

    // Texts that need escapes, and text beyond ASCII, come out as they go in
    // and printed as Qt prints them (other control characters are stored as
    // blanks).
    const QString doc = CopyFixture(QStringLiteral("rows.Orlimo"), NewFolder() + QStringLiteral("/doc.Orlimo"));
    // Covers the quote, the backslash and the tab, which JSON must escape, and characters of two,
    // three and four bytes in UTF-8. The last one is a surrogate pair in a QString, which an
    // escape made per 16-bit unit could split.
    const QString title = QStringLiteral("a \"quote\", a \\ back\tslash \u00e9\u4e2d \U0001F600");
    // Mixes CR LF and LF on purpose. The check below expects a plain "\n" between the two lines in
    // the JSON, whichever ending the file had.
    const QByteArray body = "line \"one\"\r\nline\ttwo \\ \xc3\xa9\n";
    const QString bodyFile = FDir.filePath(QStringLiteral("json-body.txt"));
    QVERIFY(WriteFileBytes(bodyFile, body));
    QCOMPARE(Run({"add", doc, "note", "--title", title, "--content", bodyFile}).Code, 0);
    // Searching for a word of the new title gives an array with this one item, so the byte
    // comparison covers the escapes and little else.
    const TRun tricky = Run({"search", doc, "quote", "--json"});
    const QJsonArray found = QJsonDocument::fromJson(tricky.Out.toUtf8()).array();
    QCOMPARE(found.size(), 1);
    QCOMPARE(found[0].toObject()["title"].toString(), title);
    QVERIFY(found[0].toObject()["content"].toString().contains(QStringLiteral("line \"one\"\nline\ttwo \\ \u00e9")));
    QCOMPARE(tricky.Out.toUtf8(), QJsonDocument(found).toJson(QJsonDocument::Indented));
}

void TestCli::searchFindsTitleAndSummary()
{
    // The upper-case text finds "All keys present" in the note's summary, so case does not matter.
    // The second search finds its item by the title.
    TRun r = Run({"search", FDoc, "KEYS"});
    QCOMPARE(r.Code, 0);
    QCOMPARE(r.Out.count(QLatin1Char('\n')), 2); // header and the note, listed twice in the file
    r = Run({"search", FDoc, "journal", "--json"});
    const QJsonArray rows = QJsonDocument::fromJson(r.Out.toUtf8()).array();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].toObject()["title"].toString(), QStringLiteral("Journal entry"));
}

// The rows fix what each code means: 2 for wrong usage, 3 for a document that cannot be read or is
// none, 4 for a target that cannot be written. The message column is a part of standard error, not
// the whole of it.
void TestCli::exitCodes_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("help") << QStringList{"--help"} << 0 << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "";
    QTest::newRow("nothing") << QStringList{} << 2 << "missing command";
    QTest::newRow("unknown command") << QStringList{"show", "x"} << 2 << "unknown command";
    QTest::newRow("unknown option") << QStringList{"list", "x", "--csv"} << 2 << "unknown option";
    QTest::newRow("search without text") << QStringList{"search", "x"} << 2 << "DOC TEXT";
    QTest::newRow("missing file") << QStringList{"list", "/nonexistent/a.Orlimo"} << 3 << "/nonexistent/a.Orlimo";
    QTest::newRow("folder") << QStringList{"list", "/"} << 3 << "/:";
    // A pipe would never end and a device may never stop giving bytes.
    QTest::newRow("device") << QStringList{"list", "/dev/zero"} << 3 << "not a regular file";
    // Run connects the child's standard input to a pipe, so /dev/stdin names a pipe here even
    // though no input is given.
    QTest::newRow("pipe") << QStringList{"list", "/dev/stdin"} << 3 << "not a regular file";
    // Refused as the window refuses it, not listed as an empty document.
    QTest::newRow("binary") << QStringList{"list", QStringLiteral(ORLIMO_CLI_PATH)} << 3
                            << "is not an Orlimo document";
    const QString csv = QStringLiteral("csv");
    // Without -o the export goes to standard output, which exitCodes then requires not to be
    // empty.
    QTest::newRow("export to standard output") << QStringList{"export", FDoc, "--format", csv} << 0 << "";
    QTest::newRow("export without a format") << QStringList{"export", FDoc} << 2 << "needs --format";
    QTest::newRow("export to an unknown format") << QStringList{"export", FDoc, "--format", "xls"} << 2
                                                 << "unknown format xls";
    QTest::newRow("export of an unknown kind") << QStringList{"export", FDoc, "--format", csv, "--kind", "bogus"}
                                               << 2 << "unknown kind bogus (note, task (or todo), list, project";
    QTest::newRow("export of a kind in any case") << QStringList{"export", FDoc, "--format", csv, "--kind", "TODO"}
                                                  << 0 << "";
    QTest::newRow("export over the document") << QStringList{"export", FDoc, "--format", csv, "-o", FDoc} << 2
                                              << "cannot be the target";
    // The backup lies beside the document under the same name with ".gz" added. This row and the
    // next keep an export from replacing a file that belongs to the document; the format is also
    // given in its joined form, "--format=csv".
    QTest::newRow("export over its backup") << QStringList{"export", FDoc, "--format=csv", "-o", FDoc + ".gz"} << 2
                                            << "cannot be the target";
    QTest::newRow("export over its lock") << QStringList{"export", FDoc, "--format", csv, "-o", FDoc + ".lock"}
                                          << 2 << "cannot be the target";
    QTest::newRow("export of a missing file") << QStringList{"export", "/nonexistent/a.Orlimo", "--format", csv}
                                              << 3 << "/nonexistent/a.Orlimo";
    QTest::newRow("export of a binary") << QStringList{"export", QStringLiteral(ORLIMO_CLI_PATH), "--format", csv}
                                        << 3 << "is not an Orlimo document";
    // The document reads well and only the target fails, so the code is 4. The missing document
    // two rows up gives 3, which lets a script tell the two sides apart.
    QTest::newRow("export into a missing folder")
        << QStringList{"export", FDoc, "--format", csv, "-o", "/nonexistent/out.csv"} << 4 << "/nonexistent/out.csv";
    QTest::newRow("timesheet") << QStringList{"timesheet", FDoc} << 0 << "";
    QTest::newRow("timesheet by the year") << QStringList{"timesheet", FDoc, "--by", "year"} << 2
                                           << "unknown period year";
    QTest::newRow("timesheet from a date that does not read")
        << QStringList{"timesheet", FDoc, "--from", "someday"} << 2 << "--from: cannot read the date someday";
    // Both dates read correctly and only their order is wrong, so this is refused as usage. One
    // value follows its option as a word of its own, the other is joined with "=".
    QTest::newRow("timesheet from after to")
        << QStringList{"timesheet", FDoc, "--from", "2026-03-01", "--to=2026-02-01"} << 2 << "is after --to";
    QTest::newRow("timesheet with a value for --csv") << QStringList{"timesheet", FDoc, "--csv=yes"} << 2
                                                      << "--csv takes no value";
    QTest::newRow("timesheet of a missing file") << QStringList{"timesheet", "/nonexistent/a.Orlimo"} << 3
                                                 << "/nonexistent/a.Orlimo";
}

void TestCli::exitCodes()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    const TRun r = Run(args);
    // The code is compared first and the message after it. When the message is wrong, the full
    // error text is shown with the failure.
    QCOMPARE(r.Code, code);
    QVERIFY2(r.Err.contains(message), qPrintable(r.Err));
    if (code == 0)
        QVERIFY(!r.Out.isEmpty());
}

void TestCli::neverWrites()
{
    // The bytes are compared rather than the time stamp, so a rewrite that changes a single key
    // shows. The missing backup is a second sign, since a write by add leaves one beside the
    // document.
    const QByteArray before = ReadFileBytes(FDoc);
    Run({"list", FDoc});
    Run({"search", FDoc, "x", "--json"});
    Run({"timesheet", FDoc});
    QCOMPARE(ReadFileBytes(FDoc), before); // no "Users" entry added
    QVERIFY(!QFile::exists(BackupPath(FDoc)));
}

// The same table as the window's, here for one person by month; the
// fixture's dates are a British user's.
void TestCli::timesheetPrintsTheTable()
{
    // Read in place from the test data and not copied, as timesheet only reads.
    const QString doc = QStringLiteral(ORLIMO_TEST_DATA "/timesheet.Orlimo");
    TRunWith british;
    // The locale goes to the child alone; the test process keeps its own. It decides how the dates
    // stored in the fixture are read, and the "01/02/2026" typed below.
    british.Variables.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_GB.UTF-8"));
    // The total is summed before rounding: the three costs print as 120.00, 16.67 and 16.67, which
    // would add up to 153.34, but twenty minutes cost 16.666..., so the total is 153.33. An effort
    // without an end is counted among the efforts and adds no time.
    TRun r = Run({"timesheet", doc, "--by", "month", "--person", "ann", "--csv"}, british);
    QCOMPARE(r.Code, 0);
    // (The byte order mark goes as the output is read as UTF-8.)
    QCOMPARE(r.Out, QStringLiteral("Month,Person,Project,Efforts,Without end,Time,Hours,Cost\r\n"
                                   "2026-01,ann,,1,0,4:00:00,4.00,120.00\r\n"
                                   "2026-01,ann,House,1,0,0:20:00,0.33,16.67\r\n"
                                   "2026-02,ann,,1,1,0:00:00,0.00,0.00\r\n"
                                   "2026-02,ann,House,1,0,0:20:00,0.33,16.67\r\n"
                                   "Total,,,4,1,4:40:00,4.67,153.33\r\n"));
    // 1 February is a Sunday: with the week from Monday it goes with January.
    r = Run({"timesheet", doc, "--from", "01/02/2026", "--to", "2026-02-01"}, british);
    // Without --by the table goes by week, and without --csv it is laid out in columns. Read day
    // first, "01/02/2026" is the same day as the --to date, so the range is that one day with both
    // ends included.
    QCOMPARE(r.Code, 0);
    // The empty string at the end is the part after the last line feed, kept here because the
    // split does not skip empty parts.
    QCOMPARE(r.Out.split(QLatin1Char('\n')),
             (QStringList{"Week from   Person  Project  Efforts  Without end     Time  Hours   Cost",
                          "2026-01-26  ann     House          1            0  0:20:00   0.33  16.67",
                          "2026-01-26  bob     House          1            0  1:00:00   1.00  20.00",
                          "Total                              2            0  1:20:00   1.33  36.67", ""}));
}

void TestCli::addWritesEachKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("fromStdin");
    QTest::addColumn<bool>("withSettings");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("priority"); // null: not stored
    QTest::addColumn<bool>("stateIndex");  // "StateIndex" -1 stored
    QTest::addColumn<QString>("due");      // null: not checked
    // A task added without --due is due today. The text is made in the test process, which agrees
    // with the child because both use the same locale in this test.
    const QString today = DateToText(QDate::currentDate());
    // Note, task and list file an item without a folder under "Default",
    // the journal and the idea keep it empty; those two store "N/A".
    QTest::newRow("note") << "note" << QStringList{"--folder", ""} << false << true << "Note" << "Default"
                          << QString() << true << QString();
    // The priority may be typed in lower case with a hyphen and is stored in the document's own
    // spelling, "Very High".
    QTest::newRow("task") << "task" << QStringList{"--priority", "very-high", "--due", "2031-12-24"} << false
                          << true << "Task" << "Default" << "Very High" << true << DateToText(QDate(2031, 12, 24));
    QTest::newRow("todo, due today") << "TODO" << QStringList{"--folder=Work"} << true << true << "Task" << "Work"
                                     << "Medium" << true << today;
    QTest::newRow("list") << "list" << QStringList{"--priority", "Low"} << false << true << "List" << "Default"
                          << "Low" << true << QString();
    QTest::newRow("journal") << "journal" << QStringList{} << true << true << "Journal" << "" << "N/A" << false
                             << QString();
    // Without a settings file there is no default author, so the check below expects the login
    // name.
    QTest::newRow("idea, no settings") << "idea" << QStringList{"--folder", "Ideas"} << false << false << "Idea"
                                       << "Ideas" << "N/A" << false << QString();
}

void TestCli::addWritesEachKind()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, options);
    QFETCH(bool, fromStdin);
    QFETCH(bool, withSettings);
    QFETCH(QString, type);
    QFETCH(QString, folder);
    QFETCH(QString, priority);
    QFETCH(bool, stateIndex);
    QFETCH(QString, due);
    const QString doc = CopyFixture(QStringLiteral("rows.Orlimo"), NewFolder() + QStringLiteral("/doc.Orlimo"));
    // The ids are read before the run so that the comparison can show the new one was put at the
    // end, with the others kept in their order.
    QStringList before;
    ReadNumberedList(TBigIniFile(doc), QStringLiteral("Content"), before);

    // A body in lines ended by CR LF and LF, "second" before "first" so
    // that a list's entries show their order.
    const QByteArray content = "second line \xc3\xa9\r\nfirst line\n";
    const QString contentFile = FDir.filePath(QStringLiteral("content.txt"));
    QVERIFY(WriteFileBytes(contentFile, content));
    TRunWith with;
    if (fromStdin)
        with.Input = content;
    // This folder is never created. The check near the end that it is still missing shows that a
    // run without settings does not make any.
    const QString noSettings = FDir.filePath(QStringLiteral("no-settings"));
    if (!withSettings)
        with.Variables.insert(QStringLiteral("ORLIMO_CONFIG_DIR"), noSettings);
    // The title begins with a hyphen to show that the word after an option is taken as its value
    // even when it looks like an option itself.
    const TRun r = Run(QStringList{"add", doc, kind, "--title", "-5 degrees", "--summary", "Sum", "--tags",
                                   "home,Work", "--content", fromStdin ? QStringLiteral("-") : contentFile}
                           + options,
                       with);
    // Compared before the code, so that a failing run shows its error message and not just a
    // number.
    QCOMPARE(r.Err, QString());
    QCOMPARE(r.Code, 0);
    // The id and nothing else.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}\n$")).match(r.Out).hasMatch(),
             qPrintable(r.Out));
    const QString id = r.Out.trimmed();

    const TBigIniFile ini(doc);
    QStringList after;
    ReadNumberedList(ini, QStringLiteral("Content"), after);
    QCOMPARE(after, before + QStringList{id});
    // The default tells a key that is missing from one stored with an empty value. A journal needs
    // this: its folder is stored empty while its "StateIndex" is not stored at all.
    auto value = [&](const QString &key) { return ini.ReadString(id, key, QStringLiteral("<none>")); };
    QCOMPARE(value("Type"), type);
    QCOMPARE(value("Title"), QStringLiteral("-5 degrees"));
    QCOMPARE(value("Summary"), QStringLiteral("Sum"));
    // Typed as "home,Work" and stored in upper case.
    QCOMPARE(value("Tags"), QStringLiteral("HOME,WORK"));
    QCOMPARE(value("Folder"), folder);
    // The author may come from the settings, but "CreatedBy" below is the login name in either
    // case.
    QCOMPARE(value("Author"), withSettings ? QStringLiteral("Carol Smith") : LoginName());
    QCOMPARE(value("CreatedBy"), LoginName());
    QCOMPARE(value("CreatedDate"), DateToText(QDate::currentDate()));
    QCOMPARE(value("Priority"), priority.isNull() ? QStringLiteral("<none>") : priority);
    QCOMPARE(value("StateIndex"), stateIndex ? QStringLiteral("-1") : QStringLiteral("<none>"));
    if (!due.isNull())
        QCOMPARE(value("DueDate"), due);
    QCOMPARE(ini.ReadString(QStringLiteral("Properties"), QStringLiteral("ModifiedBy"), QString()), LoginName());
    const QStringList lines{QStringLiteral("second line \u00e9"), QStringLiteral("first line")};
    // A list turns each line into an entry of its own and returns them sorted, so "first line"
    // comes before "second line". The other kinds keep the lines as text in the order given, and
    // only those have a "ContentCount".
    if (type == QLatin1String("List")) {
        const TListRecord list = ReadListRecord(ini, id, LoginName());
        QCOMPARE(list.Entries.size(), 2);
        QCOMPARE(list.Entries[0].Name, lines[1]);
        QCOMPARE(list.Entries[1].Name, lines[0]);
        QCOMPARE(value("ContentCount"), QStringLiteral("<none>"));
    } else {
        QStringList body;
        ReadLineList(&ini, id, QStringLiteral("Content"), &body);
        QCOMPARE(body, lines);
    }
    // Waited for: the backup holds what was written.
    QCOMPARE(GunzipFile(BackupPath(doc)), ReadFileBytes(doc));
    QVERIFY(!QFile::exists(TFileLock::LockPathFor(doc)));
    // Settings are read, never made.
    QVERIFY(!QFileInfo::exists(noSettings));
    // Listed as the editor lists it.
    const TRun list = Run({"list", doc});
    // Type and title are neighbouring columns, so the tabs on both sides make sure that the whole
    // title was stored and listed.
    QVERIFY2(list.Out.contains(type + QStringLiteral("\t-5 degrees\t")), qPrintable(list.Out));
    QVERIFY(list.Out.contains(id));
}

void TestCli::addReadsDueDates_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // date text of that locale
    // The ISO form reads the same in every locale. What is stored follows the locale's short date,
    // so one day gives different text in each.
    QTest::newRow("ISO, en_GB") << "en_GB.UTF-8" << "2031-12-24" << "24/12/2031";
    QTest::newRow("short date, en_GB") << "en_GB.UTF-8" << "24/12/2031" << "24/12/2031";
    QTest::newRow("ISO, en_US") << "en_US.UTF-8" << "2031-12-24" << "12/24/2031";
    QTest::newRow("short date, en_US") << "en_US.UTF-8" << "12/24/2031" << "12/24/2031";
    QTest::newRow("short date, de_DE") << "de_DE.UTF-8" << "24.12.2031" << "24.12.2031";
    // Day and month that may swap: the locale's short date says which.
    QTest::newRow("day first, en_GB") << "en_GB.UTF-8" << "05/06/2031" << "05/06/2031";
    // Read month first this is 6 May, and it is stored as "5/6/2031" because the American short
    // date has no leading zeros. The same typed text in the row above is 5 June.
    QTest::newRow("month first, en_US") << "en_US.UTF-8" << "05/06/2031" << "5/6/2031";
    // Only one reading is a date.
    QTest::newRow("only day first, C") << "C.UTF-8" << "13/06/2031" << DateToText(QDate(2031, 6, 13)); // the tests run in C too
}

void TestCli::addReadsDueDates()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const QString doc = CopyFixture(QStringLiteral("rows.Orlimo"), NewFolder() + QStringLiteral("/doc.Orlimo"));
    // The stored texts are written out in the rows because the test process does not run in the
    // child's locale and could not form them itself.
    TRunWith with;
    with.Variables.insert(QStringLiteral("LC_ALL"), locale);
    const TRun r = Run({"add", doc, "task", "--title", "Due", "--due", typed}, with);
    QCOMPARE(r.Err, QString());
    QCOMPARE(r.Code, 0);
    QCOMPARE(TBigIniFile(doc).ReadString(r.Out.trimmed(), QStringLiteral("DueDate"), QString()), stored);
}

void TestCli::addRefuses_data()
{
    // DOC and CONTENT stand for the row's document and content file.
    QTest::addColumn<QStringList>("args");
    // Names the state that addRefuses puts the document in before the run. "document" is a plain
    // copy of the fixture; each other word selects a branch there, so a misspelt one would quietly
    // act as "document".
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString doc = QStringLiteral("document");
    // A null array, which addRefuses tells from given content: no content file is made for these
    // rows.
    const QByteArray none;
    // The document must stay the second argument, as addRefuses replaces the one at index 1. The
    // title is filled in so that a row fails for its own reason and not for a missing title.
    auto add = [](const QString &kind, const QStringList &more = {}) {
        return QStringList{"add", "DOC", kind, "--title", "T"} + more;
    };
    // Wrong usage: 2.
    QTest::newRow("unknown kind") << add("project") << doc << none << 2 << "unknown kind project";
    QTest::newRow("no title") << QStringList{"add", "DOC", "note"} << doc << none << 2 << "--title";
    QTest::newRow("blank title") << QStringList{"add", "DOC", "note", "--title", " \t"} << doc << none << 2
                                 << "--title";
    QTest::newRow("no kind") << QStringList{"add", "DOC", "--title", "T"} << doc << none << 2 << "DOC KIND";
    QTest::newRow("title without value") << QStringList{"add", "DOC", "note", "--title"} << doc << none << 2
                                         << "needs a value";
    // The helper already gives a title, so the one added here is the second.
    QTest::newRow("option twice") << add("note", {"--title", "U"}) << doc << none << 2 << "twice";
    QTest::newRow("unknown option") << add("note", {"--json"}) << doc << none << 2 << "unknown option --json";
    QTest::newRow("no such day") << add("task", {"--due", "2031-02-30"}) << doc << none << 2
                                 << "cannot read the date";
    QTest::newRow("no date") << add("task", {"--due", "soon"}) << doc << none << 2 << "cannot read the date";
    QTest::newRow("date and more") << add("task", {"--due", "2026-01-01junk"}) << doc << none << 2
                                   << "cannot read the date";
    QTest::newRow("date and time") << add("task", {"--due", "2026-01-01 10:00"}) << doc << none << 2
                                   << "cannot read the date";
    // The tests' locale (C) does not say whether the day or the month comes first.
    QTest::newRow("date two ways") << add("task", {"--due", "05/06/2026"}) << doc << none << 2
                                   << "as 2026-06-05 (day first) or as 2026-05-06 (month first)";
    QTest::newRow("due for a note") << add("note", {"--due", "2031-12-24"}) << doc << none << 2 << "--due";
    QTest::newRow("priority of an idea") << add("idea", {"--priority", "High"}) << doc << none << 2
                                         << "--priority";
    QTest::newRow("unknown priority") << add("task", {"--priority", "Critical"}) << doc << none << 2
                                      << "unknown priority";
    QTest::newRow("wait not a number") << add("note", {"--wait", "soon"}) << doc << none << 2 << "--wait";
    // Refused content: 2.
    QTest::newRow("content over 16 MB") << add("note", {"--content", "CONTENT"}) << doc
                                        << QByteArray(16 * 1024 * 1024 + 1, 'a') << 2 << "over 16 MB";
    // The byte E9 is an accented letter in Latin-1. In UTF-8 it opens a sequence of three bytes,
    // which the CR after it cannot continue.
    QTest::newRow("content not UTF-8") << add("journal", {"--content", "CONTENT"}) << doc
                                       << QByteArray("caf\xe9\r\n") << 2 << "not UTF-8";
    // C3 opens a sequence of two bytes and the file ends there. A decoder that waits for more
    // input would miss this unless the end is checked too.
    QTest::newRow("content cut short") << add("list", {"--content", "CONTENT"}) << doc
                                       << QByteArray("caf\xc3") << 2 << "not UTF-8";
    QTest::newRow("content from a named pipe") << add("note", {"--content", "FIFO"}) << doc << none << 2
                                               << "not a regular file";
    QTest::newRow("content from a device") << add("note", {"--content", "/dev/zero"}) << doc << none << 2
                                           << "not a regular file";
    QTest::newRow("content file missing") << add("note", {"--content", "/nonexistent/body.txt"}) << doc << none
                                          << 2 << "/nonexistent/body.txt";
    // The document cannot be read or is none: 3; never made anew.
    QTest::newRow("missing document") << add("journal") << "missing" << none << 3 << "No such file";
    QTest::newRow("folder") << add("idea") << "folder" << none << 3 << "not a regular file";
    QTest::newRow("not a document") << add("note") << "text" << none << 3 << "is not an Orlimo document";
    QTest::newRow("settings file") << add("note") << "settings" << none << 3 << "is not an Orlimo document";
    // The document cannot be written: 4.
    QTest::newRow("read-only folder") << add("task") << "read-only folder" << none << 4 << "cannot be written";
    QTest::newRow("read-only file") << add("note") << "read-only file" << none << 4 << "read-only";
    // A wait of 0 gives up at once, so the row does not have to sit through a delay while the test
    // holds the lock.
    QTest::newRow("busy") << add("list", {"--wait", "0"}) << "busy" << none << 4 << "busy";
    // The words are the system's text for EFBIG, the error a write gets past the limit that Run
    // sets.
    QTest::newRow("disk full") << add("idea") << "no room" << none << 4 << "File too large";
}

void TestCli::addRefuses()
{
    QFETCH(QStringList, args);
    QFETCH(QString, setup);
    QFETCH(QByteArray, content);
    QFETCH(int, code);
    QFETCH(QString, message);
    const QString folder = NewFolder();
    const QString doc = folder + QStringLiteral("/doc.Orlimo");
    const QString contentFile = folder + QStringLiteral("/content.txt");
    if (!content.isNull())
        QVERIFY(WriteFileBytes(contentFile, content));
    // The match is case-sensitive, so the option "--content" stays as it is and only the
    // placeholder in capitals is replaced.
    args.replaceInStrings(QStringLiteral("CONTENT"), contentFile);
    // A pipe nobody writes to: opening it to read would wait for ever.
    const QString fifo = folder + QStringLiteral("/pipe");
    if (args.contains(QStringLiteral("FIFO"))) {
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        args.replaceInStrings(QStringLiteral("FIFO"), fifo);
    }
    args.replace(1, doc);
    // For "missing" no branch applies and nothing is created. The settings text has the same
    // section and key form as a document, so it checks that the form alone is not enough to be
    // accepted.
    if (setup == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(doc));
    else if (setup == QLatin1String("text"))
        QVERIFY(WriteFileBytes(doc, "just some text\n"));
    else if (setup == QLatin1String("settings"))
        QVERIFY(WriteFileBytes(doc, "[Settings]\r\nDefaultAuthor=bob\r\n\r\n[Options]\r\nFilterWidth=280\r\n\r\n"
                                    "[Position]\r\nTop=5\r\n\r\n"));
    else if (setup != QLatin1String("missing"))
        CopyFixture(QStringLiteral("rows.Orlimo"), doc);
    const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // The folder keeps the right to enter it. Without that the document could not even be opened,
    // and the run would end with 3 and not with the 4 that is wanted.
    const auto passable = readable | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    TRunWith with;
    if (setup == QLatin1String("read-only folder")) {
        // The folder is what stops the write here: no new file can be made beside the document. In
        // the next branch the folder stays open to all and the document itself is read-only.
        QFile::setPermissions(doc, readable | QFileDevice::WriteOwner);
        QFile::setPermissions(folder, passable);
        with.AsNobody = true;
    } else if (setup == QLatin1String("read-only file")) {
        QFile::setPermissions(doc, readable);
        with.AsNobody = true;
    }
    // Taken after the setup and before the run, as the state the document must still be in at the
    // end.
    const QByteArray bytes = ReadFileBytes(doc);
    // The limit is the present size: the old document would just fit, but one with another item is
    // longer and fails part way through its write.
    if (setup == QLatin1String("no room"))
        with.FileSizeLimit = bytes.size();

    // Held by the test process while the child runs, so the child meets a lock that belongs to a
    // live process. The optional lets only the "busy" row take it and lets it go at a chosen
    // point.
    std::optional<TFileLock> held;
    if (setup == QLatin1String("busy"))
        held.emplace(doc);
    const TRun r = Run(args, with);
    // Released before the checks, since the last one wants no lock file for any row, this one
    // included.
    held.reset();
    // Done before the first check, because a failing QCOMPARE leaves the function at once and the
    // read-only folder would then stay in the way of removing FDir.
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));
    QFile::setPermissions(doc, readable | QFileDevice::WriteOwner);

    QCOMPARE(r.Code, code);
    QVERIFY2(r.Err.contains(message), qPrintable(r.Err));
    // The path and the reason, once: a failed write is not tried again.
    if (code >= 3)
        QVERIFY2(r.Err.contains(doc) && r.Err.count(QLatin1Char('\n')) == 1, qPrintable(r.Err));
    QCOMPARE(r.Out, QString());
    // Nothing written: the same bytes (or still nothing), no backup, no
    // lock left behind.
    QCOMPARE(QFileInfo::exists(doc), setup != QLatin1String("missing"));
    QCOMPARE(ReadFileBytes(doc), bytes);
    QVERIFY(!QFile::exists(BackupPath(doc)));
    QVERIFY(!QFile::exists(TFileLock::LockPathFor(doc)));
}

// The completion the tool writes, loaded into a real bash and asked as the
// shell asks it: the words typed so far and the one being completed.
void TestCli::bashCompletion_data()
{
    // The last word is the one being completed, and an empty one stands for a cursor after a
    // blank. The order of the offers does not matter, as both sides are sorted before they are
    // compared.
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("commands") << QStringList{"orlimo-cli", "ex"} << QStringList{"export"};
    QTest::newRow("an option's choices") << QStringList{"orlimo-cli", "export", "doc.Orlimo", "--format", ""}
                                         << QStringList{"csv", "md", "html", "ics"};
    QTest::newRow("options") << QStringList{"orlimo-cli", "timesheet", "doc.Orlimo", "--p"}
                             << QStringList{"--person"};
    QTest::newRow("flags too") << QStringList{"orlimo-cli", "timesheet", "doc.Orlimo", "--c"} << QStringList{"--csv"};
    // The title and its value stand between the document and the kind. The script must skip both
    // to see that the kind comes next, and then offers the two that begin with "t".
    QTest::newRow("the kind after the document")
        << QStringList{"orlimo-cli", "add", "doc.Orlimo", "--title", "x", "t"} << QStringList{"task", "todo"};
    QTest::newRow("priorities") << QStringList{"orlimo-cli", "add", "doc.Orlimo", "task", "--priority", "L"}
                                << QStringList{"Lowest", "Low"};
    // Relies on the copy of the fixture that initTestCase puts into FDir, where bash is started.
    QTest::newRow("documents for DOC") << QStringList{"orlimo-cli", "list", "do"} << QStringList{"doc.Orlimo"};
    QTest::newRow("a value is typed freely") << QStringList{"orlimo-cli", "add", "doc.Orlimo", "--title", ""}
                                             << QStringList{};
}

void TestCli::bashCompletion()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    const TRun written = Run({QStringLiteral("--completion"), QStringLiteral("bash")});
    QCOMPARE(written.Code, 0);
    const QString script = FDir.filePath(QStringLiteral("completion.bash"));
    QVERIFY(WriteFileBytes(script, written.Out.toUtf8()));
    QStringList quoted;
    // Single quotes hand each word to bash unchanged and keep an empty one as a word. This works
    // as long as no word in the rows contains a single quote.
    for (const QString &word : words)
        quoted << QLatin1Char('\'') + word + QLatin1Char('\'');
    QProcess bash;
    bash.setWorkingDirectory(FDir.path());
    // The index counts from 0, so for the three words "orlimo-cli list do" it is 2. The "true"
    // after the function keeps a non-zero return from ending the chain before the offers are
    // printed, while a script that fails to load still gives a failing exit code.
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"),
                QStringLiteral("source '%1' && COMP_WORDS=(%2) && COMP_CWORD=%3 && { _orlimo_cli; true; } && "
                               "for w in \"${COMPREPLY[@]}\"; do echo \"$w\"; done")
                    .arg(script, quoted.join(QLatin1Char(' ')))
                    .arg(words.size() - 1)});
    QVERIFY(bash.waitForFinished(30000));
    QCOMPARE(bash.exitCode(), 0);
    QStringList got = QString::fromUtf8(bash.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    got.sort();
    offered.sort();
    QCOMPARE(got, offered);
}

// Runs the slots under a QCoreApplication, so no display is needed. The include after it brings in
// the meta-object code, which a Q_OBJECT class defined in a source file needs there.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_Cli.moc"
