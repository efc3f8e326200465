/*
 * Builds the single FBL 5.0 name table: instance() creates it on the first call, and init() adds
 * the three reverse-switch names of this unit before FBLv50ParameterNames adds the rest.
 */
#include "typlusfblv50eepdescriptor.h"

#include <fblv50parameternames.h>

TYPlusFBLv50EEPDescriptor *TYPlusFBLv50EEPDescriptor::_instance = nullptr;

TYPlusFBLv50EEPDescriptor *TYPlusFBLv50EEPDescriptor::instance()
{
    if (!_instance)
        _instance = new TYPlusFBLv50EEPDescriptor;
    return _instance;
}

TYPlusFBLv50EEPDescriptor::TYPlusFBLv50EEPDescriptor()
{
    init();
}

void TYPlusFBLv50EEPDescriptor::init()
{
    // The unit's own names of the reverse switches: 1111 has none.
    addDescriptor(1110, {QStringLiteral("SwashServo1_Reverse"), QString()});
    addDescriptor(1112, {QStringLiteral("SwashServo2_Reverse"), QString()});
    addDescriptor(1113, {QStringLiteral("SwashServo3_Reverse"), QString()});
    FBLv50ParameterNames::addTo(*this);
}
