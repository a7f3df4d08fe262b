/*
 * Carries an item dialog from filling to a finished write. ReadItemForDialog takes a snapshot of
 * the item's section while the fields are read, and WriteFromDialog later passes it to
 * WriteItemAsking as the state the file is expected to hold. WriteItem reports trouble by
 * exception; each kind becomes a question or a message, and the answer sets a flag for another try
 * or sends the user back to the dialog. WriteFromDialog ends only with a written item or a
 * cancelled dialog.
 */
#include "items/uItemFlow.h"

#include "common/uAsk.h"
#include "document/uClock.h"
#include "document/uSystemInfo.h"
#include "document/uDocumentLayout.h"
#include "common/uWarning.h"
#include "items/uItemDialog.h"

#include <QCoreApplication>

namespace {
// The texts of this file are translated in the context "Items".
struct Items
{
    Q_DECLARE_TR_FUNCTIONS(Items)
};

void ShowItemGone(const QString &title)
{
    ShowMessageBox(QStringLiteral("Orlimo"),
                   Items::tr("\"%1\" is no longer in the document: another user removed it.").arg(title));
}
} // namespace

QString ConflictQuestion(const QString &title, const EItemConflict &conflict)
{
    if (conflict.Removed())
        return Items::tr("\"%1\" was removed from the document since you opened it. Store your version again?")
            .arg(title);
    const QString who = conflict.ChangedBy().isEmpty() ? Items::tr("another user") : conflict.ChangedBy();
    if (conflict.ChangedAt().isEmpty())
        return Items::tr("\"%1\" was changed by %2 since you opened it. Replace their version with yours?")
            .arg(title, who);
    // Title, name and time go into one arg call, which fills all places at once: a title such as
    // "Save %2" stays as it is, where chained calls would put the name into it.
    return Items::tr("\"%1\" was changed by %2 at %3 since you opened it. Replace their version with yours?")
        .arg(title, who, conflict.ChangedAt());
}

QString TrashedQuestion(const QString &title, const EItemTrashed &trashed)
{
    if (trashed.TrashedBy().isEmpty() || trashed.TrashedAt().isEmpty())
        return Items::tr(
                   "\"%1\" was moved to the trash by another user. Store your version and take it out of the trash?")
            .arg(title);
    return Items::tr("\"%1\" was moved to the trash by %2 at %3. Store your version and take it out of the trash?")
        .arg(title, trashed.TrashedBy(), trashed.TrashedAt());
}

TItemWriteOutcome WriteItemAsking(const QString &path, TItemWrite &write, const QString &loginName,
                                  const QDateTime &now, TStampChange *stamps, TItemDialog *dialog)
{
    // Named as the item was when its dialog was filled, not by the title
    // just typed or the one the other user gave it.
    const QString known = write.Expected ? write.Expected->Title : QString();
    // An add has no snapshot, and a snapshot may hold an empty title; both fall back to the title
    // in the section about to be written.
    const QString title = known.isEmpty() ? write.Section.ValueOf(Doc::Title) : known;
    // Each Yes sets one flag and tries again, and the flags add up: if a try with Restore set then
    // meets EItemConflict, a second Yes adds Overwrite for the third try. WriteFromDialog builds
    // write anew each round, so a Yes does not carry over to a later OK.
    for (;;) {
        try {
            const TStampChange written = WriteItem(path, write, loginName, now);
            if (stamps)
                *stamps = written;
            return TItemWriteOutcome::Written;
        } catch (const EItemTrashed &e) {
            if (AskYesNo(TrashedQuestion(title, e), {.DefaultNo = true, .Document = path}) != mrYes)
                return TItemWriteOutcome::KeptTheirs;
            write.Restore = true;
        } catch (const EItemConflict &e) {
            if (AskYesNo(ConflictQuestion(title, e), {.DefaultNo = true, .Document = path}) != mrYes) {
                if (e.Removed()) {
                    // The user has seen it gone: OK stores it again.
                    write.Expected = e.Found();
                    // Found() replaced the whole snapshot, title included; the known title is put
                    // back so that a later question still names the item as before.
                    write.Expected->Title = known;
                } else if (dialog) {
                    // Their version stays until the user takes or replaces
                    // each of their changes.
                    dialog->ShowTheirChanges(e.ChangedBy(), e.ChangedAt(), e.Changes());
                }
                return TItemWriteOutcome::KeptTheirs;
            }
            write.Overwrite = true;
        } catch (const EInOutError &e) {
            ShowFileError(Items::tr("Cannot save"), path, e.Reason());
            return TItemWriteOutcome::Failed;
        }
    }
}

std::optional<TWrittenItem> WriteFromDialog(const std::function<bool()> &run, const QString &documentPath,
                                            TWritePath path, const std::optional<TSectionSnapshot> &expected,
                                            const std::function<TItemOfDialog()> &held, const TShapeWrite &shape,
                                            TItemDialog *dialog)
{
    // What the next try expects the file to hold. It starts as the caller's snapshot and takes on
    // a new value only when WriteItemAsking changed write.Expected, as after a removal the user
    // answered with No.
    std::optional<TSectionSnapshot> seen = expected;
    for (;;) {
        if (!run())
            return std::nullopt;
        TItemOfDialog item = held();
        // Comes after held(), which builds the section from the dialog, so the values taken from
        // the other writer are set on top of it.
        if (dialog)
            dialog->TakeTakenFields(item.Section);
        TItemWrite write;
        write.Section = std::move(item.Section);
        write.AddToContent = path != TWritePath::EditorEdit;
        write.Expected = seen;
        // Points into item, which lives until the end of this round; the row is moved out only
        // after the write is done.
        write.Row = path == TWritePath::TrayAdd ? nullptr : &item.Row;
        if (shape)
            shape(write);
        TStampChange stamps;
        const TItemWriteOutcome outcome = WriteItemAsking(documentPath, write, LoginName(), Now(), &stamps, dialog);
        if (outcome == TItemWriteOutcome::Written) {
            if (dialog) {
                // Fields taken from another writer that the dialog does not
                // show: the row is the file's.
                if (dialog->TookHiddenFields())
                    RowAsWritten(documentPath, item.Row);
                dialog->ShowTheirChanges({}, {}, {});
            }
            return TWrittenItem{std::move(item.Row), stamps};
        }
        // The dialog again, with what was typed.
        seen = write.Expected;
    }
}

void RowAsWritten(const QString &documentPath, TListRow &row)
{
    try {
        const TBigIniFile ini(documentPath);
        if (std::optional<TListRow> read = ReadItemRow(ini, row.ID(), LoginName()))
            row = std::move(*read);
    } catch (const EInOutError &) {
        // The row the dialog made stands; the window's next look at the
        // file shows the rest.
    }
}

bool ReadForDialog(const QString &documentPath, const std::function<void(const TBigIniFile &)> &read)
{
    // read runs inside the try, so an EInOutError it throws is reported just like one from opening
    // the file.
    try {
        const TBigIniFile ini(documentPath);
        read(ini);
        return true;
    } catch (const EInOutError &e) {
        ShowFileError(Items::tr("Cannot open"), documentPath, e.Reason());
        return false;
    }
}

bool ReadItemForDialog(const QString &documentPath, const TListRow &row, TSectionSnapshot &filled,
                       const std::function<void(const TBigIniFile &)> &read)
{
    if (!ReadForDialog(documentPath, [&](const TBigIniFile &ini) {
            filled = SnapshotOfSection(ini, row.ID());
            if (filled.Existed)
                read(ini);
        }))
        return false;
    if (filled.Existed)
        return true;
    ShowItemGone(row.Cells[rcTitle]);
    return false;
}

std::optional<TListRow> ReadRowForDialog(const QString &documentPath, const QString &id, const QString &title)
{
    std::optional<TListRow> row;
    // A false here has already shown a message; only a readable file without the item goes on to
    // ShowItemGone, so the user sees one message, not two.
    if (!ReadForDialog(documentPath, [&](const TBigIniFile &ini) { row = ReadItemRow(ini, id, LoginName()); }))
        return std::nullopt;
    if (!row)
        ShowItemGone(title);
    return row;
}
