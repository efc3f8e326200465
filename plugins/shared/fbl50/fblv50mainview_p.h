/*
 * Private data of the main view: the subview view's data plus the status line, which bindWidgets
 * creates and changeEvent retranslates only once it exists.
 */
#ifndef FBLV50MAINVIEW_P_H
#define FBLV50MAINVIEW_P_H

#include "fblv50mainview.h"

#include <subviewmainview_p.h>

#include <memory>

class FBLv50MainViewPrivate : public SubviewMainViewPrivate
{
    Q_DECLARE_PUBLIC(FBLv50MainView)

public:
    // The debug text names the family's view class.
    explicit FBLv50MainViewPrivate(const QString &className)
        : SubviewMainViewPrivate(undefinedIndexText(className))
    { }

    std::unique_ptr<FBLv50StatusLine> statusLine;
};

#endif // FBLV50MAINVIEW_P_H
