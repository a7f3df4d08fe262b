// "Trash Bin": the document's trashed items, to restore, to remove for good
// or to empty. Every button writes the document at once; the editor window
// reloads it when the dialog closes.
#pragma once

#include <QDialog>
#include <QSet>

#include <memory>

class QTimer;
class QTreeWidgetItem;
struct TTrashRows;

namespace Ui {
class TfrmDLGTrash;
}

class TfrmDLGTrash : public QDialog
{
    Q_OBJECT
public:
    // Columns of lvTrash; the id sits in the hidden last one.
    enum { ColType, ColTitle, ColAuthor, ColSummary, ColGUID };

    explicit TfrmDLGTrash(QWidget *parent = nullptr);
    ~TfrmDLGTrash() override;

    // Remembers path and lists its trash (nothing when the file is missing).
    // False when the file could not be read (the user was told why).
    bool LoadTrash(const QString &path);
    // Writes the ids of the rows still listed, in their order, as the trash.
    void StoreTrash();
    QString FileName() const { return FFileName; }

public slots:
    void btnUndoClick();
    void btnDeleteClick();
    void btnEmptyClick();
    void btnCloseClick();
    // Items brought back from an earlier backup; the list is read again.
    void btnRestoreBackupClick();
    void tmrUpdateTimer();

private:
    using TTrashChange = void (*)(const QString &, const QStringList &, const TTrashRows &);
    // The chosen rows' items go through change (bottom row first); the rows
    // go only once the file is written.
    void ApplyToRows(const QList<QTreeWidgetItem *> &items, TTrashChange change);
    // Asks; on the answer the button needs, applies change to the selected
    // rows or to all. A null question: the one naming what is removed.
    void AskAndApply(const QString &question, bool yesOnly, bool selectedOnly, TTrashChange change);
    QString RemoveQuestion(const QList<QTreeWidgetItem *> &items, bool all) const;
    QList<QTreeWidgetItem *> RowsBottomUp(bool selectedOnly) const;
    TTrashRows RowsLeft(const QList<QTreeWidgetItem *> &leaving) const;
    void ShowFileError(const QString &what, const QString &reason);

    std::unique_ptr<Ui::TfrmDLGTrash> ui;
    QTimer *tmrUpdate;
    QString FFileName;
    QSet<QString> FListed; // ids read from the file
};
