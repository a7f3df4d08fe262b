// The export as Markdown: one file, a heading per kind and per item (with an
// anchor other items' links reach), the item's fields as a small table and
// its body. The markup subset becomes Markdown (bold, italic, headings,
// lists, line breaks, rules, monospace, links to items as in-file anchors,
// web and mail links, pictures as relative paths); any other tag, and every
// character Markdown would take as formatting, is written as escaped text.
#pragma once

#include "export/uExportItems.h"

class QIODevice;

// The anchor an item's heading carries ("item-0eda1c78-...").
QString MarkdownAnchor(const QString &id);
// Markup as Markdown; links to items that exported (ExportedIds) does not
// hold are written as their text.
QString MarkupToMarkdown(const QString &markup, const QSet<QString> &exported);
// A list's entries as a task list ("- [x] name", "- [ ] name").
QString ChecklistToMarkdown(const QList<TListEntry> &entries);
// Plain text (a list's entries, a task's notes) as Markdown that shows it
// as it is.
QString PlainToMarkdown(const QString &text);

// Writes the document's title and every item of the filter, grouped by kind
// in the order kinds first appear. False when the device took less than it
// was given. written, when given, takes the number of items written.
bool WriteMarkdown(QIODevice &out, const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter,
                   qsizetype *written = nullptr);
