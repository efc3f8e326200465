/*
 * A data-driven check, run once per row of the refused-file table, that loading a file the page
 * rejects leaves everything as it was. It first snapshots the radio choice, the preview picture
 * and the two stored values, then scripts the file dialog's answer and clicks load. It checks the
 * single failure prompt, or that there was none, and finally saves and compares the stored values
 * with the snapshot.
 */
#ifndef REFUSEDPICTUREFILE_H
#define REFUSEDPICTUREFILE_H

#include "devicepagefixture.h"

#include <scriptedprompts.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// A refused file leaves the page as it was: the chosen option, the preview and, after
// "Save Changes", the stored choice and bytes. For the rows of addRefusedFileFromEveryStartRows.
template<class Page>
void verifyRefusedFileKeepsTheStart(ScriptedPrompts *prompts)
{
    QFETCH(QVariant, useCustom);
    QFETCH(QByteArray, held);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    DevicePageFixture<Page> p;
    QVERIFY(p.start(useCustom, held));
    p.show();
    const bool customChosen = useCustom.toBool();
    auto *custom = p.template child<QRadioButton>("rbCustomImage");
    auto *preview = p.template child<QLabel>("lblDeviceImage");
    QCOMPARE(custom->isChecked(), customChosen);
    const QImage shown = pictureOf(preview);
    QVERIFY(!shown.isNull());
    const QVariant storedChoice = p.stored(UseCustomKey);
    const QVariant storedBytes = p.stored(ImageKey);

    // A null bytes value stands for a file that does not exist; otherwise the bytes are written to
    // a file in the fixture's folder.
    prompts->fileName = bytes.isNull() ? p.files.filePath(QStringLiteral("missing.png"))
                                       : p.writeFile(QStringLiteral("chosen.png"), bytes);
    QVERIFY(!prompts->fileName.isEmpty());
    p.template child<QPushButton>("btnImageLoadFromFile")->click();
    // An empty message means the refusal must be silent, with no failure prompt at all.
    if (message.isEmpty()) {
        QVERIFY(prompts->failures.isEmpty());
    } else {
        QCOMPARE(prompts->failures.size(), 1);
        QCOMPARE(prompts->failures.first().title, QStringLiteral("Custom device image"));
        QCOMPARE(prompts->failures.first().text, message);
    }
    QCOMPARE(custom->isChecked(), customChosen);
    QCOMPARE(p.template child<QRadioButton>("rbDefaultImage")->isChecked(), !customChosen);
    QCOMPARE(pictureOf(preview), shown);

    // Saving after the refusal shows that nothing of the refused file reached the stored settings.
    p.template child<QPushButton>("btnSaveChanges")->click();
    QCOMPARE(p.stored(UseCustomKey), storedChoice);
    QCOMPARE(p.stored(ImageKey), storedBytes);
}

#endif // REFUSEDPICTUREFILE_H
