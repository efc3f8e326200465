#ifndef CUSTOMPAGEVIEW_H
#define CUSTOMPAGEVIEW_H

#include "setuprows.h"

#include <customstatus.h>
#include <zvdeviceview.h>

class CustomPageViewPrivate;

// A page with the custom values of one menu point, which its selection value 0 puts in
// force: the status of that selection with its "Activate" button, the rows of the values and
// the back link to the setup page. The family's page builds its form and binds its widgets.
class CustomPageView : public ZVDeviceView, private SetupRows::Parameters
{
    Q_OBJECT

public:
    ~CustomPageView() override;

protected:
    CustomPageView(CustomPageViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    void bindPage(quint16 selectionId, QLabel *status, QAbstractButton *activate,
                  const SetupRows::Table &rows);
    // The status word and the range tool tips again, in the current language.
    void retranslatePage();
    // The records of the page's own controls, shown while showing device values.
    virtual void showEntry(const ZVDataEntry &entry);

protected slots:
    void entryDefinitionChanged(const ZVDataEntry &entry) override;
    void entryChanged(const ZVDataEntry &entry) override;
    void entryPendingChanged(const ZVDataEntry &entry) override;

private slots:
    void on_lblBack_linkActivated(const QString &link);

private:
    void writeValues(const QList<QPair<quint16, qint32>> &values) override;
    void readValue(quint16 id, qint32 &current, qint32 &stored) const override;

    Q_DECLARE_PRIVATE(CustomPageView)
};

#endif // CUSTOMPAGEVIEW_H
