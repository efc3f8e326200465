/*
 * Private state of the compact content widget: only its form, on top of the shared content state.
 * The shared state gets TyrlinPlus, CustomData and Firmware here, where the table widget passes
 * Tyrlin, AllData and AllContent.
 */
#ifndef ONLINECONTENT_MINIMIZED_P_H
#define ONLINECONTENT_MINIMIZED_P_H

#include "dknetcontentwidget_p.h"
#include "onlinecontent_minimized.h"
#include "ui_onlinecontent_minimized.h"

class DKNetOnlineContentMinimizedPrivate : public DKNetContentWidgetPrivate
{
    Q_DECLARE_PUBLIC(DKNetOnlineContentMinimized)

public:
    DKNetOnlineContentMinimizedPrivate()
        : DKNetContentWidgetPrivate(dkn::TyrlinPlus, dkn::CustomData, dkn::Firmware)
    { }

    Ui::DKNetOnlineContentMinimizedWidget form;
};

#endif // ONLINECONTENT_MINIMIZED_P_H
