// The journal editor: General, More (addresses, the entry's date and time
// with today/now buttons and the calendar), Style and Admin pages above
// the plain text.
#pragma once

#include "items/uItemDialog.h"
#include "items/uJournalRecord.h"

#include <memory>

namespace Ui {
class TfrmDLGJournal;
}
class QPlainTextEdit;

class TfrmDLGJournal : public TItemDialog
{
    Q_OBJECT

public:
    explicit TfrmDLGJournal(QWidget *parent = nullptr);
    ~TfrmDLGJournal() override;

    // now: what a missing or unreadable entry date and time show.
    void SetRecord(const TJournalRecord &entry, const QDateTime &now);
    // The record as the fields hold it; an entry date or time the user did
    // not change is kept as it was stored.
    TJournalRecord Record() const;

    QPlainTextEdit *Text() const;

public slots:
    void btnTodayClick();
    void btnTimeClick();

private:
    std::unique_ptr<Ui::TfrmDLGJournal> ui;
    TJournalRecord FRecord;
    bool FDateChanged = false;
    bool FTimeChanged = false;
    bool FFilling = false;
};
