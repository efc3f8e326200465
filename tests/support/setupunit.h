#ifndef SETUPUNIT_H
#define SETUPUNIT_H

#include "simapplication.h"
#include "testdriver.h"

#include <setupmainview.h>
#include <simprofile.h>
#include <simulatedunit.h>
#include <zvdata.h>
#include <zvdevice.h>

#include <QAbstractButton>
#include <QTemporaryDir>

#include <functional>
#include <type_traits>
#include <memory>

// The highlight of a pending change: bare, and on an option cell.
extern const QString Tint;
extern const QString CellTint;

using ProfileChange = std::function<void(SimApplicationImage &)>;
// The parameter removed from the unit's table, or given another value.
ProfileChange without(quint16 id);
ProfileChange withValue(quint16 id, int value);

// How a family's FBL 3.2 to 4.2 unit of one generation is made: the simulator's kind, the
// device with its main view as the family's driver makes them, and where the unit keeps a
// parameter.
struct SetupUnitKind
{
    using MakeDevice = std::function<ZVDevice *(RotavisDriver *driver, const QString &port,
                                                const QString &identifier, SubviewMainView **view)>;

    QString profile;
    MakeDevice make;
    quint16 addressOffset = 0;

    // A device class and its main view class.
    template<class Device, class MainView>
    static MakeDevice maker()
    {
        if constexpr (std::is_constructible_v<Device, RotavisDriver *, QString, QString>) {
            // A device that makes its own main view.
            return [](RotavisDriver *driver, const QString &port, const QString &identifier,
                      SubviewMainView **view) -> ZVDevice * {
                auto *device = new Device(driver, port, identifier);
                *view = qobject_cast<MainView *>(device->currentWidget());
                return device;
            };
        } else {
            return [](RotavisDriver *driver, const QString &port, const QString &identifier,
                      SubviewMainView **view) -> ZVDevice * {
                return new Device(driver, port, identifier,
                                  [view](ZVDevice *unit) -> ZVDeviceView * {
                                      *view = new MainView(unit, nullptr);
                                      return *view;
                                  });
            };
        }
    }
};

// A simulated FBL 3.2 to 4.2 unit, its device as the driver makes it, and the device's
// main view; page() is its setup page (sub-view 0) unless a fixture names another sub-view.
struct SetupUnit
{
    explicit SetupUnit(const SetupUnitKind &kind, const ProfileChange &change = nullptr);
    ~SetupUnit();

    // The unit started, its device verified and the first read done.
    bool start();
    // Started, then the main view shown with page() as its sub-view.
    bool open();

    QWidget *page() const { return view->subview(pageIndex); }
    template<class T>
    T *child(const char *name) const
    {
        T *found = page()->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("The page has no %s", name);
        return found;
    }
    void click(const char *name) const { child<QAbstractButton>(name)->click(); }
    bool checked(const char *name) const { return child<QAbstractButton>(name)->isChecked(); }
    QString sheet(const char *name) const { return child<QWidget>(name)->styleSheet(); }
    qint32 current(quint16 id) const
    {
        return data->entryById(id).value(ZVDataEntry::CurrentValue);
    }

    // What the unit holds now.
    qint16 unitValue(quint16 id);
    // The unit's stored values changed behind the page's back, then ids first to last read again.
    bool reread(const QList<QPair<quint16, qint32>> &values, quint16 first, quint16 last);
    // The write requests since the first read.
    int writes() const;
    // Writes every pending change and waits for the unit's answers.
    bool writeAll();
    // The texts of the panel the device shows in place of its main view.
    QStringList panelTexts() const;

    SetupUnitKind kind;
    // The sub-view of the main view that page() is.
    int pageIndex = SetupMainView::EasySetup;
    QTemporaryDir folder;
    SimProfile profile;
    std::unique_ptr<SimulatedUnit> sim;
    TestDriver driver;
    ZVDevice *device = nullptr;
    SubviewMainView *view = nullptr;
    ZVData *data = nullptr;

private:
    quint16 address(quint16 id) const;
};

#endif // SETUPUNIT_H
