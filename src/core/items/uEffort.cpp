/*
 * Describes how efforts are stored, measures how long each lasted and computes billing totals. A
 * length comes from two time texts through EffortTime and EffortLength; the totals add lengths in
 * seconds and pass the sum to one helper, which alone cuts it to whole hours and prices it.
 */
#include "items/uEffort.h"

#include "document/uValueText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 Day = 24 * 3600;

TEffortTotals Totals(qint64 seconds, double hourlyCharge)
{
    TEffortTotals totals;
    totals.Seconds = seconds;
    // The division drops the started hour: 5400 seconds at 40 an hour are 1 whole hour and cost
    // 40.
    totals.WholeHours = seconds / 3600;
    totals.Cost = RoundToCents(double(totals.WholeHours) * hourlyCharge);
    return totals;
}

} // namespace

const TKeyFamily<TEffort> &EffortFamily()
{
    static const TKeyFamily<TEffort> family{
        QStringLiteral("EffortCount"),
        {{QStringLiteral("EffortTitle"), &TEffort::Title},
         {QStringLiteral("EffortDate"), &TEffort::Date},
         {QStringLiteral("EffortTimeStart"), &TEffort::TimeStart},
         {QStringLiteral("EffortTimeEnd"), &TEffort::TimeEnd},
         {QStringLiteral("EffortSummary"), &TEffort::Summary},
         {QStringLiteral("EffortUser"), &TEffort::User, TFieldDefault::LoginName}}};
    return family;
}

QList<TEffort> ReadEfforts(const TBigIniFile &ini, const QString &id, const QString &loginName)
{
    return ReadFamily(ini, id, EffortFamily(), loginName);
}

double HourlyChargeOf(const QString &stored)
{
    bool ok = false;
    const double charge = TextToFloat(stored, &ok);
    // Only a text that does not read falls back to 1; a charge read as 0 stays 0.
    return ok ? charge : 1.0;
}

double RoundToCents(double amount)
{
    // The nudge keeps a charge such as 12.345 (held as 12.34499...) from
    // rounding down.
    const double cents = amount * 100.0;
    // With 1.005 the product is 100.49999..., which the nudge lifts past 100.5, giving 1.01.
    // Negative amounts are nudged the other way, to mirror positive ones.
    return std::round(cents + (cents >= 0 ? 1e-7 : -1e-7)) / 100.0;
}

QTime EffortTime(const QString &text)
{
    QTime time;
    if (text.trimmed().isEmpty() || !TextToTime(text, &time))
        return QTime();
    return time;
}

TEffortLength EffortLength(const TEffort &effort)
{
    return EffortLength(EffortTime(effort.TimeStart), EffortTime(effort.TimeEnd));
}

TEffortLength EffortLength(const QTime &start, const QTime &end)
{
    if (!start.isValid() || !end.isValid())
        return {};
    // From 22:30 to 01:15 gives -76500, and a day added makes 9900 seconds, or 2:45. Equal times
    // give zero seconds but still count as having an end.
    qint64 seconds = qint64(start.secsTo(end));
    if (seconds < 0)
        seconds += Day; // past midnight
    return {seconds, true};
}

QString TEffortTotals::TimeText() const
{
    // Hours are not padded or wrapped: 93784 seconds become "26:03:04".
    return QStringLiteral("%1:%2:%3")
        .arg(Seconds / 3600)
        .arg((Seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(Seconds % 60, 2, 10, QLatin1Char('0'));
}

TEffortTotals EffortTotals(const QList<TEffort> &efforts, double hourlyCharge)
{
    // Seconds are summed before hours are cut, so two efforts of 40 minutes make one whole hour.
    qint64 seconds = 0;
    for (const TEffort &effort : efforts)
        seconds += EffortLength(effort).Seconds;
    return Totals(seconds, hourlyCharge);
}

TEffortTotals ProjectEffortTotals(const QList<TEffort> &own, const QList<QList<TEffort>> &taskEfforts,
                                  double hourlyCharge)
{
    // Only the seconds are used, hence the charge of 0. Pricing each part by itself would lose the
    // started hours of every task.
    qint64 seconds = EffortTotals(own, 0).Seconds;
    for (const QList<TEffort> &task : taskEfforts)
        seconds += EffortTotals(task, 0).Seconds;
    return Totals(seconds, hourlyCharge);
}
