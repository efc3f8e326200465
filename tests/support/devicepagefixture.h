#ifndef DEVICEPAGEFIXTURE_H
#define DEVICEPAGEFIXTURE_H

#include "devicepicturetesting.h"

#include <pollingtestdevice.h>
#include <simulateddevice.h>

#include <simulatedunitfixture.h>

#include <QFile>
#include <QScopedPointer>
#include <QTemporaryDir>

// A family's page of a device of a simulated FBL 4.x unit named "Trainer", with a main view
// of its own, and a folder for the files the page is given to load.
template<class Page>
struct DevicePageFixture
{
    DevicePageFixture()
        : sim(SimProfiles::application(4))
    { }
    // The unit started, the name and the picture choice stored, the page made.
    bool start(const QVariant &useCustom = QVariant(), const QByteArray &image = QByteArray())
    {
        if (!sim.start())
            return false;
        storeNameAndPicture(device(), QStringLiteral("Trainer"), useCustom, image);
        mainView = new TestPage(device());
        device()->setMainView(mainView);
        page.reset(new Page(device(), nullptr));
        return true;
    }
    PollingTestDevice *device() const { return sim.device; }
    // As an easy-setup page opens it over the device's page.
    void show()
    {
        page->hide();
        device()->overrideView(page.data());
        page->show();
    }
    template<class T>
    T *child(const char *name) const
    {
        return page->template findChild<T *>(QLatin1String(name));
    }
    QVariant stored(const QString &key) const { return device()->config().value(key); }
    // The file's path; empty when it could not be written.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    SimulatedDevice sim;
    QTemporaryDir files;
    TestPage *mainView = nullptr;
    QScopedPointer<Page> page;
};

#endif // DEVICEPAGEFIXTURE_H
