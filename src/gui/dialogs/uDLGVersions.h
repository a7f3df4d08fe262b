// Another version of the document, item by item: "Restore From Backup"
// lists the kept backups, "Merge Conflicted Copy" the copies a sync program
// left beside the document. For the version chosen it lists the items that
// differ, shows both sides of the current one and writes the ticked ones
// into the document at once.
#pragma once

#include "views/uItemVersions.h"

#include <QDialog>
#include <QTemporaryDir>

#include <memory>

class QTreeWidgetItem;

namespace Ui {
class TfrmDLGVersions;
}

class TfrmDLGVersions : public QDialog
{
    Q_OBJECT
public:
    enum class TMode { Restore, Merge };
    enum { ColTitle, ColKind, ColModified, ColWho, ColState };

    TfrmDLGVersions(TMode mode, const QString &path, QWidget *parent = nullptr);
    ~TfrmDLGVersions() override;

    // Items written into the document while the dialog was open.
    int Taken() const { return FTaken; }

public slots:
    void cbVersionChange(int index);
    void lvVersionsCurrentChanged(QTreeWidgetItem *current);
    void btnAllClick();
    void btnNoneClick();
    void btnTakeClick();

private:
    void ListVersions();
    void Tick(bool ticked);
    QList<TItemVersion> Ticked() const;

    std::unique_ptr<Ui::TfrmDLGVersions> ui;
    TMode FMode;
    QString FFileName;
    QTemporaryDir FScratch;
    std::unique_ptr<TBigIniFile> FDocument, FOther;
    QList<TItemVersion> FFound;
    int FTaken = 0;
};
