#ifndef FBLV50FORMINDEX_H
#define FBLV50FORMINDEX_H

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>

// The named objects of a built form, its widgets and button groups, taken in one walk of its
// tree: the FBL 5.0 forms of every family name their widgets alike, and the page logic that
// the families share finds them by those names without searching the tree each time.
// Build it after setupUi; objects made later are not in it.
class FBLv50FormIndex
{
public:
    explicit FBLv50FormIndex(const QWidget *form);

    // Nullptr for a name no object has. Where two objects share a name, the one findChild
    // would find.
    QObject *object(const QString &name) const;

    // Nullptr for a name no object of that type has: a fault of the form, which the index
    // keeps for missing() so that the page can refuse the form before it uses the widget.
    template<class T = QWidget>
    T *widget(const QString &name) const
    {
        T *found = qobject_cast<T *>(object(name));
        if (!found)
            noteMissing(name, T::staticMetaObject.className());
        return found;
    }
    template<class T = QWidget>
    T *widget(const char *name) const
    {
        return widget<T>(QString::fromLatin1(name));
    }
    QList<QWidget *> widgets(std::initializer_list<const char *> names) const;

    // The names asked for that the form lacks or holds with another type, as
    // "name (expected class)", in the order they were asked for, each once.
    QStringList missing() const;

private:
    void addChildren(const QObject *parent);
    void noteMissing(const QString &name, const char *className) const;

    QHash<QString, QObject *> m_objects;
    mutable QStringList m_missing;
};

#endif // FBLV50FORMINDEX_H
