// The export as iCalendar (RFC 5545), written through libical: tasks and
// projects as to-dos (summary, description, due date, status, completion
// as a UTC date-time, percent complete, priority, categories from the
// tags, the id as UID), journal entries as journal entries with their date
// and time. Other kinds have no iCalendar form and are left out; a date
// that does not read is left out, never guessed.
#pragma once

#include "export/uExportItems.h"

class QIODevice;

// A priority word as iCalendar's number: Urgent 1, Very High 2, High 3,
// Medium 5, Low 7, Lowest 9; 0 (none) for anything else.
int IcalPriority(const QString &priority);

// The calendar of the filter's items as text.
QByteArray IcalCalendar(const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter);
// written, when given, takes the number of items that have a calendar form
// (the to-dos and journal entries written).
bool WriteIcal(QIODevice &out, const TBigIniFile &ini, const QString &loginName, const TExportFilter &filter,
               qsizetype *written = nullptr);
