// Fetching the update descriptor: one asynchronous HTTP GET on
// QNetworkAccessManager with the safety rules of the update check, saved in
// a temporary file that is removed whatever happens, then read. Nothing
// fetched is ever run.
#pragma once

#include "update/uUpdateDescriptor.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;
class QTimer;

// The limits of one fetch. A test shortens the time-out.
struct TFetchLimits
{
    int TimeoutMs = 15000;     // the whole transfer, redirects included
    qint64 MaxBytes = 64 * 1024;
    int MaxRedirects = 3;
};
TFetchLimits &UpdateFetchLimits();

struct TFetchResult
{
    bool Ok = false;
    QString Error; // why nothing usable came, for the user; empty when Ok
    TUpdateDescriptor Descriptor;
};

class TDescriptorFetch : public QObject
{
    Q_OBJECT
public:
    explicit TDescriptorFetch(QObject *parent = nullptr);
    ~TDescriptorFetch() override; // a fetch still running is aborted, its file removed

    // Starts fetching the descriptor at url (checked with the rules of
    // RefuseFetchAddress); a missing "AppURL" in it reads as siteAddress.
    // Finished follows once, never from inside Start. A fetch already
    // running is left alone: false.
    bool Start(const QUrl &url, const QString &siteAddress);
    bool Running() const { return FRunning; }

signals:
    void Finished(const TFetchResult &result);

private:
    void SendRequest(const QUrl &url);
    // Sends the request on to target after a redirect; why not, or empty.
    QString FollowRedirect(const QUrl &target);
    void ReplyMetaDataChanged();
    void ReplyReadyRead();
    void ReplyFinished();
    void TimerTimeout();
    // Stops the transfer for reason; Finished then reports it.
    void Stop(const QString &reason);
    void Finish(const TFetchResult &result);
    QString SaveErrorText() const;

    QNetworkAccessManager *FManager;
    QTimer *FTimer;
    QPointer<QNetworkReply> FReply;
    std::unique_ptr<QTemporaryFile> FFile;
    QUrl FStartUrl;
    QUrl FCurrentUrl;
    QString FSite;
    QString FStopReason;
    qint64 FReceived = 0;
    int FRedirects = 0;
    bool FRunning = false;
};
