/*
 * Shows the plug-in manager's driver list beside the selected driver's configuration widget, which
 * the dialog places in a scroll area. The private part holds the generated form and the manager.
 * Before showing another driver, on close and in the destructor, it takes the shown widget back
 * out of the scroll area, so the widget is never deleted with the dialog. The dialog's size and
 * splitter position are restored from the host settings when it is built and stored again when it
 * closes.
 */
#include "pluginconfigdialog.h"

#include "fontincrements.h"
#include "hostsettings.h"
#include "plugindicts.h"
#include "pluginmanager.h"
#include "ui_pluginconfigdialog.h"

#include <QCloseEvent>

namespace {
const char DriverDialogGeometryKey[] = "driverDialog/geometry";
const char DriverDialogSplitterStateKey[] = "driverDialog/splitter/state";
// Starting width in pixels of the driver list when no splitter state was saved.
constexpr int DriverListWidth = 150;
} // namespace

class PluginConfigDialogPrivate
{
    Q_DECLARE_PUBLIC(PluginConfigDialog)

public:
    PluginConfigDialogPrivate(PluginConfigDialog *q, PluginManager *manager)
        : q_ptr(q)
        , manager(manager)
    { }

    // The scroll area deletes a widget it still holds when it gets another.
    void showConfigurationWidget(int row);
    void takeConfigurationWidget();

    PluginConfigDialog *const q_ptr;
    Ui_PluginConfigDialogClass form;
    PluginManager *const manager;
};

void PluginConfigDialogPrivate::showConfigurationWidget(int row)
{
    takeConfigurationWidget();
    auto *drivers = static_cast<PluginDict *>(manager->driverView());
    // A driver that offers no widget, or a row past the end of the list, leaves the area empty,
    // because the previous widget was already taken out.
    if (QWidget *widget = drivers->configurationWidget(row))
        form.configArea->setWidget(widget);
}

void PluginConfigDialogPrivate::takeConfigurationWidget()
{
    // A driver's widget is parentless and hidden again, held by its driver;
    // the form's own empty page is the dialog's to delete.
    QWidget *widget = form.configArea->takeWidget();
    // The form's placeholder page is deleted once and its pointer cleared, so later calls never
    // compare against a deleted widget.
    if (widget == form.scrollAreaWidgetContents) {
        delete widget;
        form.scrollAreaWidgetContents = nullptr;
    }
}

PluginConfigDialog::PluginConfigDialog(PluginManager *manager, QWidget *parent,
                                       Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d_ptr(new PluginConfigDialogPrivate(this, manager))
{
    Q_D(PluginConfigDialog);
    d->form.setupUi(this);
    applyFontPointSizeIncrements(this);

    restoreGeometry(settingValue(QLatin1String(DriverDialogGeometryKey)).toByteArray());
    const QVariant splitterState = settingValue(QLatin1String(DriverDialogSplitterStateKey));
    // Without a saved state, a dialog 600 pixels wide splits into 150 for the list and 450 for the
    // widget.
    if (splitterState.isValid())
        d->form.splitter->restoreState(splitterState.toByteArray());
    else
        d->form.splitter->setSizes({DriverListWidth, width() - DriverListWidth});

    QAbstractItemModel *drivers = manager->driverView();
    d->form.lvDriver->setModel(drivers);
    // Selecting a row from code emits no clicked signal, so the first driver's widget is shown
    // here directly.
    if (drivers->rowCount() > 0) {
        d->form.lvDriver->selectionModel()->select(drivers->index(0, 0),
                                                   QItemSelectionModel::ClearAndSelect);
        d->showConfigurationWidget(0);
    }
}

PluginConfigDialog::~PluginConfigDialog()
{
    Q_D(PluginConfigDialog);
    d->takeConfigurationWidget();
}

void PluginConfigDialog::changeEvent(QEvent *event)
{
    Q_D(PluginConfigDialog);
    if (event->type() == QEvent::LanguageChange)
        d->form.retranslateUi(this);
    QDialog::changeEvent(event);
}

void PluginConfigDialog::closeEvent(QCloseEvent *event)
{
    Q_D(PluginConfigDialog);
    // Hands the driver's widget back before the dialog hides.
    d->takeConfigurationWidget();
    setSettingValue(QLatin1String(DriverDialogGeometryKey), saveGeometry());
    setSettingValue(QLatin1String(DriverDialogSplitterStateKey), d->form.splitter->saveState());
    event->accept();
}

// Connected by name through the connectSlotsByName call that setupUi makes.
void PluginConfigDialog::on_lvDriver_clicked(const QModelIndex &index)
{
    Q_D(PluginConfigDialog);
    d->showConfigurationWidget(index.row());
}
