#ifndef PLUGINCONFIGDIALOG_H
#define PLUGINCONFIGDIALOG_H

#include <QDialog>
#include <QScopedPointer>

class PluginManager;
class PluginConfigDialogPrivate;

// The loaded drivers on the left, the selected driver's configuration widget
// on the right. The widgets are the drivers': the dialog only borrows them and
// hands each back before it shows another or goes away.
class PluginConfigDialog : public QDialog
{
    Q_OBJECT

public:
    PluginConfigDialog(PluginManager *manager, QWidget *parent = nullptr,
                       Qt::WindowFlags flags = Qt::WindowFlags());
    ~PluginConfigDialog() override;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_lvDriver_clicked(const QModelIndex &index);

private:
    Q_DECLARE_PRIVATE(PluginConfigDialog)
    QScopedPointer<PluginConfigDialogPrivate> d_ptr;
};

#endif // PLUGINCONFIGDIALOG_H
