#ifndef FAMILYTRAITS_H
#define FAMILYTRAITS_H

class QIcon;

// What sets one device family apart from another where the shared code serves them all. A
// family defines one instance, which lives as long as the plug-in.
struct FamilyTraits
{
    // The driver's name: its settings folder, the first field of its devices' descriptions and
    // the scan's log lines.
    const char *name;
    // The name a newly found unit starts with (the driver's device default "deviceName").
    const char *defaultDeviceName;
    // The driver's description and the maker's legal notice, as the host lists them.
    const char *description;
    const char *legalCopyright;
    // The resource folder of the family's catalogues (":/<prefix>/translations/") and the file
    // prefix of its own catalogue in it ("<family>_"); the framework's catalogue "zvplugin_"
    // follows it there.
    const char *translations;
    const char *catalogue;
    // The hardware major that the family's units report, in their application and in their
    // bootloader.
    unsigned short hardwareMajor;
    // The icon of the family's driver and devices in the lists.
    QIcon (*icon)();
    // The driver also lists a device that is Ready when its constructor returns; otherwise
    // only one still Initializing.
    bool listsReadyDevices;
    // An FBL 5.0 unit's receiver scan is started by a stick command; a family whose units
    // lack it answers false and sends nothing.
    bool startsReceiverScan = true;
    // The bootloader's command generation: 1 answers with one byte of hardware version and no
    // serial, so its units share the empty identifier; 2 gives id, hardware and serial.
    unsigned char bootloaderGeneration = 2;
};

#endif // FAMILYTRAITS_H
