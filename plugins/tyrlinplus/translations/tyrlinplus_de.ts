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
    <name>TYPlusFBLCustomSwashMixWidget</name>
    <message>
        <source>&lt;a href=&quot;mainView&quot;&gt;back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mainView&quot;&gt;zurück&lt;/a&gt;</translation>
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
        <source>Basic Settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Choosing a preset and using the phase angle adjuster will automatically fill out the custom swash mix setup below by one mouse click. Please note the system will not be able to detect the selected preset from the actual values if you come back here later!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Eine Voreinstellung und der Phasenwinkel füllen die eigene Taumelscheibenmischung unten mit einem Mausklick aus. Bitte beachten: Kommen Sie später hierher zurück, kann das System die gewählte Voreinstellung nicht aus den aktuellen Werten erkennen!&lt;/div&gt;&lt;/html&gt;</translation>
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
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Mixing Type</source>
        <translation>Mischart</translation>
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
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Servo 1</source>
        <translation>Servo 1</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Servo 2</source>
        <translation>Servo 2</translation>
    </message>
    <message>
        <source>Servo 3</source>
        <translation>Servo 3</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLCustomSwashplateMixerView</name>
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
    <name>TYPlusFBLCustomZizezodView</name>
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
    <name>TYPlusFBLCustomZizezodWidget</name>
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
        <source>ZizeZod Settings</source>
        <translation>ZizeZod-Einstellungen</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Drehrichtung</translation>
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
</context>
<context>
    <name>TYPlusFBLv32</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv32EasySetupView</name>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>You&apos;re updating to a higher firmware major
version. Settings or parameters may change.
Please carefully follow the manual for this
firmware version and do not attempt to fly
without checking the setup!</source>
        <translation>Sie aktualisieren auf eine höhere Firmware-Hauptversion.
Einstellungen oder Parameter können sich ändern.
Bitte folgen Sie genau der Anleitung dieser
Firmware-Version und fliegen Sie nicht,
ohne das Setup zu prüfen!</translation>
    </message>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv32EasySetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Device Overview</source>
        <translation>Geräteübersicht</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;personalizeDevice&quot;&gt;Personalize this device&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;personalizeDevice&quot;&gt;Dieses Gerät personalisieren&lt;/A&gt;</translation>
    </message>
    <message>
        <source>Online Content</source>
        <translation>Online-Inhalte</translation>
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
        <source>Firmware</source>
        <translation>Firmware-Version</translation>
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
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Swashplate servo - &lt;b&gt;frequency&lt;/b&gt;</source>
        <translation>Taumelscheibenservos - &lt;b&gt;Frequenz&lt;/b&gt;</translation>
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
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Tail servo - &lt;b&gt;frequency&lt;/b&gt;</source>
        <translation>Heckservo - &lt;b&gt;Frequenz&lt;/b&gt;</translation>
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
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Tail - &lt;b&gt;sensor direction&lt;/b&gt;</source>
        <translation>Heck - &lt;b&gt;Sensorrichtung&lt;/b&gt;</translation>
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
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;mixer&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Mischer&lt;/b&gt;</translation>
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
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;cyclic pitch geometry&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;zyklische Pitchgeometrie&lt;/b&gt;</translation>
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
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;cyclic limit&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;zyklische Begrenzung&lt;/b&gt;</translation>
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
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pirouette optimization direction&lt;/b&gt;</source>
        <translation>&lt;b&gt;Richtung der Pirouettenoptimierung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>flat (horizontal)*</source>
        <translation>flach (waagerecht)*</translation>
    </message>
    <message>
        <source>upright (vertical)</source>
        <translation>aufrecht (senkrecht)</translation>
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
        <source>200 Hz</source>
        <translation>200 Hz</translation>
    </message>
    <message>
        <source>165 Hz</source>
        <translation>165 Hz</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>120 Hz</source>
        <translation>120 Hz</translation>
    </message>
    <message>
        <source>960 us</source>
        <translation>960 us</translation>
    </message>
    <message>
        <source>  us</source>
        <translation>  us</translation>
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
        <source>normal*</source>
        <translation>normal*</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>umgekehrt</translation>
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
        <source>mechanical</source>
        <translation>mechanisch</translation>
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
        <source>Define your own preset!</source>
        <translation>Eigene Vorgabe festlegen!</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customSwashplateMixer&quot;&gt;Custom&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;customSwashplateMixer&quot;&gt;Eigene&lt;/A&gt;</translation>
    </message>
    <message>
        <source>nor | rev | nor</source>
        <translation>nor | rev | nor</translation>
    </message>
    <message>
        <source>nor | nor | rev*</source>
        <translation>nor | nor | rev*</translation>
    </message>
    <message>
        <source>nor | rev | rev</source>
        <translation>nor | rev | rev</translation>
    </message>
    <message>
        <source>nor | nor | nor</source>
        <translation>nor | nor | nor</translation>
    </message>
    <message>
        <source>nor | rev</source>
        <translation>nor | rev</translation>
    </message>
    <message>
        <source>nor | nor</source>
        <translation>nor | nor</translation>
    </message>
    <message>
        <source>rev | nor</source>
        <translation>rev | nor</translation>
    </message>
    <message>
        <source>rev | rev*</source>
        <translation>rev | rev*</translation>
    </message>
    <message>
        <source>tail stick - move to right endpoint and wait / left endpoint and wait</source>
        <translation>Heckknüppel - zum rechten Endpunkt bewegen und warten / linken Endpunkt und warten</translation>
    </message>
    <message>
        <source>aileron stick – adjust 6° cyclic pitch on the roll axis (blades aligned with fuselage)</source>
        <translation>Rollknüppel – 6° zyklischen Pitch auf der Rollachse einstellen (Blätter längs zum Rumpf)</translation>
    </message>
    <message>
        <source>collective stick on max and min position and use tail stick to adjust desired pitch</source>
        <translation>Pitchknüppel auf Maximum und Minimum, gewünschten Pitch mit dem Heckknüppel einstellen</translation>
    </message>
    <message>
        <source>move aileron, elevator and pitch sticks – adjust max limits with tail stick</source>
        <translation>Roll-, Nick- und Pitchknüppel bewegen – Höchstgrenzen mit dem Heckknüppel einstellen</translation>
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
        <source>&lt;b&gt;Control behavior&lt;/b&gt;</source>
        <translation>&lt;b&gt;Steuerverhalten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;pitching up behavior&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Aufbäumverhalten&lt;/b&gt;</translation>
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
        <source>Tail - &lt;b&gt;torque precompensation (ZizeZOD)&lt;/b&gt;</source>
        <translation>Heck - &lt;b&gt;Drehmomentvorsteuerung (ZizeZOD)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic response&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Reaktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch boost&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitch-Boost&lt;/b&gt;</translation>
    </message>
    <message>
        <source>aileron and elevator stick – reset with tail stick</source>
        <translation>Roll- und Nickknüppel – mit dem Heckknüppel zurücksetzen</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customControlBehavior&quot;&gt;Custom&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;customControlBehavior&quot;&gt;Eigene&lt;/a&gt;</translation>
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;70&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;70&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;0&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;0&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>transmitter</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>medium*</source>
        <translation>mittel*</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>sehr hoch</translation>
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
        <source>high</source>
        <translation>hoch</translation>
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
        <source>&lt;a href=&quot;customZizeZod&quot;&gt;Custom&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;customZizeZod&quot;&gt;Eigene&lt;/a&gt;</translation>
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
        <source>low - rev</source>
        <translation>niedrig - rev</translation>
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
        <source>high - rev</source>
        <translation>hoch - rev</translation>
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
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>Backup and Restore</source>
        <translation>Sichern und Wiederherstellen</translation>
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
        <source>Create New Restore Point</source>
        <translation>Neuen Wiederherstellungspunkt anlegen</translation>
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
        <source>EEPROM</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Device Init Code</source>
        <translation>Init-Code des Geräts</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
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
</context>
<context>
    <name>TYPlusFBLv40</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv40EasySetupView</name>
    <message>
        <source>Governor</source>
        <translation>Governor</translation>
    </message>
    <message>
        <source>AttitudeControl</source>
        <translation>AttitudeControl</translation>
    </message>
    <message>
        <source>KM900 SRXL compatibility</source>
        <translation>KM900-SRXL-Kompatibilität</translation>
    </message>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>%1.0%2</source>
        <translation>%1.0%2</translation>
    </message>
    <message>
        <source>Default: %1.%2</source>
        <translation>Vorgabe: %1.%2</translation>
    </message>
    <message>
        <source>Value: %1.%2 - %3.%4 (default: %5.%6)</source>
        <translation>Wert: %1.%2 - %3.%4 (Vorgabe: %5.%6)</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv40EasySetupWidget</name>
    <message>
        <source>Device Overview</source>
        <translation>Geräteübersicht</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;personalizeDevice&quot;&gt;Personalize this device&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;personalizeDevice&quot;&gt;Dieses Gerät personalisieren&lt;/A&gt;</translation>
    </message>
    <message>
        <source>Online Content</source>
        <translation>Online-Inhalte</translation>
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
        <source>Firmware</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>Funktionen</translation>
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
        <source>purple flashing</source>
        <translation>violett blinkend</translation>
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
        <source>red/blue</source>
        <translation>rot/blau</translation>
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
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Swashplate servo - &lt;b&gt;frequency&lt;/b&gt;</source>
        <translation>Taumelscheibenservos - &lt;b&gt;Frequenz&lt;/b&gt;</translation>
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
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Tail servo - &lt;b&gt;frequency&lt;/b&gt;</source>
        <translation>Heckservo - &lt;b&gt;Frequenz&lt;/b&gt;</translation>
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
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Tail - &lt;b&gt;sensor direction&lt;/b&gt;</source>
        <translation>Heck - &lt;b&gt;Sensorrichtung&lt;/b&gt;</translation>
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
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;mixer&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Mischer&lt;/b&gt;</translation>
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
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;cyclic pitch geometry&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;zyklische Pitchgeometrie&lt;/b&gt;</translation>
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
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;cyclic limit&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;zyklische Begrenzung&lt;/b&gt;</translation>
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
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Governor type&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Reglerart&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>unit is mounted inverted flat
pin row is showing to the front</source>
        <translation>Gerät liegt flach auf dem Kopf
Stiftleiste zeigt nach vorne</translation>
    </message>
    <message>
        <source>inv./front</source>
        <translation>inv./vorne</translation>
    </message>
    <message>
        <source>unit is mounted upright, button is close to the bottom
pin row is showing to the back</source>
        <translation>Gerät steht aufrecht, Taster unten
Stiftleiste zeigt nach hinten</translation>
    </message>
    <message>
        <source>upr. inv./back</source>
        <translation>aufr. inv./hinten</translation>
    </message>
    <message>
        <source>unit is mounted flat
pin row is showing to the front</source>
        <translation>Gerät liegt flach
Stiftleiste zeigt nach vorne</translation>
    </message>
    <message>
        <source>hor./front*</source>
        <translation>hor./vorne*</translation>
    </message>
    <message>
        <source>unit is mounted inverted flat
pin row is showing to the back</source>
        <translation>Gerät liegt flach auf dem Kopf
Stiftleiste zeigt nach hinten</translation>
    </message>
    <message>
        <source>inv./back</source>
        <translation>inv./hinten</translation>
    </message>
    <message>
        <source>unit is mounted flat
pin row is showing to the back</source>
        <translation>Gerät liegt flach
Stiftleiste zeigt nach hinten</translation>
    </message>
    <message>
        <source>hor./back</source>
        <translation>hor./hinten</translation>
    </message>
    <message>
        <source>unit is mounted upright, button is close to the bottom
pin row is showing to the front</source>
        <translation>Gerät steht aufrecht, Taster unten
Stiftleiste zeigt nach vorne</translation>
    </message>
    <message>
        <source>upr. inv./front</source>
        <translation>aufr. inv./vorne</translation>
    </message>
    <message>
        <source>unit is mounted upright, button is close to the top
pin row is showing to the back</source>
        <translation>Gerät steht aufrecht, Taster oben
Stiftleiste zeigt nach hinten</translation>
    </message>
    <message>
        <source>upright/back</source>
        <translation>aufrecht/hinten</translation>
    </message>
    <message>
        <source>unit is mounted upright, button is close to the top
pin row is showing to the front</source>
        <translation>Gerät steht aufrecht, Taster oben
Stiftleiste zeigt nach vorne</translation>
    </message>
    <message>
        <source>upright/front</source>
        <translation>aufrecht/vorne</translation>
    </message>
    <message>
        <source>120 Hz</source>
        <translation>120 Hz</translation>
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
        <source>200 Hz</source>
        <translation>200 Hz</translation>
    </message>
    <message>
        <source>165 Hz</source>
        <translation>165 Hz</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>1520 us*</source>
        <translation>1520 us*</translation>
    </message>
    <message>
        <source>760 us</source>
        <translation>760 us</translation>
    </message>
    <message>
        <source>960 us</source>
        <translation>960 us</translation>
    </message>
    <message>
        <source>  us</source>
        <translation>  us</translation>
    </message>
    <message>
        <source>560 Hz</source>
        <translation>560 Hz</translation>
    </message>
    <message>
        <source>333 Hz</source>
        <translation>333 Hz</translation>
    </message>
    <message>
        <source>270 Hz</source>
        <translation>270 Hz</translation>
    </message>
    <message>
        <source>reversed</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>normal*</source>
        <translation>normal*</translation>
    </message>
    <message>
        <source>Define your own preset!</source>
        <translation>Eigene Vorgabe festlegen!</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customSwashplateMixer&quot;&gt;Custom&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;customSwashplateMixer&quot;&gt;Eigene&lt;/A&gt;</translation>
    </message>
    <message>
        <source>140° (1=1)</source>
        <translation>140° (1=1)</translation>
    </message>
    <message>
        <source>140°</source>
        <translation>140°</translation>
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
        <source>mechanical</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>nor | nor | nor</source>
        <translation>nor | nor | nor</translation>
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
        <source>nor | rev</source>
        <translation>nor | rev</translation>
    </message>
    <message>
        <source>nor | nor*</source>
        <translation>nor | nor*</translation>
    </message>
    <message>
        <source>rev | nor</source>
        <translation>rev | nor</translation>
    </message>
    <message>
        <source>rev | rev</source>
        <translation>rev | rev</translation>
    </message>
    <message>
        <source>nitro</source>
        <translation>Verbrenner</translation>
    </message>
    <message>
        <source>electric</source>
        <translation>elektrisch</translation>
    </message>
    <message>
        <source>no Governor*</source>
        <translation>kein Regler*</translation>
    </message>
    <message>
        <source>tail stick - move to right endpoint and wait / left endpoint and wait</source>
        <translation>Heckknüppel - zum rechten Endpunkt bewegen und warten / linken Endpunkt und warten</translation>
    </message>
    <message>
        <source>aileron stick – adjust 6° cyclic pitch on the roll axis (blades aligned with fuselage)</source>
        <translation>Rollknüppel – 6° zyklischen Pitch auf der Rollachse einstellen (Blätter längs zum Rumpf)</translation>
    </message>
    <message>
        <source>collective stick on max and min position and use aileron stick to adjust desired pitch - check Status LED color: BLUE positive/RED negative pitch, toggle w. rudder stick</source>
        <translation>Pitchknüppel auf Maximum und Minimum, gewünschten Pitch mit dem Rollknüppel einstellen - Farbe der Status-LED prüfen: BLAU positiver/ROT negativer Pitch, umschalten mit dem Heckknüppel</translation>
    </message>
    <message>
        <source>move aileron, elevator and pitch sticks – adjust max limits with tail stick</source>
        <translation>Roll-, Nick- und Pitchknüppel bewegen – Höchstgrenzen mit dem Heckknüppel einstellen</translation>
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
        <source>* factory default setting</source>
        <translation>* Werkseinstellung</translation>
    </message>
    <message>
        <source>Parameter Overview</source>
        <translation>Parameterübersicht</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cyclic and rudder&lt;span style=&quot; font-weight:600;&quot;&gt; trim&lt;/span&gt; / AttitudeControl&lt;span style=&quot; font-weight:600;&quot;&gt; trim&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Taumelscheiben- und Heck&lt;span style=&quot; font-weight:600;&quot;&gt;trimmung&lt;/span&gt; / AttitudeControl-&lt;span style=&quot; font-weight:600;&quot;&gt;Trimmung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control behavior&lt;/b&gt;</source>
        <translation>&lt;b&gt;Steuerverhalten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;pitching up behavior&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Aufbäumverhalten&lt;/b&gt;</translation>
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
        <source>Tail - &lt;b&gt;torque precompensation (ZizeZOD)&lt;/b&gt;</source>
        <translation>Heck - &lt;b&gt;Drehmomentvorsteuerung (ZizeZOD)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic response&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Reaktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch boost&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitch-Boost&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Governor - &lt;span style=&quot; font-weight:600;&quot;&gt;Throttle response&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drehzahlregler - &lt;span style=&quot; font-weight:600;&quot;&gt;Gasannahme&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Governor - &lt;span style=&quot; font-weight:600;&quot;&gt;Initial spool up rate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drehzahlregler - &lt;span style=&quot; font-weight:600;&quot;&gt;Anfängliche Hochlaufrate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Governor - &lt;span style=&quot; font-weight:600;&quot;&gt;Bail out spool up rate&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Drehzahlregler - &lt;span style=&quot; font-weight:600;&quot;&gt;Hochlaufrate nach Autorotation&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;AttitudeControl - &lt;span style=&quot; font-weight:600;&quot;&gt;Operation mode&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;AttitudeControl - &lt;span style=&quot; font-weight:600;&quot;&gt;Betriebsart&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;AttitudeControl - &lt;span style=&quot; font-weight:600;&quot;&gt;Hovering pitch&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;AttitudeControl - &lt;span style=&quot; font-weight:600;&quot;&gt;Schwebepitch&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use aileron and elevator stick to trim, hold button 2s to trim rudder. Reset all by rudder stick input.
Switch trim mode by activating AttitudeControl using the AttitudeControl switch channel.</source>
        <translation>Mit Roll- und Nickknüppel trimmen, Taste 2 s halten, um das Heck zu trimmen. Alles mit dem Heckknüppel zurücksetzen.
Trimmmodus umschalten, indem AttitudeControl über den AttitudeControl-Schaltkanal aktiviert wird.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customControlBehavior&quot;&gt;Custom&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;customControlBehavior&quot;&gt;Eigene&lt;/a&gt;</translation>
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;70&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;70&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;0&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Rudder&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;0&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;th&gt;Heck&lt;/th&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
    &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>transmitter</source>
        <translation>Sender</translation>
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
        <source>&lt;a href=&quot;customZizeZod&quot;&gt;Custom&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;customZizeZod&quot;&gt;Eigene&lt;/a&gt;</translation>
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
        <source>slightly increased</source>
        <translation>leicht erhöht</translation>
    </message>
    <message>
        <source>increased</source>
        <translation>erhöht</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>smooth</source>
        <translation>sanft</translation>
    </message>
    <message>
        <source>moderate*</source>
        <translation>gemäßigt*</translation>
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
        <source>50 rpm/s</source>
        <translation>50 U/min/s</translation>
    </message>
    <message>
        <source>100 rpm/s</source>
        <translation>100 U/min/s</translation>
    </message>
    <message>
        <source>200 rpm/s*</source>
        <translation>200 U/min/s*</translation>
    </message>
    <message>
        <source>300 rpm/s</source>
        <translation>300 U/min/s</translation>
    </message>
    <message>
        <source>400 rpm/s</source>
        <translation>400 U/min/s</translation>
    </message>
    <message>
        <source>use initial spool up</source>
        <translation>anfängliche Rate</translation>
    </message>
    <message>
        <source>500 rpm/s*</source>
        <translation>500 U/min/s*</translation>
    </message>
    <message>
        <source>700 rpm/s</source>
        <translation>700 U/min/s</translation>
    </message>
    <message>
        <source>900 rpm/s</source>
        <translation>900 U/min/s</translation>
    </message>
    <message>
        <source>Bail out rescue</source>
        <translation>Rettung</translation>
    </message>
    <message>
        <source>Bail out w. pitch</source>
        <translation>Rettung m. Pitch</translation>
    </message>
    <message>
        <source>3D - Mode</source>
        <translation>3D-Modus</translation>
    </message>
    <message>
        <source>3D - Mode w. pitch</source>
        <translation>3D-Modus m. Pitch</translation>
    </message>
    <message>
        <source>Flight trainer mode</source>
        <translation>Flugschulmodus</translation>
    </message>
    <message>
        <source>Adjust by aileron stick input. Reset by rudder stick input.</source>
        <translation>Mit dem Rollknüppel einstellen. Mit dem Heckknüppel zurücksetzen.</translation>
    </message>
    <message>
        <source>Governor Setup</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Sensor Test Mode&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Sensortestmodus&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting the &lt;span style=&quot; font-weight:600;&quot;&gt;Throttle Low Point&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Einstellen des &lt;span style=&quot; font-weight:600;&quot;&gt;Leerlaufpunkts&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Setting the &lt;span style=&quot; font-weight:600;&quot;&gt;Throttle High Point&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Einstellen des &lt;span style=&quot; font-weight:600;&quot;&gt;Vollgaspunkts&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Activation Points Test&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Test der Aktivierungspunkte&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>Each time the RPM Sensor is triggered the Status LED will turn RED (electric governor) or BLUE (nitro governor), indicating that the sensor is detecting rotation.</source>
        <translation>Bei jedem Auslösen des Drehzahlsensors leuchtet die Status-LED ROT (Elektroregler) oder BLAU (Nitroregler) und zeigt so, dass der Sensor eine Drehung erkennt.</translation>
    </message>
    <message>
        <source>The Status LED will turn Solid Blue when the receiver detects a valid low throttle point.</source>
        <translation>Die Status-LED leuchtet dauerhaft blau, wenn der Empfänger einen gültigen Leerlaufpunkt erkennt.</translation>
    </message>
    <message>
        <source>The Status LED will turn Solid Blue when the receiver detects a valid high throttle point.</source>
        <translation>Die Status-LED leuchtet dauerhaft blau, wenn der Empfänger einen gültigen Vollgaspunkt erkennt.</translation>
    </message>
    <message>
        <source>Please refer to the manual for test and verification of the governor&apos;s activation points for throttle and governor channel(s)</source>
        <translation>Zum Testen und Prüfen der Schaltpunkte des Drehzahlreglers für Gas- und Reglerkanal siehe Handbuch</translation>
    </message>
    <message>
        <source>- RPM sensor with 1 magnet/pickup
- 2 pole electric motor</source>
        <translation>- Drehzahlsensor mit 1 Magnet/Geber
- 2-poliger Elektromotor</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>- RPM sensor with 2 magnets/pickups
- 4 pole electric motor</source>
        <translation>- Drehzahlsensor mit 2 Magneten/Gebern
- 4-poliger Elektromotor</translation>
    </message>
    <message>
        <source>divide by 2</source>
        <translation>durch 2</translation>
    </message>
    <message>
        <source>6 pole electric motor</source>
        <translation>6-poliger Elektromotor</translation>
    </message>
    <message>
        <source>divide by 3</source>
        <translation>durch 3</translation>
    </message>
    <message>
        <source>8 pole electric motor</source>
        <translation>8-poliger Elektromotor</translation>
    </message>
    <message>
        <source>divide by 4*</source>
        <translation>durch 4*</translation>
    </message>
    <message>
        <source>10 pole electric motor</source>
        <translation>10-poliger Elektromotor</translation>
    </message>
    <message>
        <source>divide by 5</source>
        <translation>durch 5</translation>
    </message>
    <message>
        <source>12 pole electric motor</source>
        <translation>12-poliger Elektromotor</translation>
    </message>
    <message>
        <source>divide by 6</source>
        <translation>durch 6</translation>
    </message>
    <message>
        <source>14 pole electric motor</source>
        <translation>14-poliger Elektromotor</translation>
    </message>
    <message>
        <source>divide by 7</source>
        <translation>durch 7</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Define a custom gear ratio below!</source>
        <translation>Geben Sie unten eine eigene Untersetzung ein!</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Backup and Restore</source>
        <translation>Sichern und Wiederherstellen</translation>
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
        <source>Create New Restore Point</source>
        <translation>Neuen Wiederherstellungspunkt anlegen</translation>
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
If you, nevertheless, received an update file from ZORVAN Support, you can upload it to your device using the &quot;Update from file...&quot; button.</source>
        <translation>Seit es die Online-Aktualisierung gibt, sind dateibasierte Aktualisierungen veraltet.
Haben Sie dennoch vom ZORVAN-Support eine Aktualisierungsdatei erhalten, können Sie sie mit der Schaltfläche &quot;Aus Datei aktualisieren...&quot; auf Ihr Gerät laden.</translation>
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
        <source>SVN Revision</source>
        <translation>SVN-Revision</translation>
    </message>
    <message>
        <source>Revision-Number</source>
        <translation>Revisionsnummer</translation>
    </message>
    <message>
        <source>Development Usage Only</source>
        <translation>Nur für die Entwicklung</translation>
    </message>
    <message>
        <source>EEPROM</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Device Init Code</source>
        <translation>Init-Code des Geräts</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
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
</context>
<context>
    <name>TYPlusFBLv41</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv41EasySetupView</name>
    <message>
        <source>Governor</source>
        <translation>Governor</translation>
    </message>
    <message>
        <source>AttitudeControl</source>
        <translation>AttitudeControl</translation>
    </message>
    <message>
        <source>KM900 SRXL compatibility</source>
        <translation>KM900-SRXL-Kompatibilität</translation>
    </message>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>%1.0%2</source>
        <translation>%1.0%2</translation>
    </message>
    <message>
        <source>Default: %1.%2</source>
        <translation>Vorgabe: %1.%2</translation>
    </message>
    <message>
        <source>Value: %1.%2 - %3.%4 (default: %5.%6)</source>
        <translation>Wert: %1.%2 - %3.%4 (Vorgabe: %5.%6)</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv41EasySetupWidget</name>
    <message>
        <source>Device Overview</source>
        <translation>Geräteübersicht</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;personalizeDevice&quot;&gt;Personalize this device&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;personalizeDevice&quot;&gt;Dieses Gerät personalisieren&lt;/A&gt;</translation>
    </message>
    <message>
        <source>Online Content</source>
        <translation>Online-Inhalte</translation>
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
        <source>Firmware</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Feature(s)</source>
        <translation>Funktion(en)</translation>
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
        <source>purple flashing</source>
        <translation>violett blinkend</translation>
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
        <source>red/blue</source>
        <translation>rot/blau</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>&lt;b&gt;Device orientation&lt;/b&gt;</source>
        <translation>&lt;b&gt;Einbaulage&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;TYRLIN PLUS can be mounted in nearly all possible orientations. The only restriction is that the main connection terminal must point in or against flying direction and the egdes of the device must be parallel to the rotation axis of the helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;TYRLIN PLUS kann in nahezu jeder Lage eingebaut werden. Einzige Einschränkung: Der Hauptanschluss muss in oder gegen die Flugrichtung zeigen, und die Kanten des Geräts müssen parallel zu den Drehachsen des Hubschraubers liegen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo update rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bildrate Taumelscheibenservos&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;To optimize the performance of TYRLIN PLUS the servo frequency (pulse rate) should be as high as possible! Nevertheless, if you experience an unusual high power consumption of the receiver power supply or if the servos get hot you should immediately reduce the frequency. When using a servo that allows a higher frequency as TYRLIN PLUS allows please select the next lower frequency that is closest to the given frequency. Using a lower frequency is always possible, only too high frequencies can damage the servo and/or will cause the servo to not work properly.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Leistung von TYRLIN PLUS sollte die Servofrequenz (Impulsrate) so hoch wie möglich sein! Stellen Sie jedoch einen ungewöhnlich hohen Stromverbrauch der Empfängerstromversorgung fest oder werden die Servos heiß, sollten Sie die Frequenz sofort verringern. Erlaubt ein Servo eine höhere Frequenz, als TYRLIN PLUS anbietet, wählen Sie bitte die nächstniedrigere Frequenz, die der angegebenen am nächsten liegt. Eine niedrigere Frequenz ist immer möglich, nur zu hohe Frequenzen können das Servo beschädigen und/oder seine Funktion stören.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder servo center pulse&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mittenimpuls Heckservo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point C you can select the pulse length for the rudder servo‘s center position. Almost all commercially available servos have the center position somewhere in between 1500 and 1520 μs (the exact value is not important!). But there are a few special rudder servos on the market which use a reduced center position pulse length.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt C können Sie die Impulslänge für die Mittelstellung des Heckservos wählen. Fast alle handelsüblichen Servos haben ihre Mittelstellung irgendwo zwischen 1500 und 1520 μs (der genaue Wert ist nicht wichtig!). Es gibt jedoch einige spezielle Heckservos, die eine verkürzte Mittenimpulslänge verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder servo update rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bildrate Heckservo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;To optimize the performance of TYRLIN PLUS the servo frequency (pulse rate) should be as high as possible! Nevertheless, if you experience an unusual high power consumption of the receiver power supply or if the servos get hot you should immediately reduce the frequency. When using a servo that allows a higher frequency than TYRLIN PLUS offers please select the next lower frequency that is closest to the given frequency. Using a lower frequency is always possible. Only too high frequencies can damage the servo and/or will cause the servo to not work properly.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; 560Hz can only be used in combination with 760 us center pulse!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Leistung von TYRLIN PLUS sollte die Servofrequenz (Impulsrate) so hoch wie möglich sein! Stellen Sie jedoch einen ungewöhnlich hohen Stromverbrauch der Empfängerstromversorgung fest oder werden die Servos heiß, sollten Sie die Frequenz sofort verringern. Erlaubt ein Servo eine höhere Frequenz, als TYRLIN PLUS anbietet, wählen Sie bitte die nächstniedrigere Frequenz, die der angegebenen am nächsten liegt. Eine niedrigere Frequenz ist immer möglich. Nur zu hohe Frequenzen können das Servo beschädigen und/oder seine Funktion stören.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; 560 Hz ist nur zusammen mit 760 us Mittenimpuls möglich!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder servo limits°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Endpunkte Heckservo°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point E you adjust the best possible servo throw for your tail rotor. The optimum throw is determined by the maximum possible control travel of the tail mechanism or based on the maximum allowed angle of attack of the tail rotor blades that will not lead to an aerodynamic stall of the blades.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt E stellen Sie den bestmöglichen Servoweg für Ihren Heckrotor ein. Der optimale Weg wird durch den größtmöglichen Steuerweg der Heckmechanik bestimmt oder durch den größten Anstellwinkel der Heckrotorblätter, der noch nicht zum Strömungsabriss an den Blättern führt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tail gyro direction&lt;/b&gt;</source>
        <translation>&lt;b&gt;Richtung Heckkreisel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;If you move the helicopter by hand around its vertical axis, the gyro must actuate a rudder servo movement to compensate this rotation. In case the gyro does not move the tail rotor to the correct direction you have to reverse the gyro direction at Setup menu point F.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Wenn Sie den Hubschrauber von Hand um seine Hochachse drehen, muss der Kreisel das Heckservo so bewegen, dass diese Drehung ausgeglichen wird. Bewegt der Kreisel den Heckrotor nicht in die richtige Richtung, müssen Sie die Kreiselrichtung im Setupmenüpunkt F umkehren.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo trim°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servotrimmung Taumelscheibe°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Usually mounting the servo arm at exact 90 degrees to the linkage rod will not work out perfectly by default. At this Setup menu point you can fine trim every single servo‘s center position electronically.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Meist lässt sich der Servohebel nicht von vornherein genau im rechten Winkel zum Gestänge montieren. In diesem Setupmenüpunkt können Sie die Mittelstellung jedes einzelnen Servos elektronisch feintrimmen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate mixing type&lt;/b&gt;</source>
        <translation>&lt;b&gt;Taumelscheibenmischer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point H you can choose the electronic swashplate mixer your helicopter requires or choose “mechanical“ for switching of the electronic swashplate mixer if your helicopter has a mechanical mixer. Select and edit &quot;Custom&quot; when a special swash mixing type is needed, i.e. one with virtual swash phasing for scale helicopters.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt H können Sie den elektronischen Taumelscheibenmischer wählen, den Ihr Hubschrauber benötigt, oder „mechanisch“, um den elektronischen Mischer abzuschalten, wenn Ihr Hubschrauber einen mechanischen Mischer hat. Wählen und bearbeiten Sie &quot;Eigene&quot;, wenn eine besondere Mischart benötigt wird, z. B. eine mit virtueller Taumelscheibendrehung für Scale-Hubschrauber.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo directions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servorichtungen Taumelscheibe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point I you adjust the correct swashplate servo directions by choosing one of the four given combinations. Move the thrust stick and check if the swashplate moves up and down horizontally. The direction itself is not yet important. If one or more servos are not running in the correct direction choose another combination of servo directions. When the correct combination is found use your transmitter&apos;s reverse function to set the control directions for aileron, elevator and collective pitch function.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Attention:&lt;/b&gt; Do not change the servo directions of TYRLIN PLUS in order to change control directions of the transmitter!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt I stellen Sie die richtigen Laufrichtungen der Taumelscheibenservos ein, indem Sie eine der vier Kombinationen wählen. Bewegen Sie den Pitchknüppel und prüfen Sie, ob sich die Taumelscheibe waagerecht auf und ab bewegt. Die Richtung selbst ist noch nicht wichtig. Läuft ein Servo oder laufen mehrere Servos falsch, wählen Sie eine andere Kombination. Ist die richtige Kombination gefunden, stellen Sie die Steuerrichtungen für Rollen, Nicken und Pitch mit der Umkehrfunktion Ihres Senders ein.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Achtung:&lt;/b&gt; Ändern Sie nicht die Servorichtungen von TYRLIN PLUS, um die Steuerrichtungen des Senders zu ändern!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo throw°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servoweg Taumelscheibe°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point J the cyclic pitch ratio is teached to TYRLIN PLUS. This also determines the correct servo throw necessary for this helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt J wird TYRLIN PLUS das Verhältnis des zyklischen Pitchs beigebracht. Damit wird auch der für diesen Hubschrauber nötige Servoweg bestimmt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>&lt;b&gt;Collective pitch°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kollektiver Pitch°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point K you adjust the maximum desired negative and positive collective pitch and set the internal pitch direction which is necessary for AttitudeControl Bail out rescue mode with pitch and 3D-Mode with pitch.&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt K stellen Sie den gewünschten größten negativen und positiven kollektiven Pitch und die interne Pitchrichtung ein, die für den Bail-out-Rettungsmodus mit Pitch und den 3D-Modus mit Pitch der AttitudeControl nötig ist.&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo limit°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servobegrenzung Taumelscheibe°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point L you adjust the maximum possible tilting of the swashplate for aileron and elevator and the maximum allowed servo movement. The servo deflection will be limited in a circular path similar to a cyclic ring function.&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt L stellen Sie die größtmögliche Neigung der Taumelscheibe für Rollen und Nicken und den größten zulässigen Servoweg ein. Der Servoausschlag wird kreisförmig begrenzt, ähnlich einer Cyclic-Ring-Funktion.&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate gyro directions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kreiselrichtungen Taumelscheibe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point M you check if the sensors for aileron and elevator are measuring the correct direction. This can be directly verified when you roll or tilt the helicopter by hand. The swashplate must always steer against the rotational movement.There are four possible options to choose from, one of them will give the correct swash movement.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Check this function painstakingly as wrong gyro compensation will cause the helicopter to tip over and crash when trying to takeoff!&lt;/b&gt;&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt M prüfen Sie, ob die Sensoren für Rollen und Nicken in die richtige Richtung messen. Das lässt sich direkt prüfen, indem Sie den Hubschrauber von Hand rollen oder neigen. Die Taumelscheibe muss stets gegen die Drehbewegung steuern. Es gibt vier Möglichkeiten zur Auswahl, eine davon ergibt die richtige Taumelscheibenbewegung.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Prüfen Sie diese Funktion äußerst sorgfältig, denn eine falsche Kreiselkompensation lässt den Hubschrauber beim Abheben umkippen und abstürzen!&lt;/b&gt;&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>&lt;b&gt;Internal RPM Governor&lt;/b&gt;</source>
        <translation>&lt;b&gt;Interner Drehzahlregler&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;This menu point is only accessible if you have installed the RPM Governor feature on your device and when TYRLIN PLUS is used in combination with a Single-Line receiver. Using a Standard type receiver is not applicable!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Dieser Menüpunkt ist nur zugänglich, wenn auf Ihrem Gerät die Drehzahlregler-Funktion installiert ist und TYRLIN PLUS zusammen mit einem Single-Line-Empfänger verwendet wird. Mit einem Standardempfänger ist er nicht nutzbar!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker showing to ground, main
pin socket is showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät liegt flach/waagerecht,
Aufkleber unten, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>hor. inv./front</source>
        <translation>hor. umg./vorne</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button down, main pin socket is
showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster unten, Hauptsteckleiste
zeigt nach hinten&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>vert. inv./rear</source>
        <translation>senkr. umg./hinten</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker on top, main pin socket
is showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt; </source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät liegt flach/waagerecht,
Aufkleber oben, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt; </translation>
    </message>
    <message>
        <source>hor./front*</source>
        <translation>hor./vorne*</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker showing to ground, main
pin socket is showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät liegt flach/waagerecht,
Aufkleber unten, Hauptsteckleiste
zeigt nach hinten&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>hor. inv./rear</source>
        <translation>hor. umg./hinten</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker on top, main pin socket
is showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät liegt flach/waagerecht,
Aufkleber oben, Hauptsteckleiste
zeigt nach hinten&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>hor./rear</source>
        <translation>hor./hinten</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button down, main pin socket is
showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster unten, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>vert. inv./front</source>
        <translation>senkr. umg./vorne</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button up, main pin socket is
showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster oben, Hauptsteckleiste
zeigt nach hinten&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>vertical/rear</source>
        <translation>senkrecht/hinten</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button up, main pin socket is
showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster oben, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>vertical/front</source>
        <translation>senkrecht/vorne</translation>
    </message>
    <message>
        <source>Set your own preset!</source>
        <translation>Eigene Vorgabe einstellen!</translation>
    </message>
    <message>
        <source>Define your own preset!</source>
        <translation>Eigene Vorgabe festlegen!</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customSwashplateMixer&quot;&gt;Custom&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;customSwashplateMixer&quot;&gt;Eigene&lt;/A&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;
&lt;table align=&quot;center&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;135°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;141,4%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;225°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;141,4%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/p&gt;
&lt;p&gt;Use this if the swashplate has equal servo throw ratio between aileron and elevator. Typically this is designated a 135° or also 140° swashplate but note that it is not a true 140° swashplate with uniform radius.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;
&lt;table align=&quot;center&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Winkel&lt;/th&gt;&lt;th&gt;Verhältnis&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo K1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo K2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;135°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;141,4%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo K3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;225°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;141,4%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/p&gt;
&lt;p&gt;Verwenden Sie dies, wenn die Taumelscheibe für Rollen und Nicken gleiche Servowegverhältnisse hat. Meist wird sie als 135°- oder auch 140°-Taumelscheibe bezeichnet, ist aber keine echte 140°-Taumelscheibe mit gleichem Radius.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>135°/140°(1:1)</source>
        <translation>135°/140°(1:1)</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;140°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;220°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Winkel&lt;/th&gt;&lt;th&gt;Verhältnis&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th&gt;Servo K1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th&gt;Servo K2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;140°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th&gt;Servo K3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;220°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>140°</source>
        <translation>140°</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;90°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;270°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Winkel&lt;/th&gt;&lt;th&gt;Verhältnis&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo K1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo K2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;90°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo K3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;270°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;120°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;240°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Winkel&lt;/th&gt;&lt;th&gt;Verhältnis&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;120°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;240°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>120°*</source>
        <translation>120°*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;No internal swash mixing. Each of the servo outputs CH1 - CH3 is only controlled by one function.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Keine interne Taumelscheibenmischung. Jeder der Servoausgänge CH1 - CH3 wird nur von einer Funktion gesteuert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>mechanical</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>nor | nor | nor</source>
        <translation>nor | nor | nor</translation>
    </message>
    <message>
        <source>nor | inv | inv</source>
        <translation>nor | inv | inv</translation>
    </message>
    <message>
        <source>nor | nor | inv*</source>
        <translation>nor | nor | inv*</translation>
    </message>
    <message>
        <source>nor | inv | nor</source>
        <translation>nor | inv | nor</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>normal*</source>
        <translation>normal*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can only be used in combination with special high-speed gyro servos and 760µs center pulse, i.e. Futaba BLS251/256, XServo 980BLHV and other (see servo data sheet).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit speziellen schnellen Heckservos mit 760 µs Mittenimpuls verwendbar, z. B. Futaba BLS251/256, XServo 980BLHV und andere (siehe Datenblatt des Servos).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>560 Hz</source>
        <translation>560 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Only use with high performance digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit leistungsstarken digitalen Heckservos verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>333 Hz</source>
        <translation>333 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Use with high-speed digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für schnelle digitale Heckservos.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>270 Hz</source>
        <translation>270 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can be used with most digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten digitalen Heckservos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>165 Hz</source>
        <translation>165 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Suitable for any servo.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für jedes Servo geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50 Hz*</source>
        <translation>50 Hz*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Set your own preset here.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Stellen Sie hier Ihre eigene Vorgabe ein.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Set your own preset here.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; Values higher than 396Hz are only possible when using a servo with 760us center pulse!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Stellen Sie hier Ihre eigene Vorgabe ein.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Werte über 396 Hz sind nur mit einem Servo mit 760 us Mittenimpuls möglich!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Industry standard for 99% of all servo types and brands.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Industriestandard für 99 % aller Servotypen und -marken.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1520 us*</source>
        <translation>1520 us*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Special high-speed gyro servos with super narrow center pulse, i.e. Futaba BLS251/256, XServo 980BLHV and other (see servo data sheet).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Spezielle schnelle Heckservos mit besonders schmalem Mittenimpuls, z. B. Futaba BLS251/256, XServo 980BLHV und andere (siehe Datenblatt des Servos).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>760 us</source>
        <translation>760 us</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Logictec LTS gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Logictec LTS Heckservos.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>960 us</source>
        <translation>960 us</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Set your own preset here. Note that you can use the center pulse to slightly trim the servos center position!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Stellen Sie hier Ihre eigene Vorgabe ein. Mit dem Mittenimpuls können Sie auch die Mittelstellung des Servos leicht trimmen!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Define your own preset here. Note that you can use the center pulse to slightly trim the servos center position!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Legen Sie hier Ihre eigene Vorgabe fest. Mit dem Mittenimpuls können Sie auch die Mittelstellung des Servos leicht trimmen!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  us</source>
        <translation>  us</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Enables RPM governing for helicopters with combustion engine. To measure RPM a magentic or optical sensor may be used. Connect the sensor to TYRLIN&apos;S RPM input.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; RPM Governor function can only be used with Single-Line receivers and is not applicable with Standard type receivers.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Schaltet die Drehzahlregelung für Hubschrauber mit Verbrennungsmotor ein. Zur Drehzahlmessung kann ein magnetischer oder optischer Sensor verwendet werden. Schließen Sie den Sensor am Drehzahleingang von TYRLIN an.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Der Drehzahlregler kann nur mit Single-Line-Empfängern verwendet werden, nicht mit Standardempfängern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>nitro/gas heli</source>
        <translation>Nitro-/Benzinheli</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Enables RPM governing for helicopters with electric motor and speed controller. RPM signal is sent from ESC or brushless phase sensor to TYRLIN&apos;S RPM input. ESC must provide linear throttle output and mustn&apos;t use any soft start or governor mode.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; RPM Governor function can only be used with Single-Line receivers and is not applicable with Standard type receivers.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Schaltet die Drehzahlregelung für Hubschrauber mit Elektromotor und Motorsteller ein. Das Drehzahlsignal kommt vom Motorsteller oder von einem Brushless-Phasensensor am Drehzahleingang von TYRLIN. Der Motorsteller muss das Gas linear ausgeben und darf keinen Sanftanlauf und keinen Reglermodus verwenden.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Der Drehzahlregler kann nur mit Single-Line-Empfängern verwendet werden, nicht mit Standardempfängern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>electric heli</source>
        <translation>Elektroheli</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Not using the internal RPM Governor.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Der interne Drehzahlregler wird nicht verwendet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Governor off*</source>
        <translation>Regler aus*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can be used with most digital servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten digitalen Servos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>120 Hz</source>
        <translation>120 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can be used with most analogue servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten analogen Servos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>65 Hz</source>
        <translation>65 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Only use with high performance digital servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit leistungsstarken digitalen Servos verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>200 Hz</source>
        <translation>200 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Only use with digital servos that allow high update rate.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit digitalen Servos verwenden, die eine hohe Impulsrate erlauben.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Define your own preset here.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Legen Sie hier Ihre eigene Vorgabe fest.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>nor | inv</source>
        <translation>nor | inv</translation>
    </message>
    <message>
        <source>nor | nor*</source>
        <translation>nor | nor*</translation>
    </message>
    <message>
        <source>inv | nor</source>
        <translation>inv | nor</translation>
    </message>
    <message>
        <source>inv | inv</source>
        <translation>inv | inv</translation>
    </message>
    <message>
        <source>Use rudder stick to move servo to right endpoint and wait, then left endpoint and wait (or vice versa).</source>
        <translation>Servo mit dem Heckknüppel zum rechten Endpunkt bewegen und warten, dann zum linken Endpunkt und warten (oder umgekehrt).</translation>
    </message>
    <message>
        <source>Adjust 6° cyclic pitch on the roll axis (blades aligned with fuselage) by moving the aileron stick.</source>
        <translation>Mit dem Rollknüppel 6° zyklischen Pitch auf der Rollachse einstellen (Blätter längs zum Rumpf).</translation>
    </message>
    <message>
        <source>Collective stick at max or min position; use aileron stick to adjust desired pitch. Check Status LED color: BLUE = positive/RED = negative pitch. Toggle color w. rudder stick</source>
        <translation>Pitchknüppel auf Maximum oder Minimum; gewünschten Pitch mit dem Rollknüppel einstellen. Farbe der Status-LED prüfen: BLAU = positiver/ROT = negativer Pitch. Farbe mit dem Heckknüppel umschalten</translation>
    </message>
    <message>
        <source>Move aileron, elevator and thrust stick. Adjust maximum limit by rudder stick input.</source>
        <translation>Roll-, Nick- und Pitchknüppel bewegen. Die Höchstgrenze mit dem Heckknüppel einstellen.</translation>
    </message>
    <message>
        <source>reference position</source>
        <translation>Bezugsposition</translation>
    </message>
    <message>
        <source>Servo CH1</source>
        <translation>Servo K1</translation>
    </message>
    <message>
        <source>Servo CH2</source>
        <translation>Servo K2</translation>
    </message>
    <message>
        <source>Servo CH3</source>
        <translation>Servo K3</translation>
    </message>
    <message>
        <source>°  not adjustable with Rotavis
* factory default setting
</source>
        <translation>°  mit Rotavis nicht einstellbar
* Werkseinstellung
</translation>
    </message>
    <message>
        <source>Parameter Overview</source>
        <translation>Parameterübersicht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate quick trim/&lt;br&gt;
AttitudeControl trim°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Schnelltrimmung Taumelscheibe/&lt;br&gt;
AttitudeControl-Trimmung°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The first menu point of the Parameter menu gives you the possibility to easily adjust your servo center trim on the flying field as for instance your helicopter does slowly drift in hovering flight or when it doesn’t climb out straight on collective pitch inputs. Additionaly when using the AttitudeControl feature you may trim the reference point for the artificial horizon in case the heli is not leveled correctly.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit dem ersten Punkt des Parametermenüs können Sie die Servomitten auf dem Flugplatz einfach nachtrimmen, etwa wenn Ihr Hubschrauber im Schwebeflug langsam driftet oder bei Pitcheingaben nicht gerade steigt. Zusätzlich können Sie bei Verwendung der AttitudeControl den Bezugspunkt des künstlichen Horizonts trimmen, falls der Hubschrauber nicht richtig waagerecht steht.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control style&lt;/b&gt;</source>
        <translation>&lt;b&gt;Steuercharakteristik&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Parameter menu point B you can choose between different control behaviors/control styles for your helicopter. This includes the maximum rotation rate of the helicopter as well as how sensitive TYRLIN PLUS will react to stick inputs for aileron, elevator and rudder around the stick centre (Stick expo).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parametermenüpunkt B können Sie zwischen verschiedenen Steuercharakteristiken für Ihren Hubschrauber wählen. Dazu gehören die maximale Drehrate des Hubschraubers sowie die Feinfühligkeit, mit der TYRLIN PLUS um die Knüppelmitte auf Roll-, Nick- und Heckeingaben reagiert (Knüppel-Expo).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed flight stability&lt;/b&gt;</source>
        <translation>&lt;b&gt;Stabilität im Schnellflug&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;While in fast forward flight apply jerky collective pitch inputs to test this parameter. The helicopter should mainly remain in its horizontal path during climbing and descending. If the nose of the helicopter is pitching up and down heavily like a swimming dolphin, increase the value at Parameter menu point C to compensate for this effect. But if the value is too high, the helicopter might feel sluggish and lazy. Try to find the lowest suitable setting. Note that the Cyclic gain (Dial 1) must be set as high as possible, otherwise the pitching up effect maybe a result of too low reaction of the gyro system in general.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Geben Sie zum Testen dieses Parameters im schnellen Vorwärtsflug ruckartige Pitcheingaben. Der Hubschrauber sollte beim Steigen und Sinken weitgehend auf seiner waagerechten Bahn bleiben. Nickt die Nase des Hubschraubers stark auf und ab wie ein schwimmender Delfin, erhöhen Sie den Wert im Parametermenüpunkt C, um diesen Effekt auszugleichen. Ist der Wert jedoch zu hoch, kann sich der Hubschrauber träge anfühlen. Suchen Sie die niedrigste passende Einstellung. Beachten Sie, dass die zyklische Verstärkung (Dial 1) so hoch wie möglich eingestellt sein muss, sonst kann das Aufbäumen allgemein von einer zu schwachen Reaktion des Kreiselsystems herrühren.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder rate consistency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heck-Drehratenkonstanz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;This parameter comes into play when the tail gyro is operated in HeadingLock mode. It determines how hard the tail gyro tries to maintain a given rotation rate from the transmitter. If the rate consistency is too low, pirouettes will be inconsistent during fast forward flight or in crosswind conditions and the helicopter will slowly drift on the vertical axis when in stationary hovering flight with crosswinds. If the value is set too high, the tail rotor will respond delayed to fast directional changes and the rudder stick control does feel very inprecise. Also it is possible that the tail will bounce back slowly after stopping from a rotation and commute gently while hovering or flying around. So only adjust this parameter as high as necessary.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Dieser Parameter kommt zum Tragen, wenn der Heckkreisel im HeadingLock-Modus betrieben wird. Er bestimmt, wie hart der Heckkreisel versucht, eine vom Sender vorgegebene Drehrate zu halten. Ist die Drehratenkonstanz zu niedrig, werden Pirouetten im schnellen Vorwärtsflug oder bei Seitenwind ungleichmäßig, und der Hubschrauber driftet im stationären Schwebeflug bei Seitenwind langsam um die Hochachse. Ist der Wert zu hoch, reagiert der Heckrotor verzögert auf schnelle Richtungswechsel, und die Hecksteuerung fühlt sich sehr ungenau an. Außerdem kann das Heck nach dem Stoppen einer Drehung langsam zurückfedern und beim Schweben oder Herumfliegen leicht pendeln. Stellen Sie diesen Parameter daher nur so hoch wie nötig ein.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stick deadzone&lt;/b&gt;</source>
        <translation>&lt;b&gt;Knüppel-Totzone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The deadzone is the range around the very center of the stick in which TYRLIN PLUS will not react to stick inputs.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die Totzone ist der Bereich um die genaue Knüppelmitte, in dem TYRLIN PLUS nicht auf Knüppeleingaben reagiert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Torque precompensation&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehmomentvorsteuerung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The advantage of always knowing the pitch and cyclic load on the helicopter allows TYRLIN PLUS to precompensate for the torque variations on the tail rotor, just before any noticeable deviation occurs. This method of torque precompensation relieves the tail control loop and improves the tail performance, especially when using TYRLIN PLUS on helicopters with insufficient tail authority and/or extreme motor torque (e.g. well powered electric helicopters) where the tail does blow out shortly when applying a sudden pitch or cyclic input.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Da TYRLIN PLUS die Pitch- und Zyklikbelastung des Hubschraubers stets kennt, kann es die Drehmomentschwankungen am Heckrotor vorsteuern, noch bevor eine merkliche Abweichung auftritt. Diese Drehmomentvorsteuerung entlastet den Heckregelkreis und verbessert die Heckleistung, besonders wenn TYRLIN PLUS in Hubschraubern mit zu geringer Heckwirkung und/oder sehr hohem Motordrehmoment eingesetzt wird (z. B. kräftig motorisierte Elektrohubschrauber), deren Heck bei plötzlichen Pitch- oder Zyklikeingaben kurz ausbricht.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic response&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Reaktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;With point G can be set how aggressive the TYRLIN PLUS responds to cyclic control commands (roll and pitch). This can reduce the usual uniform and linear control feeling of flybarless systems and approach it to the feeling of a flybared helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit Punkt G stellen Sie ein, wie aggressiv TYRLIN PLUS auf zyklische Steuerbefehle (Rollen und Nicken) reagiert. Damit lässt sich das übliche gleichmäßige und lineare Steuergefühl flybarless Systeme verringern und dem eines Hubschraubers mit Paddelstange annähern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch boost&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitch-Boost&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Parameter point H allows you to setup the collective pitch boost function. This function causes that the faster you move the thrust stick, the more additional collective pitch will be exposed. This can be especially useful in 3D aerobatics when very rapid collective pitch changes are necessary for certain flight maneuvers as hereby dynamically the required control stick deflection will be reduced.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parameterpunkt H stellen Sie die Pitch-Boost-Funktion ein. Sie bewirkt, dass umso mehr zusätzlicher kollektiver Pitch gegeben wird, je schneller Sie den Pitchknüppel bewegen. Das ist besonders im 3D-Kunstflug nützlich, wenn für bestimmte Figuren sehr schnelle Pitchwechsel nötig sind, da sich der nötige Knüppelausschlag dynamisch verringert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Throttle response&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gasreaktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Use Parameter menu point I to change the response of the RPM Governor control. This determines how fast and hard the system will open the throttle when the rotor rpm changes.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit dem Parametermenüpunkt I ändern Sie das Ansprechverhalten des Drehzahlreglers. Es bestimmt, wie schnell und hart das System bei einer Änderung der Rotordrehzahl Gas gibt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Initial spool up rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Anlaufrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;When activating the RPM Governor this will not apply full throttle immediately but will increase the rotor head speed slowly until the desired preset head speed is reached. At menu point J you can determine how quickly this soft start occurs when the RPM Governor is activated initially. The speed is given in number of revolutions by how much the rotor speed is increased per second.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Beim Aktivieren des Drehzahlreglers wird nicht sofort Vollgas gegeben, sondern die Kopfdrehzahl langsam erhöht, bis die gewünschte Solldrehzahl erreicht ist. Im Menüpunkt J legen Sie fest, wie schnell dieser Sanftanlauf beim ersten Aktivieren des Drehzahlreglers erfolgt. Die Geschwindigkeit wird als Zahl der Umdrehungen angegeben, um die die Rotordrehzahl pro Sekunde steigt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick change rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wechselrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;If the RPM Governor is already enabled and you change the preset rotor head speed in the transmitter (i.e. by switching to a different flight mode), there will not be an abrupt change but the system will increase the rotor rpm with a given spool up rate that can be set at menu point K. This rate also determines how fast the rotor head speed will increase when reactivating the RPM Governor after an autorotation maneuver (Autorotation bailout).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Ist der Drehzahlregler bereits aktiv und Sie ändern die Solldrehzahl im Sender (z. B. durch Umschalten in eine andere Flugphase), ändert sich die Drehzahl nicht sprunghaft, sondern das System erhöht die Rotordrehzahl mit einer Hochlaufrate, die im Menüpunkt K eingestellt werden kann. Diese Rate bestimmt auch, wie schnell die Kopfdrehzahl steigt, wenn der Drehzahlregler nach einer Autorotation wieder aktiviert wird (Autorotations-Bailout).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;AttitudeControl mode&lt;/b&gt;</source>
        <translation>&lt;b&gt;AttitudeControl-Modus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Parameter menu point L you can choose between five different AttitudeControl operation modes.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parametermenüpunkt L können Sie zwischen fünf verschiedenen Betriebsarten der AttitudeControl wählen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;AttitudeControl pitch&lt;/b&gt;</source>
        <translation>&lt;b&gt;AttitudeControl-Pitch&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Parameter menu point M the collective pitch will automatically be set to hovering position, which will be used when AttitudeControl is activated and the helicopter is oriented horizontally. Ideally the pitch angle is exactly as large as it is necessary to maintain a stationary hovering flight without ascending or descending. Typically this is somewhere in the range between 5 and 6 degrees. Depending on your personal preference you may also use a higher pitch so that the heli climbs up and gains altitude when AttitudeControl is activated.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parametermenüpunkt M wird der kollektive Pitch für die Schwebeposition eingestellt, der bei aktivierter AttitudeControl und waagerecht ausgerichtetem Hubschrauber verwendet wird. Idealerweise ist der Pitchwinkel genau so groß, wie es für einen stationären Schwebeflug ohne Steigen oder Sinken nötig ist. Typischerweise liegt er zwischen 5 und 6 Grad. Je nach Vorliebe können Sie auch mehr Pitch verwenden, sodass der Hubschrauber beim Aktivieren der AttitudeControl steigt und Höhe gewinnt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use aileron and elevator stick to trim, hold button 2s to trim rudder. Reset all by rudder stick input.
Switch trim mode by activating AttitudeControl using the AttitudeControl switch channel.</source>
        <translation>Mit Roll- und Nickknüppel trimmen, Taste 2 s halten, um das Heck zu trimmen. Alles mit dem Heckknüppel zurücksetzen.
Trimmmodus umschalten, indem AttitudeControl über den AttitudeControl-Schaltkanal aktiviert wird.</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;0&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;0&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>TX mode</source>
        <translation>Sendermodus</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>pro</source>
        <translation>pro</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;80&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;80&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>sport*</source>
        <translation>sport*</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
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
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;70&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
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
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;70&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customControlBehavior&quot;&gt;Custom&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;customControlBehavior&quot;&gt;Eigene&lt;/a&gt;</translation>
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
        <source>very small</source>
        <translation>sehr klein</translation>
    </message>
    <message>
        <source>small*</source>
        <translation>klein*</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>large</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>very large</source>
        <translation>sehr groß</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customZizeZod&quot;&gt;Custom&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;customZizeZod&quot;&gt;Eigene&lt;/a&gt;</translation>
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
        <source>low - nor.</source>
        <translation>niedrig - nor.</translation>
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
        <source>high - nor.</source>
        <translation>hoch - nor.</translation>
    </message>
    <message>
        <source>low - inv.</source>
        <translation>niedrig - umg.</translation>
    </message>
    <message>
        <source>high - inv.</source>
        <translation>hoch - umg.</translation>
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
        <source>aggressive</source>
        <translation>aggressiv</translation>
    </message>
    <message>
        <source>very aggressive</source>
        <translation>sehr aggressiv</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>50 rpm/s</source>
        <translation>50 U/min/s</translation>
    </message>
    <message>
        <source>100 rpm/s</source>
        <translation>100 U/min/s</translation>
    </message>
    <message>
        <source>200 rpm/s*</source>
        <translation>200 U/min/s*</translation>
    </message>
    <message>
        <source>300 rpm/s</source>
        <translation>300 U/min/s</translation>
    </message>
    <message>
        <source>400 rpm/s</source>
        <translation>400 U/min/s</translation>
    </message>
    <message>
        <source>use spool up rate</source>
        <translation>Hochlaufrate verwenden</translation>
    </message>
    <message>
        <source>500 rpm/s*</source>
        <translation>500 U/min/s*</translation>
    </message>
    <message>
        <source>700 rpm/s</source>
        <translation>700 U/min/s</translation>
    </message>
    <message>
        <source>900 rpm/s</source>
        <translation>900 U/min/s</translation>
    </message>
    <message>
        <source>Bail out rescue</source>
        <translation>Rettung</translation>
    </message>
    <message>
        <source>Bail out w. pitch</source>
        <translation>Rettung m. Pitch</translation>
    </message>
    <message>
        <source>3D - Mode</source>
        <translation>3D-Modus</translation>
    </message>
    <message>
        <source>3D - Mode w. pitch</source>
        <translation>3D-Modus m. Pitch</translation>
    </message>
    <message>
        <source>Flight trainer mode</source>
        <translation>Flugschulmodus</translation>
    </message>
    <message>
        <source>Adjust by giving aileron stick input. Reset with rudder stick input.</source>
        <translation>Mit dem Rollknüppel einstellen. Mit dem Heckknüppel zurücksetzen.</translation>
    </message>
    <message>
        <source>Governor Setup</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>&lt;b&gt;Test mode°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Testmodus°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Motor off/Idle Position°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Motor aus/Leerlaufposition°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Full throttle position°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vollgasposition°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transmitter setup°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sendereinstellung°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Signal divider&lt;/b&gt;</source>
        <translation>&lt;b&gt;Signalteiler&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Main gear ratio&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hauptgetriebe-Untersetzung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Each time the RPM Sensor is triggered the Status LED will turn RED (electric governor) or BLUE (nitro governor), indicating that the sensor is detecting rotation.</source>
        <translation>Bei jedem Auslösen des Drehzahlsensors leuchtet die Status-LED ROT (Elektroregler) oder BLAU (Nitroregler) und zeigt so, dass der Sensor eine Drehung erkennt.</translation>
    </message>
    <message>
        <source>The Status LED will turn Solid Blue when the receiver detects a valid low throttle point.</source>
        <translation>Die Status-LED leuchtet dauerhaft blau, wenn der Empfänger einen gültigen Leerlaufpunkt erkennt.</translation>
    </message>
    <message>
        <source>The Status LED will turn Solid Blue when the receiver detects a valid high throttle point.</source>
        <translation>Die Status-LED leuchtet dauerhaft blau, wenn der Empfänger einen gültigen Vollgaspunkt erkennt.</translation>
    </message>
    <message>
        <source>Please refer to the manual for test and verification of the governor&apos;s activation points for throttle and governor channel(s)</source>
        <translation>Zum Testen und Prüfen der Schaltpunkte des Drehzahlreglers für Gas- und Reglerkanal siehe Handbuch</translation>
    </message>
    <message>
        <source>- RPM sensor with 1 magnet/pickup
- 2 pole electric motor
                                      </source>
        <translation>- Drehzahlsensor mit 1 Magnet/Auslöser
- 2-poliger Elektromotor
                                      </translation>
    </message>
    <message>
        <source>no division</source>
        <translation>keine Teilung</translation>
    </message>
    <message>
        <source>When the helicopter has a single stage main gear:
Main gear ratio = Main gear tooth count / Motor pinion tooth count</source>
        <translation>Bei einem Hubschrauber mit einstufigem Hauptgetriebe:
Untersetzung = Zähnezahl Hauptzahnrad / Zähnezahl Motorritzel</translation>
    </message>
    <message>
        <source>9.50</source>
        <translation>9.50</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Define a custom gear ratio below! When the helicopter has a single stage main gear:
Main gear ratio = Main gear tooth count / Motor pinion tooth count</source>
        <translation>Darunter eine eigene Untersetzung festlegen! Bei einstufigem Hauptgetriebe:
Hauptuntersetzung = Zähnezahl Hauptzahnrad / Zähnezahl Motorritzel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>14 pole electric motor</source>
        <translation>14-poliger Elektromotor</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>12 pole electric motor</source>
        <translation>12-poliger Elektromotor</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>10 pole electric motor</source>
        <translation>10-poliger Elektromotor</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>8 pole electric motor</source>
        <translation>8-poliger Elektromotor</translation>
    </message>
    <message>
        <source>4*</source>
        <translation>4*</translation>
    </message>
    <message>
        <source>6 pole electric motor</source>
        <translation>6-poliger Elektromotor</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>- RPM sensor with 2 magnets/pickups
- 4 pole electric motor
                                      </source>
        <translation>- Drehzahlsensor mit 2 Magneten/Auslösern
- 4-poliger Elektromotor
                                      </translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>Directly increases throttle depending
on collective pitch input.This helps the
internal RPM Governor to maintain RPM
more easily. When too high the motor
accelerates too much when pitch input
changes.
</source>
        <translation>Gibt abhängig von der Pitcheingabe
direkt mehr Gas. Das hilft dem internen
Drehzahlregler, die Drehzahl leichter zu
halten. Ist der Wert zu hoch, beschleunigt
der Motor bei Pitchänderungen zu
stark.
</translation>
    </message>
    <message>
        <source>Collective pitch feed forward</source>
        <translation>Pitch-Vorsteuerung</translation>
    </message>
    <message>
        <source>Directly increases throttle depending
on cyclic stick input.This helps the
internal RPM Governor to maintain RPM
more easily. When too high the motor
accelerates too much when cyclic input
changes.</source>
        <translation>Gibt abhängig von zyklischen Eingaben
direkt mehr Gas. Das hilft dem internen
Drehzahlregler, die Drehzahl leichter zu
halten. Ist der Wert zu hoch, beschleunigt
der Motor bei zyklischen Eingaben zu
stark.</translation>
    </message>
    <message>
        <source>Cyclic pitch feed forward</source>
        <translation>Zyklische Vorsteuerung</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;white-space: nowrap;&quot;&gt;Increase to get tighter RPM control when motor load changes.&lt;br /&gt;
Decrease when RPM audibly osszilates.&lt;/div</source>
        <translation>&lt;div style=&quot;white-space: nowrap;&quot;&gt;Erhöhen, um die Drehzahl bei Laständerungen enger zu regeln.&lt;br /&gt;
Verringern, wenn die Drehzahl hörbar schwingt.&lt;/div</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>AttitudeControl</source>
        <translation>AttitudeControl</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;When performing the &lt;b&gt;Bail out rescue&lt;/b&gt; maneuver while the helicopter is inverted, it will be leveled firstly and then only turned over roll axis. With this method the loss of altitude is very low when heli is turned back into hovering position.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Wird das &lt;b&gt;Bail-out-Rettungsmanöver&lt;/b&gt; im Rückenflug ausgeführt, wird der Hubschrauber zuerst waagerecht gestellt und erst dann über die Rollachse gedreht. So ist der Höhenverlust beim Zurückdrehen in die Schwebelage sehr gering.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Level before turnaround</source>
        <translation>Vor dem Umdrehen ausrichten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;When AttitudeControl &lt;b&gt;with pitch input&lt;/b&gt; is used you can activate a locking mechanism for thrust stick here. With this you must move the thrust stick above (or below) center position to regain control in contrary pitch direction. This minimizes the risk of giving wrong collective pitch by accident when disabling AttitudeControl.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Wird AttitudeControl &lt;b&gt;mit Pitch&lt;/b&gt; verwendet, können Sie hier eine Sperre für den Pitchknüppel einschalten. Dann müssen Sie den Pitchknüppel über (oder unter) die Mitte bewegen, um die Kontrolle in der Gegenrichtung zurückzuerhalten. Das verringert die Gefahr, beim Abschalten der AttitudeControl versehentlich falschen Pitch zu geben.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Collective pitch stick safety lock</source>
        <translation>Sicherheitssperre Pitchknüppel</translation>
    </message>
    <message>
        <source>&lt;html&gt;When AttitudeControl is enabled cyclic stick
input has no effect.&lt;br /&gt;
&lt;br /&gt;
 &lt;b&gt;CAUTION:&lt;/b&gt; Use at your own risk!&lt;/html&gt;</source>
        <translation>&lt;html&gt;Bei eingeschalteter AttitudeControl haben zyklische
Knüppeleingaben keine Wirkung.&lt;br /&gt;
&lt;br /&gt;
 &lt;b&gt;VORSICHT:&lt;/b&gt; Verwendung auf eigene Gefahr!&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Disable cyclic stick input</source>
        <translation>Zyklische Knüppeleingaben abschalten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;white-space: nowrap;&quot;&gt;When &lt;b&gt;Flight trainer mode&lt;/b&gt; is enabled the helicopter can not&lt;br /&gt;be tilted further than the given angle by cyclic stick input.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;white-space: nowrap;&quot;&gt;Im &lt;b&gt;Flugschulmodus&lt;/b&gt; lässt sich der Hubschrauber mit dem zyklischen&lt;br /&gt;Knüppel nicht weiter als um den eingestellten Winkel neigen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum tilt angle in Trainer mode:</source>
        <translation>Höchster Neigungswinkel im Flugschulmodus:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Dial Settings</source>
        <translation>Drehreglereinstellungen</translation>
    </message>
    <message>
        <source>Dial 1</source>
        <translation>Drehregler 1</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>1234</source>
        <translation>1234</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Default value:</source>
        <translation>Standardwert:</translation>
    </message>
    <message>
        <source> 1234</source>
        <translation> 1234</translation>
    </message>
    <message>
        <source>Store in EEPROM</source>
        <translation>Im EEPROM speichern</translation>
    </message>
    <message>
        <source>Dial 2</source>
        <translation>Drehregler 2</translation>
    </message>
    <message>
        <source>Dial 3</source>
        <translation>Drehregler 3</translation>
    </message>
    <message>
        <source>Backup and Restore</source>
        <translation>Sichern und Wiederherstellen</translation>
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
If you, nevertheless, received an update file from ZORVAN Support, you can upload it to your device using the &quot;Update from file...&quot; button.</source>
        <translation>Seit es die Online-Aktualisierung gibt, sind dateibasierte Aktualisierungen veraltet.
Haben Sie dennoch vom ZORVAN-Support eine Aktualisierungsdatei erhalten, können Sie sie mit der Schaltfläche &quot;Aus Datei aktualisieren...&quot; auf Ihr Gerät laden.</translation>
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
        <source>SVN Revision</source>
        <translation>SVN-Revision</translation>
    </message>
    <message>
        <source>Revision-Number</source>
        <translation>Revisionsnummer</translation>
    </message>
    <message>
        <source>Development Usage Only</source>
        <translation>Nur für die Entwicklung</translation>
    </message>
    <message>
        <source>EEPROM</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Device Init Code</source>
        <translation>Init-Code des Geräts</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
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
</context>
<context>
    <name>TYPlusFBLv42</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv42EasySetupView</name>
    <message>
        <source>Governor</source>
        <translation>Governor</translation>
    </message>
    <message>
        <source>AttitudeControl</source>
        <translation>AttitudeControl</translation>
    </message>
    <message>
        <source>KM900 SRXL compatibility</source>
        <translation>KM900-SRXL-Kompatibilität</translation>
    </message>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>%1.0%2</source>
        <translation>%1.0%2</translation>
    </message>
    <message>
        <source>Default: %1.%2</source>
        <translation>Vorgabe: %1.%2</translation>
    </message>
    <message>
        <source>Value: %1.%2 - %3.%4 (default: %5.%6)</source>
        <translation>Wert: %1.%2 - %3.%4 (Vorgabe: %5.%6)</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv42EasySetupWidget</name>
    <message>
        <source>Device Overview</source>
        <translation>Geräteübersicht</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;personalizeDevice&quot;&gt;Personalize this device&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;personalizeDevice&quot;&gt;Dieses Gerät personalisieren&lt;/A&gt;</translation>
    </message>
    <message>
        <source>Online Content</source>
        <translation>Online-Inhalte</translation>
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
        <source>Firmware</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Feature(s)</source>
        <translation>Funktion(en)</translation>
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
        <source>purple flashing</source>
        <translation>violett blinkend</translation>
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
        <source>red/blue</source>
        <translation>rot/blau</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>&lt;b&gt;Device orientation&lt;/b&gt;</source>
        <translation>&lt;b&gt;Einbaulage&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;TYRLIN PLUS can be mounted in nearly any orientation, as long as its main connection terminal points in or against the direction of flight and its edges are parallel to the rotation axes of the helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;TYRLIN PLUS kann in nahezu jeder Lage eingebaut werden, solange der Hauptanschluss in oder gegen die Flugrichtung zeigt und die Kanten parallel zu den Drehachsen des Hubschraubers liegen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo update rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bildrate Taumelscheibenservos&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;For the best performance of TYRLIN PLUS the servo frequency (pulse rate) should be as high as possible. Reduce it at once if the receiver power supply draws unusually much current or if the servos get hot. If the highest frequency of a servo is not among those that TYRLIN PLUS offers, choose the next lower one. A lower frequency always works; a frequency that is too high can damage the servo or make it work improperly.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Leistung von TYRLIN PLUS sollte die Servofrequenz (Impulsrate) so hoch wie möglich sein. Verringern Sie sie sofort, wenn die Empfängerstromversorgung ungewöhnlich viel Strom zieht oder die Servos heiß werden. Ist die höchste Frequenz eines Servos nicht unter denen, die TYRLIN PLUS anbietet, wählen Sie die nächstniedrigere. Eine niedrigere Frequenz funktioniert immer; eine zu hohe Frequenz kann das Servo beschädigen oder seine Funktion stören.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder servo center pulse&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mittenimpuls Heckservo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point C you select the pulse length of the rudder servo&apos;s center position. Almost all commercially available servos have the center position somewhere in between 1500 and 1520 μs (the exact value is not important!). A few special rudder servos use a reduced center pulse length.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt C wählen Sie die Impulslänge der Mittelstellung des Heckservos. Fast alle handelsüblichen Servos haben ihre Mittelstellung irgendwo zwischen 1500 und 1520 μs (der genaue Wert ist nicht wichtig!). Einige spezielle Heckservos verwenden eine verkürzte Mittenimpulslänge.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder servo update rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bildrate Heckservo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;For the best performance of TYRLIN PLUS the frequency (pulse rate) of the rudder servo should be as high as possible. Reduce it at once if the receiver power supply draws unusually much current or if the servo gets hot. If the highest frequency of the servo is not among those that TYRLIN PLUS offers, choose the next lower one. A lower frequency always works; a frequency that is too high can damage the servo or make it work improperly.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; 560Hz can only be used in combination with 760 us center pulse!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Leistung von TYRLIN PLUS sollte die Frequenz (Impulsrate) des Heckservos so hoch wie möglich sein. Verringern Sie sie sofort, wenn die Empfängerstromversorgung ungewöhnlich viel Strom zieht oder das Servo heiß wird. Ist die höchste Frequenz des Servos nicht unter denen, die TYRLIN PLUS anbietet, wählen Sie die nächstniedrigere. Eine niedrigere Frequenz funktioniert immer; eine zu hohe Frequenz kann das Servo beschädigen oder seine Funktion stören.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; 560 Hz ist nur zusammen mit 760 us Mittenimpuls möglich!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder servo limits°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Endpunkte Heckservo°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point E you set the best possible servo throw of the tail rotor. It is limited by the travel of the tail mechanism or by the largest angle of attack at which the tail rotor blades do not stall.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt E stellen Sie den bestmöglichen Servoweg des Heckrotors ein. Er wird durch den Weg der Heckmechanik begrenzt oder durch den größten Anstellwinkel, bei dem die Heckrotorblätter noch nicht abreißen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tail gyro direction&lt;/b&gt;</source>
        <translation>&lt;b&gt;Richtung Heckkreisel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;When you turn the helicopter by hand around its vertical axis, the gyro must move the rudder servo against the rotation. If it moves the tail rotor the wrong way, reverse the gyro direction at Setup menu point F.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Wenn Sie den Hubschrauber von Hand um seine Hochachse drehen, muss der Kreisel das Heckservo gegen die Drehung bewegen. Bewegt er den Heckrotor in die falsche Richtung, kehren Sie die Kreiselrichtung im Setupmenüpunkt F um.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo trim°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servotrimmung Taumelscheibe°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Usually mounting the servo arm at exact 90 degrees to the linkage rod will not work out perfectly by default. At this Setup menu point you trim the center position of each swashplate servo electronically.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Meist lässt sich der Servohebel nicht von vornherein genau im rechten Winkel zum Gestänge montieren. In diesem Setupmenüpunkt trimmen Sie die Mittelstellung jedes Taumelscheibenservos elektronisch.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate mixing type&lt;/b&gt;</source>
        <translation>&lt;b&gt;Taumelscheibenmischer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point H you choose the electronic swashplate mixer that your helicopter needs, or “mechanical” to switch electronic mixing off on a helicopter with a mechanical mixer. Select and edit &quot;Custom&quot; for special mixing such as virtual swash phasing on scale helicopters.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt H wählen Sie den elektronischen Taumelscheibenmischer, den Ihr Hubschrauber braucht, oder „mechanisch“, um die elektronische Mischung bei einem Hubschrauber mit mechanischem Mischer abzuschalten. Wählen und bearbeiten Sie &quot;Eigene&quot; für besondere Mischungen wie die virtuelle Taumelscheibendrehung bei Scale-Hubschraubern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo directions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servorichtungen Taumelscheibe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point I you choose the one of the four combinations with which the swashplate moves up and down level when you move the thrust stick; its direction does not matter yet. If a servo runs the wrong way, choose another combination. Then set the control directions of aileron, elevator and collective pitch with the reverse function of your transmitter.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Attention:&lt;/b&gt; Do not change the servo directions of TYRLIN PLUS in order to change control directions!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt I wählen Sie die der vier Kombinationen, mit der sich die Taumelscheibe beim Bewegen des Pitchknüppels waagerecht auf und ab bewegt; die Richtung ist noch unwichtig. Läuft ein Servo falsch, wählen Sie eine andere Kombination. Stellen Sie dann die Steuerrichtungen für Rollen, Nicken und Pitch mit der Umkehrfunktion Ihres Senders ein.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Achtung:&lt;/b&gt; Ändern Sie nicht die Servorichtungen von TYRLIN PLUS, um Steuerrichtungen zu ändern!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo throw°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servoweg Taumelscheibe°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point J you teach TYRLIN PLUS the cyclic pitch ratio, which also fixes the servo throw that your helicopter needs.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt J bringen Sie TYRLIN PLUS das Verhältnis des zyklischen Pitchs bei; es legt auch den Servoweg fest, den Ihr Hubschrauber braucht.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>&lt;b&gt;Collective pitch°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kollektiver Pitch°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point K you set the largest negative and positive collective pitch and the internal pitch direction, which AttitudeControl needs for the Bail out rescue mode with pitch and the 3D-Mode with pitch.&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt K stellen Sie den größten negativen und positiven kollektiven Pitch und die interne Pitchrichtung ein, die AttitudeControl für den Bail-out-Rettungsmodus mit Pitch und den 3D-Modus mit Pitch braucht.&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo limit°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servobegrenzung Taumelscheibe°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point L you set the largest tilt of the swashplate for aileron and elevator and the largest servo travel. The servo deflection is limited on a circle, like a cyclic ring.&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt L stellen Sie die größte Neigung der Taumelscheibe für Rollen und Nicken und den größten Servoweg ein. Der Servoausschlag wird auf einem Kreis begrenzt, wie bei einem Cyclic Ring.&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate gyro directions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kreiselrichtungen Taumelscheibe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point M you check that the sensors for aileron and elevator measure in the right direction, which you see when you roll or tilt the helicopter by hand: the swashplate must always steer against the movement. One of the four options gives that.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Check this with great care: wrong gyro compensation makes the helicopter tip over and crash on takeoff!&lt;/b&gt;&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt M prüfen Sie, ob die Sensoren für Rollen und Nicken in die richtige Richtung messen; das sehen Sie, wenn Sie den Hubschrauber von Hand rollen oder neigen: Die Taumelscheibe muss stets gegen die Bewegung steuern. Eine der vier Möglichkeiten ergibt das.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Prüfen Sie dies äußerst sorgfältig: Eine falsche Kreiselkompensation lässt den Hubschrauber beim Abheben umkippen und abstürzen!&lt;/b&gt;&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>&lt;b&gt;Internal RPM Governor&lt;/b&gt;</source>
        <translation>&lt;b&gt;Interner Drehzahlregler&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;This menu point is only available when your device has the RPM Governor feature and TYRLIN PLUS works with a Single-Line receiver. A Standard type receiver cannot be used.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Dieser Menüpunkt steht nur zur Verfügung, wenn Ihr Gerät die Drehzahlregler-Funktion hat und TYRLIN PLUS mit einem Single-Line-Empfänger arbeitet. Ein Standardempfänger kann nicht verwendet werden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker showing to ground, main
pin socket is showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät liegt flach/waagerecht,
Aufkleber unten, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>hor. inv./front</source>
        <translation>hor. umg./vorne</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button down, main pin socket is
showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster unten, Hauptsteckleiste
zeigt nach hinten&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>vert. inv./rear</source>
        <translation>senkr. umg./hinten</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker on top, main pin socket
is showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt; </source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät liegt flach/waagerecht,
Aufkleber oben, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt; </translation>
    </message>
    <message>
        <source>hor./front*</source>
        <translation>hor./vorne*</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker showing to ground, main
pin socket is showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät liegt flach/waagerecht,
Aufkleber unten, Hauptsteckleiste
zeigt nach hinten&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>hor. inv./rear</source>
        <translation>hor. umg./hinten</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker on top, main pin socket
is showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät liegt flach/waagerecht,
Aufkleber oben, Hauptsteckleiste
zeigt nach hinten&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>hor./rear</source>
        <translation>hor./hinten</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button down, main pin socket is
showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster unten, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>vert. inv./front</source>
        <translation>senkr. umg./vorne</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button up, main pin socket is
showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster oben, Hauptsteckleiste
zeigt nach hinten&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>vertical/rear</source>
        <translation>senkrecht/hinten</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button up, main pin socket is
showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster oben, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>vertical/front</source>
        <translation>senkrecht/vorne</translation>
    </message>
    <message>
        <source>Set your own preset!</source>
        <translation>Eigene Vorgabe einstellen!</translation>
    </message>
    <message>
        <source>Define your own preset!</source>
        <translation>Eigene Vorgabe festlegen!</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customSwashplateMixer&quot;&gt;Custom&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;customSwashplateMixer&quot;&gt;Eigene&lt;/A&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;
&lt;table align=&quot;center&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;135°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;141,4%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;225°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;141,4%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/p&gt;
&lt;p&gt;Use this if the swashplate has equal servo throw ratio between aileron and elevator. Typically this is designated a 135° or also 140° swashplate but note that it is not a true 140° swashplate with uniform radius.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;
&lt;table align=&quot;center&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Winkel&lt;/th&gt;&lt;th&gt;Verhältnis&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo K1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo K2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;135°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;141,4%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo K3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;225°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;141,4%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/p&gt;
&lt;p&gt;Verwenden Sie dies, wenn die Taumelscheibe für Rollen und Nicken gleiche Servowegverhältnisse hat. Meist wird sie als 135°- oder auch 140°-Taumelscheibe bezeichnet, ist aber keine echte 140°-Taumelscheibe mit gleichem Radius.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>135°/140°(1:1)</source>
        <translation>135°/140°(1:1)</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;140°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;220°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Winkel&lt;/th&gt;&lt;th&gt;Verhältnis&lt;/th&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th&gt;Servo K1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th&gt;Servo K2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;140°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;tr&gt;&lt;th&gt;Servo K3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;220°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>140°</source>
        <translation>140°</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;90°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;270°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Winkel&lt;/th&gt;&lt;th&gt;Verhältnis&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo K1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo K2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;90°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo K3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;270°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>90°</source>
        <translation>90°</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;120°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;240°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Winkel&lt;/th&gt;&lt;th&gt;Verhältnis&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;120°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;240°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>120°*</source>
        <translation>120°*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;No internal swash mixing. Each of the servo outputs CH1 - CH3 is only controlled by one function.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Keine interne Taumelscheibenmischung. Jeder der Servoausgänge CH1 - CH3 wird nur von einer Funktion gesteuert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>mechanical</source>
        <translation>mechanisch</translation>
    </message>
    <message>
        <source>nor | nor | nor</source>
        <translation>nor | nor | nor</translation>
    </message>
    <message>
        <source>nor | inv | inv</source>
        <translation>nor | inv | inv</translation>
    </message>
    <message>
        <source>nor | nor | inv*</source>
        <translation>nor | nor | inv*</translation>
    </message>
    <message>
        <source>nor | inv | nor</source>
        <translation>nor | inv | nor</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>normal*</source>
        <translation>normal*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can only be used in combination with special high-speed gyro servos and 760µs center pulse, i.e. Futaba BLS251/256, XServo 980BLHV and other (see servo data sheet).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit speziellen schnellen Heckservos mit 760 µs Mittenimpuls verwendbar, z. B. Futaba BLS251/256, XServo 980BLHV und andere (siehe Datenblatt des Servos).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>560 Hz</source>
        <translation>560 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Only use with high performance digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit leistungsstarken digitalen Heckservos verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>333 Hz</source>
        <translation>333 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Use with high-speed digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für schnelle digitale Heckservos.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>270 Hz</source>
        <translation>270 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can be used with most digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten digitalen Heckservos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>165 Hz</source>
        <translation>165 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Suitable for any servo.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für jedes Servo geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50 Hz*</source>
        <translation>50 Hz*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Set your own preset here.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; Values higher than 396 Hz only possible when using a servo with 760 µs center pulse!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Stellen Sie hier Ihre eigene Vorgabe ein.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Werte über 396 Hz sind nur mit einem Servo mit 760 µs Mittenimpuls möglich!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Set your own preset here.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; Values higher than 333Hz only possible when using a servo with 760µs center pulse!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Stellen Sie hier Ihre eigene Vorgabe ein.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Werte über 333 Hz sind nur mit einem Servo mit 760 µs Mittenimpuls möglich!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Industry standard for 99% of all servo types and brands.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Industriestandard für 99 % aller Servotypen und -marken.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1520 us*</source>
        <translation>1520 us*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Special high-speed gyro servos with super narrow center pulse, i.e. Futaba BLS251/256, XServo 980BLHV and other (see servo data sheet).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Spezielle schnelle Heckservos mit besonders schmalem Mittenimpuls, z. B. Futaba BLS251/256, XServo 980BLHV und andere (siehe Datenblatt des Servos).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>760 us</source>
        <translation>760 us</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Logictec LTS gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Logictec LTS Heckservos.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>960 us</source>
        <translation>960 us</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Set your own preset here. Note that you can use the center pulse to slightly trim the servos center position!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Stellen Sie hier Ihre eigene Vorgabe ein. Mit dem Mittenimpuls können Sie auch die Mittelstellung des Servos leicht trimmen!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>  us</source>
        <translation>  us</translation>
    </message>
    <message>
        <source>nitro/gas heli</source>
        <translation>Nitro-/Benzinheli</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Enables RPM governing for helicopters with a combustion engine. The RPM is measured by a magnetic or optical sensor connected to TYRLIN&apos;S RPM input.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; The RPM Governor only works with Single-Line receivers, not with Standard type receivers.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Schaltet die Drehzahlregelung für Hubschrauber mit Verbrennungsmotor ein. Die Drehzahl misst ein magnetischer oder optischer Sensor am Drehzahleingang von TYRLIN.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Der Drehzahlregler arbeitet nur mit Single-Line-Empfängern, nicht mit Standardempfängern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>electric heli</source>
        <translation>Elektroheli</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Enables RPM governing for helicopters with an electric motor and speed controller. The RPM signal comes from the ESC or a brushless phase sensor into TYRLIN&apos;S RPM input. The ESC must give a linear throttle output and must not use a soft start or governor mode of its own.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; The RPM Governor only works with Single-Line receivers, not with Standard type receivers.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Schaltet die Drehzahlregelung für Hubschrauber mit Elektromotor und Motorsteller ein. Das Drehzahlsignal kommt vom Steller oder von einem Brushless-Phasensensor an den Drehzahleingang von TYRLIN. Der Steller muss linear Gas geben und darf keinen eigenen Sanftanlauf oder Reglermodus verwenden.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Der Drehzahlregler arbeitet nur mit Single-Line-Empfängern, nicht mit Standardempfängern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Not using the internal RPM Governor.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Der interne Drehzahlregler wird nicht verwendet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Governor off*</source>
        <translation>Regler aus*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can be used with most digital servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten digitalen Servos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>120 Hz</source>
        <translation>120 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can be used with most analogue servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten analogen Servos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>65 Hz</source>
        <translation>65 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Only use with high performance digital servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit leistungsstarken digitalen Servos verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>200 Hz</source>
        <translation>200 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Only use with digital servos that allow high update rate.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit digitalen Servos verwenden, die eine hohe Impulsrate erlauben.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Set your own preset here.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Stellen Sie hier Ihre eigene Vorgabe ein.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>nor | inv</source>
        <translation>nor | inv</translation>
    </message>
    <message>
        <source>nor | nor*</source>
        <translation>nor | nor*</translation>
    </message>
    <message>
        <source>inv | nor</source>
        <translation>inv | nor</translation>
    </message>
    <message>
        <source>inv | inv</source>
        <translation>inv | inv</translation>
    </message>
    <message>
        <source>Use rudder stick to move servo to right endpoint and wait, then left endpoint and wait (or vice versa).</source>
        <translation>Servo mit dem Heckknüppel zum rechten Endpunkt bewegen und warten, dann zum linken Endpunkt und warten (oder umgekehrt).</translation>
    </message>
    <message>
        <source>Adjust 6° cyclic pitch on the roll axis (blades aligned with fuselage) by moving the aileron stick.</source>
        <translation>Mit dem Rollknüppel 6° zyklischen Pitch auf der Rollachse einstellen (Blätter längs zum Rumpf).</translation>
    </message>
    <message>
        <source>Collective stick at max or min position; use aileron stick to adjust desired pitch. Check Status LED color: BLUE = positive/RED = negative pitch. Toggle color w. rudder stick</source>
        <translation>Pitchknüppel auf Maximum oder Minimum; gewünschten Pitch mit dem Rollknüppel einstellen. Farbe der Status-LED prüfen: BLAU = positiver/ROT = negativer Pitch. Farbe mit dem Heckknüppel umschalten</translation>
    </message>
    <message>
        <source>Move aileron, elevator and thrust stick. Adjust maximum limit by rudder stick input.</source>
        <translation>Roll-, Nick- und Pitchknüppel bewegen. Die Höchstgrenze mit dem Heckknüppel einstellen.</translation>
    </message>
    <message>
        <source>reference position</source>
        <translation>Bezugsposition</translation>
    </message>
    <message>
        <source>Servo CH1</source>
        <translation>Servo K1</translation>
    </message>
    <message>
        <source>Servo CH2</source>
        <translation>Servo K2</translation>
    </message>
    <message>
        <source>Servo CH3</source>
        <translation>Servo K3</translation>
    </message>
    <message>
        <source>°  not adjustable with Rotavis
* factory default setting
</source>
        <translation>°  mit Rotavis nicht einstellbar
* Werkseinstellung
</translation>
    </message>
    <message>
        <source>Parameter Overview</source>
        <translation>Parameterübersicht</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate quick trim/&lt;br &gt;
AttitudeControl trim°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Schnelltrimmung Taumelscheibe/&lt;br &gt;
AttitudeControl-Trimmung°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The first menu point of the Parameter menu lets you trim the servo center positions on the flying field, for instance when your helicopter slowly drifts in hovering flight or does not climb out straight on collective pitch inputs. When you use AttitudeControl, it also trims the reference point of the artificial horizon if the helicopter is not leveled correctly.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit dem ersten Punkt des Parametermenüs trimmen Sie die Servomitten auf dem Flugplatz, etwa wenn Ihr Hubschrauber im Schwebeflug langsam driftet oder bei Pitcheingaben nicht gerade steigt. Mit AttitudeControl trimmt er auch den Bezugspunkt des künstlichen Horizonts, falls der Hubschrauber nicht richtig waagerecht steht.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control style&lt;/b&gt;</source>
        <translation>&lt;b&gt;Steuercharakteristik&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Parameter menu point B you can choose between different control behaviors/control styles for your helicopter. The style sets the maximum rotation rate of the helicopter and how sensitively TYRLIN PLUS reacts to aileron, elevator and rudder stick input around the stick centre (Stick expo).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parametermenüpunkt B wählen Sie zwischen verschiedenen Steuercharakteristiken für Ihren Hubschrauber. Sie bestimmt die maximale Drehrate des Hubschraubers und wie feinfühlig TYRLIN PLUS um die Knüppelmitte auf Roll-, Nick- und Heckeingaben reagiert (Knüppel-Expo).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed flight stability&lt;/b&gt;</source>
        <translation>&lt;b&gt;Stabilität im Schnellflug&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Test this parameter with jerky collective pitch inputs in fast forward flight: the helicopter should keep its horizontal path while climbing and descending. If the nose of the helicopter is pitching up and down heavily like a swimming dolphin, increase the value at Parameter menu point C to compensate for this effect. A value that is too high makes the helicopter feel sluggish, so use the lowest suitable setting. Note that the Cyclic gain (Dial 1) must be set as high as possible, otherwise the pitching up effect maybe a result of too low reaction of the gyro system in general.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Testen Sie diesen Parameter mit ruckartigen Pitcheingaben im schnellen Vorwärtsflug: Der Hubschrauber sollte beim Steigen und Sinken seine waagerechte Bahn halten. Nickt die Nase des Hubschraubers stark auf und ab wie ein schwimmender Delfin, erhöhen Sie den Wert im Parametermenüpunkt C, um diesen Effekt auszugleichen. Ein zu hoher Wert lässt den Hubschrauber träge wirken, verwenden Sie also die niedrigste passende Einstellung. Beachten Sie, dass die zyklische Verstärkung (Dial 1) so hoch wie möglich eingestellt sein muss, sonst kann das Aufbäumen allgemein von einer zu schwachen Reaktion des Kreiselsystems herrühren.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder rate consistency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heck-Drehratenkonstanz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;This parameter acts when the tail gyro runs in HeadingLock mode: it sets how hard the tail gyro holds the rotation rate that the transmitter commands. If it is too low, pirouettes are inconsistent in fast forward flight or crosswind, and the helicopter slowly drifts around its vertical axis when hovering in crosswind. If it is too high, the tail responds late to fast direction changes, the rudder stick feels imprecise, and the tail may bounce back slowly after a stopped rotation and wander while hovering or flying. So set this parameter only as high as necessary.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Dieser Parameter wirkt, wenn der Heckkreisel im HeadingLock-Modus arbeitet: Er bestimmt, wie hart der Heckkreisel die vom Sender vorgegebene Drehrate hält. Ist er zu niedrig, werden Pirouetten im schnellen Vorwärtsflug oder bei Seitenwind ungleichmäßig, und der Hubschrauber driftet beim Schweben im Seitenwind langsam um die Hochachse. Ist er zu hoch, reagiert das Heck verzögert auf schnelle Richtungswechsel, der Heckknüppel fühlt sich ungenau an, und das Heck kann nach einer gestoppten Drehung langsam zurückfedern und beim Schweben oder Fliegen pendeln. Stellen Sie diesen Parameter daher nur so hoch wie nötig ein.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stick deadzone&lt;/b&gt;</source>
        <translation>&lt;b&gt;Knüppel-Totzone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The deadzone is the range around the stick centre in which TYRLIN PLUS does not react to stick input.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die Totzone ist der Bereich um die Knüppelmitte, in dem TYRLIN PLUS nicht auf Knüppeleingaben reagiert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Torque precompensation&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehmomentvorsteuerung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Because TYRLIN PLUS always knows the pitch and cyclic load on the helicopter, it can precompensate the torque changes on the tail rotor before a noticeable deviation occurs. This relieves the tail control loop, above all when TYRLIN PLUS flies helicopters with too little tail authority or extreme motor torque (for example well powered electric helicopters) whose tail blows out briefly on a sudden pitch or cyclic input.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Weil TYRLIN PLUS die Pitch- und Zyklikbelastung des Hubschraubers stets kennt, kann es Drehmomentänderungen am Heckrotor vorsteuern, bevor eine merkliche Abweichung entsteht. Das entlastet den Heckregelkreis, vor allem wenn TYRLIN PLUS Hubschrauber mit zu wenig Heckwirkung oder sehr hohem Motordrehmoment fliegt (zum Beispiel kräftig motorisierte Elektrohubschrauber), deren Heck bei plötzlichen Pitch- oder Zyklikeingaben kurz ausbricht.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic response&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Reaktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;With point G can be set how aggressive the TYRLIN PLUS responds to cyclic control commands (roll and pitch). This can bring the uniform, linear control feel of flybarless systems closer to the feel of a flybarred helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit Punkt G stellen Sie ein, wie aggressiv TYRLIN PLUS auf zyklische Steuerbefehle (Rollen und Nicken) reagiert. Damit lässt sich das gleichmäßige, lineare Steuergefühl flybarless Systeme dem eines Hubschraubers mit Paddelstange annähern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch boost&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitch-Boost&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Parameter point H allows you to setup the collective pitch boost function. The faster you move the thrust stick, the more collective pitch is added. This helps in 3D aerobatics with very rapid collective pitch changes, since less stick deflection is needed.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parameterpunkt H stellen Sie die Pitch-Boost-Funktion ein. Je schneller Sie den Pitchknüppel bewegen, desto mehr kollektiver Pitch wird hinzugefügt. Das hilft im 3D-Kunstflug bei sehr schnellen Pitchwechseln, weil weniger Knüppelausschlag nötig ist.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Throttle response&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gasreaktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Use Parameter menu point I to change the response of the RPM Governor control. It sets how fast and hard the governor opens the throttle when the rotor rpm changes.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit dem Parametermenüpunkt I ändern Sie das Ansprechverhalten des Drehzahlreglers. Er bestimmt, wie schnell und hart der Regler bei einer Änderung der Rotordrehzahl Gas gibt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Initial spool up rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Anlaufrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;When you activate the RPM Governor, it does not apply full throttle at once but raises the rotor head speed slowly to the preset head speed. At menu point J you can determine how quickly this soft start occurs when the RPM Governor is activated initially. The speed is given in number of revolutions by how much the rotor speed is increased per second.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Beim Aktivieren gibt der Drehzahlregler nicht sofort Vollgas, sondern erhöht die Kopfdrehzahl langsam bis zur Solldrehzahl. Im Menüpunkt J legen Sie fest, wie schnell dieser Sanftanlauf beim ersten Aktivieren des Drehzahlreglers erfolgt. Die Geschwindigkeit wird als Zahl der Umdrehungen angegeben, um die die Rotordrehzahl pro Sekunde steigt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick change rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wechselrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;If the RPM Governor is already enabled and you change the preset rotor head speed in the transmitter (i.e. by switching to a different flight mode), there will not be an abrupt change but the system will increase the rotor rpm with a given spool up rate that can be set at menu point K. The same rate sets how fast the head speed rises when the RPM Governor is switched on again after an autorotation (Autorotation bailout).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Ist der Drehzahlregler bereits aktiv und Sie ändern die Solldrehzahl im Sender (z. B. durch Umschalten in eine andere Flugphase), ändert sich die Drehzahl nicht sprunghaft, sondern das System erhöht die Rotordrehzahl mit einer Hochlaufrate, die im Menüpunkt K eingestellt werden kann. Dieselbe Rate bestimmt, wie schnell die Kopfdrehzahl steigt, wenn der Drehzahlregler nach einer Autorotation wieder eingeschaltet wird (Autorotations-Bailout).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;AttitudeControl mode&lt;/b&gt;</source>
        <translation>&lt;b&gt;AttitudeControl-Modus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Parameter menu point L you can choose between five different AttitudeControl operation modes.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parametermenüpunkt L können Sie zwischen fünf verschiedenen Betriebsarten der AttitudeControl wählen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;AttitudeControl pitch°&lt;/b&gt;</source>
        <translation>&lt;b&gt;AttitudeControl-Pitch°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Parameter menu point M the collective pitch will automatically be set to hovering position, which will be used when AttitudeControl is activated and the helicopter is oriented horizontally. The pitch should be just what a stationary hover needs, neither climbing nor sinking. Typically this is somewhere in the range between 5 and 6 degrees. With a higher pitch the helicopter climbs when AttitudeControl is switched on.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parametermenüpunkt M wird der kollektive Pitch für die Schwebeposition eingestellt, der bei aktivierter AttitudeControl und waagerecht ausgerichtetem Hubschrauber verwendet wird. Der Pitch sollte genau dem stationären Schwebeflug entsprechen, ohne Steigen oder Sinken. Typischerweise liegt er zwischen 5 und 6 Grad. Mit mehr Pitch steigt der Hubschrauber beim Einschalten der AttitudeControl.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use aileron and elevator stick to trim, hold button 2s to trim rudder. Reset all by rudder stick input.
Switch trim mode by activating AttitudeControl using the AttitudeControl switch channel.</source>
        <translation>Mit Roll- und Nickknüppel trimmen, Taste 2 s halten, um das Heck zu trimmen. Alles mit dem Heckknüppel zurücksetzen.
Trimmmodus umschalten, indem AttitudeControl über den AttitudeControl-Schaltkanal aktiviert wird.</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;0&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;0&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>TX mode</source>
        <translation>Sendermodus</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>pro</source>
        <translation>pro</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;80&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;80&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>sport*</source>
        <translation>sport*</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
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
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;70&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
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
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;70&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customControlBehavior&quot;&gt;Custom&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;customControlBehavior&quot;&gt;Eigene&lt;/a&gt;</translation>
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
        <source>very small</source>
        <translation>sehr klein</translation>
    </message>
    <message>
        <source>small*</source>
        <translation>klein*</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>large</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>very large</source>
        <translation>sehr groß</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customZizeZod&quot;&gt;Custom&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;customZizeZod&quot;&gt;Eigene&lt;/a&gt;</translation>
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
        <source>low - nor.</source>
        <translation>niedrig - nor.</translation>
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
        <source>high - nor.</source>
        <translation>hoch - nor.</translation>
    </message>
    <message>
        <source>low - inv.</source>
        <translation>niedrig - umg.</translation>
    </message>
    <message>
        <source>high - inv.</source>
        <translation>hoch - umg.</translation>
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
        <source>aggressive</source>
        <translation>aggressiv</translation>
    </message>
    <message>
        <source>very aggressive</source>
        <translation>sehr aggressiv</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>50 rpm/s</source>
        <translation>50 U/min/s</translation>
    </message>
    <message>
        <source>100 rpm/s</source>
        <translation>100 U/min/s</translation>
    </message>
    <message>
        <source>200 rpm/s*</source>
        <translation>200 U/min/s*</translation>
    </message>
    <message>
        <source>300 rpm/s</source>
        <translation>300 U/min/s</translation>
    </message>
    <message>
        <source>400 rpm/s</source>
        <translation>400 U/min/s</translation>
    </message>
    <message>
        <source>use slow rampup</source>
        <translation>langsamer Anlauf</translation>
    </message>
    <message>
        <source>500 rpm/s*</source>
        <translation>500 U/min/s*</translation>
    </message>
    <message>
        <source>700 rpm/s</source>
        <translation>700 U/min/s</translation>
    </message>
    <message>
        <source>900 rpm/s</source>
        <translation>900 U/min/s</translation>
    </message>
    <message>
        <source>Bail out rescue</source>
        <translation>Rettung</translation>
    </message>
    <message>
        <source>Bail out w. pitch</source>
        <translation>Rettung m. Pitch</translation>
    </message>
    <message>
        <source>3D - Mode</source>
        <translation>3D-Modus</translation>
    </message>
    <message>
        <source>3D - Mode w. pitch</source>
        <translation>3D-Modus m. Pitch</translation>
    </message>
    <message>
        <source>Flight trainer mode</source>
        <translation>Flugschulmodus</translation>
    </message>
    <message>
        <source>Adjust by giving aileron stick input. Reset with rudder stick input.</source>
        <translation>Mit dem Rollknüppel einstellen. Mit dem Heckknüppel zurücksetzen.</translation>
    </message>
    <message>
        <source>Governor Setup</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>&lt;b&gt;Test mode°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Testmodus°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Motor off/Idle Position°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Motor aus/Leerlaufposition°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Full throttle position°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vollgasposition°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transmitter setup°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sendereinstellung°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Signal divider&lt;/b&gt;</source>
        <translation>&lt;b&gt;Signalteiler&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Main gear ratio&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hauptgetriebe-Untersetzung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Each time the RPM Sensor is triggered the Status LED will turn RED (electric governor) or BLUE (nitro governor), indicating that the sensor is detecting rotation.</source>
        <translation>Bei jedem Auslösen des Drehzahlsensors leuchtet die Status-LED ROT (Elektroregler) oder BLAU (Nitroregler) und zeigt so, dass der Sensor eine Drehung erkennt.</translation>
    </message>
    <message>
        <source>The Status LED will turn Solid Blue when the receiver detects a valid low throttle point.</source>
        <translation>Die Status-LED leuchtet dauerhaft blau, wenn der Empfänger einen gültigen Leerlaufpunkt erkennt.</translation>
    </message>
    <message>
        <source>The Status LED will turn Solid Blue when the receiver detects a valid high throttle point.</source>
        <translation>Die Status-LED leuchtet dauerhaft blau, wenn der Empfänger einen gültigen Vollgaspunkt erkennt.</translation>
    </message>
    <message>
        <source>Please refer to the manual for test and verification of the governor&apos;s activation points for throttle and governor channel(s)</source>
        <translation>Zum Testen und Prüfen der Schaltpunkte des Drehzahlreglers für Gas- und Reglerkanal siehe Handbuch</translation>
    </message>
    <message>
        <source>- RPM sensor with 1 magnet/pickup
- 2 pole electric motor
                                      </source>
        <translation>- Drehzahlsensor mit 1 Magnet/Auslöser
- 2-poliger Elektromotor
                                      </translation>
    </message>
    <message>
        <source>no division</source>
        <translation>keine Teilung</translation>
    </message>
    <message>
        <source>When the helicopter has a single stage main gear:
Main gear ratio = Main gear tooth count / Motor pinion tooth count</source>
        <translation>Bei einem Hubschrauber mit einstufigem Hauptgetriebe:
Untersetzung = Zähnezahl Hauptzahnrad / Zähnezahl Motorritzel</translation>
    </message>
    <message>
        <source>9.50</source>
        <translation>9.50</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Define a custom gear ratio below! When the helicopter has a single stage main gear:
Main gear ratio = Main gear tooth count / Motor pinion tooth count</source>
        <translation>Darunter eine eigene Untersetzung festlegen! Bei einstufigem Hauptgetriebe:
Hauptuntersetzung = Zähnezahl Hauptzahnrad / Zähnezahl Motorritzel</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>14 pole electric motor</source>
        <translation>14-poliger Elektromotor</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>12 pole electric motor</source>
        <translation>12-poliger Elektromotor</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>10 pole electric motor</source>
        <translation>10-poliger Elektromotor</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>8 pole electric motor</source>
        <translation>8-poliger Elektromotor</translation>
    </message>
    <message>
        <source>4*</source>
        <translation>4*</translation>
    </message>
    <message>
        <source>6 pole electric motor</source>
        <translation>6-poliger Elektromotor</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>- RPM sensor with 2 magnets/pickups
- 4 pole electric motor
                                      </source>
        <translation>- Drehzahlsensor mit 2 Magneten/Auslösern
- 4-poliger Elektromotor
                                      </translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>Collective pitch feed forward</source>
        <translation>Pitch-Vorsteuerung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width:300px;&quot;&gt;The feed forward raises the throttle directly with collective pitch input, so that the RPM Governor holds the RPM more easily. When it is too high, the motor speeds up too much when the pitch input changes.&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width:300px;&quot;&gt;Die Vorsteuerung gibt bei Pitcheingaben direkt mehr Gas, damit der Drehzahlregler die Drehzahl leichter hält. Ist sie zu hoch, beschleunigt der Motor bei Pitchänderungen zu stark.&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Cyclic pitch feed forward</source>
        <translation>Zyklische Vorsteuerung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;The feed forward raises the throttle directly with cyclic stick input, so that the RPM Governor holds the RPM more easily. When it is too high, the motor speeds up too much when the cyclic input changes.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Die Vorsteuerung gibt bei zyklischen Knüppeleingaben direkt mehr Gas, damit der Drehzahlregler die Drehzahl leichter hält. Ist sie zu hoch, beschleunigt der Motor bei zyklischen Eingaben zu stark.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Increase the gain to get tighter RPM control when the motor load changes. Decrease it when the RPM audibly oscillates.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Die Verstärkung erhöhen, um die Drehzahl bei Laständerungen enger zu regeln. Verringern, wenn die Drehzahl hörbar schwingt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>no Softstart (electric heli)</source>
        <translation>kein Sanftanlauf (Elektroheli)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Enable this mode when using a motor speed controller with integrated soft start feature (i.e. Castle Creations ESC set to &quot;External Governor&quot; mode). TYRLIN PLUS will apply half throttle instantly and wait until the ESC has finished spool up. Then it governs and holds the head speed.&lt;br&gt;
&lt;br&gt;
&lt;b&gt;CAUTION:&lt;/b&gt; Do not use this mode with a speed controller without soft start: the motor would run up to high speed at once when you switch to idle up.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Diesen Modus einschalten, wenn ein Motorsteller mit eingebautem Sanftanlauf verwendet wird (z. B. ein Castle-Creations-Steller im Modus &quot;External Governor&quot;). TYRLIN PLUS gibt sofort halbes Gas und wartet, bis der Steller hochgelaufen ist. Danach regelt es und hält die Kopfdrehzahl.&lt;br&gt;
&lt;br&gt;
&lt;b&gt;VORSICHT:&lt;/b&gt; Diesen Modus nicht mit einem Steller ohne Sanftanlauf verwenden: Der Motor liefe beim Umschalten auf Idle-Up sofort mit hoher Drehzahl an.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>AttitudeControl</source>
        <translation>AttitudeControl</translation>
    </message>
    <message>
        <source>Level before turnaround</source>
        <translation>Vor dem Umdrehen ausrichten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;When you perform the &lt;b&gt;Bail out rescue&lt;/b&gt; maneuver while the helicopter is inverted, it is leveled first and only then turned over the roll axis, so that it loses very little altitude.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Wird das &lt;b&gt;Bail-out-Rettungsmanöver&lt;/b&gt; im Rückenflug ausgelöst, wird der Hubschrauber zuerst waagerecht gestellt und erst dann über die Rollachse gedreht, sodass er sehr wenig Höhe verliert.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Collective pitch stick safety lock</source>
        <translation>Sicherheitssperre Pitchknüppel</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;When you use &lt;b&gt;AttitudeControl with pitch input&lt;/b&gt;, the thrust stick is locked: after switching AttitudeControl off you must move the thrust stick past the center position to regain control in the opposite pitch direction, so that no wrong collective pitch is given by accident at that moment.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Bei &lt;b&gt;AttitudeControl mit Pitch&lt;/b&gt; wird der Pitchknüppel gesperrt: Nach dem Ausschalten der AttitudeControl muss der Pitchknüppel über die Mitte bewegt werden, um die Kontrolle in der Gegenrichtung zurückzuerhalten, damit in diesem Moment nicht versehentlich falscher Pitch gegeben wird.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Disable cyclic stick input</source>
        <translation>Zyklische Knüppeleingaben abschalten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;When AttitudeControl is enabled, cyclic stick input has no effect.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;CAUTION:&lt;/b&gt; The helicopter cannot be fully controlled while AttitudeControl is enabled. For safety reasons this mode is not recommended.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Bei eingeschalteter AttitudeControl haben zyklische Knüppeleingaben keine Wirkung.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;VORSICHT:&lt;/b&gt; Solange AttitudeControl eingeschaltet ist, lässt sich der Hubschrauber nicht voll steuern. Aus Sicherheitsgründen wird dieser Modus nicht empfohlen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum tilt angle in Trainer mode:</source>
        <translation>Höchster Neigungswinkel im Flugschulmodus:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;When &lt;b&gt;Flight trainer mode&lt;/b&gt; is enabled, the helicopter cannot be tilted further than the given angle by cyclic stick input.&lt;br /&gt;
&lt;br /&gt;
The tilt follows the stick input: less stick or servo throw in the transmitter gives a smaller tilt angle, more throw can leave a dead zone because the maximum angle is not exceeded.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Im &lt;b&gt;Flugschulmodus&lt;/b&gt; lässt sich der Hubschrauber mit dem zyklischen Knüppel nicht weiter als um den eingestellten Winkel neigen.&lt;br /&gt;
&lt;br /&gt;
Die Neigung folgt dem Knüppelausschlag: Weniger Knüppel- oder Servoweg im Sender ergibt einen kleineren Neigungswinkel, mehr Weg kann eine Totzone hinterlassen, weil der Höchstwinkel nicht überschritten wird.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Backup and Restore</source>
        <translation>Sichern und Wiederherstellen</translation>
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
        <source>SVN Revision</source>
        <translation>SVN-Revision</translation>
    </message>
    <message>
        <source>Revision-Number</source>
        <translation>Revisionsnummer</translation>
    </message>
    <message>
        <source>Development Usage Only</source>
        <translation>Nur für die Entwicklung</translation>
    </message>
    <message>
        <source>EEPROM</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Device Init Code</source>
        <translation>Init-Code des Geräts</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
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
    <name>TYPlusFBLv50ControlStyleView</name>
    <message>
        <source>Control Style - Bank %1</source>
        <translation>Steuercharakteristik - Bank %1</translation>
    </message>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv50ControlStyleWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mainView&quot; style=&quot;color:rgb(255,100,80);&quot;&gt;back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mainView&quot; style=&quot;color:rgb(255,100,80);&quot;&gt;zurück&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Control Style - Bank 1</source>
        <translation>Steuercharakteristik - Bank 1</translation>
    </message>
    <message>
        <source>Rates and Expo</source>
        <translation>Drehraten und Exponential</translation>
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
    <name>TYPlusFBLv50CustomSwashplateMixerWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mainView&quot; style=&quot;color:rgb(255,100,80);&quot;&gt;back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mainView&quot; style=&quot;color:rgb(255,100,80);&quot;&gt;zurück&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Swashplate Mixer</source>
        <translation>Taumelscheibenmischer</translation>
    </message>
    <message>
        <source>Swash mixing</source>
        <translation>Taumelscheibenmischung</translation>
    </message>
    <message>
        <source>eCCPM</source>
        <translation>eCCPM</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Swash geometry</source>
        <translation>Taumelscheibengeometrie</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Ratio</source>
        <translation>Verhältnis</translation>
    </message>
    <message>
        <source>Servo CH1</source>
        <translation>Servo K1</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Servo CH2</source>
        <translation>Servo K2</translation>
    </message>
    <message>
        <source>Servo CH3</source>
        <translation>Servo K3</translation>
    </message>
    <message>
        <source>Servo CH7</source>
        <translation>Servo K7</translation>
    </message>
    <message>
        <source>Virtual swash rotation</source>
        <translation>Virtuelle Taumelscheibendrehung</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv50EasySetupView</name>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Move stick!</source>
        <translation>Knüppel bewegen!</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>nicht verwendet</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nullen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
    <message>
        <source>When set to &quot;0 ms&quot; boost is disabled!</source>
        <translation>Bei &quot;0 ms&quot; ist der Boost abgeschaltet!</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Value: %1 - %2 (default: %3)&lt;br /&gt;&lt;br /&gt;More than 333 Hz only adjustable at 760us center pulse!</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)&lt;br /&gt;&lt;br /&gt;Mehr als 333 Hz nur mit 760 µs Mittenimpuls einstellbar!</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>%1.0%2</source>
        <translation>%1.0%2</translation>
    </message>
    <message>
        <source>Value: %1.%2 - %3.%4 (default: %5.%6)</source>
        <translation>Wert: %1.%2 - %3.%4 (Vorgabe: %5.%6)</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv50EasySetupWidget</name>
    <message>
        <source>Device Overview</source>
        <translation>Geräteübersicht</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;personalizeDevice&quot; style=&quot;color:  rgb(255, 100, 80);&quot;&gt;Personalize this device&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;personalizeDevice&quot; style=&quot;color:  rgb(255, 100, 80);&quot;&gt;Dieses Gerät personalisieren&lt;/A&gt;</translation>
    </message>
    <message>
        <source>Online Content</source>
        <translation>Online-Inhalte</translation>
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
        <source>Firmware</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Control Setup</source>
        <translation>Steuerung</translation>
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
        <source>red</source>
        <translation>rot</translation>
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
        <source>Signal input type</source>
        <translation>Art des Eingangssignals</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Before using TYRLIN PLUS you have to set the &lt;b&gt;Type if control signals&lt;/b&gt; going into the unit. Make sure the receiver is connected properly as shown in the manual and that it is sending out control signals (bound to the transmitter and transmitter is switched on!). Click &quot;Scan&quot; button to start detection.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Bevor Sie TYRLIN PLUS verwenden, müssen Sie die &lt;b&gt;Art der Steuersignale&lt;/b&gt; festlegen, die in das Gerät gehen. Stellen Sie sicher, dass der Empfänger wie im Handbuch gezeigt angeschlossen ist und Steuersignale aussendet (an den Sender gebunden und Sender eingeschaltet!). Klicken Sie auf „Suchen“, um die Erkennung zu starten.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Harlok/JR Sat</source>
        <translation>Harlok/JR Sat</translation>
    </message>
    <message>
        <source>SPPM (PPM composite)</source>
        <translation>SPPM (PPM-Summensignal)</translation>
    </message>
    <message>
        <source>Serial data signal</source>
        <translation>Serielles Datensignal</translation>
    </message>
    <message>
        <source>Standard receiver</source>
        <translation>Standardempfänger</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch channel&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitch-Kanal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The &lt;b&gt;Function assignment&lt;/b&gt; is part of the input signal detection process. Click &quot;Scan&quot; above and wait until a valid control signal from your receiver has been detected. In the following you will be asked to assign functions. Here you can use the receiver type specific default function layout or manually assign each function step-by-step moving each stick/switch. For this it is necessary that no mixing is active in your transmitter and that each control is moving only one single channel!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die &lt;b&gt;Funktionszuordnung&lt;/b&gt; ist Teil der Erkennung des Eingangssignals. Klicken Sie oben auf „Suchen“ und warten Sie, bis ein gültiges Steuersignal Ihres Empfängers erkannt wurde. Danach werden Sie gebeten, die Funktionen zuzuordnen. Sie können die Standardbelegung des Empfängertyps verwenden oder jede Funktion Schritt für Schritt von Hand zuordnen, indem Sie den jeweiligen Knüppel oder Schalter bewegen. Dazu darf im Sender keine Mischung aktiv sein, und jedes Bedienelement darf nur einen einzigen Kanal bewegen!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>&lt;b&gt;Aileron channel&lt;/b&gt;</source>
        <translation>&lt;b&gt;Roll-Kanal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>&lt;b&gt;Elevator channnel&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nick-Kanal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder channel&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heck-Kanal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>&lt;b&gt;Gyro channel&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gyro-Kanal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>&lt;b&gt;Throttle channel&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gas-Kanal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>&lt;b&gt;AttitudeControl channel&lt;/b&gt;</source>
        <translation>&lt;b&gt;AttitudeControl-Kanal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>&lt;b&gt;Aux channel (CH6)&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zusatzkanal (CH6)&lt;/b&gt;</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>&lt;b&gt;Governor channel&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehzahlregler-Kanal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>&lt;b&gt;Throttle failsafe&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gas-Failsafe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The &lt;b&gt;Failsafe assignment&lt;/b&gt; is part of the input signal detection process. Click &quot;Scan&quot; above and wait until your receiver has been detected. In the following you will be asked to assign functions. After the function assignment you can set the throttle failsafe position. If already done before you can skip this step.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die &lt;b&gt;Failsafe-Zuordnung&lt;/b&gt; ist Teil der Erkennung des Eingangssignals. Klicken Sie oben auf „Suchen“ und warten Sie, bis Ihr Empfänger erkannt wurde. Danach werden Sie gebeten, die Funktionen zuzuordnen. Nach der Funktionszuordnung können Sie die Failsafe-Position des Gases setzen. Wenn das schon geschehen ist, können Sie diesen Schritt überspringen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>-1600</source>
        <translation>-1600</translation>
    </message>
    <message>
        <source>Basic Setup</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Parameters (1)</source>
        <translation>Parameter (1)</translation>
    </message>
    <message>
        <source>Parameters (2)</source>
        <translation>Parameter (2)</translation>
    </message>
    <message>
        <source>Parameters (3)</source>
        <translation>Parameter (3)</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>Backup and Restore</source>
        <translation>Sichern und Wiederherstellen</translation>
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
        <source>Backup &amp; Restore</source>
        <translation>Sichern &amp; Wiederherstellen</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware-Update</translation>
    </message>
    <message>
        <source>File based Update</source>
        <translation>Aktualisierung aus einer Datei</translation>
    </message>
    <message>
        <source>Update from file...</source>
        <translation>Aus Datei aktualisieren...</translation>
    </message>
    <message>
        <source>If you received an update file from ZORVAN Support Team you can upload it to your device using the &quot;Update from file...&quot; button.</source>
        <translation>Wenn Sie vom ZORVAN-Support eine Update-Datei erhalten haben, können Sie sie mit der Schaltfläche „Aus Datei aktualisieren...“ auf Ihr Gerät laden.</translation>
    </message>
    <message>
        <source>FFT</source>
        <translation>FFT</translation>
    </message>
    <message>
        <source>Gyro X</source>
        <translation>Gyro X</translation>
    </message>
    <message>
        <source>Acc Y</source>
        <translation>Beschl. Y</translation>
    </message>
    <message>
        <source>Gyro Y</source>
        <translation>Gyro Y</translation>
    </message>
    <message>
        <source>Gyro Z</source>
        <translation>Gyro Z</translation>
    </message>
    <message>
        <source>Acc X</source>
        <translation>Beschl. X</translation>
    </message>
    <message>
        <source>FFT Result</source>
        <translation>FFT-Ergebnis</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Acc Z</source>
        <translation>Beschl. Z</translation>
    </message>
    <message>
        <source>Vibration analysis</source>
        <translation>Vibrationsanalyse</translation>
    </message>
    <message>
        <source>Not accessible during initialization phase. Perform &quot;Control Setup&quot; when device does not recognize receiver!</source>
        <translation>Während der Initialisierung nicht verfügbar. Führen Sie die „Steuerung“-Einrichtung durch, wenn das Gerät den Empfänger nicht erkennt!</translation>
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
        <source>SVN Revision</source>
        <translation>SVN-Revision</translation>
    </message>
    <message>
        <source>Revision-Number</source>
        <translation>Revisionsnummer</translation>
    </message>
    <message>
        <source>Development Usage Only</source>
        <translation>Nur für die Entwicklung</translation>
    </message>
    <message>
        <source>EEPROM</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Device Init Code</source>
        <translation>Init-Code des Geräts</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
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
        <source>Setup Wizard</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>purple flashing</source>
        <translation>violett blinkend</translation>
    </message>
    <message>
        <source>red flashing</source>
        <translation>rot blinkend</translation>
    </message>
    <message>
        <source>blue flashing</source>
        <translation>blau blinkend</translation>
    </message>
    <message>
        <source>red/blue</source>
        <translation>rot/blau</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder frequency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heckservo-Frequenz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;To optimize the performance of TYRLIN PLUS the servo frequency (pulse rate) should be as high as possible! Nevertheless, if you experience an unusual high power consumption of the receiver power supply or if the servos get hot you should immediately reduce the frequency. When using a servo that allows a higher frequency than TYRLIN PLUS offers please select the next lower frequency that is closest to the given frequency. Using a lower frequency is always possible. Only too high frequencies can damage the servo and/or will cause the servo to not work properly.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; For technical reason going higher than 333Hz is only possible with servos that use 760 us center pulse!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Leistung von TYRLIN PLUS sollte die Servofrequenz (Impulsrate) so hoch wie möglich sein! Wenn die Empfängerstromversorgung jedoch ungewöhnlich viel Strom zieht oder die Servos heiß werden, sollten Sie die Frequenz sofort verringern. Erlaubt ein Servo eine höhere Frequenz als TYRLIN PLUS anbietet, wählen Sie die nächstniedrigere Frequenz, die der angegebenen am nächsten kommt. Eine niedrigere Frequenz ist immer möglich. Nur zu hohe Frequenzen können das Servo beschädigen oder dazu führen, dass es nicht richtig arbeitet.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Aus technischen Gründen sind mehr als 333 Hz nur mit Servos möglich, die einen Mittenimpuls von 760 us verwenden!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;Note:&lt;/b&gt; Values higher than 333Hz only possible when using a servo with 760µs center pulse!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;b&gt;Hinweis:&lt;/b&gt; Werte über 333 Hz sind nur mit einem Servo mit 760 µs Mittenimpuls möglich!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>270 Hz</source>
        <translation>270 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Use with high-speed digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für schnelle digitale Heckservos.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>165 Hz</source>
        <translation>165 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can be used with most digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten digitalen Heckservos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>50 Hz*</source>
        <translation>50 Hz*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Suitable for any servo.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für jedes Servo geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>560 Hz</source>
        <translation>560 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can only be used in combination with special high-speed gyro servos and 760µs center pulse, i.e. Futaba BLS251/256, XServo 980BLHV and other (see servo data sheet).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit speziellen schnellen Heckservos mit 760 µs Mittenimpuls verwendbar, z. B. Futaba BLS251/256, XServo 980BLHV und andere (siehe Datenblatt des Servos).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>333 Hz</source>
        <translation>333 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Only use with high performance digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit leistungsstarken digitalen Heckservos verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate frequency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Taumelscheiben-Frequenz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;To get the best performance the &lt;b&gt;Servo frequency&lt;/b&gt; (pulse rate) of the swashplate servos should be as high as the servos allow. Reduce it immediately if the receiver power supply draws unusually much current or if the servos get hot. When a servo allows a higher frequency than TYRLIN PLUS offers, select the closest lower frequency. A lower frequency is always possible; only too high a frequency can damage a servo.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Leistung sollte die &lt;b&gt;Servofrequenz&lt;/b&gt; (Impulsrate) der Taumelscheibenservos so hoch sein, wie die Servos es erlauben. Verringern Sie sie sofort, wenn die Empfängerstromversorgung ungewöhnlich viel Strom zieht oder die Servos heiß werden. Erlaubt ein Servo eine höhere Frequenz als TYRLIN PLUS anbietet, wählen Sie die nächstniedrigere Frequenz. Eine niedrigere Frequenz ist immer möglich; nur eine zu hohe Frequenz kann ein Servo beschädigen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>65 Hz</source>
        <translation>65 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can be used with most analogue servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten analogen Servos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Only use with digital servos that allow high update rate.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit digitalen Servos verwenden, die eine hohe Impulsrate erlauben.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>200 Hz</source>
        <translation>200 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Only use with high performance digital servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit leistungsstarken digitalen Servos verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>120 Hz</source>
        <translation>120 Hz</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can be used with most digital servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten digitalen Servos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic directions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Richtungen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Move the cyclic sticks and check that the swashplate moves in the right direction; if not, reverse aileron or elevator in your transmitter. Then check that the labels on the right show the &lt;b&gt;Cyclic directions&lt;/b&gt; of your sticks correctly and invert them with one of the four options if they do not.&lt;br /&gt;
&lt;br /&gt;
When you tilt the helicopter by hand the swashplate must always move against the tilt.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Bewegen Sie die Knüppel für Roll und Nick und prüfen Sie, ob sich die Taumelscheibe in die richtige Richtung bewegt; wenn nicht, kehren Sie Roll oder Nick im Sender um. Prüfen Sie dann, ob die Anzeigen rechts die &lt;b&gt;zyklischen Richtungen&lt;/b&gt; Ihrer Knüppel richtig zeigen, und kehren Sie sie sonst mit einer der vier Optionen um.&lt;br /&gt;
&lt;br /&gt;
Wenn Sie den Hubschrauber von Hand kippen, muss sich die Taumelscheibe immer gegen die Neigung bewegen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Einstellen</translation>
    </message>
    <message>
        <source>left / backwards</source>
        <translation>links / hinten</translation>
    </message>
    <message>
        <source>Move sticks to max. position! Check Status LED.</source>
        <translation>Knüppel bis zum Anschlag bewegen! Status-LED prüfen.</translation>
    </message>
    <message>
        <source>right / forwards</source>
        <translation>rechts / vorne</translation>
    </message>
    <message>
        <source>nor | inv</source>
        <translation>nor | inv</translation>
    </message>
    <message>
        <source>inv | inv</source>
        <translation>inv | inv</translation>
    </message>
    <message>
        <source>inv | nor</source>
        <translation>inv | nor</translation>
    </message>
    <message>
        <source>nor | nor*</source>
        <translation>nor | nor*</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder limits&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heckservo-Wege&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Set the best possible &lt;b&gt;Servo throw for your tail rotor&lt;/b&gt; for each direction. Use the rudder stick to move the servo.&lt;br /&gt;
&lt;br /&gt;
Make sure the stick moves the servo in the correct direction! Use the servo reverse function of your transmitter to reverse control direction if necessary.&lt;br /&gt;
&lt;br /&gt;
 &lt;b&gt;In the next step&lt;/b&gt; check if moving the stick is indicated correctly in the display: When moving the stick (and servo) to the right, the label &quot;right&quot; should show up . Moving the stick to the left it should show &quot;left&quot;. &lt;b&gt;Change the rudder direction in the software if the labeling does not match your stick direction!&lt;/b&gt;&lt;br /&gt;
&lt;br /&gt;Note: The optimum throw is determined by the maximum possible control travel of the tail mechanism or based on the maximum allowed angle of attack of the tail rotor blades that will not lead to an aerodynamic stall of the blades!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Stellen Sie für jede Richtung den bestmöglichen &lt;b&gt;Servoweg für Ihren Heckrotor&lt;/b&gt; ein. Bewegen Sie das Servo mit dem Heckknüppel.&lt;br /&gt;
&lt;br /&gt;
Achten Sie darauf, dass der Knüppel das Servo in die richtige Richtung bewegt! Kehren Sie die Steuerrichtung bei Bedarf mit der Servoumkehr Ihres Senders um.&lt;br /&gt;
&lt;br /&gt;
 &lt;b&gt;Im nächsten Schritt&lt;/b&gt; prüfen Sie, ob die Knüppelbewegung richtig angezeigt wird: Bewegen Sie den Knüppel (und das Servo) nach rechts, muss „rechts“ erscheinen. Bewegen Sie ihn nach links, muss „links“ erscheinen. &lt;b&gt;Ändern Sie die Heckrichtung in der Software, wenn die Anzeige nicht zu Ihrer Knüppelrichtung passt!&lt;/b&gt;&lt;br /&gt;
&lt;br /&gt;Hinweis: Der beste Weg ergibt sich aus dem größtmöglichen Steuerweg der Heckmechanik oder aus dem größten zulässigen Anstellwinkel der Heckrotorblätter, bei dem die Blätter noch nicht aerodynamisch abreißen!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder direction&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heckrichtung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>Move stick to max. position! Check Status LED.</source>
        <translation>Knüppel bis zum Anschlag bewegen! Status-LED prüfen.</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>normal*</source>
        <translation>normal*</translation>
    </message>
    <message>
        <source>inverted</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Device orientation&lt;/b&gt;</source>
        <translation>&lt;b&gt;Einbaulage&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;TYRLIN PLUS can be mounted in nearly all possible &lt;b&gt;orientations&lt;/b&gt;. The only restriction is that the main connection terminal must point in or against flying direction and the egdes of the device must be parallel to the rotation axis of the helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;TYRLIN PLUS kann in nahezu jeder &lt;b&gt;Einbaulage&lt;/b&gt; montiert werden. Einzige Bedingung: Die Hauptanschlussleiste muss in oder gegen die Flugrichtung zeigen, und die Kanten des Geräts müssen parallel zu den Drehachsen des Hubschraubers liegen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>hor. inv./front</source>
        <translation>hor. umg./vorne</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker showing to ground, main
pin socket is showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät liegt flach/waagerecht,
Aufkleber unten, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;
</translation>
    </message>
    <message>
        <source>hor. inv./rear</source>
        <translation>hor. umg./hinten</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker showing to ground, main
pin socket is showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät liegt flach/waagerecht,
Aufkleber unten, Hauptsteckleiste
zeigt nach hinten&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>vert. inv./rear</source>
        <translation>senkr. umg./hinten</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button down, main pin socket is
showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster unten, Hauptsteckleiste
zeigt nach hinten&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>hor./rear</source>
        <translation>hor./hinten</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker on top, main pin socket
is showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät liegt flach/waagerecht,
Aufkleber oben, Hauptsteckleiste
zeigt nach hinten&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>hor./front*</source>
        <translation>hor./vorne*</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker on top, main pin socket
is showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt; </source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/hor_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät liegt flach/waagerecht,
Aufkleber oben, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt; </translation>
    </message>
    <message>
        <source>vertical/rear</source>
        <translation>senkrecht/hinten</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button up, main pin socket is
showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster oben, Hauptsteckleiste
zeigt nach hinten&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>vertical/front</source>
        <translation>senkrecht/vorne</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button up, main pin socket is
showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster oben, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>vert. inv./front</source>
        <translation>senkr. umg./vorne</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button down, main pin socket is
showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/TYPlus/Resources/png/large/vert_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster unten, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder pulse width&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heckservo-Mittenimpuls&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Choose the correct pulse length for the rudder servo‘s center position. Note that almost all commercially available servos have the center position somewhere in between 1500 and 1520 μs (the exact value is not important!). But there are a few special rudder servos on the market which use a reduced center position pulse length.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Wählen Sie die richtige Impulslänge für die Mittelstellung des Heckservos. Fast alle handelsüblichen Servos haben ihre Mittelstellung irgendwo zwischen 1500 und 1520 μs (der genaue Wert ist unwichtig!). Es gibt aber einige spezielle Heckservos mit verkürztem Mittenimpuls.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> us</source>
        <translation> us</translation>
    </message>
    <message>
        <source>760 us</source>
        <translation>760 us</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Special high-speed gyro servos with super narrow center pulse, i.e. Futaba BLS251/256, XServo 980BLHV and other (see servo data sheet).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Spezielle schnelle Heckservos mit besonders schmalem Mittenimpuls, z. B. Futaba BLS251/256, XServo 980BLHV und andere (siehe Datenblatt des Servos).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>960 us</source>
        <translation>960 us</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Logictec LTS gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Logictec LTS Heckservos.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>1520 us*</source>
        <translation>1520 us*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Industry standard for 99% of all servo types and brands.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Industriestandard für 99 % aller Servotypen und -marken.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Headspeed Governor&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehzahlregler&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;This menu point is only accessible in combination with a Single-Line receiver! The internal &lt;b&gt;Headspeed Governor&lt;/b&gt; is used as throttle control in case your electric helicopter&apos;s speed controler does not have a governor function or when using a helicopter with combustion engine. The system measures the motor speed from an external sensor pickup or gets the motor speed from the speed controller and automatically adjust throttle when motor load changes so that the motor speed is maintained as constant as possible.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Dieser Menüpunkt ist nur mit einem Single-Line-Empfänger verfügbar! Der interne &lt;b&gt;Drehzahlregler&lt;/b&gt; übernimmt die Gassteuerung, wenn der Motorsteller Ihres Elektrohubschraubers keine Reglerfunktion hat oder wenn Sie einen Hubschrauber mit Verbrennungsmotor fliegen. Das System misst die Motordrehzahl über einen externen Sensor oder erhält sie vom Motorsteller und passt das Gas bei Laständerungen selbsttätig an, damit die Drehzahl so gleichmäßig wie möglich bleibt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>electric heli</source>
        <translation>Elektroheli</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Enables RPM governing for helicopters with electric motor and speed controller. RPM signal is sent from ESC or brushless phase sensor to TYRLIN&apos;S RPM input. ESC must provide linear throttle output and mustn&apos;t use any soft start or governor mode.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; RPM Governor function can only be used with Single-Line receivers and is not applicable with Standard type receivers.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Schaltet die Drehzahlregelung für Hubschrauber mit Elektromotor und Motorsteller ein. Das Drehzahlsignal kommt vom Motorsteller oder von einem Brushless-Phasensensor am Drehzahleingang von TYRLIN. Der Motorsteller muss das Gas linear ausgeben und darf keinen Sanftanlauf und keinen Reglermodus verwenden.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Der Drehzahlregler kann nur mit Single-Line-Empfängern verwendet werden, nicht mit Standardempfängern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>nitro/gas heli</source>
        <translation>Nitro-/Benzinheli</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Enables RPM governing for helicopters with combustion engine. To measure RPM a magentic or optical sensor may be used. Connect the sensor to TYRLIN&apos;S RPM input.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; RPM Governor function can only be used with Single-Line receivers and is not applicable with Standard type receivers.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Schaltet die Drehzahlregelung für Hubschrauber mit Verbrennungsmotor ein. Zur Drehzahlmessung kann ein magnetischer oder optischer Sensor verwendet werden. Schließen Sie den Sensor am Drehzahleingang von TYRLIN an.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Der Drehzahlregler kann nur mit Single-Line-Empfängern verwendet werden, nicht mit Standardempfängern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Governor off*</source>
        <translation>Regler aus*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Not using the internal RPM Governor.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Der interne Drehzahlregler wird nicht verwendet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>&lt;b&gt;Collective pitch&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kollektiver Pitch&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;In order to adjust the &lt;b&gt;Maximum negative and positive collective pitch&lt;/b&gt; move the thrust stick on your transmitter all the way forward/backwards. The labeling should light up indicating the actual stick position. When the labeling is inverted (i. E. when moving the pitch to positive direction but &quot;red/negative&quot; lights up) reverse the pitch direction by clicking the appropriate button! When labeling does not light up at all, increase the stick throw/servo endpoint of thrust channel in the transmitter just until the label lights up. &lt;b&gt;Do not increase to much as this will create a stick deadzone at full stick deflection!&lt;/b&gt;&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Um den &lt;b&gt;größten negativen und positiven kollektiven Pitch&lt;/b&gt; einzustellen, bewegen Sie den Pitchknüppel am Sender ganz nach vorne bzw. hinten. Die Anzeige sollte aufleuchten und die aktuelle Knüppelstellung zeigen. Ist die Anzeige vertauscht (leuchtet z. B. bei positivem Pitch „rot/negativ“ auf), kehren Sie die Pitchrichtung mit der entsprechenden Schaltfläche um! Leuchtet die Anzeige gar nicht auf, erhöhen Sie den Knüppelweg bzw. den Servoendpunkt des Pitchkanals im Sender gerade so weit, bis sie aufleuchtet. &lt;b&gt;Nicht zu weit erhöhen, sonst entsteht am Knüppelanschlag ein toter Bereich!&lt;/b&gt;&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch direction&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitchrichtung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Negativ</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Positiv</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swash mixing&lt;/b&gt;</source>
        <translation>&lt;b&gt;Taumelscheibenmischer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Choose the &lt;b&gt;Swash mixing&lt;/b&gt; that your helicopter needs: the electronic mixer that matches the arrangement of the swashplate servos, or &quot;no mixing&quot; when the helicopter has a mechanical mixer. Click &quot;Customize&quot; for special mixing, such as the virtual swash phasing of scale helicopters.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Wählen Sie den &lt;b&gt;Taumelscheibenmischer&lt;/b&gt;, den Ihr Hubschrauber braucht: den elektronischen Mischer, der zur Anordnung der Taumelscheibenservos passt, oder „keine Mischung“, wenn der Hubschrauber einen mechanischen Mischer hat. Klicken Sie auf „Anpassen“ für besondere Mischungen, etwa die virtuelle Phasenverschiebung von Scale-Hubschraubern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customZizeZod&quot; style=&quot;color:  rgb(255, 100, 80);&quot;&gt;Customize&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;customZizeZod&quot; style=&quot;color:  rgb(255, 100, 80);&quot;&gt;Anpassen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>no mixing</source>
        <translation>keine Mischung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;No internal swash mixing. Each of the servo outputs CH1 - CH3 is only controlled by one function.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Keine interne Taumelscheibenmischung. Jeder der Servoausgänge CH1 - CH3 wird nur von einer Funktion gesteuert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>90° (3/4 servos)</source>
        <translation>90° (3/4 Servos)</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;90°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;270°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH7&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;180°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Winkel&lt;/th&gt;&lt;th&gt;Verhältnis&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;90°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;270°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH7&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;180°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>120°*</source>
        <translation>120°*</translation>
    </message>
    <message>
        <source>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;120°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;240°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Winkel&lt;/th&gt;&lt;th&gt;Verhältnis&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;120°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;240°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/div&gt;</translation>
    </message>
    <message>
        <source>135°/140°(1:1)</source>
        <translation>135°/140°(1:1)</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;p&gt;
&lt;table align=&quot;center&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;135°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;141,4%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;225°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;141,4%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/p&gt;
&lt;p&gt;Use this if the swashplate has equal servo throw ratio between aileron and elevator. Often this is also considered as 140° swashplate but in fact the angle is not 140°.&lt;/p&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p&gt;
&lt;table align=&quot;center&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Winkel&lt;/th&gt;&lt;th&gt;Verhältnis&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;135°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;141,4%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;225°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;141,4%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/p&gt;
&lt;p&gt;Verwenden Sie dies, wenn die Taumelscheibe für Roll und Nick das gleiche Servowegverhältnis hat. Oft wird sie auch als 140°-Taumelscheibe bezeichnet, obwohl der Winkel tatsächlich nicht 140° beträgt.&lt;/p&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Servo trim&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servotrimmung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Usually mounting the servo arm at exact 90 degrees to the linkage rod will not work out perfectly by default. At this setup step you can &lt;b&gt;Fine trim&lt;/b&gt; every single servo‘s center position electronically. After trimming the servos make sure the linkage rods going to the rotorhead are adjusted properly so that the swashplate is leveled centered on the main shaft and the blade grips have 0 degrees of pitch.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Meist lässt sich der Servohebel nicht genau im rechten Winkel zum Gestänge montieren. In diesem Schritt können Sie die Mittelstellung jedes einzelnen Servos elektronisch &lt;b&gt;feintrimmen&lt;/b&gt;. Stellen Sie danach die Gestänge zum Rotorkopf so ein, dass die Taumelscheibe waagerecht und mittig auf der Rotorwelle steht und die Blatthalter 0 Grad Pitch haben.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CH1</source>
        <translation>CH1</translation>
    </message>
    <message>
        <source>CH2</source>
        <translation>CH2</translation>
    </message>
    <message>
        <source>CH3</source>
        <translation>CH3</translation>
    </message>
    <message>
        <source>CH7</source>
        <translation>CH7</translation>
    </message>
    <message>
        <source>&lt;b&gt;Servo directions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servorichtungen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Set the servo directions so that the servos move the swashplate up and down together when moving the collective pitch.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Stellen Sie die Servorichtungen so ein, dass die Servos die Taumelscheibe bei Pitchbewegung gemeinsam auf und ab bewegen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>CH1 reversed</source>
        <translation>CH1 umgekehrt</translation>
    </message>
    <message>
        <source>CH2 reversed</source>
        <translation>CH2 umgekehrt</translation>
    </message>
    <message>
        <source>CH3 reversed</source>
        <translation>CH3 umgekehrt</translation>
    </message>
    <message>
        <source>CH7 reversed</source>
        <translation>CH7 umgekehrt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic throw&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklischer Weg&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;For best performance of the system you have to teach to TYRLIN PLUS the &lt;b&gt;Servo throw&lt;/b&gt; of the helicopter mechanics. Align one rotorblade in parallel to the tail boom and measure the aileron pitch from the front. You can switch between measuring and neutral position using the button. Adjust the value until you get &lt;b&gt;exact 6.0° of pitch&lt;/b&gt; in measuring position.&lt;br /&gt;
&lt;br /&gt;
The labels on the right give some hint whether your helicopter has a well suited servo to pitch ratio. If it shows &quot;not good&quot;, we highly recommend to change pitch ratio by moving the linkage balls on the servo arms closer to the center of the servo arm or to change the ratio of linkage connections on the swashplate (i. E. by using longer linkage balls on the swashplate outer ring).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Leistung des Systems müssen Sie TYRLIN PLUS den &lt;b&gt;Servoweg&lt;/b&gt; der Hubschraubermechanik beibringen. Richten Sie ein Rotorblatt parallel zum Heckrohr aus und messen Sie den Rollpitch von vorne. Mit der Schaltfläche wechseln Sie zwischen Mess- und Neutralstellung. Stellen Sie den Wert so ein, dass Sie in Messstellung &lt;b&gt;genau 6,0° Pitch&lt;/b&gt; erhalten.&lt;br /&gt;
&lt;br /&gt;
Die Anzeigen rechts zeigen, ob Ihr Hubschrauber ein gut geeignetes Verhältnis von Servo zu Pitch hat. Zeigt es „nicht gut“, empfehlen wir dringend, das Verhältnis zu ändern, indem Sie die Kugelköpfe an den Servohebeln näher zur Hebelmitte setzen oder die Anlenkpunkte an der Taumelscheibe ändern (z. B. mit längeren Kugelköpfen am Außenring der Taumelscheibe).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>not good</source>
        <translation>nicht gut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>perfect!</source>
        <translation>perfekt!</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>&lt;b&gt;Servo limit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servobegrenzung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Move pitch to full positive / negative and carefully move aileron and elevator simultaneously to the endpoint. Increase / decrease the value to adjust the &lt;b&gt;Maximum possible tilting of the swashplate&lt;/b&gt; for aileron and elevator and the maximum allowed servo movement. The servo deflection will be limited in a circular path.&lt;br /&gt;
&lt;br /&gt;
The labels on the right will indicate whether the value is well suited for good performance of the flybarless system. If &quot;not good&quot; shows up you will only have very limited cyclic throw which will result in very limited performance of the system, i. E. you will only get slow rotation rates and the helicopter will pitch up in fast forward flight. In this case we highly recommend to get more cyclic throw, i. E. by reducing the maximum amount of collective pitch or changing servo arms in case the servo arms are the limiting factor.&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Geben Sie vollen positiven bzw. negativen Pitch und bewegen Sie vorsichtig Roll und Nick gleichzeitig bis zum Anschlag. Vergrößern oder verkleinern Sie den Wert, um die &lt;b&gt;größtmögliche Neigung der Taumelscheibe&lt;/b&gt; für Roll und Nick und den größten zulässigen Servoweg einzustellen. Der Servoausschlag wird kreisförmig begrenzt.&lt;br /&gt;
&lt;br /&gt;
Die Anzeigen rechts zeigen, ob der Wert für eine gute Leistung des Flybarless-Systems geeignet ist. Erscheint „nicht gut“, haben Sie nur sehr wenig zyklischen Weg, und das System leistet nur wenig, d. h. Sie erhalten nur langsame Drehraten, und der Hubschrauber bäumt sich im schnellen Vorwärtsflug auf. In diesem Fall empfehlen wir dringend, mehr zyklischen Weg zu schaffen, z. B. indem Sie den größten kollektiven Pitch verringern oder die Servohebel tauschen, falls diese die Grenze setzen.&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>* default setting
</source>
        <translation>* Werkseinstellung
</translation>
    </message>
    <message>
        <source>Parameters - Bank 1</source>
        <translation>Parameter - Bank 1</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick trim&lt;/b&gt;</source>
        <translation>&lt;b&gt;Schnelltrimmung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Use &lt;b&gt;Quick trim&lt;/b&gt; on the field when the hovering helicopter drifts to one side or does not climb straight up: it trims the swashplate. With AttitudeControl switched on at the transmitter it also trims the reference of the artificial horizon.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Verwenden Sie die &lt;b&gt;Schnelltrimmung&lt;/b&gt; auf dem Flugfeld, wenn der schwebende Hubschrauber zu einer Seite driftet oder nicht gerade steigt: Sie trimmt die Taumelscheibe. Ist AttitudeControl am Sender eingeschaltet, trimmt sie auch die Bezugslage des künstlichen Horizonts.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;quickTrim&quot; style=&quot;color:  rgb(255, 100, 80);&quot;&gt;Customize&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;quickTrim&quot; style=&quot;color:  rgb(255, 100, 80);&quot;&gt;Anpassen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder rate consistency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heck-Drehratenkonstanz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The &lt;b&gt;Rudder rate consistency&lt;/b&gt; sets how hard the tail gyro holds the commanded rotation rate in HeadingLock mode. Too low a value gives inconsistent pirouettes and drift in crosswind; too high a value gives a delayed, imprecise tail response and a slow bounce back. Only raise it as high as needed.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die &lt;b&gt;Heck-Drehratenkonstanz&lt;/b&gt; bestimmt, wie fest der Heckkreisel im HeadingLock-Modus die vorgegebene Drehrate hält. Ein zu niedriger Wert ergibt ungleichmäßige Pirouetten und Abdrift bei Seitenwind, ein zu hoher Wert eine verzögerte, ungenaue Heckreaktion und ein langsames Zurückfedern. Nur so hoch wie nötig einstellen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>very high</source>
        <translation>sehr hoch</translation>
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
        <source>very low</source>
        <translation>sehr niedrig</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>&lt;b&gt;Torque precompensation&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehmomentvorsteuerung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;With &lt;b&gt;Torque precompensation&lt;/b&gt; TYRLIN PLUS compensates the torque changes on the tail in advance, from the known pitch and cyclic load. This relieves the tail control loop on helicopters with weak tail authority or strong motor torque.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit der &lt;b&gt;Drehmomentvorsteuerung&lt;/b&gt; gleicht TYRLIN PLUS Drehmomentänderungen am Heck schon im Voraus aus, aus der bekannten Pitch- und Zyklikbelastung. Das entlastet den Heckregelkreis bei Hubschraubern mit schwacher Heckwirkung oder starkem Motordrehmoment.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>off*</source>
        <translation>aus*</translation>
    </message>
    <message>
        <source>low - inv.</source>
        <translation>niedrig - umg.</translation>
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
        <source>high - inv.</source>
        <translation>hoch - umg.</translation>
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
        <source>low - nor.</source>
        <translation>niedrig - nor.</translation>
    </message>
    <message>
        <source>high - nor.</source>
        <translation>hoch - nor.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch boost&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitch-Boost&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;&lt;b&gt;Pitch boost&lt;/b&gt; amplifies collective stick movements depending on their speed, for rapid collective changes in 3D aerobatics.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Der &lt;b&gt;Pitch-Boost&lt;/b&gt; verstärkt Bewegungen des Pitchknüppels abhängig von ihrer Geschwindigkeit, für schnelle Pitchwechsel im 3D-Kunstflug.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic response&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Reaktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The &lt;b&gt;Cyclic response&lt;/b&gt; sets how aggressively TYRLIN PLUS answers cyclic commands; the higher settings come close to the feel of a helicopter with flybar.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die &lt;b&gt;zyklische Reaktion&lt;/b&gt; bestimmt, wie aggressiv TYRLIN PLUS auf zyklische Steuerbefehle antwortet; die höheren Stufen kommen dem Gefühl eines Hubschraubers mit Paddelstange nahe.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>slightly increased</source>
        <translation>leicht erhöht</translation>
    </message>
    <message>
        <source>very aggressive</source>
        <translation>sehr aggressiv</translation>
    </message>
    <message>
        <source>increased</source>
        <translation>erhöht</translation>
    </message>
    <message>
        <source>aggressive</source>
        <translation>aggressiv</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed flight stability&lt;/b&gt;</source>
        <translation>&lt;b&gt;Stabilität im Schnellflug&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Test the &lt;b&gt;Speed flight stability&lt;/b&gt; with jerky collective inputs in fast forward flight. Raise the value when the nose pitches up and down like a swimming dolphin. Choose the lowest setting that suits your helicopter and set the &quot;Cyclic gain&quot; as high as possible.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Prüfen Sie die &lt;b&gt;Stabilität im Schnellflug&lt;/b&gt; mit ruckartigen Pitcheingaben im schnellen Vorwärtsflug. Erhöhen Sie den Wert, wenn die Nase wie ein schwimmender Delfin auf und ab nickt. Wählen Sie die niedrigste passende Stufe und stellen Sie die „Zyklische Verstärkung“ so hoch wie möglich ein.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control style&lt;/b&gt;</source>
        <translation>&lt;b&gt;Steuercharakteristik&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;You can choose between different control styles for your helicopter. This includes the maximum rotation rate of the helicopter as well as how sensitive TYRLIN PLUS will react to stick inputs for aileron, elevator and rudder around the stick centre (Stick expo).&lt;br /&gt;
&lt;br /&gt;&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Sie können zwischen verschiedenen Steuercharakteristiken für Ihren Hubschrauber wählen. Dazu gehören die größte Drehrate des Hubschraubers und wie empfindlich TYRLIN PLUS um die Knüppelmitte auf Roll-, Nick- und Heckeingaben reagiert (Knüppel-Expo).&lt;br /&gt;
&lt;br /&gt;&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customControlBehavior&quot; style=&quot;color:  rgb(255, 100, 80);&quot;&gt;Customize&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;customControlBehavior&quot; style=&quot;color:  rgb(255, 100, 80);&quot;&gt;Anpassen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>sport*</source>
        <translation>sport*</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;240°/s&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;470°/s&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Drehrate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;240°/s&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;470°/s&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;200°/s&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;65%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;400°/s&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Drehrate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;200°/s&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;65%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;400°/s&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>TX mode</source>
        <translation>Sendermodus</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;0%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;310°/sec&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;600°/sec&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Drehrate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;0%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;310°/sec&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;600°/sec&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;310°/sec&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;600°/sec&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Drehrate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;310°/sec&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;600°/sec&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>pro</source>
        <translation>pro</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;280°/sec&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;540°/sec&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Drehrate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;280°/sec&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40%&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;540°/sec&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>&lt;b&gt;Stick deadzone&lt;/b&gt;</source>
        <translation>&lt;b&gt;Knüppel-Totzone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The &lt;b&gt;Stick deadzone&lt;/b&gt; is the range around the stick centre in which TYRLIN PLUS ignores stick input. Raise it when your sticks do not centre properly.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die &lt;b&gt;Knüppel-Totzone&lt;/b&gt; ist der Bereich um die Knüppelmitte, in dem TYRLIN PLUS Knüppeleingaben nicht beachtet. Erhöhen Sie sie, wenn Ihre Knüppel nicht sauber in die Mitte zurückkehren.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>very large</source>
        <translation>sehr groß</translation>
    </message>
    <message>
        <source>very small</source>
        <translation>sehr klein</translation>
    </message>
    <message>
        <source>large</source>
        <translation>groß</translation>
    </message>
    <message>
        <source>small*</source>
        <translation>klein*</translation>
    </message>
    <message>
        <source>&lt;b&gt;AttitudeControl pitch&lt;/b&gt;</source>
        <translation>&lt;b&gt;AttitudeControl-Pitch&lt;/b&gt;</translation>
    </message>
    <message>
        <source>70%</source>
        <translation>70%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>30%</source>
        <translation>30%</translation>
    </message>
    <message>
        <source>&lt;b&gt;AttitudeControl mode&lt;/b&gt;</source>
        <translation>&lt;b&gt;AttitudeControl-Modus&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Angular mode</source>
        <translation>Winkelmodus</translation>
    </message>
    <message>
        <source>Bail out rescue</source>
        <translation>Rettung</translation>
    </message>
    <message>
        <source>Bail out w. pitch</source>
        <translation>Rettung m. Pitch</translation>
    </message>
    <message>
        <source>3D - Mode</source>
        <translation>3D-Modus</translation>
    </message>
    <message>
        <source>3D - Mode w. pitch</source>
        <translation>3D-Modus m. Pitch</translation>
    </message>
    <message>
        <source>&lt;b&gt;Throttle response&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gasreaktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;&lt;b&gt;Response of the Headspeed Governor&lt;/b&gt;  determines how fast and hard the system will open or close the throttle when the motor speed changes.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die &lt;b&gt;Reaktion des Drehzahlreglers&lt;/b&gt;  bestimmt, wie schnell und wie stark das System das Gas öffnet oder schließt, wenn sich die Motordrehzahl ändert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>soft</source>
        <translation>weich</translation>
    </message>
    <message>
        <source>&lt;b&gt;Initial spool up rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Anlaufrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;When you activate the Headspeed Governor it will not apply full throttle immediately but only will increase the motor speed slowly until the preset head speed is reached. Adjusting the &lt;b&gt;Initial spool up rate&lt;/b&gt; you can determine how quickly this soft start occurs when the internal headspeed governor is used. The speed is given in number of revolutions by how much the rotor speed is increased per second, i. E. when setting to 200rpm/s it will take apprx. 10 seconds to reach 2000 rpm headspeed.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Wenn Sie den Drehzahlregler einschalten, gibt er nicht sofort Vollgas, sondern erhöht die Motordrehzahl langsam, bis die eingestellte Rotordrehzahl erreicht ist. Mit der &lt;b&gt;Anlaufrate&lt;/b&gt; bestimmen Sie, wie schnell dieser Sanftanlauf mit dem internen Drehzahlregler erfolgt. Sie gibt an, um wie viele Umdrehungen pro Minute die Rotordrehzahl je Sekunde steigt; bei 200 U/min/s dauert es z. B. etwa 10 Sekunden bis 2000 U/min Rotordrehzahl.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>100 rpm/s</source>
        <translation>100 U/min/s</translation>
    </message>
    <message>
        <source>50 rpm/s</source>
        <translation>50 U/min/s</translation>
    </message>
    <message>
        <source>400 rpm/s</source>
        <translation>400 U/min/s</translation>
    </message>
    <message>
        <source>300 rpm/s</source>
        <translation>300 U/min/s</translation>
    </message>
    <message>
        <source>200 rpm/s*</source>
        <translation>200 U/min/s*</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick change rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wechselrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The &lt;b&gt;Quick change rate&lt;/b&gt; is the rate at which the headspeed changes when you switch to another headspeed in flight. It is also used when the governor engages again after an autorotation (bailout).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die &lt;b&gt;Wechselrate&lt;/b&gt; ist die Rate, mit der sich die Rotordrehzahl ändert, wenn Sie im Flug auf eine andere Drehzahl umschalten. Sie gilt auch, wenn der Regler nach einer Autorotation (Bailout) wieder eingreift.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>500 rpm/s*</source>
        <translation>500 U/min/s*</translation>
    </message>
    <message>
        <source>700 rpm/s</source>
        <translation>700 U/min/s</translation>
    </message>
    <message>
        <source>900 rpm/s</source>
        <translation>900 U/min/s</translation>
    </message>
    <message>
        <source>use slow rampup</source>
        <translation>langsamer Anlauf</translation>
    </message>
    <message>
        <source>AttitudeControl special parameters</source>
        <translation>AttitudeControl-Sonderparameter</translation>
    </message>
    <message>
        <source>Collective lock</source>
        <translation>Pitchsperre</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;With a rescue or 3D mode with pitch, &lt;b&gt;Collective lock&lt;/b&gt; locks the thrust stick after AttitudeControl is switched off until you move the stick past its centre, so that no wrong collective input is given by accident.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Bei einer Rettung oder einem 3D-Modus mit Pitch sperrt die &lt;b&gt;Pitchsperre&lt;/b&gt; den Pitchknüppel nach dem Ausschalten von AttitudeControl, bis Sie den Knüppel über die Mitte bewegen, damit nicht versehentlich ein falscher Pitch gegeben wird.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cyclic disabled</source>
        <translation>Zyklik gesperrt</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;When AttitudeControl is enabled cyclic stick input has no effect.&lt;br /&gt;
&lt;br /&gt;
 &lt;b&gt;CAUTION:&lt;/b&gt; Be aware that you will not be able to fully control the heli as long as AttitudeControl is enabled!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Solange AttitudeControl eingeschaltet ist, haben zyklische Knüppeleingaben keine Wirkung.&lt;br /&gt;
&lt;br /&gt;
 &lt;b&gt;VORSICHT:&lt;/b&gt; Sie können den Hubschrauber nicht voll steuern, solange AttitudeControl eingeschaltet ist!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Level before turnaround</source>
        <translation>Vor dem Umdrehen ausrichten</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;With the bail out rescue an inverted helicopter is first levelled and then turned over the roll axis, which loses little height.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Bei der Rettung wird ein Hubschrauber in Rückenlage zuerst waagerecht ausgerichtet und dann über die Rollachse gedreht, wobei er wenig Höhe verliert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Boost Pitch</source>
        <translation>Boost-Pitch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;When AttitudeControl is enabled and the helicopter is going into level position this amount of pitch will be used for a given amount of time (set in the box on the right). As this is only a temporary effect this can even be used in combination with an AttitudeControl mode without static pitch!&lt;br /&gt;
&lt;br /&gt;
Please note: When the time is set to 0 ms the boost pitch will have no effect. Typically we set this to 80%, so the system will add 80% of maximum pitch and the heli will gain height quickly and then stop high in the air when rescue is enabled.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Ist AttitudeControl eingeschaltet und geht der Hubschrauber in die Normallage, wird dieser Pitch für eine bestimmte Zeit gegeben (im Feld rechts eingestellt). Da dies nur vorübergehend wirkt, lässt es sich auch mit einem AttitudeControl-Modus ohne statischen Pitch verwenden!&lt;br /&gt;
&lt;br /&gt;
Bitte beachten: Ist die Zeit auf 0 ms gestellt, wirkt der Boost-Pitch nicht. Üblicherweise stellen wir 80 % ein; das System gibt dann 80 % des größten Pitch, der Hubschrauber gewinnt schnell Höhe und bleibt beim Auslösen der Rettung hoch in der Luft stehen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Boost time</source>
        <translation>Boost-Zeit</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;When AttitudeControl is enabled and the helicopter is going into level position the amount of boost pitch (set on the left) will be used for a given amount of time. As this is only a temporary effect this can even be used in combination with an AttitudeControl mode without static pitch!&lt;br /&gt;
&lt;br /&gt;
Please note: When the time is set to 0 ms the boost pitch will have no effect. Typically we set this to 1000ms - 2000ms (= 1 - 2 seconds), so the system will give pitch for 1 - 2 seconds when enabling rescue.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Ist AttitudeControl eingeschaltet und geht der Hubschrauber in die Normallage, wird der Boost-Pitch (links eingestellt) für diese Zeit gegeben. Da dies nur vorübergehend wirkt, lässt es sich auch mit einem AttitudeControl-Modus ohne statischen Pitch verwenden!&lt;br /&gt;
&lt;br /&gt;
Bitte beachten: Ist die Zeit auf 0 ms gestellt, wirkt der Boost-Pitch nicht. Üblicherweise stellen wir 1000 ms - 2000 ms (= 1 - 2 Sekunden) ein; das System gibt dann beim Auslösen der Rettung 1 - 2 Sekunden lang Pitch.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Maximum tilt</source>
        <translation>Größte Neigung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;In Angular mode cyclic input cannot tilt the helicopter further than this &lt;b&gt;Maximum tilt&lt;/b&gt;; the tilt follows the stick throw set in your transmitter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Im Winkelmodus kann der Hubschrauber durch zyklische Eingaben nicht weiter als bis zu dieser &lt;b&gt;größten Neigung&lt;/b&gt; gekippt werden; die Neigung folgt dem im Sender eingestellten Knüppelweg.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Bank switching</source>
        <translation>Bankumschaltung</translation>
    </message>
    <message>
        <source>Cyclic gain</source>
        <translation>Zyklische Verstärkung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;A higher &lt;b&gt;Cyclic gain&lt;/b&gt; stops the helicopter harder and makes it fly more precisely. Too high a gain makes it shake, on the elevator axis first. Small helicopters need less gain than large ones.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Eine höhere &lt;b&gt;zyklische Verstärkung&lt;/b&gt; stoppt den Hubschrauber härter und lässt ihn genauer fliegen. Eine zu hohe Verstärkung lässt ihn schwingen, zuerst auf der Nickachse. Kleine Hubschrauber brauchen weniger Verstärkung als große.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cyclic Feed Forward</source>
        <translation>Zyklische Vorsteuerung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;&lt;b&gt;Cyclic Feed Forward&lt;/b&gt; passes stick input to the servos directly, past the control loop, for a more natural feel. Too high a value makes the stick fight the control loop: the helicopter bounces back after stops and pitches up in fast forward flight.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Die &lt;b&gt;zyklische Vorsteuerung&lt;/b&gt; gibt Knüppeleingaben direkt an den Regelkreis vorbei an die Servos, für ein natürlicheres Steuergefühl. Ein zu hoher Wert lässt den Knüppel gegen den Regelkreis arbeiten: Der Hubschrauber federt nach Stopps zurück und bäumt sich im schnellen Vorwärtsflug auf.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation>Heckkreisel-Verstärkung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;For the first flight we suggest to to use HeadingLock mode (positive value) and start with 50 gain. In case the tail of the helicopter starts to osscilate with high frequency in flight, immediately reduce the gain! If on the other hand the rudder control feels inprecise and the gyro doesn‘t hold position very well, increase the gain.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für den ersten Flug empfehlen wir den HeadingLock-Modus (positiver Wert) mit einer Verstärkung von 50. Beginnt das Heck im Flug hochfrequent zu schwingen, verringern Sie die Verstärkung sofort! Fühlt sich die Hecksteuerung dagegen ungenau an und hält der Kreisel die Lage nicht gut, erhöhen Sie die Verstärkung.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Tail gyro response</source>
        <translation>Heckkreisel-Reaktion</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;A higher &lt;b&gt;Tail gyro response&lt;/b&gt; stops the tail harder. Too high a value makes the tail bounce back after hard stops, too low a value makes it feel dull.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Eine höhere &lt;b&gt;Heckkreisel-Reaktion&lt;/b&gt; stoppt das Heck härter. Ein zu hoher Wert lässt das Heck nach harten Stopps zurückfedern, ein zu niedriger Wert fühlt sich träge an.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>AttitudeControl gain</source>
        <translation>AttitudeControl-Verstärkung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;AttitudeControl gain adjusts how fast the helicopter is moved back into level position and how hard the system tries to keep it there. Set the gain to 0 if you don&apos;t want to use AttitudeControl leveling in this parameter bank or choose &lt;b&gt;AttitudeControl mode off&lt;/b&gt; at point L above.&lt;br /&gt;
&lt;br /&gt;
Initialliy we recommend to set the AttitudeControl gain to 50 and readjust if necessary. In 3D Mode usually you don&apos;t use so much gain so you can fly with activated AttitudeControl for longer time and use it as flight assistance.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Die AttitudeControl-Verstärkung bestimmt, wie schnell der Hubschrauber in die Normallage zurückgebracht wird und wie stark das System ihn dort hält. Stellen Sie die Verstärkung auf 0, wenn Sie die AttitudeControl-Ausrichtung in dieser Parameterbank nicht nutzen wollen, oder wählen Sie oben unter Punkt L &lt;b&gt;AttitudeControl-Modus aus&lt;/b&gt;.&lt;br /&gt;
&lt;br /&gt;
Zu Beginn empfehlen wir eine AttitudeControl-Verstärkung von 50 und bei Bedarf eine Nachjustierung. Im 3D-Modus verwendet man meist weniger Verstärkung, so dass man länger mit eingeschaltetem AttitudeControl fliegen und es als Flughilfe nutzen kann.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>AttitudeControl uses separate channel!</source>
        <translation>AttitudeControl nutzt einen eigenen Kanal!</translation>
    </message>
    <message>
        <source>Parameters - Bank 2 </source>
        <translation>Parameter - Bank 2 </translation>
    </message>
    <message>
        <source>Bank switching disabled!</source>
        <translation>Bankumschaltung ausgeschaltet!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;You can choose between different control behaviors/control styles for your helicopter. This includes the maximum rotation rate of the helicopter as well as how sensitive TYRLIN PLUS will react to stick inputs for aileron, elevator and rudder around the stick centre (Stick expo).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Sie können zwischen verschiedenen Steuerverhalten bzw. Steuercharakteristiken für Ihren Hubschrauber wählen. Dazu gehören die größte Drehrate des Hubschraubers und wie empfindlich TYRLIN PLUS um die Knüppelmitte auf Roll-, Nick- und Heckeingaben reagiert (Knüppel-Expo).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Parameters - Bank 3</source>
        <translation>Parameter - Bank 3</translation>
    </message>
    <message>
        <source>Governor Setup</source>
        <translation>Drehzahlregler</translation>
    </message>
    <message>
        <source>Governor deactivated or &quot;Standard RX&quot; used!</source>
        <translation>Drehzahlregler ausgeschaltet oder „Standardempfänger“ in Verwendung!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sensor test&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sensortest&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 300px;&quot;&gt;At point A we check if the speed sensor is functioning properly and if the sensor wire is connected correctly. When using a helicopter with combustion engine turn the clutch bell by hand so that the magnet passes the speed sensor. When the sensor detects the magnet the blue light should light up. With an electric heli carefully add throttle. When the motor turns you can read the measured speed in the display.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;WARNING:&lt;/b&gt; Proceed with caution! Remove the motor from the main gear before starting the test, it may rotate at high speed.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 300px;&quot;&gt;Unter Punkt A prüfen wir, ob der Drehzahlsensor richtig arbeitet und das Sensorkabel richtig angeschlossen ist. Drehen Sie bei einem Hubschrauber mit Verbrennungsmotor die Kupplungsglocke von Hand, so dass der Magnet am Sensor vorbeiläuft. Erkennt der Sensor den Magneten, sollte die blaue LED aufleuchten. Geben Sie bei einem Elektrohubschrauber vorsichtig Gas. Dreht der Motor, können Sie die gemessene Drehzahl in der Anzeige ablesen.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;WARNUNG:&lt;/b&gt; Vorsicht! Nehmen Sie den Motor vor dem Test vom Hauptzahnrad, er kann mit hoher Drehzahl laufen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Motor off/Idle Position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Motor aus/Leerlaufstellung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 300px;&quot;&gt;Using an electric heli move the throttle to the position at which the motor is just before to start running, i.e. by adding
throttle until the motor starts to turn and then reducing the throttle a little. With a nitro/gas heli move the throttle to a stable idle position. Then click &lt;b&gt;Set&lt;/b&gt; to save the stored position.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;WARNING:&lt;/b&gt; Proceed with caution! Remove the motor from the main gear before starting the test, it may rotate at high speed.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 300px;&quot;&gt;Bewegen Sie bei einem Elektrohubschrauber den Gashebel in die Stellung, in der der Motor gerade noch nicht anläuft, d. h. geben Sie
Gas, bis der Motor zu drehen beginnt, und nehmen Sie es dann etwas zurück. Bewegen Sie bei einem Nitro-/Benzinhubschrauber den Gashebel in eine stabile Leerlaufstellung. Klicken Sie dann auf &lt;b&gt;Setzen&lt;/b&gt;, um die Stellung zu speichern.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;WARNUNG:&lt;/b&gt; Vorsicht! Nehmen Sie den Motor vor dem Test vom Hauptzahnrad, er kann mit hoher Drehzahl laufen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Full throttle position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vollgasstellung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 300px;&quot;&gt;Move throttle to maximum position. Note: In electric governor mode the throttle input will not be passed to CH5 output to
prevent from motor damage by running the motor without load! Thus, you have to check before that the full throttle position runs the motor at maximum speed in reality, i.e. by correctly programming your throttle end points in the transmitter or ESC.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 300px;&quot;&gt;Bewegen Sie den Gashebel in die Vollgasstellung. Hinweis: Im Elektro-Reglermodus wird das Gassignal nicht an den Ausgang CH5 weitergegeben, um
Schäden durch einen Motor ohne Last zu vermeiden! Prüfen Sie deshalb vorher, dass der Motor bei Vollgasstellung tatsächlich mit höchster Drehzahl läuft, z. B. indem Sie die Gas-Endpunkte im Sender oder Motorsteller richtig einstellen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transmitter test&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sendertest&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 300px;&quot;&gt;Here we can set the desired rotor headspeed and throttle curves. When using an electric heli the throttle is completely independent from the thrust stick. The throttle curves are set to horizontal lines which stand for a certain headspeed and governor operation mode. Using the flight mode switch you can
switch between the different curves/rpm presets in the transmitter. You will see here in the display which target headspeed you will get at a given throttle position.&lt;br /&gt;
&lt;br /&gt;
The Governor for nitro/gas models can be operated in two different ways: One possibility is to operate the governor using the throttle channel similar to the electric mode. Only difference here is that the the range below 50% throttle is used to manually control the throttle servo, i. e. for starting the motor. The range above 50% activates the governor and presets a specific rotor headspeed just like in electric mode. The second option to control the Governor for nitro/gas helicopters is to use a separate switch channel. Here the throttle curves/throttle channel is used for manual throttle servo control only. The Governor is activated and the headspeed is set by using the additional channel. When the throttle channel is above 25% and a headspeed is set, the Governor will activate and control the headspeed. Moving the throttle channel below 25% will switch to Autorotation mode. Which mode is used depends on whether you‘ve assigned a switch channel to control the governor at the &lt;b&gt;Control Setup&lt;/b&gt; or not.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 300px;&quot;&gt;Hier stellen Sie die gewünschte Rotordrehzahl und die Gaskurven ein. Bei einem Elektrohubschrauber ist das Gas völlig unabhängig vom Pitchknüppel. Die Gaskurven sind waagerechte Linien, die für eine bestimmte Rotordrehzahl und Betriebsart des Reglers stehen. Mit dem Flugphasenschalter können Sie
im Sender zwischen den Kurven bzw. Drehzahlvorgaben umschalten. In der Anzeige sehen Sie, welche Solldrehzahl Sie bei einer bestimmten Gasstellung erhalten.&lt;br /&gt;
&lt;br /&gt;
Der Regler für Nitro-/Benzinmodelle kann auf zwei Arten betrieben werden: Zum einen über den Gaskanal wie im Elektromodus. Einziger Unterschied: Der Bereich unter 50 % Gas steuert das Gasservo von Hand, z. B. zum Anlassen des Motors. Der Bereich über 50 % schaltet den Regler ein und gibt wie im Elektromodus eine bestimmte Rotordrehzahl vor. Zum anderen über einen eigenen Schaltkanal. Dann dient die Gaskurve bzw. der Gaskanal nur der Handsteuerung des Gasservos. Der Regler wird über den zusätzlichen Kanal eingeschaltet, der auch die Drehzahl vorgibt. Liegt der Gaskanal über 25 % und ist eine Drehzahl vorgegeben, schaltet sich der Regler ein und regelt die Drehzahl. Unter 25 % schaltet er in die Autorotation. Welche Art verwendet wird, hängt davon ab, ob Sie unter &lt;b&gt;Steuerung&lt;/b&gt; einen Schaltkanal für den Regler zugeordnet haben.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Signal divider&lt;/b&gt;</source>
        <translation>&lt;b&gt;Signalteiler&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;
&lt;table width=&quot;400&quot;&gt;
  &lt;tr&gt;
    &lt;td&gt;Electric helicopter with brushless phase sensor or phase signal from ESC:&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;td&gt;&lt;b&gt;signal divider = motor pole count : 2&lt;/b&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;td&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;td&gt;Nitro/Gas helicopter with magnetical or optical sensor:&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;td&gt;&lt;b&gt;signal divider = number of triggers (i.e. magnets or optical markers)&lt;/b&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;
&lt;/html&gt;</source>
        <translation>&lt;html&gt;
&lt;table width=&quot;400&quot;&gt;
  &lt;tr&gt;
    &lt;td&gt;Elektrohubschrauber mit Brushless-Phasensensor oder Phasensignal vom Motorsteller:&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;td&gt;&lt;b&gt;Signalteiler = Polzahl des Motors : 2&lt;/b&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;td&gt;&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;td&gt;Nitro-/Benzinhubschrauber mit magnetischem oder optischem Sensor:&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;td&gt;&lt;b&gt;Signalteiler = Anzahl der Auslöser (z. B. Magnete oder optische Marken)&lt;/b&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;
&lt;/html&gt;</translation>
    </message>
    <message>
        <source>no signal</source>
        <translation>kein Signal</translation>
    </message>
    <message>
        <source>sensor triggered</source>
        <translation>Sensor ausgelöst</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>invalid position</source>
        <translation>ungültige Stellung</translation>
    </message>
    <message>
        <source>Governor off</source>
        <translation>Regler aus</translation>
    </message>
    <message>
        <source>Autorotation</source>
        <translation>Autorotation</translation>
    </message>
    <message>
        <source>6 pole electric motor</source>
        <translation>6-poliger Elektromotor</translation>
    </message>
    <message>
        <source>14 pole electric motor</source>
        <translation>14-poliger Elektromotor</translation>
    </message>
    <message>
        <source>- RPM sensor with 2 magnets/pickups
- 4 pole electric motor
                                      </source>
        <translation>- Drehzahlsensor mit 2 Magneten/Auslösern
- 4-poliger Elektromotor
                                      </translation>
    </message>
    <message>
        <source>no division</source>
        <translation>keine Teilung</translation>
    </message>
    <message>
        <source>- RPM sensor with 1 magnet/pickup
- 2 pole electric motor
                                      </source>
        <translation>- Drehzahlsensor mit 1 Magnet/Auslöser
- 2-poliger Elektromotor
                                      </translation>
    </message>
    <message>
        <source>4*</source>
        <translation>4*</translation>
    </message>
    <message>
        <source>8 pole electric motor</source>
        <translation>8-poliger Elektromotor</translation>
    </message>
    <message>
        <source>10 pole electric motor</source>
        <translation>10-poliger Elektromotor</translation>
    </message>
    <message>
        <source>12 pole electric motor</source>
        <translation>12-poliger Elektromotor</translation>
    </message>
    <message>
        <source>&lt;b&gt;Main gear ratio&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hauptgetriebe-Untersetzung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;
&lt;table width=&quot;400&quot;&gt;
  &lt;tr&gt;
    &lt;td&gt;When the helicopter has a single stage main gear:&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;td&gt;&lt;b&gt;Main gear ratio = Main gear tooth count : Motor pinion tooth count&lt;/b&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;
&lt;/html&gt;</source>
        <translation>&lt;html&gt;
&lt;table width=&quot;400&quot;&gt;
  &lt;tr&gt;
    &lt;td&gt;Bei einem Hubschrauber mit einstufigem Hauptgetriebe:&lt;/td&gt;
  &lt;/tr&gt;
  &lt;tr&gt;
    &lt;td&gt;&lt;b&gt;Untersetzung = Zähnezahl Hauptzahnrad : Zähnezahl Motorritzel&lt;/b&gt;&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;
&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When the helicopter has a single stage main gear:
Main gear ratio = Main gear tooth count / Motor pinion tooth count</source>
        <translation>Bei einem Hubschrauber mit einstufigem Hauptgetriebe:
Untersetzung = Zähnezahl Hauptzahnrad / Zähnezahl Motorritzel</translation>
    </message>
    <message>
        <source>9.50</source>
        <translation>9.50</translation>
    </message>
    <message>
        <source>:1</source>
        <translation>:1</translation>
    </message>
    <message>
        <source>Fine tuning</source>
        <translation>Feineinstellung</translation>
    </message>
    <message>
        <source>Collective pitch feed forward</source>
        <translation>Pitch-Vorsteuerung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width:300px;&quot;&gt;Directly increases throttle depending on collective pitch input.This helps the internal RPM Governor to maintain RPM more easily. When too high, the motor accelerates too much when pitch input changes.&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width:300px;&quot;&gt;Erhöht das Gas direkt abhängig von der Pitcheingabe. So hält der interne Drehzahlregler die Drehzahl leichter. Ist der Wert zu hoch, beschleunigt der Motor bei Pitchänderungen zu stark.&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>Cyclic pitch feed forward</source>
        <translation>Zyklische Vorsteuerung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Directly increases throttle depending on cyclic stick input. This helps the internal RPM Governor to maintain RPM
more easily. When too high, the motor accelerates too much when cyclic input changes.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Erhöht das Gas direkt abhängig von der zyklischen Knüppeleingabe. So hält der interne Drehzahlregler die Drehzahl
leichter. Ist der Wert zu hoch, beschleunigt der Motor bei zyklischen Eingaben zu stark.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Increase to get tighter RPM control when motor load changes. Decrease when RPM audibly osszilates.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Erhöhen für eine straffere Drehzahlregelung bei Laständerungen. Verringern, wenn die Drehzahl hörbar schwingt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Softstart</source>
        <translation>Sanftanlauf</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Disable the softstart when using a motor speed controller with integrated soft start feature (i.e. Castle Creations ESC set to &quot;External Governor&quot; mode). TYRLIN PLUS will apply half throttle instantly and wait until the ESC has finished spool up. Then it will start governing and maintain the given head speed.&lt;br&gt;
&lt;br&gt;
&lt;b&gt;CAUTION:&lt;/b&gt; Do not use this mode when your ESC doesn&apos;t have a soft start feature. Otherwise the motor will start to turn at high speed instantly when switching to idle up!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Schalten Sie den Sanftanlauf ab, wenn Sie einen Motorsteller mit eingebautem Sanftanlauf verwenden (z. B. einen Castle-Creations-Steller im Modus „External Governor“). TYRLIN PLUS gibt dann sofort halbes Gas und wartet, bis der Steller hochgefahren ist. Danach beginnt es zu regeln und hält die eingestellte Rotordrehzahl.&lt;br&gt;
&lt;br&gt;
&lt;b&gt;VORSICHT:&lt;/b&gt; Verwenden Sie diesen Modus nicht, wenn Ihr Steller keinen Sanftanlauf hat. Sonst läuft der Motor beim Umschalten auf Idle-up sofort mit hoher Drehzahl an!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Disable the softstart when using a motor speed controller with integrated soft start feature (i.e. Castle Creations ESC set to &quot;External Governor&quot; mode). TYRLIN PLUS will apply half throttle instantly and wait until the ESC has finished spool up. Then it will start governing and maintain the given headspeed.&lt;br&gt;
&lt;br&gt;
&lt;b&gt;CAUTION:&lt;/b&gt; Do not use this mode when your ESC doesn&apos;t has a soft start feature. Otherwise the motor will start to turn at high speed instantly when switching to idle up!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Schalten Sie den Sanftanlauf ab, wenn Sie einen Motorsteller mit eingebautem Sanftanlauf verwenden (z. B. einen Castle-Creations-Steller im Modus „External Governor“). TYRLIN PLUS gibt dann sofort halbes Gas und wartet, bis der Steller hochgefahren ist. Danach beginnt es zu regeln und hält die eingestellte Rotordrehzahl.&lt;br&gt;
&lt;br&gt;
&lt;b&gt;VORSICHT:&lt;/b&gt; Verwenden Sie diesen Modus nicht, wenn Ihr Steller keinen Sanftanlauf hat. Sonst läuft der Motor beim Umschalten auf Idle-up sofort mit hoher Drehzahl an!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv50MainView</name>
    <message>
        <source>Powerup</source>
        <translation>Einschalten</translation>
    </message>
    <message>
        <source>Sensor init</source>
        <translation>Sensor-Initialisierung</translation>
    </message>
    <message>
        <source>Radio init</source>
        <translation>Empfänger-Initialisierung</translation>
    </message>
    <message>
        <source>System ready</source>
        <translation>System bereit</translation>
    </message>
    <message>
        <source> open</source>
        <translation> geöffnet</translation>
    </message>
    <message>
        <source>Parameter menu</source>
        <translation>Parametermenü</translation>
    </message>
    <message>
        <source>Setup menu</source>
        <translation>Setupmenü</translation>
    </message>
    <message>
        <source>Receiver menu</source>
        <translation>Empfängermenü</translation>
    </message>
    <message>
        <source>Error! No menu</source>
        <translation>Fehler! Kein Menü</translation>
    </message>
    <message>
        <source>Flightmode/Bank 1</source>
        <translation>Flugphase/Bank 1</translation>
    </message>
    <message>
        <source>Flightmode/Bank 3</source>
        <translation>Flugphase/Bank 3</translation>
    </message>
    <message>
        <source>Flightmode/Bank 2</source>
        <translation>Flugphase/Bank 2</translation>
    </message>
    <message>
        <source> HL</source>
        <translation> HL</translation>
    </message>
    <message>
        <source> Normal</source>
        <translation> Normal</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv50MainWidget</name>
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
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Gyro: </source>
        <translation>Kreisel: </translation>
    </message>
    <message>
        <source>Attitude Control: </source>
        <translation>Lageregelung: </translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv50QuickTrimView</name>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
    <message>
        <source>Value: %1.00 deg - %2.00 deg (default: %3.00 deg)</source>
        <translation>Wert: %1.00 Grad - %2.00 Grad (Vorgabe: %3.00 Grad)</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv50QuickTrimWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mainView&quot; style=&quot;color:rgb(255,100,80);&quot;&gt;back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mainView&quot; style=&quot;color:rgb(255,100,80);&quot;&gt;zurück&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Quick trim</source>
        <translation>Schnelltrimmung</translation>
    </message>
    <message>
        <source>Servos</source>
        <translation>Servos</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Roll</translation>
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
        <source>Collective</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Artificial horizon</source>
        <translation>Künstlicher Horizont</translation>
    </message>
    <message>
        <source>Roll axis</source>
        <translation>Rollachse</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Pitch axis</source>
        <translation>Nickachse</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv50SwashplateMixerView</name>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv50ZizezodView</name>
    <message>
        <source>Torque Precompensation (ZizeZOD) - Bank %1</source>
        <translation>Drehmomentvorsteuerung (ZizeZOD) - Bank %1</translation>
    </message>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
</context>
<context>
    <name>TYPlusFBLv50ZizezodWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mainView&quot; style=&quot;color:rgb(255,100,80);&quot;&gt;back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mainView&quot; style=&quot;color:rgb(255,100,80);&quot;&gt;zurück&lt;/a&gt;</translation>
    </message>
    <message>
        <source>ZizeZOD - Bank 1</source>
        <translation>ZizeZOD - Bank 1</translation>
    </message>
    <message>
        <source>Torque precompensation</source>
        <translation>Drehmomentvorsteuerung</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Drehrichtung</translation>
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
        <source>Reaction to cyclic input</source>
        <translation>Reaktion auf Zyklikeingaben</translation>
    </message>
    <message>
        <source>Reaction to collective input</source>
        <translation>Reaktion auf Pitcheingaben</translation>
    </message>
    <message>
        <source>Gain asymmetry</source>
        <translation>Asymmetrie der Verstärkung</translation>
    </message>
</context>
<context>
    <name>TYPlusMCCustomCopterTypeWidget</name>
    <message>
        <source>&lt;a href=&quot;mainView&quot;&gt;back&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;mainView&quot;&gt;zurück&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Setup: Copter type</source>
        <translation>Setup: Koptertyp</translation>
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
        <source>Number of motors and throttle mixing</source>
        <translation>Anzahl der Motoren und Gasmischung</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>Thrust</source>
        <translation>Schub</translation>
    </message>
    <message>
        <source>Elevator</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>Aileron</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Rudder</source>
        <translation>Heck</translation>
    </message>
</context>
<context>
    <name>TYPlusMRCustomCopterTypeView</name>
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
    <name>TYPlusMRv01</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
    </message>
</context>
<context>
    <name>TYPlusMRv01EasySetupView</name>
    <message>
        <source>AttitudeControl</source>
        <translation>AttitudeControl</translation>
    </message>
    <message>
        <source>KM900 SRXL compatibility</source>
        <translation>KM900-SRXL-Kompatibilität</translation>
    </message>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
</context>
<context>
    <name>TYPlusMRv01EasySetupWidget</name>
    <message>
        <source>Device Overview</source>
        <translation>Geräteübersicht</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;personalizeDevice&quot;&gt;Personalize this device&lt;/A&gt;</source>
        <translation>&lt;a href=&quot;personalizeDevice&quot;&gt;Dieses Gerät personalisieren&lt;/A&gt;</translation>
    </message>
    <message>
        <source>Online Content</source>
        <translation>Online-Inhalte</translation>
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
        <source>Firmware</source>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <source>Feature(s)</source>
        <translation>Funktion(en)</translation>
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
        <source>purple flashing</source>
        <translation>violett blinkend</translation>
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
        <source>red/blue</source>
        <translation>rot/blau</translation>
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
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>&lt;b&gt;Copter type&lt;/b&gt;</source>
        <translation>&lt;b&gt;Koptertyp&lt;/b&gt;</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>&lt;b&gt;Frame rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Bildrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>&lt;b&gt;Throttle min&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gas minimal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>&lt;b&gt;Throttle max&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gas maximal&lt;/b&gt;</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>&lt;b&gt;Elevator&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nick&lt;/b&gt;</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>&lt;b&gt;Aileron&lt;/b&gt;</source>
        <translation>&lt;b&gt;Roll&lt;/b&gt;</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gier&lt;/b&gt;</translation>
    </message>
    <message>
        <source>unit is mounted flat
pin row is showing to the front</source>
        <translation>Gerät liegt flach
Stiftleiste zeigt nach vorne</translation>
    </message>
    <message>
        <source>hor./front*</source>
        <translation>hor./vorne*</translation>
    </message>
    <message>
        <source>unit is mounted upright, button is close to the top
pin row is showing to the front</source>
        <translation>Gerät steht aufrecht, Taster oben
Stiftleiste zeigt nach vorne</translation>
    </message>
    <message>
        <source>upright/front</source>
        <translation>aufrecht/vorne</translation>
    </message>
    <message>
        <source>unit is mounted inverted flat
pin row is showing to the front</source>
        <translation>Gerät liegt flach auf dem Kopf
Stiftleiste zeigt nach vorne</translation>
    </message>
    <message>
        <source>inv./front</source>
        <translation>inv./vorne</translation>
    </message>
    <message>
        <source>unit is mounted upright, button is close to the bottom
pin row is showing to the front</source>
        <translation>Gerät steht aufrecht, Taster unten
Stiftleiste zeigt nach vorne</translation>
    </message>
    <message>
        <source>upr. inv./front</source>
        <translation>aufr. inv./vorne</translation>
    </message>
    <message>
        <source>unit is mounted flat
pin row is showing to the back</source>
        <translation>Gerät liegt flach
Stiftleiste zeigt nach hinten</translation>
    </message>
    <message>
        <source>hor./back</source>
        <translation>hor./hinten</translation>
    </message>
    <message>
        <source>unit is mounted upright, button is close to the top
pin row is showing to the back</source>
        <translation>Gerät steht aufrecht, Taster oben
Stiftleiste zeigt nach hinten</translation>
    </message>
    <message>
        <source>upright/back</source>
        <translation>aufrecht/hinten</translation>
    </message>
    <message>
        <source>unit is mounted inverted flat
pin row is showing to the back</source>
        <translation>Gerät liegt flach auf dem Kopf
Stiftleiste zeigt nach hinten</translation>
    </message>
    <message>
        <source>inv./back</source>
        <translation>inv./hinten</translation>
    </message>
    <message>
        <source>unit is mounted upright, button is close to the bottom
pin row is showing to the back</source>
        <translation>Gerät steht aufrecht, Taster unten
Stiftleiste zeigt nach hinten</translation>
    </message>
    <message>
        <source>upr. inv./back</source>
        <translation>aufr. inv./hinten</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customCopterType&quot;&gt;Custom&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;customCopterType&quot;&gt;Eigene&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Tri</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Quad*</source>
        <translation>Quad*</translation>
    </message>
    <message>
        <source>Hexa</source>
        <translation>Hexa</translation>
    </message>
    <message>
        <source>Octo</source>
        <translation>Okto</translation>
    </message>
    <message>
        <source>  hz</source>
        <translation>  Hz</translation>
    </message>
    <message>
        <source>50 Hz*</source>
        <translation>50 Hz*</translation>
    </message>
    <message>
        <source>70 Hz</source>
        <translation>70 Hz</translation>
    </message>
    <message>
        <source>120 Hz</source>
        <translation>120 Hz</translation>
    </message>
    <message>
        <source>270 Hz</source>
        <translation>270 Hz</translation>
    </message>
    <message>
        <source>330 Hz</source>
        <translation>330 Hz</translation>
    </message>
    <message>
        <source>450 Hz</source>
        <translation>450 Hz</translation>
    </message>
    <message>
        <source>Throttle min.</source>
        <translation>Gas minimal.</translation>
    </message>
    <message>
        <source>Throttle max.</source>
        <translation>Gas maximal.</translation>
    </message>
    <message>
        <source>Elevator.</source>
        <translation>Nick.</translation>
    </message>
    <message>
        <source>Aileron.</source>
        <translation>Roll.</translation>
    </message>
    <message>
        <source>Rudder.</source>
        <translation>Gier.</translation>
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
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Cyclic and rudder&lt;span style=&quot; font-weight:600;&quot;&gt; trim&lt;/span&gt; / AttitudeControl&lt;span style=&quot; font-weight:600;&quot;&gt; trim&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Taumelscheibe und Heck&lt;span style=&quot; font-weight:600;&quot;&gt; Trimmung&lt;/span&gt; / AttitudeControl&lt;span style=&quot; font-weight:600;&quot;&gt; Trimmung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control behavior&lt;/b&gt;</source>
        <translation>&lt;b&gt;Steuerverhalten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Swashplate - &lt;b&gt;pitching up behavior&lt;/b&gt;</source>
        <translation>Taumelscheibe - &lt;b&gt;Aufbäumverhalten&lt;/b&gt;</translation>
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
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;AttitudeControl - &lt;span style=&quot; font-weight:600;&quot;&gt;Operation mode&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;AttitudeControl - &lt;span style=&quot; font-weight:600;&quot;&gt;Betriebsart&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;AttitudeControl - &lt;span style=&quot; font-weight:600;&quot;&gt;Hovering pitch&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;AttitudeControl - &lt;span style=&quot; font-weight:600;&quot;&gt;Schwebepitch&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use aileron and elevator stick to trim AttitudeControl horizon.</source>
        <translation>Mit Roll- und Nickknüppel den AttitudeControl-Horizont trimmen.</translation>
    </message>
    <message>
        <source>Define your own preset!</source>
        <translation>Eigene Vorgabe festlegen!</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;customControlBehavior&quot;&gt;Custom&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;customControlBehavior&quot;&gt;Eigene&lt;/a&gt;</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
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
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;70&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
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
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;70&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;80&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;85&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;50&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;80&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>sport*</source>
        <translation>sport*</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;20&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;95&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;40&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;90&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>pro</source>
        <translation>pro</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;10&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;30&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>extreme</source>
        <translation>extrem</translation>
    </message>
    <message>
        <source>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Cyclic&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;0&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Rudder&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </source>
        <translation>
                                        &lt;table border=&quot;0&quot;&gt;
                                        &lt;/colgroup&gt;  &lt;tr&gt;
                                        &lt;th&gt;&lt;/th&gt;
                                        &lt;th&gt;Expo&lt;/th&gt;
                                        &lt;th&gt;Rate&lt;/th&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Zyklisch&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;0&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;tr&gt;
                                        &lt;th&gt;Heck&lt;/th&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;15&lt;/div&gt;&lt;/td&gt;
                                        &lt;td&gt;&lt;div align=&quot;center&quot;&gt;100&lt;/div&gt;&lt;/td&gt;
                                        &lt;/tr&gt;
                                        &lt;/table&gt;
                                      </translation>
    </message>
    <message>
        <source>transmitter</source>
        <translation>Sender</translation>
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
        <source>off*</source>
        <translation>aus*</translation>
    </message>
    <message>
        <source>Bail out rescue</source>
        <translation>Rettung</translation>
    </message>
    <message>
        <source>Bail out w. pitch</source>
        <translation>Rettung m. Pitch</translation>
    </message>
    <message>
        <source>3D - Mode</source>
        <translation>3D-Modus</translation>
    </message>
    <message>
        <source>3D - Mode w. pitch</source>
        <translation>3D-Modus m. Pitch</translation>
    </message>
    <message>
        <source>Flight trainer mode</source>
        <translation>Flugschulmodus</translation>
    </message>
    <message>
        <source>Adjust by aileron stick input. Reset by rudder stick input.</source>
        <translation>Mit dem Rollknüppel einstellen. Mit dem Heckknüppel zurücksetzen.</translation>
    </message>
    <message>
        <source>Backup and Restore</source>
        <translation>Sichern und Wiederherstellen</translation>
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
        <source>Create New Restore Point</source>
        <translation>Neuen Wiederherstellungspunkt anlegen</translation>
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
        <source>SVN Revision</source>
        <translation>SVN-Revision</translation>
    </message>
    <message>
        <source>Revision-Number</source>
        <translation>Revisionsnummer</translation>
    </message>
    <message>
        <source>Development Usage Only</source>
        <translation>Nur für die Entwicklung</translation>
    </message>
    <message>
        <source>EEPROM</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Device Init Code</source>
        <translation>Init-Code des Geräts</translation>
    </message>
    <message>
        <source>Reset to Application</source>
        <translation>Neustart in die Anwendung</translation>
    </message>
    <message>
        <source>working since 3.0.12</source>
        <translation>funktioniert ab 3.0.12</translation>
    </message>
    <message>
        <source>Reset to Bootloader</source>
        <translation>Neustart in den Bootloader</translation>
    </message>
    <message>
        <source>Reset with Factory Defaults</source>
        <translation>Neustart mit Werkseinstellungen</translation>
    </message>
</context>
<context>
    <name>TYPlusMainWidget</name>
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
    <name>TYPlusRecovery</name>
    <message>
        <source>%1 on %2 - %3</source>
        <translation>%1 an %2 - %3</translation>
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
<context>
    <name>ZVFailsafeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Setting throttle failsafe position</source>
        <translation>Gas-Failsafe-Position einstellen</translation>
    </message>
    <message>
        <source>Do you want to teach the throttle failsafe position now?</source>
        <translation>Möchten Sie die Gas-Failsafe-Position jetzt einlernen?</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>WARNUNG!</translation>
    </message>
    <message>
        <source>The throttle output will unlock for teaching the failsafe position.&lt;br /&gt;
On electric helicopters remove the motor from the main gear&lt;br /&gt;
and keep out of reach of the motor as it may start to run.</source>
        <translation>Der Gasausgang wird zum Einlernen der Failsafe-Position freigegeben.&lt;br /&gt;
Bei Elektrohubschraubern das Motorritzel vom Hauptzahnrad trennen&lt;br /&gt;
und vom Motor fernhalten, da er anlaufen kann.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ZVRxScanDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>New receiver detected!</source>
        <translation>Neuer Empfänger erkannt!</translation>
    </message>
    <message>
        <source>Do you want to teach the control functions of your radio now or load the default function assignment?</source>
        <translation>Möchten Sie die Steuerfunktionen Ihres Senders jetzt einlernen oder die Standard-Funktionszuordnung laden?</translation>
    </message>
    <message>
        <source>Teach</source>
        <translation>Einlernen</translation>
    </message>
    <message>
        <source>Load defaults</source>
        <translation>Standard laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
</TS>
