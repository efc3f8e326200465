/*
 * Runs the rvsim program as a child process and checks it only from outside. Given a device kind
 * and a link folder, it prints the path of its port as the first line of standard output. It then
 * answers requests written to that port, and on terminate it exits normally with code 0 after
 * removing its link. With --help it must list every kind in one table whose descriptions start in
 * a single column. Bad arguments must end it with exit code 1 and a message on standard error.
 */
#include "rawline.h"
#include "simframereader.h"
#include "testpaths.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class tst_Rvsim : public QObject
{
    Q_OBJECT

private slots:
    void servesUntilTerminated();
    void servesThePlexoAdapter();
    void helpNamesTheKinds();
    void refusesBadArguments_data();
    void refusesBadArguments();
};

void tst_Rvsim::servesUntilTerminated()
{
    QTemporaryDir folder;
    QProcess program;
    program.start(buildPath(QStringLiteral(RVSIM_PROGRAM)),
                  {QStringLiteral("gen2"), QStringLiteral("--link"), folder.path(),
                   QStringLiteral("--baud"), QStringLiteral("115200")});
    QVERIFY(program.waitForStarted());
    // QTRY_VERIFY polls until the program has printed a whole line, so the port named in that line
    // exists before it is opened below.
    QTRY_VERIFY(program.canReadLine());
    const QString port = QString::fromLocal8Bit(program.readLine()).trimmed();
    QCOMPARE(port, folder.filePath(QStringLiteral("cu.rvsim-gen2")));

    RawLine line(port);
    QVERIFY(line.isOpen());
    const QByteArray identityRequest = QByteArray::fromHex("E11D");
    QVERIFY(line.write(identityRequest));
    // The unit sends the request back before its reply, so the first two bytes are the echo and
    // the frame starts at offset 2. A gen2 identity holds 26 data bytes.
    const QByteArray bytes = line.readAll();
    QCOMPARE(bytes.left(2), identityRequest);
    const SimFrameReader::Result reply = SimFrameReader::decode(bytes.mid(2));
    QVERIFY(reply.valid);
    QCOMPARE(reply.frame.data.size(), 26);

    // Even when stopped by terminate, the program must exit normally with code 0 and must have
    // removed the link it made in the folder.
    program.terminate();
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(!QFileInfo(port).isSymLink());
}

void tst_Rvsim::servesThePlexoAdapter()
{
    QTemporaryDir folder;
    QProcess program;
    program.start(buildPath(QStringLiteral(RVSIM_PROGRAM)),
                  {QStringLiteral("plexo"), QStringLiteral("--link"), folder.path()});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY(program.canReadLine());
    const QString port = QString::fromLocal8Bit(program.readLine()).trimmed();
    QCOMPARE(port, folder.filePath(QStringLiteral("cu.rvsim-plexo")));

    RawLine line(port);
    QVERIFY(line.write(QByteArray::fromHex("C10000")));
    // For the plexo kind, the 17 bytes read begin with a fixed three-byte prefix rather than an
    // echo of the three bytes written.
    const QByteArray identity = line.read(17);
    QCOMPARE(identity.left(3), QByteArray::fromHex("01000E"));
    QCOMPARE(identity.size(), 17);

    program.terminate();
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
}

void tst_Rvsim::helpNamesTheKinds()
{
    QProcess program;
    program.start(buildPath(QStringLiteral(RVSIM_PROGRAM)), {QStringLiteral("--help")});
    // With --help the program ends by itself, so waiting for it to finish needs no terminate.
    QVERIFY(program.waitForFinished());
    const QString help = QString::fromLocal8Bit(program.readAllStandardOutput());
    for (const char *kind : {"gen1", "gen4", "gen5", "bl1", "bl2", "tyrlinplus-fbl32",
                             "tyrlinplus-fbl40", "tyrlinplus-fbl41", "tyrlinplus-fbl42",
                             "tyrlinplus-fbl50", "tyrlinplus-unsupported", "tyrlinplus-recovery", "plexo"})
        QVERIFY2(help.contains(QLatin1String(kind)), qPrintable(help));
    // Each with what it simulates.
    // The column is as wide as the longest kind's name.
    QVERIFY2(help.contains(QRegularExpression(QStringLiteral(
                     "\\n  tyrlinplus-fbl50 +Tyrlin Plus unit with firmware FBL 5\\.0 \\(5\\.0\\.4\\)\\n"))),
             qPrintable(help));
    QVERIFY(help.contains(QLatin1String("--link")));
    QVERIFY(help.contains(QLatin1String("--baud")));

    // One table: every kind's description, the Plexo adapter's too, starts in one column.
    const QString kinds = help.section(QLatin1String("Kinds:\n"), 1).section(QLatin1String("\n\n"), 0, 0);
    // Group 1 is the two-space-indented name with its padding, and group 2 is the description. The
    // start offset of group 2 is that line's description column, so padded names of different
    // lengths give one offset and the set holds one value.
    static const QRegularExpression kindLine(QStringLiteral("^  (\\S+ +)(\\S.*)$"));
    QSet<int> columns;
    QStringList listed;
    for (const QString &line : kinds.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = kindLine.match(line);
        QVERIFY2(match.hasMatch(), qPrintable(line));
        columns.insert(match.capturedStart(2));
        listed << match.captured(1).trimmed();
    }
    QCOMPARE(columns.size(), 1);
    QVERIFY2(listed.contains(QLatin1String("plexo")), qPrintable(kinds));
    QVERIFY2(help.contains(QRegularExpression(
                     QStringLiteral("\n  plexo +Plexo wireless simulator interface: hardware 7, "
                                    "bootloader 3\n"))),
             qPrintable(help));
}

void tst_Rvsim::refusesBadArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // Each row gives the arguments and a piece of text that standard error must contain. The
    // bad-baud row only asks that the option be named.
    QTest::newRow("no kind") << QStringList() << "give one device kind";
    QTest::newRow("unknown kind") << QStringList{"gen9"} << "unknown device kind \"gen9\"";
    QTest::newRow("bad baud rate") << QStringList{"gen1", "--baud", "fast"} << "--baud";
}

void tst_Rvsim::refusesBadArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    QProcess program;
    program.start(buildPath(QStringLiteral(RVSIM_PROGRAM)), arguments);
    QVERIFY(program.waitForFinished());
    // Every refused argument list must end with exit code 1, and the message goes to standard
    // error, not standard output.
    QCOMPARE(program.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(error.contains(message), qPrintable(error));
}

QTEST_MAIN(tst_Rvsim)
#include "tst_rvsim.moc"
