// Export To: the format, which items, whether the trash goes along, and the
// file. The file is chosen through the file-dialog seam or typed; the
// document's own files (itself, its backup, its lock) are refused either way.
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

    TExportFormat Format() const;
    void SetFormat(TExportFormat format);
    TExportScope Scope() const;
    void SetScope(TExportScope scope);
    bool LeaveOutTrash() const;
    void SetLeaveOutTrash(bool leaveOut);
    QString Target() const;
    void SetTarget(const QString &path);

    void btnBrowseClick();
    // Refuses the document's own files, and stays open.
    void accept() override;

private:
    void cboFormatChange();
    void UpdateControls();
    // Tells the user and returns true when path is the document's own file.
    bool RefuseOwnFile(const QString &path);

    std::unique_ptr<Ui::TfrmDLGExport> ui;
    QString FDocument;
};
