// The quick update check of the tray menu and the editor window: fetches
// the product's update descriptor from the update site in the background
// and tells the user at the end whether a newer version is published.
#pragma once

#include <QString>

class QWidget;

// Starts the check and returns at once; its messages come when it ends.
// While one check runs a second call starts nothing. parent is only the
// window the check was asked from; closing it does not stop the check.
void CheckForUpdate(QWidget *parent, const QString &productName);

// The same, comparing against localVersion instead of this program's.
void CheckForUpdateFrom(const QString &localVersion, const QString &productName);

// True while a quick check runs.
bool UpdateCheckRunning();
