/*
 * Settles where update information comes from, which addresses may be contacted, and what a saved
 * answer contains. The text from UpdateSiteAddress is meant for DescriptorSource, which has
 * RefuseFetchAddress vet it before adding the descriptor's path. ReadUpdateDescriptor then works
 * on a file already on disk. Addresses found inside a descriptor face the stricter
 * IsOfferedAddress, which makes no exception for loopback.
 */
#include "update/uUpdateDescriptor.h"

#include "config/uConfig.h"
#include "storage/uBigIni.h"

#include <QCoreApplication>

namespace {

// The texts of this file are translated in the context "UpdateCheck".
struct UpdateCheck
{
    // The same context name as in uUpdateCheck.cpp, so both draw on one set of translations; the
    // unnamed namespace keeps the two structs apart.
    Q_DECLARE_TR_FUNCTIONS(UpdateCheck)
};

const QString HeaderSection = QStringLiteral("Header");

} // namespace

bool ReadUpdateDescriptor(const QString &path, const QString &siteAddress, TUpdateDescriptor &descriptor,
                          QString &problem)
{
    // Cleared first, so that nothing from an earlier read survives in the caller's object.
    descriptor = TUpdateDescriptor();
    try {
        const TBigIniFile ini(path);
        // Without the version it names there is nothing to compare: a
        // made-up one would announce a new version to everybody.
        descriptor.Version = ini.ReadString(HeaderSection, QStringLiteral("Version"), QString()).trimmed();
        // A web page served in place of the descriptor has no "Header" section, so its version
        // comes out empty and it is refused here. A version found beside a NUL byte is discarded
        // too, by resetting the descriptor.
        if (ini.HasNulByte() || descriptor.Version.isEmpty()) {
            descriptor = TUpdateDescriptor();
            problem = UpdateCheck::tr("The site's answer is not update information.");
            return false;
        }
        descriptor.URL = ini.ReadString(HeaderSection, QStringLiteral("URL"), QString()).trimmed();
        descriptor.AppURL = ini.ReadString(HeaderSection, QStringLiteral("AppURL"), siteAddress).trimmed();
        ReadNumberedList(ini, QStringLiteral("ReleaseNotes"), descriptor.ReleaseNotes);
    } catch (const EInOutError &e) {
        problem = e.Message();
        return false;
    }
    problem.clear();
    return true;
}

QString UpdateSiteAddress(const QString &configPath)
{
    // Tests whether the variable is set, not whether it has text: an empty value overrides the
    // configuration file, and DescriptorSource then reports that no site is set.
    if (qEnvironmentVariableIsSet("ORLIMO_UPDATE_SITE"))
        return qEnvironmentVariable("ORLIMO_UPDATE_SITE").trimmed();
    return SettingText(configPath, Cfg::UpdateSite).trimmed();
}

bool IsLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1"))
        return true;
    const QStringList octets = host.split(QLatin1Char('.'));
    if (octets.size() != 4 || octets.first() != QLatin1String("127"))
        return false;
    for (const QString &octet : octets) {
        bool ok = false;
        const int value = octet.toInt(&ok);
        // An empty octet fails the conversion, and the length limit turns away padded forms such
        // as "0001".
        if (!ok || value < 0 || value > 255 || octet.size() > 3)
            return false;
    }
    return true;
}

QString RefuseFetchAddress(const QUrl &url, const QUrl &redirectedFrom)
{
    // toDisplayString() leaves out a password, so none reaches the messages below.
    const QString shown = url.toDisplayString();
    if (!url.isValid() || url.host().isEmpty())
        return UpdateCheck::tr("\"%1\" is not a web address.").arg(shown);
    if (!url.userInfo().isEmpty())
        return UpdateCheck::tr("\"%1\" carries a user name; update information is fetched without one.").arg(shown);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return QString();
    if (scheme != QLatin1String("http"))
        return UpdateCheck::tr("\"%1\" is not a web address.").arg(shown);
    if (redirectedFrom.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        return UpdateCheck::tr(
                   "The site sent the transfer from a secure address on to an insecure one (%1); it was stopped.")
            .arg(shown);
    if (!IsLoopbackHost(url.host()))
        return redirectedFrom.isEmpty()
                   ? UpdateCheck::tr(
                         "\"%1\" is not a secure (https) address; update information is fetched only over https.")
                         .arg(shown)
                   : UpdateCheck::tr("The site sent the transfer on to an insecure address (%1); it was stopped.")
                         .arg(shown);
    return QString();
}

TDescriptorSource DescriptorSource(const QString &siteAddress, const QString &product)
{
    TDescriptorSource source;
    const QString site = siteAddress.trimmed();
    if (site.isEmpty()) {
        source.Problem =
            UpdateCheck::tr("No update site is set, so nothing was checked. Set \"%1\" in the section \"%2\" "
                            "of Orlimo.cfg, or ORLIMO_UPDATE_SITE, to the site's https address.")
                .arg(QLatin1String(Cfg::UpdateSite.Key), QLatin1String(Cfg::UpdateSite.Section));
        return source;
    }
    // StrictMode makes a malformed address invalid instead of repairing it, so RefuseFetchAddress
    // turns it down.
    QUrl url(site, QUrl::StrictMode);
    QString refusal = RefuseFetchAddress(url);
    // The file's path is appended below, and a query or fragment would stay attached behind it.
    if (refusal.isEmpty() && (url.hasQuery() || url.hasFragment()))
        refusal = UpdateCheck::tr("\"%1\" is not a web address.").arg(site);
    if (!refusal.isEmpty()) {
        source.Problem = UpdateCheck::tr("The update site is not usable: %1").arg(refusal);
        return source;
    }
    QString path = url.path();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    url.setPath(path + QStringLiteral("files/") + product + QStringLiteral(".talmerUDF"));
    source.Url = url;
    return source;
}

// Judges the trimmed text, so a caller that opens the address must trim it as well. Empty text
// gives an invalid URL and so false.
bool IsOfferedAddress(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
           && !url.host().isEmpty() && url.userInfo().isEmpty();
}
