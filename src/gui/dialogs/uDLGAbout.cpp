/*
 * Fills the About window once in FormCreate and then reacts to the tree, the link labels and the
 * update check. A tree node carries a page number that tvAboutClick turns into the visible page.
 * MakeLink puts an address in a label's tooltip and installs the dialog as event filter, which
 * passes a click on to lblLinkClick. The first showing or the check button enters RunUpdateCheck;
 * the fetch reports later to UpdateCheckFinished, which refreshes the page through ShowUpdatePage.
 * Wherever OpenAddress is called, IsOfferedAddress has to accept the address first.
 */
#include "dialogs/uDLGAbout.h"

#include "ui_uDLGAbout.h"
#include "common/uFormPlacement.h"
#include "common/uOpening.h"
#include "common/uSeams.h"
#include "common/uWarning.h"
#include "config/uConfig.h"
#include "config/uShellState.h"
#include "dialogs/uUpdateDownload.h"
#include "update/uProgramInfo.h"
#include "update/uUpdateCheck.h"
#include "update/uUpdateDescriptor.h"
#include "update/uVersion.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>

namespace {

const char *const LinkProperty = "orlimoLink";

} // namespace

TfrmDLGAbout::TfrmDLGAbout(QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDLGAbout>()), FFetch(new TDescriptorFetch(this))
{
    ui->setupUi(this);
    KeepOnScreen(this);
    FormCreate();
}

TfrmDLGAbout::~TfrmDLGAbout() = default;

void TfrmDLGAbout::FormCreate()
{
    const QString version = ProgramVersion();
    setWindowTitle(tr("About Orlimo ") + version);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Details.
    const QList<TDetailRow> details = ApplicationDetails();
    ui->vlApp->setRowCount(int(details.size()));
    for (int row = 0; row < details.size(); ++row) {
        ui->vlApp->setItem(row, 0, new QTableWidgetItem(details[row].Name));
        ui->vlApp->setItem(row, 1, new QTableWidgetItem(details[row].Value));
    }
    ui->vlApp->resizeColumnToContents(0);
    ui->vlApp->horizontalHeader()->setHighlightSections(false);
    ui->txtCurrentVersion->setText(version);

    // Acknowledgements, one link each.
    for (const TAcknowledgement &thanks : Acknowledgements()) {
        auto *label = new QLabel(ui->pgThanks);
        // The count is taken before the label joins the layout, so the number grows with each
        // label: in an empty layout the first is lblThanks0, the next lblThanks1.
        label->setObjectName(QStringLiteral("lblThanks") + QString::number(ui->layThanksLinks->count()));
        MakeLink(label, QStringLiteral("%1 \u2014 %2").arg(thanks.Name, thanks.Licence), thanks.Address);
        ui->layThanksLinks->addWidget(label);
    }

    // The site: the maker's page on the first page and under Links.
    FSite = UpdateSiteAddress(Shell().ConfigPath);
    if (!FSite.isEmpty()) {
        MakeLink(ui->lblSiteLink, FSite, FSite);
        MakeLink(ui->lblLinkSite, tr("Web site: %1").arg(FSite), FSite);
    } else {
        ui->lblSiteLink->hide();
        ui->lblLinkSite->setText(tr("No web site is set (\"%1\" in the section \"%2\" of Orlimo.cfg).")
                                     .arg(QLatin1String(Cfg::UpdateSite.Key), QLatin1String(Cfg::UpdateSite.Section)));
    }
    // Stays hidden until ShowUpdatePage gets a page whose AppURLEnabled is set.
    ui->lblLinkApp->hide();

    // The update page.
    QPalette notes = ui->memReleaseNotes->palette();
    notes.setColor(QPalette::Base, Qt::black);
    notes.setColor(QPalette::Text, QColor(0x90, 0xEE, 0x90)); // light green
    ui->memReleaseNotes->setPalette(notes);
    connect(ui->SpeedButton3, &QPushButton::clicked, this, &TfrmDLGAbout::SpeedButton3Click);
    connect(ui->btnDownload, &QPushButton::clicked, this, &TfrmDLGAbout::btnDownloadClick);
    connect(ui->btnDirectDownload, &QPushButton::clicked, this, &TfrmDLGAbout::btnDirectDownloadClick);
    connect(ui->btnAppURL, &QPushButton::clicked, this, &TfrmDLGAbout::btnAppURLClick);
    connect(FFetch, &TDescriptorFetch::Finished, this, &TfrmDLGAbout::UpdateCheckFinished);

    connect(ui->SpeedButton1, &QPushButton::clicked, this, &TfrmDLGAbout::SpeedButton1Click);
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);

    // The tree, each node keeping its page.
    QTreeWidgetItem *about = AddNode(nullptr, tr("About Orlimo"), pgAbout);
    AddNode(about, tr("Application Details"), pgApplication);
    AddNode(nullptr, tr("Feedback"), pgFeedback);
    AddNode(nullptr, tr("With Thanks"), pgThanks);
    AddNode(nullptr, tr("Updates"), pgUpdates);
    AddNode(nullptr, tr("Links"), pgLinks);
    about->setExpanded(true);
    ui->tvAbout->setCursor(Qt::PointingHandCursor);
    ui->tvAbout->setMouseTracking(true); // hot tracking
    connect(ui->tvAbout, &QTreeWidget::currentItemChanged, this, &TfrmDLGAbout::tvAboutClick);
    // The signal is already connected, so this selection also runs tvAboutClick; the next line
    // sets the first page without depending on that.
    ui->tvAbout->setCurrentItem(about);
    ui->nbAbout->setCurrentIndex(pgAbout);

    // The size is frozen only after the pages are filled, and centring comes last because it needs
    // the final size.
    setFixedSize(size());
    CentreOnScreen(this);
}

QTreeWidgetItem *TfrmDLGAbout::AddNode(QTreeWidgetItem *parent, const QString &caption, TPage page)
{
    auto *node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(ui->tvAbout);
    node->setText(0, caption);
    // The page number travels with the node, so the tree may be ordered differently from the
    // pages. Feedback, for example, is the second top-level node but stores pgFeedback, which is
    // 3. The TPage values must therefore match the page order of nbAbout.
    node->setData(0, Qt::UserRole, int(page));
    return node;
}

// The tooltip doubles as the store for the address: lblLinkClick reads it back from there.
// ShowUpdatePage calls this again for the same label after a later check; Qt keeps a single entry
// for a repeated filter object, so one click still opens one page.
void TfrmDLGAbout::MakeLink(QLabel *label, const QString &caption, const QString &address)
{
    label->setText(caption);
    // A refused address returns before the tooltip, the property and the event filter are set.
    if (!IsOfferedAddress(address))
        return;
    label->setToolTip(address);
    label->setProperty(LinkProperty, true);
    label->setCursor(Qt::PointingHandCursor);
    QPalette link = label->palette();
    // A label draws plain text in the WindowText colour, so the palette's link colour has to be
    // copied into that role.
    link.setColor(QPalette::WindowText, label->palette().color(QPalette::Link));
    label->setPalette(link);
    label->installEventFilter(this);
}

bool TfrmDLGAbout::eventFilter(QObject *watched, QEvent *event)
{
    auto *label = qobject_cast<QLabel *>(watched);
    // The property separates link labels from whatever else this filter may be given; other
    // objects go on to QDialog.
    if (label && label->property(LinkProperty).toBool()) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave: {
            // Bold and italic while the mouse is over the link.
            QFont font = label->font();
            font.setBold(event->type() == QEvent::Enter);
            font.setItalic(event->type() == QEvent::Enter);
            label->setFont(font);
            break;
        }
        case QEvent::MouseButtonRelease:
            // A press dragged off the label and released outside it opens nothing, so the user can
            // still change their mind.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
                && label->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                lblLinkClick(label);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmDLGAbout::lblLinkClick(QLabel *label)
{
    const QString address = label->toolTip().trimmed();
    // Checked again at the click, since this is a public slot and may be handed a label that
    // MakeLink did not prepare.
    if (IsOfferedAddress(address))
        OpenAddress(address);
}

void TfrmDLGAbout::tvAboutClick()
{
    if (const QTreeWidgetItem *node = ui->tvAbout->currentItem())
        ui->nbAbout->setCurrentIndex(node->data(0, Qt::UserRole).toInt());
}

void TfrmDLGAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window gets a show event each time it is shown again, so the flag limits the automatic
    // check to the first. Starting here and not in the constructor means that a dialog built but
    // not shown, as under the test seam, fetches nothing.
    if (!FUpdateChecked) {
        FUpdateChecked = true;
        RunUpdateCheck(true);
    }
}

// ---------------------------------------------------------------- feedback

void TfrmDLGAbout::SpeedButton1Click()
{
    // Trimming first makes a setting of blanks count as not set.
    const QString address = SettingText(Shell().ConfigPath, Cfg::FeedbackAddress).trimmed();
    if (address.isEmpty()) {
        ShowMessageBox(tr("Orlimo"), tr("No feedback address is set. Set \"%1\" in the section \"%2\" of "
                                        "Orlimo.cfg to the address feedback goes to.")
                                         .arg(QLatin1String(Cfg::FeedbackAddress.Key),
                                              QLatin1String(Cfg::FeedbackAddress.Section)));
        return;
    }
    OpenMail(address, tr("Orlimo Feedback_") + ui->txtFeedbackSubject->text(), ui->memMessage->toPlainText());
}

// ---------------------------------------------------------------- updates

bool TfrmDLGAbout::UpdateCheckRunning() const
{
    return FFetch->Running();
}

void TfrmDLGAbout::SpeedButton3Click()
{
    RunUpdateCheck(false);
}

void TfrmDLGAbout::RunUpdateCheck(bool automatic)
{
    // A request made while a fetch runs is dropped, not queued.
    if (FFetch->Running())
        return;
    FSite = UpdateSiteAddress(Shell().ConfigPath);
    const TDescriptorSource source = DescriptorSource(FSite, QStringLiteral("Orlimo"));
    // Without an address nothing is started and the button has not been disabled yet, so the user
    // can try again after setting the site.
    if (source.Url.isEmpty()) {
        ui->memReleaseNotes->setPlainText(source.Problem);
        if (!automatic)
            ShowMessageBox(tr("Orlimo"), source.Problem);
        return;
    }
    // Disabled before the fetch starts, because UpdateCheckFinished is what enables it again; the
    // other order could leave it disabled if the answer came at once.
    ui->SpeedButton3->setEnabled(false);
    FFetch->Start(source.Url, FSite);
}

void TfrmDLGAbout::UpdateCheckFinished(const TFetchResult &result)
{
    ui->SpeedButton3->setEnabled(true);
    if (!result.Ok) {
        // Nothing of an earlier answer stays on the page as if it were current.
        ShowUpdatePage(TUpdatePage());
        // Has to follow ShowUpdatePage, which overwrites the notes with those of the page it is
        // given, here an empty one.
        ui->memReleaseNotes->setPlainText(result.Error);
        ShowMessageBox(DownloadErrorTitle(), result.Error);
        return;
    }
    // The version compared is the text FormCreate put in the field from ProgramVersion().
    const TUpdatePage page = DecideUpdatePage(ui->txtCurrentVersion->text(), result.Descriptor);
    ShowUpdatePage(page);
    if (!page.Problem.isEmpty()) {
        // ShowUpdatePage has just filled the memo with the release notes, so the problem is placed
        // above them and they remain readable.
        ui->memReleaseNotes->setPlainText(page.Problem + QStringLiteral("\n\n") + ui->memReleaseNotes->toPlainText());
        ShowMessageBox(tr("Orlimo"), page.Problem);
    }
}

void TfrmDLGAbout::ShowUpdatePage(const TUpdatePage &page)
{
    ui->txtInternetVersion->setText(page.InternetVersion);
    ui->txtDownloadURL->setText(page.DownloadURL);
    ui->txtAppURL->setText(page.AppURL);
    // Starting from the current version's palette, which is never coloured here, clears the red or
    // green of an earlier check when the state is neither Newer nor NotNewer.
    QPalette colours = ui->txtCurrentVersion->palette();
    if (page.State == TUpdatePage::Newer)
        colours.setColor(QPalette::Text, Qt::red);
    else if (page.State == TUpdatePage::NotNewer)
        colours.setColor(QPalette::Text, QColor(0x00, 0x80, 0x00)); // green
    ui->txtInternetVersion->setPalette(colours);
    ui->btnDownload->setEnabled(page.DownloadEnabled);
    ui->btnDirectDownload->setEnabled(page.DirectDownloadEnabled);
    ui->btnAppURL->setEnabled(page.AppURLEnabled);
    ui->memReleaseNotes->setPlainText(page.ReleaseNotes.join(QLatin1Char('\n')));
    if (page.AppURLEnabled)
        MakeLink(ui->lblLinkApp, tr("The application's web page: %1").arg(page.AppURL), page.AppURL);
    ui->lblLinkApp->setVisible(page.AppURLEnabled);
}

// Opens the application's web page, the same as btnAppURL; only btnDirectDownloadClick uses the
// download address.
void TfrmDLGAbout::btnDownloadClick()
{
    btnAppURLClick();
}

void TfrmDLGAbout::btnAppURLClick()
{
    const QString address = ui->txtAppURL->text().trimmed();
    if (IsOfferedAddress(address))
        OpenAddress(address);
}

void TfrmDLGAbout::btnDirectDownloadClick()
{
    const QString address = ui->txtDownloadURL->text().trimmed();
    if (IsOfferedAddress(address))
        OpenAddress(address);
}

void RunAboutDialog(QWidget *parent)
{
    TfrmDLGAbout dialog(parent);
    // The result is ignored: the dialog hands nothing back to its caller.
    RunModal(dialog);
}
