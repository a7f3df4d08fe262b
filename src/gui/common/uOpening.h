// Opening an address, a mail link or a file as planned by the core
// (uOpenTarget.h): a refusal is shown, a question asked first, and only
// then is the system asked to open it. Under the test seam the address is
// recorded instead.
#pragma once

#include "views/uOpenTarget.h"

// True when the system was asked to open it (and did not report failure).
bool OpenPlanned(const TOpenPlan &plan);

// The common cases in one call each.
bool OpenAddress(const QString &text, bool allowFtp = false);
bool OpenMail(const QString &address, const QString &subject = QString(), const QString &body = QString());
bool OpenFile(const QString &path);
