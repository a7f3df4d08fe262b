// Long work on a document (a load, a save) done on a thread of its own
// while the window keeps painting, moving and answering: its progress shows
// through tell once the work has taken half a second.
#pragma once

#include "document/uWorkProgress.h"

#include <QString>

#include <functional>

// Runs work off the window's thread and returns once it has ended,
// rethrowing what it threw. Events go on meanwhile: the caller greys what
// must wait. name is the document's file name, for the progress texts.
void RunOffWindowThread(TWorkProgress &progress, const std::function<void()> &work, const QString &name,
                        const std::function<void(const QString &)> &tell);
// The status bar's text for the work's present phase.
QString WorkProgressText(TWorkPhase phase, int permille, const QString &name);
