#ifndef DRIVERCONFIGURATIONWIDGET_H
#define DRIVERCONFIGURATIONWIDGET_H

#include <rotavisdriverconfig.h>

#include <QScopedPointer>
#include <QWidget>

class DriverConfigurationWidgetPrivate;
class PlexoDriver;

// The Plexo driver's settings page: probe every port except the ticked ones, or only the
// ticked ones. Works on a copy of the driver's settings that the driver takes when it saves.
class DriverConfigurationWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DriverConfigurationWidget(PlexoDriver *driver, QWidget *parent = nullptr);
    ~DriverConfigurationWidget() override;

    // The page's copy with its choices written into it.
    RotavisDriverConfig &currentConfig();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnRefreshPortList_clicked();

private:
    QScopedPointer<DriverConfigurationWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(DriverConfigurationWidget)
};

#endif // DRIVERCONFIGURATIONWIDGET_H
