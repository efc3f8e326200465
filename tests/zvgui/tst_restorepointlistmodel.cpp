/*
 * Checks the restore-point list model on its own: setSourceData filters a fixed list of points by
 * profile, device identifier and firmware version, and the tests read the rows back through data,
 * flags, headerData and sourceData. Description edits go through setData, which writes the point
 * back to the file it was loaded from, so those tests first write points to a temporary folder and
 * load them again. Each setSourceData or clear is expected to reset the model exactly once. The
 * same setSourceData call is also run as a queued invocation through the meta-object.
 */
#include "restorepointlistmodel.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString DeviceA = QStringLiteral("0A1B2C3D-4E5F6071-8293A4B5");
const QString DeviceB = QStringLiteral("11111111-22222222-33333333");

// Builds a point of the given profile, device and firmware version and sets its description, which
// the tests use as the name of the row.
RestorePoint makePoint(RestorePoint::Profile profile, const QString &device,
                       const QString &firmware, const QString &description)
{
    RestorePoint restorePoint(profile, device, firmware);
    restorePoint.setDescription(description);
    return restorePoint;
}

// Rows named by their descriptions.
const QList<RestorePoint> &mixedPoints()
{
    // Built once and shared by every test. The default-constructed point lets the filters show
    // that an empty point is not listed. The lower-case copy of DeviceA shows that device matching
    // is case-sensitive, and the KM5x0 point checks the profile filter.
    static const QList<RestorePoint> points = {
            makePoint(RestorePoint::TyrlinPlus_FBL, DeviceA, QStringLiteral("4.2.1"),
                      QStringLiteral("a42")),
            makePoint(RestorePoint::KM5x0, DeviceA, QStringLiteral("4.2.1"), QStringLiteral("km")),
            RestorePoint(),
            makePoint(RestorePoint::TyrlinPlus_FBL, DeviceA.toLower(), QStringLiteral("4.2.1"),
                      QStringLiteral("lower")),
            makePoint(RestorePoint::TyrlinPlus_FBL, DeviceA, QStringLiteral("4.1.0"),
                      QStringLiteral("a41")),
            makePoint(RestorePoint::TyrlinPlus_FBL, DeviceB, QStringLiteral("4.2.1"),
                      QStringLiteral("b42")),
    };
    return points;
}

// Reads the display text of column 4, the description, for each row in model order, so one
// comparison checks both which points pass and in what order.
QStringList descriptions(const RestorePointListModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.data(model.index(row, 4)).toString();
    return texts;
}

} // namespace

class tst_RestorePointListModel : public QObject
{
    Q_OBJECT

private slots:
    void filter_data();
    void filter();
    void columns();
    void profileText_data();
    void profileText();
    void headers();
    void editDescription();
    void refusedEdits_data();
    void refusedEdits();
    void editOfVanishedFolderFails();
    void queuedSourceData();
};

void tst_RestorePointListModel::filter_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QStringList>("expected");

    // An empty device or firmware string adds no condition: all four TyrlinPlus_FBL points come
    // back in their source-list order, and the empty point is dropped.
    QTest::newRow("profile only") << int(RestorePoint::TyrlinPlus_FBL) << QString() << QString()
                                  << QStringList{"a42", "lower", "a41", "b42"};
    QTest::newRow("other profile")
            << int(RestorePoint::KM5x0) << QString() << QString() << QStringList{"km"};
    QTest::newRow("profile without points")
            << int(RestorePoint::KM5x1_FBL) << DeviceA << QString() << QStringList();
    // "lower" holds DeviceA in lower case and is left out, so identifiers must match exactly.
    QTest::newRow("device, letter case counts") << int(RestorePoint::TyrlinPlus_FBL) << DeviceA
                                                << QString() << QStringList{"a42", "a41"};
    QTest::newRow("firmware version")
            << int(RestorePoint::TyrlinPlus_FBL) << QString() << QStringLiteral("4.2.1")
            << QStringList{"a42", "lower", "b42"};
    QTest::newRow("device and firmware version") << int(RestorePoint::TyrlinPlus_FBL) << DeviceB
                                                 << QStringLiteral("4.2.1") << QStringList{"b42"};
    QTest::newRow("no such firmware version") << int(RestorePoint::TyrlinPlus_FBL) << DeviceA
                                              << QStringLiteral("5.0") << QStringList();
}

void tst_RestorePointListModel::filter()
{
    QFETCH(int, profile);
    QFETCH(QString, device);
    QFETCH(QString, firmware);
    QFETCH(QStringList, expected);

    RestorePointListModel model;
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // One call both filters and resets, so exactly one modelReset is expected; clear then adds a
    // second reset and leaves no rows.
    model.setSourceData(mixedPoints(), RestorePoint::Profile(profile), device, firmware);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(descriptions(model), expected);

    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(reset.count(), 2);
}

void tst_RestorePointListModel::columns()
{
    RestorePoint restorePoint = makePoint(RestorePoint::TyrlinPlus_FBL, DeviceA,
                                          QStringLiteral("4.2.1"), QStringLiteral("Before flight"));
    // The created time is compared as a QDateTime, so column 0 must hand out the date itself
    // rather than formatted text.
    const QDateTime created = QDateTime::fromSecsSinceEpoch(1500000000);
    restorePoint.setCreated(created);

    RestorePointListModel model;
    model.setSourceData({restorePoint}, RestorePoint::TyrlinPlus_FBL, QString(), QString());
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.columnCount(), 5);

    QCOMPARE(model.data(model.index(0, 0)), QVariant(created));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Tyrlin Plus Helicopter"));
    QCOMPARE(model.data(model.index(0, 2)).toString(), DeviceA);
    QCOMPARE(model.data(model.index(0, 3)).toString(), QStringLiteral("4.2.1"));
    QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("Before flight"));

    // The description editor starts from the description; nothing else edits.
    QCOMPARE(model.data(model.index(0, 4), Qt::EditRole).toString(),
             QStringLiteral("Before flight"));
    // Only the description column has an edit value; other columns return an invalid QVariant for
    // EditRole and for tool tips.
    QVERIFY(!model.data(model.index(0, 2), Qt::EditRole).isValid());
    QVERIFY(!model.data(model.index(0, 2), Qt::ToolTipRole).isValid());
    QVERIFY(model.flags(model.index(0, 4)).testFlag(Qt::ItemIsEditable));
    for (int column = 0; column < 4; ++column)
        QVERIFY(!model.flags(model.index(0, column)).testFlag(Qt::ItemIsEditable));

    // sourceData ignores the column and returns the whole point of the row; an invalid index gives
    // an invalid point.
    QCOMPARE(model.sourceData(model.index(0, 3)).uniqueIdentifier(), DeviceA);
    QVERIFY(!model.sourceData(QModelIndex()).isValid());
}

void tst_RestorePointListModel::profileText_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << QStringLiteral("Tyrlin");
    QTest::newRow("2") << 2 << QStringLiteral("KM5x0");
    QTest::newRow("3") << 3 << QStringLiteral("Tyrlin Plus Helicopter");
    QTest::newRow("4") << 4 << QStringLiteral("Tyrlin Plus MultiRotor");
    QTest::newRow("5") << 5 << QStringLiteral("KM5x1 Helicopter");
    // A value without a known name is shown as "unknown" followed by the number in brackets, here
    // 7.
    QTest::newRow("7") << 7 << QStringLiteral("unknown (7)");
}

void tst_RestorePointListModel::profileText()
{
    QFETCH(int, profile);
    QFETCH(QString, text);
    const auto asProfile = RestorePoint::Profile(profile);
    RestorePointListModel model;
    model.setSourceData({RestorePoint(asProfile, DeviceA, QStringLiteral("1.0"))}, asProfile,
                        QString(), QString());
    QCOMPARE(model.data(model.index(0, 1)).toString(), text);
}

void tst_RestorePointListModel::headers()
{
    RestorePointListModel model;
    const QStringList expected = {"Created", "Profile", "Device", "Version", "Description"};
    for (int section = 0; section < expected.size(); ++section)
        QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), expected.at(section));
    // Only the five horizontal sections have text, and only in the display role; section 5,
    // vertical headers and other roles return an invalid QVariant.
    QVERIFY(!model.headerData(5, Qt::Horizontal).isValid());
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void tst_RestorePointListModel::editDescription()
{
    QTemporaryDir dir;
    RestorePoint restorePoint = makePoint(RestorePoint::TyrlinPlus_FBL, DeviceA,
                                          QStringLiteral("4.2.1"), QStringLiteral("old"));
    // The point is written and loaded again so that the model's copy knows its file, which setData
    // needs in order to save the new description.
    QVERIFY(restorePoint.writeToFile(dir.path(), QStringLiteral("point.rsp")));
    const QList<RestorePoint> loaded = RestorePoint::loadAll(dir.path());

    RestorePointListModel model;
    model.setSourceData(loaded, RestorePoint::TyrlinPlus_FBL, QString(), QString());
    QVERIFY(model.setData(model.index(0, 4), QStringLiteral("new")));

    QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("new"));
    // The model keeps its own copies: the list handed to setSourceData still reads "old" while the
    // row and the file read "new".
    QCOMPARE(loaded.first().description(), QStringLiteral("old"));
    QCOMPARE(RestorePoint::loadFromFile(dir.path(), QStringLiteral("point.rsp")).description(),
             QStringLiteral("new"));
}

void tst_RestorePointListModel::refusedEdits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::newRow("device column") << 2 << int(Qt::EditRole);
    // Edits are refused both on a column other than the description and with a role other than
    // EditRole.
    QTest::newRow("display role") << 4 << int(Qt::DisplayRole);
}

void tst_RestorePointListModel::refusedEdits()
{
    QFETCH(int, column);
    QFETCH(int, role);

    QTemporaryDir dir;
    RestorePoint restorePoint = makePoint(RestorePoint::TyrlinPlus_FBL, DeviceA,
                                          QStringLiteral("4.2.1"), QStringLiteral("old"));
    QVERIFY(restorePoint.writeToFile(dir.path(), QStringLiteral("point.rsp")));
    const QString filePath = dir.filePath(QStringLiteral("point.rsp"));
    // Saving the modification time lets the test prove that a refused edit did not rewrite the
    // file.
    const QDateTime modified = QFileInfo(filePath).lastModified();

    RestorePointListModel model;
    model.setSourceData(RestorePoint::loadAll(dir.path()), RestorePoint::TyrlinPlus_FBL, QString(),
                        QString());
    QVERIFY(!model.setData(model.index(0, column), QStringLiteral("new"), role));
    QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("old"));
    QCOMPARE(model.data(model.index(0, 2)).toString(), DeviceA);
    QCOMPARE(QFileInfo(filePath).lastModified(), modified);
}

void tst_RestorePointListModel::editOfVanishedFolderFails()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("points"));
    RestorePoint restorePoint = makePoint(RestorePoint::TyrlinPlus_FBL, DeviceA,
                                          QStringLiteral("4.2.1"), QStringLiteral("old"));
    // The point is written into a subfolder so the folder can be removed after loading, leaving
    // setData with nowhere to save.
    QVERIFY(restorePoint.writeToFile(folder, QStringLiteral("point.rsp")));

    RestorePointListModel model;
    model.setSourceData(RestorePoint::loadAll(folder), RestorePoint::TyrlinPlus_FBL, QString(),
                        QString());
    QVERIFY(QDir(folder).removeRecursively());
    // setData reports the failed write, yet the row already shows the new text, and the failed
    // save does not create the folder again.
    QVERIFY(!model.setData(model.index(0, 4), QStringLiteral("new")));
    QCOMPARE(model.data(model.index(0, 4)).toString(), QStringLiteral("new"));
    QVERIFY(!QFileInfo::exists(folder));
}

// The list and the profile travel through a queued call as well.
void tst_RestorePointListModel::queuedSourceData()
{
    RestorePointListModel model;
    // A queued invocation needs setSourceData to be invokable through the meta-object, and it
    // needs the list and profile types registered for queued arguments.
    QVERIFY(QMetaObject::invokeMethod(&model, "setSourceData", Qt::QueuedConnection,
                                      Q_ARG(QList<RestorePoint>, mixedPoints()),
                                      Q_ARG(RestorePoint::Profile, RestorePoint::TyrlinPlus_FBL),
                                      Q_ARG(QString, DeviceA), Q_ARG(QString, QString())));
    // Nothing happens until the event loop runs; QTRY_COMPARE spins it until the DeviceA filter
    // leaves "a42" and "a41".
    QCOMPARE(model.rowCount(), 0);
    QTRY_COMPARE(descriptions(model), (QStringList{"a42", "a41"}));
}

// An event loop for the queued call.
QTEST_GUILESS_MAIN(tst_RestorePointListModel)
#include "tst_restorepointlistmodel.moc"
