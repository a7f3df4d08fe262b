// orlimo-cli timesheet: the time spent on the document's tasks and
// projects by period, person and project, as the window's timesheet shows
// it. Reads only: the document is never written.
#pragma once

#include <QStringList>

// args: what follows "timesheet". Returns the exit status.
int RunTimesheet(QStringList args);
