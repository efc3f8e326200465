<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KM5x0Compatibility</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>KM5x0DriverCfgWidget</name>
    <message>
        <source>KM5x0 Plugin</source>
        <translation>KM5x0 Plugin</translation>
    </message>
    <message>
        <source>Serial Port Control</source>
        <translation>Serielle Schnittstelle(n)</translation>
    </message>
    <message>
        <source>The KM5x0 Plugin will steadily check the selected serial ports if there are any valid devices connected.
If you have fixed peripheral components (e.g. Modem, etc.) you can exclude the corresponding ports from discovery in order to prevent these devices from blocking the discovery process.</source>
        <translation>Das KM5x0 Plugin sucht fortwährend nach an den seriellen Schnittstellen angeschlossenen Geräten.
Falls andere Geräte Geräte an bestimmten Schnittstellen angeschlossen sind (z.B. ein Modem o.ä.), dann kann dadurch die Suche unter Umständen blockiert werden.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>By default devices are searched on all ports.
Here you can exclude ports or you can restrict device discovery only on several specific ports.</source>
        <translation>Standardmäßig sucht Rotavis auf allen verfügbaren Anschlüssen nach KM5x0 Empfängern.
Hier können Anschlüsse von der Suche ausgeschlossen werden oder die Suche kann auf einige bestimmte
Anschlüsse beschränkt werden.</translation>
    </message>
    <message>
        <source>Use all ports, except those selected</source>
        <translation>Verwendet alle Ports, aber nicht die Ausgewählten</translation>
    </message>
    <message>
        <source>Only use selected ports</source>
        <translation>Verwendet nur die ausgewählten Ports</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>Default Device Name</source>
        <translation>Standardbezeichnung</translation>
    </message>
    <message>
        <source>This will be the initial device name for newly discovered devices.</source>
        <translation>Dieser Name wird standardmäßig für neu hinzugefügte Geräte vergeben.</translation>
    </message>
    <message>
        <source>Default Autostore</source>
        <translation>Automatisches Speichern</translation>
    </message>
    <message>
        <source>Define whether newly discovered devices save modified values automatically after a short timeout by default.
You can change this behaviour for each device individually in the device&apos;s widget.</source>
        <translation>Bestimmt ob bei neu hinzugefügten Geräten das automatische Speichern standarmäßig aktiviert ist.
Dies beeinflusst nicht die individuelle Einstellung bereits bekannter Geräte.</translation>
    </message>
    <message>
        <source>Enable Autostore</source>
        <translation>Automatisches Speichern aktiv</translation>
    </message>
    <message>
        <source>Keep Alive</source>
        <translation>Ping Intervall</translation>
    </message>
    <message>
        <source>The device&apos;s connection state is queried repeatedly in this interval.</source>
        <translation>Bestimmt den Zeitabstand in dem der Verbindungsstatus zum verbundenen Gerät geprüft wird.</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
</context>
<context>
    <name>KM5x0Recovery</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>KM5x0_FBL_v4</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>KM5x0_FBL_v3</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
</TS>
