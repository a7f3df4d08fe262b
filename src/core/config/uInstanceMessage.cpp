#include "config/uInstanceMessage.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QtEndian>

namespace {

constexpr qsizetype LengthSize = sizeof(quint32);
constexpr qsizetype HeaderSize = sizeof(quint32) + sizeof(quint16); // magic, version

QDataStream &Configure(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_6_0);
    stream.setByteOrder(QDataStream::BigEndian);
    return stream;
}

// The body of one frame after its header, or false when it does not parse. Counts and
// lengths inside are checked against what is left, so a lying count cannot
// make us reserve memory for it.
bool ParseBody(const QByteArray &body, TInstanceMessage &message)
{
    QDataStream in(body);
    Configure(in);
    in.skipRawData(HeaderSize); // checked by the reader
    in >> message.Kind;
    quint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return false;
    // Every string takes at least its four-byte length.
    const qint64 left = body.size() - in.device()->pos();
    if (qint64(count) * qint64(sizeof(quint32)) > left)
        return false;
    message.Arguments.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        QString argument;
        in >> argument;
        message.Arguments.append(argument);
    }
    return in.status() == QDataStream::Ok && in.atEnd();
}

} // namespace

QStringList AbsoluteDocumentPaths(const QStringList &arguments)
{
    QStringList paths;
    for (const QString &argument : arguments)
        if (!argument.isEmpty() && !argument.contains(QChar(0)))
            paths << QDir::cleanPath(QFileInfo(argument).absoluteFilePath());
    return paths;
}

bool IsHandedOverPath(const QString &path)
{
    return !path.contains(QChar(0)) && QDir::isAbsolutePath(path);
}

QByteArray EncodeInstanceMessage(const QString &kind, const QStringList &arguments)
{
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        Configure(out);
        out << InstanceMessage::Magic << InstanceMessage::Version << kind << quint32(arguments.size());
        for (const QString &argument : arguments)
            out << argument;
    }
    QByteArray frame(LengthSize, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(body.size()), frame.data());
    return frame + body;
}

bool TInstanceMessageReader::Feed(QByteArrayView bytes, QList<TInstanceMessage> &messages)
{
    if (FBroken)
        return false;
    FBuffer.append(bytes);
    if (!TakeFrames(messages)) {
        FBroken = true;
        FBuffer.clear();
        FBuffer.squeeze();
    }
    return !FBroken;
}

bool TInstanceMessageReader::TakeFrames(QList<TInstanceMessage> &messages)
{
    qsizetype at = 0;
    while (FBuffer.size() - at >= LengthSize) {
        const quint32 length = qFromBigEndian<quint32>(FBuffer.constData() + at);
        if (length > FMaxFrame || length < HeaderSize)
            return false;
        // Refuse a stranger as soon as its header is in, not after waiting
        // for the body it claims.
        const qsizetype have = FBuffer.size() - at - LengthSize;
        if (have >= HeaderSize) {
            const char *header = FBuffer.constData() + at + LengthSize;
            if (qFromBigEndian<quint32>(header) != InstanceMessage::Magic
                || qFromBigEndian<quint16>(header + sizeof(quint32)) != InstanceMessage::Version)
                return false;
        }
        if (have < qsizetype(length))
            break;
        TInstanceMessage message;
        if (!ParseBody(FBuffer.sliced(at + LengthSize, length), message))
            return false;
        messages.append(message);
        at += LengthSize + length;
    }
    FBuffer.remove(0, at);
    return true;
}
