/*
 * A dialog for the interface language and the automatic update check. The language box has one
 * entry per language code, with the code as the item's data. The visible names are set separately
 * from the items so they can be translated again when the language changes.
 */
#include "preferencedialog.h"

#include "fontincrements.h"
#include "hostsettings.h"
#include "ui_preferencedialog.h"

#include <QEvent>

class PreferenceDialogPrivate
{
    Q_DECLARE_PUBLIC(PreferenceDialog)

public:
    explicit PreferenceDialogPrivate(PreferenceDialog *q)
        : q_ptr(q)
    { }

    void retranslateLanguages();

    PreferenceDialog *const q_ptr;
    Ui_PreferenceDialogClass form;
};

// The entries in their order; the data is the language code.
void PreferenceDialogPrivate::retranslateLanguages()
{
    // Must follow the order of the codes added in the constructor: Auto, English and Deutsch for
    // "", "en" and "de".
    const QString names[] = {PreferenceDialog::tr("Auto"), PreferenceDialog::tr("English"),
                             PreferenceDialog::tr("Deutsch")};
    for (int i = 0; i < form.cmbLanguageSelection->count(); ++i)
        form.cmbLanguageSelection->setItemText(i, names[i]);
}

PreferenceDialog::PreferenceDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d_ptr(new PreferenceDialogPrivate(this))
{
    Q_D(PreferenceDialog);
    d->form.setupUi(this);
    applyFontPointSizeIncrements(this);
    // Keeps the dialog at the size of its layout, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Checked when the setting was never stored.
    d->form.chkAutoUpdates->setChecked(
            settingValue(QStringLiteral("updateManager/auto"), true).toBool());

    // Items start without text; retranslateLanguages fills in their names.
    for (const char *code : {"", "en", "de"})
        d->form.cmbLanguageSelection->addItem(QString(), QString::fromLatin1(code));
    d->retranslateLanguages();
}

PreferenceDialog::~PreferenceDialog() = default;

void PreferenceDialog::selectLanguage(const QString &language)
{
    Q_D(PreferenceDialog);
    // An empty code (Auto) keeps the first entry, which the box selected by itself when the first
    // item was added.
    if (language.isEmpty())
        return;
    const int index = d->form.cmbLanguageSelection->findData(language);
    if (index >= 0)
        d->form.cmbLanguageSelection->setCurrentIndex(index);
}

QString PreferenceDialog::selectedLanguage() const
{
    Q_D(const PreferenceDialog);
    return d->form.cmbLanguageSelection->currentData().toString();
}

bool PreferenceDialog::isAutoUpdateChecked() const
{
    Q_D(const PreferenceDialog);
    return d->form.chkAutoUpdates->isChecked();
}

void PreferenceDialog::changeEvent(QEvent *event)
{
    Q_D(PreferenceDialog);
    // The application sends this event to the dialog when its installed translators change.
    if (event->type() == QEvent::LanguageChange) {
        d->form.retranslateUi(this);
        d->retranslateLanguages();
    }
    QDialog::changeEvent(event);
}
