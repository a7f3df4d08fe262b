/*
 * Shows a document's properties for editing and hands back a changed copy. SetNotes fills two
 * parallel combo boxes, ids and titles, so that one index names the same note in both.
 * SetProperties then fills the fields and selects the stored note, and Properties lays the edited
 * fields over the copy kept in FProperties. The category lists are filled from a history in the
 * configuration file when one of them drops down, and the categories entered join it when the
 * dialog finishes.
 */
#include "dialogs/uDLGProperties.h"
#include "common/uFormPlacement.h"
#include "config/uConfig.h"

#include "ui_uDLGProperties.h"
#include "storage/uBigIni.h"
#include "config/uShellState.h"
#include "common/uWarning.h"

#include <algorithm>

TfrmDLGProperties::TfrmDLGProperties(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDLGProperties>())
{
    ui->setupUi(this);
    KeepOnScreen(this);
    // The note list can hold thousands of titles: the box takes its width
    // from the layout, not from measuring every title.
    for (QComboBox *box : {ui->cboDisplayNote, ui->cboNoteGUID})
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    connect(ui->cboCategory01, &TDropDownComboBox::DropDown, this, &TfrmDLGProperties::cboCategory01DropDown);
    connect(ui->cboCategory2, &TDropDownComboBox::DropDown, this, &TfrmDLGProperties::cboCategory01DropDown);
    // The link runs one way: choosing a title moves the id box to the same index.
    connect(ui->cboDisplayNote, &QComboBox::currentIndexChanged, this, &TfrmDLGProperties::cboDisplayNoteChange);
    connect(ui->SpeedButton1, &QToolButton::clicked, this, &TfrmDLGProperties::SpeedButton1Click);
    // finished is emitted after reject as well as accept, so the categories join the history after
    // Cancel too.
    connect(this, &QDialog::finished, this, &TfrmDLGProperties::FormClose);
    FormCreate();
}

TfrmDLGProperties::~TfrmDLGProperties() = default;

void TfrmDLGProperties::FormCreate()
{
    ui->pcProperties->setCurrentIndex(0);
}

void TfrmDLGProperties::SetNotes(const QList<TNoteChoice> &notes)
{
    // Filled in one go each: a large document holds thousands of notes.
    QStringList ids, titles;
    ids.reserve(notes.size());
    titles.reserve(notes.size());
    for (const TNoteChoice &note : notes) {
        ids.append(note.ID);
        titles.append(note.Title);
    }
    ui->cboNoteGUID->clear();
    ui->cboDisplayNote->clear();
    ui->cboNoteGUID->addItems(ids);
    ui->cboDisplayNote->addItems(titles);
    // Adding items to an empty combo box can make the first one current; without this reset the
    // first note could count as chosen.
    SpeedButton1Click();
}

void TfrmDLGProperties::SetProperties(const TDocumentProperties &properties)
{
    // Kept whole so that Properties returns what it does not read from a field, such as Users and
    // CreatedBy, as it came in.
    FProperties = properties;
    ui->txtTitle->setText(properties.Title);
    ui->txtAuthor->setText(properties.Author);
    ui->txtSummary->setText(properties.Summary);
    ui->cboCategory01->setEditText(properties.Category);
    ui->cboCategory2->setEditText(properties.SubCategory);
    ui->txtCreatedBy->setText(properties.CreatedBy);
    ui->txtCreatedDate->setText(properties.CreatedDate);
    ui->txtModifiedDate->setText(properties.ModifiedDate);
    ui->txtModifiedBy->setText(properties.ModifiedBy);

    ui->lbUsers->clear();
    ui->lbUsers->addItems(SortedUsers(properties.Users));

    // An id that names no note of the document selects nothing.
    const int note = properties.DisplayNote.isEmpty()
                         ? -1
                         : ui->cboNoteGUID->findText(properties.DisplayNote, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Both boxes are set here because cboDisplayNoteChange ignores -1: clearing the title box
    // alone would leave an earlier id selected.
    ui->cboNoteGUID->setCurrentIndex(note);
    ui->cboDisplayNote->setCurrentIndex(note);

    ui->memNotes->setPlainText(LinesText(properties.Notes));
    // A text longer than its field shows from its start, not scrolled to
    // its end where setText leaves the cursor.
    for (QLineEdit *field : findChildren<QLineEdit *>())
        field->setCursorPosition(0);
}

TDocumentProperties TfrmDLGProperties::Properties() const
{
    TDocumentProperties p = FProperties;
    p.Title = ui->txtTitle->text();
    p.Author = ui->txtAuthor->text();
    p.Summary = ui->txtSummary->text();
    p.Category = ui->cboCategory01->currentText();
    p.SubCategory = ui->cboCategory2->currentText();
    p.DisplayNote = ui->cboNoteGUID->currentIndex() >= 0 ? ui->cboNoteGUID->currentText() : QString();
    p.Notes = TextLines(ui->memNotes->toPlainText());
    return p;
}

void TfrmDLGProperties::cboCategory01DropDown()
{
    const QStringList categories = SettingListFrom(Shell().ConfigPath, &ReadCategoryHistory);
    for (TDropDownComboBox *box : {ui->cboCategory01, ui->cboCategory2}) {
        // Refilling the list must not take the text the user typed.
        const QString text = box->currentText();
        box->clear();
        box->addItems(categories);
        // addItems can make the first category current and put it in the edit field, so the index
        // is dropped first and the typed text put back last.
        box->setCurrentIndex(-1);
        box->setEditText(text);
    }
}

void TfrmDLGProperties::cboDisplayNoteChange(int index)
{
    // -1 is passed over; SpeedButton1Click and SetProperties clear the id box themselves.
    if (index >= 0)
        ui->cboNoteGUID->setCurrentIndex(index);
}

void TfrmDLGProperties::SpeedButton1Click()
{
    ui->cboDisplayNote->setCurrentIndex(-1);
    ui->cboNoteGUID->setCurrentIndex(-1);
}

void TfrmDLGProperties::FormClose()
{
    const QString config = Shell().ConfigPath;
    // This runs as a slot, and Qt does not support an exception leaving one, so a failed write is
    // told here. The dialog's result stands either way.
    try {
        AddCategoriesToHistory(config, ui->cboCategory01->currentText(), ui->cboCategory2->currentText());
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot save"), e.Path(), e.Reason());
    }
}
