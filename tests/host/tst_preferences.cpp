/*
 * Checks Preferences: the setting helpers over QSettings, storing the language and installing
 * translators for it, the list of translation file prefixes, and what the preferences dialog
 * writes back when accepted or cancelled. Translators are counted as QTranslator children of the
 * Preferences object, and their effect is seen through QCoreApplication::translate. Dialogs are
 * driven by whenModalShown callbacks, which act on the modal while showDialog runs. init clears
 * the settings before each test and row.
 */
#include "formcheck.h"
#include "hostresources.h"
#include "hostsettings.h"
#include "hosttest.h"
#include "preferencedialog.h"
#include "preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>

class tst_Preferences : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void settingFunctions();
    void languageSetting_data();
    void languageSetting();
    void loadTakesStoredLanguage();
    void germanInstallsHostCatalogues();
    void reloadReplacesTranslators();
    void prefixesAreKeptOnce();
    void removeCountsOccurrences();
    void dialogAccepted_data();
    void dialogAccepted();
    void dialogCancelled();
    void unknownStoredLanguageShowsAuto();

private:
    static QString translated(const char *context, const char *source)
    {
        // Looks the text up through the translators installed in the application; when none
        // matches, the source text comes back.
        return QCoreApplication::translate(context, source);
    }
    static int installedTranslators(const Preferences &preferences)
    {
        // Counts only translators that are children of the given object.
        return preferences.findChildren<QTranslator *>().size();
    }
};

void tst_Preferences::init()
{
    QSettings().clear();
}

void tst_Preferences::settingFunctions()
{
    // The given default is returned while the key is absent; once false is stored, the same call
    // returns false.
    QCOMPARE(settingValue(QStringLiteral("updateManager/auto"), true).toBool(), true);
    setSettingValue(QStringLiteral("updateManager/auto"), false);
    QCOMPARE(QSettings().value(QStringLiteral("updateManager/auto")).toBool(), false);
    QCOMPARE(settingValue(QStringLiteral("updateManager/auto"), true).toBool(), false);
    removeSettingValue(QStringLiteral("updateManager/auto"));
    QVERIFY(!QSettings().contains(QStringLiteral("updateManager/auto")));
}

void tst_Preferences::languageSetting_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("updateNotice");

    // An empty language is Auto: the key is removed and the lookup stays English here. "en" is
    // stored but installs nothing; "de" is stored and translates.
    QTest::newRow("auto removes the key") << QString() << false << QStringLiteral("Update Notice");
    QTest::newRow("English stores en, installs nothing")
            << QStringLiteral("en") << true << QStringLiteral("Update Notice");
    QTest::newRow("German") << QStringLiteral("de") << true
                            << QStringLiteral("Aktualisierungshinweis");
}

void tst_Preferences::languageSetting()
{
    QFETCH(QString, language);
    QFETCH(bool, stored);
    QFETCH(QString, updateNotice);

    // German is stored first, so every row starts from a stored value, and the Auto row can show
    // the key is removed rather than never written.
    setSettingValue(QStringLiteral("language"), QStringLiteral("de"));
    Preferences preferences;
    // The prefixes are added before setLanguage, since without prefixes nothing is installed, as
    // loadTakesStoredLanguage shows.
    preferences.addTranslatorFiles(hostTranslatorFilePrefixes());
    preferences.setLanguage(language);

    QCOMPARE(preferences.language(), language);
    QCOMPARE(QSettings().contains(QStringLiteral("language")), stored);
    if (stored)
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), language);
    QCOMPARE(translated("PreferenceDialogClass", "Update Notice"), updateNotice);
}

void tst_Preferences::loadTakesStoredLanguage()
{
    setSettingValue(QStringLiteral("language"), QStringLiteral("de"));
    Preferences preferences;
    // The constructor reads the stored language but installs nothing until prefixes are added and
    // reloadTranslators runs.
    QCOMPARE(preferences.language(), QStringLiteral("de"));
    // No prefix is registered yet: nothing is installed before the reload.
    QCOMPARE(installedTranslators(preferences), 0);
    preferences.addTranslatorFiles(hostTranslatorFilePrefixes());
    preferences.reloadTranslators();
    QCOMPARE(translated("UpdateDialog", "Unknown"), QStringLiteral("Unbekannt"));
}

void tst_Preferences::germanInstallsHostCatalogues()
{
    Preferences preferences;
    preferences.addTranslatorFiles(hostTranslatorFilePrefixes());
    preferences.setLanguage(QStringLiteral("de"));
    // The toolkit's own catalogue, the host's, the widget library's and the
    // online-service client's.
    QCOMPARE(installedTranslators(preferences), 4);
    QCOMPARE(translated("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    QCOMPARE(translated("AboutDialogClass", "Legal Information"),
             QStringLiteral("Rechtliche Hinweise"));
    QCOMPARE(translated("RestorePointListModel", "Device"), QStringLiteral("Gerät"));
    QCOMPARE(translated("LogonDlg", "Logout"), QStringLiteral("Abmelden"));
}

void tst_Preferences::reloadReplacesTranslators()
{
    Preferences preferences;
    preferences.addTranslatorFiles(hostTranslatorFilePrefixes());
    preferences.setLanguage(QStringLiteral("de"));
    // QPointer records the first set of translators, so their deletion by the reloads can be
    // checked.
    QList<QPointer<QTranslator>> first;
    for (QTranslator *translator : preferences.findChildren<QTranslator *>())
        first << translator;
    preferences.reloadTranslators();
    preferences.reloadTranslators();
    // After two reloads there are still four translators, and every first one is deleted, so a
    // reload replaces the set instead of adding to it.
    QCOMPARE(installedTranslators(preferences), 4);
    for (const QPointer<QTranslator> &translator : qAsConst(first))
        QVERIFY(translator.isNull());

    // Switching to English removes all four, and lookups fall back to the source text.
    preferences.setLanguage(QStringLiteral("en"));
    QCOMPARE(installedTranslators(preferences), 0);
    QCOMPARE(translated("PreferenceDialogClass", "Update Notice"), QStringLiteral("Update Notice"));
}

void tst_Preferences::prefixesAreKeptOnce()
{
    Preferences preferences;
    // Adding keeps first-seen order and drops exact duplicates. The comparison is case-sensitive,
    // so ":/a_", ":/b_" and ":/A_" remain of the five prefixes given.
    preferences.addTranslatorFile(QStringLiteral(":/a_"));
    preferences.addTranslatorFiles({QStringLiteral(":/b_"), QStringLiteral(":/a_"),
                                    QStringLiteral(":/A_"), QStringLiteral(":/b_")});
    QCOMPARE(preferences.translatorFiles(),
             QStringList({QStringLiteral(":/a_"), QStringLiteral(":/b_"), QStringLiteral(":/A_")}));
}

void tst_Preferences::removeCountsOccurrences()
{
    Preferences preferences;
    preferences.addTranslatorFiles({QStringLiteral(":/a_"), QStringLiteral(":/b_")});
    // The return value is the number of occurrences removed. ":/A_" matches nothing because case
    // counts; ":/a_" matches once.
    QCOMPARE(preferences.removeTranslatorFile(QStringLiteral(":/A_")), 0);
    QCOMPARE(preferences.removeTranslatorFile(QStringLiteral(":/a_")), 1);
    QCOMPARE(preferences.translatorFiles(), QStringList(QStringLiteral(":/b_")));
}

void tst_Preferences::dialogAccepted_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("autoUpdate");
    QTest::addColumn<QVariant>("storedLanguage");

    // Each row gives the entry to pick, the box state and the expected stored language, where an
    // invalid QVariant means the key must be absent.
    QTest::newRow("auto, no check") << 0 << false << QVariant();
    QTest::newRow("English") << 1 << true << QVariant(QStringLiteral("en"));
    QTest::newRow("Deutsch") << 2 << false << QVariant(QStringLiteral("de"));
}

void tst_Preferences::dialogAccepted()
{
    QFETCH(int, entry);
    QFETCH(bool, autoUpdate);
    QFETCH(QVariant, storedLanguage);

    // English is stored first, so the Auto row shows that accepting Auto removes the key.
    setSettingValue(QStringLiteral("language"), QStringLiteral("en"));
    Preferences preferences;
    // Runs once the dialog is shown modally: picks the entry, sets the box and clicks OK.
    // showDialog returns after the dialog closes.
    whenModalShown([&](QWidget *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("cmbLanguageSelection"))
                ->setCurrentIndex(entry);
        dialog->findChild<QCheckBox *>(QStringLiteral("chkAutoUpdates"))->setChecked(autoUpdate);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    preferences.showDialog(nullptr);

    QCOMPARE(QSettings().value(QStringLiteral("language")), storedLanguage);
    // An absent key also reads as false here, so only the checked row proves the box state is
    // written.
    QCOMPARE(settingValue(QStringLiteral("updateManager/auto")).toBool(), autoUpdate);
    // An invalid QVariant turns into an empty string, which is Auto's language, so the Auto row
    // expects language() to be empty.
    QCOMPARE(preferences.language(), storedLanguage.toString());
}

void tst_Preferences::dialogCancelled()
{
    setSettingValue(QStringLiteral("language"), QStringLiteral("de"));
    Preferences preferences;
    QString shownLanguage;
    whenModalShown([&](QWidget *dialog) {
        auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("cmbLanguageSelection"));
        // Read before any change, to see the stored "de" preselected.
        shownLanguage = languages->currentData().toString();
        languages->setCurrentIndex(1);
        dialog->findChild<QCheckBox *>(QStringLiteral("chkAutoUpdates"))->setChecked(false);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    preferences.showDialog(nullptr);

    // After Cancel, neither the language nor the box change reaches the settings.
    QCOMPARE(shownLanguage, QStringLiteral("de"));
    QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));
    QVERIFY(!QSettings().contains(QStringLiteral("updateManager/auto")));
}

void tst_Preferences::unknownStoredLanguageShowsAuto()
{
    setSettingValue(QStringLiteral("language"), QStringLiteral("fr"));
    Preferences preferences;
    // An unknown stored code is kept as the language as it stands, but the dialog shows it as
    // Auto, and accepting Auto removes the key.
    QCOMPARE(preferences.language(), QStringLiteral("fr"));
    whenModalShown([](QWidget *dialog) {
        QCOMPARE(dialog->findChild<QComboBox *>(QStringLiteral("cmbLanguageSelection"))
                         ->currentIndex(),
                 0);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    preferences.showDialog(nullptr);
    QVERIFY(!QSettings().contains(QStringLiteral("language")));
}

HOST_TEST_MAIN(tst_Preferences)
#include "tst_preferences.moc"
