/*
 * Gives the item editors their common behaviour: shared fields, history lists, the edited mark,
 * the question before throwing changes away and the panel with another user's changes. A derived
 * dialog builds its widgets, calls BindCommonFields to find them by object name, and then fills
 * them through SetCommonFields and reads them through CommonFields. A control the dialog lacks is
 * null and is passed over. FFilling separates changes made by the program from those of the user,
 * and FEdited decides whether reject asks. Changes taken from the other user go into a control
 * where one shows the field, and otherwise wait in FTaken until TakeTakenFields puts them into the
 * section.
 */
#include "items/uItemDialog.h"
#include "common/uFormPlacement.h"
#include "common/uSettingWrite.h"

#include "common/uAsk.h"
#include "common/uColorButton.h"
#include "config/uConfig.h"
#include "document/uDocumentLayout.h"
#include "document/uStoredWords.h"
#include "dialogs/uDLGTagEdit.h"
#include "common/uDropDownCombo.h"
#include "common/uFieldKeys.h"
#include "common/uOpening.h"
#include "items/uScrapList.h"
#include "config/uShellState.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Copies a stored header into the form the dialog shows. The associated address and mail are not
// part of it, so a caller that uses them sets them on its own.
TItemCommonFields CommonFieldsOf(const TItemHeader &h)
{
    TItemCommonFields f;
    f.Title = h.Title;
    f.Author = h.Author;
    f.Subject = h.Subject;
    f.Summary = h.Summary;
    f.Tags = h.Tags;
    f.Folder = h.Folder;
    f.CreatedBy = h.CreatedBy;
    f.CreatedDate = h.CreatedDate;
    f.ModifiedBy = h.ModifiedBy;
    f.ModifiedDate = h.ModifiedDate;
    TColor color = clWindowText;
    // A colour text that cannot be read leaves f.ForeColor at its default rather than at whatever
    // the conversion left behind. The background follows the same rule.
    if (TryStringToColor(h.ForeColor, color))
        f.ForeColor = color;
    color = clWindow;
    if (TryStringToColor(h.BackColor, color))
        f.BackColor = color;
    return f;
}

// The way back from CommonFieldsOf. The created and modified stamps are left out, since the dialog
// shows them read-only, and h keeps its own.
void TakeCommonFields(TItemHeader &h, const TItemCommonFields &f)
{
    h.Title = f.Title;
    h.Author = f.Author;
    h.Subject = f.Subject;
    h.Summary = f.Summary;
    h.Tags = f.Tags;
    h.Folder = f.Folder;
    h.ForeColor = ColorToString(f.ForeColor);
    h.BackColor = ColorToString(f.BackColor);
}

TItemDialog::TItemDialog(QWidget *parent) : QDialog(parent)
{
    connect(this, &QDialog::finished, this, &TItemDialog::AddTypedToHistories);
}

void TItemDialog::AddTypedToHistories()
{
    // After OK and after Cancel the texts typed join their history lists,
    // in one write of the configuration.
    QList<std::pair<QString, QString>> typed;
    // The box is tested because an entry may outlive its widget; the texts are collected first and
    // stored together below.
    for (const THistory &history : std::as_const(FHistories))
        if (history.Box)
            typed.append({history.List, history.Box->currentText()});
    StoreSettings([&] { AddToHistories(Shell().ConfigPath, typed); });
}

// Puts a field on the list that eventFilter consults when Tab is pressed. Null is accepted, so a
// caller may pass the result of a lookup unchecked.
void TItemDialog::WatchTabToMemo(QLineEdit *field)
{
    if (!field)
        return;
    FTabToMemo.append(field);
    field->installEventFilter(this);
}

void TItemDialog::BindHistory(QComboBox *box, const QString &list)
{
    if (!box)
        return;
    FHistories.append({box, list});
    FillHistory(box, list);
    // The list is read again each time it drops down, so it shows the entries the configuration
    // holds at that moment.
    if (auto *drop = qobject_cast<TDropDownComboBox *>(box))
        connect(drop, &TDropDownComboBox::DropDown, this, [this, box, list] { FillHistory(box, list); });
}

// Call this once, after the widgets exist: the fields are looked up by object name, and a second
// call would connect the signals twice. "memo" is the body text or a widget that contains it.
void TItemDialog::BindCommonFields(QWidget *memo)
{
    FTitle = findChild<QLineEdit *>(QStringLiteral("txtTitle"));
    FAuthor = findChild<QLineEdit *>(QStringLiteral("txtAuthor"));
    FSummary = findChild<QLineEdit *>(QStringLiteral("txtSummary"));
    FTags = findChild<QLineEdit *>(QStringLiteral("txtTags"));
    FURL = findChild<QLineEdit *>(QStringLiteral("txtAssociatedURL"));
    FEMail = findChild<QLineEdit *>(QStringLiteral("txtAssociatedEMAIL"));
    FSubject = findChild<QComboBox *>(QStringLiteral("cboSubject"));
    FFolder = findChild<QComboBox *>(QStringLiteral("cboFolder"));
    FFore = findChild<TColorButton *>(QStringLiteral("cbFGColor"));
    FBack = findChild<TColorButton *>(QStringLiteral("cbBGColor"));
    FCreatedBy = findChild<QLineEdit *>(QStringLiteral("txtCreatedBy"));
    FCreatedDate = findChild<QLineEdit *>(QStringLiteral("txtCreatedDate"));
    FModifiedBy = findChild<QLineEdit *>(QStringLiteral("txtModifiedBy"));
    FModifiedDate = findChild<QLineEdit *>(QStringLiteral("txtModifiedDate"));
    FMemo = memo;
    if (auto *buttons = findChild<QDialogButtonBox *>(QStringLiteral("btnsOKCancel"))) {
        FOK = buttons->button(QDialogButtonBox::Ok);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        // Cancel goes through TItemDialog::reject, which asks before typed changes are lost.
        connect(buttons, &QDialogButtonBox::rejected, this, &TItemDialog::reject);
        if (FOK)
            FOK->setText(tr("&OK"));
        if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setText(tr("&Cancel"));
        ConfirmWithCtrlEnter(FOK);
    }

    for (QLineEdit *admin : {FCreatedBy.data(), FCreatedDate.data(), FModifiedBy.data(), FModifiedDate.data()})
        if (admin)
            admin->setReadOnly(true);
    LookReadOnly(this);
    MakeDateFieldsOneTabStop(this);
    // textChanged also reports texts set by the program, so OK follows the title when the dialog
    // is filled as well as when the user types.
    if (FTitle)
        connect(FTitle, &QLineEdit::textChanged, this, &TItemDialog::UpdateOK);
    // Tags are upper case as they are typed.
    if (FTags)
        connect(FTags, &QLineEdit::textEdited, this, [this](const QString &text) {
            const QString upper = text.toUpper();
            // setText does not emit textEdited, so this handler does not call itself. It does move
            // the cursor to the end, hence the restored position: a "d" typed after the "A" of
            // "ABC" leaves the cursor at 2 instead of 4.
            if (upper != text) {
                const int at = FTags->cursorPosition();
                FTags->setText(upper);
                FTags->setCursorPosition(at);
            }
        });
    if (auto *button = findChild<QAbstractButton *>(QStringLiteral("btnTagEditor")); button && FTags)
        connect(button, &QAbstractButton::clicked, this, [this] {
            const QString tags = EditTags(this, FTags->text());
            // A null result leaves the tags alone, while an empty one that is not null clears
            // them.
            if (!tags.isNull() && tags != FTags->text()) {
                FTags->setText(tags.toUpper());
                // Needed here because WatchEdits listens to textEdited, which setText does not
                // emit.
                MarkEdited();
            }
        });
    if (auto *button = findChild<QAbstractButton *>(QStringLiteral("btnAssocURL")); button && FURL)
        connect(button, &QAbstractButton::clicked, this, [this] { OpenAddress(FURL->text()); });
    if (auto *button = findChild<QAbstractButton *>(QStringLiteral("btnAssocEMAIL")); button && FEMail)
        connect(button, &QAbstractButton::clicked, this, [this] { OpenMail(FEMail->text()); });
    for (QLineEdit *tabToMemo : {FTags.data(), FURL.data(), FEMail.data()})
        WatchTabToMemo(tabToMemo);

    // The boxes get their lists before WatchEdits connects to them below, and FillHistory sets
    // FFilling in any case, so filling them is no edit.
    BindHistory(FSubject, Cfg::SubjectHistory);
    BindHistory(FFolder, Cfg::FolderHistory);

    for (QWidget *w : {static_cast<QWidget *>(FTitle.data()), static_cast<QWidget *>(FAuthor.data()),
                       static_cast<QWidget *>(FSummary.data()), static_cast<QWidget *>(FTags.data()),
                       static_cast<QWidget *>(FURL.data()), static_cast<QWidget *>(FEMail.data()),
                       static_cast<QWidget *>(FSubject.data()), static_cast<QWidget *>(FFolder.data()),
                       static_cast<QWidget *>(FFore.data()), static_cast<QWidget *>(FBack.data()), memo})
        WatchEdits(w);
    // Sets the first state of OK, as no title change has been reported yet.
    UpdateOK();
}

// Connects the signal that fits the kind of widget to the edited mark. textEdited of a line edit
// reports just the user's typing; the other signals can also follow a change by the program, which
// is why FFilling is tested.
void TItemDialog::WatchEdits(QWidget *widget)
{
    if (!widget)
        return;
    auto edited = [this] {
        if (!FFilling)
            MarkEdited();
    };
    // A widget of no known kind is taken as a container, and the memos inside it are watched.
    // Memos added to it later are not.
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        connect(line, &QLineEdit::textEdited, this, edited);
    else if (auto *box = qobject_cast<QComboBox *>(widget))
        connect(box, &QComboBox::currentTextChanged, this, edited);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
        connect(memo, &QPlainTextEdit::textChanged, this, edited);
    else if (auto *color = qobject_cast<TColorButton *>(widget))
        connect(color, &TColorButton::ColorChanged, this, edited);
    else if (auto *scraps = qobject_cast<TScrapList *>(widget))
        connect(scraps, &TScrapList::ScrapsChanged, this, edited);
    else
        for (QPlainTextEdit *inner : widget->findChildren<QPlainTextEdit *>())
            connect(inner, &QPlainTextEdit::textChanged, this, edited);
}

void TItemDialog::FillHistory(QComboBox *box, const QString &list)
{
    // Clearing the box may wipe what the user typed, so the text is saved here and put back after
    // the list is refilled.
    const QString typed = box->currentText();
    // The former value is restored at the end, so a refill in the middle of a larger fill does not
    // end that fill's protection.
    const bool filling = FFilling;
    FFilling = true;
    box->clear();
    box->addItems(SettingList(Shell().ConfigPath, list));
    box->setCurrentText(typed);
    FFilling = filling;
}

// Fills the shared controls and makes the result the unchanged state. A derived dialog fills its
// own watched widgets before this call, because edits marked up to here are forgotten.
void TItemDialog::SetCommonFields(const TItemCommonFields &f)
{
    FFilling = true;
    auto set = [](QLineEdit *edit, const QString &text) {
        if (edit)
            edit->setText(text);
    };
    set(FTitle, f.Title);
    set(FAuthor, f.Author);
    set(FSummary, f.Summary);
    set(FTags, f.Tags.toUpper());
    set(FURL, f.AssociatedURL);
    set(FEMail, f.AssociatedEMAIL);
    set(FCreatedBy, f.CreatedBy);
    set(FCreatedDate, f.CreatedDate);
    set(FModifiedBy, f.ModifiedBy);
    set(FModifiedDate, f.ModifiedDate);
    if (FSubject)
        FSubject->setCurrentText(f.Subject);
    if (FFolder)
        FFolder->setCurrentText(f.Folder);
    if (FFore)
        FFore->SetColor(f.ForeColor);
    if (FBack)
        FBack->SetColor(f.BackColor);
    FFilling = false;
    // Without this, changes marked before or during the fill would make Cancel ask although the
    // user typed nothing.
    FEdited = false;
    UpdateOK();
}

// Reads the shared controls as they stand. A missing text control gives an empty text, which
// TakeCommonFields would then copy over the header's value.
TItemCommonFields TItemDialog::CommonFields() const
{
    TItemCommonFields f;
    auto get = [](const QLineEdit *edit) { return edit ? edit->text() : QString(); };
    f.Title = get(FTitle);
    f.Author = get(FAuthor);
    f.Summary = get(FSummary);
    f.Tags = get(FTags).toUpper();
    f.AssociatedURL = get(FURL);
    f.AssociatedEMAIL = get(FEMail);
    f.CreatedBy = get(FCreatedBy);
    f.CreatedDate = get(FCreatedDate);
    f.ModifiedBy = get(FModifiedBy);
    f.ModifiedDate = get(FModifiedDate);
    f.Subject = FSubject ? FSubject->currentText() : QString();
    f.Folder = FFolder ? FFolder->currentText() : QString();
    // Without a colour button the default of TItemCommonFields remains.
    if (FFore)
        f.ForeColor = FFore->Color();
    if (FBack)
        f.BackColor = FBack->Color();
    return f;
}

void TItemDialog::UpdateOK()
{
    // A title of blanks alone counts as empty and disables OK. A dialog without a title field
    // keeps OK enabled.
    if (FOK)
        FOK->setEnabled(!FTitle || !FTitle->text().trimmed().isEmpty());
}

QString TItemDialog::ThrowAwayQuestion() const
{
    return tr("Throw away the changes you typed?");
}

void TItemDialog::reject()
{
    // An unedited dialog closes without a question. Esc and the window's close button lead here
    // too, as QDialog calls reject for both.
    if (FEdited && AskYesNo(ThrowAwayQuestion(), {.DefaultNo = true}) != mrYes)
        return; // the dialog stays open with what was typed
    QDialog::reject();
}

// Shows the other user's value in the control for that field and returns whether it could. On
// false the control is unchanged, and the "Take Theirs" handler keeps the change in FTaken
// instead.
bool TItemDialog::SetCommonField(const TFieldChange &change)
{
    const QString &field = change.Field;
    if (change.Lines) {
        // The body text: the memo the kind shows.
        if (field.compare(Doc::ContentLines, Qt::CaseInsensitive) != 0 || !FMemo)
            return false;
        // The bound memo may be the text edit itself or a widget around it, so the inner one is
        // looked for second.
        auto *memo = qobject_cast<QPlainTextEdit *>(FMemo.data());
        if (!memo)
            memo = FMemo->findChild<QPlainTextEdit *>();
        if (!memo)
            return false;
        memo->setPlainText(change.Theirs);
        return true;
    }
    auto is = [&field](const QString &key) { return field.compare(key, Qt::CaseInsensitive) == 0; };
    const std::pair<const QString *, QLineEdit *> lines[] = {
        {&Doc::Title, FTitle},     {&Doc::Author, FAuthor}, {&Doc::Summary, FSummary},
        {&Doc::Tags, FTags},       {&Doc::AssociatedURL, FURL}, {&Doc::AssociatedEMAIL, FEMail}};
    for (const auto &[key, edit] : lines)
        if (is(*key)) {
            // The field is known but this dialog has no control for it. That counts as not shown,
            // so the value is not lost without notice.
            if (!edit)
                return false;
            // Tags are put in upper case as they are when typed, since setText does not run the
            // handler that does it.
            edit->setText(is(Doc::Tags) ? change.Theirs.toUpper() : change.Theirs);
            return true;
        }
    const std::pair<const QString *, QComboBox *> boxes[] = {{&Doc::Subject, FSubject}, {&Doc::Folder, FFolder}};
    for (const auto &[key, box] : boxes)
        if (is(*key)) {
            if (!box)
                return false;
            box->setCurrentText(change.Theirs);
            return true;
        }
    const std::pair<const QString *, TColorButton *> colors[] = {{&Doc::ForeColor, FFore}, {&Doc::BackColor, FBack}};
    for (const auto &[key, button] : colors)
        if (is(*key)) {
            // The starting value is what a removed colour becomes: window text for the foreground,
            // window for the background.
            TColor color = is(Doc::ForeColor) ? clWindowText : clWindow;
            // A colour they set but that cannot be read returns false before the button is
            // touched. For a removed colour no text is parsed.
            if (!button || (!change.Gone && !TryStringToColor(change.Theirs, color)))
                return false;
            button->SetColor(color);
            return true;
        }
    return false;
}

// Builds the panel that lists each field the other user changed, with a button to take their
// value. It can be called again with a newer list while the dialog is open.
void TItemDialog::ShowTheirChanges(const QString &by, const QString &at, const QList<TFieldChange> &changes)
{
    // The former panel goes first, so two calls do not leave two panels in the dialog.
    delete FTheirChanges;
    if (changes.isEmpty()) {
        // With no changes left, fields taken earlier are forgotten too, and TakeTakenFields then
        // has nothing to write.
        FTaken.clear();
        return;
    }
    // A field they changed again asks for a fresh choice.
    FTaken.removeIf([&changes](const TFieldChange &taken) {
        // Matches by field name without regard to case. If Priority was taken and the new list
        // names it again, that choice is dropped, while other taken fields stay.
        return std::any_of(changes.cbegin(), changes.cend(), [&taken](const TFieldChange &change) {
            return change.Field.compare(taken.Field, Qt::CaseInsensitive) == 0;
        });
    });
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnlTheirChanges"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto *outer = new QVBoxLayout(panel);
    outer->setContentsMargins(0, 0, 0, 0);
    // Many changed fields scroll: OK and Cancel stay on a small screen.
    auto *scroll = new QScrollArea(panel);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Nine text lines, but at least 120 pixels: a font height of 16 gives 144, and one of 10 gives
    // 120 instead of 90.
    scroll->setMaximumHeight(std::max(120, fontMetrics().height() * 9));
    auto *fields = new QWidget(scroll);
    scroll->setWidget(fields);
    outer->addWidget(scroll);
    auto *grid = new QGridLayout(fields);
    const QString who = by.isEmpty() ? tr("Another user") : by;
    auto *heading = new QLabel(at.isEmpty() ? tr("%1 changed these fields since you opened the item:").arg(who)
                                            : tr("%1 changed these fields at %2 since you opened the item:").arg(who, at),
                               panel);
    heading->setWordWrap(true);
    // The scroll area is already in the layout, so the heading is inserted at 0 to stand above it.
    outer->insertWidget(0, heading);
    int row = 0;
    for (const TFieldChange &change : changes) {
        // This label is rich text for the bold name, so the field name has to be escaped.
        auto *name = new QLabel(QStringLiteral("<b>%1</b>").arg(change.Field.toHtmlEscaped()), fields);
        // Only the first line is shown in the panel; the tooltip carries the whole text.
        QString shown = change.Gone ? tr("(removed)") : change.Theirs.section(QLatin1Char('\n'), 0, 0);
        // Just the shown text is converted. The change itself keeps the stored word, and that is
        // what gets taken.
        if (!change.Gone && change.Field.compare(Doc::Priority, Qt::CaseInsensitive) == 0)
            shown = ShownWord(shown);
        // More than 60 characters are cut to 60 and get dots. A body text of several lines gets
        // them however short it is: "ab" above "cd" shows as "ab...".
        if (shown.size() > 60 || (change.Lines && change.Theirs.contains(QLatin1Char('\n'))))
            shown = shown.left(60) + QStringLiteral("...");
        auto *value = new QLabel(fields);
        // Their text may look like markup; as plain text it appears as it was typed.
        value->setTextFormat(Qt::PlainText);
        value->setText(shown);
        value->setToolTip(change.Theirs.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        auto *take = new QPushButton(tr("Take Theirs"), fields);
        take->setObjectName(QStringLiteral("btnTakeTheirs") + change.Field);
        // Push buttons in a dialog are auto-default, so Enter in the dialog could otherwise press
        // this one.
        take->setAutoDefault(false);
        // The change is captured by value, since the click comes long after the list passed in may
        // be gone.
        connect(take, &QPushButton::clicked, this, [this, change, take] {
            const bool shown = SetCommonField(change);
            if (!shown)
                FTaken.append(change); // no control here shows it: written as theirs on OK
            // Marked by hand: a change kept in FTaken touches no widget, and setText on a line
            // edit does not count as typing.
            MarkEdited();
            // One click is enough, and a second would append the same change to FTaken again.
            take->setEnabled(false);
            take->setText(shown ? tr("Taken") : tr("Taken (stored on OK)"));
        });
        grid->addWidget(name, row, 0);
        grid->addWidget(value, row, 1);
        grid->addWidget(take, row, 2);
        ++row;
    }
    auto *hint = new QLabel(tr("OK asks again while their change to a field would be replaced."), panel);
    hint->setWordWrap(true);
    outer->addWidget(hint);
    grid->setColumnStretch(1, 1);
    // In a box layout the panel goes to the top, above the fields; in another layout it is simply
    // added.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()))
        box->insertWidget(0, panel);
    else if (layout())
        layout()->addWidget(panel);
    FTheirChanges = panel;
    // showEvent fits the dialog when it opens. If it is already open, the panel has made it taller
    // and it has to be fitted again here.
    if (isVisible())
        FitOnScreen(this);
}

// Puts the taken values that no control shows into the section about to be written. Those with a
// control are left out, as they are read with the other fields.
void TItemDialog::TakeTakenFields(TItemSection &section) const
{
    for (const TFieldChange &change : FTaken)
        TakeTheirs(section, change);
}

bool TItemDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Just a plain Tab is caught, so Shift+Tab still goes back. The type is tested first because
    // the casts hold for key events alone.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Tab
        && static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier && FMemo
        && FTabToMemo.contains(watched)) {
        QWidget *target = FMemo;
        // If the memo is a container, the focus goes to the text edit inside it, where the user
        // can type.
        if (auto *inner = FMemo->findChild<QPlainTextEdit *>())
            target = inner;
        target->setFocus(Qt::TabFocusReason);
        // The key ends here; passed on, it would move the focus once more.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TItemDialog::showEvent(QShowEvent *event)
{
    // A spontaneous event comes from the window system, for example when a minimised window
    // returns, and then the user's size and position are left alone.
    if (!event->spontaneous())
        FitOnScreen(this); // OK and Cancel stay on a small screen
    QDialog::showEvent(event);
    // The title has the focus unless the caller gave it to another field.
    if (FTitle && !focusWidget())
        FTitle->setFocus();
}
