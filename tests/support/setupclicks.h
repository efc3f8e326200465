#ifndef SETUPCLICKS_H
#define SETUPCLICKS_H

#include <QList>
#include <QString>
#include <QtTest>

// Clicks that every FBL 3.2 to 4.2 setup page writes alike: the button, and the parameters
// and values that one write to the unit carries. The table's columns are "button", "ids"
// and "values".
inline void addSetupClickColumns()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<quint16>>("ids");
    QTest::addColumn<QList<qint16>>("values");
}

// Each row starts with what newRow(name) returns, so that a table can put its own columns
// first.
template<class NewRow>
void addSharedSetupClicks(const NewRow &row)
{
    row("120 Hz") << "rbSetupSwashFrequ3" << QList<quint16>{110} << QList<qint16>{3};
    row("tail pulse 760 us") << "rbSetupTailPulse2" << QList<quint16>{148} << QList<qint16>{2};
    row("tail 333 Hz") << "rbSetupTailFrequ4" << QList<quint16>{146} << QList<qint16>{4};
    row("tail sensor reversed") << "rbSetupTailSensorRev" << QList<quint16>{189}
                                << QList<qint16>{-1};
    row("mixer 140 degrees") << "rbSetupSwashMixer4" << QList<quint16>{135} << QList<qint16>{4};
    row("servo directions") << "rbSetupSwashServoDir1" << QList<quint16>{114, 115, 116}
                            << QList<qint16>{1, 1, -1};
    row("servo directions, middle reversed")
            << "rbSetupSwashServoDir2" << QList<quint16>{114, 115, 116} << QList<qint16>{1, -1, 1};
    row("deadband, cyclic and rudder")
            << "rbParameterStickDeadband4" << QList<quint16>{161, 163} << QList<qint16>{4, 4};
    row("pitching up, custom") << "rbParameterSwashPitchingUp0" << QList<quint16>{213}
                               << QList<qint16>{0};
    row("tail torque precompensation")
            << "rbParameterTailZizeZod3" << QList<quint16>{225} << QList<qint16>{3};
    row("pitch boost") << "rbParameterPitchBoost5" << QList<quint16>{245} << QList<qint16>{5};
}

inline void addSharedSetupClicks()
{
    addSharedSetupClicks([](const char *name) -> QTestData & { return QTest::newRow(name); });
}

#endif // SETUPCLICKS_H
