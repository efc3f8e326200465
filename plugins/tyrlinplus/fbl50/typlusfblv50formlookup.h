#ifndef TYPLUSFBLV50FORMLOOKUP_H
#define TYPLUSFBLV50FORMLOOKUP_H

#include <QList>
#include <QWidget>

#include <initializer_list>

// The FBL 5.0 setup forms of every family name their widgets alike; the page logic that the
// families share finds them by those names.
namespace TYPlusFBLv50Form {

template<class T = QWidget>
T *widget(const QWidget *form, const char *name)
{
    T *found = form->findChild<T *>(QLatin1String(name));
    Q_ASSERT_X(found, "TYPlusFBLv50Form::widget", name);
    return found;
}

inline QList<QWidget *> widgets(const QWidget *form, std::initializer_list<const char *> names)
{
    QList<QWidget *> found;
    for (const char *name : names)
        found << widget(form, name);
    return found;
}

} // namespace TYPlusFBLv50Form

#endif // TYPLUSFBLV50FORMLOOKUP_H
