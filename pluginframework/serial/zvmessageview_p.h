/*
 * Private data of the message panel: the generated form and its type.
 */
#ifndef ZVMESSAGEVIEW_P_H
#define ZVMESSAGEVIEW_P_H

#include <forms/ZVMessageWidget.h>
#include "zvdeviceview_p.h"
#include "zvmessageview.h"

class ZVMessageViewPrivate : public ZVDeviceViewPrivate
{
    Q_DECLARE_PUBLIC(ZVMessageView)

public:
    explicit ZVMessageViewPrivate(ZVMessageView::Type type);

    Ui_ZVMessageWidget form;
    // Set once in the constructor; setHeader and setCurrentTask choose their label by it.
    ZVMessageView::Type type;
};

#endif // ZVMESSAGEVIEW_P_H
