/*
 * Checks the two KM5x0 easy-setup forms, "31" for FBL v3 and "40" for FBL v4, against a fixture of
 * their texts. Each fixture row is `form;tr-flag;object;property;text`, read by fixtureTexts and
 * compared by key "object property" with what shownTexts collects from a built form. The tests
 * build forms under marking, recording or catalogue translators, install each translator only for
 * the build or retranslation, and remove it again so later tests start untranslated. Every test
 * runs once per form through addForms.
 */
#include "testpaths.h"

#include <formobjects.h>
#include <forms/KM5x0FBLv3EasySetupWidget.h>
#include <forms/KM5x0FBLv4EasySetupWidget.h>
#include <km5x0resources.h>
#include <pageformtesting.h>
#include <testtranslators.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// What `object` shows in `property`: "text", "toolTip", "suffix", or "tab" for the title of
// the tab of page `object`.
struct Text
{
    // Object name, or for a "tab" row the object name of the tab's page.
    QString object;
    QString property;
    QString text;
    // True when the fixture marks the text "tr", i.e. the form must look it up for translation;
    // false for fixed text.
    bool translated;
};

// Undoes the fixture's escapes: a literal backslash-n becomes a newline and backslash-quote
// becomes a quote, so `a\nb` in the file compares equal to a two-line label.
QString unescaped(QString text)
{
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\\\""), QLatin1String("\""));
    return text;
}

QList<Text> fixtureTexts(const QString &form)
{
    QList<Text> texts;
    for (const QStringList &row :
         fixtureLines(sourcePath(QStringLiteral(KM5X0_FIXTURES "/setupforms-texts.txt")))) {
        // Rows with fewer than five fields are skipped; a row applies to its own form or, when
        // tagged "both", to each form.
        if (row.size() < 5 || (row.at(0) != QLatin1String("both") && row.at(0) != form))
            continue;
        // Fields from the fifth on are joined back with ';', since the text itself may contain
        // semicolons that split the row.
        texts << Text{row.at(2), row.at(3), unescaped(row.mid(4).join(QLatin1Char(';'))),
                      row.at(1) == QLatin1String("tr")};
    }
    return texts;
}

QString contextOf(const QString &form)
{
    // Any form other than "31" uses the v4 context, matching makeForm and retranslateForm.
    return form == QLatin1String("31") ? QStringLiteral("KM5x0FBLv3EasySetupWidget")
                                       : QStringLiteral("KM5x0FBLv4EasySetupWidget");
}

std::unique_ptr<QWidget> makeForm(const QString &form)
{
    if (form == QLatin1String("31"))
        return ::form<Ui_KM5x0FBLv3EasySetupWidget>()();
    return ::form<Ui_KM5x0FBLv4EasySetupWidget>()();
}

void retranslateForm(const QString &form, QWidget *widget)
{
    if (form == QLatin1String("31"))
        retranslate<Ui_KM5x0FBLv3EasySetupWidget>(widget);
    else
        retranslate<Ui_KM5x0FBLv4EasySetupWidget>(widget);
}

QTabWidget *tabsOf(QWidget *form)
{
    return form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
}

// Every text a user can read on the form, by "object property".
QMap<QString, QString> shownTexts(QWidget *root)
{
    QMap<QString, QString> texts;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (!isFormObject(widget, root))
            continue;
        const QString name = widget->objectName();
        // Only properties holding a QVariant string are kept, so widgets without a property, or
        // with a non-string one, add no key.
        for (const char *property : {"text", "toolTip", "suffix"}) {
            // A spin box's text is its value with the suffix.
            if (qobject_cast<QAbstractSpinBox *>(widget) && qstrcmp(property, "text") == 0)
                continue;
            const QVariant value = widget->property(property);
            if (value.type() == QVariant::String)
                texts.insert(name + QLatin1Char(' ') + QLatin1String(property), value.toString());
        }
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // Combo items get keys "name item0", "name item1", … in index order.
            for (int i = 0; i < combo->count(); ++i)
                texts.insert(name + QStringLiteral(" item%1").arg(i), combo->itemText(i));
        }
    }
    // Tab titles are keyed by the page widget's name, e.g. "page_setup tab", not by the tab
    // widget's name.
    QTabWidget *tabs = tabsOf(root);
    for (int i = 0; i < tabs->count(); ++i)
        texts.insert(tabs->widget(i)->objectName() + QStringLiteral(" tab"), tabs->tabText(i));
    return texts;
}

void addForms()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("3.1") << QStringLiteral("31");
    QTest::newRow("4.0") << QStringLiteral("40");
}

} // namespace

class tst_Km5x0SetupFormTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsAsFixture_data() { addForms(); }
    void textsAsFixture();
    void markingChangesExactlyTheTranslatableTexts_data() { addForms(); }
    void markingChangesExactlyTheTranslatableTexts();
    void lookedUpInOwnContext_data() { addForms(); }
    void lookedUpInOwnContext();
    void retranslationLeavesValuesAndPictures_data() { addForms(); }
    void retranslationLeavesValuesAndPictures();
    void germanForEveryText_data() { addForms(); }
    void germanForEveryText();
};

void tst_Km5x0SetupFormTexts::initTestCase()
{
    initKM5x0Resources();
    // Guards against an empty or truncated fixture: with no rows every per-text loop below would
    // pass vacuously.
    QVERIFY(fixtureTexts(QStringLiteral("31")).size() > 150);
}

// In English the form shows the texts of its description.
void tst_Km5x0SetupFormTexts::textsAsFixture()
{
    QFETCH(QString, form);
    const std::unique_ptr<QWidget> built = makeForm(form);
    const QMap<QString, QString> shown = shownTexts(built.get());
    // Only fixture keys are checked; texts on the form that the fixture doesn't list are allowed.
    for (const Text &text : fixtureTexts(form)) {
        const QString key = text.object + QLatin1Char(' ') + text.property;
        QVERIFY2(shown.contains(key), qPrintable(key));
        QCOMPARE(shown.value(key), text.text);
    }
}

// Built under a translator that marks what it translates, the form differs from the plain one
// in exactly the translatable texts, each marked; the fixed texts, combo items and empty texts
// stay as they are.
void tst_Km5x0SetupFormTexts::markingChangesExactlyTheTranslatableTexts()
{
    QFETCH(QString, form);
    // The plain form is built before the translator is installed, so it shows the untranslated
    // source texts.
    const std::unique_ptr<QWidget> plain = makeForm(form);
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    const std::unique_ptr<QWidget> marked = makeForm(form);
    QCoreApplication::removeTranslator(&marking);

    QSet<QString> translatable;
    for (const Text &text : fixtureTexts(form)) {
        if (text.translated)
            translatable << text.object + QLatin1Char(' ') + text.property;
    }
    const QMap<QString, QString> before = shownTexts(plain.get());
    const QMap<QString, QString> after = shownTexts(marked.get());
    // Marking must not add or drop any text key, only change values.
    QCOMPARE(after.keys(), before.keys());
    QSet<QString> changed;
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (after.value(it.key()) == it.value())
            continue;
        changed << it.key();
        // A changed text must be exactly the marked form of the original, not some other
        // alteration.
        QCOMPARE(after.value(it.key()), MarkingTranslator::marked(it.value()));
    }
    // Both differences must be empty: nothing outside the translatable set may change, and every
    // translatable text must change.
    QStringList unexpected = (changed - translatable).values();
    QStringList unchanged = (translatable - changed).values();
    unexpected.sort();
    unchanged.sort();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
    QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(QLatin1Char('\n'))));
}

// Every lookup is made in the form's own context, without disambiguation.
void tst_Km5x0SetupFormTexts::lookedUpInOwnContext()
{
    QFETCH(QString, form);
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    const std::unique_ptr<QWidget> built = makeForm(form);
    QCoreApplication::removeTranslator(&recorder);
    QSet<QString> sources;
    for (const auto &lookup : recorder.lookups) {
        // Only contexts starting with "KM5x0FBL" are checked, so lookups by other classes during
        // construction are ignored, while any KM5x0FBL lookup in the wrong form's context fails.
        if (lookup.first.startsWith(QLatin1String("KM5x0FBL"))) {
            QCOMPARE(lookup.first, contextOf(form));
            sources << lookup.second;
        }
    }
    for (const Text &text : fixtureTexts(form)) {
        if (text.translated)
            QVERIFY2(sources.contains(text.text), qPrintable(text.text));
        else
            QVERIFY2(!sources.contains(text.text), qPrintable(text.text));
    }
}

// A language change relabels the form and leaves what the page has put into it.
void tst_Km5x0SetupFormTexts::retranslationLeavesValuesAndPictures()
{
    QFETCH(QString, form);
    const std::unique_ptr<QWidget> built = makeForm(form);
    QWidget *root = built.get();
    const auto label = [root](const char *name) {
        return qobject_cast<QLabel *>(named(root, QLatin1String(name)));
    };
    // These labels stand for values the page writes at run time; retranslation must not reset them
    // to their design-time text.
    label("lblDevInfoDeviceName")->setText(QStringLiteral("My heli"));
    label("lblDevInfoFWVer")->setText(QStringLiteral("3.1.0"));
    label("lblDevInfoSerial")->setText(QStringLiteral("0A0B0C0D-00000000-12345678"));
    label("lblRnDInfoInitCode")->setText(QStringLiteral("0x00ab"));
    auto *option = qobject_cast<QRadioButton *>(named(root, QStringLiteral("rbSetupTailFrequ3")));
    auto *spin = qobject_cast<QSpinBox *>(named(root, QStringLiteral("sbParameterPitchBoostCustomVal")));
    QVERIFY(option && spin);
    option->setChecked(true);
    spin->setValue(33);
    // A non-default tab, checked radio button and spin value show that retranslation touches only
    // texts, not state.
    tabsOf(built.get())->setCurrentIndex(2);

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    retranslateForm(form, built.get());
    QCoreApplication::removeTranslator(&marking);

    QCOMPARE(label("lblDevInfoDeviceName")->text(), QStringLiteral("My heli"));
    QCOMPARE(label("lblDevInfoFWVer")->text(), QStringLiteral("3.1.0"));
    QCOMPARE(label("lblDevInfoSerial")->text(), QStringLiteral("0A0B0C0D-00000000-12345678"));
    QCOMPARE(label("lblRnDInfoInitCode")->text(), QStringLiteral("0x00ab"));
    QVERIFY(option->isChecked());
    QCOMPARE(spin->value(), 33);
    QCOMPARE(tabsOf(built.get())->currentIndex(), 2);
    // The radio button's label is still retranslated, proving the translator was actually applied.
    QCOMPARE(option->text(), MarkingTranslator::marked(QStringLiteral("270 Hz")));
    // These labels show only a picture; retranslation must neither drop the pixmap nor give them
    // text.
    for (const char *picture : {"label_34", "label_78", "label_168", "label_85", "label_44"}) {
        QVERIFY2(!label(picture)->pixmap(Qt::ReturnByValue).isNull(), picture);
        QVERIFY(label(picture)->text().isEmpty());
    }
}

// The plug-in's catalogue has German for every text the form looks up.
void tst_Km5x0SetupFormTexts::germanForEveryText()
{
    QFETCH(QString, form);
    QTranslator catalogue;
    QVERIFY(catalogue.load(buildPath(QStringLiteral(KM5X0_CATALOGUE))));
    // The recorder passes lookups on to the catalogue and records those the catalogue leaves
    // untranslated.
    RecordingTranslator recorder(&catalogue);
    QCoreApplication::installTranslator(&recorder);
    const std::unique_ptr<QWidget> built = makeForm(form);
    QCoreApplication::removeTranslator(&recorder);
    QStringList missing;
    int looked = 0;
    for (const auto &lookup : recorder.lookups)
        looked += lookup.first == contextOf(form);
    for (const auto &lookup : recorder.untranslated) {
        if (lookup.first == contextOf(form))
            missing << lookup.second;
    }
    // Ensures lookups really happened, so an empty missing list isn't a vacuous pass.
    QVERIFY(looked > 150);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    QCOMPARE(tabsOf(built.get())->tabText(1), QStringLiteral("Setupübersicht"));
    QCOMPARE(qobject_cast<QLabel *>(named(built.get(), QStringLiteral("label_76")))->text(),
             QStringLiteral("* Werkseinstellung"));
}

QTEST_MAIN(tst_Km5x0SetupFormTexts)
#include "tst_km5x0setupformtexts.moc"
