#include "uItemFlow.h"

#include "uAsk.h"
#include "uClock.h"
#include "uSystemInfo.h"
#include "uDocumentLayout.h"
#include "uWarning.h"

#include <QCoreApplication>

namespace {
QString Tr(const char *text)
{
    return QCoreApplication::translate("Items", text);
}
} // namespace

TItemWriteOutcome WriteItemAsking(const QString &path, TItemWrite write, const QString &loginName,
                                  const QDateTime &now)
{
    for (;;) {
        try {
            WriteItem(path, write, loginName, now);
            return TItemWriteOutcome::Written;
        } catch (const EItemConflict &e) {
            const QString title = write.Section.ValueOf(Doc::Title);
            const QString question =
                e.Removed() ? Tr("\"%1\" was removed from the document since you opened it.\n\n"
                                 "Store your version again?")
                                  .arg(title)
                            : Tr("\"%1\" was %2.\n\nYes: store your version over theirs.\n"
                                 "No: keep theirs; your changes are dropped.")
                                  .arg(title, e.Reason());
            if (AskYesNo(question, {QStringLiteral("Orlimo"), true}) != mrYes)
                return TItemWriteOutcome::KeptTheirs;
            write.Overwrite = true;
        } catch (const EInOutError &e) {
            ShowFileError(Tr("Cannot save"), path, e.Reason());
            return TItemWriteOutcome::Failed;
        }
    }
}

std::optional<TListRow> WriteFromDialog(const std::function<bool()> &run, const QString &documentPath,
                                        TWritePath path, const std::optional<TSectionSnapshot> &expected,
                                        const std::function<TItemOfDialog()> &held)
{
    for (;;) {
        if (!run())
            return std::nullopt;
        TItemOfDialog item = held();
        TItemWrite write;
        write.Section = std::move(item.Section);
        write.AddToContent = path != TWritePath::EditorEdit;
        write.Expected = expected;
        write.Row = path == TWritePath::TrayAdd ? nullptr : &item.Row;
        switch (WriteItemAsking(documentPath, write, LoginName(), Now())) {
        case TItemWriteOutcome::Written:
            return item.Row;
        case TItemWriteOutcome::KeptTheirs:
            return std::nullopt;
        case TItemWriteOutcome::Failed:
            break; // the dialog again, with what was typed
        }
    }
}

bool ReadForDialog(const QString &documentPath, const std::function<void(const TBigIniFile &)> &read)
{
    try {
        const TBigIniFile ini(documentPath);
        read(ini);
        return true;
    } catch (const EInOutError &e) {
        ShowFileError(Tr("Cannot open"), documentPath, e.Reason());
        return false;
    }
}
