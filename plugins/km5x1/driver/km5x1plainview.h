#ifndef KM5X1PLAINVIEW_H
#define KM5X1PLAINVIEW_H

#include <zvdeviceview.h>

// A plain main view: the unit's identity and, once read, how many parameters it holds. Shown
// until the family's own pages exist.
class KM5x1PlainView : public ZVDeviceView
{
    Q_OBJECT

public:
    explicit KM5x1PlainView(ZVDevice *device);

protected slots:
    // Every record the unit reports adds to the count.
    void entryDefinitionChanged(const ZVDataEntry &entry) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void showTexts();
};

#endif // KM5X1PLAINVIEW_H
