// The stamp an editor compares to notice that its document changed on disk.
#pragma once

#include <QString>
#include <QtGlobal>

// Last-write time at the file system's full resolution, size and file id.
// A missing file or a folder gives the "none" stamp.
struct TFileStamp
{
    qint64 MTimeNs = -1;
    qint64 Size = -1;
    quint64 FileId = 0;

    bool IsNone() const { return MTimeNs == -1 && Size == -1; }
    bool operator==(const TFileStamp &) const = default;
};

TFileStamp FileStamp(const QString &path);
