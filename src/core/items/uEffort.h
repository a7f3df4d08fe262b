// Effort entries of tasks and projects: the "Effort" key family of the
// item's section, and the totals of the Billing page.
#pragma once

#include "items/uKeyFamily.h"
#include "storage/uBigIni.h"

#include <QList>
#include <QString>
#include <QTime>

struct TEffort
{
    QString Title;
    QString Date;      // date text
    QString TimeStart; // time text
    QString TimeEnd;   // time text; empty while the effort has no end
    QString Summary;
    QString User;      // login name of who entered or last changed it

    bool operator==(const TEffort &) const = default;
};

// "EffortCount" and, for i from 0, "EffortTitle"i, "EffortDate"i,
// "EffortTimeStart"i, "EffortTimeEnd"i, "EffortSummary"i, "EffortUser"i,
// written in that order. A missing user reads as the reader's login name.
const TKeyFamily<TEffort> &EffortFamily();
QList<TEffort> ReadEfforts(const TBigIniFile &ini, const QString &id, const QString &loginName);

// How long an effort lasted, in whole seconds. An end earlier than the
// start is past midnight (24 hours added; an end of 00:00:00 is midnight);
// an empty or unreadable start or end gives no length (HasEnd false).
struct TEffortLength
{
    qint64 Seconds = 0;
    bool HasEnd = false;
};
TEffortLength EffortLength(const TEffort &effort);
// The same rule on times already read (EffortTime), for readers that meet
// the same time texts again and again and read each only once.
TEffortLength EffortLength(const QTime &start, const QTime &end);
// A start or end time text as EffortLength reads it; invalid when empty or
// unreadable.
QTime EffortTime(const QString &text);

// The hourly charge a task's or project's "HourlyCost" text gives; 1, what
// the editor proposes, when it does not read as a number.
double HourlyChargeOf(const QString &stored);

// An amount of money rounded to cents, halves away from zero.
double RoundToCents(double amount);

// The Billing page's totals: the time as hours:minutes:seconds (no wrap at
// 24 hours), the whole hours, and their cost (whole hours times the hourly
// charge, rounded to cents).
struct TEffortTotals
{
    qint64 Seconds = 0;
    qint64 WholeHours = 0;
    double Cost = 0;
    QString TimeText() const;
};
TEffortTotals EffortTotals(const QList<TEffort> &efforts, double hourlyCharge);
// A project's: its own efforts and those its tasks store in the file.
TEffortTotals ProjectEffortTotals(const QList<TEffort> &own, const QList<QList<TEffort>> &taskEfforts,
                                  double hourlyCharge);
