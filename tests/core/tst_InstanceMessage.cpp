// Framing of the messages a second start sends to the running program.
#include "config/uInstanceMessage.h"

#include <QDir>
#include <QtEndian>
#include <QtTest>

// Checks that messages framed as bytes come out whole however the stream is cut, and that a stream
// breaking the framing is refused for good. Small helpers build good frames with the real encoder,
// or damaged ones by hand. They go to a fresh reader, which appends finished messages to the
// caller's list and remembers whether it is broken. The path tests are separate: they cover which
// arguments a start turns into paths and which paths the receiving side accepts.
Q_DECLARE_METATYPE(TInstanceMessage)

namespace {

// The non-ASCII path and the empty string must both survive the round trip; the empty one still
// counts as an argument.
const QStringList SomePaths{QStringLiteral("/home/ann/Notes.Orlimo"), QStringLiteral("/tmp/Überstunden ✓.Orlimo"),
                            QString()};

QByteArray Frame(const QStringList &paths = SomePaths)
{
    return EncodeInstanceMessage(InstanceMessage::Open, paths);
}

// A frame whose body is given raw, with a correct length in front.
QByteArray RawFrame(const QByteArray &body)
{
    // The length counts the body only, not its own four bytes: a bare six-byte header gets 00 00
    // 00 06 in front.
    QByteArray length(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(body.size()), length.data());
    return length + body;
}

// The first six bytes of a body, big-endian: the magic at offset 0, the version at offset 4. The
// defaults are valid, so a caller spoils just the field it tests.
QByteArray Header(quint32 magic = InstanceMessage::Magic, quint16 version = InstanceMessage::Version)
{
    QByteArray header(6, Qt::Uninitialized);
    qToBigEndian<quint32>(magic, header.data());
    qToBigEndian<quint16>(version, header.data() + 4);
    return header;
}

} // namespace

class TestInstanceMessage : public QObject
{
    Q_OBJECT

private slots:
    void chunks_data();
    void chunks();
    void splitAtEveryByte();
    void brokenStreamStaysBroken();
    void argumentsBecomeAbsolutePaths();
};

// One element of "chunks" is one call of Feed. "expected" lists the messages gathered over the
// whole row, including those completed before the stream broke.
void TestInstanceMessage::chunks_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QList<TInstanceMessage>>("expected");
    QTest::addColumn<bool>("broken");

    const TInstanceMessage open{InstanceMessage::Open, SomePaths};
    const QByteArray one = Frame();
    const QByteArray other = EncodeInstanceMessage(QStringLiteral("later"), {});
    const TInstanceMessage later{QStringLiteral("later"), {}};

    QTest::newRow("whole") << QList<QByteArray>{one} << QList<TInstanceMessage>{open} << false;
    QTest::newRow("no paths") << QList<QByteArray>{Frame({})}
                              << QList<TInstanceMessage>{{InstanceMessage::Open, {}}} << false;
    QTest::newRow("two frames at once") << QList<QByteArray>{one + other} << QList<TInstanceMessage>{open, later}
                                        << false;
    // The cuts fall at bytes 3 and 8 of the second frame: inside its length, then between magic
    // and version.
    QTest::newRow("second frame in pieces")
        << QList<QByteArray>{one + other.left(3), other.mid(3, 5), other.mid(8)}
        << QList<TInstanceMessage>{open, later} << false;
    // Read as a length, "GET " is 0x47455420, more than a billion bytes.
    QTest::newRow("garbage") << QList<QByteArray>{"GET / HTTP/1.1\r\n\r\n"} << QList<TInstanceMessage>{} << true;
    // mid(10) skips the four length bytes and the six header bytes of a good frame, so only the
    // replaced header field differs from a valid message.
    QTest::newRow("bad magic") << QList<QByteArray>{RawFrame(Header(0x12345678) + one.mid(10))}
                               << QList<TInstanceMessage>{} << true;
    QTest::newRow("bad version") << QList<QByteArray>{RawFrame(Header(InstanceMessage::Magic, 99) + one.mid(10))}
                                 << QList<TInstanceMessage>{} << true;
    // A start of the first version would not wait for the answer.
    QTest::newRow("first version") << QList<QByteArray>{RawFrame(Header(InstanceMessage::Magic, 1) + one.mid(10))}
                                   << QList<TInstanceMessage>{} << true;
    QTest::newRow("the running program's answer")
        << QList<QByteArray>{EncodeInstanceMessage(InstanceMessage::Taken, {})}
        << QList<TInstanceMessage>{{InstanceMessage::Taken, {}}} << false;
    // Refused on its header, without waiting for the megabytes it claims.
    QByteArray huge(4, Qt::Uninitialized);
    qToBigEndian<quint32>(InstanceMessage::MaxFrame + 1, huge.data());
    QTest::newRow("oversized") << QList<QByteArray>{huge + Header()} << QList<TInstanceMessage>{} << true;
    QTest::newRow("good frame then a stranger")
        << QList<QByteArray>{one, RawFrame(Header(0xDEADBEEF))} << QList<TInstanceMessage>{open} << true;
    // A count that promises more strings than the frame can hold.
    QByteArray lying = Header();
    {
        QDataStream out(&lying, QIODevice::Append);
        out << InstanceMessage::Open << quint32(0xFFFFFFF0);
    }
    QTest::newRow("lying count") << QList<QByteArray>{RawFrame(lying)} << QList<TInstanceMessage>{} << true;
    // The length covers the two extra bytes, so the frame itself is complete; the fault shows only
    // when the strings have been read and "xx" is left over.
    QTest::newRow("bytes after the body")
        << QList<QByteArray>{RawFrame(one.mid(4) + "xx")} << QList<TInstanceMessage>{} << true;
    QTest::newRow("header only") << QList<QByteArray>{RawFrame(Header())} << QList<TInstanceMessage>{} << true;
}

void TestInstanceMessage::chunks()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QList<TInstanceMessage>, expected);
    QFETCH(bool, broken);

    TInstanceMessageReader reader;
    QList<TInstanceMessage> messages;
    // The result of Feed is not checked here because broken rows may fail at any chunk; the state
    // after the last one is compared instead.
    for (const QByteArray &chunk : chunks)
        reader.Feed(chunk, messages);
    QCOMPARE(messages, expected);
    QCOMPARE(reader.Broken(), broken);
    // A row of complete frames must leave no bytes waiting.
    if (!broken)
        QCOMPARE(reader.Pending(), 0);
}

void TestInstanceMessage::splitAtEveryByte()
{
    const QByteArray frame = Frame();
    // Both ends are included, so an empty chunk is fed once before and once after the whole frame.
    // An incomplete frame is no error: Feed returns true and adds nothing.
    for (qsizetype at = 0; at <= frame.size(); ++at) {
        TInstanceMessageReader reader;
        QList<TInstanceMessage> messages;
        QVERIFY(reader.Feed(frame.left(at), messages));
        QCOMPARE(messages.size(), at == frame.size() ? 1 : 0);
        QVERIFY(reader.Feed(frame.mid(at), messages));
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().Arguments, SomePaths);
    }
    // And one byte at a time.
    TInstanceMessageReader reader;
    QList<TInstanceMessage> messages;
    // The view covers the loop variable, which holds another byte on the next pass, so the reader
    // has to keep its own copy of unfinished input.
    for (const char c : frame + frame)
        QVERIFY(reader.Feed(QByteArrayView(&c, 1), messages));
    QCOMPARE(messages.size(), 2);
}

void TestInstanceMessage::argumentsBecomeAbsolutePaths()
{
    // Relative arguments resolve against the working directory, so it is set to a known folder
    // first; this changes it for the whole process.
    QDir::setCurrent(QDir::tempPath());
    const QString here = QDir::cleanPath(QDir::tempPath());
    const QString withNul = QStringLiteral("/srv/Fo") + QChar(0) + QStringLiteral("ur.Orlimo");
    // Five arguments give three paths: the empty one and the one with a NUL character are dropped,
    // the rest keep their order. With /tmp as the folder, "../x/./Two.Orlimo" becomes
    // /x/Two.Orlimo.
    QCOMPARE(AbsoluteDocumentPaths({"Plan.Orlimo", "", "../x/./Two.Orlimo", "/srv//Three.Orlimo", withNul}),
             QStringList({here + "/Plan.Orlimo", QDir::cleanPath(here + "/../x/Two.Orlimo"), "/srv/Three.Orlimo"}));
    // What the running program opens of what it is sent: only what a
    // start makes of its arguments.
    for (const QString &path : AbsoluteDocumentPaths({"Plan.Orlimo", "/srv/Three.Orlimo"}))
        QVERIFY2(IsHandedOverPath(path), qPrintable(path));
    for (const QString &path : {QStringLiteral("Plan.Orlimo"), QStringLiteral("../x/Two.Orlimo"), QString(), withNul,
                                QString(QChar(0))})
        QVERIFY2(!IsHandedOverPath(path), qPrintable(path));
}

void TestInstanceMessage::brokenStreamStaysBroken()
{
    TInstanceMessageReader reader;
    QList<TInstanceMessage> messages;
    // Ten bytes are just enough for a length and a header, and neither is valid here.
    QVERIFY(!reader.Feed("nonsense!!", messages));
    QVERIFY(!reader.Feed(Frame(), messages)); // no resynchronising on a stranger's stream
    QVERIFY(messages.isEmpty());
    // Input that arrives after the break is not stored either, so a stranger cannot make the
    // buffer grow.
    QCOMPARE(reader.Pending(), 0);
}

QTEST_GUILESS_MAIN(TestInstanceMessage)
#include "tst_InstanceMessage.moc"
