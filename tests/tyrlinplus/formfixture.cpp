/*
 * Reads the hand-made fixture tables and checks forms against them. readFixture is the one parser;
 * the typed readers, namesByKey and the QTest row builders turn its fields into entries, expanding
 * "name{a..b}" patterns through expandedNames. formObjects decides which children of a form count,
 * and every lookup and inventory check goes through it. The remaining checks compare properties,
 * marked texts, regenerated forms and German lookups. They report readable fault strings, or an
 * empty result when the form holds.
 */
#include "formfixture.h"
#include "testpaths.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFile>
#include <QLayout>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

QList<QStringList> readFixture(const QString &fileName, int fields, QChar separator)
{
    QList<QStringList> lines;
    QFile file(sourcePath(QStringLiteral(FIXTURES "/")) + fileName);
    // A file that cannot be opened yields an empty list, so a missing fixture produces no rows
    // rather than an error.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        // A '#' counts as a comment only in the first column; an indented '#' line is data.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList parts;
        int from = 0;
        // Splits at most fields-1 times, so the last field keeps any further separators; e.g.
        // fields 3 and "a b c d" with ' ' give [a, b, "c d"]. A line with fewer separators simply
        // gives fewer parts, which value() later reads as empty.
        while (parts.size() < fields - 1) {
            const int at = line.indexOf(separator, from);
            if (at < 0)
                break;
            parts << line.mid(from, at - from);
            from = at + 1;
        }
        parts << line.mid(from);
        lines << parts;
    }
    return lines;
}

QList<FormText> formTexts()
{
    QList<FormText> texts;
    for (const QStringList &line : readFixture(QStringLiteral("fbl50-texts.txt"), 3, '\t')) {
        QString text = line.value(2);
        // The fixture writes newlines and tabs as two-character escapes; they become the real
        // characters here.
        text.replace(QLatin1String("\\n"), QLatin1String("\n"))
                .replace(QLatin1String("\\t"), QLatin1String("\t"));
        texts << FormText{line.value(0), line.value(1), text};
    }
    return texts;
}

QVariant FormContract::expected() const
{
    // The string is converted by the type column; "bool" is true only for the exact text "true",
    // and any other type, "string" among them, stays the raw string.
    if (type == QLatin1String("int"))
        return value.toInt();
    if (type == QLatin1String("uint"))
        return value.toUInt();
    if (type == QLatin1String("number"))
        return value.toDouble();
    if (type == QLatin1String("bool"))
        return value == QLatin1String("true");
    return value;
}

QList<FormContract> formContract()
{
    QList<FormContract> contract;
    // Four space-separated fields (object, property, type, value); the value keeps any further
    // spaces.
    for (const QStringList &line : readFixture(QStringLiteral("fbl50-contract.txt"), 4, ' '))
        contract << FormContract{line.value(0), line.value(1), line.value(2), line.value(3)};
    return contract;
}

QList<QPair<QString, QString>> formInventory()
{
    QList<QPair<QString, QString>> inventory;
    for (const QStringList &line : readFixture(QStringLiteral("fbl50-inventory.txt"), 2, ' '))
        inventory << qMakePair(line.value(0), line.value(1));
    return inventory;
}

namespace FormCheck {

QStringList expandedNames(const QString &pattern)
{
    // Matches only a name that ends in {from..to}, with optional minus signs; e.g. "rb{2..4}"
    // gives rb2, rb3, rb4, and a name with no range comes back alone.
    static const QRegularExpression range(QStringLiteral("^(.*)\\{(-?\\d+)\\.\\.(-?\\d+)\\}$"));
    const QRegularExpressionMatch match = range.match(pattern);
    if (!match.hasMatch())
        return {pattern};
    QStringList names;
    // A reversed range such as {5..2} gives no names at all.
    for (int index = match.captured(2).toInt(); index <= match.captured(3).toInt(); ++index)
        names << match.captured(1) + QString::number(index);
    return names;
}

QString buttonGroupFault(const QWidget *page, const QString &name, const QStringList &patterns)
{
    // Groups hang on the page itself.
    const auto *group = page->findChild<QButtonGroup *>(name, Qt::FindDirectChildrenOnly);
    if (!group)
        return name + QLatin1String(" missing");
    QStringList expected;
    for (const QString &pattern : patterns)
        expected << expandedNames(pattern);
    QStringList members;
    for (QAbstractButton *button : group->buttons()) {
        // Ids must run -2, -3, -4 in button order, the ids QButtonGroup assigns automatically to
        // buttons added with id -1; e.g. the third button must have -4.
        if (group->id(button) != -2 - members.size())
            return name + QLatin1String(": ") + button->objectName() + QLatin1String(" has id ")
                    + QString::number(group->id(button));
        if (button->isChecked())
            return name + QLatin1String(": ") + button->objectName() + QLatin1String(" checked");
        members << button->objectName();
    }
    // Order matters: the members must equal the expanded patterns in sequence, not merely as a
    // set.
    if (members != expected)
        return name + QLatin1String(" holds ") + members.join(QLatin1Char(' '));
    if (!group->exclusive())
        return name + QLatin1String(" not exclusive");
    return {};
}

QList<QPair<QString, QString>> namesByKey(const QString &fixture, const FixtureForms &forms)
{
    QList<QPair<QString, QString>> names;
    for (const QStringList &line : readFixture(fixture, 3, ' ')) {
        // Field 1 picks the generation; field 2, the rest of the line, may list many names under
        // one key.
        if (!forms.matches(line.value(1)))
            continue;
        for (const QString &pattern : line.value(2).split(' ', Qt::SkipEmptyParts)) {
            for (const QString &name : expandedNames(pattern))
                names << qMakePair(line.value(0), name);
        }
    }
    return names;
}

static bool insideOutsideWidget(QObject *object, QObject *form)
{
    // Walks the parents up to, but not including, the form; a chain that never reaches the form
    // ends at the top and returns false.
    for (QObject *parent = object->parent(); parent && parent != form; parent = parent->parent()) {
        if (parent->objectName() == QLatin1String("dknetOnlineContent")
            || parent->objectName() == QLatin1String("restorePointList")) {
            return true;
        }
    }
    return false;
}

QList<QObject *> formObjects(QWidget *form)
{
    QList<QObject *> objects;
    for (QObject *object : form->findChildren<QObject *>()) {
        // findChildren is recursive, so nested widgets count. Unnamed objects, "qt_" parts,
        // children of a tab bar and anything inside the outside widgets are skipped.
        if (object->objectName().isEmpty() || object->objectName().startsWith(QLatin1String("qt_"))
            || insideOutsideWidget(object, form) || qobject_cast<QTabBar *>(object->parent())) {
            continue;
        }
        objects << object;
    }
    return objects;
}

QObject *formObject(QWidget *form, const QString &name)
{
    // An object the filter drops is reported as absent, and the first match wins if names repeat.
    for (QObject *object : formObjects(form)) {
        if (object->objectName() == name)
            return object;
    }
    return nullptr;
}

static QString tabTitle(QWidget *form, const QString &page)
{
    auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // The form must contain a "tabWidget" and the named page; the page is found anywhere under the
    // form.
    return tabs->tabText(tabs->indexOf(form->findChild<QWidget *>(page)));
}

QString shownText(QWidget *form, const QString &object, const QString &property)
{
    // "title" is not a real property; it means the tab text of the page named by object.
    if (property == QLatin1String("title"))
        return tabTitle(form, object);
    QObject *found = formObject(form, object);
    // An unknown object gives a placeholder string, so a text comparison fails with a readable
    // value.
    return found ? found->property(property.toLatin1().constData()).toString()
                 : QStringLiteral("<no object %1>").arg(object);
}

QSet<QString> markedTexts(QWidget *form)
{
    static const QStringList textProperties
            = {QStringLiteral("text"), QStringLiteral("toolTip"), QStringLiteral("suffix"),
               QStringLiteral("placeholderText")};
    QSet<QString> marked;
    // The mark is the first two characters MarkingTranslator adds; any text starting with them
    // counts as marked.
    const QString mark = MarkingTranslator::marked(QString()).left(2);
    for (QObject *object : formObjects(form)) {
        for (const QString &property : textProperties) {
            if (object->property(property.toLatin1().constData()).toString().startsWith(mark))
                marked << object->objectName() + ' ' + property;
        }
    }
    // Tab titles are not object properties, so they are checked separately and named after the
    // page widget.
    auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (int index = 0; index < tabs->count(); ++index) {
        if (tabs->tabText(index).startsWith(mark))
            marked << tabs->widget(index)->objectName() + QLatin1String(" title");
    }
    return marked;
}

QStringList inventoryFaults(QWidget *form, const QString &fixture, const FixtureForms &forms,
                            bool unlistedLayouts)
{
    QSet<QString> listed;
    QStringList faults;
    // The first pass checks that each listed name exists with exactly that class name; because the
    // most-derived class name is compared, a subclass counts as a mismatch.
    for (const auto &entry : namesByKey(fixture, forms)) {
        listed << entry.second;
        QObject *object = formObject(form, entry.second);
        if (!object)
            faults << entry.second + QLatin1String(" missing");
        else if (QLatin1String(object->metaObject()->className()) != entry.first)
            faults << entry.second + QLatin1String(" is ") + object->metaObject()->className();
    }
    // The second pass requires every counted object to be listed; layouts are exempt only when
    // unlistedLayouts is set.
    for (QObject *object : formObjects(form)) {
        const bool mayGoUnlisted = unlistedLayouts && qobject_cast<QLayout *>(object);
        if (!listed.contains(object->objectName()) && !mayGoUnlisted)
            faults << object->objectName() + QLatin1String(" not expected");
    }
    // Sorted so the result does not depend on the order of the children.
    faults.sort();
    return faults;
}

QString contractFault(QWidget *form, const FormContract &entry)
{
    QObject *object = formObject(form, entry.object);
    if (!object)
        return entry.object + QLatin1String(" missing");
    // A property the object lacks gives an invalid variant and a "has no" fault.
    const QVariant value = object->property(entry.property.toLatin1().constData());
    if (!value.isValid())
        return QStringLiteral("%1 has no %2").arg(entry.object, entry.property);
    if (entry.type == QLatin1String("path")) {
        // For "path", the value is loaded as a picture and compared with the shown pixmap as
        // images.
        const QPixmap expected(entry.value);
        if (expected.isNull())
            return entry.value + QLatin1String(" is no picture");
        return value.value<QPixmap>().toImage() == expected.toImage()
                ? QString()
                : entry.object + QLatin1String(" shows another picture");
    }
    // For "enum" the entry holds a plain integer; a nonzero int conversion is used as it is,
    // otherwise the int the variant stores is read.
    if (entry.type == QLatin1String("enum")) {
        // A flags property comes as its own type, which holds the int.
        const int number = value.canConvert<int>() && value.toInt() != 0
                ? value.toInt()
                : *static_cast<const int *>(value.constData());
        return number == entry.value.toInt()
                ? QString()
                : QStringLiteral("%1 %2 is %3").arg(entry.object, entry.property).arg(number);
    }
    // Other types compare the property with the value expected() converts the entry to, and show
    // the property as a string on mismatch.
    return value == entry.expected()
            ? QString()
            : QStringLiteral("%1 %2 is \"%3\"").arg(entry.object, entry.property, value.toString());
}

void addContractRows(const QString &fixture, const QStringList &forms, const QString &all)
{
    // Declares the columns a data-driven test reads back with QFETCH, so it belongs in a _data
    // function.
    QTest::addColumn<QString>("form");
    QTest::addColumn<FormContract>("entry");
    // The fixture is re-read for each form, so a line carrying the all token yields a row for
    // every form.
    for (const QString &form : forms) {
        for (const QStringList &line : readFixture(fixture, 5, ' ')) {
            if (!FixtureForms{form, all}.matches(line.value(0)))
                continue;
            for (const QString &object : expandedNames(line.value(1))) {
                QString value = line.value(4);
                // "=" stands for the last character of each expanded name; e.g. rb{2..4} with "="
                // expects 2, 3 and 4.
                if (value == QLatin1String("="))
                    value = object.right(1);
                const FormContract entry{object, line.value(2), line.value(3), value};
                QTest::addRow("%s %s %s", qPrintable(form), qPrintable(object),
                              qPrintable(entry.property))
                        << form << entry;
            }
        }
    }
}

void addTextRows(const QString &fixture, const QStringList &forms, const QString &all)
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<FormText>("entry");
    for (const QString &form : forms) {
        // Four tab-separated fields, so the text may contain spaces; escapes are handled as in
        // formTexts.
        for (const QStringList &line : readFixture(fixture, 4, '\t')) {
            if (!FixtureForms{form, all}.matches(line.value(0)))
                continue;
            QString text = line.value(3);
            text.replace(QLatin1String("\\n"), QLatin1String("\n"))
                    .replace(QLatin1String("\\t"), QLatin1String("\t"));
            QTest::addRow("%s %s %s", qPrintable(form), qPrintable(line.value(1)),
                          qPrintable(line.value(2)))
                    << form << FormText{line.value(1), line.value(2), text};
        }
    }
}

QStringList markFaults(QWidget *form, const QString &fixture, const FixtureForms &forms)
{
    QSet<QString> expected;
    // Built as "object property" to match markedTexts; here the fixture's key column holds the
    // property and the names are the objects.
    for (const auto &entry : namesByKey(fixture, forms))
        expected << entry.second + ' ' + entry.first;
    const QSet<QString> marked = markedTexts(form);
    // Taking the difference both ways separates texts that should be marked but are not from
    // marked texts that are not listed.
    QStringList missing = (expected - marked).values();
    QStringList extra = (marked - expected).values();
    missing.sort();
    extra.sort();
    QStringList faults;
    if (!missing.isEmpty())
        faults << QLatin1String("not translated: ") + missing.join(QLatin1String(", "));
    if (!extra.isEmpty())
        faults << QLatin1String("translated: ") + extra.join(QLatin1String(", "));
    return faults;
}

bool sameBytes(const QString &first, const QString &second)
{
    QFile one(first);
    QFile other(second);
    // Short-circuiting reads the files only after both have opened.
    return one.open(QIODevice::ReadOnly) && other.open(QIODevice::ReadOnly)
            && one.readAll() == other.readAll();
}

QStringList regeneratedFormsDiffering(const QString &folder, const QStringList &files,
                                      const QString &script)
{
    QTemporaryDir output;
    QProcess generator;
    generator.start(QStringLiteral(PYTHON3), {folder + QLatin1Char('/') + script, output.path()});
    // An invalid temporary folder, a run longer than 20 seconds or a nonzero exit code each return
    // a single line carrying the script's standard error.
    if (!output.isValid() || !generator.waitForFinished(20000) || generator.exitCode() != 0)
        return {script + QLatin1String(" failed: ") + generator.readAllStandardError()};
    QStringList differing;
    for (const QString &file : files) {
        // A listed file the script did not write fails to open and so counts as differing.
        if (!sameBytes(output.filePath(file), folder + '/' + file))
            differing << file;
    }
    return differing;
}

QStringList untranslatedTexts(const QString &catalogue, const QString &context,
                              const std::function<void()> &build)
{
    QTranslator german;
    if (!german.load(catalogue))
        return {QLatin1String("cannot load ") + catalogue};
    RecordingTranslator recorder(&german);
    QCoreApplication::installTranslator(&recorder);
    build();
    QCoreApplication::removeTranslator(&recorder);
    // No lookups at all means the build never reached a translator, which is reported as a fault
    // rather than taken as full translation.
    if (recorder.lookups.isEmpty())
        return {QStringLiteral("nothing looked up")};
    QStringList untranslated;
    // Only texts of the given context count; gaps in other contexts are ignored.
    for (const auto &lookup : recorder.untranslated) {
        if (lookup.first == context)
            untranslated << lookup.second;
    }
    return untranslated;
}

QStringList contextsOf(const QList<QPair<QString, QString>> &lookups)
{
    // Distinct contexts in first-seen order; e.g. (A,x), (B,y), (A,z) give [A, B].
    QStringList contexts;
    for (const auto &lookup : lookups) {
        if (!contexts.contains(lookup.first))
            contexts << lookup.first;
    }
    return contexts;
}

} // namespace FormCheck
