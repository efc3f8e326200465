/*
 * Compares the two forms row by row against a differences fixture whose first field names each
 * row's kind. rowsOf() selects one kind. Renames maps twin names to km5x1 names. Pairing puts each
 * object of both forms under one km5x1 name and leaves out whole subtrees listed as tyrlin-tree.
 * recordOf() turns an object into a name;class;parent;place line, so the structures compare as
 * sets. The remaining tests walk Pairing::both() to compare dynamic properties, button groups and
 * pictures. Each test builds its own Twins, so no widget state carries between tests; initTestCase
 * registers both resource sets first.
 */
#include "km5x1formtesting.h"

#include <forms/KM5x1FBLv4EasySetupWidget.h>
#include <km5x1resources.h>
#include <typlussetupforms.h>

#include <QButtonGroup>
#include <QDirIterator>
#include <QLabel>
#include <QPixmap>
#include <QTranslator>
#include <QtTest>

#include <memory>

// The KM5x1 FBL 4.1 form against the Tyrlin Plus FBL 4.1 form it shares its design with: both
// built, every object of the form recorded by name, class, parent and cell, and only the
// differences of the fixture allowed.

namespace {

// Row kinds read from this file: rename, tyrlin-tree, tyrlin, km5x1, size, profile, fixed, text,
// theme and picture.
const QString Differences = QStringLiteral("fbl41-twin-differences.txt");

// Both forms, set up on plain widgets.
struct Twins
{
    // Widgets are declared before the Ui members, so the Ui pointers are destroyed before the
    // widgets they point into.
    QWidget tyrlin;
    QWidget km5x1;
    Ui_TYPlusFBLv41EasySetupWidget tyrlinUi;
    Ui_KM5x1FBLv4EasySetupWidget km5x1Ui;

    Twins()
    {
        tyrlinUi.setupUi(&tyrlin);
        km5x1Ui.setupUi(&km5x1);
    }
};

// The fixture's rows of one kind, the kind left off.
QList<QStringList> rowsOf(const QString &kind)
{
    QList<QStringList> rows;
    // The row is copied per iteration, so takeFirst() leaves the fixture untouched. Example:
    // {"rename","a","b"} yields {"a","b"} for kind "rename".
    for (QStringList row : fixture(Differences)) {
        if (row.takeFirst() == kind)
            rows << row;
    }
    return rows;
}

// The form's own objects by name; a name given twice is reported as such.
QMap<QString, QObject *> objectsByName(QWidget *form, QStringList *twice)
{
    QMap<QString, QObject *> objects;
    for (QObject *object : form->findChildren<QObject *>()) {
        if (!isFormObject(object, form))
            continue;
        // A repeated name is recorded in `twice`, and the later object replaces the earlier one in
        // the map. Pairing collects the repeats of both forms in one list.
        if (objects.contains(object->objectName()))
            *twice << object->objectName();
        objects.insert(object->objectName(), object);
    }
    return objects;
}

// The Tyrlin Plus names under their KM5x1 names; names not renamed stay.
struct Renames
{
    QHash<QString, QString> kmName;
    QHash<QString, QString> tyrlinName;

    Renames()
    {
        for (const QStringList &row : rowsOf(QStringLiteral("rename"))) {
            // Filled in both directions from the same rows: old name to new and new to old.
            kmName.insert(row.value(0), row.value(1));
            tyrlinName.insert(row.value(1), row.value(0));
        }
    }
    // Names without a rename row map to themselves. Example: with row {"old","new"}, "old" gives
    // "new" and "other" stays "other".
    QString operator()(const QString &name) const { return kmName.value(name, name); }
};

// name;class;parent;place, with the names in the place and the parent passed through `rename`.
template<typename Rename>
QString recordOf(QObject *object, const Rename &rename)
{
    // Only the place's first word, up to the first blank, is a name and gets renamed; the rest is
    // kept. A place without a blank, or one starting with a blank, is kept whole.
    QString place = placeOf(object);
    const int blank = place.indexOf(QLatin1Char(' '));
    if (blank > 0)
        place = rename(place.left(blank)) + place.mid(blank);
    return QStringList{rename(object->objectName()),
                       QString::fromLatin1(object->metaObject()->className()),
                       rename(object->parent()->objectName()), place}
            .join(QLatin1Char(';'));
}

// Whether `object` is `root` or lies below it.
bool within(QObject *object, QObject *root)
{
    // Includes `root` itself, so a listed root is dropped along with everything below it.
    for (QObject *up = object; up; up = up->parent()) {
        if (up == root)
            return true;
    }
    return false;
}

// The pairs of objects that stand for each other in both forms, by KM5x1 name.
struct Pairing
{
    QMap<QString, QObject *> tyrlin; // by KM5x1 name, dropped trees left out
    QMap<QString, QObject *> km5x1;
    QStringList twice;

    explicit Pairing(Twins &twins)
    {
        const Renames rename;
        const QMap<QString, QObject *> tyrlinObjects = objectsByName(&twins.tyrlin, &twice);
        km5x1 = objectsByName(&twins.km5x1, &twice);
        QList<QObject *> dropped;
        // A listed root missing from the twin form gives a null entry, which the `root &&` test
        // below skips.
        for (const QStringList &row : rowsOf(QStringLiteral("tyrlin-tree")))
            dropped << tyrlinObjects.value(row.value(0));
        for (auto it = tyrlinObjects.cbegin(); it != tyrlinObjects.cend(); ++it) {
            const bool drop = std::any_of(dropped.cbegin(), dropped.cend(), [&](QObject *root) {
                return root && within(it.value(), root);
            });
            if (!drop)
                tyrlin.insert(rename(it.key()), it.value());
        }
    }
    // Only names present on both sides, in km5x1 name order, since QMap iterates its keys sorted.
    QList<QPair<QObject *, QObject *>> both() const
    {
        QList<QPair<QObject *, QObject *>> pairs;
        for (auto it = km5x1.cbegin(); it != km5x1.cend(); ++it) {
            if (tyrlin.contains(it.key()))
                pairs << qMakePair(tyrlin.value(it.key()), it.value());
        }
        return pairs;
    }
};

// Answers "9.50" with another number in every context, so a translatable one shows it.
class GearRatioTranslator : public QTranslator
{
public:
    static constexpr const char *Translation = "1.25";
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // Only the source "9.50" is answered, in any context. Every other lookup gets a null
        // string and falls back to its source.
        return QLatin1String(source) == QLatin1String("9.50") ? QString::fromLatin1(Translation)
                                                              : QString();
    }
    bool isEmpty() const override { return false; }
};

// The pictures below a resource folder, by their path inside it.
QMap<QString, QImage> picturesUnder(const QString &folder)
{
    QMap<QString, QImage> pictures;
    // Works on resource paths too. The key keeps the leading separator: for a folder of 7
    // characters, the path's first 7 characters are cut off.
    QDirIterator it(folder, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".png")))
            pictures.insert(path.mid(folder.size()), QPixmap(path).toImage());
    }
    return pictures;
}

// The dynamic properties the form gives, not those the toolkit keeps for its style sheets.
QList<QByteArray> formProperties(QObject *object)
{
    QList<QByteArray> names;
    for (const QByteArray &name : object->dynamicPropertyNames()) {
        // Names starting with "_q_" are left out; only the rest are compared between the forms.
        if (!name.startsWith("_q_"))
            names << name;
    }
    // Sorted so the two forms' lists compare equal whatever order the properties were set in.
    std::sort(names.begin(), names.end());
    return names;
}

QString joined(QStringList list)
{
    // Sorted so failure messages list entries in a stable order.
    list.sort();
    return list.join(QLatin1Char('\n'));
}

} // namespace

class tst_Km5x1Fbl4xTwin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listedDifferencesAreThere();
    void structureDiffersOnlyAsListed();
    void samePropertyValues();
    void sameButtonGroups();
    void formSize();
    void restoreProfile();
    void gearRatioTranslatedInOneFormOnly();
    void optionTexts_data();
    void optionTexts();
    void themePictures();
};

void tst_Km5x1Fbl4xTwin::initTestCase()
{
    initKM5x1Resources();
    TYPlusSetupForms::initResources();
    QVERIFY(!fixture(Differences).isEmpty());
}

// Each rename and dropped tree names objects the forms have, and the forms differ there.
void tst_Km5x1Fbl4xTwin::listedDifferencesAreThere()
{
    Twins twins;
    for (const QStringList &row : rowsOf(QStringLiteral("rename"))) {
        QObject *before = named(&twins.tyrlin, row.value(0));
        QVERIFY2(before, qPrintable(row.value(0)));
        QVERIFY2(named(&twins.km5x1, row.value(1)), qPrintable(row.value(1)));
        // A name kept in KM5x1 for another object still tells of a rename.
        QObject *same = named(&twins.km5x1, row.value(0));
        const auto keep = [](const QString &name) {
            return name;
        };
        // If km5x1 uses the old name for some object, that object's unmapped record must differ
        // from the twin's; otherwise the rename row would describe no change.
        QVERIFY2(!same || recordOf(same, keep) != recordOf(before, keep), qPrintable(row.value(0)));
    }
    for (const QStringList &row : rowsOf(QStringLiteral("tyrlin-tree"))) {
        QVERIFY2(named(&twins.tyrlin, row.value(0)), qPrintable(row.value(0)));
        QVERIFY2(!named(&twins.km5x1, row.value(0)), qPrintable(row.value(0)));
    }
}

// The records of both forms, renames applied, differ by exactly the fixture's records.
void tst_Km5x1Fbl4xTwin::structureDiffersOnlyAsListed()
{
    Twins twins;
    const Pairing pairing(twins);
    // A repeated name would make objectsByName drop an object and hide it from the comparison.
    QVERIFY2(pairing.twice.isEmpty(), qPrintable(pairing.twice.join(QLatin1Char(' '))));
    const Renames rename;
    const auto keep = [](const QString &name) {
        return name;
    };
    QSet<QString> tyrlin, km5x1;
    // Twin records are written with renames applied, so objects that agree produce identical lines
    // on both sides.
    for (QObject *object : pairing.tyrlin)
        tyrlin << recordOf(object, rename);
    for (QObject *object : pairing.km5x1)
        km5x1 << recordOf(object, keep);
    // Guards against a comparison that passes because almost nothing was recorded.
    QVERIFY(tyrlin.size() > 600);

    const struct
    {
        const char *kind;
        QSet<QString> found;
    } sides[] = {{"tyrlin", tyrlin - km5x1}, {"km5x1", km5x1 - tyrlin}};
    for (const auto &side : sides) {
        QSet<QString> expected;
        for (const QStringList &row : rowsOf(QLatin1String(side.kind)))
            expected << row.join(QLatin1Char(';'));
        // Equal sizes mean the fixture lists no row of this kind twice.
        QVERIFY2(expected.size() == rowsOf(QLatin1String(side.kind)).size(), side.kind);
        QVERIFY2((side.found - expected).isEmpty(),
                 qPrintable(QStringLiteral("only in %1, not listed:\n").arg(side.kind)
                            + joined((side.found - expected).values())));
        QVERIFY2((expected - side.found).isEmpty(),
                 qPrintable(QStringLiteral("listed only in %1, not so:\n").arg(side.kind)
                            + joined((expected - side.found).values())));
    }
}

// Every dynamic property ("value", "ZVValue", the frames' "value", font increments) agrees.
void tst_Km5x1Fbl4xTwin::samePropertyValues()
{
    Twins twins;
    const Pairing pairing(twins);
    QStringList wrong;
    int valued = 0;
    for (const auto &pair : pairing.both()) {
        const QList<QByteArray> names = formProperties(pair.first);
        const QList<QByteArray> kmNames = formProperties(pair.second);
        // Differing property name lists are reported once, and their values are not compared.
        if (names != kmNames) {
            wrong << pair.second->objectName() + QStringLiteral(": properties ")
                            + QString::fromLatin1(names.join(' ') + " / " + kmNames.join(' '));
            continue;
        }
        for (const QByteArray &name : names) {
            if (pair.first->property(name) != pair.second->property(name))
                wrong << pair.second->objectName() + QLatin1Char(' ') + QLatin1String(name);
        }
        // More than 100 paired objects must carry a value property, so the comparison covers the
        // form's value-bearing widgets.
        if (names.contains("ZVValue") || names.contains("value"))
            ++valued;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(joined(wrong)));
    QVERIFY(valued > 100);
}

// The button groups hold the same buttons, renames applied, in the same order.
void tst_Km5x1Fbl4xTwin::sameButtonGroups()
{
    Twins twins;
    const Pairing pairing(twins);
    const Renames rename;
    int groups = 0;
    for (const auto &pair : pairing.both()) {
        auto *tyrlin = qobject_cast<QButtonGroup *>(pair.first);
        auto *km5x1 = qobject_cast<QButtonGroup *>(pair.second);
        // Either both objects of a pair are button groups or neither is.
        QCOMPARE(!tyrlin, !km5x1);
        if (!tyrlin)
            continue;
        ++groups;
        QStringList tyrlinMembers, km5x1Members;
        // Twin member names are renamed and compared as ordered lists, so order matters as well as
        // membership.
        for (QAbstractButton *button : tyrlin->buttons())
            tyrlinMembers << rename(button->objectName());
        for (QAbstractButton *button : km5x1->buttons())
            km5x1Members << button->objectName();
        QVERIFY2(tyrlinMembers == km5x1Members, qPrintable(km5x1->objectName()));
        QVERIFY(!km5x1Members.isEmpty());
    }
    QVERIFY(groups > 20);
}

void tst_Km5x1Fbl4xTwin::formSize()
{
    const QList<QStringList> rows = rowsOf(QStringLiteral("size"));
    QCOMPARE(rows.size(), 1);
    Twins twins;
    const auto text = [](const QSize &size) {
        return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    };
    // The one size row holds the twin's size, then km5x1's, each written as WxH.
    QCOMPARE(text(twins.tyrlin.size()), rows[0].value(0));
    QCOMPARE(text(twins.km5x1.size()), rows[0].value(1));
}

void tst_Km5x1Fbl4xTwin::restoreProfile()
{
    const QList<QStringList> rows = rowsOf(QStringLiteral("profile"));
    QCOMPARE(rows.size(), 1);
    Twins twins;
    QCOMPARE(QString::number(twins.tyrlinUi.restorePointList->profile()), rows[0].value(0));
    QCOMPARE(QString::number(twins.km5x1Ui.restorePointList->profile()), rows[0].value(1));
}

// A translation of the gear ratio reaches the Tyrlin Plus edit, not the KM5x1 one.
void tst_Km5x1Fbl4xTwin::gearRatioTranslatedInOneFormOnly()
{
    // The one "fixed" row holds the object name, then its untranslated text.
    const QList<QStringList> rows = rowsOf(QStringLiteral("fixed"));
    QCOMPARE(rows.size(), 1);
    GearRatioTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Installed only while the forms are built, so only the retranslation inside setupUi is
    // affected.
    Twins twins;
    QCoreApplication::removeTranslator(&translator);
    QObject *tyrlin = named(&twins.tyrlin, rows[0].value(0));
    QObject *km5x1 = named(&twins.km5x1, rows[0].value(0));
    QVERIFY(tyrlin && km5x1);
    // The twin edit shows the translation, so its text is translatable there.
    QCOMPARE(tyrlin->property("text").toString(),
             throughMask(tyrlin, QLatin1String(GearRatioTranslator::Translation)));
    // The km5x1 edit keeps the fixture text, so its text is never looked up.
    QCOMPARE(km5x1->property("text").toString(), throughMask(km5x1, rows[0].value(1)));

    Twins untranslated;
    // Built without a translator, the twin edit shows the fixture text, which shows that "1.25"
    // above came from the translator.
    QCOMPARE(named(&untranslated.tyrlin, rows[0].value(0))->property("text").toString(),
             throughMask(tyrlin, rows[0].value(1)));
}

void tst_Km5x1Fbl4xTwin::optionTexts_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("tyrlin");
    QTest::addColumn<QString>("km5x1");
    for (const QStringList &row : rowsOf(QStringLiteral("text")))
        QTest::newRow(qPrintable(row.value(0))) << row.value(0) << row.value(1) << row.value(2);
}

void tst_Km5x1Fbl4xTwin::optionTexts()
{
    QFETCH(QString, button);
    QFETCH(QString, tyrlin);
    QFETCH(QString, km5x1);
    Twins twins;
    QObject *tyrlinButton = named(&twins.tyrlin, button);
    QObject *km5x1Button = named(&twins.km5x1, button);
    QVERIFY(tyrlinButton && km5x1Button);
    QCOMPARE(tyrlinButton->property("text").toString(), tyrlin);
    QCOMPARE(km5x1Button->property("text").toString(), km5x1);
}

// Each picture comes from the form's own theme folder, under the same name or the listed one,
// and the same labels show pictures in both forms.
void tst_Km5x1Fbl4xTwin::themePictures()
{
    const QList<QStringList> themes = rowsOf(QStringLiteral("theme"));
    QCOMPARE(themes.size(), 1);
    const QMap<QString, QImage> tyrlinPictures = picturesUnder(themes[0].value(0));
    const QMap<QString, QImage> km5x1Pictures = picturesUnder(themes[0].value(1));
    QVERIFY(!tyrlinPictures.isEmpty() && !km5x1Pictures.isEmpty());
    QHash<QString, QString> renamed;
    for (const QStringList &row : rowsOf(QStringLiteral("picture")))
        renamed.insert(row.value(0), row.value(1));
    QSet<QString> renamesSeen;

    Twins twins;
    const Pairing pairing(twins);
    QStringList wrong;
    int pictures = 0;
    for (const auto &pair : pairing.both()) {
        auto *tyrlinLabel = qobject_cast<QLabel *>(pair.first);
        auto *km5x1Label = qobject_cast<QLabel *>(pair.second);
        if (!tyrlinLabel || !km5x1Label)
            continue;
        const QImage tyrlin = tyrlinLabel->pixmap(Qt::ReturnByValue).toImage();
        const QImage km5x1 = km5x1Label->pixmap(Qt::ReturnByValue).toImage();
        if (tyrlin.isNull() != km5x1.isNull()) {
            wrong << km5x1Label->objectName() + QStringLiteral(": a picture in one form only");
            continue;
        }
        if (tyrlin.isNull())
            continue;
        ++pictures;
        bool matched = false;
        // Finds a twin resource whose image equals the twin label's picture, pixel for pixel. It
        // then expects km5x1's resource at the same relative path, or at the renamed one, to equal
        // km5x1's picture, and stops at the first match.
        for (auto it = tyrlinPictures.cbegin(); it != tyrlinPictures.cend() && !matched; ++it) {
            if (it.value() != tyrlin)
                continue;
            const QString kmPath = renamed.value(it.key(), it.key());
            if (km5x1Pictures.value(kmPath) == km5x1) {
                matched = true;
                if (renamed.contains(it.key()))
                    renamesSeen << it.key();
            }
        }
        if (!matched)
            wrong << km5x1Label->objectName();
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(joined(wrong)));
    QVERIFY(pictures > 20);
    // Every "picture" rename row must be used by at least one label, so no listed rename is stale.
    QCOMPARE(renamesSeen, QSet<QString>(renamed.keyBegin(), renamed.keyEnd()));
}

QTEST_MAIN(tst_Km5x1Fbl4xTwin)
#include "tst_km5x1fbl4xtwin.moc"
