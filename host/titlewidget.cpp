/*
 * Builds the start page from its form. The connectivity panel starts hidden and nothing here hides
 * it again once shown, and the driver link label is filled once from the link generator. On a
 * language change only the form's own texts are retranslated; every other change event goes on to
 * QWidget.
 */
#include "titlewidget.h"

#include "fontincrements.h"
#include "linkgenerator.h"
#include "ui_titlewidget.h"

#include <QEvent>

class TitleWidgetPrivate
{
    Q_DECLARE_PUBLIC(TitleWidget)

public:
    explicit TitleWidgetPrivate(TitleWidget *q)
        : q_ptr(q)
    { }

    TitleWidget *const q_ptr;
    Ui_TitleWidgetClass form;
};

TitleWidget::TitleWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new TitleWidgetPrivate(this))
{
    Q_D(TitleWidget);
    d->form.setupUi(this);
    d->form.frmDKNetConnectivityProblem->hide();
    applyFontPointSizeIncrements(this);
    // The driver link keeps this title: the form's retranslation leaves it alone.
    d->form.lblLinkDriver->setText(
            LinkGenerator::instance()->htmlLink(LinkGenerator::CabloDriver, true));
}

TitleWidget::~TitleWidget() = default;

void TitleWidget::showConnectivityProblem()
{
    Q_D(TitleWidget);
    d->form.frmDKNetConnectivityProblem->show();
}

void TitleWidget::changeEvent(QEvent *event)
{
    Q_D(TitleWidget);
    if (event->type() == QEvent::LanguageChange)
        d->form.retranslateUi(this);
    else
        QWidget::changeEvent(event);
}
