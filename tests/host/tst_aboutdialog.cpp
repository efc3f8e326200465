/*
 * Checks the about dialog's form: the objects it is made of by name and class, the version label's
 * text, font and spacing, the product and legal texts, its fixed size and opacity, that OK accepts
 * it, and that every shown text has a German translation. Each test builds a fresh dialog, with
 * the process set up by HOST_TEST_MAIN so that points are pixels and the embedded fonts are
 * registered.
 */
#include "aboutdialog.h"
#include "formcheck.h"
#include "hosttest.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

class tst_AboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void formObjects_data();
    void formObjects();
    void versionLabel();
    void texts();
    void look();
    void okAccepts();
    void germanTexts();
};

void tst_AboutDialog::formObjects_data()
{
    // Each row pairs an object name with the class name the form must give it. verifyFormObject
    // checks the dialog against the current row.
    addFormObjectRows({
            {"AboutDialogClass", "AboutDialog"},
            {"gridLayout", "QGridLayout"},
            {"frmVersionBox", "QFrame"},
            {"gridLayout_2", "QGridLayout"},
            {"lblVersion", "QLabel"},
            {"frmVersionContent", "QFrame"},
            {"gridLayout_4", "QGridLayout"},
            {"lblVersionInfo", "QLabel"},
            {"frmLegalBox", "QFrame"},
            {"gridLayout_3", "QGridLayout"},
            {"lblLegal", "QLabel"},
            {"frmLegalContent", "QFrame"},
            {"gridLayout_5", "QGridLayout"},
            {"lblLegaltInfo", "QLabel"},
            {"label_2", "QLabel"},
            {"buttonBox", "QDialogButtonBox"},
    });
}

void tst_AboutDialog::formObjects()
{
    AboutDialog dialog;
    verifyFormObject(&dialog);
}

void tst_AboutDialog::versionLabel()
{
    // A plain widget carries the default font, which the label's size is measured against.
    QWidget plain;
    AboutDialog dialog;
    auto *version = dialog.findChild<QLabel *>(QStringLiteral("lblVersion"));
    QCOMPARE(version->text(), QStringLiteral("Version: 2.2.4 - Build: 1232"));
    // The requested family is compared, not the family actually used to draw it.
    QCOMPARE(version->font().family(), QStringLiteral("Myriad Pro"));
    QCOMPARE(version->font().weight(), int(QFont::Normal));
    // Three points above the default. With one point one pixel, that is also three pixels larger.
    QCOMPARE(version->font().pointSize(), plain.font().pointSize() + 3);
    QCOMPARE(version->margin(), 5);
    QCOMPARE(version->indent(), 5);
}

void tst_AboutDialog::texts()
{
    AboutDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About Rotavis"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblLegal"))->text(),
             QStringLiteral("Legal Information"));
    auto *product = dialog.findChild<QLabel *>(QStringLiteral("lblVersionInfo"));
    // Only the start and end of the long product text are pinned, so the text between them can
    // change without failing the test.
    QVERIFY(product->text().startsWith(
            QLatin1String("Rotavis is the configuration software for devices using Zorvan "
                          "Technology. It's the platform for your TYRLIN, TYRLIN PLUS, HARLOK "
                          "KM520, KM521, KM530, Tembri Plexo and for configuring the Aerlo "
                          "interface. \n\nThe integrated device manager")));
    QVERIFY(product->text().endsWith(
            QLatin1String("Windows, OSX and Linux.\nFor iOS and Android please use the Rotavism "
                          "App in combination with the Aerlo interface.")));
    QVERIFY(product->wordWrap());
    auto *openSsl = dialog.findChild<QLabel *>(QStringLiteral("label_2"));
    QVERIFY(openSsl->text().startsWith(
            QLatin1String("This product includes software developed by the OpenSSL Project for use "
                          "in the OpenSSL Toolkit. (<a href=\"https://www.openssl.org/\">"
                          "https://www.openssl.org/</a>)")));
    QCOMPARE(openSsl->margin(), 10);
    // Only checked to be non-empty; its wording is not compared.
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("lblLegaltInfo"))->text().isEmpty());
}

void tst_AboutDialog::look()
{
    AboutDialog dialog;
    // Shown first, so the opacity and the fixed size have been applied to a real window.
    dialog.show();
    // The window system keeps the opacity in 8 bits.
    QVERIFY(qAbs(dialog.windowOpacity() - 0.9) < 0.01);
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
    // A fixed-size constraint makes the minimum and maximum sizes equal, so the user cannot resize
    // the dialog.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.width() >= 600);
    QCOMPARE(dialog.findChild<QGridLayout *>(QStringLiteral("gridLayout"))->verticalSpacing(), 18);
    QCOMPARE(dialog.findChild<QDialogButtonBox *>()->standardButtons(), QDialogButtonBox::Ok);
}

void tst_AboutDialog::okAccepts()
{
    AboutDialog dialog;
    dialog.show();
    // The spy is attached after show, so it counts only the acceptance caused by the click.
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(accepted.count(), 1);
}

void tst_AboutDialog::germanTexts()
{
    AboutDialog dialog;
    // The version string and "OK" are allowed to read the same in German. Any other shown text
    // still equal to its English is returned and fails the test.
    const QStringList left = textsLeftInEnglish(
            &dialog, {QStringLiteral("Version: 2.2.4 - Build: 1232"), QStringLiteral("OK")});
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String("; "))));
    // The version stays filled in after the form's retranslation.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
             QStringLiteral("Version: 2.2.4 - Build: 1232"));
}

// Expands to a main that sets up the host's identity, settings location, font resolution and
// resources before running the tests.
HOST_TEST_MAIN(tst_AboutDialog)
#include "tst_aboutdialog.moc"
