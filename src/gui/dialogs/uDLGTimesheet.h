// "Timesheet": the time spent on the document's tasks and projects by
// period, person and project, as a table with a totals row and as hours per
// period stacked by person; the table can be saved as CSV. Reads the
// document once when opened and never writes it.
#pragma once

#include "export/uTimesheet.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmDLGTimesheet;
}

class TTimesheetModel;

class TfrmDLGTimesheet : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDLGTimesheet(QWidget *parent = nullptr);
    ~TfrmDLGTimesheet() override;

    // Reads the efforts of the document at path and shows them by week
    // (weeks start on the locale's first day), everybody's, every date. False
    // when the file could not be read (the user was told why).
    bool LoadTimesheet(const QString &path);
    // The table as shown.
    const TTimesheet &Timesheet() const;

public slots:
    // Builds the table and the chart anew for the filters.
    void FiltersChanged();
    void btnExportClick();

private:
    TTimesheetFilter Filter() const;
    void ShowChart();

    std::unique_ptr<Ui::TfrmDLGTimesheet> ui;
    TTimesheetModel *FModel;
    QString FFileName;
    TTimesheetEfforts FEfforts;
};
