/*
 * Private state behind Preferences: the chosen language, the registered translation-file prefixes
 * and the translators installed from them.
 */
#ifndef PREFERENCES_P_H
#define PREFERENCES_P_H

#include "preferences.h"

#include <QList>

class QTranslator;

class PreferencesPrivate
{
    Q_DECLARE_PUBLIC(Preferences)

public:
    explicit PreferencesPrivate(Preferences *q)
        : q_ptr(q)
    { }

    void removeTranslators();

    Preferences *const q_ptr;
    QString language;
    QStringList prefixes;
    QList<QTranslator *> translators;
};

#endif // PREFERENCES_P_H
