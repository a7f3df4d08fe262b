// Small string routines shared across the program.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Position (counted from 1) of the last occurrence of needle in text; 0 when
// there is none or the needle is empty.
qsizetype LastPos(const QString &needle, const QString &text);

// Every occurrence of oldText, compared without regard to case, replaced by
// newText, scanning left to right; replaced text is not scanned again. An
// empty oldText leaves the text as it is.
QString ReplaceAll(const QString &text, const QString &oldText, const QString &newText);

// Splits text at separator into list. When text is empty the list keeps what
// it held; otherwise the list is emptied, every piece before a separator is
// appended (empty pieces too) and then the rest after the last separator if
// it is not empty. Pieces are not trimmed: "A,,B," gives A, "", B.
void SplitText(QStringList &list, const QString &text, QChar separator);

// The text with every CR LF and every lone CR made a LF, so that a line
// ends one way only.
QString NormalizedLineEnds(const QString &text);

// Decimal digits with a "," before every group of three counted from the
// right: 1234567 gives "1,234,567". A negative value gets a leading "-".
QString FormatThousands(qint64 value);
