#include "items/uEffort.h"

#include "document/uValueText.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 Day = 24 * 3600;

bool ReadTime(const QString &text, QTime &time)
{
    return !text.trimmed().isEmpty() && TextToTime(text, &time) && time.isValid();
}

TEffortTotals Totals(qint64 seconds, double hourlyCharge)
{
    TEffortTotals totals;
    totals.Seconds = seconds;
    totals.WholeHours = seconds / 3600;
    // Cents rounded half away from zero; the nudge keeps a charge such as
    // 12.345 (held as 12.34499...) from rounding down.
    const double cents = double(totals.WholeHours) * hourlyCharge * 100.0;
    totals.Cost = std::round(cents + (cents >= 0 ? 1e-7 : -1e-7)) / 100.0;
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

TEffortLength EffortLength(const TEffort &effort)
{
    QTime start, end;
    if (!ReadTime(effort.TimeStart, start) || !ReadTime(effort.TimeEnd, end))
        return {};
    qint64 seconds = qint64(start.secsTo(end));
    if (seconds < 0)
        seconds += Day; // past midnight
    return {seconds, true};
}

QString TEffortTotals::TimeText() const
{
    return QStringLiteral("%1:%2:%3")
        .arg(Seconds / 3600)
        .arg((Seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(Seconds % 60, 2, 10, QLatin1Char('0'));
}

TEffortTotals EffortTotals(const QList<TEffort> &efforts, double hourlyCharge)
{
    qint64 seconds = 0;
    for (const TEffort &effort : efforts)
        seconds += EffortLength(effort).Seconds;
    return Totals(seconds, hourlyCharge);
}

TEffortTotals ProjectEffortTotals(const QList<TEffort> &own, const QList<QList<TEffort>> &taskEfforts,
                                  double hourlyCharge)
{
    qint64 seconds = EffortTotals(own, 0).Seconds;
    for (const QList<TEffort> &task : taskEfforts)
        seconds += EffortTotals(task, 0).Seconds;
    return Totals(seconds, hourlyCharge);
}
