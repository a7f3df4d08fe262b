// The note browser: shows one item of a document as a page, follows the
// links between notes and ideas, and keeps the items shown in an address
// list, newest first.
#pragma once

#include "document/uFileStamp.h"
#include "markup/uMarkup.h"

#include <QDialog>
#include <QStringList>

#include <memory>

class TBigIniFile;
namespace Ui {
class TfrmDLGDisplayNote;
}

class TfrmDLGDisplayNote : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDLGDisplayNote(QWidget *parent = nullptr);
    ~TfrmDLGDisplayNote() override;

    // Sets the home item and shows it; false when it is not in the document
    // (the user was told).
    bool OpenOn(const QString &path, const QString &id);
    // The one routine that shows an item. The file is read again whenever
    // it changed since the last page.
    bool Navigate(const QString &path, const QString &id);

    const QStringList &History() const { return FHistory; }
    QString CurrentID() const { return FCurrentID; }
    QString HomeID() const { return FHomeID; }
    // The address list's selected position (-1: none).
    int AddressIndex() const;
    // The ids the "Linked from" list shows for the current item.
    QStringList LinkedFrom() const;
    QString PageHtml() const;

public slots:
    void actNavBackExecute();
    void actNavNextExecute();
    void actNavGoExecute();
    void actNavHomeExecute();
    void actApplicationCloseExecute();
    void htmPreviewHotClick(const QUrl &link);

private:
    const TBigIniFile &Document(const QString &path);
    // What links to what in the document read last, built at its first use.
    const TLinkIndex &Links();
    void FillAddressList();
    void FillLinkedFrom(const QString &id);

    std::unique_ptr<Ui::TfrmDLGDisplayNote> ui;
    QString FPath;
    QString FCurrentID;
    QString FHomeID;
    QStringList FHistory;
    // The document as last read, and what links to what in it (with where
    // "Content" lists each item); read again when the file's stamp changes.
    std::unique_ptr<TBigIniFile> FIni;
    QString FIniPath;
    TFileStamp FIniStamp;
    TLinkIndex FLinks;
    bool FLinksBuilt = false;
};

// Opens the browser modally (RunModal) on an item of the document at path
// (the editor's View Note and a document's start note). A missing item is
// reported and no empty browser is shown.
void ShowNoteBrowser(QWidget *parent, const QString &path, const QString &id);
