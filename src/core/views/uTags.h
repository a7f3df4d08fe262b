// Tags: the rules for tag values ("Tags" key, cell 5 of a row), the user's
// tag list, "Add Tag(s) To..." and the per-item tag editor, without a window.
//
// A tag value is tag names joined by "," with no blank added. Tag names are
// compared ignoring the case of ASCII letters only, so "é" and "É" are two
// tags, as they are in the tree.
#pragma once

#include "document/uListRow.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Blanks and control characters (code 32 and below) trimmed from both ends.
QString TrimTag(QStringView text);
// The pieces of a tag value between commas, empty ones included; the text
// after the last comma only when it is not empty. Not trimmed.
QStringList TagPieces(const QString &value);
// A piece as the tag list and the tree know it: ASCII upper case, trimmed.
QString TagName(QStringView piece);
// True when a and b are equal ignoring the case of ASCII letters.
bool SameTag(QStringView a, QStringView b);
// True when list holds an entry equal to tag ignoring ASCII case.
bool ContainsTag(const QStringList &list, QStringView tag);

// Appends to tagList every tag name of the rows' tag values (TagName of each
// piece, in row order) that it does not hold yet, ignoring ASCII case. An
// empty piece ("A,,B") is a tag like any other and gives one empty entry.
void MergeRowTags(QStringList &tagList, const QList<TListRow> &rows);

// "Add Tag(s) To..." on one value: the pieces (not trimmed) in upper case,
// then every tag of ticked in upper case that no piece equals ignoring ASCII
// case, all joined by ",". "A, B" with B gives "A, B,B": " B" is not B.
QString AddTagsToValue(const QString &value, const QStringList &ticked);

// The tag editor's entries for a value: its pieces trimmed, empty ones kept.
QStringList TagEditorEntries(const QString &value);
// The tag editor's result: the entries whose trimmed text is not empty, each
// as listed, joined by ",".
QString TagEditorResult(const QStringList &entries);

// The tag list in the configuration file with the rows' tags merged in
// (MergeRowTags), in one locked read-modify-write of the list as it stands
// now, so that what another window renamed or deleted meanwhile stays so.
// Returns the list written. Throws EInOutError when it cannot be written.
QStringList MergeTagsIntoConfig(const QString &configPath, const QList<TListRow> &rows);

// A tag typed into the tag manager, as the list keeps it: ASCII upper case.
QString ManagerTagName(const QString &typed);
// The tag to add for what the user typed, or a null string when it is
// blank or the list holds it already (ignoring ASCII case).
QString NewManagerTag(const QStringList &tags, const QString &typed);
