/*
 * Derives the custom-values state from a selection's stored and current values. It shows that
 * state as a coloured, translated word, with the Activate button visible only while the state is
 * inactive. retranslate redraws from the kept state.
 */
#include "customstatus.h"

#include <zvdataentry.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>

CustomStatus::State CustomStatus::fromValues(qint32 stored, qint32 current)
{
    // Stored 0 is active whatever is pending. Stored 2 with current 0 is pending, and stored 2
    // with current 2 is inactive.
    if (stored == 0)
        return Active;
    return current == 0 ? Pending : Inactive;
}

CustomStatus::CustomStatus(const Texts &texts)
    : m_texts(texts)
{ }

void CustomStatus::bind(QLabel *label, QAbstractButton *activate)
{
    m_label = label;
    m_activate = activate;
}

void CustomStatus::show(const ZVDataEntry &selection)
{
    m_state = fromValues(selection.value(ZVDataEntry::OriginalValue),
                         selection.value(ZVDataEntry::CurrentValue));
    retranslate();
}

void CustomStatus::retranslate()
{
    const char *word = nullptr;
    const char *style = nullptr;
    switch (m_state) {
    case Unknown:
        return;
    case Inactive:
        word = m_texts.inactive;
        style = "color: rgb(255, 0, 0);";
        break;
    case Pending:
        word = m_texts.pending;
        style = "color: rgb(255, 128, 0);";
        break;
    case Active:
        word = m_texts.active;
        style = "color: rgb(0, 192, 0);";
        break;
    }
    // The state is kept even while unbound, so a later bind followed by retranslate shows it.
    if (!m_label || !m_activate)
        return;
    m_label->setText(QCoreApplication::translate(m_texts.context, word));
    m_label->setStyleSheet(QLatin1String(style));
    m_activate->setVisible(m_state == Inactive);
}
