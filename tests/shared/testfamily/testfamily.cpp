/*
 * Defines the test family's traits, picture paths and its two device classes. Both constructors
 * pass the family traits to a shared base class. Only if start succeeds do they read parameters
 * through a ZVData whose names table is empty. TFFBLv41 uses CommandV4 over the ids 110 to 310;
 * TFFBLv50 uses CommandV5 over its base's id range and hands the family's loading texts to the
 * base. verify leaves probing to the shared probe with the same traits.
 */
#include "testfamily.h"

#include <familyloadingtexts.h>
#include <zvdata.h>
#include <zvdataentrydescriptor.h>

#include <QIcon>

namespace {

QIcon icon()
{
    // Builds the icon from the resource path on each call; traits() holds this function, not an
    // icon.
    return QIcon(QLatin1String(TestFamily::IconPicture));
}

// The family names none of its parameters.
class Names : public ZVDataEntryDescriptor
{
protected:
    // Left empty, so the table names no parameter.
    void init() override { }
};

const Names *names()
{
    // Built once on first call and shared by every device of the family until the program exits.
    static const Names table;
    return &table;
}

const FamilyLoadingTexts &loadingTexts()
{
    // The context "TFFBLv50" keeps these texts out of the shared classes' contexts;
    // tst_SecondFamily checks the lookup under it.
    static const FamilyLoadingTexts texts{
            "TFFBLv50",
            QT_TRANSLATE_NOOP("TFFBLv50", "Collecting Information"),
            QT_TRANSLATE_NOOP("TFFBLv50", "Reading data from device."),
            QT_TRANSLATE_NOOP("TFFBLv50", "Please wait..."),
    };
    return texts;
}

} // namespace

namespace TestFamily {

const char DefaultImage[] = ":/TF/testfamily_3D.png";
const char IconPicture[] = ":/TF/testfamily_16.png";

const FamilyTraits &traits()
{
    // Carries HardwareMajor, which probing compares, and the icon function above.
    static const FamilyTraits traits{
            "Test Family",
            "Test Family",
            "Rotavis Test Family Plugin",
            "",
            ":/TF/translations/",
            "testfamily_",
            HardwareMajor,
            icon,
            false,
    };
    return traits;
}

} // namespace TestFamily

TFFBLv41::TFFBLv41(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                   const FamilyViewFactory &mainView)
    : FamilyApplicationDevice(driver, portName, uniqueIdentifier, VersionsAndFeatures,
                              TestFamily::traits())
{
    // The description format is only marked here; parameters are read only when start returns
    // true.
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        readParameters(new ZVData(this, ZVData::CommandV4, names()), 110, 310, mainView);
}

bool TFFBLv41::verify(const SYSPort &port, QString &uniqueIdentifier)
{
    return probe(port, uniqueIdentifier, TestFamily::traits(), 4, 1);
}

TFFBLv50::TFFBLv50(RotavisDriver *driver, const QString &portName, const QString &uniqueIdentifier,
                   const FamilyViewFactory &mainView)
    : FBLv50Device(driver, portName, uniqueIdentifier, TestFamily::traits(), loadingTexts())
{
    if (start(QT_TR_NOOP("%1 on %2 - %3")))
        readParameters(new ZVData(this, ZVData::CommandV5, names()), FirstParameterId,
                       LastParameterId, mainView);
}
