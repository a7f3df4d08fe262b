/*
 * Writes the export as Markdown, grouped by kind. WriteMarkdown collects the ids links may lead
 * to, spools each item's text from ItemMarkdown, then writes the title and the spooled kinds.
 * Bodies of markup kinds go through MarkupToMarkdown, which walks the tags and keeps a little
 * state for links, lists and preformatted text; other bodies go through PlainToMarkdown. Text is
 * escaped in two steps: EscapeText for characters that count anywhere, EscapeLineStart for those
 * that count only at the start of a line.
 */
#include "export/uMarkdownExport.h"

#include "document/uDocumentLayout.h"
#include "markup/uMarkup.h"
#include "storage/uBigIni.h"

#include <QIODevice>
#include <QMap>
#include <QRegularExpression>

namespace {

// Characters Markdown reads as formatting, escaped with a backslash.
QString EscapeText(const QString &text)
{
    // "<" and ">" are here so that text cannot turn into raw HTML, "|" so that it cannot split a
    // table cell.
    static const QString special = QStringLiteral("\\`*_[]<>|~");
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (special.contains(c))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Text that starts a line must not start a block (a heading, a list, a
// quote): its first character escaped where it would.
QString EscapeLineStart(const QString &escaped)
{
    // Expects text that EscapeText has been through: the "*" bullet and ">" quote are already
    // dealt with there, and running it first would get its own backslash doubled.
    static const QRegularExpression block(QStringLiteral("^(\\s*)([#+=-]|\\d+[.)])"));
    const QRegularExpressionMatch m = block.match(escaped);
    if (!m.hasMatch())
        return escaped;
    QString out = escaped;
    // The backslash goes before the last character of the marker, as Markdown does not take one
    // before a digit: "12. May" becomes "12\. May", "# x" becomes "\# x".
    const qsizetype at = m.capturedStart(2) + (m.captured(2).size() > 1 ? m.captured(2).size() - 1 : 0);
    out.insert(at, QLatin1Char('\\'));
    return out;
}

// A link's target in Markdown: blanks and parentheses of an address
// written so the link does not end early.
QString LinkTarget(const QString &href, const QSet<QString> &exported)
{
    // An anchor is returned unchanged. An empty target stays empty, which MarkupToMarkdown takes
    // as no link.
    QString target = ExportLinkTarget(href, exported);
    if (target.startsWith(QLatin1Char('#')))
        return target;
    return target.replace(QLatin1Char(' '), QStringLiteral("%20"))
        .replace(QLatin1Char('('), QStringLiteral("%28"))
        .replace(QLatin1Char(')'), QStringLiteral("%29"));
}

// A picture's source as a relative path beside the document; none for an
// absolute path, a way up or an address.
QString PicturePath(const QString &source)
{
    // The colon rules out addresses and drive letters alike. ".." counts only as a whole part of
    // the path: "pics/../a.png" is refused, "a..b.png" is not.
    const QString s = source.trimmed();
    if (s.isEmpty() || s.startsWith(QLatin1Char('/')) || s.startsWith(QLatin1Char('\\')) || s.contains(QLatin1Char(':'))
        || s.split(QRegularExpression(QStringLiteral("[/\\\\]"))).contains(QStringLiteral("..")))
        return QString();
    // "my pics\a (1).png" becomes "my%20pics/a%20%281%29.png".
    return QString(s).replace(QLatin1Char('\\'), QLatin1Char('/')).replace(QLatin1Char(' '), QStringLiteral("%20"))
        .replace(QLatin1Char('('), QStringLiteral("%28")).replace(QLatin1Char(')'), QStringLiteral("%29"));
}

} // namespace

QString MarkdownAnchor(const QString &id)
{
    return ExportAnchor(id);
}

// Each line is escaped by itself, since each could start a block. Two blanks before the newline
// make Markdown keep the line break.
QString PlainToMarkdown(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = EscapeLineStart(EscapeText(line));
    return lines.join(QStringLiteral("  \n"));
}

QString ChecklistToMarkdown(const QList<TListEntry> &entries)
{
    QString md;
    // A newline in a name becomes a blank, so that an entry stays one list item.
    for (const TListEntry &entry : entries)
        md += (entry.Done ? QStringLiteral("- [x] ") : QStringLiteral("- [ ] "))
              + EscapeText(entry.Name).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n');
    return md;
}

QString MarkupToMarkdown(const QString &markup, const QSet<QString> &exported)
{
    QString out;
    QString linkTarget; // of the link being written
    bool inLink = false, inPre = false;
    QList<bool> lists; // true: numbered
    auto text = [&](const QString &raw) {
        const QString decoded = DecodeMarkupEntities(raw, QLatin1Char(' '));
        // Inside a code fence backslashes would show and line breaks count, so the text goes out
        // unescaped.
        if (inPre) {
            out += decoded;
            return;
        }
        // Line breaks in markup are blanks; a line break is a tag.
        QString flat = decoded;
        flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Judged by what has been written so far: after "- " or "**" the text no longer starts a
        // line and needs no such escape.
        const bool lineStart = out.isEmpty() || out.endsWith(QLatin1Char('\n'));
        out += lineStart ? EscapeLineStart(EscapeText(flat)) : EscapeText(flat);
    };
    ForEachMarkupPart(markup, text, [&](const QString &tag, const QString &name, bool closing) {
        if (name == QLatin1String("B") || name == QLatin1String("STRONG")) {
            // The same mark opens and closes, so closing is not looked at.
            out += QStringLiteral("**");
        } else if (name == QLatin1String("I") || name == QLatin1String("EM")) {
            out += QLatin1Char('*');
        } else if (name == QLatin1String("U") || name == QLatin1String("FONT")) {
            // No Markdown of their own: the text stays, plain.
        } else if (name.size() == 2 && name.startsWith(QLatin1Char('H')) && name[1] >= QLatin1Char('1')
                   && name[1] <= QLatin1Char('6')) {
            // Below the item's own heading (###).
            out += closing ? QStringLiteral("\n\n")
                           : QStringLiteral("\n\n") + QString(std::min(6, name[1].digitValue() + 3), QLatin1Char('#'))
                                 + QLatin1Char(' ');
        } else if (name == QLatin1String("P") || name == QLatin1String("DIV") || name == QLatin1String("CENTER")) {
            // Written for the opening and the closing tag alike; the surplus newlines are reduced
            // at the end.
            out += QStringLiteral("\n\n");
        } else if (name == QLatin1String("BR")) {
            out += QStringLiteral("  \n");
        } else if (name == QLatin1String("HR")) {
            out += QStringLiteral("\n\n---\n\n");
        } else if (name == QLatin1String("PRE")) {
            inPre = !closing;
            out += QStringLiteral("\n```\n");
        } else if (name == QLatin1String("UL") || name == QLatin1String("OL")) {
            // The innermost list decides the marker of its items. A stray closing tag finds the
            // stack empty and removes nothing.
            if (closing) {
                if (!lists.isEmpty())
                    lists.removeLast();
            } else {
                lists.append(name == QLatin1String("OL"));
            }
            out += QLatin1Char('\n');
        } else if (name == QLatin1String("LI")) {
            // Two blanks for each list around the innermost one; an item outside any list gets
            // none and a "- ". Numbered items all carry "1. ", as Markdown does the counting.
            if (!closing)
                out += QLatin1Char('\n') + QString(2 * std::max<qsizetype>(0, lists.size() - 1), QLatin1Char(' '))
                       + (!lists.isEmpty() && lists.last() ? QStringLiteral("1. ") : QStringLiteral("- "));
        } else if (name == QLatin1String("A")) {
            // The target is kept from the opening tag until here, because Markdown puts it behind
            // the text. Without a target neither bracket is written and the text stays plain; a
            // closing tag without an opening one adds nothing.
            if (closing) {
                if (inLink)
                    out += linkTarget.isEmpty() ? QString() : QStringLiteral("](") + linkTarget + QLatin1Char(')');
                inLink = false;
            } else {
                linkTarget = LinkTarget(MarkupAttribute(tag, QStringLiteral("href")), exported);
                inLink = true;
                if (!linkTarget.isEmpty())
                    out += QLatin1Char('[');
            }
        } else if (name == QLatin1String("IMG")) {
            if (const QString path = PicturePath(MarkupAttribute(tag, QStringLiteral("src"))); !path.isEmpty())
                out += QStringLiteral("![") + EscapeText(MarkupAttribute(tag, QStringLiteral("alt"))) + QStringLiteral("](")
                       + path + QLatin1Char(')');
        } else {
            // Not of the subset: shown as the text it is.
            out += EscapeText(DecodeMarkupEntities(tag, QLatin1Char(' ')));
        }
    });
    // Runs of blank lines become one.
    static const QRegularExpression blanks(QStringLiteral("\\n{3,}"));
    out.replace(blanks, QStringLiteral("\n\n"));
    return out.trimmed();
}

namespace {

// A line break would end the table row, so it becomes a blank.
QString TableCell(const QString &text)
{
    return EscapeText(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString ItemMarkdown(const TExportItem &item, const QSet<QString> &exported)
{
    const TListRow &r = item.Row;
    // The empty element carries the id that links between items lead to.
    QString md = QStringLiteral("<a id=\"%1\"></a>\n\n### %2\n\n| Field | Value |\n|---|---|\n")
                     .arg(MarkdownAnchor(r.ID()), EscapeText(r.Cells[rcTitle].isEmpty() ? QStringLiteral("(untitled)")
                                                                                          : r.Cells[rcTitle]));
    for (const auto &[name, value] : ExportFields(item))
        md += QStringLiteral("| %1 | %2 |\n").arg(name, TableCell(value));
    // The table's last row ends its line, so the newline added here makes the blank line that ends
    // the table. Without it the body would be read as another row.
    if (!item.Body.trimmed().isEmpty())
        md += QLatin1Char('\n') + (IsMarkupKind(r.Caption) ? MarkupToMarkdown(item.Body, exported) : PlainToMarkdown(item.Body))
              + QLatin1Char('\n');
    if (!item.Entries.isEmpty())
        md += QLatin1Char('\n') + ChecklistToMarkdown(item.Entries);
    return md + QLatin1Char('\n');
}

} // namespace

bool WriteMarkdown(QIODevice &out, const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter,
                   qsizetype *written)
{
    // Grouped by kind through temporary files: one item in memory at a time.
    const QSet<QString> exported = ExportedIds(ini, loginName, filter);
    TKindSpool spool;
    bool ok = true;
    qsizetype items = 0;
    ForEachExportItem(ini, loginName, filter, [&](const TExportItem &item) {
        // A failed append stops the spooling but not the count.
        if (ok)
            ok = spool.Append(item.Row.Caption, ItemMarkdown(item, exported).toUtf8());
        ++items;
    });
    if (written)
        *written = items;
    QString title = ini.ReadString(Doc::Properties, Doc::Title, QString());
    if (title.isEmpty())
        title = QStringLiteral("Orlimo document");
    const QByteArray head = (QStringLiteral("# ") + EscapeText(title) + QStringLiteral("\n\n")).toUtf8();
    // A short write of the head already gives false, and then no kind is copied.
    return ok && out.write(head) == head.size() && spool.CopyTo(out, [](const QString &kind) {
               return (QStringLiteral("## ") + EscapeText(kind) + QStringLiteral("\n\n")).toUtf8();
           });
}
