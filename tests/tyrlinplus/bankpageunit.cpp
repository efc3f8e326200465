/*
 * Wraps an Fbl50Unit that reads the bank pages' parameters, turning autostore on once it has
 * started; the accessors forward to that unit. Two free helpers serve the bank tests: one fires a
 * label's link signal as a click would, the other shows a page under a recording German translator
 * and collects what it looked up.
 */
#include "bankpageunit.h"

#include "fbl50unit.h"
#include "formfixture.h"
#include "testpaths.h"

#include <zvdata.h>

#include <QLabel>
#include <QtTest>

BankPageUnit::BankPageUnit()
    : m_unit(std::make_unique<Fbl50Unit>(&giveBankPageParameters))
{ }

// Defined here rather than in the header because the unique_ptr needs the complete Fbl50Unit type
// to delete it, and the header only forward-declares it.
BankPageUnit::~BankPageUnit() = default;

bool BankPageUnit::start()
{
    // On failure start() returns false and leaves the data object untouched.
    if (!m_unit->start())
        return false;
    data()->setAutostore(true);
    return true;
}

FBLv50Device *BankPageUnit::device() const
{
    return m_unit->device();
}

ZVData *BankPageUnit::data() const
{
    // The data object is found by type among the device's children, searched recursively;
    // findChild returns null if there is none.
    return m_unit->device()->findChild<ZVData *>();
}

SimulatedUnit &BankPageUnit::sim() const
{
    return m_unit->sim();
}

void activateLink(const QWidget *page, const char *label, const char *link)
{
    // The label must exist on the page under that object name; its signal is emitted directly,
    // without any mouse event.
    emit page->findChild<QLabel *>(QLatin1String(label))->linkActivated(QLatin1String(link));
}

GermanShow showInGerman(QWidget *page, const QLabel *header, const QStringList &contexts)
{
    QTranslator german;
    const QString catalogue = buildPath(QStringLiteral(TYPLUS_CATALOGUE));
    // A missing catalogue ends the run at once, instead of letting every text count as
    // untranslated.
    if (!german.load(catalogue))
        qFatal("no German catalogue at %s", qPrintable(catalogue));
    RecordingTranslator recorder(&german);
    QCoreApplication::installTranslator(&recorder);
    // Installing a translator posts LanguageChange events; delivering them now makes widgets
    // retranslate before the page is shown.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The tool tips come with the definitions that the first show reads.
    page->show();
    GermanShow shown;
    // Read while German is still installed, before the recorder is removed below.
    shown.header = header->text();
    QCoreApplication::removeTranslator(&recorder);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    // Keeps each wanted context once; e.g. lookups (A,x), (A,y), (B,z) with contexts [A] give
    // looked [A].
    for (const auto &lookup : qAsConst(recorder.lookups)) {
        if (contexts.contains(lookup.first) && !shown.looked.contains(lookup.first))
            shown.looked << lookup.first;
    }
    // Untranslated texts keep the recorder's order and any duplicates; only looked is sorted.
    for (const auto &lookup : qAsConst(recorder.untranslated)) {
        if (contexts.contains(lookup.first))
            shown.untranslated << lookup.second;
    }
    shown.looked.sort();
    return shown;
}
