// A driver plug-in whose library cannot load: it needs a symbol nothing provides.
#include <rotavisdriverfactory.h>

extern "C" int hostDriverMissingSymbol;

class BrokenDriverFactory : public RotavisDriverFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RotavisDriverFactory_iid)
    Q_INTERFACES(RotavisDriverFactory)

public:
    // Its address needs a relocation when the library loads.
    RotavisDriver *create() override
    {
        return reinterpret_cast<RotavisDriver *>(&hostDriverMissingSymbol);
    }
};

#include "brokendriver.moc"
