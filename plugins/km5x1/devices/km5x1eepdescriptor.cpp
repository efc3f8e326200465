#include "km5x1eepdescriptor.h"

#include <fblv50parameternames.h>

KM5x1EEPDescriptor *KM5x1EEPDescriptor::_instance = nullptr;

KM5x1EEPDescriptor *KM5x1EEPDescriptor::instance()
{
    if (!_instance)
        _instance = new KM5x1EEPDescriptor;
    return _instance;
}

KM5x1EEPDescriptor::KM5x1EEPDescriptor()
{
    init();
}

void KM5x1EEPDescriptor::init()
{
    // The reverse switches name servos 1 to 4, as the setup page writes them.
    for (quint16 servo = 1; servo <= 4; ++servo)
        addDescriptor(quint16(1109 + servo),
                      {QStringLiteral("SwashServo%1_Reverse").arg(servo), QString()});
    FBLv50ParameterNames::addTo(*this);
}
