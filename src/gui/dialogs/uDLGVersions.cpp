/*
 * Compares a document with one of its backups or conflicted copies and takes over the items the
 * user ticks. ListVersions fills the box of versions, cbVersionChange opens the chosen one beside
 * the document and lists what differs, and the current row's two texts are shown side by side.
 * btnTakeClick writes the ticked items and then has the list built again from the files. FOther,
 * FDocument and FFound belong together: they are emptied and refilled in cbVersionChange, and the
 * rows only hold indexes into FFound.
 */
#include "dialogs/uDLGVersions.h"

#include "ui_uDLGVersions.h"
#include "common/uFormPlacement.h"
#include "common/uWarning.h"
#include "config/uConfig.h"
#include "document/uBackup.h"
#include "document/uClock.h"
#include "document/uStoredWords.h"
#include "document/uKeptBackups.h"
#include "document/uSystemInfo.h"
#include "document/uValueText.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>

namespace {

// The row's position in FFound, kept on the row so that finding its item does not depend on where
// the row stands.
constexpr int IndexRole = Qt::UserRole + 1;

// A free function has no tr() of its own, so it borrows the dialog's and with it the dialog's
// translation context.
QString ItemCount(int n)
{
    return n == 1 ? TfrmDLGVersions::tr("1 item") : TfrmDLGVersions::tr("%1 items").arg(n);
}

// One side of an item's lines as aligned with the other: a line that
// differs from the one beside it highlighted, an empty row where this side
// has no such line.
QString SideHtml(const QList<std::pair<QString, QString>> &pairs, bool first)
{
    QString html = QStringLiteral("<pre style=\"margin:0\">");
    for (const auto &[a, b] : pairs) {
        // A null text means this side has no such line. Each pair still gives one row on either
        // side, which keeps the panes level. For "Title=New" beside a null text, one pane marks
        // the text and the other marks only the space before the closing span, without which there
        // would be nothing to colour. Escaping keeps a "<" in the document from being read as
        // markup.
        const QString &mine = first ? a : b;
        const QString text = mine.isNull() ? QString() : mine.toHtmlEscaped();
        html += a == b ? text : QStringLiteral("<span style=\"background:#fff2b3\">") + text + QStringLiteral(" </span>");
        html += QLatin1Char('\n');
    }
    return html + QStringLiteral("</pre>");
}

} // namespace

TfrmDLGVersions::TfrmDLGVersions(TMode mode, const QString &path, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDLGVersions>()), FMode(mode), FFileName(path)
{
    ui->setupUi(this);
    KeepOnScreen(this);
    const QString name = QFileInfo(path).fileName();
    if (mode == TMode::Merge) {
        setWindowTitle(tr("Merge Conflicted Copy - %1").arg(name));
        ui->lblVersion->setText(tr("&Copy:"));
        ui->lblThere->setText(tr("In the copy"));
        ui->btnTake->setText(tr("&Merge Ticked"));
    } else {
        setWindowTitle(tr("Restore From Backup - %1").arg(name));
    }
    ui->lvVersions->header()->setSectionResizeMode(ColTitle, QHeaderView::Stretch);
    ui->lvVersions->header()->setStretchLastSection(false);
    // Column -1 means no sorting: the rows keep the order in which FFound lists them.
    ui->lvVersions->sortByColumn(-1, Qt::AscendingOrder);
    connect(ui->cbVersion, &QComboBox::currentIndexChanged, this, &TfrmDLGVersions::cbVersionChange);
    connect(ui->lvVersions, &QTreeWidget::currentItemChanged, this, &TfrmDLGVersions::lvVersionsCurrentChanged);
    connect(ui->btnAll, &QPushButton::clicked, this, &TfrmDLGVersions::btnAllClick);
    connect(ui->btnNone, &QPushButton::clicked, this, &TfrmDLGVersions::btnNoneClick);
    connect(ui->btnTake, &QPushButton::clicked, this, &TfrmDLGVersions::btnTakeClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // The two sides scroll together, line beside line.
    for (auto [from, to] : {std::pair{ui->memHere, ui->memThere}, std::pair{ui->memThere, ui->memHere}}) {
        // Each bar drives the other without an endless loop, because valueChanged is only sent
        // when the value really changes.
        connect(from->verticalScrollBar(), &QScrollBar::valueChanged, to->verticalScrollBar(), &QScrollBar::setValue);
        connect(from->horizontalScrollBar(), &QScrollBar::valueChanged, to->horizontalScrollBar(), &QScrollBar::setValue);
    }
    ListVersions();
}

TfrmDLGVersions::~TfrmDLGVersions() = default;

void TfrmDLGVersions::ListVersions()
{
    // Adding the first entry would select it and run cbVersionChange while the box is still being
    // filled. The call at the end does this once, also for an empty box, whose index of -1 leads
    // to the message that there is nothing to show.
    const QSignalBlocker block(ui->cbVersion);
    ui->cbVersion->clear();
    if (FMode == TMode::Merge) {
        for (const QString &copy : ConflictedCopiesOf(FFileName))
            ui->cbVersion->addItem(QFileInfo(copy).fileName(), copy);
    } else {
        const QString beside = BackupPath(FFileName);
        const QFileInfo besideInfo(beside);
        // The backup beside the document comes first when it exists, and so is the one selected at
        // the start. Each entry carries its path as data, which cbVersionChange opens.
        if (besideInfo.isFile())
            ui->cbVersion->addItem(tr("%1 (beside the document, %2)")
                                       .arg(DateTimeToText(besideInfo.lastModified()), besideInfo.fileName()),
                                   beside);
        for (const TKeptBackup &kept : KeptBackupsOf(FFileName))
            ui->cbVersion->addItem((kept.ConflictedCopy ? tr("%1 (a merged conflicted copy, kept, %2)")
                                                        : tr("%1 (kept, %2)"))
                                       .arg(DateTimeToText(kept.Time.toLocalTime()),
                                            QLocale().formattedDataSize(kept.Size)),
                                   kept.Path);
    }
    ui->cbVersion->setEnabled(ui->cbVersion->count() > 0);
    cbVersionChange(ui->cbVersion->currentIndex());
}

void TfrmDLGVersions::cbVersionChange(int index)
{
    // The rows go before FFound does, since their stored indexes point into it. The buttons go off
    // here too, so each early return below leaves a dialog with nothing to take.
    ui->lvVersions->clear();
    ui->memHere->clear();
    ui->memThere->clear();
    FFound.clear();
    FOther.reset();
    FDocument.reset();
    ui->btnTake->setEnabled(false);
    ui->btnAll->setEnabled(false);
    ui->btnNone->setEnabled(false);
    const QString name = QFileInfo(FFileName).fileName();
    if (index < 0) {
        ui->lblInfo->setText(FMode == TMode::Merge ? tr("No conflicted copy lies beside %1.").arg(name)
                                                   : tr("There is no backup of %1 yet.").arg(name));
        return;
    }
    // An empty text means success. The document is opened only after the version was, and a
    // failure of either ends up in the same text, so one branch reports both and leaves neither
    // file open.
    QString failure = OpenVersion(ui->cbVersion->itemData(index).toString(), FScratch.path(), FOther);
    if (failure.isEmpty()) {
        try {
            FDocument = std::make_unique<TBigIniFile>(FFileName);
        } catch (const EInOutError &e) {
            failure = e.Message();
        }
    }
    if (!failure.isEmpty()) {
        ui->lblInfo->setText(failure);
        FOther.reset();
        return;
    }
    FFound = FMode == TMode::Merge ? CopyDifferences(*FDocument, *FOther) : BackupDifferences(*FDocument, *FOther);
    QList<QTreeWidgetItem *> rows;
    for (qsizetype i = 0; i < FFound.size(); ++i) {
        const TItemVersion &v = FFound.at(i);
        // Where both sides hold the item, both sides' dates and names.
        const bool both = v.Here.Existed && v.State != TVersionState::TrashedThere
                          && v.State != TVersionState::ErasedThere;
        // Both dates are shown whenever both sides hold the item, even if they are equal; the name
        // below gets its second part only when the two differ.
        const QString modified = both ? tr("%1 (here %2)").arg(v.ModifiedDate, v.Here.ModifiedDate) : v.ModifiedDate;
        const QString who = both && v.Here.ModifiedBy != v.ModifiedBy
                                ? tr("%1 (here %2)").arg(v.ModifiedBy, v.Here.ModifiedBy)
                                : v.ModifiedBy;
        const QString state = v.InTrashThere
                                  ? tr("%1 (in the backup's trash; restored to the list)").arg(VersionStateText(v.State))
                                  : VersionStateText(v.State);
        auto *row = new QTreeWidgetItem(QStringList{v.Title, ShownWord(v.Type), modified, who, state});
        for (int c = ColTitle; c <= ColState; ++c)
            row->setToolTip(c, row->text(c)); // narrow columns cut their text
        // lvVersionsCurrentChanged and Ticked use this index to get back to the item, so FFound
        // must not change while the rows stand.
        row->setData(ColTitle, IndexRole, int(i));
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(ColTitle, v.Proposed ? Qt::Checked : Qt::Unchecked);
        rows.append(row);
    }
    ui->lvVersions->addTopLevelItems(rows);
    // The title takes what the other columns leave, at least a third.
    for (int c = ColKind; c <= ColState; ++c) {
        // Each of the four columns gets at most a sixth of the width: in a list 600 pixels wide
        // that is 100 each and 400 together, which leaves 200 for the title.
        ui->lvVersions->resizeColumnToContents(c);
        ui->lvVersions->setColumnWidth(c, std::min(ui->lvVersions->columnWidth(c), ui->lvVersions->width() / 6));
    }
    if (FFound.isEmpty()) {
        ui->lblInfo->setText(FMode == TMode::Merge ? tr("The copy holds nothing that differs from the document.")
                                                   : tr("Every item of this backup is in the document as it is."));
    } else {
        const QString differ = FFound.size() == 1 ? tr("1 item differs from the document.")
                                                  : tr("%1 items differ from the document.").arg(FFound.size());
        ui->lblInfo->setText(differ + QLatin1Char(' ')
                             + (FMode == TMode::Merge
                                    ? tr("Ticked: what the merge proposes (the newer side of an item changed in both). "
                                         "Items the copy trashed or removed go to the trash here only when ticked.")
                                    : tr("Tick the ones to restore.")));
        // Selecting the first row runs lvVersionsCurrentChanged, which fills the two panes; rows,
        // FFound and both files have to be ready by now.
        ui->lvVersions->setCurrentItem(ui->lvVersions->topLevelItem(0));
    }
    ui->btnTake->setEnabled(!FFound.isEmpty());
    ui->btnAll->setEnabled(!FFound.isEmpty());
    ui->btnNone->setEnabled(!FFound.isEmpty());
}

void TfrmDLGVersions::lvVersionsCurrentChanged(QTreeWidgetItem *current)
{
    // There is no current row while the list is cleared, and FDocument is null from the moment
    // btnTakeClick starts to write. Either way the panes are just emptied.
    if (!current || !FDocument || !FOther) {
        ui->memHere->clear();
        ui->memThere->clear();
        return;
    }
    const QString &id = FFound.at(current->data(ColTitle, IndexRole).toInt()).ID;
    const QStringList here = SectionText(*FDocument, id);
    const QStringList there = SectionText(*FOther, id);
    const QList<std::pair<QString, QString>> pairs = AlignedLines(here, there);
    {
        // Filled apart, then both shown from their start: the panes follow
        // each other's scrolling only once both hold their text.
        const QSignalBlocker hereBar(ui->memHere->verticalScrollBar()), thereBar(ui->memThere->verticalScrollBar());
        // A side without this section gets a note instead of a column of empty marked rows.
        ui->memHere->setHtml(here.isEmpty() ? tr("<i>not in the document</i>") : SideHtml(pairs, true));
        ui->memThere->setHtml(there.isEmpty() ? tr("<i>not in this version</i>") : SideHtml(pairs, false));
    }
    for (QTextEdit *side : {ui->memHere, ui->memThere}) {
        side->moveCursor(QTextCursor::Start);
        side->ensureCursorVisible();
        side->verticalScrollBar()->setValue(0);
        side->horizontalScrollBar()->setValue(0);
    }
}

// Sets all rows alike, also those that were proposed with no tick, such as items the copy trashed.
void TfrmDLGVersions::Tick(bool ticked)
{
    for (int i = 0; i < ui->lvVersions->topLevelItemCount(); ++i)
        ui->lvVersions->topLevelItem(i)->setCheckState(ColTitle, ticked ? Qt::Checked : Qt::Unchecked);
}

void TfrmDLGVersions::btnAllClick()
{
    Tick(true);
}

void TfrmDLGVersions::btnNoneClick()
{
    Tick(false);
}

// Returns copies in list order, so they stay valid when cbVersionChange empties FFound.
QList<TItemVersion> TfrmDLGVersions::Ticked() const
{
    QList<TItemVersion> ticked;
    for (int i = 0; i < ui->lvVersions->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = ui->lvVersions->topLevelItem(i);
        if (row->checkState(ColTitle) == Qt::Checked)
            ticked.append(FFound.at(row->data(ColTitle, IndexRole).toInt()));
    }
    return ticked;
}

void TfrmDLGVersions::btnTakeClick()
{
    const QList<TItemVersion> ticked = Ticked();
    const bool merge = FMode == TMode::Merge;
    // A merge may go on with nothing ticked: no item is chosen, yet the copy is still dealt with
    // and moved to the kept backups.
    if (ticked.isEmpty() && !merge) {
        ShowInformation(windowTitle(), tr("Tick the items to restore."));
        return;
    }
    FDocument.reset(); // the write reads the file afresh under its lock
    int written = 0;
    try {
        // FOther has to stay open, as the items are taken from it. FDocument is closed by now, so
        // every way out from here has to lead to cbVersionChange, directly or through
        // ListVersions, or the panes would have nothing to compare.
        written = TakeVersions(FFileName, *FOther, ticked, ConfigPath(), LoginName(), Now());
    } catch (const EItemConflict &e) {
        ShowMessageBox(tr("Changed meanwhile"), tr("\"%1\" was changed in the document since the list was made. Nothing was written; "
                             "the list is read again.")
                              .arg(e.Found().Title));
        // The rows are built anew, so the user's ticks are replaced by the proposed ones.
        cbVersionChange(ui->cbVersion->currentIndex());
        return;
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot write"), FFileName, e.Reason());
        cbVersionChange(ui->cbVersion->currentIndex());
        return;
    }
    // Adds up over all takes while the dialog is open: 2 items and then 3 make 5. A take that
    // threw does not get here.
    FTaken += written;
    if (merge) {
        // The copy is merged: it goes to the kept backups, so nothing is
        // lost and the folder is clean.
        const QString copy = ui->cbVersion->currentData().toString();
        // The move waits until the items are written. The copy's path was read from the box
        // beforehand, because ListVersions refills it.
        const QString failure = MoveIntoKeptBackups(copy, FFileName);
        if (!failure.isEmpty())
            ShowMessageBox(tr("Copy not moved"), tr("The copy was merged but could not be moved into the kept backups: %1").arg(failure));
        // Looks for copies again and shows the first one found. It also sets lblInfo on its way,
        // so the message about this merge has to be written after it.
        ListVersions();
        ui->lblInfo->setText(tr("%1 merged; the copy %2 was moved into the kept backups.")
                                 .arg(ItemCount(written), QFileInfo(copy).fileName()) +
                             (ui->cbVersion->count() > 0 ? QStringLiteral(" ") + tr("Another copy follows.") : QString()));
    } else {
        const int index = ui->cbVersion->currentIndex();
        // Compares the same version with the document as it is after the write. As with a merge,
        // the result is written to lblInfo last, or the comparison would overwrite it.
        cbVersionChange(index);
        ui->lblInfo->setText(tr("%1 restored.").arg(ItemCount(written)));
    }
}
