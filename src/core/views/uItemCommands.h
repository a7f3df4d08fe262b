// What the editor's item commands write into the document file, each a
// short locked read-modify-write.
#pragma once

#include "document/uDocumentRows.h"

#include <QDateTime>
#include <QStringList>

// Appends ids to the document's "Trash" list, in the order given, each
// once: an id the list already holds stays where it is. With markModified,
// also stamps "Properties" with who changed the document and when. Throws
// EInOutError when the file cannot be written.
TStampChange MoveToTrash(const QString &path, const QStringList &ids, bool markModified,
                         const QString &loginName, const QDateTime &now);

// How many tasks each of the given projects lists that the file holds (a
// project's tasks go with it to the trash); 0 for anything else. Throws
// EInOutError when the file cannot be read.
int ProjectTaskCount(const QString &path, const QStringList &ids);

// The window's placement in "Position", as a closing window leaves it:
// "Top", "Left", "State", and "Width"/"Height" only in the normal state.
// Throws EInOutError when the file cannot be written.
void WriteDocumentPosition(const QString &path, const TWindowPlacement &placement);

// The contents rows that show the same items as the given rows of a
// results list, matched by id; a second copy of an id in the results takes
// the next contents row with that id. Given in the order of resultRows; a
// row whose id no contents row has gives nothing.
QList<int> MatchContentsRows(const QList<TListRow> &contents, const QList<TListRow> &results,
                             const QList<int> &resultRows);
// Positions of the rows whose box is ticked, top to bottom.
QList<int> CheckedRows(const QList<TListRow> &rows);
