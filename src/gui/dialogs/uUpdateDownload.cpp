/*
 * Fetches one small file over HTTP in the background and reads it as an update descriptor. Start
 * resets the state, opens a temporary file, sends the request and arms a timer. The reply's
 * signals then check status and size as data arrives, and a redirect loops back through
 * SendRequest. Stop only records a reason and aborts; the reply's finished signal brings control
 * to ReplyFinished, which picks the result. Finish is the one place that emits Finished.
 */
#include "dialogs/uUpdateDownload.h"

#include "update/uVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>
#include <QTimer>

namespace {

// The texts of this file are translated in the context "UpdateCheck".
struct UpdateCheck
{
    Q_DECLARE_TR_FUNCTIONS(UpdateCheck)
};

// Covers the whole 3xx range, so a 304 counts too; without a target it ends in ReplyFinished as a
// plain status error.
bool IsRedirectStatus(int status)
{
    return status >= 300 && status < 400;
}

QString TooLargeText()
{
    return UpdateCheck::tr("The site's answer is larger than %1 KB; update information is far smaller.")
        .arg(UpdateFetchLimits().MaxBytes / 1024);
}

QString StatusText(int status, const QString &phrase)
{
    return UpdateCheck::tr("The site answered with status %1 %2 instead of the update information.")
        .arg(status)
        .arg(phrase);
}

} // namespace

// Returned by reference, so a change applies to later reads: the time-out is read in Start, the
// size and redirect limits during the transfer.
TFetchLimits &UpdateFetchLimits()
{
    static TFetchLimits limits;
    return limits;
}

TDescriptorFetch::TDescriptorFetch(QObject *parent)
    : QObject(parent), FManager(new QNetworkAccessManager(this)), FTimer(new QTimer(this))
{
    FTimer->setSingleShot(true);
    connect(FTimer, &QTimer::timeout, this, &TDescriptorFetch::TimerTimeout);
}

TDescriptorFetch::~TDescriptorFetch()
{
    if (FReply) {
        // Disconnected first, because abort emits finished and would otherwise run ReplyFinished
        // on an object being destroyed.
        FReply->disconnect(this);
        FReply->abort();
        delete FReply;
    }
    // The temporary file goes with FFile.
}

bool TDescriptorFetch::Start(const QUrl &url, const QString &siteAddress)
{
    if (FRunning)
        return false;
    // Set before the early failures too, so a second Start is refused until the queued Finish has
    // run.
    FRunning = true;
    FStartUrl = FCurrentUrl = url;
    FSite = siteAddress;
    FStopReason.clear();
    FReceived = 0;
    FRedirects = 0;

    auto failLater = [this](const QString &error) {
        TFetchResult result;
        result.Error = error;
        // Queued through the event loop so Finished never comes from inside Start; with this as
        // context the call is dropped if the fetch is deleted first.
        QTimer::singleShot(0, this, [this, result] { Finish(result); });
        return true;
    };
    if (const QString refusal = RefuseFetchAddress(url); !refusal.isEmpty())
        return failLater(refusal);
    FFile = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/Orlimo-XXXXXX.talmerUDF"));
    if (!FFile->open()) {
        const QString error =
            UpdateCheck::tr("No temporary file could be made for the update information: %1").arg(FFile->errorString());
        FFile.reset();
        return failLater(error);
    }

    SendRequest(url);
    // Armed once and not restarted by FollowRedirect, so all hops share one time-out.
    FTimer->start(UpdateFetchLimits().TimeoutMs);
    return true;
}

void TDescriptorFetch::SendRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    // Redirects are followed here, each checked first (FollowRedirect).
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Orlimo/") + ProgramVersion());
    FReply = FManager->get(request);
    connect(FReply, &QNetworkReply::metaDataChanged, this, &TDescriptorFetch::ReplyMetaDataChanged);
    connect(FReply, &QNetworkReply::readyRead, this, &TDescriptorFetch::ReplyReadyRead);
    connect(FReply, &QNetworkReply::finished, this, &TDescriptorFetch::ReplyFinished);
}

QString TDescriptorFetch::FollowRedirect(const QUrl &target)
{
    // With a limit of 3, the third redirect is followed and the fourth fails.
    if (++FRedirects > UpdateFetchLimits().MaxRedirects)
        return UpdateCheck::tr("The site sent the transfer on more than %1 times.")
            .arg(UpdateFetchLimits().MaxRedirects);
    // The target may be relative, so it is resolved against the address that sent it, then checked
    // before any request goes out.
    const QUrl next = FCurrentUrl.resolved(target);
    if (const QString refusal = RefuseFetchAddress(next, FCurrentUrl); !refusal.isEmpty())
        return refusal;
    FCurrentUrl = next;
    // The next answer starts with an empty file and its own full byte allowance.
    FFile->resize(0);
    FFile->seek(0);
    FReceived = 0;
    SendRequest(next);
    return QString();
}

void TDescriptorFetch::ReplyMetaDataChanged()
{
    if (!FReply)
        return;
    const int status = FReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect passes here because ReplyFinished handles it; status 0 means no HTTP status is
    // known yet.
    if (status == 0 || IsRedirectStatus(status))
        return;
    // Anything but the descriptor itself is not read any further.
    if (status != 200)
        return Stop(StatusText(status, FReply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
    const QVariant length = FReply->header(QNetworkRequest::ContentLengthHeader);
    // Refuses a declared oversize before the body arrives; a missing length is caught by the
    // running count in ReplyReadyRead. At 64 KB, 65536 bytes pass and 65537 do not.
    if (length.isValid() && length.toLongLong() > UpdateFetchLimits().MaxBytes)
        Stop(TooLargeText());
}

void TDescriptorFetch::ReplyReadyRead()
{
    if (!FReply || !FFile)
        return;
    const int status = FReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray bytes = FReply->readAll();
    // The cap holds for every answer, a redirect's too.
    FReceived += bytes.size();
    // Stop can run ReplyFinished and Finish before it returns, which resets FFile, so nothing may
    // touch the file afterwards.
    if (FReceived > UpdateFetchLimits().MaxBytes)
        return Stop(TooLargeText());
    if (status != 200)
        return; // a body that is not the descriptor is never kept
    if (FFile->write(bytes) != bytes.size())
        return Stop(SaveErrorText());
}

QString TDescriptorFetch::SaveErrorText() const
{
    return UpdateCheck::tr("The update information could not be saved in %1: %2")
        .arg(QDir::toNativeSeparators(FFile->fileName()), FFile->errorString());
}

void TDescriptorFetch::TimerTimeout()
{
    // Divided as a real number, so 15000 shows as 15 and 1500 as 1.5.
    Stop(UpdateCheck::tr("The site did not answer within %1 seconds.")
             .arg(QString::number(UpdateFetchLimits().TimeoutMs / 1000.0)));
}

void TDescriptorFetch::Stop(const QString &reason)
{
    // The first reason wins; a later one does not replace it.
    if (FStopReason.isEmpty())
        FStopReason = reason;
    if (FReply)
        FReply->abort(); // finishes the reply, which reports FStopReason
}

void TDescriptorFetch::ReplyFinished()
{
    if (!FRunning || !FReply || sender() != FReply)
        return;
    QNetworkReply *reply = FReply;
    // Cleared before anything else so that FollowRedirect can store the next reply here. The old
    // one is deleted later, since its own signal is still being handled.
    FReply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();

    TFetchResult result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    // Tested before the reply's error, because an abort also sets one and would hide the real
    // reason.
    if (!FStopReason.isEmpty()) {
        result.Error = FStopReason;
    } else if (reply->error() == QNetworkReply::NoError && IsRedirectStatus(status) && target.isValid()
               && !target.isEmpty()) {
        result.Error = FollowRedirect(target);
        if (result.Error.isEmpty())
            return; // the next request is on its way
    } else if (reply->error() != QNetworkReply::NoError) {
        result.Error = reply->errorString();
    } else if (status != 200) {
        result.Error = StatusText(status, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    } else {
        // Picks up bytes not yet delivered through readyRead, under the same cap. The flush
        // matters because the descriptor is read back by file name.
        const QByteArray rest = reply->readAll();
        FReceived += rest.size();
        if (FReceived > UpdateFetchLimits().MaxBytes)
            result.Error = TooLargeText();
        else if (FFile->write(rest) != rest.size() || !FFile->flush())
            result.Error = SaveErrorText();
        else
            result.Ok = ReadUpdateDescriptor(FFile->fileName(), FSite, result.Descriptor, result.Error);
    }
    // Names the address first asked for, even after redirects. Both values go in with one arg
    // call, so a percent sign in the address is not taken for a placeholder.
    if (!result.Ok)
        result.Error = UpdateCheck::tr("The update information could not be fetched from %1:\n%2")
                           .arg(FStartUrl.toDisplayString(), result.Error);
    Finish(result);
}

void TDescriptorFetch::Finish(const TFetchResult &result)
{
    // Everything is put back to idle before the signal, so a slot may call Start again at once.
    FTimer->stop();
    FFile.reset(); // removes the temporary file
    FRunning = false;
    emit Finished(result);
}
