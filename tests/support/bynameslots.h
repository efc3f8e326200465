#ifndef BYNAMESLOTS_H
#define BYNAMESLOTS_H

#include <QMetaMethod>
#include <QObject>
#include <QStringList>

// The object names that a page's by-name slots ("on_<name>_<signal>") connect to.
inline QStringList byNameSlotObjects(const QObject *page)
{
    QStringList names;
    const QMetaObject *meta = page->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QByteArray name = meta->method(i).name();
        if (name.startsWith("on_"))
            names << QString::fromLatin1(name.mid(3, name.lastIndexOf('_') - 3));
    }
    return names;
}

#endif // BYNAMESLOTS_H
