// The write at the end of an item dialog, as the user meets it: a conflict
// with another writer becomes a question, a failure a message.
#pragma once

#include "items/uItemWrite.h"
#include "document/uListRow.h"
#include "common/uSeams.h"

#include <functional>
#include <optional>


enum class TItemWriteOutcome {
    Written,    // the file holds the user's version
    KeptTheirs, // someone else changed the item and the user did not replace
                // their version: nothing written, the dialog goes on
    Failed      // nothing written; the user saw why (the dialog stays open)
};

class TItemDialog;

// One write, asking when someone else changed, removed or trashed the item
// since the dialog was filled. A change: Yes replaces their version; any
// other answer writes nothing, and dialog (when given) shows what they
// changed; write.Expected stays what the dialog was filled with, so a later
// OK asks again while any of their changes would be replaced. A removal:
// No writes nothing and a later OK stores the item again without asking.
// A move to the trash: Yes stores the item and takes it out of the trash.
// stamps, when given, takes the file's stamps around a write that happened.
TItemWriteOutcome WriteItemAsking(const QString &path, TItemWrite &write, const QString &loginName,
                                  const QDateTime &now, TStampChange *stamps = nullptr, TItemDialog *dialog = nullptr);
// The question for a conflict, naming the item, who changed it and when.
QString ConflictQuestion(const QString &title, const EItemConflict &conflict);
QString TrashedQuestion(const QString &title, const EItemTrashed &trashed);

// What a dialog holds, as its list row and its section.
struct TItemOfDialog
{
    TListRow Row;
    TItemSection Section;
};

// Shows an item dialog until what it holds is written (the row returned)
// or the user cancels (nothing). A failed write, or another user's change
// the user did not replace, shows the dialog again with what was typed. An add (path
// not EditorEdit) appends the id to "Content"; the tray's add writes no
// row-held keys of a window.
// run shows the dialog and says whether it was confirmed; shape, when
// given, changes the write before each try (a project's task is not put
// into "Content" and touches its project).
using TShapeWrite = std::function<void(TItemWrite &)>;
// dialog, when given, shows another writer's changes and adds the fields
// taken from them to the write.
std::optional<TWrittenItem> WriteFromDialog(const std::function<bool()> &run, const QString &documentPath,
                                            TWritePath path, const std::optional<TSectionSnapshot> &expected,
                                            const std::function<TItemOfDialog()> &held,
                                            const TShapeWrite &shape = {}, TItemDialog *dialog = nullptr);
template <class TDialog>
std::optional<TWrittenItem> RunItemDialog(TDialog &dialog, const QString &documentPath, TWritePath path,
                                          const std::optional<TSectionSnapshot> &expected,
                                          const std::function<TItemOfDialog()> &held, const TShapeWrite &shape = {})
{
    return WriteFromDialog([&dialog] { return RunModal(dialog); }, documentPath, path, expected, held, shape,
                           &dialog);
}

// The row of an item as the file now holds it, in place of row (kept when
// the file cannot be read).
void RowAsWritten(const QString &documentPath, TListRow &row);
// Reads what a dialog is filled with: read takes what it needs from the
// document. False, after telling the user why, when the file cannot be read.
bool ReadForDialog(const QString &documentPath, const std::function<void(const TBigIniFile &)> &read);
// The same for an edit of the item row shows, with filled taking what its
// section holds. False, after telling the user, also when the file no
// longer holds the item (another user removed it): the dialog would show
// an empty item, and OK would store it again.
bool ReadItemForDialog(const QString &documentPath, const TListRow &row, TSectionSnapshot &filled,
                       const std::function<void(const TBigIniFile &)> &read);
// The row the file holds for an item a dialog's own list shows (titled
// title there), to edit it; nothing, after telling the user, when the file
// cannot be read or no longer holds it.
std::optional<TListRow> ReadRowForDialog(const QString &documentPath, const QString &id, const QString &title);
