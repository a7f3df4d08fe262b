#include "cli/uCliAdd.h"
#include "cli/uCliCommands.h"

#include "cli/uCliExit.h"
#include "config/uConfig.h"
#include "document/uBackupQueue.h"
#include "document/uClock.h"
#include "document/uDocumentLayout.h"
#include "document/uItemID.h"
#include "document/uSystemInfo.h"
#include "document/uValueText.h"
#include "items/uIdeaRecord.h"
#include "items/uItemWrite.h"
#include "items/uJournalRecord.h"
#include "items/uListRecord.h"
#include "items/uNoteRecord.h"
#include "items/uTaskRecord.h"
#include "storage/uSharedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class TKind { Note, Task, List, Journal, Idea };

std::optional<TKind> KindNamed(const QString &name)
{
    static const QHash<QString, TKind> kinds{
        {QStringLiteral("note"), TKind::Note},       {QStringLiteral("task"), TKind::Task},
        {QStringLiteral("todo"), TKind::Task},       {QStringLiteral("list"), TKind::List},
        {QStringLiteral("journal"), TKind::Journal}, {QStringLiteral("idea"), TKind::Idea}};
    const auto it = kinds.constFind(name.toLower());
    if (it == kinds.constEnd())
        return std::nullopt;
    return it.value();
}

// What the command line asked for, checked.
struct TAddRequest
{
    QString Document;
    TKind Kind = TKind::Note;
    QString Title, Summary, Tags, Folder;
    QString Priority = Doc::DefaultPriority;
    std::optional<QDate> Due;
    std::optional<QString> ContentSource; // a file name, or "-" for standard input
    int LockWaitMs = TFileLock::DefaultTimeoutMs;
};

// "Very High" also as "very-high", "veryhigh" or "VERY_HIGH": a script
// need not quote a blank.
std::optional<QString> PriorityNamed(const QString &typed)
{
    auto squeezed = [](QString text) {
        text.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('_'));
        return text.toLower();
    };
    const QString wanted = squeezed(typed);
    for (const QString &p : Doc::Priorities)
        if (squeezed(p) == wanted)
            return p;
    return std::nullopt;
}

// Reads the options; on wrong usage returns the message for it.
std::optional<QString> ParseAdd(QStringList args, TAddRequest &r)
{
    TCliOptions options;
    if (std::optional<QString> wrong = ParseCliCommand(QStringLiteral("add"), std::move(args), options))
        return wrong;
    const QStringList &positional = options.Positional;
    const QHash<QString, QString> &given = options.Given;
    if (positional.size() != 2)
        return QStringLiteral("add takes DOC KIND and options");
    r.Document = positional[0];
    const std::optional<TKind> kind = KindNamed(positional[1]);
    if (!kind)
        return QStringLiteral("unknown kind %1 (note, task, list, journal or idea)").arg(positional[1]);
    r.Kind = *kind;

    r.Title = given.value(QStringLiteral("--title"));
    // As an item dialog's OK stays disabled while the title is blank.
    if (r.Title.trimmed().isEmpty())
        return QStringLiteral("add needs a --title that is not blank");
    r.Summary = given.value(QStringLiteral("--summary"));
    r.Tags = given.value(QStringLiteral("--tags"));
    r.Folder = given.value(QStringLiteral("--folder"));

    const bool hasPriority = r.Kind == TKind::Task || r.Kind == TKind::List;
    if (const auto it = given.constFind(QStringLiteral("--priority")); it != given.constEnd()) {
        if (!hasPriority)
            return QStringLiteral("--priority is for a task or a list");
        const std::optional<QString> p = PriorityNamed(it.value());
        if (!p)
            return QStringLiteral("unknown priority %1 (%2)").arg(it.value(), Doc::Priorities.join(QLatin1String(", ")));
        r.Priority = *p;
    }
    if (const auto it = given.constFind(QStringLiteral("--due")); it != given.constEnd()) {
        if (r.Kind != TKind::Task)
            return QStringLiteral("--due is for a task");
        QDate due;
        if (const std::optional<QString> refused = ReadCliDate(it.value(), due))
            return refused;
        r.Due = due;
    }
    if (const auto it = given.constFind(QStringLiteral("--content")); it != given.constEnd()) {
        if (it.value().isEmpty())
            return QStringLiteral("--content needs a file name, or - for standard input");
        r.ContentSource = it.value();
    }
    if (const auto it = given.constFind(QStringLiteral("--wait")); it != given.constEnd()) {
        bool ok = false;
        const int seconds = it.value().toInt(&ok);
        if (!ok || seconds < 0 || seconds > 3600)
            return QStringLiteral("--wait takes whole seconds from 0 to 3600");
        r.LockWaitMs = seconds * 1000;
    }
    return std::nullopt;
}

// The lines of --content. On refusal returns the message for it: a file
// that cannot be read, more than MaxContentBytes, or text that is not UTF-8.
std::optional<QString> ReadContent(const QString &source, QStringList &lines)
{
    QFile in;
    const bool standardInput = source == QLatin1String("-");
    const QString name = standardInput ? QStringLiteral("standard input") : source;
    if (standardInput) {
        if (!in.open(stdin, QIODevice::ReadOnly))
            return QStringLiteral("cannot read standard input: %1").arg(in.errorString());
    } else {
        // Opened without waiting: opening a named pipe waits for a writer,
        // for ever when none comes. Only a regular file is read; a pipe or
        // a device is refused (standard input is "-").
        const int fd = OpenForReading(source, O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return QStringLiteral("cannot read %1: %2").arg(source, QString::fromLocal8Bit(std::strerror(errno)));
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            const bool folder = S_ISDIR(st.st_mode);
            ::close(fd);
            return folder ? QStringLiteral("cannot read %1: it is a folder").arg(source)
                          : QStringLiteral("cannot read %1: not a regular file (use - for standard input)").arg(source);
        }
        // A regular file never blocks; reads go on as usual.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return QStringLiteral("cannot read %1: %2").arg(source, in.errorString());
        }
    }
    // Read in pieces up to one byte past the limit: a device or a pipe that
    // never ends is refused as too big, not read for ever.
    QByteArray bytes;
    for (;;) {
        const QByteArray piece = in.read(std::min<qint64>(1 << 20, MaxContentBytes + 1 - bytes.size()));
        if (piece.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                return QStringLiteral("cannot read %1: %2").arg(name, in.errorString());
            break;
        }
        bytes += piece;
        if (bytes.size() > MaxContentBytes)
            return QStringLiteral("the content from %1 is over %2 MB").arg(name).arg(MaxContentBytes >> 20);
    }
    // A byte-order mark is dropped; a sequence cut short at the end is an
    // error like any other.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return QStringLiteral("the content from %1 is not UTF-8 text").arg(name);
    // Lines end with LF or CR LF; the end of the last line is no further line.
    lines.clear();
    if (text.isEmpty())
        return std::nullopt;
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    lines = text.split(QLatin1Char('\n'));
    for (QString &l : lines)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return std::nullopt;
}

// The author a new item gets: the one the program's settings name, else
// the login name. The configuration is only read, and not made.
QString DefaultAuthor()
{
    const QString path = ConfigPathToRead();
    QString author;
    if (QFileInfo(path).isFile())
        author = SettingText(path, Cfg::DefaultsAuthor);
    return author.trimmed().isEmpty() ? LoginName() : author;
}

template <class TRecord>
void FillHeader(TRecord &record, const TAddRequest &r)
{
    record.ID = NewItemID();
    record.Title = r.Title;
    record.Summary = r.Summary;
    record.Tags = r.Tags;
    record.Folder = r.Folder;
}

// The section the tray's quick-add would write for the request.
TItemSection SectionFor(const TAddRequest &r, const QStringList &lines, const QString &author,
                        const QString &login, const QDateTime &now)
{
    const TWritePath path = TWritePath::TrayAdd;
    switch (r.Kind) {
    case TKind::Note: {
        TNoteRecord note = NewNoteRecord(author, login, now);
        FillHeader(note, r);
        note.Lines = lines;
        return NoteSection(note, path);
    }
    case TKind::Task: {
        TTaskRecord task = NewTaskRecord(author, login, now, path);
        FillHeader(task, r);
        task.Priority = r.Priority;
        if (r.Due)
            task.DueDate = DateToText(*r.Due);
        task.Lines = lines;
        return TaskSection(task, path);
    }
    case TKind::List: {
        TListRecord list = NewListRecord(author, login, now);
        FillHeader(list, r);
        list.Priority = r.Priority;
        // A list has entries, not a body: each line that is not blank is
        // one entry, stored in the order the list editor keeps them.
        for (const QString &line : lines)
            if (!line.trimmed().isEmpty())
                list.Entries.append({line.trimmed(), QString(), false});
        SortListEntries(list.Entries);
        list.Complete = RolledUpComplete(list.Entries, false);
        return ListSection(list, path);
    }
    case TKind::Journal: {
        TJournalRecord entry = NewJournalRecord(author, login, now);
        FillHeader(entry, r);
        entry.Lines = lines;
        return JournalSection(entry, path);
    }
    case TKind::Idea: {
        TIdeaRecord idea = NewIdeaRecord(author, login, now);
        FillHeader(idea, r);
        idea.Lines = lines;
        return IdeaSection(idea, path);
    }
    }
    return TItemSection();
}

} // namespace

int RunAdd(const QStringList &args)
{
    TAddRequest r;
    if (const std::optional<QString> wrong = ParseAdd(args, r))
        return Fail(exUsage, *wrong);
    QStringList lines;
    if (r.ContentSource)
        if (const std::optional<QString> refused = ReadContent(*r.ContentSource, lines))
            return Fail(exUsage, *refused);

    // A document is added to, never made: a mistyped name is reported
    // rather than becoming a new file.
    // A share may show the document missing for the moment another
    // computer replaces it (a FUSE client of SMB removes it first): asked
    // again for up to two seconds before it is called missing (or, as that
    // client has shown it meanwhile, not a regular file).
    QFileInfo info(r.Document);
    for (const int pause : {20, 50, 100, 200, 300, 400, 500, 500}) {
        if (info.isFile())
            break;
        PauseMs(pause);
        info = QFileInfo(r.Document);
    }
    if (!info.exists())
        return Fail(exUnreadable, QStringLiteral("%1: No such file or directory").arg(r.Document));
    if (!info.isFile())
        return Fail(exUnreadable, QStringLiteral("%1: not a regular file").arg(r.Document));
    if (const int fd = OpenForReading(r.Document); fd < 0)
        return Fail(exUnreadable, QStringLiteral("%1: %2").arg(r.Document, QString::fromLocal8Bit(std::strerror(errno))));
    else
        ::close(fd);

    const QDateTime now = Now();
    const QString login = LoginName();
    TItemWrite write;
    write.Section = SectionFor(r, lines, DefaultAuthor(), login, now);
    write.AddToContent = true;
    write.LockTimeoutMs = r.LockWaitMs;
    try {
        WriteItem(r.Document, write, login, now);
    } catch (const ENotADocument &e) {
        return Fail(exUnreadable, e.Message());
    } catch (const EOutOfMemory &e) {
        return Fail(exUnreadable, e.Message());
    } catch (const EInOutError &e) {
        // The lock not had in time, a file or folder that takes no change,
        // a full disk: the file is as it was.
        return Fail(exUnwritable, e.Message());
    } catch (const std::bad_alloc &) {
        return Fail(exUnreadable, EOutOfMemory(r.Document).Message());
    }
    {
        QTextStream out(stdout);
        out << write.Section.ID() << '\n';
    }
    std::fflush(stdout);

    // The item is written: a backup that failed is told, but the status
    // stays success, or a script would add the item a second time.
    WaitForBackups();
    for (const QString &error : TakeBackupErrors())
        Fail(exOK, QStringLiteral("warning: the item was written, but its backup failed: %1").arg(error));
    return exOK;
}
