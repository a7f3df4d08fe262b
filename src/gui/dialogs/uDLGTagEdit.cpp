#include "dialogs/uDLGTagEdit.h"
#include "common/uFormPlacement.h"

#include "common/uFieldKeys.h"
#include "ui_uDLGTagEdit.h"
#include "common/uAsk.h"
#include "common/uIcons.h"
#include "common/uListBox.h"
#include "common/uSeams.h"
#include "views/uTags.h"

#include <QCloseEvent>
#include <QKeyEvent>

TfrmDLGTagEdit::TfrmDLGTagEdit(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TfrmDLGTagEdit>())
{
    ui->setupUi(this);
    KeepOnScreen(this);
    const QIcon add = CommandIcon(QStringLiteral("actTagsAddTo"));
    ui->btnAddTagsEdit->setIcon(add);
    ui->btnAdd->setIcon(add);
    ui->btnLoadTagList->setIcon(CommandIcon(QStringLiteral("actContentEdit")));
    ui->btnDelete->setIcon(CommandIcon(QStringLiteral("actContentDelete")));
    connect(ui->btnAdd, &QToolButton::clicked, this, &TfrmDLGTagEdit::btnAddClick);
    connect(ui->btnAddTagsEdit, &QToolButton::clicked, this, &TfrmDLGTagEdit::btnAddClick);
    connect(ui->btnLoadTagList, &QToolButton::clicked, this, &TfrmDLGTagEdit::btnLoadTagListClick);
    connect(ui->btnDelete, &QToolButton::clicked, this, &TfrmDLGTagEdit::btnDeleteClick);
    OnEnter(ui->txtTag, [this] { btnAddClick(); }); // adds the tag, the dialog stays
}

TfrmDLGTagEdit::~TfrmDLGTagEdit() = default;

void TfrmDLGTagEdit::SetTags(const QString &tags)
{
    ui->lbTags->clear();
    ui->lbTags->addItems(TagEditorEntries(tags));
}

QStringList TfrmDLGTagEdit::Entries() const
{
    return ListBoxEntries(ui->lbTags);
}

void TfrmDLGTagEdit::btnAddClick()
{
    // Tags are stored between commas: "a, b" typed is two tags, shown as
    // two entries now rather than after the next reading.
    for (const QString &piece : TagPieces(ui->txtTag->text())) {
        const QString tag = TrimTag(piece);
        if (!tag.isEmpty() && !ContainsTag(Entries(), tag))
            ui->lbTags->addItem(tag);
    }
    ui->txtTag->clear();
}

void TfrmDLGTagEdit::btnLoadTagListClick()
{
    QListWidgetItem *item = ListBoxSelected(ui->lbTags);
    if (!item)
        return;
    const QString answer = AskInputText(this, windowTitle(), tr("Edit Tag:"), item->text());
    if (!answer.isEmpty())
        item->setText(answer);
}

void TfrmDLGTagEdit::btnDeleteClick()
{
    if (AskYesNo(tr("Are you sure?")) == mrYes)
        ListBoxDeleteSelected(ui->lbTags);
}


void TfrmDLGTagEdit::closeEvent(QCloseEvent *event)
{
    // OK, Cancel and Escape end the dialog without a close event; what
    // arrives while it is shown comes from the close box.
    if (isVisible())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

QString EditTags(QWidget *parent, const QString &tags)
{
    TfrmDLGTagEdit dialog(parent);
    dialog.SetTags(tags);
    if (dialog.exec() != QDialog::Accepted)
        return tags;
    return TagEditorResult(dialog.Entries());
}
