// The message box: a title in large red letters over the message text.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmDLGWarning;
}

class TfrmDLGWarning : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDLGWarning(QWidget *parent = nullptr);
    ~TfrmDLGWarning() override;

    void SetMessage(const QString &title, const QString &text);
    // A message that only informs: the information sign, the title in the
    // text's colour.
    void SetInforming();

private:
    std::unique_ptr<Ui::TfrmDLGWarning> ui;
};

// Shows the message modally (caption and title = title) and returns when it
// is closed. Goes through the test seam when one is installed.
void ShowMessageBox(const QString &title, const QString &text);
// The same for a message that only informs (nothing went wrong).
void ShowInformation(const QString &title, const QString &text);
// A failure of the file system: what failed, the path and the system's
// reason, under the program's name.
void ShowFileError(const QString &what, const QString &path, const QString &reason);
