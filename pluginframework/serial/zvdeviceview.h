#ifndef ZVDEVICEVIEW_H
#define ZVDEVICEVIEW_H

#include "zvpreset.h"

#include <dknetdatadescriptor.h>
#include <restorepoint.h>
#include <tyupdate.h>
#include <zvdataentry.h>

#include <QList>
#include <QPair>
#include <QScopedPointer>
#include <QWidget>

class RestorePointListWidget;

class RotavisDeviceConfig;
class ZVDataModel;
class ZVDevice;
class ZVDeviceViewPrivate;

// The base of every device page: the page's device, the parameter and preset
// notifications as virtual slots, page switching, menu and spectrum commands, and
// access to parameters, presets, restore points and firmware updates.
class ZVDeviceView : public QWidget
{
    Q_OBJECT

public:
    // Built without a parent widget; the page that embeds it or the host takes it.
    ZVDeviceView(ZVDevice *device, ZVDeviceView *parentView);
    ~ZVDeviceView() override;

    const RotavisDeviceConfig &deviceConfig() const;

    static QString createHighlightStylesheet(bool highlight, const QString &selector = QString());
    // Gives a widget the highlight style sheet above. A widget keeps a sheet it already
    // carries: setting one repolishes the widget and all it holds, even an unchanged one.
    static void setHighlighted(QWidget *widget, bool highlight,
                               const QString &selector = QString());

    // True while the page fills its controls from the device: write handlers then do
    // nothing, since showing device values never writes them back.
    bool isShowingDeviceValues() const;

public slots:
    virtual void switchSubview(int subviewIndex = 0);

protected slots:
    virtual void entryDefinitionChanged(const ZVDataEntry &entry);
    virtual void entryChanged(const ZVDataEntry &entry);
    virtual void pendingEntryCountChanged(int count);
    virtual void updatePreset(QPair<int, int> menupoint, int value);
    virtual void dknetOnlineContentReady(const DKNetDataDescriptor &descriptor,
                                         const QByteArray &data);
    virtual void dknetCachedContentReady(const DKNetDataDescriptor &descriptor,
                                         const QString &filename);
    // A value was set or undone, not written. A read or a write reports entryChanged
    // instead, so that each change is shown once.
    virtual void entryPendingChanged(const ZVDataEntry &entry);

    void resizeFonts();
    void setConfig(const RotavisDeviceConfig &config);
    void showMainView();
    void showError(const QString &header, const QString &description);
    void showSuccess(const QString &header, const QString &description);
    void overrideView(ZVDeviceView *pView);
    void restoreView();
    int getFeatureSet();
    bool enterMenuPoint(uchar Menu, uchar Point);
    bool exitCurrentMenu();
    bool resetMenuPoint(uchar Menu, uchar Point);
    bool startReceiverScan();
    void startFft(uchar axis);
    void stopFft();

    void updateFromFile(bool forceResetToBootloader = true);
    void updateFirmware(const TYUpdate &update, bool forceResetToBootloader = true);

    void reloadData(quint16 idFrom, quint16 idTo, int idIncrement = 16, bool showProgress = true);
    void reloadPreset();
    void reloadPreset(ZVPreset::MenuType menu, ZVPreset::Point point);
    void getValue(quint16 id, qint32 &currentValue, qint32 &originalValue) const;
    int getDefaultValue(quint16 id) const;
    void setValue(quint16 id, int value);
    void setValues(const QList<QPair<quint16, qint32>> &values);
    void setPresetForMenuPoint(int menu, int point, int value);
    void updatePresetForMenuPoint(int menu, int point);
    void undoPendingValues();
    void writePendingValues();
    void createRestorePoint(const QString &storagePath, RestorePoint::Profile profile);
    void loadRestorePoint(const RestorePoint &restorePoint);

protected:
    ZVDeviceView(ZVDeviceViewPrivate &dd, ZVDevice *device, ZVDeviceView *parentView);

    ZVDevice *device() const;
    ZVDeviceView *parentView() const;
    // The page's backup list: a restore point chosen there is loaded, and the list's own
    // questions keep the device while they are open; an answer given after the device went is
    // dropped.
    void bindRestorePointList(RestorePointListWidget *list);
    // The device's parameter table, for a developer's view; null without a data set.
    ZVDataModel *dataModel() const;

    // Marks the page as showing device values for its lifetime (nests).
    class ShowingDeviceValues
    {
    public:
        explicit ShowingDeviceValues(ZVDeviceView *view);
        ~ShowingDeviceValues();

    private:
        Q_DISABLE_COPY(ShowingDeviceValues)
        ZVDeviceView *m_view;
    };

    QScopedPointer<ZVDeviceViewPrivate> d_ptr;

private:
    // Shows why an update is refused, then the main view again; false when nothing is.
    bool showUpdateRefusal(const QString &refusal);

    Q_DECLARE_PRIVATE(ZVDeviceView)
};

#endif // ZVDEVICEVIEW_H
