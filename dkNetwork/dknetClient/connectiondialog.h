#ifndef CONNECTIONDIALOG_H
#define CONNECTIONDIALOG_H

#include "dknetclient_global.h"

#include <QDialog>
#include <QScopedPointer>

namespace Ui {
class ConnectionDlg;
}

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

    QScopedPointer<Ui::ConnectionDlg> m_form;
    const QString m_connectionName;
};

#endif // CONNECTIONDIALOG_H
