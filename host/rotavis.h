#ifndef ROTAVIS_H
#define ROTAVIS_H

#include <QItemSelection>
#include <QMainWindow>
#include <QScopedPointer>

class RotavisPrivate;

// The main window: the connected devices on the left and, on the right, the
// selected device's page or the start page. Puts the preferences, the update
// check, the online service's default connection and the plug-in manager together.
class Rotavis : public QMainWindow
{
    Q_OBJECT

public:
    explicit Rotavis(QWidget *parent = nullptr);
    ~Rotavis() override;

protected slots:
    void updateAvailable();
    void selectFirstDevice();
    void widgetChanged();
    void deviceSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_splitter_splitterMoved(int pos, int index);
    void on_actionPreferences_triggered();
    void on_actionConfigurePlugins_triggered();
    void on_actionDevicelist_triggered(bool checked);
    void on_actionAbout_triggered();
    void on_actionUpdater_triggered();
    void on_actionDkNetwork_Logon_triggered();
    void on_actionquenlor_Net_login_triggered();
    void on_actionWikiWebsite_triggered();

private:
    Q_DECLARE_PRIVATE(Rotavis)
    QScopedPointer<RotavisPrivate> d_ptr;
};

#endif // ROTAVIS_H
