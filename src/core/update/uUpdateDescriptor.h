// The update descriptor: a small INI file the update site publishes under
// "files/" + product + ".talmerUDF", naming the newest version, the
// download page, the program's web page and release notes. Also where it is
// fetched from and which addresses a fetch or the user may be sent to.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

struct TUpdateDescriptor
{
    QString Version;          // "Header" / "Version"
    QString URL;              // "Header" / "URL": the download page or file
    QString AppURL;           // "Header" / "AppURL": the program's web page
    QStringList ReleaseNotes; // numbered list "ReleaseNotes", plain text
};

// Reads the descriptor saved at path. A file with a NUL byte or without a
// "Header" section naming a "Version" is not a descriptor: false, and why
// in problem. A missing "AppURL" gives siteAddress. Nothing here throws.
bool ReadUpdateDescriptor(const QString &path, const QString &siteAddress, TUpdateDescriptor &descriptor,
                          QString &problem);

// The update site: $ORLIMO_UPDATE_SITE when it is set (also when empty),
// else the setting in the configuration file at configPath. Empty: no site.
QString UpdateSiteAddress(const QString &configPath);

// The descriptor's address for product on the site, or a refusal that
// says why nothing can be fetched (no site, not a web address, plain http
// to another machine).
struct TDescriptorSource
{
    QUrl Url;
    QString Problem;
};
TDescriptorSource DescriptorSource(const QString &siteAddress, const QString &product);

// True for a literal loopback host: localhost, 127.x.x.x, ::1.
bool IsLoopbackHost(const QString &host);

// Why the transfer may not fetch url; empty when it may. https to any
// host, plain http only to this machine (loopback). After a redirect from
// an https address a plain http one is refused, loopback too.
QString RefuseFetchAddress(const QUrl &url, const QUrl &redirectedFrom = QUrl());

// True when text is an https address with a host: only those addresses from
// a descriptor are offered to open.
bool IsOfferedAddress(const QString &text);
