#ifndef PENDINGBARCHECKS_H
#define PENDINGBARCHECKS_H

// What the tests of the families' FBL 3.x-4.x device windows check of the pending-changes bar,
// on a unit whose first read is done (SetupUnit::start).

#include "setupunit.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace PendingBar {

inline QCheckBox *autostoreBox(const SetupUnit &unit)
{
    return unit.view->findChild<QCheckBox *>(QStringLiteral("chkSaveSettingsAutomatically"));
}

// The window shown with autostore switched off, as the user switches it.
inline void showWithoutAutostore(SetupUnit &unit)
{
    unit.view->show();
    if (autostoreBox(unit)->isChecked())
        autostoreBox(unit)->click();
}

// A change made as a page makes it, through the page base.
inline bool setValue(ZVDeviceView *view, quint16 id, int value)
{
    return QMetaObject::invokeMethod(view, "setValue", Q_ARG(quint16, id), Q_ARG(int, value));
}

// Two changes count two; undo takes both back, and nothing is written.
inline void checkCountAndUndo(SetupUnit &unit, quint16 first, int firstValue, quint16 second,
                              int secondValue)
{
    showWithoutAutostore(unit);
    auto *count = unit.view->findChild<QLabel *>(QStringLiteral("lblPendingSettingsCount"));
    auto *undo = unit.view->findChild<QPushButton *>(QStringLiteral("btnUndoPendingSettings"));
    QVERIFY(!autostoreBox(unit)->isChecked());
    QCOMPARE(count->text(), QStringLiteral("0"));

    QVERIFY(setValue(unit.view, first, firstValue));
    QVERIFY(setValue(unit.view, second, secondValue));
    QCOMPARE(count->text(), QStringLiteral("2"));
    undo->click();
    QCOMPARE(count->text(), QStringLiteral("0"));
    QCOMPARE(unit.current(first), unit.unitValue(first));
    QCOMPARE(unit.writes(), 0);
}

// Switching autostore on hides save, stores the setting and writes what is pending in one
// write; switching it off shows save again and writes nothing more.
inline void checkAutostoreWritesPending(SetupUnit &unit, quint16 id, qint16 value)
{
    showWithoutAutostore(unit);
    QCheckBox *autostore = autostoreBox(unit);
    auto *save = unit.view->findChild<QPushButton *>(QStringLiteral("btnSavePendingSettings"));

    QVERIFY(setValue(unit.view, id, value));
    autostore->click();
    QVERIFY(!save->isVisible());
    QVERIFY(unit.device->config().value(QStringLiteral("autostore")).toBool());
    QTRY_COMPARE_WITH_TIMEOUT(unit.unitValue(id), value, 5000);
    QCOMPARE(unit.writes(), 1);

    autostore->click();
    QVERIFY(save->isVisible());
    QVERIFY(!unit.device->config().value(QStringLiteral("autostore")).toBool());
    QCOMPARE(unit.writes(), 1);
}

} // namespace PendingBar

#endif // PENDINGBARCHECKS_H
