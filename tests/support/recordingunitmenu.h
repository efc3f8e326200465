/*
 * A test double of the unit menu that logs each overridden request as a text line in calls, so a
 * test can compare the exact sequence with takeCalls(). The requests that return a result go
 * through record(), which succeeds unless the test put that very text into refused; the others
 * only log. setValue both logs and stores into values, so a later currentValue for the id reads it
 * back, while defaultValue answers from defaults, which the test fills in.
 */
#ifndef RECORDINGUNITMENU_H
#define RECORDINGUNITMENU_H

#include <fblv50unitmenu.h>

#include <QHash>
#include <QSet>
#include <QStringList>

// A unit menu that writes down every request as "enter 1 2", "exit", "reset 1 0", "scan",
// "reload 2010 2025 16", "set 2500 10", "governor off", "single line on", "preset 2 6 1",
// "stick 1 1600" or "subview 1", and refuses what it is told to.
class RecordingUnitMenu : public FBLv50UnitMenu
{
public:
    bool enterMenuPoint(uchar menu, uchar point) override
    {
        return record(QStringLiteral("enter %1 %2").arg(menu).arg(point));
    }
    bool exitCurrentMenu() override { return record(QStringLiteral("exit")); }
    bool resetMenuPoint(uchar menu, uchar point) override
    {
        return record(QStringLiteral("reset %1 %2").arg(menu).arg(point));
    }
    bool startReceiverScan() override { return record(QStringLiteral("scan")); }
    void reloadQuietly(quint16 idFrom, quint16 idTo, int idIncrement) override
    {
        calls << QStringLiteral("reload %1 %2 %3").arg(idFrom).arg(idTo).arg(idIncrement);
    }
    // An id never set or filled in yields 0, the default QHash value.
    qint32 currentValue(quint16 id) const override { return values.value(id); }
    void setValue(quint16 id, qint32 value) override
    {
        calls << QStringLiteral("set %1 %2").arg(id).arg(value);
        values.insert(id, value);
    }
    void setGovernorEnabled(bool enabled) override
    {
        calls << (enabled ? QStringLiteral("governor on") : QStringLiteral("governor off"));
    }
    void setSingleLineReceiver(bool singleLine) override
    {
        calls << (singleLine ? QStringLiteral("single line on")
                             : QStringLiteral("single line off"));
    }

    qint32 defaultValue(quint16 id) const override { return defaults.value(id); }
    void setPresetForMenuPoint(int menu, int point, int value) override
    {
        calls << QStringLiteral("preset %1 %2 %3").arg(menu).arg(point).arg(value);
    }
    bool sendStickControl(uchar channel, qint16 value) override
    {
        return record(QStringLiteral("stick %1 %2").arg(channel).arg(value));
    }
    void switchSubview(int index) override { calls << QStringLiteral("subview %1").arg(index); }

    // Hands over the log and empties it, so each check sees only the calls made since the previous
    // one.
    QStringList takeCalls()
    {
        const QStringList taken = calls;
        calls.clear();
        return taken;
    }

    QStringList calls;
    QSet<QString> refused;
    QHash<quint16, qint32> values;
    QHash<quint16, qint32> defaults;

private:
    // The call is logged even when refused; matching is on the whole text, so refusing "enter 1 2"
    // still lets "enter 1 3" succeed.
    bool record(const QString &call)
    {
        calls << call;
        return !refused.contains(call);
    }
};

#endif // RECORDINGUNITMENU_H
