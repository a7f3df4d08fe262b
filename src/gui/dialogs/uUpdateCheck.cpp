#include "dialogs/uUpdateCheck.h"

#include "common/uAsk.h"
#include "common/uOpening.h"
#include "common/uSeams.h"
#include "common/uWarning.h"
#include "config/uShellState.h"
#include "dialogs/uUpdateDownload.h"
#include "update/uUpdateCheck.h"
#include "update/uVersion.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

QPointer<TDescriptorFetch> &RunningCheck()
{
    static QPointer<TDescriptorFetch> running;
    return running;
}

void Report(const QString &localVersion, const TFetchResult &result)
{
    if (!result.Ok) {
        // One message with the reason; a failed fetch tells nothing about
        // the published version.
        ShowMessageBox(DownloadErrorTitle(), result.Error);
        return;
    }
    const TQuickCheckOutcome outcome = DecideQuickCheck(localVersion, result.Descriptor);
    switch (outcome.Kind) {
    case TQuickCheckOutcome::NoNewBuild:
        ShowInformation(outcome.Title, outcome.Text);
        break;
    case TQuickCheckOutcome::Problem:
        ShowMessageBox(outcome.Title, outcome.Text);
        break;
    case TQuickCheckOutcome::NewVersion:
        // Good news: the information sign, not the warning.
        ShowInformation(outcome.Title, outcome.Text);
        if (!outcome.Question.isEmpty() && AskYesNo(outcome.Question) == mrYes)
            OpenAddress(outcome.DownloadURL);
        break;
    }
}

} // namespace

bool UpdateCheckRunning()
{
    // Until its last message is closed.
    return !RunningCheck().isNull();
}

void CheckForUpdate(QWidget *parent, const QString &productName)
{
    Q_UNUSED(parent)
    CheckForUpdateFrom(ProgramVersion(), productName);
}

void CheckForUpdateFrom(const QString &localVersion, const QString &productName)
{
    if (UpdateCheckRunning())
        return;
    const QString site = UpdateSiteAddress(Shell().ConfigPath);
    const TDescriptorSource source = DescriptorSource(site, productName);
    if (source.Url.isEmpty()) {
        ShowMessageBox(QCoreApplication::translate("UpdateCheck", "Orlimo"), source.Problem);
        return;
    }
    // The check outlives the window it was asked from; it belongs to the
    // application and goes when it has reported.
    auto *fetch = new TDescriptorFetch(QCoreApplication::instance());
    RunningCheck() = fetch;
    QObject::connect(fetch, &TDescriptorFetch::Finished, fetch, [fetch, localVersion](const TFetchResult &result) {
        Report(localVersion, result);
        if (RunningCheck() == fetch)
            RunningCheck() = nullptr;
        fetch->deleteLater();
    });
    fetch->Start(source.Url, site);
}
