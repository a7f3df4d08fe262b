// The words documents store for kinds and priorities ("Task", "Medium",
// "N/A") as a window shows them.
#pragma once

#include <QString>

// The stored word in the user's language. The file keeps the English word
// whatever a window shows, so colleagues with other languages share one
// document; nothing shown this way is ever written back. Other text comes
// back as it is.
QString ShownWord(const QString &stored);
