/*
 * Builds the Tyrlin Plus shared forms by object name on plain widgets, and points the German check
 * at the pages' catalogue. Each FormWidget registers the plug-in's resources, runs the generated
 * setupUi on itself and reruns retranslateUi on each language change, so a test that installs
 * translators after building the form sees its texts switch. textsLeftInEnglish hands its root and
 * exceptions to the formcheck function of the same name, along with cataloguePrefixes().
 */
#include "typlusforms.h"

#include "formcheck.h"
#include "testpaths.h"

#include <typlusresources.h>
#include <forms/TYPlusCompatibilityWidget.h>
#include <forms/TYPlusCustomControlBehaveWidget.h>
#include <forms/TYPlusMainWidget.h>
#include <forms/TYPlusPersonalizeWidget.h>
#include <forms/TYPlusRecoveryWidget.h>

#include <QEvent>

namespace {

template<class Form>
class FormWidget : public QWidget
{
public:
    FormWidget()
    {
        // This runs on every construction and comes before setupUi, because the form may load
        // pictures from these resources.
        initTYPlusResources();
        m_form.setupUi(this);
    }

protected:
    void changeEvent(QEvent *event) override
    {
        // Only a language change retranslates, and every event is still passed on to QWidget.
        if (event->type() == QEvent::LanguageChange)
            m_form.retranslateUi(this);
        QWidget::changeEvent(event);
    }

private:
    Form m_form;
};

} // namespace

namespace TYPlusForms {

std::unique_ptr<QWidget> build(const QString &formName)
{
    // Names must match exactly; any other name, including an empty one, returns null.
    if (formName == QLatin1String("TYPlusCustomControlBehaveWidget"))
        return std::make_unique<FormWidget<Ui_TYPlusCustomControlBehaveWidget>>();
    if (formName == QLatin1String("TYPlusPersonalizeWidget"))
        return std::make_unique<FormWidget<Ui_TYPlusPersonalizeWidget>>();
    if (formName == QLatin1String("TYPlusCompatibilityWidget"))
        return std::make_unique<FormWidget<Ui_TYPlusCompatibilityWidget>>();
    if (formName == QLatin1String("TYPlusRecoveryWidget"))
        return std::make_unique<FormWidget<Ui_TYPlusRecoveryWidget>>();
    if (formName == QLatin1String("TYPlusMainWidget"))
        return std::make_unique<FormWidget<Ui_TYPlusMainWidget>>();
    return nullptr;
}

QStringList cataloguePrefixes()
{
    return {buildPath(QStringLiteral(TYPLUS_PAGES_CATALOGUE_PREFIX))};
}

QStringList textsLeftInEnglish(QWidget *root, const QStringList &sameInGerman)
{
    return ::textsLeftInEnglish(root, sameInGerman, cataloguePrefixes());
}

} // namespace TYPlusForms
