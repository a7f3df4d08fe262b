// Writing one item: every add and edit of every kind, from the editor, the
// tray or the command line, is one transaction on the document file.
//
// Under the document's lock one engine reads the file, the item's section
// is erased and written again key by key in the order its kind gives, the
// "Content" entry (for an add) and the document's "Properties" stamp go into
// the same engine, and the file is written once; its backup is queued as
// after every save. Whatever fails, the file
// stays as it was, and the caller changes its rows only after success.
#pragma once

#include "storage/uBigIni.h"
#include "storage/uFileLock.h"
#include "document/uDocumentRows.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// Where an item is written from: each kind keeps one key table and the
// order of its keys may differ by path.
enum class TWritePath { EditorAdd, EditorEdit, TrayAdd };

// The keys of one item section in the order they are written. Values are
// written as single lines; multi-line text goes in as a line list.
class TItemSection
{
public:
    explicit TItemSection(const QString &id = QString()) : FID(id) {}

    const QString &ID() const { return FID; }
    void SetID(const QString &id) { FID = id; }

    void Set(const QString &key, const QString &value) { FValues.append({key, value}); }
    void SetInt(const QString &key, qint64 value) { Set(key, QString::number(value)); }
    // name + "Count", then name + "Line" + i for every line (i from 0).
    void SetLines(const QString &name, const QStringList &lines);
    // The line list name set again where its count stands (appended when
    // the section does not hold it).
    void ReplaceLines(const QString &name, const QStringList &lines);
    // key set to value where it stands (appended when the section does not
    // hold it); Remove takes it out.
    void Replace(const QString &key, const QString &value);
    void Remove(const QString &key);

    const QList<std::pair<QString, QString>> &Values() const { return FValues; }
    bool HasKey(const QString &key) const;
    // The value last set for key; a null string when it is not set.
    QString ValueOf(const QString &key) const;

private:
    QString FID;
    QList<std::pair<QString, QString>> FValues;
};

// What an item's section held when its dialog was filled: a later write
// compares it with what the file holds then.
struct TSectionSnapshot
{
    bool Existed = false;
    QByteArray Digest;     // of the section's lines
    QString ModifiedBy;    // the section's "ModifiedBy"
    QString ModifiedDate;  // the section's "ModifiedDate", as stored
    QString Title;         // the section's "Title": the name the user knows it by
    // The section's keys and values in file order, as stored.
    QList<std::pair<QString, QString>> Values;

    bool operator==(const TSectionSnapshot &other) const
    {
        return Existed == other.Existed && Digest == other.Digest;
    }
};

TSectionSnapshot SnapshotOfSection(const TBigIniFile &ini, const QString &id);
// Reads the file afresh (no lock: a dialog is being filled).
TSectionSnapshot SnapshotOfSection(const QString &path, const QString &id);

// One field of an item that another writer changed: a key, or a line
// list (its "...Count" and "...LineN" keys) as one field whose value is its
// lines joined by line breaks.
struct TFieldChange
{
    QString Field;
    QString Theirs;     // what the file holds now
    bool Gone = false;  // the file no longer holds the field
    bool Lines = false; // a line list

    bool operator==(const TFieldChange &) const = default;
};

// The fields whose stored value differs between what a dialog was filled
// with and what the file holds now, in the file's order (fields only the
// dialog's version held last). Who and when the item was last changed
// ("ModifiedBy", "ModifiedDate") and its trash marks are not fields.
QList<TFieldChange> ChangedFields(const TSectionSnapshot &filled, const TSectionSnapshot &now);
// Of those changes, the ones that writing values (a section's keys in
// order) would replace: the value written differs from theirs.
QList<TFieldChange> ReplacedChanges(const QList<TFieldChange> &changes,
                                    const QList<std::pair<QString, QString>> &values);
// Sets a field of section to what another writer stored (their version of
// one field taken into the user's).
void TakeTheirs(TItemSection &section, const TFieldChange &change);

// Someone else changed or removed the item since its dialog was filled.
class EItemConflict : public EInOutError
{
public:
    // found: what the section holds now; changes: their changes the write
    // would have replaced.
    EItemConflict(const QString &path, const TSectionSnapshot &found, const QList<TFieldChange> &changes = {});
    const QString &ChangedBy() const { return FFound.ModifiedBy; }
    const QString &ChangedAt() const { return FFound.ModifiedDate; }
    bool Removed() const { return !FFound.Existed; }
    const TSectionSnapshot &Found() const { return FFound; }
    const QList<TFieldChange> &Changes() const { return FChanges; }

private:
    TSectionSnapshot FFound;
    QList<TFieldChange> FChanges;
};

// The item being edited was moved to the trash by another program since
// its dialog was filled (its id in "Trash", not in "Content").
class EItemTrashed : public EInOutError
{
public:
    EItemTrashed(const QString &path, const QString &by, const QString &at);
    const QString &TrashedBy() const { return FBy; }
    const QString &TrashedAt() const { return FAt; }

private:
    QString FBy, FAt;
};

// A change to another section than the item's, made in the item's
// transaction, and only when that section exists: a project's task list
// follows a task added or deleted, a task's tick follows its project.
struct TSectionTouch
{
    enum TKind {
        SetKey,     // Key = Value; with OnlyIf not null, only while Key holds OnlyIf
        AddLine,    // Value appended to the line list Key unless it lists it
        RemoveLine, // every line of the line list Key that is Value taken out
        Erase       // the whole section
    };
    TKind Kind = SetKey;
    QString ID;
    QString Key;
    QString Value;
    QString OnlyIf;
};

// What a touched section held before and after the transaction.
struct TTouchedSection
{
    QString ID;
    TSectionSnapshot Before, After;
};

struct TItemWrite
{
    // The item's section; a write with an empty id only makes its touches.
    TItemSection Section;
    // Append the id to "Content" (every add; an edit leaves the list alone).
    bool AddToContent = false;
    // For an edit: what the section held when the dialog was filled. A
    // section removed since, or one where the write would replace a field
    // another writer changed, raises EItemConflict unless Overwrite is set
    // (the user chose to overwrite). A section moved to the trash since
    // raises EItemTrashed unless Restore is set: the item is then written
    // and taken out of the trash.
    std::optional<TSectionSnapshot> Expected;
    bool Overwrite = false;
    bool Restore = false;
    // The row the window shows for the item, when there is a window: the
    // keys the window's save keeps per row ("Complete", "StateIndex", ...)
    // that the section does not set are written from it, so an edit never
    // drops them.
    const TListRow *Row = nullptr;
    // Under the lock, with the file as read, before the section is written:
    // may set what depends on the file (a list merged with the file's).
    std::function<void(const TBigIniFile &, TItemSection &)> Prepare;
    // Fields Prepare merges with the file's (a project's task list): never
    // taken for replacing another writer's change.
    QStringList MergedFields;
    QList<TSectionTouch> Touches;
    // When given, takes what each touched section held around the write.
    QList<TTouchedSection> *Touched = nullptr;
    // How long another writer's lock is waited for before the write is
    // given up as busy.
    int LockTimeoutMs = TFileLock::DefaultTimeoutMs;
};

// An item as its write left it: the row a window shows for it, and the
// file's stamps around the write.
struct TWrittenItem
{
    TListRow Row;
    TStampChange Stamps;
};

// The transaction. Throws EInOutError (the reason the user sees),
// ENotADocument, EFolderNotWritable, EItemConflict or EItemTrashed; the file is then as
// it was. Returns the file's stamps before and after the write.
TStampChange WriteItem(const QString &path, const TItemWrite &write, const QString &loginName,
                       const QDateTime &now);
// Several items in one transaction: the writes in order, then the ids moved
// to the trash (taken out of "Content", appended to "Trash" and marked with
// who moved them and when). The first write that throws stops them all and
// the file stays as it was.
struct TItemBatch
{
    QList<TItemWrite> Writes;
    QStringList ToTrash;
};
TStampChange WriteItems(const QString &path, const TItemBatch &batch, const QString &loginName,
                        const QDateTime &now);
// After a write with a row, SetRowBaseline (uDocumentRows.h) makes the
// window's baseline for that item what the file now holds.
