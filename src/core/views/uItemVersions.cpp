/*
 * Compares a document with another version of it, section by section, and turns the picked
 * differences into one batch of writes. A version is opened, expanded first if it is gzip, and
 * both sides are reduced to the items they list. The comparison yields TItemVersion entries, each
 * with a snapshot of the document's section at that moment. VersionBatch turns the picked ones
 * into section writes and trash moves, and TakeVersions hands these to WriteItems before merging
 * tags. Ids are compared in folded form through Key, while results keep the spelling found in the
 * lists.
 */
#include "views/uItemVersions.h"

#include "document/uDocumentLayout.h"
#include "document/uKeptBackups.h"
#include "document/uValueText.h"
#include "views/uTags.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Folds an id for use in sets, so "ab1" and "AB1" count as one item. A lookup in a set of folded
// ids must go through here as well, or it misses.
QString Key(const QString &id)
{
    return id.toUpper();
}

// The items a version lists, each once: "Content", then "Trash", then the
// tasks of the projects among them.
struct TListed
{
    // Project is empty for an entry found in "Content" or "Trash"; for one reached only through a
    // project's task list it holds that project's id.
    struct TEntry
    {
        QString ID;
        QString Project;
    };
    QList<TEntry> Entries;
    QSet<QString> Content, Trash, Tasks; // folded ids
};

// Since the first sighting wins, a task that is also in "Content" keeps an empty Project, yet its
// id still goes into Tasks. The three sets may therefore overlap, and callers combine them to tell
// where an item stands.
TListed ListedItems(const TBigIniFile &ini)
{
    TListed listed;
    QSet<QString> seen;
    auto add = [&](const QString &id, const QString &project) {
        if (!IsItemEntry(id) || seen.contains(Key(id)))
            return;
        seen.insert(Key(id));
        listed.Entries.append({id, project});
    };
    QStringList ids;
    ReadNumberedList(ini, Doc::Content, ids);
    for (const QString &id : std::as_const(ids)) {
        listed.Content.insert(Key(id));
        add(id, QString());
    }
    ids.clear(); // the reader appends
    ReadNumberedList(ini, Doc::Trash, ids);
    for (const QString &id : std::as_const(ids)) {
        listed.Trash.insert(Key(id));
        add(id, QString());
    }
    QStringList tasks;
    // Goes by index because add() appends to Entries during the loop, which would invalidate
    // iterators. The appended tasks carry a Project and are skipped, so the search goes one level
    // deep and ends.
    for (qsizetype i = 0; i < listed.Entries.size(); ++i) {
        if (!listed.Entries.at(i).Project.isEmpty())
            continue;
        const QString project = listed.Entries.at(i).ID;
        ReadLineList(&ini, project, Doc::ProjectTasks, &tasks);
        for (const QString &task : std::as_const(tasks)) {
            listed.Tasks.insert(Key(task));
            add(task, project);
        }
    }
    return listed;
}

// Compares the stored lines one by one in order, so the same keys in another order count as a
// difference. Two absent sections compare as equal, which is why callers check that the section
// exists.
bool SameSection(const TBigIniFile &a, const TBigIniFile &b, const QString &id)
{
    OrlimoIni::TLines la, lb;
    const bool ha = a.FindSectionLines(id, la);
    const bool hb = b.FindSectionLines(id, lb);
    if (ha != hb || la.size() != lb.size())
        return false;
    for (size_t i = 0; i < la.size(); ++i)
        if (la[i] != lb[i])
            return false;
    return true;
}

// A missing or unreadable date gives an invalid QDateTime, which CopyDifferences treats as no
// evidence of a change.
QDateTime ModifiedAt(const TBigIniFile &ini, const QString &id)
{
    QDateTime at;
    if (!TextToDateTime(ini.ReadString(id, Doc::ModifiedDate, QString()), &at))
        return QDateTime();
    return at;
}

// The texts come from shown, but the snapshot always comes from document, since that is the side a
// later write checks. For an item trashed or erased in the copy, callers pass the document as
// both.
TItemVersion VersionOf(const TBigIniFile &shown, const TBigIniFile &document, const QString &id, TVersionState state)
{
    TItemVersion v;
    v.ID = id;
    v.State = state;
    v.Title = shown.ReadString(id, Doc::Title, QString());
    v.Type = shown.ReadString(id, Doc::Type, QString());
    v.ModifiedDate = shown.ReadString(id, Doc::ModifiedDate, QString());
    v.ModifiedBy = shown.ReadString(id, Doc::ModifiedBy, QString());
    v.Here = SnapshotOfSection(document, id);
    return v;
}

// The section of id in ini as one write of the same keys and values.
TItemSection SectionOf(const TBigIniFile &ini, const QString &id)
{
    // The value starts one past the key, after the "=": in "Title=Ab" the key takes 5 of 8 bytes,
    // leaving 8 - 5 - 1 = 2 for "Ab". Lines for which LineKey finds no key are left out.
    TItemSection section(id);
    std::string_view key;
    for (const std::string_view line : ini.SectionLines(id))
        if (OrlimoIni::LineKey(line, key))
            section.Set(QString::fromUtf8(key.data(), qsizetype(key.size())),
                        QString::fromUtf8(line.data() + key.size() + 1, qsizetype(line.size() - key.size() - 1)));
    // Back among the items it is not in the trash.
    section.Remove(Doc::TrashedBy);
    section.Remove(Doc::TrashedDate);
    return section;
}

} // namespace

QString VersionStateText(TVersionState state)
{
    switch (state) {
    case TVersionState::Changed:
        return QCoreApplication::translate("ItemVersions", "changed");
    case TVersionState::Missing:
        return QCoreApplication::translate("ItemVersions", "missing");
    case TVersionState::ChangedHere:
        return QCoreApplication::translate("ItemVersions", "changed here");
    case TVersionState::ChangedBoth:
        return QCoreApplication::translate("ItemVersions", "changed in both");
    case TVersionState::TrashedThere:
        return QCoreApplication::translate("ItemVersions", "trashed in the copy");
    case TVersionState::ErasedThere:
        return QCoreApplication::translate("ItemVersions", "removed in the copy");
    }
    return QString();
}

// Walks only what other lists, so an item that exists in the document alone is not reported. Dates
// play no part: a section that differs is Changed even if the document's is newer.
QList<TItemVersion> BackupDifferences(const TBigIniFile &document, const TBigIniFile &other)
{
    QList<TItemVersion> versions;
    const TListed listed = ListedItems(other);
    for (const TListed::TEntry &entry : listed.Entries) {
        if (!other.SectionExists(entry.ID) || SameSection(document, other, entry.ID))
            continue;
        TItemVersion v = VersionOf(other, document, entry.ID,
                                   document.SectionExists(entry.ID) ? TVersionState::Changed : TVersionState::Missing);
        v.Project = entry.Project;
        // An id that other lists in both "Trash" and "Content" counts as not trashed.
        v.InTrashThere = listed.Trash.contains(Key(entry.ID)) && !listed.Content.contains(Key(entry.ID));
        versions.append(v);
    }
    return versions;
}

// Needs a first pass over the identical items to find the parting time, because the later passes
// judge each date against it. The second pass covers what the copy lists, the third what only the
// document still has.
QList<TItemVersion> CopyDifferences(const TBigIniFile &document, const TBigIniFile &other)
{
    const TListed there = ListedItems(other);
    const TListed here = ListedItems(document);

    // The two parted after the newest change that both hold alike.
    QDateTime parted;
    for (const TListed::TEntry &entry : there.Entries)
        if (other.SectionExists(entry.ID) && SameSection(document, other, entry.ID)) {
            const QDateTime at = ModifiedAt(other, entry.ID);
            if (at.isValid() && (!parted.isValid() || at > parted))
                parted = at;
        }
    // Strictly later than the parting: if the newest identical item is dated 5 May, a change on 5
    // May at the same time is not since, one on 6 May is. With no parting time, any valid date
    // counts as since.
    auto since = [&](const QDateTime &at) { return at.isValid() && (!parted.isValid() || at > parted); };

    QList<TItemVersion> versions;
    for (const TListed::TEntry &entry : there.Entries) {
        const QString key = Key(entry.ID);
        if (!other.SectionExists(entry.ID))
            continue;
        const bool hereHas = document.SectionExists(entry.ID);
        const bool trashedThere = there.Trash.contains(key) && !there.Content.contains(key);
        const bool listedHere = here.Content.contains(key) || here.Tasks.contains(key);
        // Decided before the sections are compared, because moving an item to the trash writes
        // marks into its section and would otherwise show as a change. An item already in the
        // trash here goes on to the ordinary comparison.
        if (trashedThere && hereHas && listedHere && !here.Trash.contains(key)) {
            versions.append(VersionOf(document, document, entry.ID, TVersionState::TrashedThere));
            continue;
        }
        if (!hereHas) {
            TItemVersion v = VersionOf(other, document, entry.ID, TVersionState::Missing);
            v.Project = entry.Project;
            v.Proposed = true;
            versions.append(v);
            continue;
        }
        if (SameSection(document, other, entry.ID))
            continue;
        const QDateTime hereAt = ModifiedAt(document, entry.ID);
        const QDateTime thereAt = ModifiedAt(other, entry.ID);
        const bool changedHere = since(hereAt);
        const bool changedThere = since(thereAt);
        // Stays ChangedBoth also when neither date is after the parting, since the sections differ
        // and the dates cannot say which side changed.
        TVersionState state = TVersionState::ChangedBoth;
        if (changedThere && !changedHere)
            state = TVersionState::Changed;
        else if (changedHere && !changedThere)
            state = TVersionState::ChangedHere;
        TItemVersion v = VersionOf(other, document, entry.ID, state);
        v.Project = entry.Project;
        // With parting on 5 May, 3 May here and 7 May there gives Changed, which is proposed. 6
        // May here and 7 May there gives ChangedBoth, proposed because the copy is newer; equal
        // dates are not proposed.
        v.Proposed = state == TVersionState::Changed
                     || (state == TVersionState::ChangedBoth && thereAt.isValid()
                         && (!hereAt.isValid() || thereAt > hereAt));
        versions.append(v);
    }

    // What the copy no longer holds at all: offered for the trash when it
    // was there before the two parted (not added here since).
    for (const TListed::TEntry &entry : here.Entries) {
        const QString key = Key(entry.ID);
        if (here.Trash.contains(key) && !here.Content.contains(key))
            continue;
        // Entries reached only as a project's tasks are not listed on their own.
        if (other.SectionExists(entry.ID) || !document.SectionExists(entry.ID) || !entry.Project.isEmpty())
            continue;
        // A date after the parting means the item was added or edited here since, so its absence
        // there is no sign of removal. An undated item passes this test and is listed.
        if (since(ModifiedAt(document, entry.ID)))
            continue;
        versions.append(VersionOf(document, document, entry.ID, TVersionState::ErasedThere));
    }
    return versions;
}

QStringList SectionText(const TBigIniFile &ini, const QString &id)
{
    QStringList lines;
    for (const std::string_view line : ini.SectionLines(id))
        lines.append(QString::fromUtf8(line.data(), qsizetype(line.size())));
    return lines;
}

// Keys are matched without regard to case, and repeated keys pair off in order. For a = "Tag=1",
// "X=2" and b = "X=3", "tag=1", "Y=4" the pairs are Tag=1 with tag=1, X=2 with X=3, and a null
// string with Y=4.
QList<std::pair<QString, QString>> AlignedLines(const QStringList &a, const QStringList &b)
{
    auto keyOf = [](const QString &line) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        return eq < 0 ? QString() : line.left(eq).toUpper();
    };
    QHash<QString, QList<qsizetype>> inB; // key -> lines of b, in order
    for (qsizetype i = 0; i < b.size(); ++i)
        if (const QString key = keyOf(b.at(i)); !key.isEmpty())
            inB[key].append(i);
    QList<bool> used(b.size(), false);
    QList<std::pair<QString, QString>> pairs;
    for (const QString &line : a) {
        QString beside;
        // A line without a key folds to an empty string, which is never put into inB, so it stays
        // unpaired.
        const auto it = inB.find(keyOf(line));
        if (it != inB.end() && !it->isEmpty()) {
            const qsizetype j = it->takeFirst();
            used[j] = true;
            beside = b.at(j);
        }
        pairs.append({line, beside});
    }
    for (qsizetype j = 0; j < b.size(); ++j)
        if (!used.at(j))
            pairs.append({QString(), b.at(j)});
    return pairs;
}

TItemBatch VersionBatch(const TBigIniFile &document, const TBigIniFile &other, const QList<TItemVersion> &picked)
{
    TItemBatch batch;
    // Filled with the picked ids before the main loop, because a task may be picked ahead of its
    // project and must already know that the project comes back. Later it also keeps a task shared
    // by two projects from being written twice.
    QSet<QString> written;
    for (const TItemVersion &v : picked)
        if (v.State != TVersionState::TrashedThere && v.State != TVersionState::ErasedThere)
            written.insert(Key(v.ID));
    QStringList tasks;
    for (const TItemVersion &v : picked) {
        if (v.State == TVersionState::TrashedThere || v.State == TVersionState::ErasedThere) {
            batch.ToTrash.append(v.ID);
            continue;
        }
        TItemWrite write;
        write.Section = SectionOf(other, v.ID);
        // The snapshot from the comparison, not a fresh one, so that a change made while the user
        // was choosing is noticed by the write.
        write.Expected = v.Here;
        write.Restore = true;
        // A task goes back to its project where the project is or comes
        // back too; anything else is listed in "Content".
        const bool projectHere = !v.Project.isEmpty()
                                 && (document.SectionExists(v.Project) || written.contains(Key(v.Project)));
        write.AddToContent = !projectHere;
        if (projectHere)
            write.Touches.append({TSectionTouch::AddLine, v.Project, Doc::ProjectTasks, v.ID, QString()});
        batch.Writes.append(write);

        // Brings along the tasks named by the section being written. Those picked themselves are
        // left to their own turn, and those the document already has keep their present section.
        ReadLineList(&other, v.ID, Doc::ProjectTasks, &tasks);
        for (const QString &task : std::as_const(tasks)) {
            if (!IsItemEntry(task) || written.contains(Key(task)) || document.SectionExists(task)
                || !other.SectionExists(task))
                continue;
            written.insert(Key(task));
            TItemWrite taskWrite;
            taskWrite.Section = SectionOf(other, task);
            taskWrite.Expected = SnapshotOfSection(document, task);
            batch.Writes.append(taskWrite);
        }
    }
    return batch;
}

// Only the tags cell is filled, so the rows are fit for the tag merge and not for display.
QList<TListRow> BatchTagRows(const TItemBatch &batch)
{
    QList<TListRow> rows;
    for (const TItemWrite &write : batch.Writes) {
        const QString tags = write.Section.ValueOf(Doc::Tags);
        if (tags.isEmpty())
            continue;
        TListRow row;
        row.Cells[rcTags] = tags;
        rows.append(row);
    }
    return rows;
}

// out is emptied first and set only on success, so after a failure the caller holds no version
// left from an earlier call.
QString OpenVersion(const QString &versionPath, const QString &scratchFolder, std::unique_ptr<TBigIniFile> &out)
{
    out.reset();
    QString readPath = versionPath;
    QFile probe(versionPath);
    if (!probe.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("ItemVersions", "%1 cannot be read: %2.")
            .arg(QFileInfo(versionPath).fileName(), probe.errorString());
    // Either the content or the name is enough, so a gzip file is recognized even without the
    // ".gz" ending.
    const bool gzip = StartsAsGzip(probe) || versionPath.endsWith(QStringLiteral(".gz"));
    probe.close();
    if (gzip) {
        // The name is fixed, so gzip versions expanded into the same scratchFolder share one path.
        readPath = QDir(scratchFolder).filePath(QStringLiteral("version.Orlimo"));
        const QString failure = ExpandBackup(versionPath, readPath);
        if (!failure.isEmpty())
            return failure;
    }
    try {
        out = std::make_unique<TBigIniFile>(readPath);
    } catch (const EInOutError &e) {
        return QCoreApplication::translate("ItemVersions", "%1 cannot be read: %2.")
            .arg(QFileInfo(versionPath).fileName(), e.Reason());
    }
    return QString();
}

int TakeVersions(const QString &path, const TBigIniFile &other, const QList<TItemVersion> &picked,
                 const QString &configPath, const QString &loginName, const QDateTime &now)
{
    TItemBatch batch;
    {
        // Read anew so that tasks and projects are checked against the present file; the block
        // ends this reader before WriteItems starts.
        const TBigIniFile document(path);
        batch = VersionBatch(document, other, picked);
    }
    // Outside the try block: if this throws, the tag list is not touched and the caller gets the
    // exception.
    WriteItems(path, batch, loginName, now);
    try {
        MergeTagsIntoConfig(configPath, BatchTagRows(batch));
    } catch (const EInOutError &) {
        // The items are in; a tag list that cannot be written now gets their
        // tags when the window next merges them.
    }
    // Counts tasks brought along too: one project with two missing tasks and one item for the
    // trash give 4.
    return int(batch.Writes.size() + batch.ToTrash.size());
}

bool IsConflictedCopyName(const QString &fileName, const QString &documentFileName)
{
    const QFileInfo doc(documentFileName);
    const QString suffix = doc.suffix();
    // Drops the last suffix and its dot: "Team.v2.Orlimo" leaves "Team.v2". Base and suffix are
    // escaped, so a dot or bracket in a document's name matches only itself.
    const QString base = suffix.isEmpty() ? documentFileName : documentFileName.chopped(suffix.size() + 1);
    const QString ext = suffix.isEmpty() ? QString() : QLatin1Char('.') + QRegularExpression::escape(suffix);
    const QString b = QRegularExpression::escape(base);
    static const QString date = QStringLiteral("\\d{4}-\\d{2}-\\d{2}");
    const QStringList patterns = {
        // Syncthing: the time and the first seven letters of the device's id.
        b + QStringLiteral("\\.sync-conflict-\\d{8}-\\d{6}-[A-Z0-9]{7}") + ext,
        // Nextcloud and ownCloud, with or without the user's name.
        b + QStringLiteral(" \\(conflicted copy (?:.+ )?") + date + QStringLiteral(" \\d{6}\\)") + ext,
        // Dropbox, a second one of a day numbered.
        b + QStringLiteral(" \\(.+'s conflicted copy ") + date + QStringLiteral("(?: \\(\\d+\\))?\\)(?: \\(\\d+\\))?") + ext,
    };
    for (const QString &pattern : patterns) {
        // Anchored at both ends, so a copy of "My Team.Orlimo" is not taken for one of
        // "Team.Orlimo".
        const QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

// Looks only in the document's own folder, not below it, and returns the paths sorted by name. The
// document never matches itself, as each pattern demands extra text after the base name.
QStringList ConflictedCopiesOf(const QString &documentPath)
{
    const QFileInfo doc(documentPath);
    const QDir folder = doc.dir();
    QStringList copies;
    for (const QFileInfo &file : folder.entryInfoList(QDir::Files, QDir::Name))
        if (IsConflictedCopyName(file.fileName(), doc.fileName()))
            copies.append(file.filePath());
    return copies;
}
