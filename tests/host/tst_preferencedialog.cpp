/*
 * Checks the preferences dialog on its own: its form objects and their classes, label texts and
 * metrics, and the three language entries with their codes. It also checks the auto-update box
 * read from the stored setting, how selectLanguage picks an entry, the fixed size and the German
 * texts. init clears the application's settings before every test and data row, so no stored value
 * carries over.
 */
#include "formcheck.h"
#include "hostsettings.h"
#include "hosttest.h"
#include "preferencedialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>

class tst_PreferenceDialog : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    void formObjects_data();
    void formObjects();
    void formTexts();
    void languageEntries();
    void autoUpdateFromSetting_data();
    void autoUpdateFromSetting();
    void selectLanguage_data();
    void selectLanguage();
    void fixedSize();
    void germanTexts();
};

void tst_PreferenceDialog::formObjects_data()
{
    // Each pair is an object name and its class name; verifyFormObject checks the dialog against
    // the current row.
    addFormObjectRows({
            {"PreferenceDialogClass", "PreferenceDialog"},
            {"gridLayout", "QGridLayout"},
            {"frmUpdate", "QFrame"},
            {"gridLayout_5", "QGridLayout"},
            {"lblUpdate", "QLabel"},
            {"frmUpdateInfo", "QFrame"},
            {"gridLayout_4", "QGridLayout"},
            {"chkAutoUpdates", "QCheckBox"},
            {"frmLanguage", "QFrame"},
            {"gridLayout_6", "QGridLayout"},
            {"lblLanguage", "QLabel"},
            {"frmLanguageInfo", "QFrame"},
            {"gridLayout_3", "QGridLayout"},
            {"cmbLanguageSelection", "QComboBox"},
            {"buttonBox", "QDialogButtonBox"},
    });
}

void tst_PreferenceDialog::formObjects()
{
    PreferenceDialog dialog;
    verifyFormObject(&dialog);
}

void tst_PreferenceDialog::formTexts()
{
    PreferenceDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Rotavis Preferences"));
    auto *update = dialog.findChild<QLabel *>(QStringLiteral("lblUpdate"));
    QCOMPARE(update->text(), QStringLiteral("Update Notice"));
    QVERIFY(update->font().bold());
    // The update label is bold, with a 5 px margin and indent; the frame and combo box have fixed
    // minimum widths of 600 and 250.
    QCOMPARE(update->margin(), 5);
    QCOMPARE(update->indent(), 5);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblLanguage"))->text(),
             QStringLiteral("Language Selection"));
    QCOMPARE(dialog.findChild<QCheckBox *>(QStringLiteral("chkAutoUpdates"))->text(),
             QStringLiteral("check for updates on startup"));
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("frmUpdate"))->minimumWidth(), 600);
    QCOMPARE(dialog.findChild<QWidget *>(QStringLiteral("cmbLanguageSelection"))->minimumWidth(),
             250);
    QCOMPARE(dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout"))->verticalSpacing(), 18);
    QCOMPARE(dialog.findChild<QDialogButtonBox *>()->standardButtons(),
             QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The dialog's style sheet names every one of these frames and labels.
    for (const char *name : {"frmUpdate", "frmLanguage", "frmUpdateInfo", "frmLanguageInfo",
                             "lblUpdate", "lblLanguage"})
        QVERIFY2(dialog.styleSheet().contains(QLatin1String(name)), name);
}

void tst_PreferenceDialog::languageEntries()
{
    PreferenceDialog dialog;
    auto *languages = dialog.findChild<QComboBox *>(QStringLiteral("cmbLanguageSelection"));
    QCOMPARE(languages->count(), 3);
    const QStringList texts
            = {QStringLiteral("Auto"), QStringLiteral("English"), QStringLiteral("Deutsch")};
    // Auto has an empty code, so while Auto is current, selectedLanguage returns an empty string.
    const QStringList codes = {QString(), QStringLiteral("en"), QStringLiteral("de")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(languages->itemText(i), texts.at(i));
        QCOMPARE(languages->itemData(i).toString(), codes.at(i));
    }
    QCOMPARE(languages->currentIndex(), 0);
    QCOMPARE(dialog.selectedLanguage(), QString());
}

void tst_PreferenceDialog::autoUpdateFromSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("checked");
    // With no stored value the box starts checked, so absence counts as on.
    QTest::newRow("absent: on") << QVariant() << true;
    QTest::newRow("off") << QVariant(false) << false;
    QTest::newRow("on") << QVariant(true) << true;
}

void tst_PreferenceDialog::autoUpdateFromSetting()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, checked);
    // Rows without a stored value leave the key absent, since init has just cleared the settings.
    if (stored.isValid())
        setSettingValue(QStringLiteral("updateManager/auto"), stored);
    PreferenceDialog dialog;
    QCOMPARE(dialog.isAutoUpdateChecked(), checked);
}

void tst_PreferenceDialog::selectLanguage_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("index");
    // Codes are matched exactly against the entries' data: "de" picks 2 and "en" picks 1, while
    // "DE", "fr" or an empty code leave the current entry. The last two rows show that a second
    // call with an empty or unknown code keeps the entry the first call chose.
    QTest::newRow("de") << QStringLiteral("de") << QString() << 2;
    QTest::newRow("en") << QStringLiteral("en") << QString() << 1;
    QTest::newRow("empty keeps Auto") << QString() << QString() << 0;
    QTest::newRow("unknown keeps Auto") << QStringLiteral("fr") << QString() << 0;
    QTest::newRow("case matters") << QStringLiteral("DE") << QString() << 0;
    QTest::newRow("empty keeps the choice") << QStringLiteral("de") << QString() << 2;
    QTest::newRow("unknown keeps the choice") << QStringLiteral("en") << QStringLiteral("fr") << 1;
}

void tst_PreferenceDialog::selectLanguage()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, index);
    PreferenceDialog dialog;
    // Both calls run on the same dialog; with an empty second code the first call alone decides
    // the row's result.
    dialog.selectLanguage(first);
    dialog.selectLanguage(second);
    QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cmbLanguageSelection"))->currentIndex(),
             index);
}

void tst_PreferenceDialog::fixedSize()
{
    PreferenceDialog dialog;
    dialog.show();
    // The dialog is shown first, since a fixed-size constraint sets the minimum and maximum size
    // from the size hint only when the layout is activated.
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
}

void tst_PreferenceDialog::germanTexts()
{
    PreferenceDialog dialog;
    // The three listed texts may stay the same in German.
    const QStringList left = textsLeftInEnglish(
            &dialog, {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("OK")});
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String("; "))));
}

HOST_TEST_MAIN(tst_PreferenceDialog)
#include "tst_preferencedialog.moc"
