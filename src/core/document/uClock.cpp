/*
 * Keeps an optional fixed time that Now() returns, while it is set, instead of the system clock.
 */
#include "document/uClock.h"

#include <optional>

namespace {
std::optional<QDateTime> &FixedNow()
{
    static std::optional<QDateTime> now;
    return now;
}
} // namespace

QDateTime Now()
{
    return FixedNow() ? *FixedNow() : QDateTime::currentDateTime();
}

void SetFixedNow(const QDateTime &now)
{
    FixedNow() = now;
}

void ClearFixedNow()
{
    FixedNow().reset();
}
