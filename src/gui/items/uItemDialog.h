// What the item editors (note, idea, list, journal, task, project) share:
// the General page's fields with their history lists, the tag editor, the
// associated address and e-mail with their buttons, the Style and Admin
// pages, OK only while the title is not blank, the focus on the title, and
// a question before typed changes are thrown away.
//
// A kind's form derives from TItemDialog, builds its .ui, then calls
// BindCommonFields(): the controls are found by their design names, and
// those a kind does not have are left out.
#pragma once

#include "storage/uColor.h"
#include "items/uItemHeader.h"
#include "items/uItemWrite.h"

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QFrame;
class QComboBox;
class QLineEdit;
class QPushButton;
class TColorButton;

// The fields every kind shows, as text.
struct TItemCommonFields
{
    QString Title, Author, Subject, Summary, Tags, Folder;
    QString AssociatedURL, AssociatedEMAIL;
    TColor ForeColor = clWindowText;
    TColor BackColor = clWindow;
    QString CreatedBy, CreatedDate, ModifiedBy, ModifiedDate;
};

// A header's fields as the dialogs' common fields (colours as the buttons
// take them), and back.
TItemCommonFields CommonFieldsOf(const TItemHeader &header);
void TakeCommonFields(TItemHeader &header, const TItemCommonFields &fields);

class TItemDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TItemDialog(QWidget *parent = nullptr);

    void SetCommonFields(const TItemCommonFields &fields);
    TItemCommonFields CommonFields() const;

    // True once the user changed a field since the dialog was filled.
    bool Edited() const { return FEdited; }
    // Marks the dialog unchanged (after filling it).
    void ClearEdited() { FEdited = false; }

    // Asks before typed changes are thrown away (Cancel, Escape, closing).
    void reject() override;

    // After the user chose not to replace another writer's version: a panel
    // above the pages names who changed what (each field with their value)
    // and offers to take their value for a field. A field on the General
    // page gets their value at once; another field's value is taken into
    // the section written on OK (TakeTakenFields).
    void ShowTheirChanges(const QString &by, const QString &at, const QList<TFieldChange> &changes);
    // The fields taken from their version that have no control here, set
    // in section.
    void TakeTakenFields(TItemSection &section) const;
    // True while a field was taken that no control here shows: the row of
    // the written item is then read back from the file.
    bool TookHiddenFields() const { return !FTaken.isEmpty(); }

protected:
    // Finds the common controls among the form's children and wires them.
    // memo: where Tab from the tags, address and e-mail fields goes.
    void BindCommonFields(QWidget *memo);
    // Every edit of a field the kind adds should call this.
    void MarkEdited() { FEdited = true; }
    // What Cancel asks before typed changes go.
    virtual QString ThrowAwayQuestion() const;
    // Watches a widget's edits for the question on Cancel.
    void WatchEdits(QWidget *widget);
    // Tab in the field moves the focus to the memo (as from the tags).
    void WatchTabToMemo(QLineEdit *field);
    // An editable drop-down offering a history list of the configuration:
    // read now and each time it drops down; a new text typed joins the list
    // when the dialog closes (after OK and after Cancel).
    void BindHistory(QComboBox *box, const QString &list);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void UpdateOK();
    void AddTypedToHistories();
    // Puts their value into the General page's control for the field;
    // false when the field has none here.
    bool SetCommonField(const TFieldChange &change);
    void FillHistory(QComboBox *box, const QString &list);

    struct THistory
    {
        QPointer<QComboBox> Box;
        QString List;
    };
    QList<THistory> FHistories;

    QPointer<QLineEdit> FTitle, FAuthor, FSummary, FTags, FURL, FEMail;
    QPointer<QComboBox> FSubject, FFolder;
    QPointer<TColorButton> FFore, FBack;
    QPointer<QLineEdit> FCreatedBy, FCreatedDate, FModifiedBy, FModifiedDate;
    QPointer<QPushButton> FOK;
    QPointer<QWidget> FMemo;
    QList<QObject *> FTabToMemo;
    QPointer<QFrame> FTheirChanges;
    QList<TFieldChange> FTaken;
    bool FEdited = false;
    bool FFilling = false;
};
