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

// A write of the document as its writer saw the file: the stamp just before
// it (read under the lock) and the stamp it left.
struct TStampChange
{
    TFileStamp Before;
    TFileStamp After;
};

// A window takes the stamp its own write left only when it held the stamp
// the file had just before that write; otherwise someone else wrote in
// between, and the window keeps its stamp so that its check for outside
// changes still notices theirs. True when the window took the new stamp.
bool FollowOwnWrite(TFileStamp &held, const TStampChange &change);
