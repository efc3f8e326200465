// Shows the client's widgets and dialogs against the local online service and
// saves a screenshot of each into a folder:
//   xvfb-run -a build/tests/dknet-gallery [--language de] build/screenshots/dknet
// For looking at them; the tests check what they do.
#include "connectiondialog.h"
#include "galleryapplication.h"
#include "logondialog.h"
#include "onlinecontent.h"
#include "onlinecontent_minimized.h"
#include "servicefixture.h"

#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>

namespace {

// Shows the widget and runs pending events so it is laid out and painted before grab(). The file
// format follows the name's extension. On failure it prints the path and returns false.
bool save(QWidget *widget, const QString &folder, const QString &name)
{
    widget->show();
    QCoreApplication::processEvents();
    const QString path = folder + QLatin1Char('/') + name;
    if (widget->grab().save(path))
        return true;
    QTextStream(stderr) << "cannot write " << path << '\n';
    return false;
}

// Downloads the manual into the cache, as a double click on its row does.
void cacheManual(DKNetOnlineContent &content)
{
    // Checks column 0 of every row. Each row titled "Tyrlin Plus manual" is handed to the
    // double-click slot, which is called by name through the meta-object with that row's index.
    const QAbstractItemModel *model
            = content.findChild<QTableView *>(QStringLiteral("tblOnlineContent"))->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        if (index.data().toString() == QLatin1String("Tyrlin Plus manual"))
            QMetaObject::invokeMethod(&content, "on_tblOnlineContent_doubleClicked",
                                      Q_ARG(QModelIndex, index));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    GalleryApplication app(argc, argv);
    // The first positional argument is the output folder, "." by default; mkpath also creates any
    // missing parent folders.
    const QString folder = app.positionalArguments().value(0, QStringLiteral("."));
    QDir().mkpath(folder);

    ServiceFixture fixture;
    // Without a running, logged-on service the widgets would have no content, so the program exits
    // with 1.
    if (!fixture.start() || !fixture.logOn()) {
        QTextStream(stderr) << "local service: " << fixture.errorString() << '\n';
        return 1;
    }

    // Every save result is gathered with &=, so one failed save does not stop later screenshots,
    // and the exit code is 1 if any save failed.
    bool saved = true;
    DKNetOnlineContent content;
    content.setPrompts(new RecordingPrompts);
    content.setDeviceType(dkn::TyrlinPlus);
    content.setHiddenColumns(DKNetOnlineContent::Columns(0x1ab));
    content.setDeviceUID(QLatin1String(NetSimSample::DeviceUid));
    cacheManual(content);
    content.resize(760, 380);
    saved &= save(&content, folder, QStringLiteral("onlinecontent.png"));

    DKNetOnlineContentMinimized panel;
    panel.setDataTypes(dkn::CommonData | dkn::CustomData);
    panel.setDeviceUID(QLatin1String(NetSimSample::DeviceUid));
    panel.resize(431, 300);
    saved &= save(&panel, folder, QStringLiteral("onlinecontent-minimized.png"));

    // Signing the client off and grabbing the same content widget again captures its logged-off
    // look.
    ServiceFixture::client().signOff();
    saved &= save(&content, folder, QStringLiteral("onlinecontent-loggedoff.png"));

    LogonDialog logon(QLatin1String(DKNetClient::defaultConnection));
    logon.setPrompts(new RecordingPrompts);
    // Every page, the disabled password page too.
    auto *tabs = logon.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    // The file names are in tab order, so page n is saved as pages[n].
    const QStringList pages
            = {QStringLiteral("logondialog.png"), QStringLiteral("logondialog-password.png"),
               QStringLiteral("logondialog-account.png"), QStringLiteral("logondialog-legal.png")};
    for (int page = 0; page < pages.size(); ++page) {
        tabs->setCurrentIndex(page);
        saved &= save(&logon, folder, pages.at(page));
    }

    ConnectionDialog connection(QLatin1String(DKNetClient::defaultConnection));
    saved &= save(&connection, folder, QStringLiteral("connectiondialog.png"));
    return saved ? 0 : 1;
}
