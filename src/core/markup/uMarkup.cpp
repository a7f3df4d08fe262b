/*
 * Turns markup into pages, sorts clicked links into kinds, finds picture files and works out which
 * items link to which. ClassifyLinkClick is the shared judge of links: LinkedIDs runs it in
 * browser mode, so an item counts as linked just when the browser would navigate to it.
 * TLinkIndex::Build passes the body lines of notes and ideas through LinkedIDs and files the
 * answers under upper-case keys. ReadItemPage either scans "Content" itself or takes the listed
 * spelling from such an index, which has to be built first.
 */
#include "markup/uMarkup.h"

#include "storage/uBigIni.h"
#include "document/uDocumentLayout.h"
#include "document/uURL.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QList<TMarkupCommand> &MarkupCommands()
{
    // Built once, at the first call. QT_TRANSLATE_NOOP only marks a caption for translation, so
    // whoever shows it must translate it in the "TMarkupEditor" context.
    static const QList<TMarkupCommand> commands = {
        {"actFormatBold", QT_TRANSLATE_NOOP("TMarkupEditor", "&Bold"), "Ctrl+B", "<B>", "</B>"},
        {"actFormatItalic", QT_TRANSLATE_NOOP("TMarkupEditor", "&Italic"), "Ctrl+I", "<I>", "</I>"},
        {"actFormatUnderline", QT_TRANSLATE_NOOP("TMarkupEditor", "&Underline"), "Ctrl+U", "<U>", "</U>"},
        {"actAlignLeft", QT_TRANSLATE_NOOP("TMarkupEditor", "Align - &Left"), "Ctrl+L", "<P align=\"left\">", "</P>"},
        {"actAlignCenter", QT_TRANSLATE_NOOP("TMarkupEditor", "Align - C&enter"), "Ctrl+E", "<P align=\"center\">",
         "</P>"},
        {"actAlignRight", QT_TRANSLATE_NOOP("TMarkupEditor", "Align - &Right"), "Ctrl+R", "<P align=\"right\">",
         "</P>"},
        {"actHeading01", QT_TRANSLATE_NOOP("TMarkupEditor", "Header - 0&1"), "Ctrl+1", "<H1>", "</H1>"},
        {"actHeading02", QT_TRANSLATE_NOOP("TMarkupEditor", "Header - 0&2"), "Ctrl+2", "<H2>", "</H2>"},
        {"actHeading03", QT_TRANSLATE_NOOP("TMarkupEditor", "Header - 0&3"), "Ctrl+3", "<H3>", "</H3>"},
        {"actHeading04", QT_TRANSLATE_NOOP("TMarkupEditor", "Header - 0&4"), "Ctrl+4", "<H4>", "</H4>"},
        {"actHeadingTitle", QT_TRANSLATE_NOOP("TMarkupEditor", "&Title"), "Ctrl+T", "<H1><FONT size=+1>",
         "</FONT></H1>"},
        {"actFormatMonospace", QT_TRANSLATE_NOOP("TMarkupEditor", "&Mono"), "Ctrl+M", "<PRE>", "</PRE>"},
        {"actOtherBreak", QT_TRANSLATE_NOOP("TMarkupEditor", "Brea&k"), "Ctrl+K", "<HR>", "", true},
    };
    return commands;
}

const QList<TMarkupCommand> &ExtraMarkupCommands()
{
    static const QList<TMarkupCommand> commands = {
        {"actHeadingScene", QT_TRANSLATE_NOOP("TMarkupEditor", "&Scene"), "Ctrl+S", "<SCENE>", "</SCENE>"},
        {"actFormatQuote", QT_TRANSLATE_NOOP("TMarkupEditor", "&Quote"), "Ctrl+Q", "<QUOTE>", "</QUOTE>"},
        {"actOtherSpeech", QT_TRANSLATE_NOOP("TMarkupEditor", "S&peech"), "Ctrl+P", "<SPEECH>", "</SPEECH>"},
        {"actOtherThought", QT_TRANSLATE_NOOP("TMarkupEditor", "&Thought"), "Ctrl+Shift+T", "<THOUGHT>", "</THOUGHT>"},
    };
    return commands;
}

QString LinkMarkup(const QString &id, const QString &text)
{
    return QStringLiteral("<A href=\"") + id + QStringLiteral("\">") + text + QStringLiteral("</A>");
}

QString EscapeHtml(const QString &text)
{
    return text.toHtmlEscaped();
}

QString PreviewPage(const QString &title, const QStringList &lines)
{
    const QString t = EscapeHtml(title);
    QStringList page;
    // The 4 extra entries are the head, the heading, the empty line and the closing tags.
    page.reserve(lines.size() + 4);
    // "+" binds tighter than "<<", so each "<<" appends one finished line, and the join at the end
    // puts CR LF between them.
    page << QStringLiteral("<HTML><HEAD><TITLE>") + t + QStringLiteral("</TITLE></HEAD><BODY>")
         << QStringLiteral("<H1 align=\"center\">") + t + QStringLiteral("</h1>") << QString();
    page += lines;
    page << QStringLiteral("</BODY></HTML>");
    return page.join(QStringLiteral("\r\n"));
}

QString BrowserPage(const QString &title, const QStringList &lines, bool plainText)
{
    const QString t = EscapeHtml(title);
    QStringList page;
    page.reserve(lines.size() + 4);
    page << QStringLiteral("<HTML><HEAD><TITLE>") + t + QStringLiteral("</TITLE></HEAD><BODY>")
         << QStringLiteral("<center><H1 align=\"center\">") + t + QStringLiteral("</h1></center>")
         << QStringLiteral("<p>&nbsp;</p>");
    // Plain text has to be escaped, or a "<" typed in it would start a tag; the added break keeps
    // its line ends visible, which HTML would otherwise fold into spaces.
    if (plainText)
        for (const QString &line : lines)
            page << EscapeHtml(line) + QStringLiteral("<br>");
    else
        page += lines;
    page << QStringLiteral("</BODY></HTML>");
    return page.join(QStringLiteral("\r\n"));
}

bool IsMarkupKind(const QString &type)
{
    return type == QLatin1String("Note") || type == QLatin1String("Idea");
}

TLinkClick ClassifyLinkClick(const QString &href, bool browser)
{
    TLinkClick click;
    const QString scheme = URLScheme(href).toUpper();
    // The order of the tests matters: a web address that happens to hold braces is opened as an
    // address, because the brace test comes last. An ACTION: link to another host falls through to
    // that test and is still an item link if it holds both braces.
    if (scheme == QLatin1String("ACTION:") && URLHost(href).toUpper() == QLatin1String("NOTE")) {
        click.Kind = browser ? TLinkClick::Navigate : TLinkClick::ShowTarget;
        click.Target = URLDocument(href);
    } else if (scheme == QLatin1String("HTTP:") || scheme == QLatin1String("HTTPS:") || scheme == QLatin1String("FTP:")
               || scheme == QLatin1String("FTPS:")) {
        click.Kind = TLinkClick::OpenAddress;
        click.Target = href;
    } else if (href.contains(QLatin1Char('{')) && href.contains(QLatin1Char('}'))) {
        click.Kind = browser ? TLinkClick::Navigate : TLinkClick::ShowTarget;
        click.Target = href;
    }
    // When no branch matched, Kind is still Nothing and Target is empty.
    return click;
}

QString LinkTargetID(const QString &target)
{
    const qsizetype open = target.indexOf(QLatin1Char('{'));
    // The search starts at the "{", so an earlier "}" is passed over: in "a}b{1}" open is 3 and
    // close is 5, which gives "{1}".
    const qsizetype close = open < 0 ? -1 : target.indexOf(QLatin1Char('}'), open);
    return close < 0 ? QString() : target.mid(open, close - open + 1);
}

QString LinkTargetMessage(const QString &target, const QString &title)
{
    const QString intro = QCoreApplication::translate("Markup", "This will link to:") + QStringLiteral("\n\r");
    // Null and empty differ here: an item that is listed with an empty title must be passed as a
    // non-null string, or the message would say it does not exist.
    if (title.isNull())
        return intro + QCoreApplication::translate("Markup", "%1 (no item of this document has that id)").arg(target);
    // Both values go in with one arg call, so a title that itself contains "%2" is not filled in a
    // second time.
    return intro + QStringLiteral("\"%1\" %2").arg(title, target);
}

QString PictureFile(const QString &baseFolder, const QString &sourceGiven, qint64 maxBytes)
{
    QString source = sourceGiven.trimmed();
    // Done before the checks below, so a source starting with a backslash is refused as a rooted
    // path too.
    source.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (source.isEmpty() || baseFolder.isEmpty())
        return QString();
    // Only a path relative to the page's folder: no drive, no root, no
    // scheme ("file:", "http:", ...).
    if (source.startsWith(QLatin1Char('/')) || source.contains(QLatin1Char(':')))
        return QString();
    // The base has its links resolved as well; otherwise the prefix test below would compare two
    // different spellings of the same folder.
    const QString base = QFileInfo(baseFolder).canonicalFilePath();
    if (base.isEmpty())
        return QString();
    const QFileInfo file(QDir(base).filePath(source));
    const QString resolved = file.canonicalFilePath(); // links followed; empty when missing
    // The slash after base is needed: with base "/docs/pics", the file "/docs/pics-old/a.png"
    // starts with the same letters but lies outside. Any ".." is already resolved here, so it
    // cannot hide a way out of the folder.
    if (resolved.isEmpty() || !resolved.startsWith(base + QLatin1Char('/')))
        return QString();
    const QFileInfo target(resolved);
    if (!target.isFile() || target.size() > maxBytes)
        return QString();
    return resolved;
}

QByteArray ReadPictureFile(const QString &baseFolder, const QString &source, qint64 maxBytes)
{
    const QString path = PictureFile(baseFolder, source, maxBytes);
    if (path.isEmpty())
        return QByteArray();
    // The path has its links resolved already, so a link found at its end now was put there since,
    // and O_NOFOLLOW makes the open fail. O_NONBLOCK keeps the open from waiting for a writer when
    // the path has become a pipe.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return QByteArray();
    QByteArray bytes;
    struct stat st;
    // Type and size are asked again of the open descriptor, which stays the same file whatever
    // happens to the path after the check in PictureFile.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxBytes) {
        bytes.resize(qsizetype(st.st_size));
        qsizetype at = 0;
        // A read may give fewer bytes than asked for, so it goes on from at until the buffer is
        // full. An interrupted read is repeated; the end of the file or an error stops the loop.
        while (at < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + at, size_t(bytes.size() - at));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            at += n;
        }
        // Drops the unfilled tail when the file shrank or a read failed, so the caller may get
        // only the first part of the file.
        bytes.truncate(at);
    }
    ::close(fd);
    return bytes;
}

QStringList LinkedIDs(const QStringList &lines)
{
    // One group for each way to write the value: in double quotes, in single quotes or bare up to
    // a blank or ">".
    static const QRegularExpression href(QStringLiteral("href\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList ids;
    QSet<QString> seen;
    for (const QString &line : lines) {
        if (!line.contains(QLatin1String("href"), Qt::CaseInsensitive))
            continue;
        auto it = href.globalMatch(line);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            // Only one of the three groups can match and the others are empty, so joining them
            // gives the value.
            const QString value = m.captured(1) + m.captured(2) + m.captured(3);
            const TLinkClick click = ClassifyLinkClick(value, true);
            if (click.Kind != TLinkClick::Navigate || click.Target.isEmpty())
                continue;
            // Ids that differ only in case count as one; the spelling met first is the one
            // returned.
            const QString key = click.Target.toUpper();
            if (!seen.contains(key)) {
                seen.insert(key);
                ids << click.Target;
            }
        }
    }
    return ids;
}

void TLinkIndex::Build(const TBigIniFile &ini)
{
    // Starting from empty lets the same index be built again after the document has changed.
    FFrom.clear();
    FListed.clear();
    FSources = 0;
    QStringList content;
    ReadNumberedList(ini, Doc::Content, content);
    FListed.reserve(content.size());
    for (const QString &id : std::as_const(content)) {
        const QString key = id.toUpper();
        // A repeated entry is skipped, so its links are not counted twice and ListedAs keeps the
        // first spelling.
        if (FListed.contains(key))
            continue;
        FListed.insert(key, id);
        // Entries that are not items are already in FListed at this point; they are only left out
        // as sources of links.
        if (!IsItemEntry(id))
            continue;
        if (!IsMarkupKind(ini.ReadString(id, Doc::Type, QString())))
            continue;
        QStringList lines;
        ReadLineList(&ini, id, Doc::ContentLines, &lines);
        const QStringList targets = LinkedIDs(lines);
        if (targets.isEmpty())
            continue;
        // Counts items with at least one link, not the links: a note linking to three items adds
        // 1.
        ++FSources;
        // LinkedIDs gives each target once, so id is added at most once to a target's list, and
        // the lists follow the order of "Content".
        for (const QString &target : targets)
            FFrom[target.toUpper()] << id;
    }
}

QStringList TLinkIndex::LinksTo(const QString &id) const
{
    return FFrom.value(id.toUpper());
}

namespace {

// The rest of the page of an item "Content" lists as listedAs.
TItemPage ReadListedPage(const TBigIniFile &ini, const QString &listedAs)
{
    TItemPage page;
    // An empty name means "Content" does not list the item; the page goes back with Listed false
    // and nothing is read.
    if (listedAs.isEmpty())
        return page;
    page.Listed = true;
    page.ID = listedAs;
    page.Title = ini.ReadString(page.ID, Doc::Title, QString());
    page.Type = ini.ReadString(page.ID, Doc::Type, QString());
    ReadLineList(&ini, page.ID, Doc::ContentLines, &page.Lines);
    return page;
}

} // namespace

TItemPage ReadItemPage(const TBigIniFile &ini, const QString &id)
{
    QStringList content;
    ReadNumberedList(ini, Doc::Content, content);
    for (const QString &entry : std::as_const(content))
        if (entry.compare(id, Qt::CaseInsensitive) == 0)
            return ReadListedPage(ini, entry);
    return TItemPage();
}

TItemPage ReadItemPage(const TBigIniFile &ini, const QString &id, const TLinkIndex &index)
{
    // The index must match the file as it is now: an entry added to "Content" since Build would
    // come back as not listed.
    return ReadListedPage(ini, index.ListedAs(id));
}
