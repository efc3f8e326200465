/*
 * Holds the interface language and a list of translation file prefixes, and installs one
 * translator per prefix for that language. Changing the language stores it in the host settings
 * and reloads every translator. Adding a prefix only records it, so it takes effect at the next
 * reload.
 */
#include "preferences.h"
#include "preferences_p.h"

#include "hostlogging.h"
#include "hostsettings.h"
#include "preferencedialog.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {
const char LanguageKey[] = "language";
} // namespace

void PreferencesPrivate::removeTranslators()
{
    // A translator removes itself from the application when it is deleted.
    qDeleteAll(translators);
    translators.clear();
}

Preferences::Preferences(QObject *parent)
    : QObject(parent)
    , d_ptr(new PreferencesPrivate(this))
{
    // Reads the stored language and passes it through setLanguage, which writes it back and
    // reloads the translators.
    load();
}

Preferences::~Preferences() = default;

void Preferences::load()
{
    setLanguage(settingValue(QLatin1String(LanguageKey)).toString());
}

QString Preferences::language() const
{
    Q_D(const Preferences);
    return d->language;
}

void Preferences::setLanguage(const QString &language)
{
    Q_D(Preferences);
    d->language = language;
    // An empty language removes the key, and reloading then follows the system locale.
    if (language.isEmpty())
        removeSettingValue(QLatin1String(LanguageKey));
    else
        setSettingValue(QLatin1String(LanguageKey), language);
    reloadTranslators();
}

void Preferences::showDialog(QWidget *parent)
{
    PreferenceDialog dialog(
            parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.selectLanguage(language());
    if (dialog.exec() != QDialog::Accepted)
        return;
    setLanguage(dialog.selectedLanguage());
    setSettingValue(QLatin1String(AutoUpdateKey), dialog.isAutoUpdateChecked());
}

void Preferences::addTranslatorFile(const QString &prefix)
{
    addTranslatorFiles(QStringList(prefix));
}

void Preferences::addTranslatorFiles(const QStringList &prefixes)
{
    Q_D(Preferences);
    for (const QString &prefix : prefixes) {
        if (!d->prefixes.contains(prefix))
            d->prefixes.append(prefix);
    }
}

int Preferences::removeTranslatorFile(const QString &prefix)
{
    Q_D(Preferences);
    // Returns how many entries were removed; the prefixes are kept unique, so the result is 0 or
    // 1.
    return d->prefixes.removeAll(prefix);
}

QStringList Preferences::translatorFiles() const
{
    Q_D(const Preferences);
    return d->prefixes;
}

void Preferences::reloadTranslators()
{
    Q_D(Preferences);
    d->removeTranslators();

    // "de", for example, gives the German locale; an empty language follows the system locale.
    const QLocale locale = d->language.isEmpty() ? QLocale::system() : QLocale(d->language);
    qCDebug(lcHost) << "Display Language" << locale.uiLanguages();

    for (const QString &prefix : qAsConst(d->prefixes)) {
        // Parented to this object, so any translator still left is also deleted with the
        // preferences.
        auto *translator = new QTranslator(this);
        if (!translator->load(locale, prefix, QString(), QString(), QString())) {
            qCDebug(lcHost) << "Unable to load" << prefix;
            delete translator;
            continue;
        }
        // Installing a translator sends a LanguageChange event to the open windows so they
        // retranslate; a translator the application refuses is deleted later instead of kept.
        if (QCoreApplication::installTranslator(translator))
            d->translators.append(translator);
        else
            translator->deleteLater();
    }
}
