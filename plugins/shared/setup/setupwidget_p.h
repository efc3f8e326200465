#ifndef SETUPWIDGET_P_H
#define SETUPWIDGET_P_H

#include <rotavislogging.h>

#include <QWidget>

// The form's object of that name under the page; a missing one is a fault of the row table
// or the form, so it is logged.
template<class T>
T *findSetupWidget(const QWidget *page, const QString &name)
{
    T *found = page->findChild<T *>(name);
    if (!found)
        qCWarning(rotavisDevice())
                << "Setup page has no" << T::staticMetaObject.className() << name;
    return found;
}

#endif // SETUPWIDGET_P_H
