/*
 * Edits a journal entry's text, date and time while keeping stored date and time text the user did
 * not touch. SetRecord fills the fields with the change handlers muted; after that, any change of
 * the date or time sets its flag, and Record rewrites just the flagged or empty values.
 */
#include "items/uDLGJournal.h"
#include "ui_uDLGJournal.h"

#include "document/uClock.h"
#include "items/uDLGNote.h"
#include "document/uValueText.h"

#include <QCalendarWidget>

TfrmDLGJournal::TfrmDLGJournal(QWidget *parent) : TItemDialog(parent), ui(new Ui::TfrmDLGJournal)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui->deEntry->setDisplayFormat(DocDateFormat());
    ui->deTime->setDisplayFormat(DocTimeFormat());
    ui->deEntry->calendarWidget()->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    ui->deEntry->calendarWidget()->setGridVisible(true);
    // A tab is as wide as four blanks in the field's font.
    ui->memContent->setTabStopDistance(4 * ui->memContent->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
    connect(ui->btnToday, &QToolButton::clicked, this, &TfrmDLGJournal::btnTodayClick);
    connect(ui->btnTime, &QToolButton::clicked, this, &TfrmDLGJournal::btnTimeClick);
    connect(ui->deEntry, &QDateEdit::dateChanged, this, [this] {
        // Filling the field also fires this signal and must not count as the user's change.
        if (FFilling)
            return;
        FDateChanged = true;
        MarkEdited();
    });
    connect(ui->deTime, &QTimeEdit::timeChanged, this, [this] {
        if (FFilling)
            return;
        FTimeChanged = true;
        MarkEdited();
    });
    BindCommonFields(ui->memContent);
    ui->pcNoteProperties->setCurrentIndex(0);
}

TfrmDLGJournal::~TfrmDLGJournal() = default;

void TfrmDLGJournal::SetRecord(const TJournalRecord &entry, const QDateTime &now)
{
    FRecord = entry;
    FFilling = true;
    ui->deEntry->setDate(JournalEntryDate(entry, now));
    ui->deTime->setTime(JournalEntryTime(entry, now));
    FFilling = false;
    // Every SetRecord starts afresh, so changes made to an earlier entry do not carry over.
    FDateChanged = FTimeChanged = false;
    ui->memContent->setPlainText(entry.Lines.join(QLatin1Char('\n')));
    SetCommonFields(CommonFieldsOf(entry)); // last: the dialog counts as unchanged from here
}

TJournalRecord TfrmDLGJournal::Record() const
{
    TJournalRecord entry = FRecord;
    TakeCommonFields(entry, CommonFields());
    // An untouched date keeps its stored text, even one that could not be read; an entry without a
    // date takes the one on show.
    if (FDateChanged || entry.EntryDate.isEmpty())
        entry.EntryDate = DateToText(ui->deEntry->date());
    if (FTimeChanged || entry.EntryTime.isEmpty())
        entry.EntryTime = TimeToText(ui->deTime->time());
    // The lines as typed: the field does not wrap.
    const QString text = ui->memContent->toPlainText();
    // Splitting an empty text would give one empty line, so it is turned into no lines at all.
    entry.Lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    return entry;
}

QPlainTextEdit *TfrmDLGJournal::Text() const
{
    return ui->memContent;
}

void TfrmDLGJournal::btnTodayClick()
{
    ui->deEntry->setDate(Now().date());
}

void TfrmDLGJournal::btnTimeClick()
{
    ui->deTime->setTime(Now().time());
}
