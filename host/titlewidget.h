#ifndef TITLEWIDGET_H
#define TITLEWIDGET_H

#include <QScopedPointer>
#include <QWidget>

class TitleWidgetPrivate;

// The start page shown while no device is selected: how to connect a device,
// the interface driver download and, once reported, the online service's
// connectivity problem.
class TitleWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TitleWidget(QWidget *parent = nullptr);
    ~TitleWidget() override;

    // Shows the connectivity panel for the rest of the program's run.
    void showConnectivityProblem();

protected:
    void changeEvent(QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(TitleWidget)
    QScopedPointer<TitleWidgetPrivate> d_ptr;
};

#endif // TITLEWIDGET_H
