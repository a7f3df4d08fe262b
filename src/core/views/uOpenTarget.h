// What opening an address, a mail link or a file means, decided without a
// window: the window shows the plan's question or refusal and hands the
// address to the system (gui/common/uOpening.h).
#pragma once

#include <QString>
#include <QUrl>

struct TOpenPlan
{
    QUrl Url;         // what the system is asked to open; empty when refused
    QString Refusal;  // why nothing opens, for the user; empty when Url is set
    QString Question; // asked first (Yes opens); empty: open at once
    bool Warning = false; // the question warns (an executable or a script)

    bool Refused() const { return Url.isEmpty(); }
};

// A web address: http and https, and ftp and ftps where allowFtp; parsed
// strictly, blanks around it ignored. Anything else is refused.
TOpenPlan PlanOpenAddress(const QString &text, bool allowFtp = false);

// A mail link to one address: "name@host" with no blanks, separators or
// header parts ("?", "&", ",", ";", "<", ">"); built as mailto: with the
// address percent-encoded. A leading "mailto:" is accepted. With a subject
// or a body, both follow as "?subject=...&body=...", UTF-8 percent-encoded
// but for letters, digits and "-._~" ("a&b c" gives "a%26b%20c"), each line
// break as "%0D%0A".
TOpenPlan PlanOpenMail(const QString &address, const QString &subject = QString(), const QString &body = QString());

// A file: always shown by its full path before it opens, with a warning
// when it is a program or a script; a missing file or a folder is refused.
TOpenPlan PlanOpenFile(const QString &path);

// True for a file the system would run rather than show: executable bits,
// or a suffix of a program or script.
bool IsProgramOrScript(const QString &path);
