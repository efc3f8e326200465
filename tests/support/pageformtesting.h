#ifndef PAGEFORMTESTING_H
#define PAGEFORMTESTING_H

// What the tests of the families' page forms share: a form built on a plain widget as its page
// builds it, its retranslation, the text a user reads on an object, and the recurring looks.

#include "testtranslators.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMetaType>
#include <QString>
#include <QTabWidget>
#include <QTranslator>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

using FormFactory = std::function<std::unique_ptr<QWidget>()>;
using FormRetranslation = std::function<void(QWidget *)>;

// A form built on a plain widget, as its page builds it on itself.
template<class Ui>
class FormWidget : public QWidget
{
public:
    FormWidget() { ui.setupUi(this); }
    Ui ui;
};

template<class Ui>
FormFactory form()
{
    return [] {
        return std::unique_ptr<QWidget>(new FormWidget<Ui>);
    };
}

// The form's retranslation, as the page runs it on a language change.
template<class Ui>
void retranslate(QWidget *widget)
{
    auto *form = static_cast<FormWidget<Ui> *>(widget);
    form->ui.retranslateUi(form);
}

namespace PageLooks {

inline QString sectionStyle()
{
    return QStringLiteral("color: rgb(255, 255, 255);\nbackground-color: "
                          "qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0, 0, "
                          "0, 255), stop:1 rgba(0, 0, 0, 0));\nborder-radius: 10px;");
}
inline QString headerStyle()
{
    return QStringLiteral(".QFrame\n{\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, "
                          "x2:1, y2:0, stop:0 rgba(0, 0, 0, 255), stop:1 rgba(0, 0, 0, "
                          "0));\nborder-radius: 10px;\n}");
}
inline QString whiteText()
{
    return QStringLiteral("color: rgb(255, 255, 255);");
}
// A box or content frame: its own name as the selector, a background and rounded corners.
inline QString boxStyle(const char *name, const char *colour)
{
    return QStringLiteral("#%1\n{\nbackground-color: rgb(%2);\nborder-radius: 10px;\n}")
            .arg(QLatin1String(name), QLatin1String(colour));
}

} // namespace PageLooks

// The text a user reads on the object: a label's or button's text, a tab's title.
inline QString shownText(QWidget *root, QObject *object)
{
    if (auto *label = qobject_cast<QLabel *>(object))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return button->text();
    auto *tabs = root->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    if (auto *page = qobject_cast<QWidget *>(object); tabs && page && tabs->indexOf(page) >= 0)
        return tabs->tabText(tabs->indexOf(page));
    return QString();
}

// The text the object shows once the form is retranslated with the catalogue file installed;
// null when the catalogue does not load.
inline QString shownTextIn(const QString &catalogueFile, QWidget *root, QObject *object,
                           const FormRetranslation &retranslation)
{
    QTranslator catalogue;
    if (!catalogue.load(catalogueFile))
        return QString();
    QCoreApplication::installTranslator(&catalogue);
    retranslation(root);
    QCoreApplication::removeTranslator(&catalogue);
    return shownText(root, object);
}

// An object of the form with its class and, for a text, its English and its German from the
// catalogue (german null: not pinned).
inline void checkFormObject(const FormFactory &create, const FormRetranslation &retranslation,
                            const QString &name, const QString &className,
                            const QString &english, const QString &german,
                            const QString &catalogue)
{
    const std::unique_ptr<QWidget> root = create();
    QObject *object = root->findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name));
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
    if (english.isNull())
        return;
    QCOMPARE(shownText(root.get(), object), english);
    if (german.isNull())
        return;
    QCOMPARE(shownTextIn(catalogue, root.get(), object, retranslation), german);
}

// Every text the form looks up is in the form's own context and has its German.
inline void checkFormFullyTranslated(const FormFactory &create,
                                     const FormRetranslation &retranslation,
                                     const QString &catalogue)
{
    QTranslator german;
    QVERIFY(german.load(catalogue));
    RecordingTranslator recording(&german);
    const std::unique_ptr<QWidget> root = create();
    QCoreApplication::installTranslator(&recording);
    retranslation(root.get());
    QCoreApplication::removeTranslator(&recording);
    // The application looks up its layout direction; an empty text needs no translation.
    int lookups = 0;
    for (const auto &lookup : recording.lookups) {
        if (lookup.first == QLatin1String("QGuiApplication") || lookup.second.isEmpty())
            continue;
        ++lookups;
        QCOMPARE(lookup.first, root->objectName());
    }
    QVERIFY(lookups > 0);
    for (const auto &missing : recording.untranslated)
        QVERIFY2(missing.first == QLatin1String("QGuiApplication") || missing.second.isEmpty(),
                 qPrintable(missing.second));
}

Q_DECLARE_METATYPE(FormFactory)
Q_DECLARE_METATYPE(FormRetranslation)

#endif // PAGEFORMTESTING_H
