<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KM5x1Compatibility</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>KM5x1CompatibilityWidget</name>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source> Unsupported Firmware</source>
        <translation> Nicht unterstützte Firmware</translation>
    </message>
    <message>
        <source>The firmware on this KM521 is not supported by this version of Rotavis.

You have the following possibilities:
1. If you recently updated your device, please check if Rotavis updates are available.
2. Check the &quot;Online Content&quot; section for the latest firmware and update the device with it.</source>
        <translation>Die Firmware dieses KM521 wird von dieser Version von Rotavis nicht unterstützt.

Sie haben folgende Möglichkeiten:
1. Wenn Sie Ihr Gerät kürzlich aktualisiert haben, prüfen Sie bitte, ob Aktualisierungen für Rotavis verfügbar sind.
2. Suchen Sie im Bereich &quot;Online-Inhalte&quot; nach der neuesten Firmware und aktualisieren Sie das Gerät damit.</translation>
    </message>
    <message>
        <source>Device Overview</source>
        <translation>Geräteübersicht</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware-Version</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Online Content</source>
        <translation>Online-Inhalte</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>File based Update</source>
        <translation>Aktualisierung aus einer Datei</translation>
    </message>
    <message>
        <source>Since availability of the Online Update functionality, file based updates are deprecated.
If you, nevertheless, received an update file from Zorvan Support, you can upload it to your device using the &quot;Update from file...&quot; button.</source>
        <translation>Seit es die Online-Aktualisierung gibt, sind Aktualisierungen aus einer Datei veraltet.
Wenn Sie dennoch vom Zorvan-Support eine Update-Datei erhalten haben, können Sie sie mit der Schaltfläche &quot;Aus Datei aktualisieren...&quot; auf Ihr Gerät laden.</translation>
    </message>
    <message>
        <source>Update from file...</source>
        <translation>Aus Datei aktualisieren...</translation>
    </message>
</context>
<context>
    <name>KM5x1DriverCfgWidget</name>
    <message>
        <source>KM521 Plugin</source>
        <translation>KM521 Plugin</translation>
    </message>
    <message>
        <source>Serial Port Control</source>
        <translation>Serielle Schnittstelle(n)</translation>
    </message>
    <message>
        <source>The KM521 Plugin will steadily check the selected serial ports if there are any valid devices connected.
If you have fixed peripheral components (e.g. Modem, etc.) you can exclude the corresponding ports from discovery in order to prevent these devices from blocking the discovery process.</source>
        <translation>Das KM521 Plugin sucht fortwährend nach an den seriellen Schnittstellen angeschlossenen Geräten.
Falls andere Geräte Geräte an bestimmten Schnittstellen angeschlossen sind (z.B. ein Modem o.ä.), dann kann dadurch die Suche unter Umständen blockiert werden.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>By default devices are searched on all ports.
Here you can exclude ports or you can restrict device discovery only on several specific ports.</source>
        <translation>Standardmäßig sucht Rotavis auf allen verfügbaren Anschlüssen nach KM521 Empfängern.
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
    <name>KM5x1FBLv50</name>
    <message>
        <source>Collecting Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Reading data from device.</source>
        <translation>Lese Daten vom Gerät.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>KM5x1PersonalizeView</name>
    <message>
        <source>Select custom device image</source>
        <translation>Eigenes Gerätebild auswählen</translation>
    </message>
    <message>
        <source>Custom device image</source>
        <translation>Eigenes Gerätebild</translation>
    </message>
    <message>
        <source>The picture file is too large. Please choose a file of at most %1 MiB.</source>
        <translation>Die Bilddatei ist zu groß. Bitte wählen Sie eine Datei mit höchstens %1 MiB.</translation>
    </message>
</context>
<context>
    <name>KM5x1PersonalizeWidget</name>
    <message>
        <source>&lt;a href=&quot;mainView&quot;&gt;back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mainView&quot;&gt;zurück&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>A unique device name is used to identify each device independently.
We recommend a name related to the model you use it for, e.g. &quot;Falcon 550&quot;.</source>
        <translation>Ein eindeutiger Gerätename unterscheidet jedes Gerät von den anderen.
Wir empfehlen einen Namen, der zum Modell passt, in dem Sie das Gerät einsetzen, z. B. &quot;Falcon 550&quot;.</translation>
    </message>
    <message>
        <source>Device Image</source>
        <translation>Gerätebild</translation>
    </message>
    <message>
        <source>The device image is shown on the left side of the Device Overview tab.</source>
        <translation>Das Gerätebild erscheint links auf der Registerkarte Geräteübersicht.</translation>
    </message>
    <message>
        <source>KM5x1</source>
        <translation>KM5x1</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes Bild</translation>
    </message>
    <message>
        <source>load from file...</source>
        <translation>aus Datei laden...</translation>
    </message>
    <message>
        <source>quenlor Network Cloud Synchronisation</source>
        <translation>Synchronisierung über die quenlor Network Cloud</translation>
    </message>
    <message>
        <source>Device data can be synchronized across multiple installations using the quenlor Network Cloud.</source>
        <translation>Gerätedaten können über die quenlor Network Cloud zwischen mehreren Installationen abgeglichen werden.</translation>
    </message>
    <message>
        <source>use quenlor Network Cloud for this device</source>
        <translation>quenlor Network Cloud für dieses Gerät verwenden</translation>
    </message>
</context>
<context>
    <name>KM5x1PlainView</name>
    <message>
        <source>Serial number %1, hardware %2, firmware %3</source>
        <translation>Seriennummer %1, Hardware %2, Firmware %3</translation>
    </message>
    <message numerus="yes">
        <source>%n parameter(s)</source>
        <translation>
            <numerusform>%n Parameter</numerusform>
            <numerusform>%n Parameter</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KM5x1Recovery</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>KM5x1RecoveryWidget</name>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Recovery Mode</source>
        <translation>Wiederherstellungsmodus</translation>
    </message>
    <message>
        <source>This KM521 is in &quot;Recovery Mode&quot; and thus not working properly.

Please try these steps to get it back to normal operation:
1. Do a power-cycle and check if it works normally again.
2. If you failed to update the firmware, please try updating a second time.

If you fail to get your device back to normal operation, please contact Zorvan&apos;s Customer Support.</source>
        <translation>Dieser KM521 ist im &quot;Wiederherstellungsmodus&quot; und arbeitet daher nicht richtig.

Bitte versuchen Sie folgende Schritte, um ihn wieder in den normalen Betrieb zu bringen:
1. Schalten Sie die Stromversorgung aus und wieder ein und prüfen Sie, ob er wieder normal arbeitet.
2. Wenn eine Firmware-Aktualisierung fehlgeschlagen ist, versuchen Sie die Aktualisierung bitte ein zweites Mal.

Wenn Ihr Gerät danach nicht wieder normal arbeitet, wenden Sie sich bitte an den Kundendienst von Zorvan.</translation>
    </message>
    <message>
        <source>Device Overview</source>
        <translation>Geräteübersicht</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware-Version</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Online Content</source>
        <translation>Online-Inhalte</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>File based Update</source>
        <translation>Aktualisierung aus einer Datei</translation>
    </message>
    <message>
        <source>Since availability of the Online Update functionality, file based updates are deprecated.
If you, nevertheless, received an update file from Zorvan Support, you can upload it to your device using the &quot;Update from file...&quot; button.</source>
        <translation>Seit es die Online-Aktualisierung gibt, sind Aktualisierungen aus einer Datei veraltet.
Wenn Sie dennoch vom Zorvan-Support eine Update-Datei erhalten haben, können Sie sie mit der Schaltfläche &quot;Aus Datei aktualisieren...&quot; auf Ihr Gerät laden.</translation>
    </message>
    <message>
        <source>Update from file...</source>
        <translation>Aus Datei aktualisieren...</translation>
    </message>
</context>
<context>
    <name>KM5x1_FBL_v4</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>KM5x1_FBL_v42</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
</TS>
