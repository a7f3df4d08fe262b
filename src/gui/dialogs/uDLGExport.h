// Export To: the format, which items, whether the trash goes along, and the
// file. The file is chosen through the file-dialog seam or typed; the
// document's own files (itself, its backup, its lock) are refused either way,
// and a typed name of a file that is there is replaced only when the user
// says so. OK writes the export; a failure is told and the dialog stays.
#pragma once

#include "export/uExportFile.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmDLGExport;
}

class TfrmDLGExport : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmDLGExport(QWidget *parent = nullptr);
    ~TfrmDLGExport() override;

    // The document exported: the file proposed lies beside it, named after
    // it; its own files cannot be the target.
    void SetDocument(const QString &path);
    // How many rows the window's list shows and has selected; a scope with
    // none is not offered.
    void SetCounts(int shown, int selected);
    // The ids of those rows, and who exports: what OK writes.
    void SetRows(const QSet<QString> &shown, const QSet<QString> &selected, const QString &loginName);

    TExportFormat Format() const;
    void SetFormat(TExportFormat format);
    TExportScope Scope() const;
    void SetScope(TExportScope scope);
    bool LeaveOutTrash() const;
    void SetLeaveOutTrash(bool leaveOut);
    QString Target() const;
    void SetTarget(const QString &path);

    // The export the choices make.
    TExportJob Job() const;
    // What OK wrote: the job's outcome.
    const TExportOutcome &Outcome() const { return FOutcome; }

    void btnBrowseClick();
    // Refuses the document's own files, asks before replacing a typed file,
    // writes the export; stays open when it is not written.
    void accept() override;

private:
    void cboFormatChange();
    void UpdateControls();
    // Tells the user and returns true when path is the document's own file.
    bool RefuseOwnFile(const QString &path);
    // False when path was typed, is there, and the user would not replace it.
    bool MayReplace(const QString &path);

    std::unique_ptr<Ui::TfrmDLGExport> ui;
    QString FDocument;
    QString FBrowsed; // the file last picked through Browse (its dialog asked)
    QSet<QString> FShown, FSelected;
    QString FLoginName;
    TExportOutcome FOutcome;
};
