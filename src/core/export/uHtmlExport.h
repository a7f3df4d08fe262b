// The export as one self-contained HTML page: a table of contents, a
// section per item with its fields and its body, links between items that
// work inside the page. A document's markup is data here: only the
// subset's tags survive (without attributes other than a paragraph's
// alignment, a link's checked target and a picture's embedded bytes), all
// other text is escaped, links go only to http, https, mailto and the
// page's own anchors, pictures only from beside the document (as the
// preview takes them), embedded; the page's content security policy
// forbids every script.
#pragma once

#include "export/uExportItems.h"

class QIODevice;

// Markup as safe HTML. baseFolder: where pictures may come from (the
// document's folder); empty takes none. A link to an item that exported
// (ExportedIds) does not hold keeps its text and leads nowhere.
QString MarkupToSafeHtml(const QString &markup, const QString &baseFolder, const QSet<QString> &exported);
// A list's entries as a list of ticked and unticked boxes.
QString ChecklistToHtml(const QList<TListEntry> &entries);

// written, when given, takes the number of items written.
bool WriteHtml(QIODevice &out, const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter,
               const QString &baseFolder, qsizetype *written = nullptr);
