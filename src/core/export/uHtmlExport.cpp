/*
 * Builds the HTML page from one pass over the items. WriteHtml first collects the ids that links
 * may lead to, then turns each item into a contents line and a section, both spooled by kind, and
 * only afterwards writes head, contents, sections and tail to the device in that order. ItemHtml
 * makes one section and hands the body of a markup kind to MarkupToSafeHtml, which writes new tags
 * from a fixed list instead of copying the source's. Document text goes through Escape on its way
 * to the page.
 */
#include "export/uHtmlExport.h"

#include "document/uDocumentLayout.h"
#include "export/uMarkdownExport.h"
#include "markup/uMarkup.h"
#include "storage/uBigIni.h"

#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QRegularExpression>

namespace {

// The result also fits inside a double-quoted attribute, as alt and href need. The apostrophe is
// replaced after EscapeHtml, so the ampersand of its entity is not escaped again.
QString Escape(const QString &text)
{
    QString out = EscapeHtml(text);
    return out.replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

// The MIME type is told from the file name's suffix alone, in any case: "photo.JPG" gives
// image/jpeg. An empty result makes the caller leave the picture out.
QString PictureType(const QString &source)
{
    const QString suffix = QFileInfo(source).suffix().toLower();
    if (suffix == QLatin1String("png") || suffix == QLatin1String("gif") || suffix == QLatin1String("bmp")
        || suffix == QLatin1String("webp"))
        return QStringLiteral("image/") + suffix;
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return QStringLiteral("image/jpeg");
    return QString(); // no SVG: a picture that is a program is no picture
}

// Upper case, as ForEachMarkupPart hands the names over. A name added here is written to the page
// as a tag; of these, only P and A get attributes.
const QStringList &PlainTags()
{
    static const QStringList tags{QStringLiteral("B"),  QStringLiteral("I"),  QStringLiteral("U"),
                                  QStringLiteral("EM"), QStringLiteral("STRONG"), QStringLiteral("PRE"),
                                  QStringLiteral("UL"), QStringLiteral("OL"), QStringLiteral("LI"),
                                  QStringLiteral("H1"), QStringLiteral("H2"), QStringLiteral("H3"),
                                  QStringLiteral("H4"), QStringLiteral("H5"), QStringLiteral("H6"),
                                  QStringLiteral("P"),  QStringLiteral("A")};
    return tags;
}

// Headings of a body sit below the item's own (h3).
QString OutName(const QString &name)
{
    // H1 becomes h4 and H2 h5; H3 to H6 all end at h6, the lowest heading HTML has.
    if (name.size() == 2 && name.startsWith(QLatin1Char('H')) && name[1].isDigit())
        return QStringLiteral("h%1").arg(std::min(6, name[1].digitValue() + 3));
    return name.toLower();
}

} // namespace

QString ChecklistToHtml(const QList<TListEntry> &entries)
{
    QString html = QStringLiteral("<ul class=\"checklist\">\n");
    // Both values go into one arg call, so a "%1" typed in an entry's name stays text and is not
    // filled in.
    for (const TListEntry &entry : entries)
        html += QStringLiteral("<li>%1 %2</li>\n")
                    .arg(entry.Done ? QStringLiteral("\u2611") : QStringLiteral("\u2610"), Escape(entry.Name));
    return html + QStringLiteral("</ul>\n");
}

QString MarkupToSafeHtml(const QString &markup, const QString &baseFolder, const QSet<QString> &exported)
{
    QString out;
    QStringList open; // tags written and not yet closed, innermost last
    // Decoded first, then escaped: "&amp;" becomes "&" and then "&amp;" again. Escaping the raw
    // text would show the reader "&amp;" instead of "&".
    ForEachMarkupPart(
        markup, [&](const QString &text) { out += Escape(DecodeMarkupEntities(text, QChar(0xA0))); },
        [&](const QString &tag, const QString &name, bool closing) {
        // These have no closing tag in HTML, so they never go on the open stack.
        if (name == QLatin1String("BR") || name == QLatin1String("HR")) {
            out += QLatin1Char('<') + name.toLower() + QLatin1Char('>');
        } else if (name == QLatin1String("FONT") || name == QLatin1String("CENTER") || name == QLatin1String("DIV")) {
            // Their text stays; the tags carry nothing the page keeps.
        } else if (name == QLatin1String("IMG")) {
            const QString source = MarkupAttribute(tag, QStringLiteral("src"));
            const QString type = PictureType(source);
            // Without a base folder, a known type or readable bytes the picture is dropped whole,
            // its alt text too. An img needs no closing tag and is not put on the stack.
            if (!baseFolder.isEmpty() && !type.isEmpty())
                if (const QByteArray bytes = ReadPictureFile(baseFolder, source); !bytes.isEmpty())
                    out += QStringLiteral("<img alt=\"%1\" src=\"data:%2;base64,%3\">")
                               .arg(Escape(MarkupAttribute(tag, QStringLiteral("alt"))), type,
                                    QString::fromLatin1(bytes.toBase64()));
        } else if (PlainTags().contains(name)) {
            // The stack holds names as written, so a closing tag must be mapped the same way
            // before it is looked up.
            const QString outName = OutName(name);
            if (closing) {
                // Closes what it opened; a stray closing tag writes nothing.
                if (const qsizetype i = open.lastIndexOf(outName); i >= 0)
                    while (open.size() > i)
                        out += QStringLiteral("</") + open.takeLast() + QLatin1Char('>');
                return;
            }
            // Items are often left unclosed: "<LI>one<LI>two". Only an li that is innermost is
            // closed here; in a nested list the innermost tag is ul or ol, so the outer item stays
            // open around it.
            if (name == QLatin1String("LI") && !open.isEmpty() && open.last() == QLatin1String("li"))
                out += QStringLiteral("</") + open.takeLast() + QLatin1Char('>');
            QString attributes;
            // The value is compared with three fixed words before it goes into the style, so no
            // free text of the document gets there. Anything else, such as "justify", leaves the
            // paragraph without a style.
            if (name == QLatin1String("P")) {
                const QString align = MarkupAttribute(tag, QStringLiteral("align")).toLower();
                if (align == QLatin1String("left") || align == QLatin1String("center") || align == QLatin1String("right"))
                    attributes = QStringLiteral(" style=\"text-align:%1\"").arg(align);
            } else if (name == QLatin1String("A")) {
                // A link without an allowed target is still written as a bare <a> and pushed, so
                // that its closing tag finds its match.
                if (const QString href = ExportLinkTarget(MarkupAttribute(tag, QStringLiteral("href")), exported); !href.isEmpty())
                    attributes = QStringLiteral(" href=\"%1\"").arg(Escape(href));
            }
            out += QLatin1Char('<') + outName + attributes + QLatin1Char('>');
            open << outName;
        } else {
            // Not of the subset (a script, an idea's scene): text.
            out += Escape(DecodeMarkupEntities(tag, QChar(0xA0)));
        }
        });
    // Tags the body never closed are closed here, innermost first; otherwise they would run on
    // into the section's end and the items after it.
    while (!open.isEmpty())
        out += QStringLiteral("</") + open.takeLast() + QLatin1Char('>');
    return out;
}

namespace {

QString ItemHtml(const TExportItem &item, const QString &baseFolder, const QSet<QString> &exported)
{
    const TListRow &r = item.Row;
    const QString title = r.Cells[rcTitle].isEmpty() ? QStringLiteral("(untitled)") : r.Cells[rcTitle];
    // The id comes from ExportAnchor, as do the links of the contents list in WriteHtml; both must
    // keep using it or the links miss their sections.
    QString html = QStringLiteral("<section id=\"%1\"><h3>%2</h3>\n<table>\n").arg(ExportAnchor(r.ID()), Escape(title));
    for (const auto &[name, value] : ExportFields(item))
        html += QStringLiteral("<tr><th>%1</th><td>%2</td></tr>\n").arg(name, Escape(value));
    html += QStringLiteral("</table>\n");
    // Trimming only decides whether there is a body; the body itself is written with its blanks.
    // Plain kinds go into a pre, which keeps their line breaks.
    if (!item.Body.trimmed().isEmpty()) {
        if (IsMarkupKind(r.Caption))
            html += QStringLiteral("<div class=\"body\">") + MarkupToSafeHtml(item.Body, baseFolder, exported)
                    + QStringLiteral("</div>\n");
        else
            html += QStringLiteral("<pre class=\"body\">") + Escape(item.Body) + QStringLiteral("</pre>\n");
    }
    if (!item.Entries.isEmpty())
        html += ChecklistToHtml(item.Entries);
    return html + QStringLiteral("</section>\n");
}

} // namespace

bool WriteHtml(QIODevice &out, const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter,
               const QString &baseFolder, qsizetype *written)
{
    // The sections and the table of contents go through temporary files
    // per kind: one item in memory at a time.
    const QSet<QString> exported = ExportedIds(ini, loginName, filter);
    // Both spools get the same kinds in the same order, so the contents list and the sections
    // agree.
    TKindSpool spool, contents;
    bool ok = true;
    qsizetype items = 0;
    ForEachExportItem(ini, loginName, filter, [&](const TExportItem &item) {
        ++items;
        const QString &title = item.Row.Cells[rcTitle];
        // After a failed append nothing more is spooled, but the visit runs on and the items are
        // still counted.
        if (ok)
            ok = contents.Append(item.Row.Caption,
                                 QStringLiteral("<li><a href=\"#%1\">%2</a></li>\n")
                                     .arg(ExportAnchor(item.Row.ID()),
                                          Escape(title.isEmpty() ? QStringLiteral("(untitled)") : title))
                                     .toUtf8())
                 && spool.Append(item.Row.Caption, ItemHtml(item, baseFolder, exported).toUtf8());
    });
    if (written)
        *written = items;
    QString title = ini.ReadString(Doc::Properties, Doc::Title, QString());
    if (title.isEmpty())
        title = QStringLiteral("Orlimo document");
    // The policy lets in just what the page uses: data: for the embedded pictures, inline styles
    // for the style block and the paragraphs' alignment. The single arg fills both %1, the title
    // and the heading.
    const QString head = QStringLiteral(
                       "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                       "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src data:; "
                       "style-src 'unsafe-inline'\">\n<title>%1</title>\n<style>"
                       "body{font-family:sans-serif;max-width:60em;margin:auto}"
                       "table{border-collapse:collapse}th,td{border:1px solid #ccc;padding:2px 6px;text-align:left}"
                       "pre.body{white-space:pre-wrap}</style></head><body>\n<h1>%1</h1>\n<nav><h2>Contents</h2><ul>\n")
                       .arg(Escape(title));
    const QByteArray headBytes = head.toUtf8();
    const QByteArray navEnd("</ul></nav>\n");
    const QByteArray tail("</body></html>\n");
    // The order here is the order of the page. The chain stops at the first short write and
    // returns false, which may leave part of a page in the device.
    return ok && out.write(headBytes) == headBytes.size()
           && contents.CopyTo(
               out, [](const QString &kind) { return (QStringLiteral("<li>%1<ul>\n").arg(Escape(kind))).toUtf8(); },
               [](const QString &) { return QByteArray("</ul></li>\n"); })
           && out.write(navEnd) == navEnd.size()
           && spool.CopyTo(out, [](const QString &kind) {
                  return (QStringLiteral("<h2>%1</h2>\n").arg(Escape(kind))).toUtf8();
              })
           && out.write(tail) == tail.size();
}
