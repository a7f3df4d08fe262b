/*
 * Holds the key tables for a task's sub-tasks and files, shared by reading and writing. Each is
 * built on first use and then reused.
 */
#include "items/uTaskParts.h"

const TKeyFamily<TSubTask> &SubTaskFamily()
{
    // Do not straighten the crossed names: the first sub-task's author is stored under
    // "SubItemDate0", and existing files would be misread.
    static const TKeyFamily<TSubTask> family{QStringLiteral("SubItemCount"),
                                             {{QStringLiteral("SubItemTitle"), &TSubTask::Title},
                                              {QStringLiteral("SubItemDate"), &TSubTask::Author},
                                              {QStringLiteral("SubItemAuthor"), &TSubTask::Subject},
                                              {QStringLiteral("SubItemSubject"), &TSubTask::Date},
                                              {QStringLiteral("SubItemSummary"), &TSubTask::Summary},
                                              {QStringLiteral("SubItemChecked"), &TSubTask::Done}}};
    return family;
}

const TKeyFamily<QString> &TaskFileFamily()
{
    // The list element is itself the value, so no member is named.
    static const TKeyFamily<QString> family{QStringLiteral("FilesCount"),
                                            {TFamilyField<QString>(QStringLiteral("File"))}};
    return family;
}
