/*
 * Tests the easy-setup form that Ui_KM5x1FBLv50EasySetupWidget::setupUi builds: its tabs, named
 * objects and their classes, button groups, starting property values, slots connected by name,
 * fonts after raising, painted colours, translations, and that the committed .ui file matches the
 * generator's output. initTestCase runs first. It reads the JSON texts fixture and builds the twin
 * TYPlus form twice, once plainly and once under a marking translator. From these it fills
 * m_expected, m_required and m_allowed, which textsAsFixture, textsLookedUpInFormContext and
 * germanForEveryText then check. The other tests each build a fresh form, and the translator tests
 * install a translator only around setupUi or retranslateUi.
 */
#include "km5x1formtesting.h"
#include "testpaths.h"

#include <forms/KM5x1FBLv50EasySetupWidget.h>
#include <forms/TYPlusFBLv50EasySetupWidget.h>
#include <km5x1resources.h>
#include <testtranslators.h>
#include <userclicks.h>
#include <zvfontincrements.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QFile>
#include <QGridLayout>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>

namespace {

// The translation context under which the form must look up its texts and under which catalogue
// messages count as the form's; it equals the form's objectName checked in tabsInOrder.
const char FormContext[] = "KM5x1FBLv50EasySetupWidget";

// One text the form's retranslation sets: on `object`'s `property` ("tabTitle": the title of
// the tab of page `object`), either `text` or, when `asTyrlinPlus`, what the Tyrlin Plus form
// shows there. Without an object it is a text looked up somewhere on `page`.
struct FormText
{
    QString object;
    QString property;
    QString text;
    bool asTyrlinPlus = false;
    QString page;
};

// The parsed fbl50-texts.json. Each list keeps the file's order, and a key missing from the file
// leaves its list empty.
struct TextsFixture
{
    QList<FormText> texts;
    QStringList sharedPages; // every other text of these pages is the Tyrlin Plus form's
    QList<QPair<QString, QString>> setUp; // object, text set untranslated when the form is built
    QStringList untranslated;             // German shows these unchanged
    // Source text and the German translation the catalogue must give for it.
    QList<QPair<QString, QString>> german;
};

// Reads the texts fixture; an unopenable file returns an empty fixture, so initTestCase fails on
// its emptiness check instead of going on with nothing.
TextsFixture textsFixture()
{
    QFile file(sourcePath(QStringLiteral(KM5X1_FIXTURES "/fbl50-texts.json")));
    TextsFixture result;
    if (!file.open(QIODevice::ReadOnly))
        return result;
    // Malformed JSON gives a null document whose object() is empty, so every list below stays
    // empty as well.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue &value : root.value(QLatin1String("texts")).toArray()) {
        const QJsonObject entry = value.toObject();
        FormText text;
        text.object = entry.value(QLatin1String("object")).toString();
        text.property = entry.value(QLatin1String("property")).toString();
        text.text = entry.value(QLatin1String("text")).toString();
        // Only the presence of the "as" key matters, not its value: an entry with "as": false
        // still takes its text from the twin form.
        text.asTyrlinPlus = entry.contains(QLatin1String("as"));
        text.page = entry.value(QLatin1String("page")).toString();
        result.texts << text;
    }
    for (const QJsonValue &value : root.value(QLatin1String("sameAsTyrlinPlus")).toArray())
        result.sharedPages << value.toString();
    for (const QJsonValue &value : root.value(QLatin1String("setUp")).toArray())
        result.setUp << qMakePair(value[QLatin1String("object")].toString(),
                                  value[QLatin1String("text")].toString());
    for (const QJsonValue &value : root.value(QLatin1String("untranslated")).toArray())
        result.untranslated << value.toString();
    for (const QJsonValue &value : root.value(QLatin1String("german")).toArray())
        result.german << qMakePair(value[QLatin1String("source")].toString(),
                                   value[QLatin1String("translation")].toString());
    return result;
}

// The colour that covers most of the widget as it shows on screen.
QColor commonestColour(QWidget *widget)
{
    // grab() paints the widget with its children as shown; RGB32 gives every pixel full alpha, so
    // equal colours give equal QRgb keys.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // A widget with no pixels leaves commonest at 0, which QColor reads as black.
    QRgb commonest = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // The strict comparison keeps the first colour reached on a tie, and QHash's iteration
        // order is unspecified, so ties must not decide a test.
        if (it.value() > most) {
            most = it.value();
            commonest = it.key();
        }
    }
    return QColor(commonest);
}

// Shows the form with the tab that holds `widget` current.
bool showPageOf(QWidget *form, QWidget *widget)
{
    // The tab holding the widget is made current before showing, so the widget is visible and laid
    // out when it is grabbed; false means the window was not exposed in time.
    showTabOf(widget);
    form->show();
    return QTest::qWaitForWindowExposed(form);
}

// Whether some pixel of the widget is near white: the letter on a badge.
bool showsWhite(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // All three channels must exceed 230, so a slightly blended glyph pixel counts; one
            // such pixel is enough.
            if (qRed(pixel) > 230 && qGreen(pixel) > 230 && qBlue(pixel) > 230)
                return true;
        }
    }
    return false;
}

// Properties through which a form shows a translatable text.
const char *const TextProperties[]
        = {"text",   "toolTip",          "whatsThis",       "defaulttext",
           "suffix", "specialValueText", "placeholderText", "prefix"};

// What `object` shows in `property`; `found` tells whether the form has it at all.
QString shown(QWidget *form, QTabWidget *tabs, const QString &object, const QString &property,
              bool *found = nullptr)
{
    // Any failure to find the object or the property leaves value invalid, which sets *found to
    // false. This is how a missing text is told apart from an empty one.
    QObject *target = named(form, object);
    QVariant value;
    // "tabTitle" is no real property: it is read as the tab text of the page named `object`.
    if (target && property == QLatin1String("tabTitle")) {
        const int index = tabs->indexOf(qobject_cast<QWidget *>(target));
        // An object that is not a page of `tabs` gives index -1, so value stays invalid.
        if (index >= 0)
            value = tabs->tabText(index);
    } else if (target) {
        // Works for declared and dynamic properties alike; an unset dynamic one such as
        // "defaulttext" returns an invalid QVariant.
        value = target->property(property.toLatin1().constData());
    }
    if (found)
        *found = value.isValid();
    return value.toString();
}

// Named widgets of a page, the page included; a spin box's own line edit has no name of ours.
QList<QWidget *> namedWidgets(QWidget *form, QWidget *page)
{
    // The page itself comes first, so its own properties are checked like those of its children.
    QList<QWidget *> widgets{page};
    for (QWidget *child : page->findChildren<QWidget *>()) {
        // Skips unnamed children and the "qt_"-prefixed parts Qt makes inside widgets, and keeps
        // only objects ofTheForm accepts.
        if (!child->objectName().isEmpty() && !child->objectName().startsWith(QLatin1String("qt_"))
            && ofTheForm(form, child))
            widgets << child;
    }
    return widgets;
}

} // namespace

// A page that names its slots after the form's objects, as the real page does.
class SlotRecorder : public QWidget
{
    Q_OBJECT

public:
    // Each slot appends one entry, so the order of calls shows in the list.
    QStringList calls;

public slots:
    void on_pbScanRx_clicked() { calls << QStringLiteral("scan"); }
    // Matches the buttonClicked(QAbstractButton *) signal of the group btnGrpSetupOverviewA and
    // records which button was clicked.
    void on_btnGrpSetupOverviewA_buttonClicked(QAbstractButton *button)
    {
        calls << QStringLiteral("mounting ") + button->objectName();
    }
    void on_lblCustomizeDevice_linkActivated(const QString &link)
    {
        calls << QStringLiteral("customize ") + link;
    }
};

// Every test except initTestCase builds its own form or forms. Translators are installed globally,
// so each test removes its translator before comparing, leaving later tests untouched.
class tst_Km5x1Fbl50Form : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabsInOrder();
    void inventory_data();
    void inventory();
    void controlSetupButtons();
    void buttonGroups_data();
    void buttonGroups();
    void everyOptionInOneGroup();
    void oddnessesKeptAsTheUnitsPagesHaveThem();
    void startingStates_data();
    void startingStates();
    void slotsConnectByName();
    void barsFollowSpinBoxes();
    void textsAsFixture_data();
    void textsAsFixture();
    void textsLookedUpInFormContext();
    void removedRnDTabGetsNoTitle();
    void languageChangeRestoresFormTexts();
    void germanForEveryText();
    void germanOnlyFromOwnEntries();
    void fontsAfterResize_data();
    void fontsAfterResize();
    void letterBadgesStayOrange_data();
    void letterBadgesStayOrange();
    void panelButtonsAreOrange_data();
    void panelButtonsAreOrange();
    void regeneratedFormIsTheCommittedOne();

private:
    // One text property the form must show: `text` is compared through the caller's `expect` only
    // when `translated` is set, and verbatim otherwise.
    struct Expected
    {
        QString object;
        QString property;
        QString text;
        bool translated; // set by the retranslation, not only when the form is built
    };
    // Differences between what `form` shows and `expected`, each text passed through `expect`.
    QStringList differences(QWidget *form, QTabWidget *tabs,
                            const std::function<QString(const QString &)> &expect) const;

    TextsFixture m_fixture;
    QList<Expected> m_expected; // every text property of the form the retranslation sets
    QSet<QString> m_required;   // texts it must look up
    // m_allowed also contains m_required once initTestCase ends; the texts of shared pages are
    // allowed but not required.
    QSet<QString> m_allowed;    // texts it may look up
};

void tst_Km5x1Fbl50Form::initTestCase()
{
    initKM5x1Resources();
    m_fixture = textsFixture();
    QVERIFY(!m_fixture.texts.isEmpty());
    // The count is pinned, so a fixture edit that drops or adds untranslated entries shows up
    // here.
    QCOMPARE(m_fixture.untranslated.size(), 51);

    // Built without any translator, so the twin shows its source texts.
    QWidget twin;
    Ui_TYPlusFBLv50EasySetupWidget typlus;
    typlus.setupUi(&twin);
    // The twin once more through a marking translator tells which of its texts it translates.
    QWidget markedTwin;
    Ui_TYPlusFBLv50EasySetupWidget markedTyplus;
    MarkingTranslator marking;
    // The marking translator is active only while markedTwin is set up. A property that differs
    // between twin and markedTwin therefore went through a translation lookup.
    QCoreApplication::installTranslator(&marking);
    markedTyplus.setupUi(&markedTwin);
    QCoreApplication::removeTranslator(&marking);
    QSet<QPair<QString, QString>> given;
    for (const FormText &text : m_fixture.texts) {
        // An entry without an object only names a text the form must look up.
        if (text.object.isEmpty()) {
            m_required << text.text;
            continue;
        }
        QString value = text.text;
        // Such entries take their expected text from the twin form, which must have the object and
        // property with a non-empty value.
        if (text.asTyrlinPlus) {
            bool found = false;
            value = shown(&twin, typlus.tabWidget, text.object, text.property, &found);
            QVERIFY2(found && !value.isEmpty(), qPrintable(text.object));
        }
        // Recorded so that the shared-page scan below adds no second expectation for this object
        // and property.
        given << qMakePair(text.object, text.property);
        // An empty expected value is marked untranslated, so differences compares it verbatim
        // instead of passing it through a translator.
        m_expected << Expected{text.object, text.property, value, !value.isEmpty()};
        if (!value.isEmpty())
            m_required << value;
    }
    // On each shared page, every translated text property of the twin not listed in the fixture is
    // expected unchanged on this form.
    for (const QString &pageName : m_fixture.sharedPages) {
        auto *page = qobject_cast<QWidget *>(named(&twin, pageName));
        QVERIFY2(page, qPrintable(pageName));
        for (QWidget *widget : namedWidgets(&twin, page)) {
            for (const char *property : TextProperties) {
                // A spin box's "text" is its displayed value, so it is skipped.
                if (qobject_cast<QAbstractSpinBox *>(widget) && qstrcmp(property, "text") == 0)
                    continue; // the value shown, not a text of the form
                const QVariant value = widget->property(property);
                const auto key = qMakePair(widget->objectName(), QString::fromLatin1(property));
                if (!value.isValid() || given.contains(key))
                    continue;
                const QString text = value.toString();
                // Translated means non-empty and changed by the marking translator. A text setupUi
                // assigns without a lookup reads the same on both twins and is skipped.
                const bool translated = !text.isEmpty()
                        && shown(&markedTwin, markedTyplus.tabWidget, key.first, key.second)
                                != text;
                // Untranslated texts are the set-up's, which the form's own tables give.
                if (!translated)
                    continue;
                m_expected << Expected{key.first, key.second, text, true};
                // Texts found this way may be looked up by the form but are not required.
                m_allowed << text;
            }
        }
    }
    // Makes every required text allowed, so textsLookedUpInFormContext only has to check seen -
    // m_allowed for foreign lookups.
    m_allowed += m_required;
}

// Returns one message per expected text that is absent or differs. It is empty when the form
// matches every entry of m_expected.
QStringList tst_Km5x1Fbl50Form::differences(
        QWidget *form, QTabWidget *tabs,
        const std::function<QString(const QString &)> &expect) const
{
    QStringList found;
    for (const Expected &text : m_expected) {
        bool exists = false;
        const QString value = shown(form, tabs, text.object, text.property, &exists);
        // Untranslated entries bypass `expect`, so set-up texts must stay raw even under the
        // marking translator.
        QString wanted = text.translated ? expect(text.text) : text.text;
        if (text.property == QLatin1String("text"))
            wanted = throughMask(named(form, text.object), wanted);
        if (!exists || value != wanted)
            found << QStringLiteral("%1 %2: \"%3\", not \"%4\"")
                             .arg(text.object, text.property, value.left(60), wanted.left(60));
    }
    return found;
}

void tst_Km5x1Fbl50Form::tabsInOrder()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    // Object names and titles of the pages, in tab order.
    const QStringList pages = {"tabDeviceInformation",
                               "tabExpert",
                               "tabSetupOverview",
                               "tabParameterOverview",
                               "tab",
                               "tab_2",
                               "tabGovernor",
                               "tabBackupAndRestore",
                               "tabUpdateFirmware",
                               "tabFft",
                               "tabRnD"};
    const QStringList titles = {"Device Overview",
                                "Control Setup",
                                "Basic Setup",
                                "Parameters (1)",
                                "Parameters (2)",
                                "Parameters (3)",
                                "Governor",
                                "Backup and Restore",
                                "Firmware update",
                                "FFT",
                                "RnD"};
    QCOMPARE(ui.tabWidget->count(), pages.size());
    for (int index = 0; index < pages.size(); ++index) {
        QCOMPARE(ui.tabWidget->widget(index)->objectName(), pages.at(index));
        QCOMPARE(ui.tabWidget->tabText(index), titles.at(index));
    }
    QCOMPARE(ui.tabWidget->currentIndex(), 0);
    QCOMPARE(form.objectName(), QStringLiteral("KM5x1FBLv50EasySetupWidget"));
    // The form's size as set up, before any layout or show.
    QCOMPARE(form.size(), QSize(1400, 780));
    // Removing the RnD page and then retranslating must not bring its tab back: the count stays at
    // 10.
    ui.tabWidget->removeTab(ui.tabWidget->indexOf(ui.tabRnD));
    ui.retranslateUi(&form);
    QCOMPARE(ui.tabWidget->count(), 10);
}

void tst_Km5x1Fbl50Form::inventory_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("objects");
    const QList<QStringList> rows = fixture(QStringLiteral("fbl50-inventory.txt"));
    QString holder;
    QStringList objects;
    // Flushes the objects gathered so far as one row named after their holder. Objects listed
    // before the first header have no holder and are dropped.
    const auto addRow = [&] {
        if (!holder.isEmpty())
            QTest::newRow(qPrintable(holder)) << holder << objects;
        objects.clear();
    };
    for (const QStringList &row : rows) {
        // A "[name]" line starts a new section: mid(1, size - 2) removes the brackets, so
        // "[tabExpert]" gives "tabExpert".
        if (row.at(0).startsWith(QLatin1Char('['))) {
            addRow();
            holder = row.at(0).mid(1, row.at(0).size() - 2);
        } else {
            // The fixture's fields are joined back with ';' so inventory can split each entry into
            // a name and a class.
            objects << row.join(QLatin1Char(';'));
        }
    }
    // The last section has no following header, so it is flushed here.
    addRow();
}

// Each page holds the objects of its fixture section with their classes; the top-level
// widget holds the tab widget and the button groups.
void tst_Km5x1Fbl50Form::inventory()
{
    QFETCH(QString, holder);
    QFETCH(QStringList, objects);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    QObject *root = named(&form, holder);
    QVERIFY(root);
    QSet<QString> expected;
    for (const QString &entry : objects) {
        const QString name = entry.section(QLatin1Char(';'), 0, 0);
        // section(';', 1) takes everything after the first ';' as the class name.
        const QString className = entry.section(QLatin1Char(';'), 1);
        QObject *object = named(&form, name);
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
        // Each listed object must be the holder itself or lie in the holder's section.
        QVERIFY2(object == root || sectionOf(object, &form) == root, qPrintable(name));
        expected << name;
    }
    // Nothing else of a name: the form's own objects only, not the toolkit's or those the
    // widgets of other libraries make inside themselves.
    for (QObject *object : form.findChildren<QObject *>()) {
        if (sectionOf(object, &form) == root && isFormObject(object, &form))
            QVERIFY2(expected.contains(object->objectName()), qPrintable(object->objectName()));
    }
}

void tst_Km5x1Fbl50Form::controlSetupButtons()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    // A dynamic property on both skip buttons, read by code outside the form.
    QCOMPARE(ui.pb_skipGovChannel->property("autohide"), QVariant(true));
    QCOMPARE(ui.pb_skipAttChannel->property("autohide"), QVariant(true));
    QCOMPARE(ui.pb_skipGovChannel->minimumSize(), QSize(60, 20));
    QCOMPARE(ui.pb_skipGovChannel->maximumSize(), QSize(60, 20));
    QCOMPARE(ui.pbScanRx->maximumWidth(), 60);
    QCOMPARE(ui.lblControlSetupOverviewHeader->property("fontPointSizeIncrement"), QVariant(4));
}

void tst_Km5x1Fbl50Form::buttonGroups_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("members");
    QTest::addColumn<QString>("values");
    int order = 0;
    for (const QStringList &row : fixture(QStringLiteral("fbl50-groups.txt")))
        QTest::newRow(qPrintable(row.at(0))) << order++ << row.at(1).toInt() << row.at(2);
    // 39 rows, matching the group count that buttonGroups checks.
    QCOMPARE(order, 39);
}

void tst_Km5x1Fbl50Form::buttonGroups()
{
    QFETCH(int, order);
    QFETCH(int, members);
    QFETCH(QString, values);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    // The groups are direct children of the top-level widget, in the order findChildren returns
    // them; the fixture rows follow that order.
    const QList<QButtonGroup *> groups
            = form.findChildren<QButtonGroup *>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(groups.size(), 39);
    QButtonGroup *group = groups.at(order);
    // The row's data tag is the group's object name.
    QCOMPARE(group->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(group->buttons().size(), members);
    QSet<int> seen;
    QStringList shown;
    for (QAbstractButton *button : group->buttons()) {
        bool isNumber = false;
        // Each button carries a "value" property that must convert to an int and be unique within
        // its group.
        const int value = button->property("value").toInt(&isNumber);
        QVERIFY2(isNumber, qPrintable(button->objectName()));
        QVERIFY2(!seen.contains(value), qPrintable(button->objectName()));
        seen << value;
        shown << QString::number(value);
    }
    // An empty values column skips the order check. Otherwise the values are compared in the
    // group's button order, e.g. "0,1,2".
    if (!values.isEmpty())
        QCOMPARE(shown.join(QLatin1Char(',')), values);
}

void tst_Km5x1Fbl50Form::everyOptionInOneGroup()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    const QList<QRadioButton *> options = form.findChildren<QRadioButton *>();
    // The form holds 187 radio buttons, and none of them is outside a button group.
    QCOMPARE(options.size(), 187);
    for (QRadioButton *option : options)
        QVERIFY2(option->group(), qPrintable(option->objectName()));
    for (const char *name : {"rb_30pitch", "rb_50pitch", "rb_70pitch"}) {
        auto *option = form.findChild<QRadioButton *>(QLatin1String(name));
        QVERIFY(option);
        // These three store "value" as an unsigned int rather than an int, checked by its exact
        // type.
        QCOMPARE(option->property("value").userType(), int(QMetaType::UInt));
    }
}

// Irregular on the unit's own pages too, and so kept: callers find the controls by these.
void tst_Km5x1Fbl50Form::oddnessesKeptAsTheUnitsPagesHaveThem()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    QCOMPARE(ui.frame_52->minimumWidth(), 150);
    QCOMPARE(ui.frame_52->maximumWidth(), 135);
    QCOMPARE(ui.rbParameterInitialSpoolupRate4->toolTip(), QStringLiteral("24"));
    QCOMPARE(ui.rbParameterInitialSpoolupRate4->property("value"), QVariant(300));

    // Banks 2 and 3 name their pitch boost by the first bank's old steps.
    for (const char *bank : {"_2", "_3"}) {
        QStringList tips, values;
        for (int option = 1; option <= 5; ++option) {
            // E.g. option 1 of bank "_2" gives "rbParameterPitchBoost1_2".
            const QString name = QStringLiteral("rbParameterPitchBoost%1%2").arg(option).arg(bank);
            auto *button = form.findChild<QRadioButton *>(name);
            QVERIFY2(button, qPrintable(name));
            tips << button->toolTip();
            values << button->property("value").toString();
        }
        QCOMPARE(tips.join(QLatin1Char(',')), QStringLiteral("0,7,15,24,34"));
        QCOMPARE(values.join(QLatin1Char(',')), QStringLiteral("0,4,8,15,30"));
    }

    // Swash-plate mixing (point G) carries the letter H and has no option 4.
    QStringList mixing;
    for (QAbstractButton *button : ui.btnGrpSetupOverviewH->buttons())
        mixing << button->objectName();
    QCOMPARE(mixing,
             QStringList({"rbSetupSwashMixer1", "rbSetupSwashMixer2", "rbSetupSwashMixer3",
                          "rbSetupSwashMixer5"}));

    // Row L: cell 5 stands in column 4, cells 1 to 4 follow it.
    const auto *grid = qobject_cast<QGridLayout *>(ui.frmParameterOverviewContent->layout());
    QVERIFY(grid);
    QStringList columns;
    for (const char *cell :
         {"frmParameterOverviewL0", "frmParameterOverviewL5", "frmParameterOverviewL1",
          "frmParameterOverviewL2", "frmParameterOverviewL3", "frmParameterOverviewL4"}) {
        // Only the column is kept; the row and span outputs are needed by getItemPosition but not
        // compared.
        int row = 0, column = 0, rows = 0, spanned = 0;
        grid->getItemPosition(grid->indexOf(form.findChild<QWidget *>(QLatin1String(cell))), &row,
                              &column, &rows, &spanned);
        columns << QString::number(column);
    }
    // L0 sits in column 3 and L5 in column 4, with L1 to L4 in columns 5 to 8.
    QCOMPARE(columns.join(QLatin1Char(',')), QStringLiteral("3,4,5,6,7,8"));
}

void tst_Km5x1Fbl50Form::startingStates_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    // Each row's tag is "object property", e.g. "cb_noSoftstart checked".
    const auto row = [](const char *object, const char *property, const QVariant &expected) {
        QTest::addRow("%s %s", object, property)
                << QString::fromLatin1(object) << QByteArray(property) << expected;
    };
    // Options the unit has not reported yet cannot be chosen.
    row("rbSetupTailSensorNor", "enabled", false);
    row("pb_setupOverviewJZero", "enabled", false);
    row("rbSetupGovType_N", "enabled", false);
    row("rbParameterInitialSpoolupRate1", "enabled", false);
    // Banks 2 and 3 stay closed until bank switching is on; their own switches do not.
    row("frmParameterOverviewContent_2", "enabled", true);
    row("pb_activateBankSwitch", "enabled", true);
    row("frmParameterOverviewContent_3", "enabled", false);
    row("frmParameterOverviewContent_4", "enabled", false);
    row("sb_boostTime_fm2", "enabled", false);
    row("frmParameterOverviewContent_5", "enabled", false);
    row("frmParameterOverviewContent_6", "enabled", false);
    row("sb_boostTime_fm3", "enabled", false);
    row("sb_boostPitch_fm3", "value", 50);
    row("sb_boostPitch_fm3", "minimum", 50);
    row("sb_boostTime_fm3", "maximum", 5000);
    row("sb_boostTime_fm3", "singleStep", 100);
    row("cb_noSoftstart", "checked", true);
    row("lbl_GovMenuD_maxRpm", "intValue", 5000);
    row("radioButton_12", "checked", true);
    row("radioButton", "checked", false);
    row("FFTWidget", "margin", 0);
    row("FFTWidget", "samplingInterval", 128);
}

void tst_Km5x1Fbl50Form::startingStates()
{
    QFETCH(QString, object);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    QObject *found = named(&form, object);
    QVERIFY(found);
    // Works for declared and dynamic properties alike.
    const QVariant value = found->property(property.constData());
    // An invalid value means the object has no such property at all, not that its value is false
    // or zero.
    QVERIFY2(value.isValid(), property.constData());
    // Compared as strings, so a bool against false or a uint against an int compares by its
    // printed value.
    QCOMPARE(value.toString(), expected.toString());
}

void tst_Km5x1Fbl50Form::slotsConnectByName()
{
    SlotRecorder page;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    // setupUi runs on a SlotRecorder, so connecting slots by name finds its on_<object>_<signal>
    // slots.
    ui.setupUi(&page);
    ui.pbScanRx->click();
    // The button belongs to btnGrpSetupOverviewA, so clicking it reaches the group's buttonClicked
    // slot.
    ui.rbSetupMounting3->click();
    // The signal is emitted directly, because a link cannot be clicked without rendering the
    // label.
    emit ui.lblCustomizeDevice->linkActivated(QStringLiteral("#customize"));
    QCOMPARE(page.calls,
             QStringList({"scan", "mounting rbSetupMounting3", "customize #customize"}));
}

void tst_Km5x1Fbl50Form::barsFollowSpinBoxes()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    const QList<QPair<const char *, const char *>> pairs
            = {{"sb_tailGyroGain", "progressBar_3"},
               {"sbCustomFFCyclic", "pbCustomFFCyclic"},
               {"sbCustomPGain", "pbCustomPGain"},
               {"sb_cyclicGain", "progressBar_2"},
               {"sb_cyclicGain_3", "progressBar_12"},
               {"sb_cyclicFeedForward", "progressBar"},
               {"sb_cyclicGain_2", "progressBar_8"},
               {"sbCustomFFThrust", "pbCustomFFThrust"},
               {"sb_attitudeGain_fm3", "progressBar_15"},
               {"sb_tailGyroGain_3", "progressBar_9"},
               {"sb_tailGyroDynamic_2", "progressBar_6"},
               {"sb_attitudeGain_fm2", "progressBar_14"},
               {"sb_tailGyroDynamic_3", "progressBar_10"},
               {"sb_cyclicFeedForward_2", "progressBar_7"},
               {"sb_tailGyroDynamic", "progressBar_4"},
               {"sb_cyclicFeedForward_3", "progressBar_11"},
               {"sb_attitudeGain", "progressBar_13"},
               {"sb_tailGyroGain_2", "progressBar_5"}};
    for (const auto &pair : pairs) {
        auto *spin = form.findChild<QSpinBox *>(QLatin1String(pair.first));
        auto *bar = form.findChild<QProgressBar *>(QLatin1String(pair.second));
        QVERIFY2(spin && bar, pair.first);
        // Both get the same range, so the bar can take any value the spin box sets.
        bar->setRange(0, 100);
        spin->setRange(0, 100);
        // The new value always differs from the current one (80, or 79 when already 80), so
        // valueChanged fires. A bar equal to the spin box then shows a connection between them.
        spin->setValue(spin->value() == 80 ? 79 : 80);
        QCOMPARE(bar->value(), spin->value());
    }
}

void tst_Km5x1Fbl50Form::fontsAfterResize_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("points");
    // Points added to the size the label inherits, instead of a size of its own.
    QTest::addColumn<bool>("aboveInherited");
    QTest::addColumn<bool>("bold");
    const QString myriad = QStringLiteral("Myriad Pro");
    // The header-band titles: 10 points bold, raised by 4.
    for (const char *title :
         {"lblDevInfoDeviceName", "lblControlSetupOverviewHeader", "lblSetupOverviewHeader",
          "lblParameterOverviewHeader", "lblParameterOverviewHeader_3",
          "lblParameterOverviewHeader_4", "lblParameterOverviewHeader_2", "lblBackupRestoreHeader",
          "lblUpdateFirmwareHeader", "lblBackupRestoreHeader_2", "lblRndHeader"})
        QTest::newRow(title) << myriad << 14 << false << true;
    // The section titles set the family alone, raised by 3.
    for (const char *title : {"label_114", "label_9", "label_104", "label_64", "label_65",
                              "label_108", "label_110", "label_111"})
        QTest::newRow(title) << myriad << 3 << true << false;
    // Sizes of their own that the resize leaves alone.
    QTest::newRow("pbScanRx") << QString() << 7 << false << false;
    QTest::newRow("pb_startFft") << QString() << 7 << false << false;
    QTest::newRow("label_37") << QString() << 9 << false << false;
    QTest::newRow("label_72") << myriad << 9 << false << true;
    QTest::newRow("label_199") << myriad << 9 << false << true;
}

void tst_Km5x1Fbl50Form::fontsAfterResize()
{
    QFETCH(QString, family);
    QFETCH(int, points);
    QFETCH(bool, aboveInherited);
    QFETCH(bool, bold);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    // Fonts are checked after zvRaiseFontPointSizes has run over the whole form.
    zvRaiseFontPointSizes(&form);
    auto *widget = form.findChild<QWidget *>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(widget);
    const QFont font = widget->font();
    // An empty family means the family is not checked, only the size and weight.
    if (!family.isEmpty())
        QCOMPARE(font.family(), family);
    const int expected
            = aboveInherited ? widget->parentWidget()->font().pointSize() + points : points;
    QCOMPARE(font.pointSize(), expected);
    QCOMPARE(font.bold(), bold);
}

void tst_Km5x1Fbl50Form::letterBadgesStayOrange_data()
{
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("badge");
    QTest::newRow("Control Setup") << "frmControlOverviewContent"
                                   << "label_159";
    QTest::newRow("Basic Setup") << "frmSetupOverviewContent"
                                 << "label_33";
    QTest::newRow("Parameters (1)") << "frmParameterOverviewContent"
                                    << "label_102";
    QTest::newRow("Governor") << "frmGovernorOverviewContent"
                              << "label_121";
}

void tst_Km5x1Fbl50Form::letterBadgesStayOrange()
{
    QFETCH(QString, panel);
    QFETCH(QString, badge);
    const QColor orange(255, 170, 0);
    const QColor white(255, 255, 255);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    // Looked up by name alone, so the fixture names must be unique across the form.
    auto *content = form.findChild<QFrame *>(panel);
    auto *letter = form.findChild<QLabel *>(badge);
    QVERIFY(content && letter);
    // The badge must lie inside the panel, so showing the panel's tab also shows the badge.
    QVERIFY(content->isAncestorOf(letter));
    QVERIFY(showPageOf(&form, content));

    QCOMPARE(commonestColour(letter), orange);
    QVERIFY(showsWhite(letter));
    // A caption in the same panel without a style of its own is painted white.
    QLabel *caption = nullptr;
    for (QLabel *label : content->findChildren<QLabel *>()) {
        // The first visible label with text and no style sheet of its own counts as the caption.
        if (label->styleSheet().isEmpty() && !label->text().isEmpty() && label->isVisible()) {
            caption = label;
            break;
        }
    }
    QVERIFY(caption);
    QCOMPARE(commonestColour(caption), white);
}

void tst_Km5x1Fbl50Form::panelButtonsAreOrange_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Control Setup: Scan") << "pbScanRx";
    QTest::newRow("Control Setup: Skip A") << "pb_skipGovChannel";
    QTest::newRow("Control Setup: Skip B") << "pb_skipAttChannel";
    QTest::newRow("Basic Setup") << "pbAdjust_SetupMenu_A";
    QTest::newRow("Backup and Restore") << "btnBackupRestoreCreateRestorepoint";
}

void tst_Km5x1Fbl50Form::panelButtonsAreOrange()
{
    QFETCH(QString, button);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    // The button's tab is made current before the grab, so the grab shows it as on screen.
    auto *pushButton = form.findChild<QPushButton *>(button);
    QVERIFY(pushButton);
    QVERIFY(showPageOf(&form, pushButton));
    QCOMPARE(commonestColour(pushButton), QColor(255, 170, 0));
}

void tst_Km5x1Fbl50Form::textsAsFixture_data()
{
    QTest::addColumn<bool>("marking");
    QTest::newRow("no translator") << false;
    // Set-up texts stay as they are: the retranslation does not touch them.
    QTest::newRow("marking translator") << true;
}

void tst_Km5x1Fbl50Form::textsAsFixture()
{
    QFETCH(bool, marking);
    MarkingTranslator marker;
    // The translator is active only while setupUi runs; removing it when it was never installed
    // does nothing harmful.
    if (marking)
        QCoreApplication::installTranslator(&marker);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    QCoreApplication::removeTranslator(&marker);
    // Only entries marked translated go through MarkingTranslator::marked; set-up entries must
    // stay as the form sets them.
    const QStringList wrong = differences(&form, ui.tabWidget, [marking](const QString &text) {
        return marking ? MarkingTranslator::marked(text) : text;
    });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
    // The fixture holds six set-up texts, each shown unchanged in "text" whether or not the
    // marking translator ran.
    QCOMPARE(m_fixture.setUp.size(), 6);
    for (const auto &setUp : m_fixture.setUp)
        QCOMPARE(shown(&form, ui.tabWidget, setUp.first, QStringLiteral("text")), setUp.second);
}

void tst_Km5x1Fbl50Form::textsLookedUpInFormContext()
{
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    {
        QWidget form;
        Ui_KM5x1FBLv50EasySetupWidget ui;
        ui.setupUi(&form);
    }
    QCoreApplication::removeTranslator(&recorder);
    QSet<QString> seen;
    for (const auto &lookup : recorder.lookups) {
        // No lookup may use the twin form's context, whichever text it asks for.
        QVERIFY2(lookup.first != QLatin1String("TYPlusFBLv50EasySetupWidget"),
                 qPrintable(lookup.second));
        if (lookup.first == QLatin1String(FormContext))
            seen << lookup.second;
    }
    // missing: texts the form must look up but did not; foreign: texts it looked up that are
    // neither required nor allowed. Both are sorted so that failure messages are stable.
    QStringList missing = (m_required - seen).values();
    QStringList foreign = (seen - m_allowed).values();
    missing.sort();
    foreign.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QLatin1Char('\n'))));
    // The form must never look up an empty source text.
    QVERIFY(!seen.contains(QString()));

    // The catalogue holds one message for each distinct text of the form, and no other.
    QFile file(sourcePath(QStringLiteral(KM5X1_SOURCES "/translations/km5x1_de.ts")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader catalogue(&file);
    QStringList sources;
    QString context;
    // The parse relies on <name> appearing only as a context's name, so `context` always holds the
    // context of the messages that follow.
    while (!catalogue.atEnd()) {
        if (catalogue.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (catalogue.name() == QLatin1String("name"))
            context = catalogue.readElementText();
        else if (catalogue.name() == QLatin1String("source")
                 && context == QLatin1String(FormContext))
            sources << catalogue.readElementText();
    }
    QVERIFY2(!catalogue.hasError(), qPrintable(catalogue.errorString()));
    // No source text may appear twice under the form's context.
    QCOMPARE(QSet<QString>(sources.begin(), sources.end()).size(), sources.size());
    // stale: catalogue messages the form never looks up; absent: lookups the catalogue has no
    // message for.
    QStringList stale = (QSet<QString>(sources.begin(), sources.end()) - seen).values();
    QStringList absent = (seen - QSet<QString>(sources.begin(), sources.end())).values();
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join(QLatin1Char('\n'))));
    QVERIFY2(absent.isEmpty(), qPrintable(absent.join(QLatin1Char('\n'))));
}

void tst_Km5x1Fbl50Form::removedRnDTabGetsNoTitle()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    // The RnD page is removed before retranslation, as a caller that hides it would do.
    ui.tabWidget->removeTab(ui.tabWidget->indexOf(ui.tabRnD));
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    ui.retranslateUi(&form);
    QCoreApplication::removeTranslator(&marking);
    const QStringList titles = {"Device Overview", "Control Setup",
                                "Basic Setup",     "Parameters (1)",
                                "Parameters (2)",  "Parameters (3)",
                                "Governor",        "Backup and Restore",
                                "Firmware update", "FFT"};
    QCOMPARE(ui.tabWidget->count(), titles.size());
    for (int index = 0; index < titles.size(); ++index)
        QCOMPARE(ui.tabWidget->tabText(index), MarkingTranslator::marked(titles.at(index)));
    // The page's own texts are still set.
    QCOMPARE(ui.label_108->text(),
             MarkingTranslator::marked(QStringLiteral("Development Usage Only")));
    QCOMPARE(ui.lblRndHeader->text(),
             MarkingTranslator::marked(QStringLiteral("Research & Development")));
}

void tst_Km5x1Fbl50Form::languageChangeRestoresFormTexts()
{
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    // What the setup view writes while the user works.
    ui.lblControlGovernorChannel->setText(QStringLiteral("Move stick!"));
    ui.lblControlAttitudeChannel->setText(QStringLiteral("not used"));
    ui.lineEditCustomGearRatio->setText(QStringLiteral("11.20"));
    for (QPushButton *button :
         {ui.pbAdjust_SetupMenu_E, ui.pbAdjust_GovMenu_A, ui.pbAdjust_ParameterMenuM}) {
        button->setText(QStringLiteral("Next"));
        // "defaulttext" is a dynamic property that retranslateUi sets as well, so it is
        // overwritten too.
        button->setProperty("defaulttext", QStringLiteral("Next"));
    }
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    ui.retranslateUi(&form);
    QCoreApplication::removeTranslator(&marking);
    // The labels get their form texts back, passed through the marking translator.
    QCOMPARE(ui.lblControlGovernorChannel->text(), MarkingTranslator::marked(QStringLiteral("1")));
    QCOMPARE(ui.lblControlAttitudeChannel->text(), MarkingTranslator::marked(QStringLiteral("2")));
    const QString adjust = MarkingTranslator::marked(QStringLiteral("Adjust"));
    const QString activate = MarkingTranslator::marked(QStringLiteral("Activate"));
    QCOMPARE(ui.pbAdjust_SetupMenu_E->text(), adjust);
    QCOMPARE(ui.pbAdjust_SetupMenu_E->property("defaulttext").toString(), adjust);
    QCOMPARE(ui.pbAdjust_ParameterMenuM->text(), adjust);
    QCOMPARE(ui.pbAdjust_ParameterMenuM->property("defaulttext").toString(), adjust);
    // This button's form text differs from the other two, so the test catches retranslation
    // setting one text for all of them.
    QCOMPARE(ui.pbAdjust_GovMenu_A->text(), activate);
    QCOMPARE(ui.pbAdjust_GovMenu_A->property("defaulttext").toString(), activate);
    // Retranslation leaves these tooltips empty.
    QVERIFY(ui.lbl_boostPitch->toolTip().isEmpty());
    QVERIFY(ui.label_106->toolTip().isEmpty());
    // The gear ratio's input mask hides any marker; it gets its form text back all the same.
    ui.retranslateUi(&form);
    QCOMPARE(ui.lineEditCustomGearRatio->text(), QStringLiteral("9.50"));
    QCOMPARE(ui.lblControlGovernorChannel->text(), QStringLiteral("1"));
}

void tst_Km5x1Fbl50Form::germanForEveryText()
{
    QTranslator catalogue;
    QVERIFY(catalogue.load(buildPath(QStringLiteral(KM5X1_CATALOGUE))));
    // The recorder passes lookups on to the catalogue and notes those it finds no translation for.
    RecordingTranslator recorder(&catalogue);
    QCoreApplication::installTranslator(&recorder);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    QCoreApplication::removeTranslator(&recorder);
    QSet<QString> english;
    for (const auto &lookup : recorder.untranslated) {
        if (lookup.first == QLatin1String(FormContext))
            english << lookup.second;
    }
    // Required texts are also checked against the catalogue directly, in case setupUi did not look
    // one of them up.
    for (const QString &text : m_required) {
        if (catalogue.translate(FormContext, text.toUtf8().constData()).isEmpty())
            english << text;
    }
    QStringList missing = english.values();
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    // The fixture's untranslated texts must translate to themselves.
    for (const QString &text : m_fixture.untranslated)
        QCOMPARE(catalogue.translate(FormContext, text.toUtf8().constData()), text);
    for (const auto &german : m_fixture.german)
        QCOMPARE(catalogue.translate(FormContext, german.first.toUtf8().constData()),
                 german.second);
    // The German header keeps the source text's trailing blank.
    QCOMPARE(ui.lblParameterOverviewHeader_3->text(), QStringLiteral("Parameter - Bank 2 "));
    QCOMPARE(ui.label_102->text(), QStringLiteral("A"));
    // The gear ratio is set up without a lookup, so German leaves it as it is.
    QCOMPARE(ui.lineEditCustomGearRatio->text(), QStringLiteral("9.50"));
}

void tst_Km5x1Fbl50Form::germanOnlyFromOwnEntries()
{
    QTranslator catalogue;
    QVERIFY(catalogue.load(buildPath(QStringLiteral(KM5X1_CATALOGUE))));
    // A text that differs in a blank is another key.
    QVERIFY(catalogue.translate(FormContext, "Parameters - Bank 2").isEmpty());
    QVERIFY(!catalogue.translate(FormContext, "Parameters - Bank 2 ").isEmpty());

    // The other family's German, under its own form's context, does not reach this form.
    QTranslator twin;
    QVERIFY(twin.load(buildPath(QStringLiteral(TYPLUS_CATALOGUE))));
    // The twin's catalogue does hold this text, but only under the twin's own context.
    QVERIFY(!twin.translate("TYPlusFBLv50EasySetupWidget", "Parameters - Bank 2 ").isEmpty());
    QCoreApplication::installTranslator(&twin);
    QWidget form;
    Ui_KM5x1FBLv50EasySetupWidget ui;
    ui.setupUi(&form);
    QCoreApplication::removeTranslator(&twin);
    // With only the twin's catalogue installed, the form keeps its English texts, trailing blank
    // included.
    QCOMPARE(ui.lblParameterOverviewHeader_3->text(), QStringLiteral("Parameters - Bank 2 "));
    QCOMPARE(ui.tabWidget->tabText(ui.tabWidget->indexOf(ui.tab)),
             QStringLiteral("Parameters (2)"));
}

void tst_Km5x1Fbl50Form::regeneratedFormIsTheCommittedOne()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString generated = folder.filePath(QStringLiteral("form.ui"));
    QProcess generator;
    // Runs the generator through the configured Python interpreter, with the output path as its
    // argument.
    generator.start(
            QStringLiteral(PYTHON3),
            {sourcePath(QStringLiteral(KM5X1_SOURCES "/fbl50/formgen/generate.py")), generated});
    // waitForFinished returns false if the process did not start or did not finish within 20
    // seconds.
    QVERIFY(generator.waitForFinished(20000));
    QCOMPARE(generator.exitCode(), 0);
    QFile made(generated);
    QFile committed(
            sourcePath(QStringLiteral(KM5X1_SOURCES "/fbl50/KM5x1FBLv50EasySetupWidget.ui")));
    QVERIFY(made.open(QIODevice::ReadOnly) && committed.open(QIODevice::ReadOnly));
    // Compared byte for byte, so any difference in whitespace or attribute order also fails.
    QVERIFY2(made.readAll() == committed.readAll(),
             "the committed form differs from the generator's output: run generate.py again");
}

// QTEST_MAIN provides main and the application object; the .moc include is needed because both
// Q_OBJECT classes are declared in this file.
QTEST_MAIN(tst_Km5x1Fbl50Form)
#include "tst_km5x1fbl50form.moc"
