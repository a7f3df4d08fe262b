/*
 * Holds the rules that tie progress, sub-tasks, completion and date colours together. They are
 * pure functions: state and today's date come in, the new value goes out, and the caller stores
 * it.
 */
#include "items/uTaskRules.h"

#include "document/uValueText.h"

#include <algorithm>
#include <cmath>

QString ProgressLabel(int position)
{
    // Only %1 is replaced and the last % stays: 45 gives " 45%".
    return QStringLiteral(" %1%").arg(position);
}

TProgressState SliderRule(TProgressState state, const TProgressOptions &options)
{
    // Works both ways: 100 sets the tick, 99 clears it.
    if (options.CompleteFromSlider)
        state.Complete = state.Progress == 100;
    return state;
}

int SubTaskProgress(qsizetype ticked, qsizetype count)
{
    if (count <= 0)
        return 0;
    // Single precision as the design computes it, then half to even.
    const float percent = float(double(ticked) / double(count) * 100.0);
    // Halves go to the even neighbour: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38.
    return std::clamp(int(std::nearbyint(percent)), 0, 100);
}

TProgressState SubTaskRule(const QList<TSubTask> &subTasks, TProgressState state, const TProgressOptions &options)
{
    const qsizetype count = subTasks.size();
    if (count == 0)
        return state;
    const qsizetype ticked = std::count_if(subTasks.cbegin(), subTasks.cend(), [](const TSubTask &s) { return s.Done; });
    if (options.FromSubTasks) {
        if (ticked == count) {
            state.Complete = true;
            state.Progress = 100;
        }
        // With nothing ticked, the progress set by hand stays.
        if (ticked > 0)
            state.Progress = SubTaskProgress(ticked, count);
    }
    // Runs last so that it judges the new progress.
    return SliderRule(state, options);
}

QString CompletionDate(bool wasComplete, bool complete, const QString &completeDate, const QDate &today)
{
    // Only the change to complete sets the date; unticking keeps it.
    return !wasComplete && complete ? DateToText(today) : completeDate;
}

TDateShade StartDateShade(const QDate &start, const QDate &today)
{
    // An invalid date sorts before today and would otherwise count as past.
    if (!start.isValid())
        return TDateShade::Plain;
    return start < today ? TDateShade::Green : (start == today ? TDateShade::Blue : TDateShade::Red);
}

TDateShade DueDateShade(const QDate &due, bool complete, const QDate &today)
{
    if (complete || !due.isValid())
        return TDateShade::Plain;
    return due < today ? TDateShade::Red : (due == today ? TDateShade::Blue : TDateShade::Green);
}
