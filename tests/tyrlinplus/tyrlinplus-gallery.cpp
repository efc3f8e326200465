// Sets the FBL 5.0 setup form up on a plain widget against the local online
// service and saves a screenshot of every page into a folder:
//   xvfb-run -a build/tests/tyrlinplus-gallery build/screenshots/tyrlinplus
// For looking at them; the tests check what the form holds.
#include "servicefixture.h"
#include "typlusfbl50form.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // One point of text is one pixel, as in the program.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "72");
    WidgetTestCase::initMain();
    TYPlusForms::initResources();
    QApplication app(argc, argv);
    // The online-content widget of the overview page lists what the local service offers.
    ServiceFixture service;
    if (!service.start() || !service.logOn()) {
        QTextStream(stderr) << "local service: " << service.errorString() << '\n';
        return 1;
    }
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);

    QWidget page;
    Ui_TYPlusFBLv50EasySetupWidget ui;
    ui.setupUi(&page);
    page.show();

    bool saved = true;
    for (int index = 0; index < ui.tabWidget->count(); ++index) {
        ui.tabWidget->setCurrentIndex(index);
        QCoreApplication::processEvents();
        const QString path = QStringLiteral("%1/fbl50-form-tab%2.png")
                                     .arg(folder)
                                     .arg(index, 2, 10, QLatin1Char('0'));
        if (!page.grab().save(path)) {
            QTextStream(stderr) << "cannot write " << path << '\n';
            saved = false;
        }
    }
    return saved ? 0 : 1;
}
