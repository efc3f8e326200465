/*
 * Checks the texts of the 4.1 and 4.2 FBL easy-setup forms against a JSON fixture and the German
 * catalogue. The fixture is parsed once into a static Fixture. retranslated() turns it into the
 * ordered list of texts one form's retranslation sets, splicing the 4.2-only entries in after the
 * entry named by `only42After`. Form and FormOf put either generated Ui class behind one
 * interface, so each data-driven test runs over both rows from addForms(). Tests install a
 * translator only around building or retranslating a form, remove it right after, and then compare
 * what the widgets show through differences(), shown() and objectOf().
 */
#include "km5x1formtesting.h"
#include "testpaths.h"

#include <cataloguefile.h>
#include <forms/KM5x1FBLv42EasySetupWidget.h>
#include <forms/KM5x1FBLv4EasySetupWidget.h>
#include <km5x1resources.h>
#include <testtranslators.h>

#include <QAbstractSpinBox>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// One text of the fixture: what `object` shows in `property` ("tabTitle": the title of the
// tab of page `object`; no object: the form widget itself).
struct Text
{
    QString object;
    QString property;
    QString text;
};

// Parsed contents of fbl4x-texts.json. A file that cannot be opened leaves every member empty, and
// initTestCase's checks then fail the run.
struct Fixture
{
    QHash<QString, QString> contexts; // "4.1", "4.2" -> translation context
    QList<Text> texts;                // set by the retranslation; empty ones without lookup
    QList<Text> only42;               // the 4.2 form's own, set right after `only42After`
    // Object name whose "text" entry is followed by the `only42` entries; retranslated() matches
    // it only together with the property "text".
    QString only42After;
    QList<Text> fixed; // set once when the form is built, never looked up
};

// Reads an array of {object, property, text} objects. A missing key gives an empty string, and a
// value that is not an array gives an empty list.
QList<Text> textsOf(const QJsonValue &value)
{
    QList<Text> texts;
    for (const QJsonValue &entry : value.toArray())
        texts << Text{entry[QLatin1String("object")].toString(),
                      entry[QLatin1String("property")].toString(),
                      entry[QLatin1String("text")].toString()};
    return texts;
}

const Fixture &fixture()
{
    // Built on the first call and kept for the whole run, so the file is read at most once. The
    // early return inside the lambda hands back an all-empty Fixture.
    static const Fixture loaded = [] {
        Fixture result;
        QFile file(sourcePath(QStringLiteral(KM5X1_FIXTURES "/fbl4x-texts.json")));
        if (!file.open(QIODevice::ReadOnly))
            return result;
        // Malformed JSON gives a null document whose object() is empty, so every section below
        // then reads as empty.
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        const QJsonObject contexts = root.value(QLatin1String("contexts")).toObject();
        // Keys are the version strings used as test rows; values are the translation context names
        // that recorded lookups are compared against.
        for (auto it = contexts.begin(); it != contexts.end(); ++it)
            result.contexts.insert(it.key(), it.value().toString());
        result.texts = textsOf(root.value(QLatin1String("texts")));
        result.only42 = textsOf(root.value(QLatin1String("only42")));
        result.only42After = root.value(QLatin1String("only42After")).toString();
        result.fixed = textsOf(root.value(QLatin1String("fixed")));
        return result;
    }();
    return loaded;
}

// Either form behind one face, so every test runs over both.
class Form
{
public:
    virtual ~Form() = default;
    virtual void retranslate() = 0;
    virtual QTabWidget *tabs() const = 0;
    virtual QWidget *rndPage() const = 0;
    // Returns the owned top-level widget that setupUi filled. Objects are searched from here.
    QWidget *widget() { return &m_widget; }

protected:
    // Constructed before the derived class's Ui member, so FormOf's constructor can build into it.
    // It outlives the Ui pointers into its children.
    QWidget m_widget;
};

template<typename Ui>
class FormOf : public Form
{
public:
    // The uic-generated setupUi also calls retranslateUi, so a translator installed around
    // makeForm() sees the construction's lookups.
    FormOf() { m_ui.setupUi(&m_widget); }
    void retranslate() override { m_ui.retranslateUi(&m_widget); }
    QTabWidget *tabs() const override { return m_ui.tabWidget; }
    QWidget *rndPage() const override { return m_ui.tabRnD; }

private:
    // Holds only pointers to children of m_widget. The derived member is destroyed before the
    // base's widget, so these pointers never outlive their targets.
    Ui m_ui;
};

// Any version string other than "4.2" gets the 4.1 form.
std::unique_ptr<Form> makeForm(const QString &version)
{
    if (version == QLatin1String("4.2"))
        return std::make_unique<FormOf<Ui_KM5x1FBLv42EasySetupWidget>>();
    return std::make_unique<FormOf<Ui_KM5x1FBLv4EasySetupWidget>>();
}

// The texts the retranslation of `version` sets, in the fixture's order.
QList<Text> retranslated(const QString &version)
{
    QList<Text> texts;
    for (const Text &text : fixture().texts) {
        texts << text;
        // Example: with fixture texts [A.text, X.text, B], where X is `only42After`, version "4.2"
        // gives [A, X, only42[0], only42[1], B] and "4.1" gives [A, X, B]. A tool tip entry of X
        // does not trigger the splice.
        if (version == QLatin1String("4.2") && text.object == fixture().only42After
            && text.property == QLatin1String("text"))
            texts << fixture().only42;
    }
    return texts;
}

// The form's object of that name, not one that a widget of another library makes inside itself.
QObject *objectOf(Form &form, const QString &name)
{
    // An empty name in the fixture means the form widget itself, for example its window title.
    if (name.isEmpty())
        return form.widget();
    // findChildren searches recursively and can return several objects with one name. The first
    // one whose ancestors between it and the form all have class names starting with 'Q' wins.
    for (QObject *object : form.widget()->findChildren<QObject *>(name)) {
        bool own = true;
        // The climb starts at the parent, so the object's own class is never checked and a direct
        // child of the form is always accepted. findChildren guarantees the climb reaches
        // form.widget() before a null parent.
        for (QObject *up = object->parent(); own && up != form.widget(); up = up->parent())
            own = QByteArray(up->metaObject()->className()).startsWith('Q');
        if (own)
            return object;
    }
    return nullptr;
}

// What the form shows for `text`'s object and property; null when it has no such thing.
QString shown(Form &form, const Text &text)
{
    // Returns a null string in three cases: the object is missing, the page is not a tab of the
    // tab widget, or the property does not exist.
    QObject *object = objectOf(form, text.object);
    if (!object)
        return QString();
    if (text.property == QLatin1String("tabTitle")) {
        // qobject_cast yields null for a non-widget, and indexOf then returns -1. This also covers
        // a page removed from the tab bar.
        const int index = form.tabs()->indexOf(qobject_cast<QWidget *>(object));
        return index < 0 ? QString() : form.tabs()->tabText(index);
    }
    // An unknown property name gives an invalid QVariant. That case is turned into a null string
    // rather than a conversion of nothing.
    const QVariant value = object->property(text.property.toLatin1().constData());
    return value.isValid() ? value.toString() : QString();
}

// Differences between the form and the fixture texts, translated ones passed through `expect`.
QStringList differences(Form &form, const QList<Text> &texts,
                        const std::function<QString(const QString &)> &expect)
{
    QStringList found;
    for (const Text &text : texts) {
        QObject *object = objectOf(form, text.object);
        if (!object) {
            // A missing object counts as one difference, and its value is not compared.
            found << QStringLiteral("no object %1").arg(text.object);
            continue;
        }
        // Empty fixture texts stay empty without going through `expect`, matching texts the form
        // never looks up.
        QString wanted = text.text.isEmpty() ? text.text : expect(text.text);
        // Only "text" values are adjusted per object; tool tips and tab titles are compared
        // exactly as computed.
        if (text.property == QLatin1String("text"))
            wanted = throughMask(object, wanted);
        const QString value = shown(form, text);
        if (value == wanted)
            continue;
        // From a little before the first difference, so long help texts show where they part.
        int at = 0;
        // Example: for "Hello world" against "Hello there", `at` stops at 6 and `from` is 0. For a
        // split at 130, `from` is 110, so each 60-character excerpt starts with 20 shared
        // characters.
        while (at < value.size() && at < wanted.size() && value.at(at) == wanted.at(at))
            ++at;
        const int from = qMax(0, at - 20);
        found << QStringLiteral("%1 %2 at %3: \"%4\", not \"%5\"")
                         .arg(text.object, text.property)
                         .arg(at)
                         .arg(value.mid(from, 60), wanted.mid(from, 60));
    }
    return found;
}

// Identity expectation, for cases where no installed translator changes a text.
QString asIs(const QString &text)
{
    return text;
}

// Translates every text under one context only, as a catalogue of that context would.
class ContextTranslator : public QTranslator
{
public:
    explicit ContextTranslator(const QString &context)
        : m_context(context.toUtf8())
    { }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Compares the bytes of the context name. Returning a null string makes
        // QCoreApplication::translate try the next translator and finally fall back to the source
        // text.
        if (m_context != context)
            return QString();
        // Example: "Hardware" looked up under the matching context becomes "<Hardware>".
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // Overridden because the base class reports empty when nothing is loaded, and this translator
    // loads nothing.
    bool isEmpty() const override { return false; }

private:
    // UTF-8 bytes of the one context this translator answers.
    QByteArray m_context;
};

void addForms()
{
    // Shared _data function: each test using it runs once with "4.1" and once with "4.2".
    QTest::addColumn<QString>("version");
    QTest::newRow("4.1") << QStringLiteral("4.1");
    QTest::newRow("4.2") << QStringLiteral("4.2");
}

} // namespace

class tst_Km5x1Fbl4xTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void lookedUpInOwnContext_data() { addForms(); }
    void lookedUpInOwnContext();
    void lookupOrder_data() { addForms(); }
    void lookupOrder();
    void textsAsFixture_data() { addForms(); }
    void textsAsFixture();
    void markingLeavesFixedTextsAlone_data() { addForms(); }
    void markingLeavesFixedTextsAlone();
    void removedRnDTabGetsNoTitle_data() { addForms(); }
    void removedRnDTabGetsNoTitle();
    void picturesSurviveRetranslation_data() { addForms(); }
    void picturesSurviveRetranslation();
    void otherFormsContextDoesNotApply();
    void retranslationLeavesDeviceTexts_data() { addForms(); }
    void retranslationLeavesDeviceTexts();
    void catalogueHoldsEachFormsTexts_data() { addForms(); }
    void catalogueHoldsEachFormsTexts();
    void germanForEveryText_data() { addForms(); }
    void germanForEveryText();
};

// Stops the run early when the fixture was not read. The counts are pinned because other tests
// index only42.at(0) and only42.at(1) and look up the contexts of both versions directly.
void tst_Km5x1Fbl4xTexts::initTestCase()
{
    initKM5x1Resources();
    QVERIFY(!fixture().texts.isEmpty());
    QCOMPARE(fixture().only42.size(), 2);
    QCOMPARE(fixture().contexts.size(), 2);
}

// Every translatable text is looked up, as often as the retranslation sets it, under the
// form's own context, and nothing else of the form is; the other form's context never shows.
void tst_Km5x1Fbl4xTexts::lookedUpInOwnContext()
{
    QFETCH(QString, version);
    const QString context = fixture().contexts.value(version);
    // The context of the version not under test; no lookup may use it.
    const QString other = fixture().contexts.value(version == QLatin1String("4.1") ? "4.2" : "4.1");
    RecordingTranslator recorder;
    // The recorder is installed only while the form is built, so it sees exactly the lookups of
    // the retranslation inside setupUi.
    QCoreApplication::installTranslator(&recorder);
    const std::unique_ptr<Form> form = makeForm(version);
    QCoreApplication::removeTranslator(&recorder);

    QStringList seen;
    for (const auto &lookup : recorder.lookups) {
        // Any lookup in the other form's context fails at once, naming the looked-up text.
        QVERIFY2(lookup.first != other, qPrintable(lookup.second));
        if (lookup.first == context)
            seen << lookup.second;
    }
    QStringList expected;
    for (const Text &text : retranslated(version)) {
        if (!text.text.isEmpty())
            expected << text.text;
    }
    // Same texts, same number of times; the order within a tab is the generator's.
    QHash<QString, int> balance;
    for (const QString &text : expected)
        ++balance[text];
    for (const QString &text : seen)
        --balance[text];
    QStringList wrong;
    for (auto it = balance.cbegin(); it != balance.cend(); ++it) {
        if (it.value() > 0)
            wrong << QStringLiteral("not looked up (%1x): %2").arg(it.value()).arg(it.key());
        else if (it.value() < 0)
            wrong << QStringLiteral("looked up beyond the fixture (%1x): %2")
                             .arg(-it.value())
                             .arg(it.key());
    }
    wrong.sort();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // Empty fixture texts were left out of `expected`, so no lookup of an empty source may happen
    // either.
    QVERIFY(!seen.contains(QString()));
}

// The window title first, the Device Overview tab in its given order, every tab title after
// the tab's texts, and the check box of the 4.2 form right after the gain caption.
void tst_Km5x1Fbl4xTexts::lookupOrder()
{
    QFETCH(QString, version);
    const QString context = fixture().contexts.value(version);
    // Built before the recorder is installed, so the lookups made by setupUi are not recorded and
    // only the explicit retranslate() below counts.
    const std::unique_ptr<Form> form = makeForm(version);
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    form->retranslate();
    QCoreApplication::removeTranslator(&recorder);
    QStringList seen;
    for (const auto &lookup : recorder.lookups) {
        if (lookup.first == context)
            seen << lookup.second;
    }
    const QStringList start = {"Form",
                               "<a href=\"personalizeDevice\">Personalize this device</A>",
                               "Device Overview",
                               "Online Content",
                               "Hardware",
                               "Serial Number",
                               "Firmware",
                               "Features",
                               "Device Overview"};
    // mid() returns fewer items when too few lookups were seen, so a short list fails the
    // comparison rather than reading out of range.
    QCOMPARE(seen.mid(0, start.size()), start);

    const QStringList titles = {"Setup Overview",
                                "Parameter Overview",
                                "Governor Setup",
                                "Expert Settings",
                                "Backup and Restore",
                                "Update Firmware",
                                "RnD"};
    // Each title is searched from just after the previous one's position, so the titles must
    // appear in this order while other texts may lie between them. A missing title gives -1, which
    // fails `at >= from`.
    int from = start.size();
    for (const QString &title : titles) {
        const int at = seen.indexOf(title, from);
        QVERIFY2(at >= from, qPrintable(title));
        from = at + 1;
    }
    QCOMPARE(seen.last(), QStringLiteral("RnD"));

    // "Form" comes first, so a found "Gain" has an index above 0. The test fails when "Gain" is
    // missing (-1).
    const int gain = seen.indexOf(QStringLiteral("Gain"));
    QVERIFY(gain > 0);
    if (version == QLatin1String("4.2")) {
        // value() returns an empty string past the end, so a list that is too short fails the
        // comparison instead of crashing.
        QCOMPARE(seen.value(gain + 1), fixture().only42.at(0).text);
        QCOMPARE(seen.value(gain + 2), fixture().only42.at(1).text);
        QCOMPARE(seen.value(gain + 3), QStringLiteral("Torvel Technology"));
    } else {
        QCOMPARE(seen.value(gain + 1), QStringLiteral("Torvel Technology"));
    }
}

// Without a translation every object shows its fixture text, the set-up's fixed ones
// included; the 4.1 form has no soft-start box.
void tst_Km5x1Fbl4xTexts::textsAsFixture()
{
    QFETCH(QString, version);
    const std::unique_ptr<Form> form = makeForm(version);
    // No translator is installed, so every lookup falls back to its source text and the fixture
    // texts are expected unchanged.
    QStringList wrong = differences(*form, retranslated(version), asIs);
    wrong += differences(*form, fixture().fixed, asIs);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // findChild searches the whole tree, so the soft-start box is found wherever it sits, and only
    // the 4.2 form may have it.
    QCOMPARE(form->widget()->findChild<QObject *>(QStringLiteral("cb_noSoftstart")) != nullptr,
             version == QLatin1String("4.2"));
}

// Translatable texts must show the MarkingTranslator's form of their source; fixed texts must stay
// exactly as the fixture gives them, because they are never looked up.
void tst_Km5x1Fbl4xTexts::markingLeavesFixedTextsAlone()
{
    QFETCH(QString, version);
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    const std::unique_ptr<Form> form = makeForm(version);
    QCoreApplication::removeTranslator(&marking);
    QStringList wrong = differences(*form, retranslated(version), MarkingTranslator::marked);
    wrong += differences(*form, fixture().fixed, asIs);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void tst_Km5x1Fbl4xTexts::removedRnDTabGetsNoTitle()
{
    QFETCH(QString, version);
    const std::unique_ptr<Form> form = makeForm(version);
    QTabWidget *tabs = form->tabs();
    // removeTab only detaches the page from the tab bar. The page widget stays alive, so the Ui
    // pointer to it and its children remain valid for retranslate().
    tabs->removeTab(tabs->indexOf(form->rndPage()));
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    form->retranslate();
    QCoreApplication::removeTranslator(&marking);
    const QStringList titles
            = {"Device Overview", "Setup Overview",     "Parameter Overview", "Governor Setup",
               "Expert Settings", "Backup and Restore", "Update Firmware"};
    // Retranslation must not bring the removed tab back: seven titles remain.
    QCOMPARE(tabs->count(), titles.size());
    for (int index = 0; index < titles.size(); ++index)
        QCOMPARE(tabs->tabText(index), MarkingTranslator::marked(titles.at(index)));
    // The page's own widgets still get their texts.
    auto *header = form->widget()->findChild<QLabel *>(QStringLiteral("lblRndHeader"));
    QVERIFY(header);
    QCOMPARE(header->text(), MarkingTranslator::marked(QStringLiteral("Research & Development")));
}

// Every picture label keeps its picture and shows no text after a language change.
void tst_Km5x1Fbl4xTexts::picturesSurviveRetranslation()
{
    QFETCH(QString, version);
    const std::unique_ptr<Form> form = makeForm(version);
    QHash<QLabel *, qint64> pictures;
    for (QLabel *label : form->widget()->findChildren<QLabel *>()) {
        // A pixmap's cacheKey identifies its data, so an unchanged key after retranslation shows
        // the label still holds the same picture.
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        if (!picture.isNull())
            pictures.insert(label, picture.cacheKey());
    }
    // LED pictures of the three tables, family icons and side pictures.
    for (const char *name : {"label_78", "label_5", "label_12", "label_171", "label_66", "label_86",
                             "label_115", "label_85", "label_38", "label_107"}) {
        auto *label = form->widget()->findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label && pictures.contains(label), name);
    }
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    form->retranslate();
    QCoreApplication::removeTranslator(&marking);
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        QLabel *label = it.key();
        QVERIFY2(label->pixmap(Qt::ReturnByValue).cacheKey() == it.value(),
                 qPrintable(label->objectName()));
        // A label carrying a picture must not have been given a text by the retranslation.
        QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
    }
}

// Each form reads only its own context: the other form's entries leave it in English.
void tst_Km5x1Fbl4xTexts::otherFormsContextDoesNotApply()
{
    const auto wrapped = [](const QString &text) {
        return QStringLiteral("<%1>").arg(text);
    };
    // All four form/catalogue pairs. The own catalogue wraps each text as "<text>", as
    // ContextTranslator does; the other form's catalogue leaves the English source.
    for (const QString &version : {QStringLiteral("4.1"), QStringLiteral("4.2")}) {
        for (const QString &catalogue : {QStringLiteral("4.1"), QStringLiteral("4.2")}) {
            ContextTranslator translator(fixture().contexts.value(catalogue));
            QCoreApplication::installTranslator(&translator);
            const std::unique_ptr<Form> form = makeForm(version);
            QCoreApplication::removeTranslator(&translator);
            const bool own = version == catalogue;
            const QStringList wrong
                    = differences(*form, retranslated(version),
                                  own ? std::function<QString(const QString &)>(wrapped) : asIs);
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(version + QStringLiteral(" form, ") + catalogue
                                + QStringLiteral(" entries:\n") + wrong.join(QLatin1Char('\n'))));
        }
    }
}

// What the page writes over fixed texts survives a language change; what it writes over the
// form's translatable texts gets the form's text back.
void tst_Km5x1Fbl4xTexts::retranslationLeavesDeviceTexts()
{
    QFETCH(QString, version);
    const std::unique_ptr<Form> form = makeForm(version);
    QList<Text> written;
    for (const Text &text : fixture().fixed) {
        if (text.text.isEmpty())
            continue; // pictures, checked on their own
        Text device = text;
        // Line edits get the number-shaped "11.20"; every other object gets "device " plus its
        // object name, so each written value is distinct.
        device.text = text.property == QLatin1String("text")
                        && qobject_cast<QLineEdit *>(objectOf(*form, text.object))
                ? QStringLiteral("11.20")
                : QStringLiteral("device ") + text.object;
        // setProperty returns true only for a declared property it could set. An unknown name adds
        // a dynamic property and returns false, so a wrong property name in the fixture fails
        // here.
        QVERIFY2(objectOf(*form, text.object)
                         ->setProperty(text.property.toLatin1().constData(), device.text),
                 qPrintable(text.object));
        written << device;
    }
    auto *revision = form->widget()->findChild<QLabel *>(QStringLiteral("lblRnDInfoSVNRevision"));
    QVERIFY(revision);
    // This label holds a translatable text, so the retranslation is expected to replace "4711"
    // with the marked "Revision-Number".
    revision->setText(QStringLiteral("4711"));
    // The form gives these three spin boxes tool tips of its own, so the range text written here
    // must give way to the marked fixture tool tip.
    const QStringList ranged = {"sbSetupSwashFrequCustomVal", "sbSetupTailPulseCustomVal",
                                "sbSetupTailFrequCustomVal"};
    for (const QString &name : ranged)
        form->widget()->findChild<QAbstractSpinBox *>(name)->setToolTip(
                QStringLiteral("Value: 1 - 2 (default: 1)"));
    // Spin boxes the form gives no tool tip keep the page's.
    auto *cyclic = form->widget()->findChild<QAbstractSpinBox *>(
            QStringLiteral("sbParameterCyclicResponseCustomVal"));
    QVERIFY(cyclic);
    cyclic->setToolTip(QStringLiteral("Value: 0 - 50 (default: 0)"));

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    form->retranslate();
    QCoreApplication::removeTranslator(&marking);

    const QStringList wrong = differences(*form, written, asIs);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    QCOMPARE(revision->text(), MarkingTranslator::marked(QStringLiteral("Revision-Number")));
    for (const Text &text : retranslated(version)) {
        if (ranged.contains(text.object) && text.property == QLatin1String("toolTip"))
            QCOMPARE(shown(*form, text), MarkingTranslator::marked(text.text));
    }
    QCOMPARE(cyclic->toolTip(), QStringLiteral("Value: 0 - 50 (default: 0)"));
}

// The catalogue holds, under each form's context, exactly the form's distinct texts.
void tst_Km5x1Fbl4xTexts::catalogueHoldsEachFormsTexts()
{
    QFETCH(QString, version);
    const QString context = fixture().contexts.value(version);
    QString error;
    // Source catalogue, read directly, as opposed to the compiled one used in germanForEveryText.
    const QList<CatalogueMessage> messages = readCatalogue(
            sourcePath(QStringLiteral(KM5X1_SOURCES "/translations/km5x1_de.ts")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList sources;
    for (const CatalogueMessage &message : messages) {
        if (message.context == context)
            sources << message.source;
    }
    QSet<QString> expected;
    for (const Text &text : retranslated(version)) {
        if (!text.text.isEmpty())
            expected << text.text;
    }
    const QSet<QString> held(sources.begin(), sources.end());
    // Equal sizes mean no source text appears twice under this context.
    QCOMPARE(held.size(), sources.size());
    // Stale means held in the catalogue but set by no retranslation; absent means set by the form
    // but missing from the catalogue. Both are sorted for stable failure messages.
    QStringList stale = (held - expected).values();
    QStringList absent = (expected - held).values();
    stale.sort();
    absent.sort();
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
    QVERIFY2(absent.isEmpty(), qPrintable(absent.join(QLatin1Char('\n'))));
}

// The compiled catalogue translates every text the form looks up, each to its own German.
void tst_Km5x1Fbl4xTexts::germanForEveryText()
{
    QFETCH(QString, version);
    const QString context = fixture().contexts.value(version);
    QTranslator catalogue;
    QVERIFY(catalogue.load(buildPath(QStringLiteral(KM5X1_CATALOGUE))));
    // The recorder is given the loaded catalogue. Lookups it lists as untranslated under the
    // form's context fail the test by their source text.
    RecordingTranslator recorder(&catalogue);
    QCoreApplication::installTranslator(&recorder);
    const std::unique_ptr<Form> form = makeForm(version);
    QCoreApplication::removeTranslator(&recorder);
    QSet<QString> english;
    int looked = 0;
    for (const auto &lookup : recorder.lookups) {
        if (lookup.first == context)
            ++looked;
    }
    for (const auto &lookup : recorder.untranslated) {
        if (lookup.first == context)
            english << lookup.second;
    }
    // Guards against a vacuous pass when the fixture's context name does not match the form's.
    QVERIFY(looked > 0);
    QStringList missing = english.values();
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));

    // What the German form shows.
    const auto tabTitle = [&form](const char *page) {
        return shown(*form, Text{QLatin1String(page), QStringLiteral("tabTitle"), QString()});
    };
    QCOMPARE(tabTitle("tabDeviceInformation"), QStringLiteral("Geräteübersicht"));
    QCOMPARE(tabTitle("tab"), QStringLiteral("Drehzahlregler"));
    auto *legend = form->widget()->findChild<QLabel *>(QStringLiteral("label_76"));
    QVERIFY(legend);
    QVERIFY(legend->text().startsWith(QStringLiteral("°  ")));
    auto *gearRatio
            = form->widget()->findChild<QLineEdit *>(QStringLiteral("lineEditCustomGearRatio"));
    QVERIFY(gearRatio);
    // The gear ratio is a fixed text, so even the German form keeps "9.50".
    QCOMPARE(gearRatio->text(), QStringLiteral("9.50"));
    if (version == QLatin1String("4.2")) {
        auto *softstart = form->widget()->findChild<QWidget *>(QStringLiteral("cb_noSoftstart"));
        QVERIFY(softstart);
        QVERIFY(softstart->property("text").toString()
                != QStringLiteral("no Softstart (electric heli)"));
    }
}

QTEST_MAIN(tst_Km5x1Fbl4xTexts)
#include "tst_km5x1fbl4xtexts.moc"
