// orlimo-cli export: the document's items in another format, through the
// same units as the window's export. Reads only: the document is never
// written, no user recorded, no backup made.
#pragma once

#include <QStringList>

// args: what follows "export". Returns the exit status.
int RunExport(QStringList args);
