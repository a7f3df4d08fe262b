// The file system's errors as this program raises them, with the path and
// the reason, and the checks of a file and its folder that come before a
// write.
#pragma once

#include <QString>

#include <stdexcept>

// An error of the file system, raised to the caller with the path and the
// system's reason.
class EInOutError : public std::runtime_error
{
public:
    EInOutError(const QString &path, const QString &reason);
    QString Path() const { return FPath; }
    QString Reason() const { return FReason; }
    // "Cannot write <path>: <reason>" style text for a message box.
    QString Message() const { return QString::fromUtf8(what()); }

private:
    QString FPath;
    QString FReason;
};

// The file could not be read into memory (too little to be had); nothing
// was changed.
class EOutOfMemory : public EInOutError
{
public:
    explicit EOutOfMemory(const QString &path);
};

// The folder of a file takes no new file (a read-only share): neither a
// lock nor a safe save can be made there, so nothing is written.
class EFolderNotWritable : public EInOutError
{
public:
    using EInOutError::EInOutError;
};

// The file is no longer the one this engine read: another program replaced
// or changed it between the read and the write (a client that served a
// cached copy, a writer that ignored the lock). Nothing was written; the
// caller reads the file again and applies its change to what it holds now.
class EFileChanged : public EInOutError
{
public:
    explicit EFileChanged(const QString &path);
};

// Runs step, a read-modify-write of one file under its lock, again on a
// fresh read when its write finds the file changed since it was read: at
// most `attempts` times, then the last EFileChanged reaches the caller.
template <typename TStep> decltype(auto) RetryOnChangedFile(TStep &&step, int attempts = 4)
{
    for (int attempt = 1;; ++attempt) {
        try {
            return step();
        } catch (const EFileChanged &) {
            if (attempt >= attempts)
                throw;
        }
    }
}

// Whether this program may write the file, or make files in the folder.
bool CanWrite(const QString &path);
bool CanWriteIn(const QString &folder);
// Throws EInOutError naming the folder when the folder of path is missing.
void CheckFolderOf(const QString &path);
// Throws EFolderNotWritable naming the folder of path and the reason.
[[noreturn]] void ThrowFolderNotWritable(const QString &path);
