#include <fblv50formindex.h>

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

// A form whose names meet in the ways a generated form's can: the same name in two frames,
// and a direct child after a frame that holds its name.
std::unique_ptr<QWidget> sampleForm()
{
    auto form = std::make_unique<QWidget>();
    const auto add = [](QObject *object, QObject *parent, const char *name) {
        object->setParent(parent);
        object->setObjectName(QLatin1String(name));
        return object;
    };
    QObject *frame = add(new QFrame, form.get(), "frame");
    add(new QLabel, frame, "caption");
    add(new QLabel, frame, "shared");
    add(new QLabel, frame, "twice");
    QObject *inner = add(new QFrame, frame, "inner");
    add(new QLabel, inner, "deep");
    add(new QLabel, inner, "level");
    add(new QLabel, inner, "");
    add(new QButtonGroup, form.get(), "options");
    add(new QLabel, form.get(), "shared");
    QObject *second = add(new QFrame, form.get(), "second");
    add(new QLabel, second, "twice");
    add(new QLabel, second, "level");
    return form;
}

// The object at a path of names from the form, each a direct child; nullptr for "".
QObject *at(QObject *form, const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    QObject *object = form;
    for (const QString &name : path.split(QLatin1Char('/')))
        object = object->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    return object;
}

} // namespace

class tst_FBLv50FormIndex : public QObject
{
    Q_OBJECT

private slots:
    void object_data();
    void object();
    void missing();
};

void tst_FBLv50FormIndex::object_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("a label in a frame") << "caption"
                                        << "frame/caption";
    QTest::newRow("two frames down") << "deep"
                                     << "frame/inner/deep";
    QTest::newRow("a button group of the form") << "options"
                                                << "options";
    QTest::newRow("a frame") << "second"
                             << "second";
    QTest::newRow("a child before a frame's child of its name") << "shared"
                                                                << "shared";
    QTest::newRow("the first frame's of two") << "twice"
                                              << "frame/twice";
    QTest::newRow("deep in the first frame before a later frame's child") << "level"
                                                                          << "frame/inner/level";
    QTest::newRow("a name no object has") << "missing"
                                          << "";
    QTest::newRow("no name: the unnamed objects are not in it") << ""
                                                                << "";
}

void tst_FBLv50FormIndex::object()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    const std::unique_ptr<QWidget> form = sampleForm();
    QObject *expected = at(form.get(), path);
    QVERIFY(path.isEmpty() || expected);
    QCOMPARE(FBLv50FormIndex(form.get()).object(name), expected);
}

// Each name asked for that the form lacks or holds with another type is reported once, with the
// type asked for, and its lookup gives nullptr.
void tst_FBLv50FormIndex::missing()
{
    const std::unique_ptr<QWidget> form = sampleForm();
    const FBLv50FormIndex index(form.get());
    QVERIFY(index.widget<QLabel>("caption"));
    QVERIFY(index.widget<QButtonGroup>("options"));
    QVERIFY(!index.widget<QLabel>("absent"));
    QVERIFY(!index.widget<QButtonGroup>("caption"));
    QVERIFY(!index.widget<QLabel>("absent"));
    QCOMPARE(index.widgets({"deep", "gone"}).value(1), nullptr);
    QCOMPARE(index.missing(),
             QStringList({"absent (QLabel)", "caption (QButtonGroup)", "gone (QWidget)"}));
}

QTEST_MAIN(tst_FBLv50FormIndex)
#include "tst_typlusfblv50formindex.moc"
