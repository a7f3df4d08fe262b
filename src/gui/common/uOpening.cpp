/*
 * Carries out an opening plan: a refusal or an answer other than yes ends it with false, otherwise
 * the address goes to the seam or the desktop. The other functions only build a plan and pass it
 * on.
 */
#include "common/uOpening.h"

#include "common/uAsk.h"
#include "common/uSeams.h"
#include "common/uWarning.h"

#include <QCoreApplication>
#include <QDesktopServices>

bool OpenPlanned(const TOpenPlan &plan)
{
    const QString caption = QStringLiteral("Orlimo");
    if (plan.Refused()) {
        ShowMessageBox(caption, plan.Refusal);
        return false;
    }
    if (!plan.Question.isEmpty() && AskYesNo(plan.Question, {.DefaultNo = plan.Warning}) != mrYes)
        return false;
    // Comes after the question, so a test run records only addresses that were agreed to.
    if (TUserSeams::RecordOpen(plan.Url))
        return true;
    if (QDesktopServices::openUrl(plan.Url))
        return true;
    ShowMessageBox(caption, QCoreApplication::translate("Opening", "The system could not open:\n%1")
                                .arg(plan.Url.toDisplayString()));
    return false;
}

bool OpenAddress(const QString &text, bool allowFtp)
{
    return OpenPlanned(PlanOpenAddress(text, allowFtp));
}

bool OpenMail(const QString &address, const QString &subject, const QString &body)
{
    return OpenPlanned(PlanOpenMail(address, subject, body));
}

bool OpenFile(const QString &path)
{
    return OpenPlanned(PlanOpenFile(path));
}
