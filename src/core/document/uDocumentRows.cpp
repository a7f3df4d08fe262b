#include "document/uDocumentRows.h"

#include "document/uBackupQueue.h"
#include "document/uDocumentLayout.h"
#include "storage/uFileLock.h"
#include "document/uValueText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>

namespace {

enum TBaselineKey : quint8 {
    bkType = 1 << 0,
    bkTags = 1 << 1,
    bkComplete = 1 << 2,
    bkStateIndex = 1 << 3,
    bkForeColor = 1 << 4,
    bkBackColor = 1 << 5,
    bkAll = 0x3F
};

inline QString ToQString(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The keys of one item section that a row needs, read in a single pass over
// the section's lines (first line of each key wins, as in every lookup).
struct TItemKeys
{
    enum : int { Type, Title, Priority, Subject, Author, Summary, Tags, Folder, ContentCount, ForeColor, BackColor,
                 Complete, StateIndex, ModifiedBy, EntryDate, Count };
    std::string_view Value[Count];
    bool Has[Count] = {};
    std::vector<std::pair<qint64, std::string_view>> ContentLines; // index, value
    size_t SectionLines = 0;

    void Read(OrlimoIni::TLines lines, bool withBody = true)
    {
        SectionLines = lines.size();
        static constexpr std::string_view names[Count] = {
            "Type", "Title", "Priority", "Subject", "Author", "Summary", "Tags", "Folder", "ContentCount",
            "ForeColor", "BackColor", "Complete", "StateIndex", "ModifiedBy", "EntryDate"};
        static constexpr std::string_view linePrefix = "ContentLine";
        for (const std::string_view line : lines) {
            std::string_view key;
            if (!OrlimoIni::LineKey(line, key))
                continue;
            const std::string_view value = line.substr(key.size() + 1);
            if (const qint64 index = OrlimoIni::IndexedKey(key, linePrefix); index >= 0) {
                if (withBody)
                    ContentLines.emplace_back(index, value);
                continue;
            }
            for (int i = 0; i < Count; ++i) {
                if (!Has[i] && key.size() == names[i].size() && OrlimoIni::SameName(key, names[i])) {
                    Has[i] = true;
                    Value[i] = value;
                    break;
                }
            }
        }
    }

    QString Get(int key, const QString &def) const { return Has[key] ? ToQString(Value[key]) : def; }

    // The body as its UTF-8 bytes, at most max of them (cut before a
    // character's start).
    QByteArray ContentBytes(qsizetype max) const
    {
        const int n = Has[ContentCount] ? StrToIntDef(ToQString(Value[ContentCount]), -1) : -1;
        if (n <= 0)
            return QByteArray();
        // Lines 0 .. n-1, each the first line of its key; missing ones empty.
        // No more lines than the section holds: a damaged count builds nothing.
        const qint64 count = std::min<qint64>(n, qint64(SectionLines));
        std::vector<std::string_view> byIndex(static_cast<size_t>(count));
        std::vector<bool> seen(size_t(count), false);
        for (const auto &[idx, value] : ContentLines)
            if (idx < count && !seen[size_t(idx)]) {
                seen[size_t(idx)] = true;
                byIndex[size_t(idx)] = value;
            }
        // Sized first, so the text takes no more room than it needs
        // (appending line by line leaves spare capacity).
        qsizetype bytes = qsizetype(count - 1);
        for (const std::string_view line : byIndex)
            bytes += qsizetype(line.size());
        // One byte past the limit tells where a character starts.
        const qsizetype kept = std::min(bytes, max + 1);
        QByteArray joined(kept, Qt::Uninitialized);
        char *out = joined.data();
        qsizetype at = 0;
        for (qint64 i = 0; i < count && at < kept; ++i) {
            if (i > 0)
                out[at++] = '\n';
            const qsizetype take = std::min(qsizetype(byIndex[size_t(i)].size()), kept - at);
            if (take > 0) // a missing line has no bytes at all
                std::memcpy(out + at, byIndex[size_t(i)].data(), size_t(take));
            at += take;
        }
        joined.truncate(RowBodyLength(joined.constData(), joined.size(), max));
        return joined;
    }

    QString ContentText() const
    {
        return QString::fromUtf8(ContentBytes(std::numeric_limits<qsizetype>::max() - 1));
    }
};

// A flag number as text; the few flags there are are made once, and any
// other number is kept in the row's place until its next use.
QStringView FlagText(int flag)
{
    static const QStringList made = [] {
        QStringList texts;
        for (int i = -1; i < 64; ++i)
            texts << QString::number(i);
        return texts;
    }();
    if (flag >= -1 && flag < 63)
        return made[flag + 1];
    thread_local QString other;
    other = QString::number(flag);
    return other;
}

// The keys a save writes back from a row: the flag bit, the key, where the
// baseline keeps it, and the row's value.
struct TSavedKey
{
    quint8 Bit;
    const QString &Name;
    QString TRowBaseline::*Held;
    QStringView (*Value)(const TListRow &);
};

const TSavedKey SavedKeys[] = {
    {bkType, Doc::Type, &TRowBaseline::Type, [](const TListRow &r) { return QStringView(r.Caption); }},
    {bkTags, Doc::Tags, &TRowBaseline::Tags, [](const TListRow &r) { return QStringView(r.Cells[rcTags]); }},
    {bkComplete, Doc::Complete, &TRowBaseline::Complete,
     [](const TListRow &r) { return QStringView(r.Checked ? u"1" : u"0"); }},
    {bkStateIndex, Doc::StateIndex, &TRowBaseline::StateIndex,
     [](const TListRow &r) { return FlagText(r.StateIndex); }},
    {bkForeColor, Doc::ForeColor, &TRowBaseline::ForeColor, [](const TListRow &r) { return QStringView(r.Cells[rcForeColor]); }},
    {bkBackColor, Doc::BackColor, &TRowBaseline::BackColor, [](const TListRow &r) { return QStringView(r.Cells[rcBackColor]); }},
};

QSet<QString> ReadIDSet(const TBigIniFile &ini, const QString &section)
{
    QStringList list;
    ReadNumberedList(ini, section, list);
    return QSet<QString>(list.cbegin(), list.cend());
}

} // namespace

QList<std::pair<QString, QString>> RowHeldValues(const TListRow &row)
{
    QList<std::pair<QString, QString>> values;
    for (const TSavedKey &key : SavedKeys)
        values.append({key.Name, key.Value(row).toString()});
    return values;
}

void SetRowBaseline(TDocumentBaseline &baseline, const TListRow &row)
{
    TRowBaseline &held = baseline.Keys[row.ID()];
    for (const TSavedKey &key : SavedKeys)
        held.*key.Held = key.Value(row).toString();
    held.Missing = 0;
}

namespace {

// Repeated short values share one string.
class TSharedText
{
public:
    QString operator()(std::string_view v)
    {
        if (v.size() > 16)
            return ToQString(v);
        auto it = FShared.find(v);
        if (it == FShared.end())
            it = FShared.insert(v, ToQString(v));
        return it.value();
    }

private:
    QHash<std::string_view, QString> FShared;
};

// The row of one item section; false when the section names no known kind.
// held, when given, takes the row-held keys as the section stores them, and
// modifiedBy its "ModifiedBy" (null where missing).
bool RowOfSection(const QString &entry, OrlimoIni::TLines lines, const QString &loginName, bool withBody,
                  TSharedText &sharedText, TListRow &row, TRowBaseline *held, QString *modifiedBy)
{
    TItemKeys keys;
    keys.Read(lines, withBody);
    const QString type = keys.Has[TItemKeys::Type] ? sharedText(keys.Value[TItemKeys::Type]) : QString();
    const TItemKind kind = KindOfType(type);
    if (!keys.Has[TItemKeys::Type] || !kind.Known())
        return false;

    row.Caption = kind.Caption;
    row.ImageIndex = kind.Picture;
    row.StateIndex = keys.Has[TItemKeys::StateIndex]
                         ? StrToIntDef(sharedText(keys.Value[TItemKeys::StateIndex]), stateNoFlag)
                         : stateNoFlag;
    row.Checked = keys.Has[TItemKeys::Complete] && StrToIntDef(sharedText(keys.Value[TItemKeys::Complete]), 0) != 0;
    auto &c = row.Cells;
    c[rcTitle] = keys.Get(TItemKeys::Title, QString());
    c[rcPriority] = keys.Has[TItemKeys::Priority] ? sharedText(keys.Value[TItemKeys::Priority])
                                                  : DefaultPriorityFor(kind);
    c[rcSubject] = keys.Has[TItemKeys::Subject] ? sharedText(keys.Value[TItemKeys::Subject]) : QString();
    c[rcAuthor] = keys.Has[TItemKeys::Author] ? sharedText(keys.Value[TItemKeys::Author]) : loginName;
    c[rcSummary] = keys.Get(TItemKeys::Summary, QString());
    c[rcTags] = keys.Has[TItemKeys::Tags] ? sharedText(keys.Value[TItemKeys::Tags]) : QString();
    if (withBody)
        row.Body = keys.ContentBytes(RowBodyBytes);
    c[rcFolder] = keys.Has[TItemKeys::Folder] ? sharedText(keys.Value[TItemKeys::Folder]) : Doc::DefaultFolder;
    c[rcID] = entry;
    c[rcForeColor] = keys.Has[TItemKeys::ForeColor] ? sharedText(keys.Value[TItemKeys::ForeColor])
                                                    : Doc::DefaultForeColor;
    c[rcBackColor] = keys.Has[TItemKeys::BackColor] ? sharedText(keys.Value[TItemKeys::BackColor])
                                                    : Doc::DefaultBackColor;
    if (kind.Picture == picJournal && keys.Has[TItemKeys::EntryDate])
        row.EntryMonth = EntryMonthOf(sharedText(keys.Value[TItemKeys::EntryDate]));

    if (held) {
        auto take = [&](int key, quint8 bit, QString &into) {
            if (keys.Has[key])
                into = sharedText(keys.Value[key]);
            else
                held->Missing |= bit;
        };
        held->Type = type;
        take(TItemKeys::Tags, bkTags, held->Tags);
        take(TItemKeys::Complete, bkComplete, held->Complete);
        take(TItemKeys::StateIndex, bkStateIndex, held->StateIndex);
        take(TItemKeys::ForeColor, bkForeColor, held->ForeColor);
        take(TItemKeys::BackColor, bkBackColor, held->BackColor);
    }
    if (modifiedBy) {
        QString who;
        if (keys.Has[TItemKeys::ModifiedBy]) {
            who = sharedText(keys.Value[TItemKeys::ModifiedBy]);
            if (who.isNull())
                who = QStringLiteral(""); // present but empty
        }
        *modifiedBy = who;
    }
    return true;
}

void ReadRows(const TBigIniFile &ini, const QString &loginName, TDocumentBaseline *baseline, QStringList *modifiedBy,
              bool withBody, qsizetype *expected, const std::function<void(TListRow &&)> &take,
              TWorkProgress *progress = nullptr)
{
    QStringList content;
    ReadNumberedList(ini, Doc::Content, content);
    EnterPhase(progress, TWorkPhase::BuildingRows);
    qsizetype done = 0;
    if (expected)
        *expected = content.size();
    if (baseline)
        baseline->Keys.reserve(content.size());
    TSharedText sharedText;
    // An entry listed twice (older versions could write that) gives one
    // row, the first; the next save lists it once.
    QSet<QString> listed;
    listed.reserve(content.size());

    // An entry that gives no row is still one the window has seen.
    auto noRow = [&](const QString &entry) {
        if (baseline)
            baseline->ContentIDs.insert(entry);
    };
    for (const QString &entry : std::as_const(content)) {
        if (progress && (++done & 4095) == 0) {
            StopIfCancelled(progress);
            progress->Permille = int(done * 1000 / content.size());
        }
        if (!IsItemEntry(entry)) {
            noRow(entry);
            continue;
        }
        const qsizetype before = listed.size();
        listed.insert(entry);
        if (listed.size() == before)
            continue;
        OrlimoIni::TLines lines;
        if (!ini.FindSectionLines(entry, lines)) {
            noRow(entry); // no section: no type, no row
            continue;
        }
        TListRow row;
        TRowBaseline held;
        QString who;
        if (!RowOfSection(entry, lines, loginName, withBody, sharedText, row, baseline ? &held : nullptr,
                          modifiedBy ? &who : nullptr)) {
            noRow(entry);
            continue;
        }
        if (baseline)
            baseline->Keys.insert(entry, std::move(held));
        if (modifiedBy)
            modifiedBy->append(who);
        take(std::move(row));
    }
    if (baseline)
        baseline->TrashIDs = ReadIDSet(ini, Doc::Trash);
}

} // namespace

void ReadDocumentRows(const TBigIniFile &ini, const QString &loginName, QList<TListRow> &rows,
                      TDocumentBaseline *baseline, QStringList *modifiedBy, TWorkProgress *progress)
{
    qsizetype expected = 0;
    bool reserved = false;
    ReadRows(
        ini, loginName, baseline, modifiedBy, true, &expected,
        [&](TListRow &&row) {
            if (!reserved) {
                rows.reserve(rows.size() + expected);
                reserved = true;
            }
            rows.append(std::move(row));
        },
        progress);
}

void ForEachDocumentRow(const TBigIniFile &ini, const QString &loginName, bool withBodies,
                        const std::function<void(const TListRow &)> &visit)
{
    ReadRows(ini, loginName, nullptr, nullptr, withBodies, nullptr, [&](TListRow &&row) { visit(row); });
}

std::optional<TListRow> ReadItemRow(const TBigIniFile &ini, const QString &id, const QString &loginName,
                                    TRowBaseline *held)
{
    OrlimoIni::TLines lines;
    if (!ini.FindSectionLines(id, lines))
        return std::nullopt;
    TSharedText sharedText;
    TListRow row;
    if (!RowOfSection(id, lines, loginName, true, sharedText, row, held, nullptr))
        return std::nullopt;
    return row;
}

void TakeReadRow(TListRow &row, TListRow read, const TRowBaseline &held, TDocumentBaseline &baseline)
{
    // What the window changed and has not saved differs from its baseline.
    const auto known = baseline.Keys.constFind(row.ID());
    auto unsaved = [&](const TSavedKey &key) {
        return known != baseline.Keys.constEnd() && key.Value(row) != (*known).*key.Held;
    };
    for (const TSavedKey &key : SavedKeys) {
        if (!unsaved(key))
            continue;
        switch (key.Bit) {
        case bkTags:
            read.Cells[rcTags] = row.Cells[rcTags];
            break;
        case bkComplete:
            read.Checked = row.Checked;
            break;
        case bkStateIndex:
            read.StateIndex = row.StateIndex;
            break;
        case bkForeColor:
            read.Cells[rcForeColor] = row.Cells[rcForeColor];
            break;
        case bkBackColor:
            read.Cells[rcBackColor] = row.Cells[rcBackColor];
            break;
        default:
            break; // the kind is the file's
        }
    }
    baseline.Keys.insert(read.ID(), held);
    row = std::move(read);
}

QString ReadItemBody(const TBigIniFile &ini, const QString &id)
{
    OrlimoIni::TLines lines;
    if (!ini.FindSectionLines(id, lines))
        return QString();
    TItemKeys keys;
    keys.Read(lines);
    return keys.ContentText();
}

TDocumentView ReadDocumentView(const TBigIniFile &ini)
{
    TDocumentView view;
    auto optionalInt = [&](const QString &section, const QString &key) -> std::optional<int> {
        constexpr int none = INT_MIN;
        const int v = ini.ReadInteger(section, key, none);
        return v == none ? std::nullopt : std::optional<int>(v);
    };
    view.Position.Top = ini.ReadInteger(Doc::Position, Doc::Top, 0);
    view.Position.Left = ini.ReadInteger(Doc::Position, Doc::Left, 0);
    view.Position.Width = optionalInt(Doc::Position, Doc::Width);
    view.Position.Height = optionalInt(Doc::Position, Doc::Height);
    view.Position.Maximized = ini.ReadInteger(Doc::Position, Doc::State, 0) != 0;
    view.FilterWidth = optionalInt(Doc::Options, Doc::FilterWidth);
    if (OrlimoIni::TLines lines; ini.FindSectionLines(Doc::Settings, lines)) {
        for (const std::string_view line : lines) {
            std::string_view key;
            if (!OrlimoIni::LineKey(line, key) || key.size() <= 3 || !OrlimoIni::SameName(key.substr(0, 3), "Col"))
                continue;
            bool ok = false;
            const int column = ToQString(key.substr(3)).toInt(&ok);
            if (!ok || column < 0 || column > 1000 || view.ColumnWidths.contains(column))
                continue;
            const int width = StrToIntDef(ToQString(line.substr(key.size() + 1)), INT_MIN);
            if (width != INT_MIN)
                view.ColumnWidths.insert(column, width);
        }
    }
    return view;
}

void AddDocumentUser(TBigIniFile &ini, const QString &loginName)
{
    // Compared as the list stores it: one line (a break or a control
    // character is a blank there) in UTF-8, or a name that holds one would
    // be missed and added again on every load.
    const QString stored = QString::fromUtf8(SingleLine(loginName).toUtf8());
    if (stored.isEmpty())
        return;
    QStringList users;
    ReadNumberedList(ini, Doc::Users, users);
    for (const QString &u : std::as_const(users))
        if (u.compare(stored, Qt::CaseInsensitive) == 0)
            return;
    users << stored;
    WriteNumberedList(ini, Doc::Users, users);
}

void RefuseNonDocument(const TBigIniFile &ini, const QString &path)
{
    if (const QString why = WhyNotADocument(ini); !why.isEmpty())
        throw ENotADocument(path, QCoreApplication::translate("Document", "%1 is not an Orlimo document: %2")
                                      .arg(QFileInfo(path).fileName(), why));
}

void StartDocumentWrite(TBigIniFile &ini, const QString &path)
{
    RefuseNonDocument(ini, path);
    if (!HasDocumentCore(ini))
        WriteNumberedList(ini, Doc::Content, {});
}

TLoadedDocument LoadDocumentFile(const QString &path, const QString &loginName, TWorkProgress *progress)
{
    QString readOnlyReason;
    const QFileInfo info(path);
    CheckFolderOf(path);
    // A document the user may not change opens read-only: nothing recorded,
    // no backup, nothing written beside it.
    std::optional<TFileLock> lock;
    if (info.exists() && !CanWrite(path)) {
        readOnlyReason = QCoreApplication::translate("Document", "the file is read-only");
    } else {
        try {
            EnterPhase(progress, TWorkPhase::WaitingForLock);
            lock.emplace(path);
        } catch (const EFolderNotWritable &e) {
            if (!info.exists())
                throw; // a new document cannot be made there
            readOnlyReason = e.Reason();
        }
    }
    // A file that changed between the read and the write (recording the
    // user) is read again.
    return RetryOnChangedFile([&] {
        TLoadedDocument doc;
        doc.ReadOnlyReason = readOnlyReason;
        EnterPhase(progress, TWorkPhase::Reading);
        TBigIniFile ini(path);
        StopIfCancelled(progress);
        // Only a document is ever written: any other file stays byte for byte
        // as it was, with no backup made of it.
        if (lock)
            StartDocumentWrite(ini, path);
        else
            RefuseNonDocument(ini, path);
        // The backup holds the file as read: it is opened under the lock before
        // anything is written, and compressed in the background.
        if (lock && info.isFile()) {
            auto source = std::make_unique<QFile>(path);
            if (source->open(QIODevice::ReadOnly))
                QueueBackupOf(std::move(source), path);
            else
                doc.BackupError = QStringLiteral("%1: %2").arg(path, source->errorString());
        }
        doc.View = ReadDocumentView(ini);
        doc.DisplayNote = ini.ReadString(Doc::Properties, Doc::DisplayNote, QString());
        try {
            ReadDocumentRows(ini, loginName, doc.Rows, &doc.Baseline, &doc.ModifiedBy, progress);
        } catch (const std::bad_alloc &) {
            // Nothing was written yet: the file stays as it was.
            ini.SetModified(false);
            doc = TLoadedDocument();
            throw EOutOfMemory(path);
        }
        // The last moment a cancel is taken: from here on the load writes.
        StopIfCancelled(progress);
        if (lock) {
            EnterPhase(progress, TWorkPhase::Writing);
            AddDocumentUser(ini, loginName);
            ini.UpdateFile();
        } else {
            ini.SetModified(false);
        }
        doc.Stamp = FileStamp(path);
        return doc;
    });
}

TSaveResult SaveDocumentFile(const QString &path, const QList<TListRow> &rows, const TDocumentView &view,
                             TDocumentBaseline &baseline, const QString &loginName, const QDateTime &now,
                             TWorkProgress *progress)
{
    TSaveResult result;
    EnterPhase(progress, TWorkPhase::WaitingForLock);
    TFileLock lock(path);
    // The baseline as it was, for a save that meets a file changed since
    // its read and runs again: only the entries this save changes are kept.
    QHash<QString, std::optional<TRowBaseline>> undo;
    RetryOnChangedFile([&] {
        for (auto it = undo.cbegin(); it != undo.cend(); ++it) {
            if (it.value())
                baseline.Keys[it.key()] = *it.value();
            else
                baseline.Keys.remove(it.key());
        }
        undo.clear();
        result = TSaveResult();
        result.Before = FileStamp(path);
        EnterPhase(progress, TWorkPhase::Reading);
        TBigIniFile ini(path);
        // A document emptied since this window read it (truncated by some
        // other program) would be written back holding none of the items the
        // window lists, and its backup with it: refused, the file and its
        // backup stay as they are.
        if (!rows.isEmpty() && QFileInfo(path).exists() && QFileInfo(path).size() == 0)
            throw EInOutError(path, QCoreApplication::translate("Document", "the file was emptied since it was "
                                                                            "opened; nothing was written"));
        StartDocumentWrite(ini, path);
        const QString nowText = DateTimeToText(now);
        if (ini.ReadString(Doc::Properties, Doc::CreatedDate, QString()).isEmpty()) {
            ini.WriteString(Doc::Properties, Doc::CreatedDate, nowText);
            ini.WriteString(Doc::Properties, Doc::CreatedBy, loginName);
        }
        ini.WriteInteger(Doc::Position, Doc::Top, view.Position.Top);
        ini.WriteInteger(Doc::Position, Doc::Left, view.Position.Left);
        ini.WriteInteger(Doc::Position, Doc::State, view.Position.Maximized ? 1 : 0);
        if (!view.Position.Maximized) {
            if (view.Position.Width)
                ini.WriteInteger(Doc::Position, Doc::Width, *view.Position.Width);
            if (view.Position.Height)
                ini.WriteInteger(Doc::Position, Doc::Height, *view.Position.Height);
        }
        ini.WriteString(Doc::Properties, Doc::ModifiedDate, nowText);
        ini.WriteString(Doc::Properties, Doc::ModifiedBy, loginName);
        if (view.FilterWidth)
            ini.WriteInteger(Doc::Options, Doc::FilterWidth, *view.FilterWidth);

        const QSet<QString> trashNow = ReadIDSet(ini, Doc::Trash);
        QStringList contentNow;
        ReadNumberedList(ini, Doc::Content, contentNow);

        QStringList content;
        content.reserve(rows.size());
        // Each item once, where its first row stands.
        QSet<QString> listed;
        listed.reserve(rows.size());
        for (const TListRow &row : rows) {
            const QString &id = row.ID();
            // Trashed or purged by someone else since this window read the file.
            if (trashNow.contains(id) && !baseline.TrashIDs.contains(id))
                continue;
            if (!ini.SectionExists(id))
                continue;
            const qsizetype before = listed.size();
            listed.insert(id);
            if (listed.size() == before)
                continue;
            content << id;
            // A row this window never saved: every key is written.
            const qsizetype known = baseline.Keys.size();
            TRowBaseline &held = baseline.Keys[id];
            const bool isNew = baseline.Keys.size() != known;
            if (isNew) {
                held.Missing = bkAll;
                undo.insert(id, std::nullopt);
            }
            bool kept = isNew;
            for (const TSavedKey &key : SavedKeys) {
                const QStringView value = key.Value(row);
                QString &was = held.*key.Held;
                if ((held.Missing & key.Bit) || was != value) {
                    if (!kept) {
                        undo.insert(id, held);
                        kept = true;
                    }
                    was = value.toString();
                    ini.WriteString(id, key.Name, was);
                    held.Missing &= quint8(~key.Bit);
                }
            }
        }
        // Items others added since: kept after ours, in the file's order.
        for (const QString &id : std::as_const(contentNow))
            if (IsItemEntry(id) && !baseline.Knows(id) && !trashNow.contains(id) && ini.SectionExists(id)
                && !listed.contains(id)) {
                listed.insert(id);
                content << id;
            }
        WriteNumberedList(ini, Doc::Content, content);

        for (auto it = view.ColumnWidths.cbegin(); it != view.ColumnWidths.cend(); ++it)
            ini.WriteInteger(Doc::Settings, Doc::ColumnPrefix + QString::number(it.key()), it.value());
        AddDocumentUser(ini, loginName);
        EnterPhase(progress, TWorkPhase::Writing);
        ini.UpdateFile();
        result.Stamp = FileStamp(path);
        // Opened under the lock, so the backup holds exactly what this save
        // wrote even when another writer replaces the file right after.
        auto written = std::make_unique<QFile>(path);
        if (written->open(QIODevice::ReadOnly))
            QueueBackupOf(std::move(written), path);
        else
            result.BackupError = QStringLiteral("%1: %2").arg(path, written->errorString());

        // Every row's id is now in Keys and stays known, so what the window
        // dropped or deleted stays out; entries it never saw are kept by
        // later saves.
        // TrashIDs stays as loaded: a row whose item someone else trashed
        // stays out of "Content" at every later save too.
    });
    return result;
}

void CopyDocumentFile(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw EInOutError(source, in.errorString());
    TFileLock lock(target);
    TSafeFileWrite out(target);
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(chunk.data(), chunk.size());
        if (n < 0)
            throw EInOutError(source, in.errorString());
        if (n == 0)
            break;
        out.Write(chunk.constData(), size_t(n));
    }
    out.Commit();
    QFile copied(target);
    if (copied.open(QIODevice::ReadWrite))
        copied.setFileTime(QFileInfo(in).lastModified(), QFileDevice::FileModificationTime);
}

TTitledItems ReadContentItemsOfType(const TBigIniFile &ini, const std::function<bool(const QString &type)> &wanted)
{
    // The few types a document holds are judged once each.
    QHash<std::string_view, bool> judged;
    auto isWanted = [&](std::string_view type) {
        auto it = judged.find(type);
        if (it == judged.end())
            it = judged.insert(type, wanted(ToQString(type)));
        return it.value();
    };
    // The sections of the wanted kinds, by name (names compare as the
    // engine compares them), with their titles.
    std::unordered_map<std::string_view, std::string_view, OrlimoIni::TFoldHash, OrlimoIni::TFoldEqual> titleOf;
    ini.Sections().ForEach([&](const OrlimoIni::TSection &section) {
        std::string_view type, title;
        bool hasType = false, hasTitle = false;
        for (const std::string_view line : section.Lines()) {
            std::string_view key;
            if (!OrlimoIni::LineKey(line, key))
                continue;
            // Only a key with a byte beyond ASCII can fold to another length.
            if (key.size() != 4 && key.size() != 5
                && std::all_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
                continue;
            if (!hasType && OrlimoIni::SameName(key, "Type")) {
                hasType = true;
                type = line.substr(key.size() + 1);
            } else if (!hasTitle && OrlimoIni::SameName(key, "Title")) {
                hasTitle = true;
                title = line.substr(key.size() + 1);
            }
            if (hasType && hasTitle)
                break;
        }
        if (hasType && isWanted(type))
            titleOf.emplace(section.Name, title); // the first section of a name is the one read
    });
    TTitledItems items;
    if (titleOf.empty())
        return items;
    QStringList content;
    ReadNumberedList(ini, Doc::Content, content);
    for (const QString &id : std::as_const(content)) {
        const QByteArray name = id.toUtf8();
        const auto it = titleOf.find(std::string_view(name.constData(), size_t(name.size())));
        if (it == titleOf.end())
            continue;
        items.IDs << id;
        items.Titles << ToQString(it->second);
    }
    return items;
}

int EntryMonthOf(const QString &entryDate)
{
    QDate date;
    if (!TextToDate(entryDate, &date) || !date.isValid())
        return 0;
    return date.year() * 100 + date.month();
}
