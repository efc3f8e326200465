#ifndef ROTAVIS_P_H
#define ROTAVIS_P_H

#include "rotavis.h"

#include "preferences.h"
#include "ui_rotavis.h"
#include "updater.h"

#include <dknetclient.h>

class PluginManager;
class TitleWidget;

class RotavisPrivate
{
    Q_DECLARE_PUBLIC(Rotavis)

public:
    explicit RotavisPrivate(Rotavis *q)
        : q_ptr(q)
    { }

    void restoreLayout();
    void saveLayout();
    void setDeviceListWidth(int width);
    DKNetClient addOnlineService();
    // The scroll area only borrows its widget: it would delete one it still
    // holds when it is given another.
    void showInScrollArea(QWidget *widget);
    void tearDown();

    Rotavis *const q_ptr;
    Ui_RotavisClass form;
    // Destroyed in reverse order: the updater, then the preferences with
    // their translators.
    Preferences preferences;
    Updater updater;
    PluginManager *pluginManager = nullptr;
    TitleWidget *startPage = nullptr;
};

#endif // ROTAVIS_P_H
