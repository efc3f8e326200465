#ifndef LOGOCHECKS_H
#define LOGOCHECKS_H

#include <QLabel>
#include <QPixmap>
#include <QtTest>

// The labels under root that show the logo at path, at least one, each show it whole and with
// its own proportions. The root is shown, so that the layouts have given the labels their sizes.
// The logo is compared as a pixmap holds it: turning a premultiplied pixel back to straight
// alpha rounds differently from one processor to another.
inline void verifyLogoShownWhole(QWidget *root, const QString &path)
{
    root->show();
    QVERIFY(QTest::qWaitForWindowExposed(root));
    const QImage logo = QPixmap(path).toImage();
    QVERIFY2(!logo.isNull(), qPrintable(path));
    int logos = 0;
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    for (const QLabel *label : labels) {
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        if (picture.toImage() != logo)
            continue;
        ++logos;
        const QSize shown
                = label->hasScaledContents() ? label->contentsRect().size() : picture.size();
        QVERIFY2(shown.width() * logo.height() == shown.height() * logo.width()
                         && label->contentsRect().width() >= shown.width()
                         && label->contentsRect().height() >= shown.height(),
                 qPrintable(QStringLiteral("%1: %2x%3 in %4x%5")
                                    .arg(label->objectName())
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(label->contentsRect().width())
                                    .arg(label->contentsRect().height())));
    }
    QVERIFY2(logos > 0, qPrintable(path));
}

#endif // LOGOCHECKS_H
