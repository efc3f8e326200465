#ifndef CONNECTIONDIALOG_H
#define CONNECTIONDIALOG_H

#include "dknetclient_global.h"

#include <QDialog>
#include <QScopedPointer>

class ConnectionDialogPrivate;

// Chooses the driver, host name and driver options of one named connection
// and connects or disconnects it. Writes no settings itself.
class DKNETCLIENT_EXPORT ConnectionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ConnectionDialog(const QString &connectionName, QWidget *parent = nullptr,
                              Qt::WindowFlags flags = Qt::WindowFlags());
    ~ConnectionDialog() override;

public slots:
    void connectionStatusChanged(bool connected);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnConnect_clicked();
    void on_btnDisconnect_clicked();

private:
    void showOptions(const QString &options);
    QString options() const;

    Q_DECLARE_PRIVATE(ConnectionDialog)
    QScopedPointer<ConnectionDialogPrivate> d_ptr;
};

#endif // CONNECTIONDIALOG_H
