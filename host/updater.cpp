/*
 * Queries the link server for the newest version with one blocking GET and turns the JSON reply
 * into version numbers, a download link and an optional error text. fetchLatestVersion is the only
 * path to the network: isUpdateAvailable calls it directly, and refresh calls it and reports the
 * outcome as signals. showDialog connects those signals to a modal UpdateDialog for as long as the
 * dialog lives, runs one refresh and lets the dialog's button call refresh again. The time-out is
 * a single value shared by every query in the process.
 */
#include "updater.h"

#include "linkgenerator.h"
#include "rotavisversion.h"
#include "updatedialog.h"

#include <dknetreplywaiter.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <limits>

namespace {
// Milliseconds, shared by every query. It is changed only through setTransferTimeout.
int requestTimeout = 10000;

// 0 unless the member is an integral number within the range of int.
int integralMember(const QJsonObject &object, const QString &name)
{
    const QJsonValue value = object.value(name);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // For example, 3.0 gives 3, while 2.5, 3e10 or a string give 0; a major of 0 makes the version
    // unknown.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()
        || number != static_cast<int>(number))
        return 0;
    return static_cast<int>(number);
}

} // namespace

Updater::Updater(QObject *parent)
    : QObject(parent)
{
    refresh();
}

bool Updater::fetchLatestVersion(int &major, int &minor, int &patch, QString &link,
                                 QString &errorMessage)
{
    // The manager lives on the stack for this one query. The waiter blocks in a nested event loop
    // until the reply finishes or the time-out passes.
    QNetworkAccessManager manager;
    QNetworkRequest request(
            QUrl(LinkGenerator::instance()->link(LinkGenerator::LatestRotavisDownload, false),
                 QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArrayLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Rotavis Updater"));
    // Redirects are not followed, so a redirect reply is parsed as it is, and its body must be the
    // JSON object for the query to count.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);

    DKNetReplyWaiter waiter(manager.get(request), requestTimeout);
    // A time-out, or any ending but a finished reply, counts as a failed query, which refresh
    // reports as Offline.
    if (waiter.wait() != DKNetReplyWaiter::Finished)
        return false;
    QNetworkReply *reply = waiter.reply();
    if (reply->error() != QNetworkReply::NoError)
        return false;

    // Invalid JSON gives a null document, which is not an object, so the query fails.
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    const QJsonObject answer = document.object();
    // Both keys must be present, but their contents may be missing or wrong. A "version2" that is
    // not an object reads as 0.0.0.
    if (!document.isObject() || !answer.contains(QLatin1String("version2"))
        || !answer.contains(QLatin1String("link")))
        return false;

    const QJsonObject version = answer.value(QLatin1String("version2")).toObject();
    // Missing or non-integral members become 0, so {"major":2,"minor":3} reads as 2.3.0.
    major = integralMember(version, QStringLiteral("major"));
    minor = integralMember(version, QStringLiteral("minor"));
    patch = integralMember(version, QStringLiteral("patch"));
    const QString address = answer.value(QLatin1String("link")).toString();
    link = LinkGenerator::isWebAddress(address) ? address : QString();
    // Optional: an absent or non-string member gives an empty text.
    errorMessage = answer.value(QLatin1String("errorMessage")).toString();
    return true;
}

bool Updater::isUpdateAvailable()
{
    int major = 0, minor = 0, patch = 0;
    QString link, errorMessage;
    // A failed query or an unknown version counts as no update.
    return fetchLatestVersion(major, minor, patch, link, errorMessage)
            && RotavisVersion::isKnown(major, minor, patch)
            && RotavisVersion::compare(major, minor, patch) > 0;
}

int Updater::transferTimeout()
{
    return requestTimeout;
}

void Updater::setTransferTimeout(int milliseconds)
{
    requestTimeout = milliseconds;
}

void Updater::refresh()
{
    int major = 0, minor = 0, patch = 0;
    QString link, errorMessage;
    // Each call emits exactly one state signal. A server error text wins over its version and
    // link, which are then not reported. The state always comes first, because
    // UpdateDialog::setConnectionState clears what the later signals set.
    if (!fetchLatestVersion(major, minor, patch, link, errorMessage)) {
        emit connectionStateChanged(UpdateDialog::Offline);
    } else if (!errorMessage.isEmpty()) {
        emit connectionStateChanged(UpdateDialog::OnlineWithError);
        emit errorMessageChanged(errorMessage);
    } else {
        emit connectionStateChanged(UpdateDialog::Online);
        emit versionChanged(major, minor, patch);
        emit linkChanged(link);
    }
}

void Updater::showDialog(QWidget *parent)
{
    // The dialog lives on the stack, so its connections end with it. The refresh runs before exec,
    // so the first query blocks before the dialog appears.
    UpdateDialog dialog(parent,
                        Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    connect(this, &Updater::connectionStateChanged, &dialog, &UpdateDialog::setConnectionState);
    connect(this, &Updater::versionChanged, &dialog, &UpdateDialog::setVersion);
    connect(this, &Updater::linkChanged, &dialog, &UpdateDialog::setLink);
    connect(this, &Updater::errorMessageChanged, &dialog, &UpdateDialog::setErrorMessage);
    connect(&dialog, &UpdateDialog::checkRequested, this, &Updater::refresh);
    refresh();
    dialog.exec();
}
