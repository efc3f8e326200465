#ifndef FBLV50UNITMENU_H
#define FBLV50UNITMENU_H

#include <tycommandv5.h>
#include <zvdevice.h>
#include <zvdeviceview.h>

#include <QtGlobal>

// What the menu following, the receiver teach-in and the setting rows ask of the unit: its own
// menu points, stick input, and the parameters and presets they read, write or reload. A setup page
// supplies it (FBLv50PageUnitMenu).
class FBLv50UnitMenu
{
public:
    virtual ~FBLv50UnitMenu() = default;

    virtual bool enterMenuPoint(uchar menu, uchar point) = 0;
    virtual bool exitCurrentMenu() = 0;
    virtual bool resetMenuPoint(uchar menu, uchar point) = 0;
    virtual bool startReceiverScan() = 0;
    // Without the progress panel.
    virtual void reloadQuietly(quint16 idFrom, quint16 idTo, int idIncrement = 1) = 0;
    virtual qint32 currentValue(quint16 id) const = 0;
    virtual void setValue(quint16 id, qint32 value) = 0;
    virtual void setGovernorEnabled(bool enabled) = 0;
    // False while the receiver is a standard one, whose rows show no channels.
    virtual void setSingleLineReceiver(bool singleLine) = 0;
    virtual qint32 defaultValue(quint16 id) const = 0;
    // Written to the unit at once.
    virtual void setPresetForMenuPoint(int menu, int point, int value) = 0;
    virtual bool sendStickControl(uchar channel, qint16 value) = 0;
    // Asks the main view to show one of its pages.
    virtual void switchSubview(int index) = 0;
};

// The unit menu of a setup page (a ZVDeviceView with `setGovernorEnabled` and a private class
// with `singleLineReceiver`). The page grants
// access with `template <class> friend class FBLv50PageUnitMenu;`.
template<class Page>
class FBLv50PageUnitMenu final : public FBLv50UnitMenu
{
public:
    explicit FBLv50PageUnitMenu(Page *page)
        : m_page(page)
    { }

    bool enterMenuPoint(uchar menu, uchar point) override
    {
        return m_page->enterMenuPoint(menu, point);
    }
    bool exitCurrentMenu() override { return m_page->exitCurrentMenu(); }
    bool resetMenuPoint(uchar menu, uchar point) override
    {
        return m_page->resetMenuPoint(menu, point);
    }
    bool startReceiverScan() override { return m_page->startReceiverScan(); }
    void reloadQuietly(quint16 idFrom, quint16 idTo, int idIncrement) override
    {
        m_page->reloadData(idFrom, idTo, idIncrement, false);
    }
    qint32 currentValue(quint16 id) const override
    {
        qint32 current = 0;
        qint32 original = 0;
        m_page->getValue(id, current, original);
        return current;
    }
    void setValue(quint16 id, qint32 value) override { m_page->setValue(id, value); }
    void setGovernorEnabled(bool enabled) override { m_page->setGovernorEnabled(enabled); }
    void setSingleLineReceiver(bool singleLine) override
    {
        m_page->d_func()->singleLineReceiver = singleLine;
    }
    qint32 defaultValue(quint16 id) const override { return m_page->getDefaultValue(id); }
    void setPresetForMenuPoint(int menu, int point, int value) override
    {
        m_page->setPresetForMenuPoint(menu, point, value);
    }
    bool sendStickControl(uchar channel, qint16 value) override
    {
        return TYCommandV5(m_page->device()->port()).sendStickControl(channel, value);
    }
    void switchSubview(int index) override
    {
        if (ZVDeviceView *parent = m_page->parentView())
            parent->switchSubview(index);
    }

private:
    Page *m_page;
};

#endif // FBLV50UNITMENU_H
