#ifndef FBLV50FORMINDEX_H
#define FBLV50FORMINDEX_H

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include <initializer_list>

// The named objects of a built form, its widgets and button groups, taken in one walk of its
// tree: the FBL 5.0 setup forms of every family name their widgets alike, and the page logic
// that the families share finds them by those names without searching the tree each time.
// Build it after setupUi; objects made later are not in it.
class FBLv50FormIndex
{
public:
    explicit FBLv50FormIndex(const QWidget *form);

    // Nullptr for a name no object has. Where two objects share a name, the one findChild
    // would find.
    QObject *object(const QString &name) const;

    // A missing name or an object of another type is a fault of the form.
    template<class T = QWidget>
    T *widget(const QString &name) const
    {
        T *found = qobject_cast<T *>(object(name));
        Q_ASSERT_X(found, "FBLv50FormIndex::widget", qPrintable(name));
        return found;
    }
    template<class T = QWidget>
    T *widget(const char *name) const
    {
        return widget<T>(QString::fromLatin1(name));
    }
    QList<QWidget *> widgets(std::initializer_list<const char *> names) const;

private:
    void addChildren(const QObject *parent);

    QHash<QString, QObject *> m_objects;
};

#endif // FBLV50FORMINDEX_H
