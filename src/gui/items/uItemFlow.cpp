#include "uItemFlow.h"

#include "uAsk.h"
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
