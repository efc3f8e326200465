/*
 * Displays an update check's result and keeps enough of it to show it again in another language.
 * The updater's signals drive the slots: setConnectionState starts a new result and clears the
 * version and message, then setVersion and setErrorMessage fill them in, and setLink enables the
 * download button only for a web address. showResult rebuilds the labels from the stored fields,
 * and changeEvent calls it after retranslateUi. The check button resets the state to Pending and
 * asks for a fresh query through checkRequested.
 */
#include "updatedialog.h"

#include "fontincrements.h"
#include "linkgenerator.h"
#include "rotavisversion.h"
#include "ui_updatedialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QUrl>

class UpdateDialogPrivate
{
    Q_DECLARE_PUBLIC(UpdateDialog)

public:
    // Zero-initialised, so an unset version counts as unknown, since isKnown needs a major above
    // 0.
    struct Version
    {
        int major = 0;
        int minor = 0;
        int patch = 0;

        bool isKnown() const { return RotavisVersion::isKnown(major, minor, patch); }
        QString text() const { return QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch); }
    };

    explicit UpdateDialogPrivate(UpdateDialog *q)
        : q_ptr(q)
    { }

    // Sets the labels from what the dialog was told last, in the current
    // language, so that a language change shows the same result.
    void showResult();
    void showConnectionState();
    QString message() const;

    UpdateDialog *const q_ptr;
    Ui_UpdateDialogClass form;
    QString link;
    bool stateGiven = false; // until then the form's "Server Status"
    int state = UpdateDialog::Pending;
    // Cleared by every new connection state, so the version label stays empty until the current
    // check reports a version.
    bool versionGiven = false;
    Version version;
    // The message line: the comparison with the last known version, or the
    // server's text.
    bool messageFromVersion = false;
    // Kept apart from version because an unknown version does not replace the message. For
    // example, 2.3.0 followed by 0.0.0 shows "Unknown" as the version but still shows the download
    // advice.
    Version messageVersion;
    // The server's text. It is used whenever messageFromVersion is false, so after a state change
    // it leaves the message line empty.
    QString errorMessage;
};

void UpdateDialogPrivate::showConnectionState()
{
    // Orange while pending, green when online and red otherwise, including states outside the
    // enum.
    struct Look
    {
        QString text;
        const char *style;
    };
    const char red[] = "color: rgb(255, 0, 0);";
    Look look;
    switch (state) {
    case UpdateDialog::Pending:
        look = {UpdateDialog::tr("Update-Server Status: Pending"), "color: rgb(255, 130, 0);"};
        break;
    case UpdateDialog::Offline:
        look = {UpdateDialog::tr("Update-Server Status: Offline"), red};
        break;
    case UpdateDialog::OnlineWithError:
        look = {UpdateDialog::tr("Update-Server Status: Online with error"), red};
        break;
    case UpdateDialog::Online:
        look = {UpdateDialog::tr("Updater-Server Status: Online"), "color: rgb(0, 130, 0);"};
        break;
    default:
        // For example, state 7 shows "Unknown (7)".
        look = {UpdateDialog::tr("Updater-Server Status: Unknown (%1)").arg(state), red};
        break;
    }
    form.lblUpdateConnection->setText(look.text);
    form.lblUpdateConnection->setStyleSheet(QLatin1String(look.style));
}

QString UpdateDialogPrivate::message() const
{
    if (!messageFromVersion)
        return errorMessage;
    // Against 2.2.4, version 2.3.0 gives order 1 (install advice), 2.2.4 gives 0 (latest) and
    // 2.1.9 gives -1 (ahead).
    const int order = RotavisVersion::compare(messageVersion.major, messageVersion.minor,
                                              messageVersion.patch);
    if (order > 0)
        return UpdateDialog::tr("Please download and install the latest Rotavis installer.");
    if (order == 0)
        return UpdateDialog::tr("Your Rotavis installation is already the latest version.");
    return UpdateDialog::tr("You are already ahead.");
}

void UpdateDialogPrivate::showResult()
{
    if (stateGiven)
        showConnectionState();
    // The version label has three cases: no version reported yet, a known version as
    // major.minor.patch, or the translated "Unknown".
    if (!versionGiven)
        form.lblUpdateVersion->clear();
    else if (version.isKnown())
        form.lblUpdateVersion->setText(version.text());
    else
        form.lblUpdateVersion->setText(UpdateDialog::tr("Unknown"));
    form.lblMessage->setText(message());
}

UpdateDialog::UpdateDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d_ptr(new UpdateDialogPrivate(this))
{
    Q_D(UpdateDialog);
    d->form.setupUi(this);
    applyFontPointSizeIncrements(this);
    d->form.lblUpdateVersion->clear();
    d->form.lblMessage->clear();
    d->form.btnDownload->setEnabled(false);
    // The dialog sizes itself to its sizeHint as the label texts change, and the user cannot
    // resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

UpdateDialog::~UpdateDialog() = default;

QString UpdateDialog::link() const
{
    Q_D(const UpdateDialog);
    return d->link;
}

void UpdateDialog::setConnectionState(int state)
{
    Q_D(UpdateDialog);
    // The link from an earlier check is kept; everything else about the earlier result is dropped.
    // A Pending state therefore shows empty version and message lines until the query reports.
    d->stateGiven = true;
    d->state = state;
    d->versionGiven = false;
    d->messageFromVersion = false;
    d->errorMessage.clear();
    d->showResult();
}

void UpdateDialog::setVersion(int major, int minor, int patch)
{
    Q_D(UpdateDialog);
    d->versionGiven = true;
    d->version = {major, minor, patch};
    // An unknown version leaves the message line as it was.
    if (d->version.isKnown()) {
        d->messageFromVersion = true;
        d->messageVersion = d->version;
    }
    d->showResult();
}

void UpdateDialog::setLink(const QString &link)
{
    Q_D(UpdateDialog);
    d->link = LinkGenerator::isWebAddress(link) ? link : QString();
    d->form.btnDownload->setEnabled(!d->link.isEmpty());
}

void UpdateDialog::setErrorMessage(const QString &errorMessage)
{
    Q_D(UpdateDialog);
    d->messageFromVersion = false;
    d->errorMessage = errorMessage;
    // Gives the same text that showResult would, since messageFromVersion is now false. The
    // version label is left as it is.
    d->form.lblMessage->setText(errorMessage);
}

void UpdateDialog::changeEvent(QEvent *event)
{
    Q_D(UpdateDialog);
    if (event->type() == QEvent::LanguageChange) {
        d->form.retranslateUi(this);
        d->showResult();
    }
    // After the labels are refreshed, the event still goes on to QDialog.
    QDialog::changeEvent(event);
}

void UpdateDialog::on_btnCheckUpdate_clicked()
{
    // Pending is set first so it is on show while the refresh behind checkRequested blocks for the
    // query.
    setConnectionState(Pending);
    emit checkRequested();
}

void UpdateDialog::on_btnDownload_clicked()
{
    Q_D(UpdateDialog);
    // The link is non-empty only after setLink accepted a web address. TolerantMode lets QUrl
    // correct small mistakes in it.
    if (!d->link.isEmpty())
        QDesktopServices::openUrl(QUrl(d->link, QUrl::TolerantMode));
}
