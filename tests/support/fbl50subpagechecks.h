#ifndef FBL50SUBPAGECHECKS_H
#define FBL50SUBPAGECHECKS_H

#include <dataentrymetatype.h>
#include "fbl50simunit.h"
#include "testtranslators.h"

#include <simapplication.h>
#include <zvdata.h>

#include <QAbstractSpinBox>
#include <QLabel>
#include <QtTest>


// What the tests of a family's FBL 5.0 sub-pages share: a simulated unit's profile and request
// log, and checks of a sub-page and its form.
namespace Fbl50Subpage {

inline void setParameter(SimProfile &profile, quint16 id, int min, int max, int def, int value)
{
    for (SimParameter &parameter : profile.application->parameters) {
        if (parameter.id == id) {
            parameter.min = min;
            parameter.max = max;
            parameter.def = def;
            parameter.value = value;
        }
    }
}

inline ZVData *data(Fbl50SimUnit &unit)
{
    return unit.device()->findChild<ZVData *>();
}

inline void activateLink(const QWidget *page, const char *label)
{
    auto *link = page->findChild<QLabel *>(QLatin1String(label));
    QVERIFY2(link, label);
    emit link->linkActivated(QStringLiteral("#any"));
}

// The requests of a command whose data are exactly these bytes.
inline int countRequests(Fbl50SimUnit &unit, quint8 command, const QByteArray &data)
{
    return unit.sim().requestData(command).count(data);
}

inline int writeCount(Fbl50SimUnit &unit)
{
    return unit.sim().requestData(SimAppCommand::WriteWorking).size();
}

// The autostore burst has reached the unit.
inline bool waitForWrite(Fbl50SimUnit &unit)
{
    return QTest::qWaitFor([&unit] { return data(unit)->pendingEntryCount() == 0; }, 5000)
            && writeCount(unit) == 1;
}

inline int unitValue(Fbl50SimUnit &unit, quint16 id)
{
    int value = 0;
    unit.sim().withState(
            [&](SimUnitState &state) { value = qint16(state.parameters().value(id)); });
    return value;
}

// A definition from the unit gives the spin box its range, default and tool tip and writes
// nothing; definitions and values of an id the page does not show change nothing.
inline void verifyDefinitionShown(Fbl50SimUnit &unit, const QWidget *page,
                                  const ZVDataEntry &definition, const QString &spinBox,
                                  const QVector<double> &rangeAndDefault, const QString &toolTip,
                                  quint16 otherId)
{
    emit unit.device()->entryDefinitionChanged(definition);
    auto *box = page->findChild<QAbstractSpinBox *>(spinBox);
    QVERIFY2(box, qPrintable(spinBox));
    QCOMPARE(box->property("minimum").toDouble(), rangeAndDefault.value(0));
    QCOMPARE(box->property("maximum").toDouble(), rangeAndDefault.value(1));
    QCOMPARE(box->property("value").toDouble(), rangeAndDefault.value(2));
    QCOMPARE(box->toolTip(), toolTip);
    emit unit.device()->entryDefinitionChanged(ZVDataEntry(otherId, otherId, 0, 5, 1, 1));
    emit unit.device()->entryChanged(ZVDataEntry(otherId, otherId, 0, 5, 1, 1));
    QCOMPARE(box->toolTip(), toolTip);
    QCOMPARE(box->property("value").toDouble(), rangeAndDefault.value(2));
    QCOMPARE(data(unit)->pendingEntryCount(), 0);
}

// The form built, with its root's name and size, has the object of that class.
template<class Form>
void verifyFormObject(const QString &formName, const QSize &size, const QString &object,
                      const QString &className)
{
    QWidget form;
    Form ui;
    ui.setupUi(&form);
    QCOMPARE(form.objectName(), formName);
    QCOMPARE(form.size(), size);
    const QObject *found = form.findChild<QObject *>(object);
    QVERIFY2(found, qPrintable(object));
    QCOMPARE(QString::fromLatin1(found->metaObject()->className()), className);
}

template<class Form>
void verifyFormProperty(const QString &object, const QByteArray &property, const QVariant &expected)
{
    QWidget form;
    Form ui;
    ui.setupUi(&form);
    const QObject *found = form.findChild<QObject *>(object);
    QVERIFY2(found, qPrintable(object));
    QVariant value = found->property(property.constData());
    QVERIFY2(value.isValid(), property.constData());
    QVERIFY(value.convert(expected.userType()));
    QCOMPARE(value, expected);
}

// The texts a user reads on a form: every text-like property of every named widget.
inline QMap<QString, QString> shownTexts(const QWidget *form)
{
    static const char *const properties[] = {"text", "windowTitle", "suffix", "prefix", "toolTip"};
    QMap<QString, QString> texts;
    QList<const QWidget *> widgets = {form};
    // Qt's own parts (a spin box's line edit) show what their widget holds.
    for (const QWidget *child : form->findChildren<QWidget *>()) {
        if (!child->objectName().startsWith(QLatin1String("qt_")))
            widgets << child;
    }
    for (const QWidget *widget : qAsConst(widgets)) {
        for (const char *property : properties) {
            // A spin box's text is what it shows, not a text of the form.
            const int index = widget->metaObject()->indexOfProperty(property);
            if (index < 0 || !widget->metaObject()->property(index).isWritable())
                continue;
            const QVariant value = widget->property(property);
            if (value.type() == QVariant::String)
                texts.insert(widget->objectName() + QLatin1Char('.') + QLatin1String(property),
                             value.toString());
        }
    }
    return texts;
}

// Built under a marking translator, the form marks exactly the texts listed ("object.property").
template<class Form>
void verifyTranslatedTexts(const QMap<QString, QString> &translatable)
{
    QWidget plain;
    Form plainForm;
    plainForm.setupUi(&plain);
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    QWidget marked;
    Form markedForm;
    markedForm.setupUi(&marked);
    QCoreApplication::removeTranslator(&marker);

    const QMap<QString, QString> before = shownTexts(&plain);
    const QMap<QString, QString> after = shownTexts(&marked);
    for (auto text = translatable.cbegin(); text != translatable.cend(); ++text)
        QVERIFY2(before.contains(text.key()), qPrintable(text.key()));
    for (auto text = before.cbegin(); text != before.cend(); ++text) {
        const bool translated = translatable.contains(text.key()) && !text.value().isEmpty();
        if (translatable.contains(text.key()))
            QCOMPARE(text.value(), translatable.value(text.key()));
        const QString expected
                = translated ? MarkingTranslator::marked(text.value()) : text.value();
        QVERIFY2(after.value(text.key()) == expected, qPrintable(text.key()));
    }
}

} // namespace Fbl50Subpage

#endif // FBL50SUBPAGECHECKS_H
