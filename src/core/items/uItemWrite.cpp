/*
 * Stores a batch of item changes in a document as one transaction. WriteItems checks the ids,
 * takes the lock and runs the work on a fresh read: each write is checked against the snapshot its
 * dialog was filled from, then replaces its section, updates the lists and touches other sections;
 * ids for the trash follow, and one UpdateFile saves it all. Snapshots are compared field by
 * field, so another writer's change stops a save only where it would be lost. Failures are thrown,
 * and the engine then drops its pending changes.
 */
#include "items/uItemWrite.h"

#include "document/uBackupQueue.h"
#include "document/uDocumentLayout.h"
#include "storage/uFileLock.h"
#include "document/uValueText.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <exception>

// Lines are numbered from 0 and the count comes first: "Content" with lines a and b gives
// ContentCount=2, ContentLine0=a, ContentLine1=b.
void TItemSection::SetLines(const QString &name, const QStringList &lines)
{
    SetInt(name + QStringLiteral("Count"), lines.size());
    const QString prefix = name + QStringLiteral("Line");
    for (qsizetype i = 0; i < lines.size(); ++i)
        Set(prefix + QString::number(i), lines[i]);
}

// Puts the new list where the old count stood, whatever the order of the old keys. With Title,
// ContentLine0, ContentCount, Tags the count is found at 2; removing the line at 1 moves that
// place to 1, so the new list goes in between Title and Tags.
void TItemSection::ReplaceLines(const QString &name, const QStringList &lines)
{
    const QString count = name + QStringLiteral("Count");
    const QString prefix = name + QStringLiteral("Line");
    qsizetype at = -1;
    // Runs backwards so that a removal does not shift the entries still to be visited.
    for (qsizetype i = FValues.size() - 1; i >= 0; --i) {
        const QString &key = FValues[i].first;
        if (key.compare(count, Qt::CaseInsensitive) == 0) {
            at = i;
            FValues.removeAt(i);
        } else if (key.startsWith(prefix, Qt::CaseInsensitive)) {
            // Only a numeric ending makes the key a line of this list: ContentLine3 goes,
            // ContentLineage stays.
            bool number = false;
            key.mid(prefix.size()).toInt(&number);
            if (number) {
                FValues.removeAt(i);
                if (at > i)
                    --at;
            }
        }
    }
    TItemSection list;
    list.SetLines(name, lines);
    // Without an old count there is no place to keep, so the list goes to the end.
    if (at < 0)
        at = FValues.size();
    for (qsizetype i = 0; i < list.FValues.size(); ++i)
        FValues.insert(at + i, list.FValues[i]);
}

// A key already held keeps its position and its spelling; only its value changes.
void TItemSection::Replace(const QString &key, const QString &value)
{
    for (auto &[k, v] : FValues)
        if (k.compare(key, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    Set(key, value);
}

void TItemSection::Remove(const QString &key)
{
    FValues.removeIf([&](const auto &kv) { return kv.first.compare(key, Qt::CaseInsensitive) == 0; });
}

bool TItemSection::HasKey(const QString &key) const
{
    // Works because ValueOf gives a null string for a missing key only, and an empty, non-null one
    // for a key stored without a value.
    return !ValueOf(key).isNull();
}

QString TItemSection::ValueOf(const QString &key) const
{
    // Searched from the end, so the last of several equal keys is the one that counts.
    for (auto it = FValues.crbegin(); it != FValues.crend(); ++it)
        if (it->first.compare(key, Qt::CaseInsensitive) == 0)
            return it->second.isNull() ? QStringLiteral("") : it->second;
    return QString();
}

namespace {

// True when an entry of the numbered list is id (ignoring case), read from
// the section's lines without building the list.
bool ListsEntry(const TBigIniFile &ini, const QString &section, const QString &id)
{
    OrlimoIni::TLines lines;
    if (!ini.FindSectionLines(section, lines))
        return false;
    // Kept in a named variable because the views made in the loop point into its bytes.
    const QByteArray wanted = id.toUtf8();
    for (const std::string_view line : lines) {
        std::string_view key;
        // Entries are numbered from 1, so a line whose key gives no such index is not an entry.
        if (!OrlimoIni::LineKey(line, key) || OrlimoIni::IndexedKey(key, std::string_view()) < 1)
            continue;
        const std::string_view value = line.substr(key.size() + 1);
        if (OrlimoIni::SameName(value, std::string_view(wanted.constData(), size_t(wanted.size()))))
            return true;
    }
    return false;
}

// Makes one small change in a section other than the item being written: a key set, a line added
// to or taken from a line list, or the section erased. A line change that would alter nothing
// leaves the section as it is.
void Touch(TBigIniFile &ini, const TSectionTouch &touch)
{
    OrlimoIni::TLines lines;
    if (!IsItemEntry(touch.ID) || !ini.FindSectionLines(touch.ID, lines))
        return; // never into a section that is not there
    switch (touch.Kind) {
    case TSectionTouch::SetKey:
        // A null OnlyIf sets the key in any case. Otherwise the stored value must still match
        // exactly: with OnlyIf {A}, a key that meanwhile holds {B} is left alone. An empty,
        // non-null OnlyIf also matches a missing key.
        if (touch.OnlyIf.isNull() || ini.ReadString(touch.ID, touch.Key, QString()) == touch.OnlyIf)
            ini.WriteString(touch.ID, touch.Key, SingleLine(touch.Value));
        break;
    case TSectionTouch::AddLine:
    case TSectionTouch::RemoveLine: {
        QStringList list;
        ReadLineList(&ini, touch.ID, touch.Key, &list);
        const bool listed = list.contains(touch.Value, Qt::CaseInsensitive);
        if (touch.Kind == TSectionTouch::AddLine && !listed)
            list << touch.Value;
        else if (touch.Kind == TSectionTouch::RemoveLine && listed)
            list.removeIf([&](const QString &line) { return line.compare(touch.Value, Qt::CaseInsensitive) == 0; });
        else
            break;
        // The list written where its count stands, not its new lines at
        // the section's end: the section is written again in its order.
        QStringList lines;
        ini.ReadSectionValues(touch.ID, lines);
        TItemSection section(touch.ID);
        // Split at the first equals sign, so a value may contain more of them: Link=a=b gives the
        // key Link and the value a=b.
        for (const QString &line : std::as_const(lines))
            if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0)
                section.Set(line.left(eq), line.mid(eq + 1));
        section.ReplaceLines(touch.Key, list);
        // Erased first so that the keys are created again in the new order instead of being
        // updated where they stand.
        ini.EraseSection(touch.ID);
        for (const auto &[key, value] : section.Values())
            ini.WriteString(touch.ID, key, value);
        break;
    }
    case TSectionTouch::Erase:
        ini.EraseSection(touch.ID);
        break;
    }
}

} // namespace

// Records a section's state for a later comparison. The digest covers each line as it stands,
// while Values holds only the lines that have a key. A missing section gives a snapshot with
// Existed unset.
TSectionSnapshot SnapshotOfSection(const TBigIniFile &ini, const QString &id)
{
    TSectionSnapshot snapshot;
    OrlimoIni::TLines lines;
    if (!ini.FindSectionLines(id, lines))
        return snapshot;
    snapshot.Existed = true;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const std::string_view line : lines) {
        hash.addData(QByteArrayView(line.data(), qsizetype(line.size())));
        // The separator keeps different lines from hashing alike: without it, ab followed by c
        // would equal a followed by bc.
        hash.addData("\n");
    }
    snapshot.Digest = hash.result();
    for (const std::string_view line : lines) {
        std::string_view key;
        if (!OrlimoIni::LineKey(line, key))
            continue;
        const std::string_view value = line.substr(key.size() + 1);
        // Copied into strings, because the lines are views and the snapshot may outlive the
        // engine, as it does in the overload that takes a path.
        snapshot.Values.append({QString::fromUtf8(key.data(), qsizetype(key.size())),
                                QString::fromUtf8(value.data(), qsizetype(value.size()))});
    }
    snapshot.ModifiedBy = ini.ReadString(id, Doc::ModifiedBy, QString());
    snapshot.ModifiedDate = ini.ReadString(id, Doc::ModifiedDate, QString());
    snapshot.Title = ini.ReadString(id, Doc::Title, QString());
    return snapshot;
}

TSectionSnapshot SnapshotOfSection(const QString &path, const QString &id)
{
    const TBigIniFile ini(path);
    return SnapshotOfSection(ini, id);
}

namespace {

using TValues = QList<std::pair<QString, QString>>;

// These keys tell who acted and when, so they can differ after any save. Counted as fields, they
// would turn edits of unrelated fields into conflicts.
bool NotAField(const QString &key)
{
    for (const QString *meta : {&Doc::ModifiedBy, &Doc::ModifiedDate, &Doc::TrashedBy, &Doc::TrashedDate})
        if (key.compare(*meta, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The line list a key belongs to ("ContentCount", "ContentLine3" give
// "Content") when values hold that list's count; else a null string.
QString LineListOf(const QString &key, const TValues &values)
{
    QString name;
    if (key.endsWith(QStringLiteral("Count"), Qt::CaseInsensitive)) {
        name = key.chopped(5);
    } else {
        // The last "Line" is taken, so OutlineLine2 belongs to Outline. A position of 0 would
        // leave no name and is refused like a missing one.
        const qsizetype at = key.lastIndexOf(QStringLiteral("Line"), -1, Qt::CaseInsensitive);
        bool number = false;
        if (at <= 0 || (key.mid(at + 4).toInt(&number), !number))
            return QString();
        name = key.left(at);
    }
    if (name.isEmpty())
        return QString();
    const QString count = name + QStringLiteral("Count");
    for (const auto &kv : values)
        if (kv.first.compare(count, Qt::CaseInsensitive) == 0)
            return name;
    return QString();
}

// The fields of a section's values in order: a line list once, its value
// its lines as far as its count goes.
QList<TFieldChange> FieldsOf(const TValues &values)
{
    // Fields come in order of first appearance. The first key met of a line list brings in the
    // whole list, and the lower-case names in seen make its other keys pass without a second
    // entry.
    QList<TFieldChange> fields;
    QSet<QString> seen;
    for (const auto &[key, value] : values) {
        if (NotAField(key))
            continue;
        const QString list = LineListOf(key, values);
        const QString field = list.isNull() ? key : list;
        if (seen.contains(field.toLower()))
            continue;
        seen.insert(field.toLower());
        TFieldChange f;
        f.Field = field;
        f.Lines = !list.isNull();
        if (f.Lines) {
            int count = 0;
            QHash<int, QString> lines;
            const QString prefix = list + QStringLiteral("Line");
            for (const auto &[k, v] : values) {
                if (k.compare(list + QStringLiteral("Count"), Qt::CaseInsensitive) == 0)
                    count = v.toInt();
                else if (k.startsWith(prefix, Qt::CaseInsensitive)) {
                    bool number = false;
                    const int i = k.mid(prefix.size()).toInt(&number);
                    if (number)
                        lines.insert(i, v);
                }
            }
            QStringList joined;
            for (int i = 0; i < count; ++i)
                joined << lines.value(i);
            f.Theirs = joined.join(QLatin1Char('\n'));
        } else {
            f.Theirs = value;
        }
        fields.append(f);
    }
    return fields;
}

// The pointer leads into the given list, so that list must outlive it and stay unchanged.
const TFieldChange *FindField(const QList<TFieldChange> &fields, const QString &field)
{
    for (const TFieldChange &f : fields)
        if (f.Field.compare(field, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

} // namespace

// Compares by field and not by position, so reordered keys are no change. From Title=A, Goal=x to
// Title=B, Tags=t it gives Title with B, Tags with t, and then Goal marked as gone. Missing and
// empty are different here.
QList<TFieldChange> ChangedFields(const TSectionSnapshot &filled, const TSectionSnapshot &now)
{
    const QList<TFieldChange> before = FieldsOf(filled.Values);
    const QList<TFieldChange> after = FieldsOf(now.Values);
    QList<TFieldChange> changes;
    for (const TFieldChange &f : after) {
        const TFieldChange *was = FindField(before, f.Field);
        if (!was || was->Theirs != f.Theirs)
            changes.append(f);
    }
    for (const TFieldChange &f : before)
        if (!FindField(after, f.Field)) {
            TFieldChange gone = f;
            gone.Theirs.clear();
            gone.Gone = true;
            changes.append(gone);
        }
    return changes;
}

// Keeps the changes that storing values would undo. If the other writer set Title to B, the change
// is dropped when values hold B too and kept when they hold A. A removed field agrees only when
// values lack it as well.
QList<TFieldChange> ReplacedChanges(const QList<TFieldChange> &changes, const TValues &values)
{
    const QList<TFieldChange> written = FieldsOf(values);
    QList<TFieldChange> replaced;
    for (const TFieldChange &change : changes) {
        const TFieldChange *mine = FindField(written, change.Field);
        const bool same = change.Gone ? !mine : (mine && mine->Theirs == change.Theirs);
        if (!same)
            replaced.append(change);
    }
    return replaced;
}

void TakeTheirs(TItemSection &section, const TFieldChange &change)
{
    if (change.Lines) {
        if (change.Gone) {
            // An empty list still leaves a count of 0, so the count has to be removed separately
            // for the field to be gone.
            section.ReplaceLines(change.Field, {});
            section.Remove(change.Field + QStringLiteral("Count"));
        } else {
            // Undoes the join made in FieldsOf, giving one stored line for each line of the text.
            section.ReplaceLines(change.Field, change.Theirs.split(QLatin1Char('\n')));
        }
    } else if (change.Gone) {
        section.Remove(change.Field);
    } else {
        section.Replace(change.Field, change.Theirs);
    }
}

EItemTrashed::EItemTrashed(const QString &path, const QString &by, const QString &at)
    : EInOutError(path, QCoreApplication::translate("Items", "the item was moved to the trash since you opened it")),
      FBy(by), FAt(at)
{
}

// The reason depends on what was found: no section, a section without a modifier's name, or one
// with a name to show. It reads the parameter, since the base is initialised before FFound.
EItemConflict::EItemConflict(const QString &path, const TSectionSnapshot &found, const QList<TFieldChange> &changes)
    : EInOutError(path, !found.Existed ? QCoreApplication::translate("Items", "the item was removed since you opened it")
                        : found.ModifiedBy.isEmpty()
                            ? QCoreApplication::translate("Items", "the item was changed since you opened it")
                            : QCoreApplication::translate("Items", "the item was changed by %1 since you opened it")
                                  .arg(found.ModifiedBy)),
      FFound(found), FChanges(changes)
{
}

namespace {

// A write with neither an id nor touches counts as having a section, so WriteItems checks its
// empty id instead of passing it as a write of touches alone.
bool HasSection(const TItemWrite &write)
{
    return !write.Section.ID().isEmpty() || write.Touches.isEmpty();
}

// One write applied to the engine as read under the lock: the item's
// section, its list entries and its touches. Throws as WriteItem.
void ApplyWrite(TBigIniFile &ini, const QString &path, const TItemWrite &write)
{
    const QString &id = write.Section.ID();
    const bool hasSection = HasSection(write);
    // An edit of an item moved to the trash since its dialog was filled is
    // stored only when the user chose to take it out again.
    const bool trashed = hasSection && write.Expected && write.Expected->Existed && ListsEntry(ini, Doc::Trash, id)
                         && !ListsEntry(ini, Doc::Content, id);
    // With Restore set the write goes on, and further down the id leaves the trash list and
    // returns to the content list.
    if (trashed && !write.Restore)
        throw EItemTrashed(path, ini.ReadString(id, Doc::TrashedBy, QString()),
                           ini.ReadString(id, Doc::TrashedDate, QString()));

    // One snapshot for each id, ignoring case, however many touches share it. They are taken
    // before this write changes a section, so they show the state to compare with After.
    QList<TTouchedSection> touched;
    for (const TSectionTouch &touch : write.Touches)
        if (std::none_of(touched.cbegin(), touched.cend(),
                         [&](const TTouchedSection &t) { return t.ID.compare(touch.ID, Qt::CaseInsensitive) == 0; }))
            touched.append({touch.ID, SnapshotOfSection(ini, touch.ID), {}});

    if (hasSection) {
        TItemSection section = write.Section;
        // Runs before the row's values are added, and those fill only keys still missing, so what
        // Prepare sets takes precedence.
        if (write.Prepare)
            write.Prepare(ini, section);
        if (write.Row) {
            for (const auto &[key, value] : RowHeldValues(*write.Row))
                if (!section.HasKey(key))
                    section.Set(key, value);
        }
        // As the file will hold them: one line each.
        TItemSection stored(id);
        // Done before the comparison below, so that a line break in a typed value is not mistaken
        // for a difference from the file.
        for (const auto &[key, value] : section.Values())
            stored.Set(key, SingleLine(value));
        if (write.Expected && !write.Overwrite) {
            // Another writer's change stops the write only where it would be
            // replaced: a field the user took from their version, or typed
            // the same, goes in.
            const TSectionSnapshot now_ = SnapshotOfSection(ini, id);
            if (!(now_ == *write.Expected)) {
                // When the section appeared or vanished there are no two versions to compare, so
                // the conflict carries no field changes.
                if (!now_.Existed || !write.Expected->Existed)
                    throw EItemConflict(path, now_);
                // If the dialog was filled with Goal=x and the file now holds Goal=y, writing x
                // would undo y and is a conflict. Writing y, or naming Goal in MergedFields, lets
                // the write through. Changes to different fields do not by themselves avoid this,
                // as the write replaces the whole section.
                QList<TFieldChange> replaced = ReplacedChanges(ChangedFields(*write.Expected, now_), stored.Values());
                replaced.removeIf([&write](const TFieldChange &change) {
                    return write.MergedFields.contains(change.Field, Qt::CaseInsensitive);
                });
                if (!replaced.isEmpty())
                    throw EItemConflict(path, now_, replaced);
            }
        }
        // Erasing first drops keys the new section no longer has and lets the others follow its
        // order.
        ini.EraseSection(id);
        for (const auto &[key, value] : stored.Values())
            ini.WriteString(id, key, value);
        if (trashed) {
            QStringList trash;
            ReadNumberedList(ini, Doc::Trash, trash);
            trash.removeIf([&](const QString &entry) { return entry.compare(id, Qt::CaseInsensitive) == 0; });
            WriteNumberedList(ini, Doc::Trash, trash);
        }
        // The check keeps an id that is already listed from being listed twice.
        if ((write.AddToContent || trashed) && !ListsEntry(ini, Doc::Content, id)) {
            // Appended in place: count + 1 and one key, not the whole list
            // written again.
            const int count = std::max(0, ini.ReadInteger(Doc::Content, QStringLiteral("Count"), 0));
            // With a count of 4 the id becomes entry 5. A missing or negative count is taken as 0,
            // so the id becomes entry 1.
            ini.WriteInteger(Doc::Content, QStringLiteral("Count"), count + 1);
            ini.WriteString(Doc::Content, QString::number(count + 1), id);
        }
    }
    // Touches come after the section, so one aimed at the same item changes the new content
    // instead of being erased with the old.
    for (const TSectionTouch &touch : write.Touches)
        Touch(ini, touch);
    for (TTouchedSection &t : touched)
        t.After = SnapshotOfSection(ini, t.ID);
    // Handed over last, so a write that throws leaves the caller's list untouched.
    if (write.Touched)
        *write.Touched = std::move(touched);
}

// Takes ids out of "Content" and appends them to "Trash", each marked with
// who moved it there and when.
void ApplyTrash(TBigIniFile &ini, const QStringList &ids, const QString &loginName, const QDateTime &now)
{
    if (ids.isEmpty())
        return;
    // Ids are compared in upper case throughout, as their case may differ between the lists and
    // the caller.
    QSet<QString> moving;
    for (const QString &id : ids)
        moving.insert(id.toUpper());
    QStringList content, trash;
    ReadNumberedList(ini, Doc::Content, content);
    ReadNumberedList(ini, Doc::Trash, trash);
    content.removeIf([&](const QString &entry) { return moving.contains(entry.toUpper()); });
    QSet<QString> listed;
    for (const QString &entry : std::as_const(trash))
        listed.insert(entry.toUpper());
    const QString when = DateTimeToText(now);
    for (const QString &id : ids) {
        // An id already in the trash, or given twice, is not appended again, and its existing
        // marks stay as they are.
        if (listed.contains(id.toUpper()))
            continue;
        listed.insert(id.toUpper());
        trash.append(id);
        // Writing the marks without this check would create a section for an id that has none.
        if (ini.SectionExists(id)) {
            ini.WriteString(id, Doc::TrashedBy, SingleLine(loginName));
            ini.WriteString(id, Doc::TrashedDate, when);
        }
    }
    WriteNumberedList(ini, Doc::Content, content);
    WriteNumberedList(ini, Doc::Trash, trash);
}

// The transaction itself, under the document's lock, on a fresh read.
TStampChange WriteItemsLocked(const QString &path, const TItemBatch &batch, const QString &loginName,
                              const QDateTime &now)
{
    TStampChange stamps;
    stamps.Before = FileStamp(path);
    TBigIniFile ini(path);
    StartDocumentWrite(ini, path);
    // The engine writes what it holds when it is dropped: a transaction
    // that failed (a full disk, a file that takes no change) must not be
    // tried again then, or the caller would be told of a failure while the
    // item went in after all.
    struct TDropOnFailure
    {
        TBigIniFile &Ini;
        // Compared with the count at destruction, this notices only exceptions thrown since this
        // point, even if the function itself runs while another is being handled.
        const int Pending = std::uncaught_exceptions();
        ~TDropOnFailure()
        {
            // The guard is declared after ini and so destroyed before it, which clears the
            // modified flag in time for the engine's own destructor.
            if (std::uncaught_exceptions() > Pending)
                Ini.SetModified(false);
        }
    } dropOnFailure{ini};

    for (const TItemWrite &write : batch.Writes)
        ApplyWrite(ini, path, write);
    // Follows the writes because rewriting a section would erase the marks set here; an id both
    // written and trashed in one batch ends up in the trash.
    ApplyTrash(ini, batch.ToTrash, loginName, now);

    ini.WriteString(Doc::Properties, Doc::ModifiedDate, DateTimeToText(now));
    ini.WriteString(Doc::Properties, Doc::ModifiedBy, SingleLine(loginName));
    ini.UpdateFile();
    // Taken after UpdateFile, so it describes the saved file.
    stamps.After = FileStamp(path);
    // As every save: a backup of what was written, opened under the lock
    // and compressed in the background.
    auto written = std::make_unique<QFile>(path);
    // A file that cannot be opened here costs only the backup; the save has already succeeded.
    if (written->open(QIODevice::ReadOnly))
        QueueBackupOf(std::move(written), path);
    return stamps;
}

} // namespace

TStampChange WriteItems(const QString &path, const TItemBatch &batch, const QString &loginName,
                        const QDateTime &now)
{
    int lockTimeoutMs = TFileLock::DefaultTimeoutMs;
    for (const TItemWrite &write : batch.Writes) {
        // Checked for the whole batch before the lock is taken, so a bad id stops it with the file
        // untouched.
        if (HasSection(write) && !IsItemEntry(write.Section.ID()))
            throw EInOutError(path, QCoreApplication::translate("Items", "an item needs an id in braces"));
        lockTimeoutMs = write.LockTimeoutMs;
    }
    TFileLock lock(path, lockTimeoutMs);
    // Each run opens the file anew, so a repeated attempt starts from current content, with the
    // lock held throughout. A Prepare callback may therefore be called more than once.
    return RetryOnChangedFile([&] { return WriteItemsLocked(path, batch, loginName, now); });
}

// A batch of one with nothing for the trash, so a single write follows the same checks and
// locking.
TStampChange WriteItem(const QString &path, const TItemWrite &write, const QString &loginName,
                       const QDateTime &now)
{
    TItemBatch batch;
    batch.Writes.append(write);
    return WriteItems(path, batch, loginName, now);
}
