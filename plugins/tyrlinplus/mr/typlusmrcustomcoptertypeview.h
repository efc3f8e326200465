#ifndef TYPLUSMRCUSTOMCOPTERTYPEVIEW_H
#define TYPLUSMRCUSTOMCOPTERTYPEVIEW_H

#include <zvdeviceview.h>

class QTableWidgetItem;
class TYPlusMRCustomCopterTypeViewPrivate;

// The custom copter type of a multirotor unit: a mixer of eight motors, each with a thrust,
// elevator, aileron and rudder factor, and id 113, whose value 0 puts the mixer in force.
class TYPlusMRCustomCopterTypeView : public ZVDeviceView
{
    Q_OBJECT

public:
    enum SelectionId : quint16 { CopterType = 113 };
    // The first id of each factor column; motor r is that id + r.
    static quint16 columnBase(int column);

    TYPlusMRCustomCopterTypeView(ZVDevice *device, ZVDeviceView *parentView);
    ~TYPlusMRCustomCopterTypeView() override;

protected:
    void changeEvent(QEvent *event) override;

protected slots:
    void entryDefinitionChanged(const ZVDataEntry &entry) override;
    void entryChanged(const ZVDataEntry &entry) override;
    void entryPendingChanged(const ZVDataEntry &entry) override;

private slots:
    void on_lblBack_linkActivated(const QString &link);
    void on_btnCustomCopterTypeActivate_clicked();
    void on_twCustomQuad_itemChanged(QTableWidgetItem *item);

private:
    void adjustTableSize();

    Q_DECLARE_PRIVATE(TYPlusMRCustomCopterTypeView)
};

#endif // TYPLUSMRCUSTOMCOPTERTYPEVIEW_H
