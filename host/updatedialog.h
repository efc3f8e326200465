#ifndef UPDATEDIALOG_H
#define UPDATEDIALOG_H

#include <QDialog>
#include <QScopedPointer>

class UpdateDialogPrivate;

// Shows what the link server said about the newest version and offers its
// installer download; the updater fills it through the slots.
class UpdateDialog : public QDialog
{
    Q_OBJECT

public:
    enum ConnectionState { Pending = 0, Offline = 1, OnlineWithError = 2, Online = 3 };
    Q_ENUM(ConnectionState)

    explicit UpdateDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~UpdateDialog() override;

    QString link() const;

public slots:
    void setConnectionState(int state);
    void setVersion(int major, int minor, int patch);
    // Only an absolute http or https address enables the download.
    void setLink(const QString &link);
    void setErrorMessage(const QString &errorMessage);

signals:
    void checkRequested();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnCheckUpdate_clicked();
    void on_btnDownload_clicked();

private:
    Q_DECLARE_PRIVATE(UpdateDialog)
    QScopedPointer<UpdateDialogPrivate> d_ptr;
};

#endif // UPDATEDIALOG_H
