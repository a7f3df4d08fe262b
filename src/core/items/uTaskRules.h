// The rules the task editor keeps progress, completion and its dates by,
// run only on what the user does (the slider moved, a sub-task ticked or
// changed, Refresh, the box ticked): filling the editor or changing its
// page runs none of them.
#pragma once

#include "items/uTaskRecord.h"

#include <QDate>

// The two progress options of the editor (and of the settings).
struct TProgressOptions
{
    bool CompleteFromSlider = false; // "Complete Based on Progress Slider"
    bool FromSubTasks = false;       // "Set Progress and Completion Based on Sub-Tasks"
};

struct TProgressState
{
    int Progress = 0;
    bool Complete = false;
};

// The label beside the progress slider: " 40%".
QString ProgressLabel(int position);
// The slider moved to its position: with the first option on, the task is
// complete exactly at 100.
TProgressState SliderRule(TProgressState state, const TProgressOptions &options);
// The per cent of ticked sub-tasks, rounded half to even (1 of 8: 12,
// 3 of 8: 38, 1 of 3: 33, 2 of 3: 67).
int SubTaskProgress(qsizetype ticked, qsizetype count);
// After a change of the sub-tasks: with the second option on, all ticked
// completes the task at 100, some ticked set the progress from them (none
// ticked leaves it); with sub-tasks, the slider rule follows.
TProgressState SubTaskRule(const QList<TSubTask> &subTasks, TProgressState state, const TProgressOptions &options);
// The completion date when the box becomes ticked (by the user or a rule):
// today; otherwise the date it had.
QString CompletionDate(bool wasComplete, bool complete, const QString &completeDate, const QDate &today);

// The colour the editor gives its date fields, comparing days with today:
// the start date as the design has it (before today green, today blue,
// later red: not started yet); the due date of an unfinished task red once
// it has passed (the design's comparison made a future due date red), blue
// today, green while there is time left; a finished task's due date plain.
enum class TDateShade { Plain, Green, Blue, Red };
TDateShade StartDateShade(const QDate &start, const QDate &today);
TDateShade DueDateShade(const QDate &due, bool complete, const QDate &today);
