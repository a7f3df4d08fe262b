// The pages a task and a project share: General, Dates, Priority and
// Progress, Billing, Notes, Style and Admin, with the effort list and the
// Billing page's totals. The pages own the three dates and whether the user
// changed them, the progress slider and its rule, the Complete box and the
// hourly charge; they fill themselves from a task-shaped record and write
// back into one. Filling or changing the page runs no rule.
//
// The effort list belongs to the pages but is placed by the form (below
// the pages for a task, on a page of its own for a project). A form adds
// pages of its own with InsertPage.
#pragma once

#include "items/uTaskRecord.h"
#include "items/uTaskRules.h"

#include <QDate>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace Ui {
class TTaskPages;
}
class QSplitter;
class TEffortList;
class TPriorityPicker;
struct TConfigKey;

class TTaskPages : public QTabWidget
{
    Q_OBJECT

public:
    explicit TTaskPages(QWidget *parent = nullptr);
    ~TTaskPages() override;

    // now: today for dates that read as no date, and the moment the date
    // fields are shaded against.
    void Fill(const TTaskFields &fields, const QDateTime &now);
    // The fields as the pages hold them; dates and a charge the user left
    // alone are kept as they were filled.
    void Take(TTaskFields &fields) const;

    TEffortList *Efforts() const;
    // The Notes page's text field (where Tab from the tags goes).
    QWidget *Notes() const;
    // Moves a page of the form's own (built inside this widget by the
    // form's .ui) to index.
    void MovePage(QWidget *page, int index);
    // The General page's hints for the title, author and summary.
    void SetHints(const QString &title, const QString &author, const QString &summary);

    TProgressOptions Options() const;
    void SetOptions(const TProgressOptions &options);
    TProgressState State() const;
    // Shows a state a rule worked out; a completion just reached dates the
    // completion today.
    void ApplyState(const TProgressState &state);

    // How the totals are worked out from the efforts and the hourly charge;
    // a project adds its tasks' efforts. By default EffortTotals.
    using TTotalsRule = std::function<TEffortTotals(const QList<TEffort> &, double)>;
    void SetTotalsRule(TTotalsRule rule);
    // The Billing page's totals as last computed.
    TEffortTotals Totals() const { return FTotals; }

public slots:
    void btnCalculateClick();

signals:
    // The user changed something the pages own (not the common fields).
    void Edited();

private:
    void ShadeDates();
    void Connect();

    std::unique_ptr<Ui::TTaskPages> ui;
    TEffortList *FEfforts;
    TPriorityPicker *FPriority;
    TTaskFields FFilled;
    TTotalsRule FTotalsRule;
    TEffortTotals FTotals;
    QDate FToday;
    bool FFilling = false;
    bool FChargeChanged = false;
    bool FDueChanged = false, FStartChanged = false, FCompleteChanged = false;
};

// Where a form keeps the pages' two options and the height of the upper
// pane of its splitter (the task's and the project's keys differ).
struct TTaskPageKeys
{
    const TConfigKey &CompleteOnSlider, &CompleteOnSubTask, &PanelHeight;
};
// Sets the options and the upper pane's height from the configuration.
void RestorePageSettings(TTaskPages *pages, QSplitter *panels, const TTaskPageKeys &keys);
// Stores them as the form closes, telling the user when they cannot be.
void StorePageSettings(const TTaskPages *pages, const QSplitter *panels, const TTaskPageKeys &keys);
