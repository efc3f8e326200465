/*
 * Builds a simulated FBL 5.0 unit from a kind's profile, edited first if an edit is given, and has
 * the family's device talk to it through a test driver. The identifier comes from the edited
 * profile's serial, so an edit of the serial changes it. start() must run before device() or
 * mainView() return anything; the view factory passed to the device records the view it makes,
 * which start() then waits to see shown.
 */
#include "fbl50simunit.h"

#include <cortexserial.h>
#include <simprofileloader.h>
#include <zvmessageview.h>

#include <QtTest>

Fbl50SimUnit::Fbl50SimUnit(const Fbl50UnitKind &kind, const ProfileEdit &edit,
                           const FamilyViewFactory &mainView)
    : m_makeDevice(kind.make)
    , m_makeMainView(mainView)
{
    SimProfile profile = SimProfileLoader::load(kind.profile);
    if (edit)
        edit(profile);
    m_identifier = CortexSerial::fromData(profile.serial).toString(CortexSerial::UniqueIdentifier);
    m_unit = std::make_unique<SimulatedUnit>(profile);
    m_driver = std::make_unique<TestDriver>();
}

Fbl50SimUnit::~Fbl50SimUnit()
{
    // The device goes first, before the driver and the simulated unit it talks to.
    delete m_device;
    m_driver.reset();
    m_unit.reset();
}

bool Fbl50SimUnit::start()
{
    if (!m_unit->start(m_folder.path()))
        return false;
    m_device = m_makeDevice(m_driver.get(), m_unit->portPath(), m_identifier,
                           [this](ZVDevice *device) {
                               m_mainView = m_makeMainView
                                       ? m_makeMainView(device)
                                       : new ZVMessageView(device, ZVMessageView::Success);
                               return m_mainView.data();
                           });
    // m_device is a QPointer, so a device deleted during the wait yields false instead of a
    // dangling access; the wait lasts at most 20 seconds.
    return QTest::qWaitFor(
            [this] {
                return m_device && m_device->currentState() == RotavisDevice::Ready
                        && m_device->currentWidget() == m_mainView;
            },
            20000);
}
