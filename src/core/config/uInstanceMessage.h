// Messages between two starts of the program over the single-instance
// channel: framed, versioned, of named kinds.
//
// A frame is a big-endian quint32 length of the body, then the body written
// with QDataStream: the magic, the version, the kind as a QString and its
// arguments as a count followed by that many QStrings. The reader never
// trusts a length or a count it has not checked against the bytes it has.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <algorithm>

namespace InstanceMessage {
constexpr quint32 Magic = 0x4F524C4D; // "ORLM"
// 2: the running program answers "taken". A start of the first kind would
// not wait for that answer, and one of this kind would wait in vain for a
// running program of the first; each refuses the other instead.
constexpr quint16 Version = 2;
// Larger frames are refused: a few thousand paths fit easily, and a broken
// or hostile peer cannot make the running program buffer without end.
constexpr quint32 MaxFrame = 1024 * 1024;
// A second start hands over its command line: absolute document paths.
inline const QString Open = QStringLiteral("open");
// The running program's answer to "open", without arguments: it has the
// paths and will open them. A start that gets no such answer knows its
// paths were not taken (a connection dropped to make room for others, a
// program that hangs) and may try again or say so.
inline const QString Taken = QStringLiteral("taken");
} // namespace InstanceMessage

struct TInstanceMessage
{
    QString Kind;
    QStringList Arguments;

    bool operator==(const TInstanceMessage &) const = default;
};

// Command-line arguments as absolute, cleaned paths: the running program's
// current folder is not the caller's. Empty ones and any that is no path
// (it holds a NUL) are dropped.
QStringList AbsoluteDocumentPaths(const QStringList &arguments);
// What the running program opens of the paths a later start sent: only
// absolute paths without NUL. A relative one would be taken against the
// running program's folder, which is not where the sender meant.
bool IsHandedOverPath(const QString &path);

QByteArray EncodeInstanceMessage(const QString &kind, const QStringList &arguments);

// Reads frames from a byte stream as it arrives: a frame may come in pieces,
// several may come in one piece. A wrong magic or version, a frame over the
// cap or a body that does not parse breaks the stream for good; the caller
// drops the connection then.
class TInstanceMessageReader
{
public:
    // Frames longer than maxFrame (at most InstanceMessage::MaxFrame) break
    // the stream.
    explicit TInstanceMessageReader(quint32 maxFrame = InstanceMessage::MaxFrame)
        : FMaxFrame(std::min(maxFrame, InstanceMessage::MaxFrame))
    {
    }

    // Takes the next bytes and appends every message they complete. False
    // once the stream is broken (later bytes are ignored).
    bool Feed(QByteArrayView bytes, QList<TInstanceMessage> &messages);
    bool Broken() const { return FBroken; }
    // Bytes held of a frame not yet complete.
    qsizetype Pending() const { return FBuffer.size(); }

private:
    bool TakeFrames(QList<TInstanceMessage> &messages);

    QByteArray FBuffer;
    quint32 FMaxFrame;
    bool FBroken = false;
};
