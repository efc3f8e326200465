#include "fbl50bankparameters.h"

#include <simapplication.h>

#include <QMap>

namespace {

struct Definition
{
    int min;
    int max;
    int def;
};

// By bank-1 id; the other banks' ids are 1000 and 2000 higher.
const QMap<quint16, Definition> &bankDefinitions()
{
    static const QMap<quint16, Definition> definitions = {
            {10802, {10, 125, 85}}, // aileron rate
            {10803, {10, 125, 85}}, // elevator rate
            {10804, {0, 125, 30}},  // aileron expo
            {10805, {0, 125, 30}},  // elevator expo
            {10806, {-50, 50, 5}},  // collective expo
            {10807, {10, 125, 80}}, // rudder rate
            {10808, {0, 125, 50}},  // rudder expo
            {10110, {0, 100, 30}},  // reaction to collective input
            {10111, {0, 100, 20}},  // reaction to cyclic input
            {10120, {-50, 50, 0}},  // gain asymmetry
    };
    return definitions;
}

} // namespace

int bankPageValue(quint16 bank1Id, int bank)
{
    return bankDefinitions().value(bank1Id).def + 10 * (bank + 1);
}

void giveBankPageParameters(SimProfile &profile)
{
    for (SimParameter &parameter : profile.application->parameters) {
        if (parameter.id == 1002) {
            parameter.min = -1;
            parameter.max = 1;
            parameter.def = 1;
            parameter.value = 1;
            continue;
        }
        const int bank = parameter.id / 1000 - 10;
        const quint16 bank1Id = quint16(parameter.id - bank * 1000);
        if (bank < 0 || bank > 2 || !bankDefinitions().contains(bank1Id))
            continue;
        const Definition &definition = bankDefinitions().value(bank1Id);
        parameter.min = definition.min;
        parameter.max = definition.max;
        parameter.def = definition.def;
        parameter.value = bankPageValue(bank1Id, bank);
    }
}
