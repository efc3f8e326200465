/*
 * Builds and runs the main window. Construction feeds the plug-in manager's device model into the
 * device list, registers the online service's default connection and shows the start page until a
 * device is selected. The device selection and the manager's widgetChanged signal both lead to
 * widgetChanged, which puts the start page or the selected device's page into the scroll area and
 * sets the device label. The window and splitter layout is read from settings at construction and
 * written only when the user confirms the close. The first show queues the update question or the
 * log-on dialog, and destruction detaches the page and the manager's signals before deleting the
 * start page.
 */
#include "rotavis.h"
#include "rotavis_p.h"

#include "aboutdialog.h"
#include "fontincrements.h"
#include "hostlogging.h"
#include "hostresources.h"
#include "hostsettings.h"
#include "plugindicts.h"
#include "pluginmanager.h"
#include "rotavisversion.h"
#include "titlewidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace {
// Settings keys for the layout. The splitter position is stored apart from its state, so showing
// the device list again can bring back the last width even after the list was collapsed.
const char GeometryKey[] = "mainWindow/geometry";
const char StateKey[] = "mainWindow/state";
const char SplitterStateKey[] = "mainWindow/splitter/state";
const char SplitterPosKey[] = "mainWindow/splitter/pos";
// The online service's host; a setting, so that a test can point it elsewhere.
const char ServiceHostKey[] = "onlineService/hostName";
const char DefaultServiceHost[] = "service.quenlor.example";
const char DefaultServiceDriver[] = "DKNMWDriver";
constexpr int DefaultDeviceListWidth = 200;
// Tag passed to saveState and restoreState; QMainWindow::restoreState rejects state saved under
// another tag.
constexpr int StateVersion = 0;

// Title bar with system menu and close button only, for the about dialog.
const Qt::WindowFlags DialogFlags
        = Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// The update question or the log-on dialog ends the first show of the process only.
bool firstShowDone = false;

// Used in the window title and in the close question.
QString programName()
{
    return QStringLiteral("Rotavis");
}

// The device's name, followed by its description in brackets when it has one.
QString deviceTitle(const QModelIndex &index)
{
    QString title = index.data(Qt::DisplayRole).toString();
    const QString description = index.data(Qt::UserRole).toString();
    // For example, display text "Motor" with description "axis 2" gives "Motor (axis 2)", while an
    // empty description gives just "Motor".
    if (!description.isEmpty())
        title += QLatin1String(" (") + description + QLatin1Char(')');
    return title;
}
} // namespace

// Empty or mismatched saved data leaves Qt's own geometry and state as they were. With no saved
// splitter state, the device list gets the default width instead.
void RotavisPrivate::restoreLayout()
{
    Q_Q(Rotavis);
    q->restoreGeometry(settingValue(QLatin1String(GeometryKey)).toByteArray());
    q->restoreState(settingValue(QLatin1String(StateKey)).toByteArray(), StateVersion);
    const QVariant splitterState = settingValue(QLatin1String(SplitterStateKey));
    if (splitterState.isValid())
        form.splitter->restoreState(splitterState.toByteArray());
    else
        setDeviceListWidth(DefaultDeviceListWidth);
    // The action mirrors whether the first pane is wider than zero; sizes().value(0) gives 0 when
    // the splitter has no panes, and the action is then unchecked.
    form.actionDevicelist->setChecked(form.splitter->sizes().value(0) > 0);
}

// Called only from an accepted close. The splitter position key is written on every drag, not
// here.
void RotavisPrivate::saveLayout()
{
    Q_Q(Rotavis);
    setSettingValue(QLatin1String(GeometryKey), q->saveGeometry());
    setSettingValue(QLatin1String(StateKey), q->saveState(StateVersion));
    setSettingValue(QLatin1String(SplitterStateKey), form.splitter->saveState());
}

// The second pane gets the rest of the window's width; for example, a 1000 pixel window and width
// 200 give {200, 800}. QSplitter spreads any difference from its own size in proportion, and a
// width of 0 collapses the device list.
void RotavisPrivate::setDeviceListWidth(int width)
{
    Q_Q(Rotavis);
    form.splitter->setSizes({width, q->width() - width});
}

// Registers a client under the default connection name and sets its host from settings, or from
// the built-in host when none is set. A slash is appended in either case, so "localhost:8080"
// becomes "localhost:8080/". The constructor opens the client.
DKNetClient RotavisPrivate::addOnlineService()
{
    const QString connection = QLatin1String(DKNetClient::defaultConnection);
    DKNetClient client = DKNetClient::addClient(
            DKNetClient::lastDriverType(QLatin1String(DefaultServiceDriver), connection),
            connection);
    client.setHostName(
            settingValue(QLatin1String(ServiceHostKey), QLatin1String(DefaultServiceHost))
                    .toString()
            + QLatin1Char('/'));
    return client;
}

// Taking the current widget out first keeps setWidget from deleting it. A null widget leaves the
// area empty.
void RotavisPrivate::showInScrollArea(QWidget *widget)
{
    form.m_scrollArea->takeWidget();
    if (widget)
        form.m_scrollArea->setWidget(widget);
}

void RotavisPrivate::tearDown()
{
    Q_Q(Rotavis);
    // Runs from the destructor while every private member still exists. The page is taken out
    // first so the scroll area does not delete a widget it only borrows.
    form.m_scrollArea->takeWidget();
    // Stopping the manager below still delivers device announcements: none of
    // them may reach the window and hand it the deleted start page.
    QObject::disconnect(pluginManager, nullptr, q, nullptr);
    QObject::disconnect(form.lstDevices->selectionModel(), nullptr, q, nullptr);
    // Nor may the first show's question or log-on dialog still come up.
    QCoreApplication::removePostedEvents(q, QEvent::MetaCall);
    delete startPage;
    startPage = nullptr;
    pluginManager->stop(true);
}

Rotavis::Rotavis(QWidget *parent)
    : QMainWindow(parent)
    , d_ptr(new RotavisPrivate(this))
{
    Q_D(Rotavis);
    // The start page exists before anything can call widgetChanged. The host's translation
    // prefixes are registered before any translator is loaded.
    d->startPage = new TitleWidget(this);
    d->preferences.addTranslatorFiles(hostTranslatorFilePrefixes());

    d->form.setupUi(this);
    setWindowTitle(programName() + QLatin1String(" v") + RotavisVersion::text());
    applyFontPointSizeIncrements(this);
    // Needs the form's splitter and action, so it follows setupUi.
    d->restoreLayout();

    // The handle goes at the end of construction; the connection stays registered.
    DKNetClient client = d->addOnlineService();

    d->pluginManager = new PluginManager(&d->preferences, this);
    d->form.lstDevices->setModel(d->pluginManager->deviceView());
    // The connections are made before start(), so no signal the running manager emits is missed.
    connect(d->pluginManager, &PluginManager::firstDeviceDiscovered, this,
            &Rotavis::selectFirstDevice);
    connect(d->pluginManager, &PluginManager::widgetChanged, this, &Rotavis::widgetChanged);
    connect(d->form.lstDevices->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Rotavis::deviceSelectionChanged);

    d->pluginManager->start();
    // Loads after start(), so the translators cover every prefix registered by then.
    d->preferences.reloadTranslators();

    // A failed open only shows the panel on the start page; the window still comes up.
    if (!client.open())
        d->startPage->showConnectivityProblem();

    // The start page takes the place of the form's empty page.
    delete d->form.scrollAreaWidgetContents;
    d->form.scrollAreaWidgetContents = nullptr;
    // Fills the emptied scroll area with the start page, or with the selected device's page if one
    // is already selected.
    widgetChanged();
}

Rotavis::~Rotavis()
{
    Q_D(Rotavis);
    d->tearDown();
}

void Rotavis::updateAvailable()
{
    Q_D(Rotavis);
    // Queued from the first show. Only Yes opens the updater dialog, which then runs its own
    // query.
    if (QMessageBox::question(this, tr("Rotavis Update Available"),
                              tr("New Rotavis updates are available.\n"
                                 "Do you want to open the Updater?"),
                              QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        d->updater.showDialog(this);
}

void Rotavis::selectFirstDevice()
{
    Q_D(Rotavis);
    QAbstractItemModel *devices = d->form.lstDevices->model();
    // ClearAndSelect replaces any selection with row 0, and the resulting selection change shows
    // that device's page through deviceSelectionChanged.
    d->form.lstDevices->selectionModel()->select(devices->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect);
}

void Rotavis::widgetChanged()
{
    Q_D(Rotavis);
    // Checking against the scroll area's current widget first means repeated signals do not take
    // out and re-insert the same page.
    const QModelIndexList selected = d->form.lstDevices->selectionModel()->selectedIndexes();
    // With nothing selected, the start page appears and the device label is cleared and hidden.
    if (selected.isEmpty()) {
        if (d->form.m_scrollArea->widget() == d->startPage)
            return;
        d->showInScrollArea(d->startPage);
        d->form.lblDeviceName->clear();
        d->form.lblDeviceName->hide();
        return;
    }

    const QModelIndex index = selected.first();
    auto *devices = static_cast<DeviceDict *>(d->pluginManager->deviceView());
    // The page is looked up by the selected row, and the label gets that row's title as built by
    // deviceTitle.
    QWidget *widget = devices->widget(index.row());
    if (widget == d->form.m_scrollArea->widget())
        return;
    d->showInScrollArea(widget);
    d->form.lblDeviceName->setText(deviceTitle(index));
    d->form.lblDeviceName->show();
}

void Rotavis::deviceSelectionChanged(const QItemSelection &, const QItemSelection &)
{
    // Both selection arguments are unused; widgetChanged reads the current selection itself.
    widgetChanged();
}

void Rotavis::showEvent(QShowEvent *)
{
    // The update query runs synchronously, and only on the first show of the process. Queued
    // invocation lets the show finish before the modal question or the log-on dialog opens. The
    // log-on dialog comes instead when the automatic update setting, which defaults to true, is
    // off or when no newer version exists.
    if (firstShowDone)
        return;
    firstShowDone = true;
    qCDebug(lcHost) << "Main window shown";
    const bool checkForUpdate = settingValue(QLatin1String(AutoUpdateKey), true).toBool();
    if (checkForUpdate && Updater::isUpdateAvailable())
        QMetaObject::invokeMethod(this, &Rotavis::updateAvailable, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(this, &Rotavis::on_actionDkNetwork_Logon_triggered,
                                  Qt::QueuedConnection);
}

void Rotavis::changeEvent(QEvent *event)
{
    Q_D(Rotavis);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The form's untranslated title and device label belong to the program; the
    // devices have translated their descriptions already.
    const QString title = windowTitle();
    const QString deviceLabel = d->form.lblDeviceName->text();
    // retranslateUi resets every form text, including the title and the device label, which is why
    // both were saved above.
    d->form.retranslateUi(this);
    setWindowTitle(title);
    const QModelIndexList selected = d->form.lstDevices->selectionModel()->selectedIndexes();
    // A selected device's title is rebuilt from the model. Otherwise the saved label text returns.
    d->form.lblDeviceName->setText(selected.isEmpty() ? deviceLabel
                                                      : deviceTitle(selected.first()));
}

void Rotavis::closeEvent(QCloseEvent *event)
{
    Q_D(Rotavis);
    const QMessageBox::StandardButton answer = QMessageBox::question(
            this, tr("Confirmation"), tr("Are you sure you want to close %1?").arg(programName()),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // Any answer other than Yes, including closing the question box, ignores the close and keeps
    // the window. The layout is saved only for an accepted close.
    if (answer != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    d->saveLayout();
    event->accept();
}

void Rotavis::on_splitter_splitterMoved(int pos, int)
{
    Q_D(Rotavis);
    // A drag to position 0 means the list was collapsed, so the action is unchecked and nothing is
    // stored. Any other position, such as 250, is remembered and brought back by the action later.
    if (pos < 1)
        d->form.actionDevicelist->setChecked(false);
    else
        setSettingValue(QLatin1String(SplitterPosKey), pos);
}

void Rotavis::on_actionPreferences_triggered()
{
    Q_D(Rotavis);
    d->preferences.showDialog(this);
}

void Rotavis::on_actionConfigurePlugins_triggered()
{
    Q_D(Rotavis);
    d->pluginManager->showConfigurationDialog(this);
}

void Rotavis::on_actionDevicelist_triggered(bool checked)
{
    Q_D(Rotavis);
    // Checking brings back the last remembered position, or the default width when none was
    // stored. Unchecking collapses the list to width 0.
    if (checked)
        d->setDeviceListWidth(
                settingValue(QLatin1String(SplitterPosKey), DefaultDeviceListWidth).toInt());
    else
        d->setDeviceListWidth(0);
}

void Rotavis::on_actionAbout_triggered()
{
    AboutDialog dialog(this, DialogFlags);
    dialog.exec();
}

void Rotavis::on_actionUpdater_triggered()
{
    Q_D(Rotavis);
    d->updater.showDialog(this);
}

void Rotavis::on_actionDkNetwork_Logon_triggered()
{
    // Uses the client registered under the default connection name by addOnlineService.
    DKNetClient::client(QLatin1String(DKNetClient::defaultConnection), false).showLoginDialog();
}

void Rotavis::on_actionquenlor_Net_login_triggered()
{
    // A second menu entry for the same log-on dialog.
    on_actionDkNetwork_Logon_triggered();
}

void Rotavis::on_actionWikiWebsite_triggered()
{
    // The address goes through tr, so a translation can point to a page in its own language. If no
    // handler opens it, an error box says so.
    const QUrl wiki(tr("http://wiki.zorvan.example/index.php/Main_Page/en"));
    if (!QDesktopServices::openUrl(wiki))
        QMessageBox::critical(this, QStringLiteral("Ooops!"),
                              tr("Sorry, could not open wiki.zorvan.example! Please try manually."),
                              QMessageBox::Ok);
}
