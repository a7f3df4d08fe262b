/*
 * Builds an editor for marked-up text with two tabs: the plain text, and a preview made from it
 * each time that tab is opened. Commands from the markup tables become actions owned by the
 * editor, are found again by object name for the context menu, and share WrapSelection to put
 * markup around the selection. Link targets come from the document at FDocumentPath, which is read
 * afresh for each link dialog and each clicked target, so changes in the file are seen the next
 * time.
 */
#include "items/uMarkupEditor.h"

#include "storage/uBigIni.h"
#include "dialogs/uDLGMakeLink.h"
#include "document/uDocumentLayout.h"
#include "document/uDocumentRows.h"
#include "common/uIcons.h"
#include "markup/uMarkup.h"
#include "common/uOpening.h"
#include "common/uPageViewer.h"
#include "common/uSeams.h"
#include "common/uWarning.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

QAction *MakeAction(QWidget *owner, QPlainTextEdit *memo, const char *name, const QString &caption,
                    const char *shortcut)
{
    auto *action = new QAction(caption, owner);
    action->setObjectName(QLatin1String(name));
    // The toolbar shows the picture; the caption and the key are its tooltip.
    action->setIcon(CommandIcon(action->objectName()));
    // The ampersand marks a menu's access key and would show as text in a tooltip: "Cu&t" with
    // "Ctrl+X" becomes "Cut (Ctrl+X)" where the platform writes keys that way.
    QString tip = caption;
    tip.remove(QLatin1Char('&'));
    if (shortcut && *shortcut) {
        action->setShortcut(QKeySequence(QLatin1String(shortcut)));
        tip += QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
    }
    action->setToolTip(tip);
    // Only while the memo has the focus: Ctrl+C in the title copies the title.
    action->setShortcutContext(Qt::WidgetShortcut);
    // A widget shortcut works only through a widget the action was added to, so without this the
    // key would do nothing; owner only owns the action and lets Command find it.
    memo->addAction(action);
    return action;
}

} // namespace

TMarkupEditor::TMarkupEditor(QWidget *parent) : QWidget(parent)
{
    tbNotes = new QToolBar(this);
    tbNotes->setObjectName(QStringLiteral("tbNotes"));
    tbNotes->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbNotes->setIconSize(QSize(16, 16));
    pcEditor = new QTabWidget(this);
    pcEditor->setObjectName(QStringLiteral("pcEditor"));
    pcEditor->setTabPosition(QTabWidget::South);
    memContent = new QPlainTextEdit(this);
    memContent->setObjectName(QStringLiteral("memContent"));
    memContent->setLineWrapMode(QPlainTextEdit::NoWrap);
    memContent->setTabChangesFocus(false);
    QFont big = memContent->font();
    big.setPointSize(big.pointSize() + 2);
    memContent->setFont(big);
    htmPreview = new TPageViewer(this);
    htmPreview->setObjectName(QStringLiteral("htmPreview"));
    auto *editorPage = new QWidget(this);
    auto *editorLayout = new QVBoxLayout(editorPage);
    editorLayout->setContentsMargins(0, 0, 0, 0);
    editorLayout->addWidget(tbNotes);
    editorLayout->addWidget(memContent, 1);
    // The order of the two pages counts: the tooltips and the currentChanged handler below refer
    // to the editor as 0 and the preview as 1.
    pcEditor->addTab(editorPage, style()->standardIcon(QStyle::SP_FileDialogContentsView), QString());
    pcEditor->addTab(htmPreview, style()->standardIcon(QStyle::SP_FileDialogInfoView), QString());
    pcEditor->setTabToolTip(0, tr("Edit"));
    pcEditor->setTabToolTip(1, tr("Preview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pcEditor);

    // Clipboard commands first, then the formatting table, then the link.
    QAction *cut = MakeAction(this, memContent, "actEditCut", tr("Cu&t"), "Ctrl+X");
    QAction *copy = MakeAction(this, memContent, "actEditCopy", tr("&Copy"), "Ctrl+C");
    QAction *paste = MakeAction(this, memContent, "actEditPaste", tr("&Paste"), "Ctrl+V");
    connect(cut, &QAction::triggered, memContent, &QPlainTextEdit::cut);
    connect(copy, &QAction::triggered, memContent, &QPlainTextEdit::copy);
    connect(paste, &QAction::triggered, memContent, &QPlainTextEdit::paste);
    tbNotes->addActions({cut, copy, paste});
    tbNotes->addSeparator();
    int n = 0;
    for (const TMarkupCommand &c : MarkupCommands()) {
        QAction *action = MakeAction(this, memContent, c.Action, tr(c.Caption), c.Shortcut);
        const QString before = QLatin1String(c.Before), after = QLatin1String(c.After);
        const bool replace = c.ReplacesSelection;
        connect(action, &QAction::triggered, this, [this, before, after, replace] { WrapSelection(before, after, replace); });
        // Groups: style, alignment, headings, others.
        if (n == 3 || n == 6 || n == 11)
            tbNotes->addSeparator();
        tbNotes->addAction(action);
        ++n;
    }
    // These get no toolbar button; adding them to the memo in MakeAction is what makes their keys
    // work.
    for (const TMarkupCommand &c : ExtraMarkupCommands()) {
        QAction *action = MakeAction(this, memContent, c.Action, tr(c.Caption), c.Shortcut);
        const QString before = QLatin1String(c.Before), after = QLatin1String(c.After);
        connect(action, &QAction::triggered, this, [this, before, after] { WrapSelection(before, after); });
    }
    QAction *link = MakeAction(this, memContent, "actOtherLink", tr("Create Link"), "Ctrl+Shift+L");
    connect(link, &QAction::triggered, this, &TMarkupEditor::actOtherLinkExecute);
    tbNotes->addSeparator();
    tbNotes->addAction(link);

    popEdit = new QMenu(this);
    popEdit->setObjectName(QStringLiteral("popEdit"));
    popEdit->addActions({cut, copy, paste});
    popEdit->addSeparator();
    // Command finds only actions that exist already, so the menu has to be built after both loops;
    // the names must match those in the tables, as an unknown one gives a null pointer.
    popEdit->addActions({Command(QStringLiteral("actFormatBold")), Command(QStringLiteral("actFormatItalic")),
                         Command(QStringLiteral("actFormatUnderline"))});
    QMenu *align = popEdit->addMenu(tr("&Align"));
    align->addActions({Command(QStringLiteral("actAlignLeft")), Command(QStringLiteral("actAlignCenter")),
                       Command(QStringLiteral("actAlignRight"))});
    QMenu *headings = popEdit->addMenu(tr("&Headings"));
    headings->addActions({Command(QStringLiteral("actHeadingTitle")), Command(QStringLiteral("actHeadingScene")),
                          Command(QStringLiteral("actHeading01")), Command(QStringLiteral("actHeading02")),
                          Command(QStringLiteral("actHeading03")), Command(QStringLiteral("actHeading04"))});
    QMenu *others = popEdit->addMenu(tr("&Others"));
    others->addActions({Command(QStringLiteral("actFormatQuote")), Command(QStringLiteral("actFormatMonospace")),
                        Command(QStringLiteral("actOtherSpeech")), Command(QStringLiteral("actOtherThought")), link});
    popEdit->addAction(Command(QStringLiteral("actOtherBreak")));
    memContent->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memContent, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { popEdit->exec(memContent->mapToGlobal(at)); });

    connect(pcEditor, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1)
            ShowPreview();
    });
    connect(htmPreview, &QTextBrowser::anchorClicked, this, &TMarkupEditor::htmPreviewHotClick);
}

QAction *TMarkupEditor::Command(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TMarkupEditor::SetLines(const QStringList &lines)
{
    memContent->setPlainText(lines.join(QLatin1Char('\n')));
}

QStringList TMarkupEditor::Lines() const
{
    const QString text = memContent->toPlainText();
    // Splitting an empty text would give one empty line, so no text is returned as no lines. A
    // list holding a single empty line therefore comes back empty after SetLines and Lines.
    if (text.isEmpty())
        return {};
    return text.split(QLatin1Char('\n'));
}

void TMarkupEditor::WrapSelection(const QString &before, const QString &after, bool replace)
{
    QTextCursor cursor = memContent->textCursor();
    // With replace the selected text is dropped and only before and after go in. selectedText
    // marks line ends with U+2029, which insertText turns back into line breaks, so a selection
    // over several lines keeps them.
    const QString selected = replace ? QString() : cursor.selectedText();
    // insertText removes the selection first. With "one" selected, before "<" and after ">" give
    // "<one>" with the cursor behind it; with nothing selected the result is "<>".
    cursor.insertText(before + selected + after);
    memContent->setTextCursor(cursor);
}

void TMarkupEditor::actOtherLinkExecute()
{
    if (FDocumentPath.isEmpty())
        return;
    TfrmDLGLink dialog(this);
    // The list is read before the dialog is shown, so an unreadable file brings up its error and
    // no empty dialog.
    try {
        // One reading of the document for the whole list.
        const TBigIniFile ini(FDocumentPath);
        const TTitledItems targets = ReadContentItemsOfType(ini, IsMarkupKind);
        dialog.SetTargets(targets.IDs, targets.Titles);
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot open"), FDocumentPath, e.Reason());
        return;
    }
    if (!RunModal(dialog) || dialog.ChosenID().isEmpty())
        return;
    QTextCursor cursor = memContent->textCursor();
    cursor.insertText(LinkMarkup(dialog.ChosenID(), cursor.selectedText()));
    memContent->setTextCursor(cursor);
}

void TMarkupEditor::ShowPreview()
{
    htmPreview->SetBaseFolder(FDocumentPath.isEmpty() ? QString() : QFileInfo(FDocumentPath).absolutePath());
    // FTitle is asked at each preview, so the page carries the title as it is then; when no FTitle
    // is set the title is empty.
    htmPreview->ShowPage(PreviewPage(FTitle ? FTitle() : QString(), Lines()));
}

QString TMarkupEditor::TargetTitle(const QString &target) const
{
    if (FDocumentPath.isEmpty())
        return QString();
    try {
        const TBigIniFile ini(FDocumentPath);
        const TItemPage page = ReadItemPage(ini, LinkTargetID(target));
        // An item the document does not list gives an empty title, the same answer as for no
        // document or an unreadable one.
        return page.Listed ? page.Title : QString();
    } catch (const EInOutError &) {
        return QString(); // the message names the id alone
    }
}

void TMarkupEditor::htmPreviewHotClick(const QUrl &link)
{
    // A link to an item only brings up a message about it; an address is opened, and any other
    // kind of click does nothing.
    const TLinkClick click = ClassifyLinkClick(TPageViewer::HrefOf(link), false);
    if (click.Kind == TLinkClick::ShowTarget)
        ShowInformation(QStringLiteral("Orlimo"), LinkTargetMessage(click.Target, TargetTitle(click.Target)));
    else if (click.Kind == TLinkClick::OpenAddress)
        OpenAddress(click.Target, true);
}
