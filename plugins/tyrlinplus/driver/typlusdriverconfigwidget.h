#ifndef TYPLUSDRIVERCONFIGWIDGET_H
#define TYPLUSDRIVERCONFIGWIDGET_H

#include <rotavisdriverconfig.h>

#include <QScopedPointer>
#include <QWidget>

class TYPlusDriver;
class TYPlusDriverConfigWidgetPrivate;

// The Tyrlin Plus driver's settings page: which serial ports the scan searches, and the name,
// autostore and keep-alive every newly found unit starts with. Works on a copy of the driver's
// settings, handed back through currentConfig() when the driver saves.
class TYPlusDriverConfigWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TYPlusDriverConfigWidget(TYPlusDriver *driver, QWidget *parent = nullptr);
    ~TYPlusDriverConfigWidget() override;

    // The page's copy with the controls written into it.
    RotavisDriverConfig currentConfig();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnRefreshPortList_clicked();

private:
    QScopedPointer<TYPlusDriverConfigWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(TYPlusDriverConfigWidget)
};

#endif // TYPLUSDRIVERCONFIGWIDGET_H
