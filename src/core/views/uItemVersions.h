// Another version of a document, item by item: a kept backup to restore
// items from, or a copy that a sync program kept beside the document after
// two computers changed it apart, to merge back.
#pragma once

#include "items/uItemWrite.h"
#include "storage/uBigIni.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

enum class TVersionState {
    Changed,      // the other version's section differs (a backup; in a copy: changed there)
    Missing,      // only the other version has it
    ChangedHere,  // a copy: changed here since the two parted, not there
    ChangedBoth,  // a copy: changed on both sides since they parted
    TrashedThere, // a copy: moved to the trash there
    ErasedThere   // a copy: no longer there
};

// How a state reads in the list: "changed", "missing", ...
QString VersionStateText(TVersionState state);

struct TItemVersion
{
    QString ID;
    TVersionState State = TVersionState::Changed;
    // Of the other version, or of the document's where only it has the item.
    QString Title, Type, ModifiedDate, ModifiedBy;
    // Ticked at first: what a merge proposes. A restore proposes nothing.
    bool Proposed = false;
    // The project that lists the item as its task in the other version.
    QString Project;
    // The other version holds it in its trash only (taken back, it joins
    // "Content" all the same).
    bool InTrashThere = false;
    // What the document's section held when the two were compared: the
    // write stops when another writer changed it since.
    TSectionSnapshot Here;
};

// The items whose section in other differs from the document's or is
// missing there: every item other lists in "Content", "Trash" or a
// project's task list, in that order.
QList<TItemVersion> BackupDifferences(const TBigIniFile &document, const TBigIniFile &other);
// The same for a copy a sync program kept: the two parted at the newest
// modification of an item both hold alike; an item changed since on one
// side or both is told apart by its "ModifiedDate". Items the copy trashed
// or no longer holds are listed too (never proposed); the newer side of an
// item changed on both is proposed.
QList<TItemVersion> CopyDifferences(const TBigIniFile &document, const TBigIniFile &other);

// An item's section as stored, one "key=value" per line; empty when the
// file has no such section.
QStringList SectionText(const TBigIniFile &ini, const QString &id);

// Two versions of a section side by side, key by key: the lines of a in
// their order, each beside the line of b with the same key, then the lines
// only b holds; a null string where a side has no such line.
QList<std::pair<QString, QString>> AlignedLines(const QStringList &a, const QStringList &b);

// What taking the picked versions writes: other's section of each
// (a "Content" entry for one that is nobody's task, a task rejoining its
// project), a project's tasks that the document lacks along with it, and
// the items trashed or erased there moved to the trash here.
TItemBatch VersionBatch(const TBigIniFile &document, const TBigIniFile &other, const QList<TItemVersion> &picked);
// Rows holding the tags of the sections the batch writes, for merging into
// the tag list (MergeTagsIntoConfig).
QList<TListRow> BatchTagRows(const TItemBatch &batch);

// Reads a version to compare the document with: a gzip backup is expanded
// into scratchFolder first (the backup itself is never changed), any other
// file is read as it is. Returns an empty string, or one sentence saying
// why the version cannot be read.
QString OpenVersion(const QString &versionPath, const QString &scratchFolder, std::unique_ptr<TBigIniFile> &out);
// Writes the picked versions into the document at path in one transaction
// (VersionBatch on the file as it is now) and merges their tags into the
// tag list of the configuration at configPath. Returns how many items were
// written or moved to the trash. Throws as WriteItems; the tag list is left
// alone when it cannot be written.
int TakeVersions(const QString &path, const TBigIniFile &other, const QList<TItemVersion> &picked,
                 const QString &configPath, const QString &loginName, const QDateTime &now);

// Copies of a document that a sync program kept beside it after a
// conflict, by the names Syncthing, Nextcloud and Dropbox give them:
// "Team.sync-conflict-20261217-153000-ABCDEFG.Orlimo",
// "Team (conflicted copy 2026-12-17 153000).Orlimo",
// "Team (NAME's conflicted copy 2026-12-17).Orlimo".
bool IsConflictedCopyName(const QString &fileName, const QString &documentFileName);
QStringList ConflictedCopiesOf(const QString &documentPath);
