// The document's trash: the items deleted in an editor window, listed in the
// numbered list "Trash" while their sections stay in the file. Restoring
// puts an id back into "Content"; removing for good erases its section.
#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// One trashed item as the trash dialog lists it.
struct TTrashEntry
{
    QString Type; // "Note" when the item stores none or has no section
    QString Title;
    QString Author;
    QString Summary;
    QString ID;
    // Not in "Trash": an item section that no list names (not "Content",
    // not "Trash", no project's "ProjectTasks"), left by a program that
    // stopped between writes. Offered to restore or to remove for good.
    bool Unlisted = false;
    // The tasks a project takes along when it is removed for good.
    int Tasks = 0;
};

// What the trash dialog holds when it writes: the ids it read from the file,
// and the ids of the rows it still lists, in their order on screen.
struct TTrashRows
{
    QSet<QString> Listed;
    QStringList Remaining;
};

// The trashed items in list order, then the items no list names; none when
// the file is missing. Throws EInOutError when the file cannot be read.
QList<TTrashEntry> ReadTrashEntries(const QString &path);
class TBigIniFile;
// The ids of item sections that no list names, in file order.
QStringList UnlistedItems(const TBigIniFile &ini);

// The trash list to write. The file's current "Trash" decides which ids are
// still trashed (another user may have trashed, restored or removed items
// since the dialog read it); the dialog's rows decide their order. Ids the
// dialog never listed follow its rows in the file's order; ids in done
// (restored or removed just now) are left out.
QStringList MergeTrashList(const QStringList &fileTrash, const TTrashRows &rows, const QSet<QString> &done = {});

// Each of these is one locked read-modify-write of the document that also
// writes the trash list (MergeTrashList), so no id ends up in both "Content"
// and "Trash" or in neither. Only ids the file still holds in "Trash", or
// that no list names, are acted on. Throw EInOutError when the file is
// missing or cannot be written.
//
// Appends ids to "Content" in the order given; their sections are untouched.
void RestoreFromTrash(const QString &path, const QStringList &ids, const TTrashRows &rows);
// Erases each id's section and the sections its "ProjectTasks" names (a
// project's tasks go with it), and drops the id; ideas whose "Project" names
// an erased item no longer do. An id that "Content" also lists keeps its
// section: the item is in use.
void RemoveFromTrash(const QString &path, const QStringList &ids, const TTrashRows &rows);
// Writes the trash list as the dialog's rows stand.
void StoreTrashList(const QString &path, const TTrashRows &rows);
