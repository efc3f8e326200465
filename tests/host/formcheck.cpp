/*
 * Helpers for form tests: data-driven checks that named objects exist with a given class,
 * translation checks that compare a widget's texts in English and German, a screenshot helper and
 * timers that act on modal dialogs once they appear. The translation checks collect the texts
 * keyed by object, switch to German with GermanCatalogues, collect again and report keys whose
 * non-empty text is unchanged. The modal helpers poll activeModalWidget every 5 ms, since a modal
 * dialog runs its own event loop while its caller is blocked.
 */
#include "formcheck.h"

#include "hostresources.h"
#include "preferences.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QTest>
#include <QTimer>

void addFormObjectRows(std::initializer_list<std::pair<const char *, const char *>> rows)
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    for (const auto &row : rows)
        QTest::newRow(row.first) << QString::fromLatin1(row.first)
                                 << QString::fromLatin1(row.second);
}

void verifyFormObject(QWidget *root)
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    // findChild searches only descendants, so the root itself is checked by name first.
    QObject *object = root->objectName() == name ? root : root->findChild<QObject *>(name);
    QVERIFY2(object, qPrintable(name + QLatin1String(" is missing")));
    QCOMPARE(QString::fromLatin1(object->metaObject()->className()), className);
}

GermanCatalogues::GermanCatalogues(const QStringList &pluginPrefixes)
{
    m_preferences.addTranslatorFiles(hostTranslatorFilePrefixes() + pluginPrefixes);
    m_preferences.setLanguage(QStringLiteral("de"));
    // Delivers the posted LanguageChange events now, so widgets have retranslated before the
    // constructor returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

GermanCatalogues::~GermanCatalogues()
{
    m_preferences.setLanguage(QString());
    // Flushes again so the widgets show the restored texts before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QMap<QString, QString> shownTexts(QWidget *root)
{
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("windowTitle"), root->windowTitle());
    const auto widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // Unnamed widgets are keyed by their address in hex; the key matches between two calls
        // only when both see the same widget objects.
        const QString key = widget->objectName().isEmpty() ? QString::number(quintptr(widget), 16)
                                                           : widget->objectName();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts.insert(key, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts.insert(key, button->text());
        else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // Each combo entry gets its own key, for example "box#0", "box#1".
            for (int i = 0; i < combo->count(); ++i)
                texts.insert(key + QLatin1Char('#') + QString::number(i), combo->itemText(i));
        }
    }
    return texts;
}

namespace {

QStringList sameTexts(const QMap<QString, QString> &english, const QMap<QString, QString> &german,
                      const QStringList &sameInGerman)
{
    QStringList left;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        // Empty English texts are skipped; a key missing in German yields an empty string and so
        // never counts as unchanged.
        if (!it.value().isEmpty() && german.value(it.key()) == it.value()
            && !sameInGerman.contains(it.value()))
            left << it.key() + QLatin1String(": ") + it.value();
    }
    return left;
}

QMap<QString, QString> shownTexts(const std::function<std::unique_ptr<QWidget>()> &create)
{
    // The widget is destroyed on return; the texts are copied into the map first.
    const std::unique_ptr<QWidget> widget = create();
    widget->show();
    return shownTexts(widget.get());
}

} // namespace

QStringList textsLeftInEnglish(QWidget *root, const QStringList &sameInGerman,
                               const QStringList &pluginPrefixes)
{
    const QMap<QString, QString> english = shownTexts(root);
    QMap<QString, QString> german;
    {
        // The block ends German before the comparison, so the widgets are back in English on
        // return.
        GermanCatalogues catalogues(pluginPrefixes);
        german = shownTexts(root);
    }
    return sameTexts(english, german, sameInGerman);
}

QStringList textsLeftInEnglish(const std::function<std::unique_ptr<QWidget>()> &create,
                               const QStringList &sameInGerman)
{
    const QMap<QString, QString> english = shownTexts(create);
    // The catalogues live until return, so the second create() builds its widget in German.
    GermanCatalogues catalogues;
    return sameTexts(english, shownTexts(create), sameInGerman);
}

bool saveScreenshot(QWidget *widget, const QString &path)
{
    widget->show();
    // Posted events, then a processing pass, let the widget lay itself out before it is grabbed.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return widget->grab().save(path);
}

void whenModalShown(const std::function<void(QWidget *)> &action)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    // The timer has no parent; it stops and schedules its own deletion before running the action,
    // so the action runs once.
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
}

void closeNextModals(int count, QStringList *closed)
{
    whenModalShown([count, closed](QWidget *modal) {
        closed->append(QString::fromLatin1(modal->metaObject()->className()));
        // Rearmed before closing, so a modal that opens as this one closes is still caught; a
        // count of 3 chains three timers.
        if (closed->size() < count)
            closeNextModals(count, closed);
        modal->close();
    });
}
