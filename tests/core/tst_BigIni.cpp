// The INI engine: syntax, lookups, change tracking, the written form, the
// two list encodings, colours, and what bad input and a failing disk do.
#include "storage/uBigIni.h"
#include "storage/uColorPalette.h"
#include "uTestHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Drives TBigIniFile, its list helpers and its colour functions, either on real files in one
// temporary folder or on an engine without a file name where only the lines in memory matter. The
// usual path is to write a fixture, open an engine on it, change something, call UpdateFile and
// compare the bytes on disk. An engine still modified when it is destroyed flushes too, so some
// tests close it in a block before reading the file, and others clear the modified mark where a
// write must not be tried again.
class TestBigIni : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir FDir;
    int FCounter = 0;
    // A fresh file name per call unless one is given.
    QString Path(const QString &name = QString())
    {
        // Only generated names advance the counter. A caller that gives a name must pick one no
        // other test relies on, since all files lie in the same folder.
        return FDir.filePath(name.isEmpty() ? QStringLiteral("doc%1.Orlimo").arg(++FCounter) : name);
    }
    QString WriteFixture(const QByteArray &bytes, const QString &name = QString())
    {
        const QString p = Path(name);
        WriteFileBytes(p, bytes);
        return p;
    }

private slots:
    // Qt Test runs the private slots in this order. A slot ending in _data is not a test of its
    // own: it fills the table whose rows the slot of the same name then runs through one by one.
    void lineSyntax_data();
    void lineSyntax();
    void duplicateSectionsKeepTheFirstAndLeaveTheFileAlone();
    void readStringDefaults();
    void fileMarkedReadOnlyIsNotWritten();
    void readInteger_data();
    void readInteger();
    void readBool_data();
    void readBool();
    void modifiedTracksRealChangesOnly();
    void writtenFormIsExact();
    void roundTripKeepsBytes();
    void rewriteKeepsTheFilesGroup();
    void fileBeyondTheLimitIsRefused();
    void emptySectionsAreNotWritten();
    void commentLinesAndLeadingLines();
    void sectionAndKeyCaseFolding();
    void readSectionLists();
    void eraseSectionAndCaches();
    void writeStringSpecialCases();
    void numberedLists();
    void numberedListUnchangedLeavesFileAlone();
    void lineLists();
    void colors_data();
    void colors();
    void colorConversionErrors();
    void byteOrderMarkIsSkipped();
    void badInputNeverCrashes_data();
    void badInputNeverCrashes();
    void missingFileIsEmptyAndCreatedOnWrite();
    void folderInsteadOfFile();
    void unreadableFile();
    void failedWriteKeepsOldFileAndModified();
    void writeCutShortKeepsOldFile_data();
    void writeCutShortKeepsOldFile();
    void manySectionsRandomAccess();
};

void TestBigIni::lineSyntax_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("crlf") << QByteArray("[S]\r\na=1\r\n") << "S" << "a" << "1";
    QTest::newRow("lf") << QByteArray("[S]\na=1\n") << "S" << "a" << "1";
    // A CR alone ends a line, and the last line needs no line end at all: b=2 stops at the end of
    // the file and still counts.
    QTest::newRow("lone cr") << QByteArray("[S]\ra=1\rb=2") << "S" << "b" << "2";
    // The 0x1A byte does not end the parse; a=1 behind it is still found in the same section.
    QTest::newRow("eof mark is empty") << QByteArray("[S]\r\n\x1A\r\na=1\r\n") << "S" << "a" << "1";
    // Nothing is trimmed around the equals sign, so the key to ask for is "Title " with its blank,
    // and the value keeps a blank on both sides.
    QTest::newRow("blanks belong to key and value") << QByteArray("[S]\r\nTitle = x \r\n") << "S" << "Title " << " x ";
    QTest::newRow("quotes stay") << QByteArray("[S]\r\nq=\"v\"\r\n") << "S" << "q" << "\"v\"";
    QTest::newRow("first equals splits") << QByteArray("[S]\r\nk=a=b\r\n") << "S" << "k" << "a=b";
    QTest::newRow("empty section name") << QByteArray("[]\r\nk=v\r\n") << "" << "k" << "v";
    QTest::newRow("name untrimmed") << QByteArray("[ S ]\r\nk=v\r\n") << " S " << "k" << "v";
    // The literal is split before the "e" because a \x escape takes every hex digit that follows;
    // unsplit, \x9Fe would be one escape.
    QTest::newRow("utf8 value") << QByteArray("[S]\r\nk=Gr\xC3\xBC\xC3\x9F""e\r\n") << "S" << "k" << QString::fromUtf8("Grüße");
    QTest::newRow("first line of a key wins") << QByteArray("[S]\r\nk=1\r\nK=2\r\n") << "S" << "k" << "1";
    // A header must start in the first column. " [T]" is therefore an ordinary line of S, and k=v
    // after it still belongs to S.
    QTest::newRow("header with leading blank is a line") << QByteArray("[S]\r\n [T]\r\nk=v\r\n") << "S" << "k" << "v";
}

void TestBigIni::lineSyntax()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    TBigIniFile ini(WriteFixture(bytes));
    // The default is a text that no row expects, so a lookup that finds nothing cannot pass by
    // accident.
    QCOMPARE(ini.ReadString(section, key, QStringLiteral("<none>")), value);
}

void TestBigIni::duplicateSectionsKeepTheFirstAndLeaveTheFileAlone()
{
    // [a] is the same name as [A] under case folding, so it is the duplicate. Its lines are not
    // merged: x stays 1 and z=3 is not found.
    const QByteArray bytes("[A]\r\nx=1\r\n\r\n[B]\r\ny=1\r\n\r\n[a]\r\nx=2\r\nz=3\r\n\r\n");
    const QString p = WriteFixture(bytes);
    {
        TBigIniFile ini(p);
        QCOMPARE(ini.ReadString("A", "x", ""), QStringLiteral("1"));
        QCOMPARE(ini.ReadString("A", "z", "none"), QStringLiteral("none"));
        QStringList names;
        ini.ReadSections(names);
        QCOMPARE(names, QStringList({"A", "B"}));
        QVERIFY(!ini.Modified());
        // Dropping the duplicate while reading does not count as a change, so this update must
        // leave the file as it is, second [a] included.
        ini.UpdateFile();
    }
    QCOMPARE(ReadFileBytes(p), bytes);
    {
        TBigIniFile ini(p);
        ini.WriteString("B", "y", "2");
        ini.UpdateFile();
    }
    // Once there is a real change the whole file is rewritten from what the engine holds, and the
    // duplicate section is gone from disk with its x=2 and z=3.
    QCOMPARE(ReadFileBytes(p), QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n\r\n"));
}

void TestBigIni::fileMarkedReadOnlyIsNotWritten()
{
    // Marked read-only for everyone: refused also when the program runs as
    // an administrator, and the mark stays.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ro.Orlimo"));
    QVERIFY(WriteFileBytes(path, "[Content]\r\nCount=0\r\n"));
    const QFileDevice::Permissions marked = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(path, marked));
    QVERIFY(!CanWrite(path));
    TBigIniFile ini(path);
    ini.WriteString(QStringLiteral("Content"), QStringLiteral("Count"), QStringLiteral("1"));
    try {
        ini.UpdateFile();
        QFAIL("a read-only file was written");
    } catch (const EInOutError &e) {
        QVERIFY2(e.Reason().contains(QStringLiteral("read-only")), qPrintable(e.Reason()));
    }
    // Without this the destructor would still see a modified engine and try the refused write
    // again.
    ini.SetModified(false);
    QCOMPARE(ReadFileBytes(path), QByteArray("[Content]\r\nCount=0\r\n"));
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0444));
}

void TestBigIni::readStringDefaults()
{
    // "empty=" is a key with an empty value and must not fall back to the default; "noequals" has
    // no key at all, so asking for it gives the default.
    TBigIniFile ini(WriteFixture("[S]\r\nempty=\r\nnoequals\r\n"));
    QCOMPARE(ini.ReadString("S", "empty", "def"), QString(""));
    QCOMPARE(ini.ReadString("S", "missing", "def"), QStringLiteral("def"));
    QCOMPARE(ini.ReadString("S", "noequals", "def"), QStringLiteral("def"));
    QCOMPARE(ini.ReadString("Nope", "x", "def"), QStringLiteral("def"));
    QVERIFY(!ini.SectionExists("Nope")); // reading never creates
}

void TestBigIni::readInteger_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("decimal") << "26" << 26;
    QTest::newRow("dollar hex") << "$1A" << 26;
    QTest::newRow("0x hex") << "0x1A" << 26;
    QTest::newRow("0X mixed") << "0X1a" << 26;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("plus") << "+7" << 7;
    // Hex is read as a 32-bit pattern, so $FFFFFFFF is -1. Decimal has no such wrap: 2147483648 is
    // one past the largest int and gives the default 99.
    QTest::newRow("hex wraps") << "$FFFFFFFF" << -1;
    QTest::newRow("empty") << "" << 99;
    QTest::newRow("letters") << "abc" << 99;
    // Values are not trimmed when read, so the blank makes this no number and the default applies.
    QTest::newRow("trailing blank") << "5 " << 99;
    QTest::newRow("overflow") << "2147483648" << 99;
    QTest::newRow("min") << "-2147483648" << INT_MIN;
    QTest::newRow("bare dollar") << "$" << 99;
    QTest::newRow("float") << "1.5" << 99;
}

void TestBigIni::readInteger()
{
    QFETCH(QString, stored);
    QFETCH(int, expected);
    // Braces rather than parentheses: ini(QString()) would declare a function instead of an
    // engine.
    TBigIniFile ini(QString{});
    ini.WriteString("S", "k", stored);
    QCOMPARE(ini.ReadInteger("S", "k", 99), expected);
}

void TestBigIni::readBool_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("expected");
    // In the number rows the default is the opposite of the expected result, so these rows pass
    // only if the stored number decides.
    QTest::newRow("1") << "1" << false << true;
    QTest::newRow("2") << "2" << false << true;
    QTest::newRow("-1") << "-1" << false << true;
    QTest::newRow("0") << "0" << true << false;
    // The word itself is never interpreted. The same text gives true or false purely by the
    // default passed in.
    QTest::newRow("True is not a number, default true") << "True" << true << true;
    QTest::newRow("True is not a number, default false") << "True" << false << false;
}

void TestBigIni::readBool()
{
    QFETCH(QString, stored);
    QFETCH(bool, def);
    QFETCH(bool, expected);
    TBigIniFile ini(QString{});
    ini.WriteString("S", "b", stored);
    QCOMPARE(ini.ReadBool("S", "b", def), expected);
}

void TestBigIni::modifiedTracksRealChangesOnly()
{
    const QString p = WriteFixture("[S]\r\ntitle=x\r\n");
    TBigIniFile ini(p);
    QVERIFY(!ini.Modified());
    // A write compares the whole resulting line with the stored one, key spelling included. The
    // same value under the same spelling changes nothing.
    ini.WriteString("S", "title", "x");
    QVERIFY(!ini.Modified()); // the identical line
    ini.WriteString("S", "Title", "x");
    QVERIFY(ini.Modified()); // a change of the key's case is a change
    ini.UpdateFile();
    QVERIFY(!ini.Modified());
    // The fixture had no blank line at its end; the written form closes each section with one.
    QCOMPARE(ReadFileBytes(p), QByteArray("[S]\r\nTitle=x\r\n\r\n"));
    ini.WriteString("S", "New", "1");
    QVERIFY(ini.Modified());
    ini.UpdateFile();
    ini.WriteString("S", "New", "1");
    QVERIFY(!ini.Modified());
    // Removing what is not there is no change, neither for a key in an existing section nor for a
    // whole section.
    ini.DeleteKey("S", "absent");
    QVERIFY(!ini.Modified());
    ini.EraseSection("absent");
    QVERIFY(!ini.Modified());
}

void TestBigIni::writtenFormIsExact()
{
    const QString p = Path();
    {
        TBigIniFile ini(p);
        ini.WriteString("S1", "a", "1");
        ini.WriteString("S1", "b", "2");
        ini.WriteString("S2", "c", "3");
        QStringList all;
        ini.ReadAll(all);
        // The blank line after each section is part of the lines the engine reports, so the list
        // matches the file line by line.
        QCOMPARE(all, QStringList({"[S1]", "a=1", "b=2", "", "[S2]", "c=3", ""}));
    }
    // The destructor flushed: seven lines, each ended by CR LF, no BOM.
    QCOMPARE(ReadFileBytes(p), QByteArray("[S1]\r\na=1\r\nb=2\r\n\r\n[S2]\r\nc=3\r\n\r\n"));
}

void TestBigIni::roundTripKeepsBytes()
{
    // Invalid UTF-8, NUL bytes, trailing blanks and odd lines survive a
    // rewrite caused by an unrelated change.
    QByteArray body("[S]\r\nraw=\xFF\xFE\x01 end \r\nnul=a");
    // The NUL has to be appended by itself, because a QByteArray made from a plain literal stops
    // at the first NUL.
    body.append('\0');
    body.append("b\r\n;comment\r\nno equals here\r\n\r\n[T]\r\nk=v\r\n\r\n");
    const QString p = WriteFixture(body);
    {
        TBigIniFile ini(p);
        ini.WriteString("U", "k", "v");
        ini.UpdateFile();
    }
    // The old body comes back byte for byte and the new section follows it. Decoding and encoding
    // the untouched lines again would already alter the \xFF\xFE.
    QCOMPARE(ReadFileBytes(p), body + QByteArray("[U]\r\nk=v\r\n\r\n"));
    TBigIniFile ini(p);
    QByteArray raw;
    // ReadBytes gives the stored bytes. A QString could not show them, since invalid UTF-8 is
    // replaced when it is decoded.
    QVERIFY(ini.ReadBytes("S", "raw", raw));
    QCOMPARE(raw, QByteArray("\xFF\xFE\x01 end "));
}

void TestBigIni::emptySectionsAreNotWritten()
{
    const QString p = Path();
    TBigIniFile ini(p);
    ini.WriteString("Only", "k", "v");
    // Deleting the last key leaves the section in memory. Both empty sections exist for lookups
    // and in the list of names, but produce no lines in the file.
    ini.DeleteKey("Only", "k");
    ini.DeleteKey("Created", "k"); // creates the section, empty
    QVERIFY(ini.SectionExists("Created"));
    QVERIFY(ini.SectionExists("Only"));
    ini.WriteString("Kept", "a", "b");
    ini.UpdateFile();
    QCOMPARE(ReadFileBytes(p), QByteArray("[Kept]\r\na=b\r\n\r\n"));
    QStringList names;
    ini.ReadSections(names);
    QCOMPARE(names, QStringList({"Only", "Created", "Kept"})); // empty ones are listed
}

void TestBigIni::commentLinesAndLeadingLines()
{
    // Three odd lines: one before any header, which a rewrite drops because it belongs to no
    // section, a comment, and an indented header. The last two are kept in place as lines of S.
    const QString p = WriteFixture("orphan=1\r\n[S]\r\n;note\r\nk=v\r\n [X]\r\n");
    {
        TBigIniFile ini(p);
        ini.WriteString("S", "k", "w");
        ini.UpdateFile();
    }
    QCOMPARE(ReadFileBytes(p), QByteArray("[S]\r\n;note\r\nk=w\r\n [X]\r\n\r\n"));
}

void TestBigIni::sectionAndKeyCaseFolding()
{
    TBigIniFile ini(QString{});
    ini.WriteString("Section", "Key", "1");
    QCOMPARE(ini.ReadString("SECTION", "key", ""), QStringLiteral("1"));
    // Beyond ASCII: Unicode case folding.
    ini.WriteString(QString::fromUtf8("Straße"), QString::fromUtf8("Ärger"), "2");
    // Only the letters around the ß differ in case here, and the Ä of the key does; both names
    // must still be found.
    QCOMPARE(ini.ReadString(QString::fromUtf8("STRAßE"), QString::fromUtf8("ärger"), ""), QStringLiteral("2"));
    ini.WriteString(QString::fromUtf8("ÖL"), "k", "3");
    QStringList names;
    ini.ReadSections(names);
    QCOMPARE(names.size(), 3);
    // Written under another spelling, the value must land in the existing section. A second
    // section would raise the count to 4.
    ini.WriteString(QString::fromUtf8("öl"), "k", "4");
    ini.ReadSections(names);
    QCOMPARE(names.size(), 3); // same section
    QCOMPARE(ini.ReadString(QString::fromUtf8("Öl"), "K", ""), QStringLiteral("4"));
    // Characters that fold to ASCII: the Kelvin sign is a "k".
    ini.WriteString("Fold", "x", "0");
    ini.WriteString("Fold", QString::fromUtf8("\u212Aelvin"), "5");
    QCOMPARE(ini.ReadString("fold", "KELVIN", ""), QStringLiteral("5"));
}

void TestBigIni::readSectionLists()
{
    TBigIniFile ini(WriteFixture("[S]\r\na=1\r\nplain\r\nb=\r\n"));
    QStringList keys{"kept"};
    ini.ReadSection("s", keys);
    // A line without an equals sign yields an empty key name, which keeps the list in step with
    // the lines. ReadSectionValues below gives the same line in full.
    QCOMPARE(keys, QStringList({"kept", "a", "", "b"})); // appended, not cleared
    QStringList values{"kept"};
    ini.ReadSectionValues("S", values);
    QCOMPARE(values, QStringList({"kept", "a=1", "plain", "b="}));
    QStringList none;
    ini.ReadSection("missing", none);
    QVERIFY(none.isEmpty());
}

void TestBigIni::eraseSectionAndCaches()
{
    TBigIniFile ini(QString{});
    for (int i = 0; i < 200; ++i)
        ini.WriteString(QStringLiteral("S%1").arg(i), "k", QString::number(i));
    // The lookup leaves its position in LastFoundIndex. The erasures below shift every later
    // section, so a remembered 150 would point past the end.
    QCOMPARE(ini.Sections().IndexOf("S150"), 150);
    QCOMPARE(ini.Sections().LastFoundIndex, 150);
    for (int i = 0; i < 200; i += 2)
        ini.EraseSection(QStringLiteral("S%1").arg(i));
    QCOMPARE(ini.Sections().LastFoundIndex, 0);
    QCOMPARE(ini.Sections().Count(), 100);
    // S0, S2 and so on are gone, leaving S1, S3, S5 in order; S151 is at (151 - 1) / 2 = 75. An
    // index by name that was not brought up to date would still say 151.
    QCOMPARE(ini.Sections().IndexOf("S151"), 75);
    QCOMPARE(ini.ReadString("S150", "k", "gone"), QStringLiteral("gone"));
    QCOMPARE(ini.ReadString("S151", "k", ""), QStringLiteral("151"));
    // An erased name is free again, but its old place is not kept: the section is created anew
    // after S199.
    ini.WriteString("S150", "k", "again"); // back at the end
    QStringList names;
    ini.ReadSections(names);
    QCOMPARE(names.last(), QStringLiteral("S150"));
    QCOMPARE(names.first(), QStringLiteral("S1"));
}

void TestBigIni::writeStringSpecialCases()
{
    const QString p = Path();
    TBigIniFile ini(p);
    ini.WriteString("S", "k", "v");
    ini.WriteString("T", "k", "v");
    ini.WriteString("S", "", "anything"); // empty key erases the section
    QVERIFY(!ini.SectionExists("S"));
    QVERIFY(ini.Modified());
    ini.WriteString("", "", ""); // flushes
    QVERIFY(!ini.Modified());
    QCOMPARE(ReadFileBytes(p), QByteArray("[T]\r\nk=v\r\n\r\n"));
    // A value is one line whoever writes it: a break becomes a blank, and
    // what followed it never becomes a key or section of its own.
    ini.WriteString("T", "multi", "one\r\n[U]\r\ntwo=2");
    ini.UpdateFile();
    // A second engine parses the file from disk, so this checks what was written and not just what
    // the first engine holds. Each CR LF pair becomes one blank, not two.
    TBigIniFile again(p);
    QCOMPARE(again.ReadString("T", "multi", ""), QStringLiteral("one [U] two=2"));
    QVERIFY(!again.SectionExists("U"));
}

void TestBigIni::numberedLists()
{
    const QString p = WriteFixture("[L]\r\n1=old1\r\nCount=3\r\nkeep=x\r\n2=old2\r\n3=old3\r\n");
    TBigIniFile ini(p);
    QStringList list{"pre"};
    // Entries are looked up as keys 1 to Count, so their order in the file and the lines between
    // them do not matter. The list is added to, not cleared.
    ReadNumberedList(ini, "L", list);
    QCOMPARE(list, QStringList({"pre", "old1", "old2", "old3"}));
    WriteNumberedList(ini, "L", {"a", "b"});
    ini.UpdateFile();
    // The old numbered lines are all removed and the new ones go to the end, while Count changes
    // in place and lines such as keep=x stay. No 3=old3 is left behind when the list gets shorter.
    QCOMPARE(ReadFileBytes(p), QByteArray("[L]\r\nCount=2\r\nkeep=x\r\n1=a\r\n2=b\r\n\r\n"));
    QStringList missing;
    ini.WriteString("M", "Count", "3");
    ini.WriteString("M", "2", "two");
    // This line brings the section to three lines, so a Count of 3 is within the limit set by the
    // number of lines. Entries 1 and 3 have no line and take the default.
    ini.WriteString("M", "note", "x");
    ReadNumberedList(ini, "M", missing, "def");
    QCOMPARE(missing, QStringList({"def", "two", "def"}));
    // A damaged count claims no more entries than the section has lines.
    ini.WriteString("M", "Count", "2000000000");
    QStringList big;
    ReadNumberedList(ini, "M", big, "");
    // The count is cut to 3, the lines being Count, 2 and note, so the loop ends after three
    // entries instead of two thousand million.
    QCOMPARE(big, QStringList({"", "two", ""}));
}

void TestBigIni::numberedListUnchangedLeavesFileAlone()
{
    TBigIniFile ini(QString{});
    WriteNumberedList(ini, "L", {"x", "y"});
    // Clears the mark left by the first write, so that the next check sees the effect of the
    // second write alone.
    ini.SetModified(false);
    WriteNumberedList(ini, "L", {"x", "y"});
    QVERIFY(!ini.Modified());
    WriteNumberedList(ini, "L", {"x", "z"});
    QVERIFY(ini.Modified());
    // A large list rewrites in linear time and reads back in order.
    QStringList big;
    for (int i = 0; i < 100000; ++i)
        big << QStringLiteral("{%1}").arg(i);
    WriteNumberedList(ini, "Big", big);
    // The second write meets 100000 lines that are already there. Searching or removing them one
    // at a time would take quadratic time.
    WriteNumberedList(ini, "Big", big);
    QStringList back;
    ReadNumberedList(ini, "Big", back);
    QCOMPARE(back, big);
}

void TestBigIni::lineLists()
{
    TBigIniFile ini(QString{});
    QStringList five{"1", "2", "3", "4", "5"};
    WriteLineList(&ini, "Item", "Content", &five);
    QStringList two{"a", "b"};
    WriteLineList(&ini, "Item", "Content", &two);
    // These keys count from zero, unlike the numbered lists: five entries use ContentLine0 to
    // ContentLine4. Only ContentCount says how many of them are valid, so readers must go by it.
    QCOMPARE(ini.ReadString("Item", "ContentLine4", ""), QStringLiteral("5")); // surplus keys stay
    QCOMPARE(ini.ReadInteger("Item", "ContentCount", -1), 2);
    QStringList back{"junk"};
    ReadLineList(&ini, "Item", "Content", &back);
    // "junk" is gone: this reader clears the list first, where ReadNumberedList appends.
    QCOMPARE(back, two);
    QStringList none{"junk"};
    ReadLineList(&ini, "Item", "Missing", &none);
    QVERIFY(none.isEmpty()); // cleared, count -1 gives nothing
    ReadLineList(&ini, "", "Content", &none); // preconditions: nothing happens
    ReadLineList(nullptr, "Item", "Content", &none);
    QVERIFY(none.isEmpty());
}

void TestBigIni::colors_data()
{
    QTest::addColumn<QString>("text");
    // Held as int because the system colours have the top bit set and come out negative; the test
    // casts both sides the same way.
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("clWindow") << "clWindow" << int(clWindow) << "clWindow";
    QTest::newRow("clWindowText any case") << "clwindowtext" << int(clWindowText) << "clWindowText";
    QTest::newRow("clRed") << "clRed" << 0x0000FF << "clRed";
    QTest::newRow("hex") << "$00123456" << 0x123456 << "$00123456";
    // Several texts can mean one colour, but only one is written: the name if the value has one,
    // otherwise $ and eight hex digits.
    QTest::newRow("named value from hex") << "$000000FF" << 0x0000FF << "clRed";
    QTest::newRow("decimal") << "255" << 255 << "clRed";
    QTest::newRow("system colour value") << "$80000005" << int(clWindow) << "clWindow";
    QTest::newRow("alias") << "clLtGray" << int(clSilver) << "clSilver";
    QTest::newRow("clNone") << "clNone" << int(clNone) << "clNone";
    // The value has the form of a system colour but no name, so it must come back as the same hex
    // text.
    QTest::newRow("unknown system index") << "$80000019" << int(0x80000019u) << "$80000019";
}

void TestBigIni::colors()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, written);
    TBigIniFile ini(QString{});
    ini.WriteString("S", "c", text);
    // No row expects black, so a silent fall back to the default would show.
    QCOMPARE(int(ini.ReadColor("S", "c", clBlack)), value);
    ini.WriteColor("S", "c", TColor(value));
    QCOMPARE(ini.ReadString("S", "c", ""), written);
}

void TestBigIni::colorConversionErrors()
{
    TBigIniFile ini(QString{});
    QCOMPARE(ini.ReadColor("S", "missing", clWindow), clWindow); // default's text
    ini.WriteString("S", "bad", "reddish");
    // A missing key gives the default, but a text that is present and no colour raises; callers
    // cannot count on the default there.
    QVERIFY_THROWS_EXCEPTION(EConvertError, ini.ReadColor("S", "bad", clWindow));
    QCOMPARE(ColorToQColor(clRed, QPalette()), QColor(255, 0, 0));
    // The lowest byte is red: 0x00FF8040 splits into red 0x40, green 0x80 and blue 0xFF, and the
    // last check of this test goes the same way back.
    QCOMPARE(ColorToQColor(TColor(0x00FF8040), QPalette()), QColor(0x40, 0x80, 0xFF));
    QPalette pal;
    pal.setColor(QPalette::Base, QColor(1, 2, 3));
    // System colours have no fixed value; clWindow is taken from the Base role of the palette
    // passed in, and clNone gives an invalid QColor.
    QCOMPARE(ColorToQColor(clWindow, pal), QColor(1, 2, 3));
    QVERIFY(!ColorToQColor(clNone, pal).isValid());
    QCOMPARE(QColorToColor(QColor(0x40, 0x80, 0xFF)), TColor(0x00FF8040));
}

void TestBigIni::byteOrderMarkIsSkipped()
{
    // If the mark were taken as part of the first line, that line would not start with a bracket
    // and the whole section would be lost.
    const QString p = WriteFixture("\xEF\xBB\xBF[S]\r\nk=v\r\n");
    TBigIniFile ini(p);
    QCOMPARE(ini.ReadString("S", "k", ""), QStringLiteral("v"));
    ini.WriteString("S", "k", "w");
    ini.UpdateFile();
    QCOMPARE(ReadFileBytes(p), QByteArray("[S]\r\nk=w\r\n\r\n")); // never written
}

void TestBigIni::badInputNeverCrashes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("sections");
    // Two MiB of opening brackets without a line end or a closing bracket: one huge line that is
    // no header.
    QByteArray brackets(2 * 1024 * 1024, '[');
    QByteArray bigLine = "[S]\r\nk=" + QByteArray(50 * 1024 * 1024, 'x') + "\r\n";
    QByteArray tiny;
    tiny.reserve(6 * 1000000);
    for (int i = 0; i < 1000000; ++i)
        tiny += "[" + QByteArray::number(i) + "]\n";
    // The length is given because the bytes contain NUL. A header must end in its bracket; here a
    // NUL follows it, so there is no section at all.
    QByteArray nuls("[S]\0\r\n\0=\0\r\n", 11);
    QTest::newRow("only brackets") << brackets << 0;
    QTest::newRow("50 MB line") << bigLine << 1;
    QTest::newRow("a million tiny sections") << tiny << 1000000;
    QTest::newRow("nul bytes") << nuls << 0;
    QTest::newRow("invalid utf8 names") << QByteArray("[\xC3]\r\nk=1\r\n[\xC3\xC3]\r\nk=2\r\n") << 2;
    // "[" and "]" alone are no headers. "[]" has the empty name and "[[]]" the name "[]", which
    // makes two.
    QTest::newRow("lone brackets") << QByteArray("[\r\n]\r\n[]\r\n[[]]\r\n") << 2;
}

void TestBigIni::badInputNeverCrashes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, sections);
    const QString p = WriteFixture(bytes);
    TBigIniFile ini(p);
    QCOMPARE(ini.Sections().Count(), sections);
    ini.WriteString("Z", "k", "v");
    ini.UpdateFile();
    // Reading the rewritten file again shows that the damaged input did not make the output
    // unreadable.
    TBigIniFile again(p);
    QCOMPARE(again.ReadString("Z", "k", ""), QStringLiteral("v"));
}

void TestBigIni::missingFileIsEmptyAndCreatedOnWrite()
{
    const QString p = Path("new.Orlimo");
    TBigIniFile ini(p);
    QCOMPARE(ini.Sections().Count(), 0);
    // An engine without changes writes nothing, so merely opening and updating a missing path must
    // not create the file.
    ini.UpdateFile();
    QVERIFY(!QFile::exists(p)); // nothing to write
    ini.WriteString("S", "k", "v");
    ini.UpdateFile();
    QVERIFY(QFile::exists(p));
    // The engine creates no folders: a missing folder is an error.
    TBigIniFile lost(FDir.filePath("no/such/folder/x.Orlimo"));
    lost.WriteString("S", "k", "v");
    QVERIFY_THROWS_EXCEPTION(EInOutError, lost.UpdateFile());
    QVERIFY(lost.Modified());
    // The failed write left the mark set; clearing it keeps the destructor from trying the missing
    // folder once more.
    lost.SetModified(false);
}

void TestBigIni::folderInsteadOfFile()
{
    const QString p = Path("folder.Orlimo");
    QDir().mkpath(p);
    try {
        TBigIniFile ini(p);
        QFAIL("reading a folder must raise");
    } catch (const EInOutError &e) {
        QCOMPARE(e.Path(), p);
        QVERIFY(!e.Reason().isEmpty());
    }
}

void TestBigIni::unreadableFile()
{
    // Permissions do not stop root from reading, so the error this test waits for would not come.
    if (::geteuid() == 0)
        QSKIP("root reads every file");
    const QString p = WriteFixture("[S]\r\nk=v\r\n", "locked.Orlimo");
    QFile::setPermissions(p, QFileDevice::WriteOwner);
    try {
        TBigIniFile ini(p);
        QFAIL("an unreadable file must raise");
    } catch (const EInOutError &e) {
        QVERIFY(e.Message().contains(p));
    }
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void TestBigIni::failedWriteKeepsOldFileAndModified()
{
    const QByteArray old("[S]\r\nk=old\r\n\r\n");
    const QString p = WriteFixture(old, "keep.Orlimo");
    TBigIniFile ini(p);
    ini.WriteString("S", "k", "new");
    // Replace the file by a folder of the same name: the write cannot land.
    const QString aside = p + ".aside";
    // Moved aside, not deleted, so that the old bytes can be compared after the failure.
    QVERIFY(QFile::rename(p, aside));
    QDir().mkpath(p);
    QVERIFY_THROWS_EXCEPTION(EInOutError, ini.UpdateFile());
    QVERIFY(ini.Modified());
    QDir().rmdir(p);
    QVERIFY(QFile::rename(aside, p));
    QCOMPARE(ReadFileBytes(p), old);
    // This works only because the failed update kept the change and the modified mark; otherwise
    // it would have nothing to write.
    ini.UpdateFile(); // once the path is usable again the same engine writes
    QCOMPARE(ReadFileBytes(p), QByteArray("[S]\r\nk=new\r\n\r\n"));
    // No temporary file is left beside the document.
    const QStringList left = QDir(FDir.path()).entryList({"keep.Orlimo*"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    // The pattern ends in a star so that a temporary file named after the document with a suffix
    // would be listed too.
    QCOMPARE(left, QStringList({"keep.Orlimo"}));
}

void TestBigIni::writeCutShortKeepsOldFile_data()
{
    // Small files sit in the device's buffer until the commit; large ones
    // are written straight through.
    QTest::addColumn<int>("valueSize");
    // With the header and line ends the file would be 611 bytes, against a limit of 300.
    QTest::newRow("buffered") << 600;
    QTest::newRow("written through") << 200000;
}

void TestBigIni::writeCutShortKeepsOldFile()
{
    // A disk that fills half-way through the write, as the writer sees it:
    // files may not grow past a limit, and a write stops there.
    QFETCH(int, valueSize);
    const QByteArray old("[S]\r\nk=old\r\n\r\n");
    // Both rows use this name. The engine of the first row is still modified when it ends and
    // flushes its value, so the fixture has to be written afresh for the second.
    const QString p = WriteFixture(old, "short.Orlimo");
    TBigIniFile ini(p);
    ini.WriteString("S", "k", QString(valueSize, QLatin1Char('x')));
    struct rlimit before;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Only the soft limit is lowered in this copy. The hard limit stays as it was, which lets an
    // ordinary user raise the soft one again afterwards.
    struct rlimit limited = before;
    limited.rlim_cur = rlim_t(valueSize / 2);
    // By default this signal ends the process. Ignored, it lets the write fail with an error that
    // the engine can report.
    const auto signalBefore = ::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The reason is only stored here and checked after the limit and the signal are restored. A
    // failed check returns at once and would leave both in force for every later test.
    QString reason;
    try {
        ini.UpdateFile();
    } catch (const EInOutError &e) {
        reason = e.Reason();
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    ::signal(SIGXFSZ, signalBefore);
    QVERIFY2(reason.contains(QLatin1String("too large")), qPrintable(reason));
    QVERIFY(ini.Modified());
    QCOMPARE(ReadFileBytes(p), old);
    const QStringList left = QDir(FDir.path()).entryList({"short.Orlimo*"}, QDir::Files | QDir::NoDotAndDotDot);
    QCOMPARE(left, QStringList({"short.Orlimo"}));
}

void TestBigIni::manySectionsRandomAccess()
{
    // Large documents: every lookup goes through the name index and agrees
    // with the plain search; many keys in one section use the key index.
    TBigIniFile ini(QString{});
    for (int i = 0; i < 5000; ++i)
        ini.WriteString(QStringLiteral("{ID-%1}").arg(i), "Title", QStringLiteral("t%1").arg(i));
    // Goes backwards in steps of seven and in another case, from 4999 down to 1, so neither the
    // order of the sections nor the last position found answers the lookup.
    for (int i = 4999; i >= 0; i -= 7)
        QCOMPARE(ini.ReadString(QStringLiteral("{id-%1}").arg(i), "title", ""), QStringLiteral("t%1").arg(i));
    for (int i = 0; i < 300; ++i)
        ini.WriteString("Wide", QStringLiteral("Key%1").arg(i), QString::number(i));
    ini.WriteString("Wide", "KEY7", "seven"); // replaces in place, new spelling
    // Every key behind the deleted one moves up by one line. Key299 is checked below because an
    // outdated key index would now point past it.
    ini.DeleteKey("Wide", "key8");
    QCOMPARE(ini.ReadString("Wide", "Key7", ""), QStringLiteral("seven"));
    QCOMPARE(ini.ReadString("Wide", "Key8", "gone"), QStringLiteral("gone"));
    QCOMPARE(ini.ReadString("Wide", "Key299", ""), QStringLiteral("299"));
    QStringList keys;
    ini.ReadSection("Wide", keys);
    // 300 keys less the deleted one. KEY7 replaced Key7 without adding a line, which is why it is
    // still at position 7.
    QCOMPARE(keys.size(), 299);
    QCOMPARE(keys[7], QStringLiteral("KEY7"));
}

// This macro supplies main. The two tests defined after it run like the others, because they are
// declared as slots in the class.
QTEST_GUILESS_MAIN(TestBigIni)
void TestBigIni::rewriteKeepsTheFilesGroup()
{
    // A shared folder without the setgid bit would give the rewritten file
    // the writer's own group, and the rest of the team would lose access.
    const QString p = WriteFixture("[A]\r\nk=1\r\n");
    // Takes a group that differs from the program's own; with the same group a rewrite that lost
    // it would go unnoticed.
    const gid_t other = ::getgid() == 65534 ? 0 : 65534;
    // An owner of -1 leaves the owner unchanged. Giving a file to a group one is not in needs
    // privileges, so for ordinary users the test is skipped.
    if (::chown(QFile::encodeName(p).constData(), uid_t(-1), other) != 0)
        QSKIP("this user cannot give a file another group");
    TBigIniFile ini(p);
    ini.WriteString("A", "k", "2");
    ini.UpdateFile();
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(p).constData(), &after), 0);
    // A rewrite that puts a new file in place of the old one has to set the group itself, since a
    // new file does not inherit it from the file it replaces.
    QCOMPARE(after.st_gid, other);
    QCOMPARE(ReadFileBytes(p), QByteArray("[A]\r\nk=2\r\n\r\n"));
}

void TestBigIni::fileBeyondTheLimitIsRefused()
{
    // A sparse file just past the limit: refused with the sizes, not read
    // (reading it would ask for more memory than a desktop has).
    const QString p = Path();
    {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte past the limit is the smallest size that must be refused. Growing the file by
        // resize writes no data, so it takes hardly any disk space where sparse files are
        // supported.
        if (!f.resize(TBigIniFile::MaxFileBytes + 1))
            QSKIP("this file system takes no file that large");
    }
    try {
        TBigIniFile ini(p);
        QFAIL("a file past the limit was read");
    } catch (const EInOutError &e) {
        QVERIFY2(e.Reason().contains(QStringLiteral("at most 4096 MB")), qPrintable(e.Reason()));
    }
    // The refusal must also leave the file alone, neither cut nor replaced.
    QCOMPARE(QFileInfo(p).size(), TBigIniFile::MaxFileBytes + 1);
    QFile::remove(p);
}

#include "tst_BigIni.moc"
