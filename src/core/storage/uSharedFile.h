// File operations that hold on network shares (SMB, NFS, sftp) as on a
// local disk. A share's client may answer a stat from what it cached, may
// report a file that another client still has open as busy, and may keep a
// handle open on the server for a moment after the program closed it; these
// routines look past the cache and wait out such moments.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

// What a file is on the server: its id, size and last-write time, from a
// fresh open and a stat that asks the server rather than the client's cache.
struct TFileIdentity
{
    bool Exists = false;
    bool Regular = false;
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = -1;
    qint64 MTimeNs = -1;
    int Mode = 0;

    // The same file as it was: same id, size and time.
    bool SameAs(const TFileIdentity &other) const
    {
        return Exists == other.Exists
               && (!Exists || (Device == other.Device && Inode == other.Inode && Size == other.Size && MTimeNs == other.MTimeNs));
    }
};

// Of an open file descriptor, forcing the client to ask the server.
TFileIdentity IdentityOfOpenFile(int fd);
// Opens the path afresh (a share client re-reads the file's attributes at an
// open), takes its identity and closes it again. A missing file gives
// Exists false; a folder or a file that cannot be opened is judged by a
// stat alone.
TFileIdentity FreshIdentity(const QString &path);

// Opens path for reading (with further open flags), trying again while a
// share reports the file missing for the moment of a rename over it.
// Returns the descriptor or -1 with errno set.
int OpenForReading(const QString &path, int flags = 0);

// A share's answer while another client still has the file open or the
// server is still closing a handle: worth waiting a moment for.
bool IsBusyError(int err);

// Renames from over to. A busy answer is waited out for at most budgetMs;
// a share that will not replace an existing file by a rename gets the old
// one moved aside first, so that there is never a moment in which neither
// the old nor the new file exists. Returns 0 or the errno of the failure.
int RenameReplacing(const QString &from, const QString &to, int budgetMs = 10000);
// Removes path, waiting out busy answers for at most budgetMs. A missing
// file counts as removed. Returns 0 or the errno of the failure.
int RemoveWaiting(const QString &path, int budgetMs = 5000);

// A temporary name beside path: "NAME.~orlimo-" and six random lower-case
// letters and digits. The marker tells the program's own temporaries from
// any copy a user names, so that the clean-up of stale temporaries removes
// exactly its own; one case only, as a share may not tell cases apart.
QString TemporaryNameBeside(const QString &path);
// True when fileName (a name without folder) is a temporary name beside a
// file named targetFileName: the marker and six ASCII letters or digits,
// of either case.
bool IsTemporaryNameBeside(QStringView fileName, QStringView targetFileName);
// The wildcard that lists the candidates for IsTemporaryNameBeside in a
// folder (QDir name filter); wildcard characters of the name match as "?".
QString TemporaryNamePattern(const QString &targetFileName);

// A check that every safe write runs right before its rename, for the file
// it replaces: the file's lock sets it, to stop a write whose lock another
// computer took over. It throws to stop the write.
using TRenameGuard = void (*)(const QString &path);
void SetRenameGuard(TRenameGuard guard);

// Sleeps a few milliseconds; used between tries on a busy file.
void PauseMs(int ms);

// A whole-file write through a temporary file and a rename, for shares as
// for local disks: the temporary file is written, synced and closed before
// the rename (a share refuses to rename a file still open), the rename waits
// out busy answers, and afterwards the file is read back to confirm that it
// holds what was written. Every failure throws EInOutError naming path.
class TSafeFileWrite
{
public:
    // Creates the temporary file beside path; mode and group follow the
    // file that is there, if any. A symbolic link is written through to
    // the file it names.
    explicit TSafeFileWrite(const QString &path);
    ~TSafeFileWrite(); // removes the temporary file unless committed
    TSafeFileWrite(const TSafeFileWrite &) = delete;
    TSafeFileWrite &operator=(const TSafeFileWrite &) = delete;

    void Write(const char *data, size_t size);
    // Called after the temporary file is closed and right before the
    // rename; throwing from it leaves the target untouched.
    std::function<void()> BeforeRename;
    // Puts the file in place and confirms it. Returns its identity.
    TFileIdentity Commit();

    QString TargetPath() const { return FTarget; }

private:
    void Fail(int err, const QString &reason = QString());
    QString FPath;   // as the caller named it, for messages
    QString FTarget; // the file the rename replaces
    QString FTemp;
    int FFd = -1;
    qint64 FWritten = 0;
    QByteArray FHead; // the first bytes written, to confirm
    QByteArray FTail; // the last bytes written
    bool FCommitted = false;
};
