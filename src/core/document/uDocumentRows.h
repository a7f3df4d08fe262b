// Loading a document into list rows and saving the rows back: the part of
// an editor window's load and save that needs no window.
#pragma once

#include "storage/uBigIni.h"
#include "document/uFileStamp.h"
#include "document/uListRow.h"
#include "document/uWorkProgress.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// Window placement stored in "Position".
struct TWindowPlacement
{
    int Top = 0;
    int Left = 0;
    std::optional<int> Width;  // missing: keep the window's current size
    std::optional<int> Height;
    bool Maximized = false;    // "State" non-zero
};

// View state a document carries for its editor window.
struct TDocumentView
{
    TWindowPlacement Position;
    std::optional<int> FilterWidth;  // "Options"/"FilterWidth"; the window uses 280 when missing
    QMap<int, int> ColumnWidths;     // "Settings"/"Col<i>", only those stored (load) or to store (save)
};

// What the file held at load for the keys a save writes back into an item.
// A key that was missing counts as different from any row value.
struct TRowBaseline
{
    QString Type, Tags, Complete, StateIndex, ForeColor, BackColor;
    quint8 Missing = 0; // bit per key, in the order above
};

// What a window knows of its document since its load or last save, so that
// a save keeps what other users wrote meanwhile.
struct TDocumentBaseline
{
    QSet<QString> ContentIDs;           // "Content" entries the window has seen that gave no row
    QSet<QString> TrashIDs;             // "Trash" as the window loaded it
    QHash<QString, TRowBaseline> Keys;  // per id of every row loaded or saved

    // An entry of "Content" this window has seen (as a row or not).
    bool Knows(const QString &id) const { return Keys.contains(id) || ContentIDs.contains(id); }
};

// The keys a window's save keeps per row, with the row's values, in the
// order the save writes them: "Type", "Tags", "Complete", "StateIndex",
// "ForeColor", "BackColor".
QList<std::pair<QString, QString>> RowHeldValues(const TListRow &row);
// The baseline of the row's item becomes the row's values: what an item
// writer has just written for it.
void SetRowBaseline(TDocumentBaseline &baseline, const TListRow &row);

struct TLoadedDocument
{
    QList<TListRow> Rows;
    TDocumentView View;
    TDocumentBaseline Baseline;
    QStringList ModifiedBy; // per row, the item's "ModifiedBy"; null where missing
    TFileStamp Stamp;
    QString DisplayNote;  // "Properties"/"DisplayNote"
    // Set when the file could not be opened for its backup. The backup itself
    // is written in the background (uBackupQueue.h): its failures arrive
    // through TakeBackupErrors(), and WaitForBackups() waits for it.
    QString BackupError;
    // Set when the document opened read-only (a read-only file, or a folder
    // that takes no lock): why no command can write it.
    QString ReadOnlyReason;
};

// The file is not a document of this program; it was left as it was.
class ENotADocument : public EInOutError
{
public:
    using EInOutError::EInOutError;
};

// Every writer of a document calls this under the lock on the engine it
// read: throws ENotADocument when the file at path is not a document (a
// text, a binary or another program's file put in its place), so that
// nothing of it is rewritten.
void RefuseNonDocument(const TBigIniFile &ini, const QString &path);
// A writer's first step on the engine it read under the lock:
// RefuseNonDocument, and a new (empty) document gets an empty "Content"
// list, so that whatever the writer adds is read as a document again.
void StartDocumentWrite(TBigIniFile &ini, const QString &path);

struct TSaveResult
{
    TFileStamp Before; // the file's stamp just before the save, under its lock
    TFileStamp Stamp;
    QString BackupError; // as TLoadedDocument::BackupError
};

// Rows of every "Content" entry that names an item of a known kind, in
// order, with the loader's defaults. Reads only; fills baseline when given.
// With modifiedBy, also each row's "ModifiedBy" (null where missing), read in
// the same pass.
// With progress, tells the share of rows built and stops (EWorkCancelled)
// when asked to.
void ReadDocumentRows(const TBigIniFile &ini, const QString &loginName, QList<TListRow> &rows,
                      TDocumentBaseline *baseline = nullptr, QStringList *modifiedBy = nullptr,
                      TWorkProgress *progress = nullptr);
// The same rows one at a time, none kept: for readers that print them.
// Without bodies the "Content" cell stays empty (bodies are most of a
// document, and as UTF-16 they take twice their room).
void ForEachDocumentRow(const TBigIniFile &ini, const QString &loginName, bool withBodies,
                        const std::function<void(const TListRow &)> &visit);
// The row of one item as a load builds it, or nothing when the file holds
// no section of a known kind for id. held, when given, takes the row-held
// keys as the section stores them.
std::optional<TListRow> ReadItemRow(const TBigIniFile &ini, const QString &id, const QString &loginName,
                                    TRowBaseline *held = nullptr);
// A window's row takes what the file holds for its item (read, with held
// from ReadItemRow), except the row-held values the window changed and has
// not saved yet; the baseline for the item becomes what the file holds.
void TakeReadRow(TListRow &row, TListRow read, const TRowBaseline &held, TDocumentBaseline &baseline);
// The body of one item as a row shows it (lines joined by "\n").
QString ReadItemBody(const TBigIniFile &ini, const QString &id);

// The month a journal entry's "EntryDate" falls in, as year * 100 + month
// (TListRow::EntryMonth); 0 when the text reads as no date.
int EntryMonthOf(const QString &entryDate);

// The items "Content" lists whose "Type" passes wanted, with their titles,
// in "Content" order: one pass over the sections and one over the list
// (with 100,000 items, a lookup per item costs several times as much).
struct TTitledItems
{
    QStringList IDs;
    QStringList Titles;
};
TTitledItems ReadContentItemsOfType(const TBigIniFile &ini, const std::function<bool(const QString &type)> &wanted);
TDocumentView ReadDocumentView(const TBigIniFile &ini);

// Appends loginName to "Users" unless it is there (ignoring case), in the
// form the list stores it (SingleLine).
void AddDocumentUser(TBigIniFile &ini, const QString &loginName);

// An editor's load: under the document's lock, reads the rows and the view,
// queues the backup of the file as found and records the user in "Users"; a
// missing file is created holding an empty "Content" and "Users". A file the user may not
// write, or one in a folder that takes no lock, is read with nothing written
// (ReadOnlyReason says why). Throws ENotADocument, leaving the file alone,
// when it is not a document; EInOutError when it cannot be read or written.
// With progress, tells its phases and stops before it writes anything
// (EWorkCancelled) when asked to.
TLoadedDocument LoadDocumentFile(const QString &path, const QString &loginName, TWorkProgress *progress = nullptr);

// An editor's save of its rows and view under the document's lock, which
// queues the backup of what it wrote. "Content" keeps the rows' order, leaves
// out ids that someone else trashed since the baseline and keeps ids others
// added; the per-row keys are written only where the row differs from the
// baseline. The baseline is brought up to date. Throws EInOutError when the
// file cannot be written.
// With progress, tells its phases; a save is never cancelled.
TSaveResult SaveDocumentFile(const QString &path, const QList<TListRow> &rows, const TDocumentView &view,
                             TDocumentBaseline &baseline, const QString &loginName, const QDateTime &now,
                             TWorkProgress *progress = nullptr);

// Save As of a document that has a file: the new document gets the items
// through a copy of the whole file, written under the target's lock through
// a temporary file and put in place at once, with the source's modification
// time. Throws EInOutError naming the file that failed.
void CopyDocumentFile(const QString &source, const QString &target);
