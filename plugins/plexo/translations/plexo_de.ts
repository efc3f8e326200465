<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Plexo</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>PlexoDevice</name>
    <message>
        <source>Internal Error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>A permanent error occured. Please restart yourdevice.</source>
        <translation>Ein bleibender Fehler ist aufgetreten. Bitte starten Sie das Gerät neu.</translation>
    </message>
    <message>
        <source>Update finished successfully</source>
        <translation>Update erfolgreich beendet</translation>
    </message>
    <message>
        <source>The update finished successfully. Rebooting device...</source>
        <translation>Das Update wurde erfolgreich beendet. Das Gerät startet neu...</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>The update did not finish successfully. Disconnect the device and try again.
If this problem persists contact support.</source>
        <translation>Das Update wurde nicht erfolgreich beendet. Trennen Sie das Gerät und versuchen Sie es erneut.
Wenn das Problem bestehen bleibt, wenden Sie sich an den Support.</translation>
    </message>
</context>
<context>
    <name>PlexoDeviceView</name>
    <message>
        <source>Update Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Are you sure you want to update this device with the firmware &quot;%1&quot;?</source>
        <translation>Soll die Firmware &quot;%1&quot; wirklich auf das Gerät übertragen werden?</translation>
    </message>
</context>
<context>
    <name>PlexoDriverConfigurationClass</name>
    <message>
        <source>Plexo Plugin</source>
        <translation>Plexo Plugin</translation>
    </message>
    <message>
        <source>Serial Port Control</source>
        <translation>Steuerung der seriellen Schnittstellen</translation>
    </message>
    <message>
        <source>The Plexo Plugin will steadily check the selected serial ports if there are any valid devices connected.
If you have fixed peripheral components (e.g. Modem, etc.) you can exclude the corresponding ports from discovery in order to prevent these devices from blocking the discovery process.</source>
        <translation>Das Plexo Plugin prüft ständig, ob an den gewählten seriellen Schnittstellen gültige Geräte angeschlossen sind.
Sind feste Peripheriegeräte (z.B. Modem) angeschlossen, können Sie deren Schnittstellen von der Suche ausnehmen, damit diese Geräte die Suche nicht blockieren.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>By default devices are searched on all ports.
Here you can exclude ports or you can restrict device discovery only on several specific ports.</source>
        <translation>Standardmäßig wird an allen Schnittstellen nach Geräten gesucht.
Hier können Sie Schnittstellen ausschließen oder die Gerätesuche auf einzelne bestimmte Schnittstellen beschränken.</translation>
    </message>
    <message>
        <source>Use all ports, except those selected</source>
        <translation>Alle Schnittstellen außer den gewählten verwenden</translation>
    </message>
    <message>
        <source>Only use selected ports</source>
        <translation>Nur gewählte Schnittstellen verwenden</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Liste aktualisieren</translation>
    </message>
</context>
<context>
    <name>PlexoErrorClass</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>PlexoSuccessClass</name>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
</context>
<context>
    <name>PlexoWidgetClass</name>
    <message>
        <source>Device Overview</source>
        <translation>Geräte Info</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Bootloader</source>
        <translation>Bootloader</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Online Content</source>
        <translation>Online Inhalte</translation>
    </message>
</context>
</TS>
