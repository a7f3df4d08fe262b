#include "items/uEffort.h"

#include "items/uItemWrite.h"
#include "document/uValueText.h"

#include <algorithm>
#include <cmath>

namespace {

const QString CountKey = QStringLiteral("EffortCount");
const QString TitleKey = QStringLiteral("EffortTitle");
const QString DateKey = QStringLiteral("EffortDate");
const QString StartKey = QStringLiteral("EffortTimeStart");
const QString EndKey = QStringLiteral("EffortTimeEnd");
const QString SummaryKey = QStringLiteral("EffortSummary");
const QString UserKey = QStringLiteral("EffortUser");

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

QList<TEffort> ReadEfforts(const TBigIniFile &ini, const QString &id, const QString &loginName)
{
    const qint64 lines = qint64(ini.SectionLines(id).size());
    const int count = int(std::clamp<qint64>(ini.ReadInteger(id, CountKey, 0), 0, lines));
    const QStringList titles = ini.ReadIndexedKeys(id, TitleKey, 0, count, QString());
    const QStringList dates = ini.ReadIndexedKeys(id, DateKey, 0, count, QString());
    const QStringList starts = ini.ReadIndexedKeys(id, StartKey, 0, count, QString());
    const QStringList ends = ini.ReadIndexedKeys(id, EndKey, 0, count, QString());
    const QStringList summaries = ini.ReadIndexedKeys(id, SummaryKey, 0, count, QString());
    const QStringList users = ini.ReadIndexedKeys(id, UserKey, 0, count, loginName);
    QList<TEffort> efforts;
    efforts.reserve(count);
    for (int i = 0; i < count; ++i)
        efforts.append({titles.value(i), dates.value(i), starts.value(i), ends.value(i), summaries.value(i),
                        users.value(i)});
    return efforts;
}

void SetEffortCount(TItemSection &section, const QList<TEffort> &efforts)
{
    section.SetInt(CountKey, efforts.size());
}

void SetEffortEntries(TItemSection &section, const QList<TEffort> &efforts)
{
    for (qsizetype i = 0; i < efforts.size(); ++i) {
        const TEffort &e = efforts[i];
        const QString n = QString::number(i);
        section.Set(TitleKey + n, e.Title);
        section.Set(DateKey + n, e.Date);
        section.Set(StartKey + n, e.TimeStart);
        section.Set(EndKey + n, e.TimeEnd);
        section.Set(SummaryKey + n, e.Summary);
        section.Set(UserKey + n, e.User);
    }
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
