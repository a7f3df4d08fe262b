// The tray's due reminders: at start and every five minutes the recent
// documents are read off the window's thread for unfinished tasks and
// projects due by today. Nothing is written to a document; the items told
// about today are remembered in the configuration.
#pragma once

#include "views/uDueItems.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

class TDueReminders : public QObject
{
    Q_OBJECT
public:
    static constexpr int IntervalMs = 5 * 60 * 1000;

    // The configuration at configPath keeps the switch and what was told.
    explicit TDueReminders(const QString &configPath, QObject *parent = nullptr);
    ~TDueReminders() override; // waits for a look under way

    // Looks at start and then every five minutes.
    void Start();
    // What the last look found, documents in recent-list order.
    const QList<TDueDocument> &Due() const { return FDue; }
    bool Running() const { return FLooking; }

    // Reminders are on in the settings.
    bool On() const;
    // A look now when reminders were turned on or off since the last one.
    void LookIfSwitched();

public slots:
    // One look now, unless reminders are off (then nothing is due). During
    // a look under way, one more follows it: the files may have changed
    // after it read them.
    void Look();
    // A document was written here (an editor window
    // saved it; connected to every window from the start): a look now, so
    // an item ticked done leaves the due list at once.
    void DocumentSaved(const QString &path);

signals:
    // A look finished: Due() is new. fresh holds what the user has not
    // been told about today, per document.
    void Looked(const QList<TDueDocument> &fresh);

private:
    void Finished(const QList<TDueDocument> &due, const QDate &today);

    QString FConfigPath;
    QTimer FTimer;
    QThreadPool FPool;     // one thread: one look at a time
    TDueScan FScan;        // used only by the look under way
    TDueNotices FNotices;  // the window's thread only
    bool FNoticesRead = false;
    bool FLooking = false;
    bool FLookAgain = false; // asked for while a look was under way
    bool FLookedOn = false; // reminders were on at the last look
    QList<TDueDocument> FDue;
};
