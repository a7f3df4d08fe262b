#include "views/uOpenTarget.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// The texts of this file are translated in the context "Opening".
struct Opening
{
    Q_DECLARE_TR_FUNCTIONS(Opening)
};

TOpenPlan Refuse(const QString &why)
{
    TOpenPlan plan;
    plan.Refusal = why;
    return plan;
}

} // namespace

// Characters an address may not hold even encoded by its writer: the
// address syntax has no place for them, and a handler passing the address
// on through a command line would give them meaning.
bool HoldsForbidden(const QString &address)
{
    for (const QChar c : address)
        if (c.unicode() <= 32 || c.unicode() == 0x7F || QStringLiteral("`|\"<>\\^{}").contains(c))
            return true;
    return false;
}

TOpenPlan PlanOpenAddress(const QString &text, bool allowFtp)
{
    const QString address = text.trimmed();
    if (address.isEmpty())
        return Refuse(Opening::tr("There is no address to open."));
    const QString refusal = Opening::tr("\"%1\" is not a web address; only web addresses are opened.").arg(address);
    if (HoldsForbidden(address))
        return Refuse(refusal);
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    const bool ftp = allowFtp && (scheme == QLatin1String("ftp") || scheme == QLatin1String("ftps"));
    if (!url.isValid() || (!web && !ftp) || url.host().isEmpty() || !url.userInfo().isEmpty())
        return Refuse(refusal);
    // The signs the syntax allows but a command line would act on go
    // percent-encoded; "&" and "=" stay, as a query needs them.
    QByteArray encoded = url.toEncoded(QUrl::FullyEncoded);
    const qsizetype rest = encoded.indexOf('/', encoded.indexOf("//") + 2);
    if (rest >= 0) {
        QByteArray tail;
        for (const char c : encoded.mid(rest)) {
            if (QByteArrayView("$()'*!;").contains(c))
                tail += '%' + QByteArray::number(uchar(c), 16).toUpper();
            else
                tail += c;
        }
        encoded = encoded.left(rest) + tail;
    }
    TOpenPlan plan;
    plan.Url = QUrl::fromEncoded(encoded, QUrl::StrictMode);
    if (!plan.Url.isValid())
        return Refuse(refusal);
    return plan;
}

namespace {

// A header value of a mail link: line breaks as CR LF, as mail has them.
QByteArray MailHeaderValue(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return QUrl::toPercentEncoding(text);
}

} // namespace

TOpenPlan PlanOpenMail(const QString &text, const QString &subject, const QString &body)
{
    QString address = text.trimmed();
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address = address.mid(7);
    const qsizetype at = address.indexOf(QLatin1Char('@'));
    // One address: no header parts, no second scheme ("mailto:mailto:"),
    // and nothing a mail program could take for an option ("-x").
    bool valid = at > 0 && at == address.lastIndexOf(QLatin1Char('@')) && at < address.size() - 1
                 && !address.startsWith(QLatin1Char('-'));
    // An apostrophe belongs to names (o'neil@...) and goes out
    // percent-encoded; it is refused only in the host.
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar c = address[i];
        if (c.unicode() <= 32 || c.unicode() == 0x7F || QStringLiteral("?&,;:<>\"()[]\\%`|$*!{}^").contains(c)
            || (c == QLatin1Char('\'') && i > at))
            valid = false;
    }
    if (valid) {
        const QString host = address.mid(at + 1);
        valid = !host.startsWith(QLatin1Char('.')) && !host.endsWith(QLatin1Char('.'));
    }
    if (!valid)
        return Refuse(Opening::tr("\"%1\" is not one e-mail address.").arg(text.trimmed()));
    TOpenPlan plan;
    plan.Url = QUrl(QStringLiteral("mailto:") + QString::fromLatin1(QUrl::toPercentEncoding(address, "@")));
    if (!subject.isEmpty() || !body.isEmpty())
        plan.Url.setQuery(QString::fromLatin1("subject=" + MailHeaderValue(subject) + "&body=" + MailHeaderValue(body)),
                          QUrl::StrictMode);
    return plan;
}

bool IsProgramOrScript(const QString &path)
{
    static const QSet<QString> suffixes = {
        "exe", "com", "bat", "cmd", "msi", "scr", "pif", "ps1", "vbs", "vbe", "js", "jse", "wsf", "wsh", "hta",
        "jar", "sh", "bash", "zsh", "csh", "ksh", "fish", "py", "pyw", "pl", "rb", "php", "lua", "tcl",
        "run", "bin", "appimage", "desktop", "command", "app", "apk", "deb", "rpm", "lnk", "reg", "scpt"};
    const QFileInfo info(path);
    if (info.isFile() && info.isExecutable())
        return true;
    return suffixes.contains(info.suffix().toLower());
}

TOpenPlan PlanOpenFile(const QString &path)
{
    if (path.trimmed().isEmpty())
        return Refuse(Opening::tr("There is no file to open."));
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!info.exists())
        return Refuse(Opening::tr("The file does not exist:\n%1").arg(shown));
    if (info.isDir())
        return Refuse(Opening::tr("This is a folder, not a file:\n%1").arg(shown));
    TOpenPlan plan;
    plan.Url = QUrl::fromLocalFile(info.absoluteFilePath());
    if (IsProgramOrScript(path)) {
        plan.Warning = true;
        plan.Question =
            Opening::tr("This file is a program or a script; opening it may run it:\n%1\n\nOpen it anyway?").arg(shown);
    } else {
        plan.Question = Opening::tr("Open this file?\n%1").arg(shown);
    }
    return plan;
}
