// Sets the FBL 3.2, 4.0, 4.1, 4.2 and 5.0 setup forms up on plain widgets against the
// local online service and saves a screenshot of every page into a folder:
//   xvfb-run -a build/tests/tyrlinplus-gallery build/screenshots/tyrlinplus
// For looking at them; the tests check what the form holds.
#include "servicefixture.h"
#include "typlusfbl50form.h"
#include "typlussetupforms.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>

namespace {

// Shows the form's pages one after the other: <folder>/<name>-tabNN.png.
template<class Form>
bool saveTabs(const QString &folder, const QString &name)
{
    QWidget page;
    Form ui;
    ui.setupUi(&page);
    page.show();

    bool saved = true;
    for (int index = 0; index < ui.tabWidget->count(); ++index) {
        ui.tabWidget->setCurrentIndex(index);
        QCoreApplication::processEvents();
        const QString path = QStringLiteral("%1/%2-tab%3.png")
                                     .arg(folder, name)
                                     .arg(index, 2, 10, QLatin1Char('0'));
        if (!page.grab().save(path)) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            saved = false;
        }
    }
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    // One point of text is one pixel, as in the program.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
    WidgetTestCase::initMain();
    TYPlusForms::initResources();
    TYPlusSetupForms::initResources();
    QApplication app(argc, argv);
    // The online-content widget of the overview page lists what the local service offers.
    ServiceFixture service;
    if (!service.start() || !service.logOn()) {
        QTextStream(stderr) << "local service: " << service.errorString() << '\n';
        return 1;
    }
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    const bool fbl32
            = saveTabs<Ui_TYPlusFBLv32EasySetupWidget>(folder, QStringLiteral("fbl32-form"));
    const bool fbl40
            = saveTabs<Ui_TYPlusFBLv40EasySetupWidget>(folder, QStringLiteral("fbl40-form"));
    const bool fbl41
            = saveTabs<Ui_TYPlusFBLv41EasySetupWidget>(folder, QStringLiteral("fbl41-form"));
    const bool fbl42
            = saveTabs<Ui_TYPlusFBLv42EasySetupWidget>(folder, QStringLiteral("fbl42-form"));
    const bool fbl50
            = saveTabs<Ui_TYPlusFBLv50EasySetupWidget>(folder, QStringLiteral("fbl50-form"));
    return fbl32 && fbl40 && fbl41 && fbl42 && fbl50 ? 0 : 1;
}
