<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TYPlusCompatibilityWidget</name>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source> Unsupported Firmware</source>
        <translation> Nicht unterstützte Firmware</translation>
    </message>
    <message>
        <source>The firmware on this Tyrlin Plus (HD) is not supported by this version of Rotavis.

You have the following possibilities:
1. If you recently updated your device, please check if Rotavis updates are available.
2. Check the &quot;Online Content&quot; section for the latest firmware and update the device with it.</source>
        <translation>Die Firmware dieses Tyrlin Plus (HD) wird von dieser Version von Rotavis nicht unterstützt.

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
    <name>TYPlusCustomControlBehaveView</name>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>Ausstehend</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>TYPlusCustomControlBehaveWidget</name>
    <message>
        <source>&lt;a href=&quot;mainView&quot;&gt;back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mainView&quot;&gt;zurück&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Parameter: Control Behavior</source>
        <translation>Parameter: Steuerverhalten</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Control Behavior Settings</source>
        <translation>Einstellungen des Steuerverhaltens</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Expo</source>
        <translation>Exponential</translation>
    </message>
    <message>
        <source>Value: 0 - 125 (default: 30)</source>
        <translation>Wert: 0 - 125 (Vorgabe: 30)</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Drehrate</translation>
    </message>
    <message>
        <source>Value: 10 - 125 (default: 85)</source>
        <translation>Wert: 10 - 125 (Vorgabe: 85)</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Heck</translation>
    </message>
    <message>
        <source>Value: 0 - 125 (default: 50)</source>
        <translation>Wert: 0 - 125 (Vorgabe: 50)</translation>
    </message>
    <message>
        <source>Value: 10 - 125 (default: 80)</source>
        <translation>Wert: 10 - 125 (Vorgabe: 80)</translation>
    </message>
    <message>
        <source>Collective</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Value: -50 - 50 (default: 5)</source>
        <translation>Wert: -50 - 50 (Vorgabe: 5)</translation>
    </message>
</context>
<context>
    <name>TYPlusMainWidget</name>
    <message>
        <source>Update Notice</source>
        <translation>Hinweis zur Aktualisierung</translation>
    </message>
    <message>
        <source>Firmware Update Available</source>
        <translation>Firmware-Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>We strongly recommend updating this device to the latest firmware.</source>
        <translation>Wir empfehlen dringend, dieses Gerät auf die neueste Firmware zu aktualisieren.</translation>
    </message>
    <message>
        <source>Save changes automatically:</source>
        <translation>Änderungen automatisch speichern:</translation>
    </message>
    <message>
        <source>Modifications:</source>
        <translation>Änderungen:</translation>
    </message>
    <message>
        <source>Save now</source>
        <translation>Jetzt speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>TYPlusPersonalizeView</name>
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
    <message>
        <source>The file is not a picture. Please choose a picture file.</source>
        <translation>Die Datei ist kein Bild. Bitte wählen Sie eine Bilddatei.</translation>
    </message>
</context>
<context>
    <name>TYPlusPersonalizeWidget</name>
    <message>
        <source>&lt;a href=&quot;mainView&quot;&gt;back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mainView&quot;&gt;zurück&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Personalize your Tyrlin Plus</source>
        <translation>Ihr Tyrlin Plus personalisieren</translation>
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
We recommend choosing a name related to the model the device is used for, e.g. &quot;Falcon 550&quot;.</source>
        <translation>Ein eindeutiger Gerätename unterscheidet jedes Gerät von den anderen.
Wir empfehlen einen Namen, der zum Modell passt, in dem das Gerät fliegt, z. B. &quot;Falcon 550&quot;.</translation>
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
        <source>Tyrlin Plus</source>
        <translation>Tyrlin Plus</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes Bild</translation>
    </message>
    <message>
        <source>load from file...</source>
        <translation>aus Datei laden...</translation>
    </message>
</context>
<context>
    <name>TYPlusRecoveryWidget</name>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>Recovery Mode</source>
        <translation>Wiederherstellungsmodus</translation>
    </message>
    <message>
        <source>This Tyrlin Plus (HD) is in &quot;Recovery Mode&quot; and thus not working properly.

Please try these steps to get it back to normal operation:
1. Do a power-cycle and check if it works normally again.
2. If you failed to update the firmware, please try updating a second time.

If you fail to get your device back to normal operation, please contact Zorvan&apos;s Customer Support.</source>
        <translation>Dieser Tyrlin Plus (HD) ist im &quot;Wiederherstellungsmodus&quot; und arbeitet daher nicht richtig.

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
</TS>
