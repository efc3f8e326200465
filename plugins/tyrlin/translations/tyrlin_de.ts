<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>TYCompatibilityV1</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYCompatibilityV2</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYCompatibilityWidget</name>
    <message>
        <source>Device Information</source>
        <translation>Geräte Übersicht</translation>
    </message>
    <message>
        <source> Unsupported Firmware</source>
        <translation>Nicht unterstützte Firmware</translation>
    </message>
    <message>
        <source>The firmware on this Tyrlin is not supported by this version of Rotavis.

You have the following possibilities:
1. If you recently updated your device, please check if Rotavis updates are available.
2. Check the &quot;Online Content&quot; section for the latest firmware and update the device with it.</source>
        <translation>Diese Firmware Version wird nicht von Rotavis unterstützt.

Es gibt zwei Möglichkeiten:
1. Wenn vor kurzem ein Firmware Update durchgeführt wurde, dann ist Rotavis möglicherweise veraltet. Prüfe nach, ob ein Rotavis Update verfügbar ist.
2. Sieh nach, ob unten bei den Online Inhalten eine neuere Firmware für den Tyrlin erhältlich ist. Wir empfehlen, das Gerät immer auf dem neusten Stand zu halten.</translation>
    </message>
    <message>
        <source>Device Overview</source>
        <translation>Geräte Info</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Data Layout</source>
        <translation>Daten Version</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Online Content</source>
        <translation>Online Inhalte</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>File based Update</source>
        <translation>Datei basiertes Update</translation>
    </message>
    <message>
        <source>Since availability of the Online Update functionality, file based updates are deprecated.
If you, nevertheless, received an update file from Zorvan Support, you can upload it to your device using the &quot;Update from file...&quot; button.</source>
        <translation>Üblicherweise werden Updates direkt über die Online Inhalte angeboten und heruntergeladen.
Unter Umständen gibt der Zorvan Support aber auch Update Dateien heraus. Diese Dateien können hier eingespielt werden.</translation>
    </message>
    <message>
        <source>Update from file...</source>
        <translation>Update von Datei...</translation>
    </message>
</context>
<context>
    <name>TYPersonalizeView</name>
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
        <translation>Die Bilddatei ist zu groß. Bitte wähle eine Datei mit höchstens %1 MiB.</translation>
    </message>
</context>
<context>
    <name>TYPersonalizeWidget</name>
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
We recommend a name related to the model you use it for, e.g. &quot;Trainer 450&quot;.</source>
        <translation>Ein eindeutiger Gerätename unterscheidet jedes Gerät von den anderen.
Wir empfehlen einen Namen, der zum Modell passt, in dem das Gerät steckt, z. B. &quot;Trainer 450&quot;.</translation>
    </message>
    <message>
        <source>Device Image</source>
        <translation>Gerätebild</translation>
    </message>
    <message>
        <source>The device image is shown on the left side of the Device Overview tab.</source>
        <translation>Das Gerätebild erscheint links auf der Registerkarte Geräte Übersicht.</translation>
    </message>
    <message>
        <source>Tyrlin</source>
        <translation>Tyrlin</translation>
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
    <name>TYRecovery</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>Tyrlin Recovery</source>
        <translation>Tyrlin Recovery Modus</translation>
    </message>
</context>
<context>
    <name>TYRecoveryWidget</name>
    <message>
        <source>Device Information</source>
        <translation>Geräte Übersicht</translation>
    </message>
    <message>
        <source>Device Overview</source>
        <translation>Geräte Info</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Recovery Mode - Important Information</source>
        <translation>Recovery Modus - Wichtige Information</translation>
    </message>
    <message>
        <source>This Tyrlin is in &quot;Recovery Mode&quot; and thus not working properly.

Please try these steps to get it back to normal operation:
1. Do a power-cycle and check if it works normally again.
2. If you failed to update the firmware, please try updating a second time.
3. Access “Online Content” using the &quot;Restore Firmware&quot; and continue from there.

If you fail to get your device back to normal operation, please contact Zorvan&apos;s Customer Support.</source>
        <translation>Der Tyrlin befindet sich im &quot;Recovery Modus&quot; und scheint nicht korrekt zu funktionieren.

Bitte versuche folgende Schritte, um das Gerät wieder in Betriebsbereitschaft zu versetzen:
1. Schalte es aus und wieder ein.
2. Falls das Gerät wieder im Recovery Modus hängen bleibt, versuche durch Klick auf die Schaltfläche unten eine &quot;Restore Firmware&quot; auf das Gerät zu laden.
3. Mit der &quot;Restore Firmware&quot; sollte es möglich sein, auf die Online Inhalte zuzugreifen. Versuche damit ein Firmware Update (erneut?) einzuspielen.

Falls sich das Gerät nicht mehr Zurücksetzen lässt, wende Dich an den Zorvan Support.</translation>
    </message>
    <message>
        <source>Restore Firmware</source>
        <translation>Restore Firmware</translation>
    </message>
    <message>
        <source>You need the serial number of this device to access “Online Content”. Since this is not possible in Recovery Mode you need to restore the device using the &quot;Restore Firmware&quot; first.
The &quot;Restore Firmware&quot; preserves all your settings, but allows a more sophisticated communication with the device.</source>
        <translation>Um eine gültige Firmware über die Online Inhalte laden zu können wird eine Seriennummer benötigt. Da diese im Recovery Modus nicht ausgelesen werden kann, muss eine spezielle &quot;Restore Firmware&quot; auf das Gerät geladen werden.
Die &quot;Restore Firmware&quot; ändert nichts an den Geräte Einstellungen, ist aber für eine bessere Gerätekommunikation unbedingt erforderlich.</translation>
    </message>
    <message>
        <source>Restore device using &quot;Restore Firmware&quot;...</source>
        <translation>Lade die &quot;Restore Firmware&quot;...</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <source>File based Update</source>
        <translation>Datei basiertes Update</translation>
    </message>
    <message>
        <source>Since availability of the Online Update functionality, file based updates are deprecated.
If you, nevertheless, received an update file from Zorvan Support, you can upload it to your device using the &quot;Update from file...&quot; button.</source>
        <translation>Üblicherweise werden Updates direkt über die Online Inhalte angeboten und heruntergeladen.
Unter Umständen gibt der Zorvan Support aber auch Update Dateien heraus. Diese Dateien können hier eingespielt werden.</translation>
    </message>
    <message>
        <source>Update from file...</source>
        <translation>Update von Datei...</translation>
    </message>
</context>
<context>
    <name>TYV3CustomControlBehaveView</name>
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
    <name>TYV3CustomControlBehaveWidget</name>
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
        <source>Value: 0 - 125 (default: 35)</source>
        <translation>Wert: 0 - 125 (Vorgabe: 35)</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Drehrate</translation>
    </message>
    <message>
        <source>Value: 10 - 125 (default: 75)</source>
        <translation>Wert: 10 - 125 (Vorgabe: 75)</translation>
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
        <source>Value: 0 - 125 (default: 45)</source>
        <translation>Wert: 0 - 125 (Vorgabe: 45)</translation>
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
    <name>TYv3CustomSwashplateMixerView</name>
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
    <name>TYv3CustomSwashplateMixerWidget</name>
    <message>
        <source>Basic Settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Servo 2</source>
        <translation>Servo 2</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Servo 1</source>
        <translation>Servo 1</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Mixing Type</source>
        <translation>Mischart</translation>
    </message>
    <message>
        <source>Servo 3</source>
        <translation>Servo 3</translation>
    </message>
    <message>
        <source>eCCPM</source>
        <translation>eCCPM</translation>
    </message>
    <message>
        <source>mCCPM</source>
        <translation>mCCPM</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Phase angle</source>
        <translation>Phasenwinkel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Choosing a preset and using the phase angle adjuster will automatically fill out the custom swash mix setup below by one mouse click. Please note the system will not be able to detect the selected preset from the actual values if you come back here later!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Eine Voreinstellung und der Phasenwinkel füllen die eigene Taumelscheibenmischung unten mit einem Mausklick aus. Bitte beachten: Kommen Sie später hierher zurück, kann das System die gewählte Voreinstellung nicht aus den aktuellen Werten erkennen!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Setup: Custom Swashplate Mixer</source>
        <translation>Setup: Eigener Taumelscheibenmischer</translation>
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
        <source>&lt;a href=&quot;mainView&quot;&gt;back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mainView&quot;&gt;zurück&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>TYv3CustomZizezodView</name>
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
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
</context>
<context>
    <name>TYv3CustomZizezodWidget</name>
    <message>
        <source>&lt;a href=&quot;mainView&quot;&gt;back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mainView&quot;&gt;zurück&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Parameter: Custom Tail - Torque Precompensation (ZizeZOD)</source>
        <translation>Parameter: Eigene Heck-Drehmomentvorsteuerung (ZizeZOD)</translation>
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
        <source>Direction</source>
        <translation>Drehrichtung</translation>
    </message>
    <message>
        <source>Reaction to cyclic input</source>
        <translation>Reaktion auf Zyklikeingaben</translation>
    </message>
    <message>
        <source>Reaction to collective input</source>
        <translation>Reaktion auf Pitcheingaben</translation>
    </message>
    <message>
        <source>Asymmetry</source>
        <translation>Asymmetrie</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>ZizeZod Settings</source>
        <translation>ZizeZod-Einstellungen</translation>
    </message>
</context>
<context>
    <name>TYv3Device</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYv3MainWidget</name>
    <message>
        <source>Update Notice</source>
        <translation>Aktualisierungshinweis</translation>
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
        <source>Save Changes Automatically</source>
        <translation>Änderungen automatisch speichern</translation>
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
    <name>TyrlinDriverCfgWidget</name>
    <message>
        <source>Tyrlin Plugin</source>
        <translation>Tyrlin Plugin</translation>
    </message>
    <message>
        <source>Serial Port Control</source>
        <translation>Serielle Schnittstelle(n)</translation>
    </message>
    <message>
        <source>The TYRLIN Plugin will steadily check the selected serial ports if there are any valid devices connected.
If you have fixed peripheral components (e.g. Modem, etc.) you can exclude the corresponding ports from discovery in order to prevent these devices from blocking the discovery process.</source>
        <translation>Das TYRLIN Plugin sucht fortwährend nach an den seriellen Schnittstellen angeschlossenen Geräten.
Fest angeschlossene Peripheriegeräte (z. B. Modem) können von der Suche ausgeschlossen werden, damit sie die Suche nicht blockieren.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>By default devices are searched on all ports.
Here you can exclude ports or you can restrict device discovery only on several specific ports.</source>
        <translation>Standardmäßig sucht Rotavis auf allen verfügbaren Anschlüssen nach Tyrlin Geräten.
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
        <translation>Bestimmt ob bei neu hinzugefügten Geräten das automatische Speichern standardmäßig aktiviert ist.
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
</TS>
