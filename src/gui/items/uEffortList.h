// The effort list of the task and project editors (`lvEffort`) with its
// toolbar: add, edit (also by double click) and delete. Changes stay in
// the list until the owner's dialog is confirmed.
#pragma once

#include "items/uEffort.h"

#include <QWidget>

#include <functional>

class QToolButton;
class QTreeWidget;

class TEffortList : public QWidget
{
    Q_OBJECT

public:
    explicit TEffortList(QWidget *parent = nullptr);

    // Where a new effort's default title comes from: the owner's title
    // field as it is when the effort is added.
    void SetOwnerTitle(std::function<QString()> title);

    void SetEfforts(const QList<TEffort> &efforts);
    QList<TEffort> Efforts() const { return FEfforts; }

signals:
    // A command changed the list (the owner recomputes its totals).
    void EffortsChanged();

public slots:
    void btnAddEffortClick();
    void btnEditEffortClick();
    void btnDeleteEffortClick();

private:
    void ShowEfforts(int current);

    QTreeWidget *lvEffort;
    QToolButton *btnAddEffort;
    QToolButton *btnEditEffort;
    QToolButton *btnDeleteEffort;
    QList<TEffort> FEfforts;
    std::function<QString()> FOwnerTitle;
};
