// Create Link's choice of a target: the titles of the document's notes and
// ideas, with their ids in a hidden parallel list.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmDLGLink;
}
class TChoiceLists;

class TfrmDLGLink : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDLGLink(QWidget *parent = nullptr);
    ~TfrmDLGLink() override;

    // The targets, ids and titles parallel; nothing is chosen.
    void SetTargets(const QStringList &ids, const QStringList &titles);
    // Shows only the titles holding the text (ignoring case); the choice
    // is kept when it still shows.
    void SetFilter(const QString &text);
    // The id of the chosen title; empty while none is chosen.
    QString ChosenID() const;
    // Chooses the entry at position i of the list as shown.
    void Choose(int i);
    int ShownCount() const;

private:
    void cboDisplayNoteChange();

    std::unique_ptr<Ui::TfrmDLGLink> ui;
    TChoiceLists *FChoices;
};
