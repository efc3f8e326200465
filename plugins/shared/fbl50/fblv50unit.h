#ifndef FBLV50UNIT_H
#define FBLV50UNIT_H

#include <QtGlobal>

// What every FBL 5.0 unit shares, whatever the family: its menus and parameter banks.
namespace FBLv50Unit {

// The unit's own menus, as its menu-point commands and status packets number them.
enum Menu : qint8 { ReceiverMenu = 1, SetupMenu = 2, ParameterMenu = 3 };

// The setup menu's swash-mixing point, whose preset the setup and swashplate pages show.
constexpr uchar SwashMixingPoint = 6;

// The governor's slow spool-up rate, which its soft-start switch and the bank-1 tab show.
constexpr quint16 GovRampupSlow = 3020;

// The banks' ids: bank 1's plus this for each bank after it.
constexpr quint16 BankIdOffset = 1000;

} // namespace FBLv50Unit

#endif // FBLV50UNIT_H
