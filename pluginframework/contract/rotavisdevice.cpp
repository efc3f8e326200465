/*
 * Implements the device's accessors and setters over its private data, and the path by which a
 * device goes away. ejectDevice marks it Ejected, lets detach retire its pages and asks the driver
 * to remove it. The driver's removeDevice then calls release, and freeWhenIdle queues deleteLater
 * once no RotavisDeviceScope still counts the device and no free is pending. A translated
 * description keeps its format and arguments, and an application event filter rebuilds it after a
 * language change. Name, description and widget setters signal only real changes.
 */
#include "rotavisdevice.h"
#include "rotavisdevice_p.h"

#include "rotavisdriver.h"
#include "storagefolder_p.h"

#include <dknetclient.h>

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace {

// Without a driver the store has only the identifier and an empty path: no device defaults, and it
// loads and saves nothing.
RotavisDeviceConfig deviceConfig(const RotavisDriver *driver, const QString &uniqueIdentifier)
{
    return driver ? driver->config().createDeviceConfig(uniqueIdentifier)
                  : RotavisDeviceConfig(uniqueIdentifier);
}

// Fills %1 to %9 in one pass, so that an argument's own "%" stays as it is.
QString filledIn(const QString &format, const QStringList &arguments)
{
    // The text is built in a separate string and never scanned again. So with format "%1 of %2"
    // and arguments "50%1" and "x" the result is "50%1 of x".
    QString text;
    for (int i = 0; i < format.size(); ++i) {
        // The digit after the "%", or -1 at the end or before a non-digit. Only one digit is read:
        // "%12" is filled as %1 followed by "2", and with two arguments "%3" or "%0" stays
        // literal.
        const int number = i + 1 < format.size() ? format.at(i + 1).digitValue() : -1;
        if (format.at(i) == QLatin1Char('%') && number >= 1 && number <= arguments.size()) {
            text += arguments.at(number - 1);
            // Skips the digit so that it is not copied after the argument.
            ++i;
        } else {
            text += format.at(i);
        }
    }
    return text;
}

} // namespace

RotavisDevicePrivate::RotavisDevicePrivate(RotavisDriver *driver, const QString &uniqueIdentifier)
    : uniqueIdentifier(uniqueIdentifier)
    , driver(driver)
    , config(deviceConfig(driver, uniqueIdentifier))
{ }

RotavisDevicePrivate::~RotavisDevicePrivate() = default;

// Translates in the context of the concrete class's name, where QT_TR_NOOP marked the format.
// setDescription signals only when the filled-in text differs.
void RotavisDevicePrivate::translateDescription()
{
    Q_Q(RotavisDevice);
    q->setDescription(filledIn(
            QCoreApplication::translate(q->metaObject()->className(), descriptionFormat),
            descriptionArguments));
}

// The base version retires only the shown page; retire ignores a null widget.
void RotavisDevicePrivate::detach()
{
    retire(currentWidget);
}

// The view itself is skipped in the loop. Each visible top-level window whose parent chain reaches
// the view is closed, such as a dialog opened with the page as its parent.
void RotavisDevicePrivate::retire(QWidget *view)
{
    if (!view)
        return;
    view->setEnabled(false);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window == view || !window->isVisible())
            continue;
        for (const QWidget *owner = window->parentWidget(); owner; owner = owner->parentWidget()) {
            if (owner == view) {
                window->close();
                break;
            }
        }
    }
}

// The flag is set before trying to free, so that a scope ending later can still free the device.
void RotavisDevicePrivate::release()
{
    released = true;
    freeWhenIdle();
}

// freeing keeps several ending scopes from queuing deleteLater twice. Deleting later, in the event
// loop, lets the callers still on the stack return first.
void RotavisDevicePrivate::freeWhenIdle()
{
    if (!released || scopes > 0 || freeing)
        return;
    freeing = true;
    q_func()->deleteLater();
}

RotavisDevice::RotavisDevice(RotavisDriver *driver, const QString &uniqueIdentifier)
    : RotavisDevice(*new RotavisDevicePrivate(driver, uniqueIdentifier))
{ }

// The driver is the QObject parent, so deleting the driver deletes the device. q_ptr is set here
// so the private side can reach the public object.
RotavisDevice::RotavisDevice(RotavisDevicePrivate &dd)
    : QObject(dd.driver)
    , d_ptr(&dd)
{
    d_ptr->q_ptr = this;
}

RotavisDevice::~RotavisDevice() = default;

QString RotavisDevice::uniqueIdentifier() const
{
    Q_D(const RotavisDevice);
    return d->uniqueIdentifier;
}

const RotavisDeviceConfig &RotavisDevice::config() const
{
    Q_D(const RotavisDevice);
    return d->config;
}

RotavisDriver *RotavisDevice::driver() const
{
    Q_D(const RotavisDevice);
    return d->driver;
}

RotavisDevice::State RotavisDevice::currentState() const
{
    Q_D(const RotavisDevice);
    return d->state;
}

QIcon RotavisDevice::icon() const
{
    Q_D(const RotavisDevice);
    return d->icon;
}

QString RotavisDevice::name() const
{
    Q_D(const RotavisDevice);
    return d->name;
}

QString RotavisDevice::description() const
{
    Q_D(const RotavisDevice);
    return d->description;
}

QWidget *RotavisDevice::currentWidget() const
{
    Q_D(const RotavisDevice);
    return d->currentWidget;
}

void RotavisDevice::setState(State state)
{
    Q_D(RotavisDevice);
    d->state = state;
}

// A missing driver or an identifier that is not a plain name gives an empty path. With base "B",
// identifier "U1" and sub-folder "logs" the result is "B/U1/logs".
QString RotavisDevice::storagePath(const QString &subFolder) const
{
    Q_D(const RotavisDevice);
    if (!d->driver || !StorageFolder::isPlainName(d->uniqueIdentifier))
        return QString();
    const QString base = StorageFolder::driverBase(d->driver->name());
    if (base.isEmpty())
        return QString();
    return StorageFolder::created(base + QLatin1Char('/') + d->uniqueIdentifier + QLatin1Char('/')
                                  + subFolder);
}

QString RotavisDevice::commonStoragePath(const QString &subFolder) const
{
    Q_D(const RotavisDevice);
    return d->driver ? d->driver->storagePath(subFolder) : QString();
}

QString RotavisDevice::defaultConnectionName()
{
    return QString::fromLatin1(DKNetClient::defaultConnection);
}

// The state changes before detach and the removal, so scopes asked during those calls already
// report ejected. Without a driver the page is retired but release is never reached.
void RotavisDevice::ejectDevice()
{
    Q_D(RotavisDevice);
    if (d->state == Ejected)
        return;
    d->state = Ejected;
    d->detach();
    if (d->driver)
        d->driver->removeDevice(this);
}

// Merging keeps keys that only the device's store has. The result of save is not passed on.
void RotavisDevice::setConfig(const RotavisDeviceConfig &config)
{
    Q_D(RotavisDevice);
    d->config.sync(config);
    d->config.save();
}

// Signals on every call, with no comparison to the old icon.
void RotavisDevice::setIcon(const QIcon &icon)
{
    Q_D(RotavisDevice);
    d->icon = icon;
    emit deviceChanged(IconChanged);
}

void RotavisDevice::setName(const QString &name)
{
    Q_D(RotavisDevice);
    if (name == d->name)
        return;
    d->name = name;
    emit deviceChanged(NameChanged);
}

void RotavisDevice::setDescription(const QString &description)
{
    Q_D(RotavisDevice);
    if (description == d->description)
        return;
    d->description = description;
    emit deviceChanged(DescriptionChanged);
}

// The filter is installed only while no format is set yet. The format pointer is stored, not
// copied, so it must outlive the device.
void RotavisDevice::setTranslatedDescription(const char *format, const QStringList &arguments)
{
    Q_D(RotavisDevice);
    // The application hears of every installed or removed translator.
    if (!d->descriptionFormat && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    d->descriptionFormat = format;
    d->descriptionArguments = arguments;
    d->translateDescription();
}

// Reacts only to the application's LanguageChange and returns the base result, so events pass on.
bool RotavisDevice::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(RotavisDevice);
    if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange
        && d->descriptionFormat)
        d->translateDescription();
    return QObject::eventFilter(watched, event);
}

// The previous widget is neither deleted nor retired here.
void RotavisDevice::setWidget(QWidget *widget)
{
    Q_D(RotavisDevice);
    if (widget == d->currentWidget)
        return;
    d->currentWidget = widget;
    emit deviceChanged(WidgetChanged);
}
