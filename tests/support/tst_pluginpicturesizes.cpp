// A plug-in's pictures at the sizes its forms are laid out for, loaded as its pages load them.
#include "pluginpictures.h"

#include <QPixmap>
#include <QtTest>

class tst_PluginPictureSizes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureSize_data();
    void pictureSize();
};

void tst_PluginPictureSizes::initTestCase()
{
    // The hook is optional; when set it runs before any picture is loaded, so the resource paths
    // resolve.
    if (pluginPictures().registerResources)
        pluginPictures().registerResources();
}

void tst_PluginPictureSizes::pictureSize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    for (const PluginPictures::Files &files : pluginPictures().files) {
        for (const QString &name : files.names) {
            const QString path = files.folder + name;
            // One row per file name, named by its path; every file in a group shares that group's
            // width and height.
            QTest::newRow(qPrintable(path)) << path << files.width << files.height;
        }
    }
}

void tst_PluginPictureSizes::pictureSize()
{
    QFETCH(QString, path);
    QFETCH(int, width);
    QFETCH(int, height);

    // A file that cannot be loaded gives a null pixmap of size 0×0, so its row fails.
    QCOMPARE(QPixmap(path).size(), QSize(width, height));
}

QTEST_MAIN(tst_PluginPictureSizes)
#include "tst_pluginpicturesizes.moc"
