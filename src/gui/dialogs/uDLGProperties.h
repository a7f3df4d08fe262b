// "Orlimo :: Properties": a document's title, author, summary, categories,
// the note shown when it is opened, its free notes and who worked on it.
#pragma once

#include "views/uDocumentProperties.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmDLGProperties;
}

class TfrmDLGProperties : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDLGProperties(QWidget *parent = nullptr);
    ~TfrmDLGProperties() override;

    // The notes "Display Note On Open" offers, in list order; before
    // SetProperties, which selects the stored one among them.
    void SetNotes(const QList<TNoteChoice> &notes);
    void SetProperties(const TDocumentProperties &properties);
    // The edited values; DisplayNote is the id of the note chosen, empty
    // when none is.
    TDocumentProperties Properties() const;

public slots:
    void FormCreate();
    void cboCategory01DropDown();
    void cboDisplayNoteChange(int index);
    void SpeedButton1Click();
    void FormClose();

private:
    std::unique_ptr<Ui::TfrmDLGProperties> ui;
    TDocumentProperties FProperties; // what the pages do not edit
};
