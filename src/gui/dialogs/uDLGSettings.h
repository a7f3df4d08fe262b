// "Orlimo :: Settings": the default author, the editor's view options, the
// task and project progress options and the recent-files list. The tray form
// and the editor window both open it through RunSettingsDialog.
#pragma once

#include "config/uSettings.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class TfrmDLGSettings;
}

class TfrmDLGSettings : public QDialog
{
    Q_OBJECT
public:
    // Without a parent it is a window of its own, with its own task-bar
    // button, centred on the screen.
    explicit TfrmDLGSettings(QWidget *parent = nullptr);
    ~TfrmDLGSettings() override;

    void SetSettings(const TSettings &settings);
    TSettings Settings() const;
    // "Start Orlimo when I log in": the login entry, written on OK only.
    void SetStartAtLogin(bool on);
    bool StartAtLogin() const;

public slots:
    // The first node selected, its page shown.
    void FormCreate();
    // Shows the page the current tree node keeps.
    void tvSettingsClick();
    // The recent-files buttons change only the dialog's list: add documents,
    // remove the selected entries, clear, remove entries whose file is gone.
    // The last three ask first and act unless the answer is No.
    void ToolButton1Click();
    void ToolButton5Click();
    void ToolButton7Click();
    void ToolButton9Click();

private:
    QStringList RecentEntries() const;
    void SetRecentEntries(const QStringList &entries);

    std::unique_ptr<Ui::TfrmDLGSettings> ui;
};

// Reads the settings from the configuration file, shows the dialog and on
// OK writes them and sets the default author in memory. The settings
// written, or nothing when cancelled (nothing is written then) or when the
// file could not be read or written (the user was told; nothing changes).
// The dialog opens in the middle of the screen its parent is on.
std::optional<TSettings> RunSettingsDialog(QWidget *parent = nullptr);
