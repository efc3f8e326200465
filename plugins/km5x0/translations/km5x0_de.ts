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
    <name>KM5x0CompatibilityWidget</name>
    <message>
        <source>Device Information</source>
        <translation>Geräte Übersicht</translation>
    </message>
    <message>
        <source> Unsupported Firmware</source>
        <translation>Nicht unterstützte Firmware</translation>
    </message>
    <message>
        <source>The firmware on this KM5x0 is not supported by this version of Rotavis.

You have the following possibilities:
1. If you recently updated your device, please check if Rotavis updates are available.
2. Check the &quot;Online Content&quot; section for the latest firmware and update the device with it.</source>
        <translation>Diese Firmware Version wird nicht von Rotavis unterstützt.

Es gibt zwei Möglichkeiten:
1. Wenn vor kurzem ein Firmware Update durchgeführt wurde, dann ist Rotavis möglicherweise veraltet. Prüfen nach, ob ein Rotavis Update verfügbar ist.
2. Sieh nach, ob unten bei den Online Inhalten eine neuere Firmware für den KM520/KM530 erhältlich ist. Wir empfehlen, das Gerät immer auf dem neusten Stand zu halten.</translation>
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
    <name>KM5x0DriverCfgWidget</name>
    <message>
        <source>Serial Port Control</source>
        <translation>Serielle Schnittstelle(n)</translation>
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
    <message>
        <source>KM520 / KM530 Plugin</source>
        <translation>KM520 / KM530 Plugin</translation>
    </message>
    <message>
        <source>The KM520 / KM530 Plugin will steadily check the selected serial ports if there are any valid devices connected.
If you have fixed peripheral components (e.g. Modem, etc.) you can exclude the corresponding ports from discovery in order to prevent these devices from blocking the discovery process.</source>
        <translation>Das KM520 / KM530 Plugin sucht fortwährend nach an den seriellen Schnittstellen angeschlossenen Geräten.
Fest angeschlossene Peripheriegeräte (z. B. Modem) können von der Suche ausgeschlossen werden, damit sie die Suche nicht blockieren.</translation>
    </message>
</context>
<context>
    <name>KM5x0FBLCustomControlBehaveWidget</name>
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
    <name>KM5x0FBLCustomSwashMixWidget</name>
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
        <source>Servo 1</source>
        <translation>Servo 1</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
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
    <name>KM5x0FBLCustomZizezodWidget</name>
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
    <name>KM5x0FBLMainWidget</name>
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
        <source>Modifications:</source>
        <translation>Änderungen:</translation>
    </message>
    <message>
        <source>Save now</source>
        <translation>Jetzt speichern</translation>
    </message>
    <message>
        <source>Save Changes Automatically</source>
        <translation>Änderungen automatisch speichern</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
<context>
    <name>KM5x0FBLv3EasySetupWidget</name>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;personalizeDevice&quot;&gt;Personalize this device&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;personalizeDevice&quot;&gt;Dieses Gerät personalisieren&lt;/A&gt;</translation>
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
        <source>Data Layout</source>
        <translation>Datenlayout</translation>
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
        <source>Setup Overview</source>
        <translation>Setupübersicht</translation>
    </message>
    <message>
        <source>Status-LED</source>
        <translation>Status-LED</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>red flashing</source>
        <translation>rot blinkend</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue flashing</source>
        <translation>blau blinkend</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mounting orientation&lt;/b&gt;</source>
        <translation>&lt;b&gt;Einbaulage&lt;/b&gt;</translation>
    </message>
    <message>
        <source>upright (vertical)</source>
        <translation>aufrecht (senkrecht)</translation>
    </message>
    <message>
        <source>flat (horizontal)*</source>
        <translation>flach (waagerecht)*</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Swashplate servo - &lt;b&gt;frequency&lt;/b&gt;</source>
        <translation>Taumelscheibenservos - &lt;b&gt;Frequenz&lt;/b&gt;</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>50 Hz*</source>
        <translation>50 Hz*</translation>
    </message>
    <message>
        <source>65 Hz</source>
        <translation>65 Hz</translation>
    </message>
    <message>
        <source>120 Hz</source>
        <translation>120 Hz</translation>
    </message>
    <message>
        <source>165 Hz</source>
        <translation>165 Hz</translation>
    </message>
    <message>
        <source>200 Hz</source>
        <translation>200 Hz</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Tail servo - &lt;b&gt;center position pulse length&lt;/b&gt;</source>
        <translation>Heckservo - &lt;b&gt;Impulslänge der Mittelstellung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>  us</source>
        <translation>  us</translation>
    </message>
    <message>
        <source>960 us</source>
        <translation>960 us</translation>
    </message>
    <message>
        <source>760 us</source>
        <translation>760 us</translation>
    </message>
    <message>
        <source>1520 us*</source>
        <translation>1520 us*</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Tail servo - &lt;b&gt;frequency&lt;/b&gt;</source>
        <translation>Heckservo - &lt;b&gt;Frequenz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>270 Hz</source>
        <translation>270 Hz</translation>
    </message>
    <message>
        <source>333 Hz</source>
        <translation>333 Hz</translation>
    </message>
    <message>
        <source>560 Hz</source>
        <translation>560 Hz</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Tail servo - &lt;b&gt;rotor endpoints&lt;/b&gt;</source>
        <translation>Heckservo - &lt;b&gt;Endpunkte des Rotors&lt;/b&gt;</translation>
    </message>
    <message>
        <source>tail stick - move to right endpoint and wait / left endpoint and wait</source>
        <translation>Heckknüppel - zum rechten Endpunkt bewegen und warten / linken Endpunkt und warten</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Tail - &lt;b&gt;sensor direction&lt;/b&gt;</source>
        <translation>Heck - &lt;b&gt;Sensorrichtung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>normal*</source>
        <translation>normal*</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;servo centering&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Servomitten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>reference position</source>
        <translation>Bezugsposition</translation>
    </message>
    <message>
        <source>CH1 center pos.</source>
        <translation>Mitte CH1</translation>
    </message>
    <message>
        <source>CH2 center pos.</source>
        <translation>Mitte CH2</translation>
    </message>
    <message>
        <source>CH3 center pos.</source>
        <translation>Mitte CH3</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;mixer&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Mischer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customSwashplateMixer&quot;&gt;Custom&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;customSwashplateMixer&quot;&gt;Eigene&lt;/A&gt;</translation>
    </message>
    <message>
        <source>Define your own preset!</source>
        <translation>Eigene Vorgabe festlegen!</translation>
    </message>
    <message>
        <source>mechanical</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>120°*</source>
        <translation>120°*</translation>
    </message>
    <message>
        <source>140°</source>
        <translation>140°</translation>
    </message>
    <message>
        <source>140° (1=1)</source>
        <translation>140° (1=1)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;servo directions&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Servorichtungen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>nor | rev | rev</source>
        <translation>nor | rev | rev</translation>
    </message>
    <message>
        <source>nor | nor | rev*</source>
        <translation>nor | nor | rev*</translation>
    </message>
    <message>
        <source>nor | rev | nor</source>
        <translation>nor | rev | nor</translation>
    </message>
    <message>
        <source>nor | nor | nor</source>
        <translation>nor | nor | nor</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;cyclic pitch geometry&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;zyklische Pitchgeometrie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>aileron stick – adjust 6° cyclic pitch on the roll axis (blades aligned with fuselage)</source>
        <translation>Rollknüppel – 6° zyklischen Pitch auf der Rollachse einstellen (Blätter längs zum Rumpf)</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>&lt;b&gt;Collective pitch range&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitchbereich&lt;/b&gt;</translation>
    </message>
    <message>
        <source>collective stick on max and min position and use tail stick to adjust desired pitch</source>
        <translation>Pitchknüppel auf Maximum und Minimum, gewünschten Pitch mit dem Heckknüppel einstellen</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;cyclic limit&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;zyklische Begrenzung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>move aileron, elevator and pitch sticks – adjust max limits with tail stick</source>
        <translation>Roll-, Nick- und Pitchknüppel bewegen – Höchstgrenzen mit dem Heckknüppel einstellen</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;sensor directions&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Sensorrichtungen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>rev | rev</source>
        <translation>rev | rev</translation>
    </message>
    <message>
        <source>rev | nor</source>
        <translation>rev | nor</translation>
    </message>
    <message>
        <source>nor | rev</source>
        <translation>nor | rev</translation>
    </message>
    <message>
        <source>nor | nor*</source>
        <translation>nor | nor*</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pirouette optimization direction&lt;/b&gt;</source>
        <translation>&lt;b&gt;Richtung der Pirouettenoptimierung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>* factory default setting</source>
        <translation>* Werkseinstellung</translation>
    </message>
    <message>
        <source>Parameter Overview</source>
        <translation>Parameterübersicht</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;cyclic center adjustment&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Mittenabgleich zyklisch&lt;/b&gt;</translation>
    </message>
    <message>
        <source>aileron and elevator stick – reset with tail stick</source>
        <translation>Roll- und Nickknüppel – mit dem Heckknüppel zurücksetzen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control behavior&lt;/b&gt;</source>
        <translation>&lt;b&gt;Steuerverhalten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customZizezod&quot;&gt;Custom&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;customZizezod&quot;&gt;Eigene&lt;/A&gt;</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;75&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;65&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;75&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;75&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;65&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;75&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;35&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;75&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;45&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;80&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;35&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;75&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;45&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;80&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>sport*</source>
        <translation>sport*</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;35&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;35&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>pro</source>
        <translation>pro</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;5&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;5&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>transmitter</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;pitching up behavior&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Aufbäumverhalten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>very low</source>
        <translation>sehr niedrig</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>medium*</source>
        <translation>mittel*</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>sehr hoch</translation>
    </message>
    <message>
        <source>Tail - &lt;b&gt;HeadingLock gain&lt;/b&gt;</source>
        <translation>Heck - &lt;b&gt;HeadingLock-Empfindlichkeit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stick deadband&lt;/b&gt;</source>
        <translation>&lt;b&gt;Knüppeltotzone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Vorgabe 1</translation>
    </message>
    <message>
        <source>Preset 2*</source>
        <translation>Vorgabe 2*</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Vorgabe 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Vorgabe 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Vorgabe 5</translation>
    </message>
    <message>
        <source>Tail - &lt;b&gt;torque precompensation (ZizeZOD)&lt;/b&gt;</source>
        <translation>Heck - &lt;b&gt;Drehmomentvorsteuerung (ZizeZOD)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>off*</source>
        <translation>aus*</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;8&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Thrust&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;8&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Pitch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>low - nor</source>
        <translation>niedrig - nor</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Thrust&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Pitch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>high - nor</source>
        <translation>hoch - nor</translation>
    </message>
    <message>
        <source>low - rev</source>
        <translation>niedrig - rev</translation>
    </message>
    <message>
        <source>high - rev</source>
        <translation>hoch - rev</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic response&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Reaktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>slightly increased</source>
        <translation>leicht erhöht</translation>
    </message>
    <message>
        <source>increased</source>
        <translation>erhöht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch boost&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitch-Boost&lt;/b&gt;</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>Backup/Restore</source>
        <translation>Sichern/Wiederherstellen</translation>
    </message>
    <message>
        <source>Backup &amp; Restore</source>
        <translation>Sichern &amp; Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore Points</source>
        <translation>Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Create New Restore Point...</source>
        <translation>Neuen Wiederherstellungspunkt anlegen...</translation>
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
    <message>
        <source>RnD</source>
        <translation>RnD</translation>
    </message>
    <message>
        <source>Research &amp; Development</source>
        <translation>Forschung &amp; Entwicklung</translation>
    </message>
    <message>
        <source>Development Usage Only</source>
        <translation>Nur für die Entwicklung</translation>
    </message>
    <message>
        <source>Device Init Code</source>
        <translation>Init-Code des Geräts</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset to Application</source>
        <translation>Neustart in die Anwendung</translation>
    </message>
    <message>
        <source>Reset to Bootloader</source>
        <translation>Neustart in den Bootloader</translation>
    </message>
    <message>
        <source>Reset with Factory Defaults</source>
        <translation>Neustart mit Werkseinstellungen</translation>
    </message>
    <message>
        <source>EEPROM</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>KM5x0FBLv4EasySetupWidget</name>
    <message>
        <source>Device Information</source>
        <translation>Geräteinformationen</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;personalizeDevice&quot;&gt;Personalize this device&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;personalizeDevice&quot;&gt;Dieses Gerät personalisieren&lt;/A&gt;</translation>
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
        <source>Data Layout</source>
        <translation>Datenlayout</translation>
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
        <source>Setup Overview</source>
        <translation>Setupübersicht</translation>
    </message>
    <message>
        <source>Status-LED</source>
        <translation>Status-LED</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>red flashing</source>
        <translation>rot blinkend</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue flashing</source>
        <translation>blau blinkend</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>&lt;b&gt;Mounting orientation&lt;/b&gt;</source>
        <translation>&lt;b&gt;Einbaulage&lt;/b&gt;</translation>
    </message>
    <message>
        <source>upright (vertical)</source>
        <translation>aufrecht (senkrecht)</translation>
    </message>
    <message>
        <source>flat (horizontal)*</source>
        <translation>flach (waagerecht)*</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Swashplate servo - &lt;b&gt;frequency&lt;/b&gt;</source>
        <translation>Taumelscheibenservos - &lt;b&gt;Frequenz&lt;/b&gt;</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>50 Hz*</source>
        <translation>50 Hz*</translation>
    </message>
    <message>
        <source>65 Hz</source>
        <translation>65 Hz</translation>
    </message>
    <message>
        <source>120 Hz</source>
        <translation>120 Hz</translation>
    </message>
    <message>
        <source>165 Hz</source>
        <translation>165 Hz</translation>
    </message>
    <message>
        <source>200 Hz</source>
        <translation>200 Hz</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Tail servo - &lt;b&gt;center position pulse length&lt;/b&gt;</source>
        <translation>Heckservo - &lt;b&gt;Impulslänge der Mittelstellung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>  us</source>
        <translation>  us</translation>
    </message>
    <message>
        <source>960 us</source>
        <translation>960 us</translation>
    </message>
    <message>
        <source>760 us</source>
        <translation>760 us</translation>
    </message>
    <message>
        <source>1520 us*</source>
        <translation>1520 us*</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Tail servo - &lt;b&gt;frequency&lt;/b&gt;</source>
        <translation>Heckservo - &lt;b&gt;Frequenz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>270 Hz</source>
        <translation>270 Hz</translation>
    </message>
    <message>
        <source>333 Hz</source>
        <translation>333 Hz</translation>
    </message>
    <message>
        <source>560 Hz</source>
        <translation>560 Hz</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Tail servo - &lt;b&gt;rotor endpoints&lt;/b&gt;</source>
        <translation>Heckservo - &lt;b&gt;Endpunkte des Rotors&lt;/b&gt;</translation>
    </message>
    <message>
        <source>tail stick - move to right endpoint and wait / left endpoint and wait</source>
        <translation>Heckknüppel - zum rechten Endpunkt bewegen und warten / linken Endpunkt und warten</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Tail - &lt;b&gt;sensor direction&lt;/b&gt;</source>
        <translation>Heck - &lt;b&gt;Sensorrichtung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>normal*</source>
        <translation>normal*</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;servo centering&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Servomitten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>reference position</source>
        <translation>Bezugsposition</translation>
    </message>
    <message>
        <source>CH1 center pos.</source>
        <translation>Mitte CH1</translation>
    </message>
    <message>
        <source>CH2 center pos.</source>
        <translation>Mitte CH2</translation>
    </message>
    <message>
        <source>CH3 center pos.</source>
        <translation>Mitte CH3</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;mixer&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Mischer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customSwashplateMixer&quot;&gt;Custom&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;customSwashplateMixer&quot;&gt;Eigene&lt;/A&gt;</translation>
    </message>
    <message>
        <source>Define your own preset!</source>
        <translation>Eigene Vorgabe festlegen!</translation>
    </message>
    <message>
        <source>mechanical</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>120°*</source>
        <translation>120°*</translation>
    </message>
    <message>
        <source>140°</source>
        <translation>140°</translation>
    </message>
    <message>
        <source>140° (1=1)</source>
        <translation>140° (1=1)</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;servo directions&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Servorichtungen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>nor | rev | rev</source>
        <translation>nor | rev | rev</translation>
    </message>
    <message>
        <source>nor | nor | rev*</source>
        <translation>nor | nor | rev*</translation>
    </message>
    <message>
        <source>nor | rev | nor</source>
        <translation>nor | rev | nor</translation>
    </message>
    <message>
        <source>nor | nor | nor</source>
        <translation>nor | nor | nor</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;cyclic pitch geometry&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;zyklische Pitchgeometrie&lt;/b&gt;</translation>
    </message>
    <message>
        <source>aileron stick – adjust 6° cyclic pitch on the roll axis (blades aligned with fuselage)</source>
        <translation>Rollknüppel – 6° zyklischen Pitch auf der Rollachse einstellen (Blätter längs zum Rumpf)</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>&lt;b&gt;Collective pitch range&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitchbereich&lt;/b&gt;</translation>
    </message>
    <message>
        <source>collective stick on max and min position and use tail stick to adjust desired pitch</source>
        <translation>Pitchknüppel auf Maximum und Minimum, gewünschten Pitch mit dem Heckknüppel einstellen</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;cyclic limit&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;zyklische Begrenzung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>move aileron, elevator and pitch sticks – adjust max limits with tail stick</source>
        <translation>Roll-, Nick- und Pitchknüppel bewegen – Höchstgrenzen mit dem Heckknüppel einstellen</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;sensor directions&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Sensorrichtungen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>rev | rev</source>
        <translation>rev | rev</translation>
    </message>
    <message>
        <source>rev | nor</source>
        <translation>rev | nor</translation>
    </message>
    <message>
        <source>nor | rev</source>
        <translation>nor | rev</translation>
    </message>
    <message>
        <source>nor | nor*</source>
        <translation>nor | nor*</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pirouette optimization direction&lt;/b&gt;</source>
        <translation>&lt;b&gt;Richtung der Pirouettenoptimierung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>* factory default setting</source>
        <translation>* Werkseinstellung</translation>
    </message>
    <message>
        <source>Governor Setup Overview</source>
        <translation>Governor-Setupübersicht</translation>
    </message>
    <message>
        <source>purple flashing</source>
        <translation>violett blinkend</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Governor&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Governor&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Sensor Test Mode&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Sensortestmodus&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Each time the RPM Sensor is triggered the Status LED will turn RED, indicating that the sensor is detecting cranckshaft rotation.</source>
        <translation>Bei jedem Auslösen des Drehzahlsensors leuchtet die Status-LED ROT: Der Sensor erkennt die Drehung der Kurbelwelle.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting the &lt;span style=&quot; font-weight:600;&quot;&gt;Throttle Low Point&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Einstellen des &lt;span style=&quot; font-weight:600;&quot;&gt;Leerlaufpunkts&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The Status LED will turn Solid Blue when the receiver detects a valid low throttle point.</source>
        <translation>Die Status-LED leuchtet dauerhaft blau, wenn der Empfänger einen gültigen Leerlaufpunkt erkennt.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting the &lt;span style=&quot; font-weight:600;&quot;&gt;Throttle High Point&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Einstellen des &lt;span style=&quot; font-weight:600;&quot;&gt;Vollgaspunkts&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>The Status LED will turn Solid Blue when the receiver detects a valid high throttle point.</source>
        <translation>Die Status-LED leuchtet dauerhaft blau, wenn der Empfänger einen gültigen Vollgaspunkt erkennt.</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Activation Points Test&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Test der Aktivierungspunkte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Please refer to the manual for test and verification of the Governor&apos;s Activation Points for Throttle and RPM channel</source>
        <translation>Test und Prüfung der Aktivierungspunkte des Governors für Gas- und Drehzahlkanal: siehe Handbuch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;RPM Prescaler&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Drehzahlteiler&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Gear Ratio&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Untersetzung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>off*</source>
        <translation>aus*</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>divide by 2</source>
        <translation>durch 2</translation>
    </message>
    <message>
        <source>divide by 3</source>
        <translation>durch 3</translation>
    </message>
    <message>
        <source>divide by 4</source>
        <translation>durch 4</translation>
    </message>
    <message>
        <source>divide by 5</source>
        <translation>durch 5</translation>
    </message>
    <message>
        <source>divide by 6</source>
        <translation>durch 6</translation>
    </message>
    <message>
        <source>divide by 7</source>
        <translation>durch 7</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Parameter Overview</source>
        <translation>Parameterübersicht</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;cyclic center adjustment&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Mittenabgleich zyklisch&lt;/b&gt;</translation>
    </message>
    <message>
        <source>aileron and elevator stick – reset with tail stick</source>
        <translation>Roll- und Nickknüppel – mit dem Heckknüppel zurücksetzen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control behavior&lt;/b&gt;</source>
        <translation>&lt;b&gt;Steuerverhalten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customZizezod&quot;&gt;Custom&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;customZizezod&quot;&gt;Eigene&lt;/A&gt;</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;75&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;65&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;75&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;75&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;65&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;75&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;35&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;75&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;45&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;80&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;35&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;75&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;45&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;80&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>sport*</source>
        <translation>sport*</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;35&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;35&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>pro</source>
        <translation>pro</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;5&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
&lt;/colgroup&gt;  &lt;tr&gt;
    &lt;th&gt;&lt;/th&gt;
    &lt;th&gt;Expo&lt;/th&gt;
    &lt;th&gt;Rate&lt;/th&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;5&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>transmitter</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;pitching up behavior&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Aufbäumverhalten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>very low</source>
        <translation>sehr niedrig</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>medium*</source>
        <translation>mittel*</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>sehr hoch</translation>
    </message>
    <message>
        <source>Tail - &lt;b&gt;HeadingLock gain&lt;/b&gt;</source>
        <translation>Heck - &lt;b&gt;HeadingLock-Empfindlichkeit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stick deadband&lt;/b&gt;</source>
        <translation>&lt;b&gt;Knüppeltotzone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Vorgabe 1</translation>
    </message>
    <message>
        <source>Preset 2*</source>
        <translation>Vorgabe 2*</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Vorgabe 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Vorgabe 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Vorgabe 5</translation>
    </message>
    <message>
        <source>Tail - &lt;b&gt;torque precompensation (ZizeZOD)&lt;/b&gt;</source>
        <translation>Heck - &lt;b&gt;Drehmomentvorsteuerung (ZizeZOD)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;8&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Thrust&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;8&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Pitch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>low - nor</source>
        <translation>niedrig - nor</translation>
    </message>
    <message>
        <source>&lt;table border=&quot;0&quot;&gt;
  &lt;tr&gt;
    &lt;th&gt;Cyclic&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Thrust&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation>&lt;table border=&quot;0&quot;&gt;
  &lt;tr&gt;
    &lt;th&gt;Zyklisch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Pitch&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>high - nor</source>
        <translation>hoch - nor</translation>
    </message>
    <message>
        <source>low - rev</source>
        <translation>niedrig - rev</translation>
    </message>
    <message>
        <source>high - rev</source>
        <translation>hoch - rev</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic response&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Reaktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>slightly increased</source>
        <translation>leicht erhöht</translation>
    </message>
    <message>
        <source>increased</source>
        <translation>erhöht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch boost&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitch-Boost&lt;/b&gt;</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Governor - &lt;span style=&quot; font-weight:600;&quot;&gt;Throttle Response (unloaded)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Governor - &lt;span style=&quot; font-weight:600;&quot;&gt;Gasannahme (ohne Last)&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>moderate</source>
        <translation>gemäßigt</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <source>aggressive</source>
        <translation>aggressiv</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Governor - &lt;span style=&quot; font-weight:600;&quot;&gt;Initial RPM Spool-Up Rate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Governor - &lt;span style=&quot; font-weight:600;&quot;&gt;Anfängliche Hochlaufrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50 RPM/s</source>
        <translation>50 U/min/s</translation>
    </message>
    <message>
        <source>100 RPM/s*</source>
        <translation>100 U/min/s*</translation>
    </message>
    <message>
        <source>200 RPM/s</source>
        <translation>200 U/min/s</translation>
    </message>
    <message>
        <source>300 RPM/s</source>
        <translation>300 U/min/s</translation>
    </message>
    <message>
        <source>400 RPM/s</source>
        <translation>400 U/min/s</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Governor - &lt;span style=&quot; font-weight:600;&quot;&gt;Bailout Function&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Governor - &lt;span style=&quot; font-weight:600;&quot;&gt;Bailout-Funktion&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Sanft</translation>
    </message>
    <message>
        <source>Normal*</source>
        <translation>Normal*</translation>
    </message>
    <message>
        <source>Increased</source>
        <translation>Erhöht</translation>
    </message>
    <message>
        <source>Heavy</source>
        <translation>Stark</translation>
    </message>
    <message>
        <source>Backup/Restore</source>
        <translation>Sichern/Wiederherstellen</translation>
    </message>
    <message>
        <source>Backup &amp; Restore</source>
        <translation>Sichern &amp; Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore Points</source>
        <translation>Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>Create New Restore Point...</source>
        <translation>Neuen Wiederherstellungspunkt anlegen...</translation>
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
    <message>
        <source>RnD</source>
        <translation>RnD</translation>
    </message>
    <message>
        <source>Research &amp; Development</source>
        <translation>Forschung &amp; Entwicklung</translation>
    </message>
    <message>
        <source>Development Usage Only</source>
        <translation>Nur für die Entwicklung</translation>
    </message>
    <message>
        <source>Device Init Code</source>
        <translation>Init-Code des Geräts</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset to Application</source>
        <translation>Neustart in die Anwendung</translation>
    </message>
    <message>
        <source>Reset to Bootloader</source>
        <translation>Neustart in den Bootloader</translation>
    </message>
    <message>
        <source>Reset with Factory Defaults</source>
        <translation>Neustart mit Werkseinstellungen</translation>
    </message>
    <message>
        <source>EEPROM</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
</context>
<context>
    <name>KM5x0PersonalizeView</name>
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
    <name>KM5x0PersonalizeWidget</name>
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
        <translation>Das Gerätebild erscheint links auf der Registerkarte Geräteübersicht.</translation>
    </message>
    <message>
        <source>KM520</source>
        <translation>KM520</translation>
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
        <source>Quenlor Network Cloud Synchronisation</source>
        <translation>Synchronisierung über die Quenlor Network Cloud</translation>
    </message>
    <message>
        <source>Device data can be synchronized across multiple installations using the Quenlor Network Cloud.</source>
        <translation>Gerätedaten können über die Quenlor Network Cloud zwischen mehreren Installationen abgeglichen werden.</translation>
    </message>
    <message>
        <source>use Quenlor Network Cloud for this device</source>
        <translation>Quenlor Network Cloud für dieses Gerät verwenden</translation>
    </message>
</context>
<context>
    <name>KM5x0Recovery</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 an %2</translation>
    </message>
    <message>
        <source>KM5x0 Recovery</source>
        <translation>KM520/KM530 Recovery Modus</translation>
    </message>
</context>
<context>
    <name>KM5x0RecoveryWidget</name>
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
        <source>This KM5x0 is in &quot;Recovery Mode&quot; and thus not working properly.

Please try these steps to get it back to normal operation:
1. Do a power-cycle and check if it works normally again.
2. If you failed to update the firmware, please try updating a second time.
3. Access “Online Content” using the &quot;Restore Firmware&quot; and continue from there.

If you fail to get your device back to normal operation, please contact Zorvan&apos;s Customer Support.</source>
        <translation>Der KM520 / KM530 Empfänger befindet sich im &quot;Recovery Modus&quot; und scheint nicht korrekt zu funktioneren.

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
    <name>KM5x0_FBL_CustomControlBehaveView</name>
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
    <name>KM5x0_FBL_CustomSwashplateMixerView</name>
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
    <name>KM5x0_FBL_CustomZizezodView</name>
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
        <translation>Wert: %1 - %2 (Werkseinstellung: %3)</translation>
    </message>
</context>
<context>
    <name>KM5x0_FBL_v3</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>KM5x0_FBL_v3_EasySetupView</name>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Werkseinstellung: %3)</translation>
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
    <name>KM5x0_FBL_v4_EasySetupView</name>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Werkseinstellung: %3)</translation>
    </message>
</context>
</TS>
