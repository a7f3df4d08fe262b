// "About Orlimo": the program's details, a feedback mail, the libraries it
// is built on, its update page and its links, chosen from the tree on the
// left. The update page checks the update site once, in the background,
// the first time the dialog is shown.
#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QTreeWidgetItem;
class TDescriptorFetch;
struct TFetchResult;
struct TUpdatePage;

namespace Ui {
class TfrmDLGAbout;
}

class TfrmDLGAbout : public QDialog
{
    Q_OBJECT
public:
    // The pages of nbAbout; each node of tvAbout keeps its page's number.
    enum TPage { pgAbout, pgApplication, pgThanks, pgFeedback, pgLinks, pgUpdates };

    explicit TfrmDLGAbout(QWidget *parent = nullptr);
    ~TfrmDLGAbout() override;

    // True while the update page's check runs.
    bool UpdateCheckRunning() const;

public slots:
    void tvAboutClick();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void btnDownloadClick();
    void btnDirectDownloadClick();
    void btnAppURLClick();
    // Every link label: opens the address in its hint.
    void lblLinkClick(QLabel *label);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    // The update page's check; automatic on first show tells of a missing
    // site on the page only, a click also in a message.
    void RunUpdateCheck(bool automatic);
    void UpdateCheckFinished(const TFetchResult &result);
    void ShowUpdatePage(const TUpdatePage &page);
    QTreeWidgetItem *AddNode(QTreeWidgetItem *parent, const QString &caption, TPage page);
    // A label that opens address when clicked (https only, else plain text).
    void MakeLink(QLabel *label, const QString &caption, const QString &address);

    std::unique_ptr<Ui::TfrmDLGAbout> ui;
    TDescriptorFetch *FFetch;
    QString FSite;
    bool FUpdateChecked = false;
};

// Creates the dialog, shows it modally and frees it: the editor window's
// and the tray's Help > About.
void RunAboutDialog(QWidget *parent);
