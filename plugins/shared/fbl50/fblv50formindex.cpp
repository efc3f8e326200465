/*
 * Maps a built form's object names to its objects in one walk of the tree, keeping the first
 * object found for each name, and collects every name asked for that is absent or of another type
 * so that the page can report all of them together.
 */
#include "fblv50formindex.h"

FBLv50FormIndex::FBLv50FormIndex(const QWidget *form)
{
    addChildren(form);
}

// In findChild's order: an object's children before their own children.
void FBLv50FormIndex::addChildren(const QObject *parent)
{
    const QObjectList &children = parent->children();
    // All names at this level go in before any child is descended into, so an object nearer the
    // form wins a name it shares with a deeper one.
    for (QObject *child : children) {
        const QString name = child->objectName();
        // An unnamed object is never indexed, and a later object whose name is already taken is
        // skipped.
        if (!name.isEmpty() && !m_objects.contains(name))
            m_objects.insert(name, child);
    }
    for (const QObject *child : children)
        addChildren(child);
}

QObject *FBLv50FormIndex::object(const QString &name) const
{
    return m_objects.value(name);
}

QList<QWidget *> FBLv50FormIndex::widgets(std::initializer_list<const char *> names) const
{
    QList<QWidget *> found;
    found.reserve(int(names.size()));
    // One entry per name, nullptr where lookup fails, so the list keeps the order and length of
    // the names given.
    for (const char *name : names)
        found << widget(name);
    return found;
}

QStringList FBLv50FormIndex::missing() const
{
    return m_missing;
}

void FBLv50FormIndex::noteMissing(const QString &name, const char *className) const
{
    const QString entry = QStringLiteral("%1 (%2)").arg(name, QLatin1String(className));
    // Each entry is kept once, even when the same widget is asked for more than once.
    if (!m_missing.contains(entry))
        m_missing << entry;
}
