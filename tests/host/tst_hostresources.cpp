/*
 * Checks the resources the host embeds: that the families its forms request resolve to the
 * embedded font, that logical resolution makes one point one pixel, that each compiled German
 * catalogue loads from the resource system and translates a known text, and the order of
 * translator file prefixes. The fonts and resources are in place because HOST_TEST_MAIN registers
 * them before any test runs.
 */
#include "hostresources.h"
#include "hosttest.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTranslator>
#include <QWidget>

class tst_HostResources : public QObject
{
    Q_OBJECT

private slots:
    void formFamiliesResolveToEmbeddedFont_data();
    void formFamiliesResolveToEmbeddedFont();
    void pointIsPixel();
    void catalogues_data();
    void catalogues();
    void translatorPrefixes();
};

void tst_HostResources::formFamiliesResolveToEmbeddedFont_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("titles") << QStringLiteral("Myriad Pro");
    // A family requested by the start page's headline, which must resolve to the same embedded
    // font.
    QTest::newRow("start page headline") << QStringLiteral("MS Shell Dlg 2");
}

void tst_HostResources::formFamiliesResolveToEmbeddedFont()
{
    QFETCH(QString, family);
    // Present only because registerEmbeddedFonts ran in main.
    QVERIFY(QFontDatabase().families().contains(QStringLiteral("Open Sans")));
    QFont font(family, 12);
    // QFontInfo reports the family actually matched, so this fails if the requested name stays
    // unresolved or falls back to another system font.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Open Sans"));
    font.setBold(true);
    // The bold face must be available as well, not only the regular one.
    QVERIFY(QFontInfo(font).bold());
}

void tst_HostResources::pointIsPixel()
{
    QWidget widget;
    // Set by useLayoutFontDpi in main. At 72 logical dots per inch a point, being 1/72 inch, takes
    // exactly one pixel.
    QCOMPARE(widget.logicalDpiY(), 72);
    QFont font(QStringLiteral("Myriad Pro"));
    font.setPointSize(20);
    // 20 points become 20 pixels at 72 DPI.
    QCOMPARE(QFontInfo(font).pixelSize(), 20);
}

void tst_HostResources::catalogues_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("german");
    // ":/" paths are read from the Qt resource system, so the catalogues must be compiled into the
    // binary.
    QTest::newRow("toolkit") << QStringLiteral(":/Rotavis/translations/qtbase_de.qm")
                             << QStringLiteral("QPlatformTheme") << QStringLiteral("Cancel")
                             << QStringLiteral("Abbrechen");
    QTest::newRow("host") << QStringLiteral(":/Rotavis/translations/rotavis_de.qm")
                          << QStringLiteral("UpdateDialogClass") << QStringLiteral("Check")
                          << QStringLiteral("Prüfen");
    QTest::newRow("widget library")
            << QStringLiteral(":/Rotavis/translations/zvgui_de.qm")
            << QStringLiteral("RestorePointListWidget") << QStringLiteral("Load RestorePoint")
            << QStringLiteral("Wiederherstellungspunkt laden");
    QTest::newRow("online-service client")
            << QStringLiteral(":/Rotavis/translations/dknetclient_de.qm")
            << QStringLiteral("DKNetOnlineContentMinimized") << QStringLiteral("Flash to device")
            << QStringLiteral("Auf das Gerät übertragen");
}

void tst_HostResources::catalogues()
{
    QFETCH(QString, file);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, german);
    QTranslator translator;
    QVERIFY(translator.load(file));
    // translate returns an empty string when the context and source pair is missing, so a missing
    // entry shows up as a mismatch.
    QCOMPARE(translator.translate(qPrintable(context), qPrintable(source)), german);
}

void tst_HostResources::translatorPrefixes()
{
    // The toolkit's catalogue comes first, then the host's, then the two libraries'.
    QCOMPARE(hostTranslatorFilePrefixes(),
             QStringList({QStringLiteral(":/Rotavis/translations/qtbase_"),
                          QStringLiteral(":/Rotavis/translations/rotavis_"),
                          QStringLiteral(":/Rotavis/translations/zvgui_"),
                          QStringLiteral(":/Rotavis/translations/dknetclient_")}));
}

HOST_TEST_MAIN(tst_HostResources)
#include "tst_hostresources.moc"
