#ifndef SETUPMAINVIEW_P_H
#define SETUPMAINVIEW_P_H

#include "setupmainview.h"

#include "subviewmainview_p.h"

class SetupMainViewPrivate : public SubviewMainViewPrivate
{
    Q_DECLARE_PUBLIC(SetupMainView)

public:
    // The class name goes into the debug line of an undefined index.
    explicit SetupMainViewPrivate(const QString &className)
        : SubviewMainViewPrivate(undefinedIndexText(className))
    { }
};

#endif // SETUPMAINVIEW_P_H
