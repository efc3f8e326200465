#ifndef GALLERYSHOTS_H
#define GALLERYSHOTS_H

// What the families' galleries share: a page saved as a picture at a given size, and a
// simulated unit with the device its driver would make for it.

#include <cortexserial.h>
#include <simprofileloader.h>
#include <simulatedunit.h>
#include <testdriver.h>
#include <zvdevice.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QAbstractButton>
#include <QDir>
#include <QEvent>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTextStream>
#include <QTranslator>
#include <QWidget>

#include <memory>

inline bool saveShot(QWidget *page, const QSize &size, const QString &path)
{
    page->resize(size);
    page->show();
    // A text that grew asks each enclosing layout in turn for more room.
    for (int level = 0; level < 12; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    const bool saved = page->grab().save(path);
    page->hide();
    QTextStream(stdout) << path << '\n';
    return saved;
}

// Each tab of a page with a tab widget: <folder>/<name>-tabNN<suffix>.
inline bool saveShotOfEveryTab(QWidget *page, const QSize &size, const QDir &folder,
                               const QString &name, const QString &suffix)
{
    auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    bool saved = tabs;
    for (int index = 0; tabs && index < tabs->count(); ++index) {
        tabs->setCurrentIndex(index);
        const QString tab = QStringLiteral("%1-tab%2").arg(name).arg(index, 2, 10, QLatin1Char('0'));
        saved &= saveShot(page, size, folder.filePath(tab + suffix));
    }
    return saved;
}

// Waits for the device's first read; false when it is not done within 20 s.
inline bool galleryReadDone(RotavisDevice *device)
{
    const QDeadlineTimer deadline(20000);
    while (device->currentState() != RotavisDevice::Ready && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    return device->currentState() == RotavisDevice::Ready;
}

// The family's catalogue of the language (prefix + language) installed; false, with a word, when
// a language other than English has none: it would pass unseen.
inline bool installGalleryCatalogue(QTranslator &catalogue, const QString &prefix,
                                    const QString &language)
{
    if (catalogue.load(prefix + language)) {
        QCoreApplication::installTranslator(&catalogue);
        return true;
    }
    if (language == QLatin1String("en"))
        return true;
    QTextStream(stderr) << "no catalogue " << prefix << language << '\n';
    return false;
}

// A simulated unit of the kind on a line in folder, and the device the driver would make for
// it, showing its page.
template<class Device, class Page>
std::unique_ptr<Device> startGalleryUnit(const QString &kind, const QTemporaryDir &folder,
                                         std::unique_ptr<SimulatedUnit> &unit,
                                         TestDriver &driver)
{
    const SimProfile profile = SimProfileLoader::load(kind);
    unit = std::make_unique<SimulatedUnit>(profile);
    if (!unit->start(folder.path(), kind))
        return nullptr;
    const QString identifier
            = CortexSerial::fromData(profile.serial).toString(CortexSerial::UniqueIdentifier);
    return std::make_unique<Device>(&driver, unit->portPath(), identifier,
                                    [](ZVDevice *device) { return new Page(device, nullptr); });
}

// The custom control-behaviour, ZizeZod and swash-plate mixer pages (sub-views 2, 3 and 1)
// of a window showing a unit's values, then the mixer in expert mode: PREFIX-controlbehave,
// -zizezod, -swashmix and -swashmix-expert.
template<class Window>
bool saveCustomPageShots(Window *window, const QSize &size, const QDir &folder,
                         const QString &prefix, const QString &suffix)
{
    const struct
    {
        int subview;
        const char *name;
    } pages[] = {{2, "-controlbehave"}, {3, "-zizezod"}, {1, "-swashmix"}};
    bool saved = true;
    for (const auto &page : pages) {
        window->switchSubview(page.subview);
        saved &= saveShot(window, size, folder.filePath(prefix + QLatin1String(page.name) + suffix));
    }
    auto *expert = window->shownSubview()->template findChild<QAbstractButton *>(
            QStringLiteral("chkExpertSetting"));
    if (!expert)
        return false;
    expert->click();
    return saveShot(window, size, folder.filePath(prefix + QLatin1String("-swashmix-expert") + suffix))
            && saved;
}

#endif // GALLERYSHOTS_H
