// The example document opens as the user's own copy, so that using it never
// changes the file the program ships with.
#pragma once

#include <QString>

// The user's copy of the example at examplePath: FILE in the program's data
// folder (QStandardPaths::AppDataLocation). The first call copies the
// example there; later calls keep the copy the user has changed. Throws
// EInOutError when the copy cannot be made.
QString UserExampleCopy(const QString &examplePath);
