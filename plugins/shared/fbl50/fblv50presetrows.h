#ifndef FBLV50PRESETROWS_H
#define FBLV50PRESETROWS_H

#include <QHash>
#include <QList>
#include <QPair>

class QAbstractButton;
class QButtonGroup;

// The option rows of an FBL 5.0 setup page that show a device preset, addressed by (menu,
// point): each preset checks the option that carries its value. Bank 1's torque
// precompensation decides which direction banks 2 and 3 offer.
class FBLv50PresetRows
{
public:
    using MenuPoint = QPair<int, int>;

    struct TorqueDirections
    {
        // Bank 1's inverted and normal options.
        QList<QAbstractButton *> bank1Inverted;
        QList<QAbstractButton *> bank1Normal;
        // The same options of banks 2 and 3.
        QList<QAbstractButton *> otherBanksInverted;
        QList<QAbstractButton *> otherBanksNormal;
    };

    // Bank 1's direction applies after bank 1's torque-precompensation preset, or after any
    // bank's where every bank's preset applies it.
    FBLv50PresetRows(const QHash<MenuPoint, QButtonGroup *> &rows,
                     const TorqueDirections &torqueDirections,
                     bool directionOnEveryBankPreset = false);

    // Points without a row are ignored.
    void showPreset(MenuPoint menuPoint, int value) const;

    // Checks the first option whose "value" property equals the value; none matching leaves
    // the group without a checked option. Nothing is written back.
    static void checkButtonPresetUsed(QButtonGroup *group, int value);

private:
    void offerTorqueDirections() const;

    QHash<MenuPoint, QButtonGroup *> m_rows;
    TorqueDirections m_torqueDirections;
    bool m_directionOnEveryBankPreset;
};

#endif // FBLV50PRESETROWS_H
