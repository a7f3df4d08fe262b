// "Now" for everything that stamps a date, so a test can fix the clock.
#pragma once

#include <QDateTime>

QDateTime Now();
// Tests: every Now() returns this until ClearFixedNow().
void SetFixedNow(const QDateTime &now);
void ClearFixedNow();
