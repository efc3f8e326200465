#ifndef KM5X1FORMTESTING_H
#define KM5X1FORMTESTING_H

// What the KM5x1 form tests share: their fixtures and how they find the form's own objects.
// KM5X1_FIXTURES names the fixture folder below the source root.

#include "testpaths.h"

#include <formobjects.h>

#include <QLineEdit>

// Lines of a fixture, comments and blank lines left out, split at ';'.
inline QList<QStringList> fixture(const QString &name)
{
    return fixtureLines(sourcePath(QStringLiteral(KM5X1_FIXTURES "/")) + name);
}

// What a line edit shows for `text` through its input mask.
inline QString throughMask(QObject *object, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    if (!edit || edit->inputMask().isEmpty())
        return text;
    QLineEdit masked;
    masked.setInputMask(edit->inputMask());
    masked.setText(text);
    return masked.text();
}

#endif // KM5X1FORMTESTING_H
