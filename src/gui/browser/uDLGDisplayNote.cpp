/*
 * Shows one item of a document at a time and moves between items by links, the "Linked from" list,
 * the address list and Home. Each of these ends in Navigate, which gets the parsed file from
 * Document, reads the page, shows it and then updates the history and both lists. The parsed file
 * and its link index are kept between pages and dropped together when the path or file stamp
 * changes. FHistory and the address box hold the same items in the same order, so a position in
 * one is valid in the other.
 */
#include "browser/uDLGDisplayNote.h"
#include "ui_uDLGDisplayNote.h"

#include "storage/uBigIni.h"
#include "document/uDocumentLayout.h"
#include "common/uFormPlacement.h"
#include "common/uOpening.h"
#include "common/uPageViewer.h"
#include "common/uSeams.h"
#include "common/uWarning.h"

#include <QFileInfo>
#include <QScreen>

TfrmDLGDisplayNote::TfrmDLGDisplayNote(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmDLGDisplayNote)
{
    ui->setupUi(this);
    // Replaces the dialog's window flags, so that it gets minimise and maximise buttons like an
    // ordinary window.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // Back and Next keep their arrow keys (the viewer takes them while it
    // has the focus, to scroll); Alt+arrows work everywhere.
    ui->actNavBack->setShortcuts({QKeySequence(Qt::Key_Left), QKeySequence(Qt::ALT | Qt::Key_Left)});
    ui->actNavNext->setShortcuts({QKeySequence(Qt::Key_Right), QKeySequence(Qt::ALT | Qt::Key_Right)});
    ui->actNavGo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // The shortcuts work through the window only once the actions are added to it.
    addActions({ui->actNavBack, ui->actNavNext, ui->actNavGo, ui->actNavHome, ui->actApplicationClose});
    ui->btnBack->setDefaultAction(ui->actNavBack);
    ui->btnNext->setDefaultAction(ui->actNavNext);
    ui->btnGo->setDefaultAction(ui->actNavGo);
    ui->btnHome->setDefaultAction(ui->actNavHome);
    ui->btnExit->setDefaultAction(ui->actApplicationClose);
    ui->btnBack->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    ui->btnNext->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    ui->btnHome->setIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));
    ui->btnGo->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    ui->btnExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    ui->spltPage->setStretchFactor(0, 5);
    ui->spltPage->setStretchFactor(1, 1);

    connect(ui->actNavBack, &QAction::triggered, this, &TfrmDLGDisplayNote::actNavBackExecute);
    connect(ui->actNavNext, &QAction::triggered, this, &TfrmDLGDisplayNote::actNavNextExecute);
    connect(ui->actNavGo, &QAction::triggered, this, &TfrmDLGDisplayNote::actNavGoExecute);
    connect(ui->actNavHome, &QAction::triggered, this, &TfrmDLGDisplayNote::actNavHomeExecute);
    connect(ui->actApplicationClose, &QAction::triggered, this, &TfrmDLGDisplayNote::actApplicationCloseExecute);
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->htmPreview, &QTextBrowser::anchorClicked, this, &TfrmDLGDisplayNote::htmPreviewHotClick);
    connect(ui->lstLinkedFrom, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        Navigate(FPath, item->data(Qt::UserRole).toString());
    });
    connect(ui->lstLinkedFrom, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        Navigate(FPath, item->data(Qt::UserRole).toString());
    });
}

// Defaulted here, where the form class and TBigIniFile are complete types; the header only
// declares them, and unique_ptr needs the full type to delete its object.
TfrmDLGDisplayNote::~TfrmDLGDisplayNote() = default;

const TBigIniFile &TfrmDLGDisplayNote::Document(const QString &path)
{
    // The stamp is taken before the file is read. If the file is written in between, the stored
    // stamp is the older one, and the next call reads again instead of keeping stale rows.
    const TFileStamp stamp = FileStamp(path);
    if (!FIni || FIniPath != path || !(stamp == FIniStamp)) {
        FIni.reset(); // one copy of the file at a time
        // If this throws, FIni stays empty, so the next call tries to read again whatever the
        // stored path and stamp say.
        FIni = std::make_unique<TBigIniFile>(path);
        FIniPath = path;
        FIniStamp = stamp;
        // The index describes the file just replaced; Links rebuilds it when next asked.
        FLinksBuilt = false;
    }
    return *FIni;
}

bool TfrmDLGDisplayNote::OpenOn(const QString &path, const QString &id)
{
    FHomeID = id;
    return Navigate(path, id);
}

bool TfrmDLGDisplayNote::Navigate(const QString &path, const QString &id)
{
    FPath = path;
    FCurrentID = id;
    TItemPage page;
    try {
        // The first page of a file builds its link index, which also finds
        // every later page's item at once.
        const TBigIniFile &ini = Document(path);
        // Document has to run before Links, which indexes whatever FIni holds at that moment.
        page = ReadItemPage(ini, id, Links());
    } catch (const EInOutError &e) {
        ShowFileError(tr("Cannot open"), path, e.Reason());
        return false;
    }
    // Like a file that can't be read, an unlisted item returns before the page, the history or the
    // lists are touched, so the former page stays on show.
    if (!page.Listed) {
        ShowMessageBox(QStringLiteral("Orlimo"), tr("That \"Note/Idea\" doesn't seem to exist!"));
        return false;
    }
    setWindowTitle(QStringLiteral("Orlimo :: %1 :: %2").arg(QFileInfo(path).fileName(), page.Title));
    // An item without content shows its heading alone rather than the
    // page of the item shown before.
    ui->htmPreview->SetBaseFolder(QFileInfo(path).absolutePath());
    ui->htmPreview->ShowPage(BrowserPage(page.Title, page.Lines, !IsMarkupKind(page.Type)));

    // Ids are compared without regard to case, and an item already in the history keeps its place:
    // with C, B, A in the list, a link to A selects position 2 and adds nothing. A link to a new
    // item D gives D, C, B, A with position 0 selected.
    qsizetype at = -1;
    for (qsizetype i = 0; i < FHistory.size(); ++i)
        if (FHistory[i].compare(page.ID, Qt::CaseInsensitive) == 0) {
            at = i;
            break;
        }
    if (at < 0) {
        FHistory.prepend(page.ID);
        FillAddressList();
        ui->cboAddress->setCurrentIndex(0);
    } else {
        ui->cboAddress->setCurrentIndex(int(at));
    }
    FillLinkedFrom(page.ID);
    return true;
}

void TfrmDLGDisplayNote::FillAddressList()
{
    // FIni must be loaded; Navigate calls this only after Document has succeeded.
    const TBigIniFile &ini = *FIni;
    // Keeps listeners from hearing index changes while the box is empty or half filled. The caller
    // sets the final index once the blocker is gone.
    QSignalBlocker block(ui->cboAddress);
    ui->cboAddress->clear();
    // Titles are read afresh from the file on each refill, and the id goes along as item data.
    for (const QString &id : std::as_const(FHistory))
        ui->cboAddress->addItem(ini.ReadString(id, Doc::Title, QString()), id);
}

const TLinkIndex &TfrmDLGDisplayNote::Links()
{
    // Document clears the flag on each read, so the index is built at most once per read, however
    // many pages are shown from it.
    if (!FLinksBuilt) {
        FLinks.Build(*FIni);
        FLinksBuilt = true;
    }
    return FLinks;
}

void TfrmDLGDisplayNote::FillLinkedFrom(const QString &id)
{
    // Called for its effect alone: it makes sure FLinks is built before it is used below.
    Links();
    ui->lstLinkedFrom->clear();
    const QStringList from = FLinks.LinksTo(id);
    for (const QString &source : from) {
        // An item without a title is listed by its id. The list passed as parent owns the new
        // entry, and clear() above deletes the old ones.
        auto *item = new QListWidgetItem(FIni->ReadString(source, Doc::Title, source), ui->lstLinkedFrom);
        // The click handlers and LinkedFrom take the id from here, since the visible text may be a
        // title.
        item->setData(Qt::UserRole, source);
        item->setForeground(palette().color(QPalette::Link));
    }
    ui->lblLinkedFrom->setText(from.isEmpty() ? tr("Linked from : no note or idea links here")
                                              : tr("Linked from :"));
}

int TfrmDLGDisplayNote::AddressIndex() const
{
    return ui->cboAddress->currentIndex();
}

QStringList TfrmDLGDisplayNote::LinkedFrom() const
{
    QStringList ids;
    for (int i = 0; i < ui->lstLinkedFrom->count(); ++i)
        ids << ui->lstLinkedFrom->item(i)->data(Qt::UserRole).toString();
    return ids;
}

QString TfrmDLGDisplayNote::PageHtml() const
{
    return ui->htmPreview->toHtml();
}

void TfrmDLGDisplayNote::actNavBackExecute()
{
    // Moves the selection one place towards the newest entry, from 2 to 1 for instance, and stops
    // at 0. It doesn't call Navigate; actNavGoExecute shows the selected item.
    if (ui->cboAddress->currentIndex() > 0)
        ui->cboAddress->setCurrentIndex(ui->cboAddress->currentIndex() - 1);
}

void TfrmDLGDisplayNote::actNavNextExecute()
{
    const int at = ui->cboAddress->currentIndex();
    // The counterpart of Back, towards older entries: with three entries, position 2 is the last
    // and stays selected. With nothing selected (-1) it does nothing.
    if (at >= 0 && at + 1 < ui->cboAddress->count())
        ui->cboAddress->setCurrentIndex(at + 1);
}

void TfrmDLGDisplayNote::actNavGoExecute()
{
    const int at = ui->cboAddress->currentIndex();
    // The box's position serves directly as an index into FHistory, because FillAddressList fills
    // the box from it in order.
    if (at >= 0 && at < FHistory.size() && !FHistory[at].isEmpty())
        Navigate(FPath, FHistory[at]);
}

void TfrmDLGDisplayNote::actNavHomeExecute()
{
    // Both are empty until OpenOn has run, so Home does nothing before then.
    if (!FPath.isEmpty() && !FHomeID.isEmpty())
        Navigate(FPath, FHomeID);
}

void TfrmDLGDisplayNote::actApplicationCloseExecute()
{
    close();
}

void TfrmDLGDisplayNote::htmPreviewHotClick(const QUrl &link)
{
    // A link to another item stays within the current file, an address goes to OpenAddress, and
    // any other kind of click is ignored.
    const TLinkClick click = ClassifyLinkClick(TPageViewer::HrefOf(link), true);
    switch (click.Kind) {
    case TLinkClick::Navigate:
        Navigate(FPath, click.Target);
        break;
    case TLinkClick::OpenAddress:
        OpenAddress(click.Target, true);
        break;
    default:
        break;
    }
}

void ShowNoteBrowser(QWidget *parent, const QString &path, const QString &id)
{
    if (path.isEmpty() || id.isEmpty())
        return;
    TfrmDLGDisplayNote browser(parent);
    // Navigate has already shown the reason for a failure, so this returns without another
    // message.
    if (!browser.OpenOn(path, id))
        return;
    // Maximised on the screen of the window that opened it (restored, it
    // keeps clear of that screen's edges, frame included), and modal from
    // the first show (a window shown before exec() would take no modality).
    if (QScreen *screen = parent ? parent->screen() : nullptr) {
        // Leaves 24 pixels free at the left, top and right and 48 at the bottom: an available area
        // of 1920 x 1040 gives 1872 x 968. This becomes the size used when the window is restored.
        browser.setGeometry(screen->availableGeometry().adjusted(24, 24, -24, -48));
        FitOnScreen(&browser);
    }
    browser.setWindowState(Qt::WindowMaximized);
    RunModal(browser);
}
