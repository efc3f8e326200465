/*
 * Sets up the version dialog. The constructor builds the form, enlarges the marked fonts, fixes
 * the dialog's size and fills in the version line. On a language change, the form is translated
 * again and the version line is rebuilt in the new language.
 */
#include "aboutdialog.h"

#include "fontincrements.h"
#include "rotavisversion.h"
#include "ui_aboutdialog.h"

#include <QEvent>

class AboutDialogPrivate
{
    Q_DECLARE_PUBLIC(AboutDialog)

public:
    explicit AboutDialogPrivate(AboutDialog *q)
        : q_ptr(q)
    { }

    void showVersion();

    AboutDialog *const q_ptr;
    Ui_AboutDialogClass form;
};

void AboutDialogPrivate::showVersion()
{
    form.lblVersion->setText(AboutDialog::tr("Version: %1 - Build: %2")
                                     .arg(RotavisVersion::text())
                                     .arg(RotavisVersion::Build));
}

AboutDialog::AboutDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , d_ptr(new AboutDialogPrivate(this))
{
    Q_D(AboutDialog);
    d->form.setupUi(this);
    // Runs before the size is fixed, so the larger fonts count towards the layout.
    applyFontPointSizeIncrements(this);
    // The fixed size follows the layout alone, which would wrap the paragraphs
    // narrower than the form's minimum width: hand that width to the layout.
    const QMargins margins = layout()->contentsMargins();
    // Example: a minimum width of 400 with margins of 10 on each side gives column 0 a minimum
    // width of 380.
    d->form.gridLayout->setColumnMinimumWidth(0, minimumWidth() - margins.left() - margins.right());
    // Comes after the column width is set, so the fixed size includes it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    d->showVersion();
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::changeEvent(QEvent *event)
{
    Q_D(AboutDialog);
    if (event->type() == QEvent::LanguageChange) {
        d->form.retranslateUi(this);
        d->showVersion();
    }
    QDialog::changeEvent(event);
}
