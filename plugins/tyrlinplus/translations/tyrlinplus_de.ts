<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TYPlusCompatibility</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYPlusDriverCfgWidget</name>
    <message>
        <source>TYRLIN PLUS (HD) Plugin</source>
        <translation>TYRLIN PLUS (HD) Plugin</translation>
    </message>
    <message>
        <source>Serial Port Control</source>
        <translation>Steuerung der seriellen Schnittstellen</translation>
    </message>
    <message>
        <source>The TYRLIN PLUS (HD) Plugin will steadily check the selected serial ports if there are any valid devices connected.
If you have fixed peripheral components (e.g. Modem, etc.) you can exclude the corresponding ports from discovery in order to prevent these devices from blocking the discovery process.</source>
        <translation>Das TYRLIN PLUS (HD) Plugin prüft fortlaufend, ob an den gewählten seriellen Schnittstellen gültige Geräte angeschlossen sind.
Wenn Sie fest angeschlossene Peripheriegeräte (z. B. Modem usw.) haben, können Sie die zugehörigen Schnittstellen von der Suche ausschließen, damit diese Geräte die Suche nicht blockieren.</translation>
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
    <message>
        <source>Default Device Name</source>
        <translation>Standard-Gerätename</translation>
    </message>
    <message>
        <source>This will be the initial device name for newly discovered devices.</source>
        <translation>Diesen Namen erhalten neu gefundene Geräte zu Beginn.</translation>
    </message>
    <message>
        <source>Default Autostore</source>
        <translation>Standard für automatisches Speichern</translation>
    </message>
    <message>
        <source>Define whether newly discovered devices save modified values automatically after a short timeout by default.
You can change this behaviour for each device individually in the device&apos;s widget.</source>
        <translation>Legen Sie fest, ob neu gefundene Geräte geänderte Werte standardmäßig nach kurzer Wartezeit automatisch speichern.
Sie können dieses Verhalten für jedes Gerät einzeln in dessen Ansicht ändern.</translation>
    </message>
    <message>
        <source>Enable Autostore</source>
        <translation>Automatisches Speichern einschalten</translation>
    </message>
    <message>
        <source>Keep Alive</source>
        <translation>Verbindungsprüfung</translation>
    </message>
    <message>
        <source>The device&apos;s connection state is queried repeatedly in this interval.</source>
        <translation>Der Verbindungszustand des Geräts wird in diesem Abstand wiederholt abgefragt.</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv32</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv40</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv41</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv42</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv50</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
    <message>
        <source>Collecting Information</source>
        <translation>Informationen werden gesammelt</translation>
    </message>
    <message>
        <source>Reading data from device.</source>
        <translation>Daten werden vom Gerät gelesen.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>TYPlusRecovery</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
</TS>
