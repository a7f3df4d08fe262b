/*
 * Turns an EInOutError thrown by a batch of settings writes into a file-error box and a false
 * result; other exceptions pass through to the caller.
 */
#include "common/uSettingWrite.h"

#include "common/uWarning.h"
#include "config/uShellState.h"
#include "storage/uBigIni.h"

#include <QCoreApplication>

bool StoreSettings(const std::function<void()> &write)
{
    try {
        write();
        return true;
    } catch (const EInOutError &e) {
        ShowFileError(QCoreApplication::translate("Settings", "Cannot write"),
                      e.Path().isEmpty() ? Shell().ConfigPath : e.Path(), e.Reason());
        return false;
    }
}
