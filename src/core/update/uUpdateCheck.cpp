/*
 * Turns the program's version and a fetched descriptor into plain result structs for the user
 * interface, without any network or window work. Both decisions parse the two versions, let
 * CompareProblem stop unreadable ones, and only then call CompareVersions, which needs valid
 * input. The results carry translated texts and flags, so the caller only has to show them.
 */
#include "update/uUpdateCheck.h"

#include "update/uVersion.h"

#include <QCoreApplication>

namespace {

// The texts of this file are translated in the context "UpdateCheck".
struct UpdateCheck
{
    Q_DECLARE_TR_FUNCTIONS(UpdateCheck)
};

// Empty when both are versions, else what is wrong with which.
QString CompareProblem(const TVersion &local, const TVersion &net)
{
    // The local version is tested first, so when both are unreadable only that one is reported.
    // The two-argument arg() fills both places in one pass, so a "%2" inside a version text is not
    // taken for a placeholder.
    if (!local.IsValid())
        return UpdateCheck::tr("This program's version \"%1\" cannot be read: %2.").arg(local.Text, local.Problem);
    if (!net.IsValid())
        return UpdateCheck::tr("The version the update site names, \"%1\", cannot be read: %2.")
            .arg(net.Text, net.Problem);
    return QString();
}

} // namespace

QString DownloadErrorTitle()
{
    return UpdateCheck::tr("Download Error!");
}

TQuickCheckOutcome DecideQuickCheck(const QString &localVersion, const TUpdateDescriptor &net)
{
    TQuickCheckOutcome outcome;
    const TVersion local = ParseVersion(localVersion);
    const TVersion published = ParseVersion(net.Version);
    if (const QString problem = CompareProblem(local, published); !problem.isEmpty()) {
        outcome.Kind = TQuickCheckOutcome::Problem;
        outcome.Title = UpdateCheck::tr("Orlimo");
        outcome.Text = problem;
        return outcome;
    }
    if (CompareVersions(published, local) <= 0) {
        outcome.Kind = TQuickCheckOutcome::NoNewBuild;
        outcome.Title = UpdateCheck::tr("Orlimo");
        outcome.Text = UpdateCheck::tr("No new build to download!");
        return outcome;
    }
    outcome.Kind = TQuickCheckOutcome::NewVersion;
    outcome.Title = UpdateCheck::tr("Orlimo");
    outcome.Text = UpdateCheck::tr("Local Version: ") + local.Text + QLatin1Char('\n') +
                   UpdateCheck::tr("Net Version: ") + published.Text + QLatin1Char('\n') +
                   UpdateCheck::tr("There's a new version online!");
    // Without an https address Question and DownloadURL stay empty, so the news is still told but
    // nothing is offered to open.
    if (IsOfferedAddress(net.URL)) {
        outcome.Question = UpdateCheck::tr("Would you like to go to download page?");
        outcome.DownloadURL = net.URL.trimmed();
    } else {
        outcome.Text +=
            QStringLiteral("\n\n") + UpdateCheck::tr("The update information names no secure (https) download page.");
    }
    return outcome;
}

TUpdatePage DecideUpdatePage(const QString &localVersion, const TUpdateDescriptor &net)
{
    TUpdatePage page;
    // Filled before the versions are compared, so a page that returns early with a Problem still
    // shows the addresses and notes; its State then stays Unknown and DownloadEnabled false.
    page.InternetVersion = net.Version;
    page.DownloadURL = net.URL;
    page.AppURL = net.AppURL;
    page.ReleaseNotes = net.ReleaseNotes;
    page.DirectDownloadEnabled = IsOfferedAddress(net.URL);
    page.AppURLEnabled = IsOfferedAddress(net.AppURL);
    const TVersion local = ParseVersion(localVersion);
    const TVersion published = ParseVersion(net.Version);
    page.Problem = CompareProblem(local, published);
    if (!page.Problem.isEmpty())
        return page;
    page.State = CompareVersions(published, local) > 0 ? TUpdatePage::Newer : TUpdatePage::NotNewer;
    // Depends on AppURL, not URL: a newer version with only an https URL leaves this false while
    // DirectDownloadEnabled is true.
    page.DownloadEnabled = page.State == TUpdatePage::Newer && page.AppURLEnabled;
    return page;
}
