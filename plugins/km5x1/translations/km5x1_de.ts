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
    <name>KM5x1FBLCustomControlBehaveWidget</name>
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
    <name>KM5x1FBLCustomSwashMixWidget</name>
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
        <source>ECCPM</source>
        <translation>ECCPM</translation>
    </message>
    <message>
        <source>Mechanic</source>
        <translation>Mechanisch</translation>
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
    <name>KM5x1FBLCustomZizezodWidget</name>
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
    <name>KM5x1FBLMainWidget</name>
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
    <name>KM5x1FBLv42EasySetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The KM521 can be mounted in nearly all possible orientations. The only restriction is that the pin row must point in or against flying direction and the egdes of the device must be parallel to the rotation axis of the helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;KM521 kann in nahezu jeder Lage eingebaut werden. Einzige Einschränkung: Die Steckerleiste muss in oder gegen die Flugrichtung zeigen, und die Kanten des Geräts müssen parallel zu den Drehachsen des Hubschraubers liegen.&lt;/div&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;To optimize the flying performance of KM521 the servo frequency (pulse rate) should be as high as possible! Nevertheless, if you experience an unusual high power consumption of the receiver power supply or if the servos get hot you should immediately reduce the frequency. When using a servo that allows a higher frequency than KM521 offers please select the next lower frequency that is closest to the given frequency. Using a lower frequency is always possible, only too high frequencies can damage the servo and/or will cause the servo to not work properly.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Flugleistung von KM521 sollte die Servofrequenz (Impulsrate) so hoch wie möglich sein! Wenn die Empfängerstromversorgung jedoch ungewöhnlich viel Strom zieht oder die Servos heiß werden, sollten Sie die Frequenz sofort verringern. Erlaubt ein Servo eine höhere Frequenz als KM521 anbietet, wählen Sie die nächstniedrigere Frequenz, die der angegebenen am nächsten kommt. Eine niedrigere Frequenz ist immer möglich, nur zu hohe Frequenzen können das Servo beschädigen oder dazu führen, dass es nicht richtig arbeitet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo frequency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servofrequenz Taumelscheibe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point C you can select the pulse length for the tail servo‘s center position. Almost all commercially available servos have the center position somewhere in between 1500 and 1520 μs (the exact value is not important!). But there are a few special rudder servos on the market which use a reduced center position pulse length.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt C können Sie die Impulslänge für die Mittelstellung des Heckservos wählen. Fast alle handelsüblichen Servos haben ihre Mittelstellung irgendwo zwischen 1500 und 1520 μs (der genaue Wert ist nicht wichtig!). Es gibt jedoch einige spezielle Heckservos, die eine verkürzte Mittenimpulslänge verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tail servo center position/pulse length&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mittenimpuls Heckservo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;To optimize the flying performance of KM521 the servo frequency (pulse rate) should be as high as possible! Nevertheless, if you experience an unusual high power consumption of the receiver power supply or if the servos get hot you should immediately reduce the frequency. When using a servo that allows a higher frequency than KM521 offers please select the next lower frequency that is closest to the given frequency. Using a lower frequency is always possible. Only too high frequencies can damage the servo and/or will cause the servo to not work properly.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; 560Hz can only be used in combination with 760 us center pulse!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Flugleistung von KM521 sollte die Servofrequenz (Impulsrate) so hoch wie möglich sein! Wenn die Empfängerstromversorgung jedoch ungewöhnlich viel Strom zieht oder die Servos heiß werden, sollten Sie die Frequenz sofort verringern. Erlaubt ein Servo eine höhere Frequenz als KM521 anbietet, wählen Sie die nächstniedrigere Frequenz, die der angegebenen am nächsten kommt. Eine niedrigere Frequenz ist immer möglich. Nur zu hohe Frequenzen können das Servo beschädigen oder dazu führen, dass es nicht richtig arbeitet.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; 560 Hz sind nur zusammen mit 760 us Mittenimpuls verwendbar!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tail servo frequency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servofrequenz Heck&lt;/b&gt;</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point E you adjust the best possible servo throw for your tail rotor. The optimum throw is determined by the maximum possible control travel of the tail mechanism or based on the maximum allowed angle of attack of the tail rotor blades that will not lead to an aerodynamic stall of the blades.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt E stellen Sie den bestmöglichen Servoweg für Ihren Heckrotor ein. Der optimale Weg wird durch den größtmöglichen Steuerweg der Heckmechanik bestimmt oder durch den größten Anstellwinkel der Heckrotorblätter, der noch nicht zum Strömungsabriss an den Blättern führt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tail servo endpoints°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Endpunkte Heckservo°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;If you move the helicopter by hand around its vertical axis, the gyro must actuate a rudder servo movement to compensate this rotation. In case the gyro does not move the tail rotor to the correct direction you have to reverse the gyro direction at Setup menu point F.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Wenn Sie den Hubschrauber von Hand um seine Hochachse drehen, muss der Kreisel das Heckservo so bewegen, dass diese Drehung ausgeglichen wird. Bewegt der Kreisel den Heckrotor nicht in die richtige Richtung, müssen Sie die Kreiselrichtung im Setupmenüpunkt F umkehren.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tail sensor direction&lt;/b&gt;</source>
        <translation>&lt;b&gt;Richtung Hecksensor&lt;/b&gt;</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Usually mounting the servo arm at exact 90 degrees to the linkage rod will not work out perfectly by default. At this Setup menu point you can fine trim every single servo‘s center position electronically.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Meist lässt sich der Servohebel nicht von vornherein genau im rechten Winkel zum Gestänge montieren. In diesem Setupmenüpunkt können Sie die Mittelstellung jedes einzelnen Servos elektronisch feintrimmen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo centering°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servomitten Taumelscheibe°&lt;/b&gt;</translation>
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
        <source>&lt;html&gt;&lt;div&gt;Set your own preset here.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Stellen Sie hier Ihre eigene Vorgabe ein.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Define your own preset here.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Legen Sie hier Ihre eigene Vorgabe fest.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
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
        <source>&lt;html&gt;&lt;div&gt;Can be used with most analogue servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten analogen Servos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>65 Hz</source>
        <translation>65 Hz</translation>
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
        <source>&lt;html&gt;&lt;div&gt;Only use with digital servos that allow high update rate.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit digitalen Servos verwenden, die eine hohe Impulsrate erlauben.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>165 Hz</source>
        <translation>165 Hz</translation>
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
        <source>  us</source>
        <translation>  us</translation>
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
        <source>&lt;html&gt;&lt;div&gt;Special high-speed gyro servos with super narrow center pulse, i.e. Futaba BLS251/256, XServo 980BLHV and other (see servo data sheet).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Spezielle schnelle Heckservos mit besonders schmalem Mittenimpuls, z. B. Futaba BLS251/256, XServo 980BLHV und andere (siehe Datenblatt des Servos).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>760 us</source>
        <translation>760 us</translation>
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
        <source>&lt;html&gt;&lt;div&gt;Define your own preset here.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; Values higher than 396Hz are only possible when using a servo with 760us center pulse!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Legen Sie hier Ihre eigene Vorgabe fest.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Werte über 396 Hz sind nur mit einem Servo mit 760 us Mittenimpuls möglich!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can be used with most digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten digitalen Heckservos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;div&gt;Only use with high performance digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit leistungsstarken digitalen Heckservos verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>333 Hz</source>
        <translation>333 Hz</translation>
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
        <source>tail stick - move to right endpoint and wait / left endpoint and wait</source>
        <translation>Heckknüppel - zum rechten Endpunkt bewegen und warten / linken Endpunkt und warten</translation>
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
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point H you can choose the electronic swashplate mixer your helicopter requires or choose “mechanical“ for switching of the electronic swashplate mixer if your helicopter has a mechanical mixer. Select and edit &quot;Custom&quot; when a special swash mixing type is needed, i.e. one with virtual swash phasing for scale helicopters.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt H können Sie den elektronischen Taumelscheibenmischer wählen, den Ihr Hubschrauber benötigt, oder „mechanisch“, um den elektronischen Mischer abzuschalten, wenn Ihr Hubschrauber einen mechanischen Mischer hat. Wählen und bearbeiten Sie &quot;Eigene&quot;, wenn eine besondere Mischart benötigt wird, z. B. eine mit virtueller Taumelscheibendrehung für Scale-Hubschrauber.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate mixer&lt;/b&gt;</source>
        <translation>&lt;b&gt;Taumelscheibenmischer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point I you adjust the correct swashplate servo directions by choosing one fo the four given combinations. Move the thrust stick and check if the swashplate moves up and down horizontally. The direction itself is not yet important. If one or more servos are not running in the right direction choose another combination of servo directions. When the correct combination is found use your transmitter&apos;s reverse function to set the correct control directions for aileron, elevator and collective pitch.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Attention:&lt;/b&gt; Do not change the servo directions of KM521 in order to change control directions of the transmitter!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt I stellen Sie die richtigen Laufrichtungen der Taumelscheibenservos ein, indem Sie eine der vier Kombinationen wählen. Bewegen Sie den Pitchknüppel und prüfen Sie, ob sich die Taumelscheibe waagerecht auf und ab bewegt. Die Richtung selbst ist noch nicht wichtig. Läuft ein Servo oder laufen mehrere Servos falsch, wählen Sie eine andere Kombination. Ist die richtige Kombination gefunden, stellen Sie die richtigen Steuerrichtungen für Rollen, Nicken und Pitch mit der Umkehrfunktion Ihres Senders ein.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Achtung:&lt;/b&gt; Ändern Sie nicht die Servorichtungen von KM521, um die Steuerrichtungen des Senders zu ändern!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo directions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servorichtungen Taumelscheibe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point J the cyclic pitch ratio is teached to KM521. This also determines the correct servo throw necessary for this helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt J wird KM521 das Verhältnis des zyklischen Pitchs beigebracht. Damit wird auch der für diesen Hubschrauber nötige Servoweg bestimmt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate cyclic pitch geometry°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Pitchgeometrie Taumelscheibe°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point K you adjust the maximum desired negative and positive collective pitch and set the internal pitch direction which is necessary for Torvel Technology Bail out rescue mode with pitch and 3D-Mode with pitch.&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt K stellen Sie den gewünschten größten negativen und positiven kollektiven Pitch und die interne Pitchrichtung ein, die für den Bail-out-Rettungsmodus mit Pitch und den 3D-Modus mit Pitch der Torvel Technology nötig ist.&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>&lt;b&gt;Collective pitch range and endpoints°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitchbereich und Endpunkte°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point L you adjust the maximum possible tilting of the swashplate for aileron and elevator and the maximum allowed servo movement. The servo deflection will be limited in a circular path similar to a cyclic ring function.&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt L stellen Sie die größtmögliche Neigung der Taumelscheibe für Rollen und Nicken und den größten zulässigen Servoweg ein. Der Servoausschlag wird kreisförmig begrenzt, ähnlich einer Cyclic-Ring-Funktion.&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic swashplate limit°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Begrenzung Taumelscheibe°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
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
        <source>&lt;b&gt;Swashplate sensor directions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sensorrichtungen Taumelscheibe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;This menu point is only accessible if you have installed the RPM Governor feature on your device!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Dieser Menüpunkt ist nur zugänglich, wenn auf Ihrem Gerät die Drehzahlregler-Funktion installiert ist!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;RPM Governor - Operation modes&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehzahlregler - Betriebsart&lt;/b&gt;</translation>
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
        <source>&lt;html&gt;&lt;div&gt;No internal swash mixing. Each of the servo outputs CH1 - CH3 is only controlled by one function.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Keine interne Taumelscheibenmischung. Jeder der Servoausgänge CH1 - CH3 wird nur von einer Funktion gesteuert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>mechanical</source>
        <translation>mechanisch</translation>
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
        <source>&lt;div style=&quot;white-space: nowrap;&quot;&gt;&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;120°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;240°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;white-space: nowrap;&quot;&gt;&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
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
        <source>&lt;html&gt;&lt;div&gt;Not using the internal RPM Governor.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Der interne Drehzahlregler wird nicht verwendet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>deactivated*</source>
        <translation>ausgeschaltet*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Enables RPM governing for helicopters with electric motor and speed controller. RPM signal is sent from ESC or brushless phase sensor to RPM input port. ESC must provide linear throttle output and mustn&apos;t use any soft start or governor mode.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Schaltet die Drehzahlregelung für Hubschrauber mit Elektromotor und Motorsteller ein. Das Drehzahlsignal kommt vom Motorsteller oder von einem Brushless-Phasensensor am Drehzahleingang. Der Motorsteller muss das Gas linear ausgeben und darf keinen Sanftanlauf und keinen Reglermodus verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>electric</source>
        <translation>elektrisch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Enables RPM governing for helicopters with combustion engine. To measure RPM a magentic or optical sensor may be used. Connect the sensor at RPM input port.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Schaltet die Drehzahlregelung für Hubschrauber mit Verbrennungsmotor ein. Zur Drehzahlmessung kann ein magnetischer oder optischer Sensor verwendet werden. Schließen Sie den Sensor am Drehzahleingang an.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>nitro</source>
        <translation>Verbrenner</translation>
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
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The first menu point of the Parameter menu gives you the possibility to easily adjust your servo center trim on the flying field as for instance your helicopter does slowly drift in hovering flight or when it doesn’t climb out straight on collective pitch inputs. Additionaly when using the Torvel Technology feature you may trim the reference point for the artificial horizon in case the heli is not leveled correctly.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit dem ersten Punkt des Parametermenüs können Sie die Servomitten auf dem Flugplatz einfach nachtrimmen, etwa wenn Ihr Hubschrauber im Schwebeflug langsam driftet oder bei Pitcheingaben nicht gerade steigt. Zusätzlich können Sie bei Verwendung der Torvel Technology den Bezugspunkt des künstlichen Horizonts trimmen, falls der Hubschrauber nicht richtig waagerecht steht.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate quick trim/&lt;br &gt;
AttitudeControl trim°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Schnelltrimmung Taumelscheibe/&lt;br &gt;
AttitudeControl-Trimmung°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Parameter menu point B you can choose between different control behaviors/control styles for your helicopter. This includes the maximum rotation rate of the helicopter as well as how sensitive KM521 will react to stick inputs for aileron, elevator and rudder around the stick centre (Stick expo).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parametermenüpunkt B können Sie zwischen verschiedenen Steuercharakteristiken für Ihren Hubschrauber wählen. Dazu gehören die maximale Drehrate des Hubschraubers sowie die Feinfühligkeit, mit der KM521 um die Knüppelmitte auf Roll-, Nick- und Heckeingaben reagiert (Knüppel-Expo).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control behavior&lt;/b&gt;</source>
        <translation>&lt;b&gt;Steuerverhalten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;While in fast forward flight apply jerky collective pitch inputs to test this parameter. The helicopter should mainly remain in its horizontal path during climbing and descending. If the nose of the helicopter is pitching up and down heavily like a swimming dolphin, increase the value at Parameter menu point C to compensate for this effect. But if the value is too high, the helicopter might feel sluggish and lazy. Try to find the lowest suitable setting. Note that the Cyclic gain (Dial 1) must be set as high as possible, otherwise the pitching up effect maybe a result of too low reaction of the gyro system in general.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Geben Sie zum Testen dieses Parameters im schnellen Vorwärtsflug ruckartige Pitcheingaben. Der Hubschrauber sollte beim Steigen und Sinken weitgehend auf seiner waagerechten Bahn bleiben. Nickt die Nase des Hubschraubers stark auf und ab wie ein schwimmender Delfin, erhöhen Sie den Wert im Parametermenüpunkt C, um diesen Effekt auszugleichen. Ist der Wert jedoch zu hoch, kann sich der Hubschrauber träge anfühlen. Suchen Sie die niedrigste passende Einstellung. Beachten Sie, dass die zyklische Verstärkung (Dial 1) so hoch wie möglich eingestellt sein muss, sonst kann das Aufbäumen allgemein von einer zu schwachen Reaktion des Kreiselsystems herrühren.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate pitching up compensation&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ausgleich des Aufbäumens&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;This parameter comes into play when the tail gyro is operated in HeadingLock mode. It determines how hard the tail gyro tries to maintain a given rotation rate from the transmitter. If the rate consistency is too low, pirouettes will be inconsistent during fast forward flight or in crosswind conditions and the helicopter will slowly drift on the vertical axis when in stationary hovering flight with crosswinds. If the value is set too high, the tail rotor will respond delayed to fast directional changes and the rudder stick control does feel very inprecise. Also it is possible that the tail will bounce back slowly after stopping from a rotation and commute gently while hovering or flying around. So only adjust this parameter as high as necessary.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Dieser Parameter kommt zum Tragen, wenn der Heckkreisel im HeadingLock-Modus betrieben wird. Er bestimmt, wie hart der Heckkreisel versucht, eine vom Sender vorgegebene Drehrate zu halten. Ist die Drehratenkonstanz zu niedrig, werden Pirouetten im schnellen Vorwärtsflug oder bei Seitenwind ungleichmäßig, und der Hubschrauber driftet im stationären Schwebeflug bei Seitenwind langsam um die Hochachse. Ist der Wert zu hoch, reagiert der Heckrotor verzögert auf schnelle Richtungswechsel, und die Hecksteuerung fühlt sich sehr ungenau an. Außerdem kann das Heck nach dem Stoppen einer Drehung langsam zurückfedern und beim Schweben oder Herumfliegen leicht pendeln. Stellen Sie diesen Parameter daher nur so hoch wie nötig ein.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder rate consistency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heck-Drehratenkonstanz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The deadband is the range around the very center of the stick in which KM521 will not react to stick inputs.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die Totzone ist der Bereich um die genaue Knüppelmitte, in dem KM521 nicht auf Knüppeleingaben reagiert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stick deadband&lt;/b&gt;</source>
        <translation>&lt;b&gt;Knüppeltotzone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The advantage of always knowing the pitch and cyclic load on the helicopter allows KM521 to precompensate for the torque variations on the tail rotor, just before any noticeable deviation occurs. This method of torque precompensation (ZizeZOD) relieves the tail control loop and improves the tail performance, especially when using KM521 on helicopters with insufficient tail authority and/or extreme motor torque (e.g. well powered electric helicopters) where the tail does blow out shortly when applying a sudden pitch or cyclic input.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Weil KM521 die Pitch- und Zyklikbelastung des Hubschraubers jederzeit kennt, kann es Drehmomentänderungen am Heckrotor vorsteuern, noch bevor eine merkliche Abweichung entsteht. Diese Drehmomentvorsteuerung (ZizeZOD) entlastet den Heckregelkreis und verbessert die Heckleistung, besonders wenn KM521 in Hubschraubern mit schwacher Heckwirkung und/oder sehr starkem Motordrehmoment (z. B. kräftig motorisierten Elektrohubschraubern) eingesetzt wird, deren Heck bei plötzlichen Pitch- oder Zyklikeingaben kurz ausbricht.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tail ZizeZOD&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heck-ZizeZOD&lt;/b&gt;</translation>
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
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;With point G can be set how aggressive KM521 will respond to cyclic control commands (roll and pitch). This can reduce the usual uniform and linear control feeling of flybarless systems and approach it to the feeling of a flybared helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit Punkt G stellen Sie ein, wie aggressiv KM521 auf zyklische Steuerbefehle (Rollen und Nicken) reagiert. Damit lässt sich das übliche gleichmäßige und lineare Steuergefühl flybarless Systeme verringern und dem eines Hubschraubers mit Paddelstange annähern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic response&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Reaktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Parameter point H allows you to setup the collective pitch boost function. This function causes that the faster you move the thrust stick, the more additional collective pitch will be exposed. This can be especially useful in 3D aerobatics when very rapid collective pitch changes are necessary for certain flight maneuvers as hereby dynamically the required control stick deflection will be reduced.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parameterpunkt H stellen Sie die Pitch-Boost-Funktion ein. Sie bewirkt, dass umso mehr zusätzlicher kollektiver Pitch gegeben wird, je schneller Sie den Pitchknüppel bewegen. Das ist besonders im 3D-Kunstflug nützlich, wenn für bestimmte Figuren sehr schnelle Pitchwechsel nötig sind, da sich der nötige Knüppelausschlag dynamisch verringert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch boost&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitch-Boost&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Use Parameter menu point I to change the response of the RPM Governor control. This determines how fast and hard the system will open the throttle when the rotor rpm changes.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit dem Parametermenüpunkt I ändern Sie das Ansprechverhalten des Drehzahlreglers. Es bestimmt, wie schnell und hart das System bei einer Änderung der Rotordrehzahl Gas gibt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;RPM Governor - Throttle response&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Drehzahlregler - Gasreaktion&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;When activating the RPM Governor this will not apply full throttle immediately but will increase the rotor head speed slowly until the desired preset head speed is reached. At menu point J you can determine how quickly this soft start occurs when the RPM Governor is activated initially. The speed is given in number of revolutions by how much the rotor speed is increased per second.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Beim Aktivieren des Drehzahlreglers wird nicht sofort Vollgas gegeben, sondern die Kopfdrehzahl langsam erhöht, bis die gewünschte Solldrehzahl erreicht ist. Im Menüpunkt J legen Sie fest, wie schnell dieser Sanftanlauf beim ersten Aktivieren des Drehzahlreglers erfolgt. Die Geschwindigkeit wird als Zahl der Umdrehungen angegeben, um die die Rotordrehzahl pro Sekunde steigt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;RPM Governor - Initial spool up rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehzahlregler - Anlaufrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;If the RPM Governor is already enabled and you change the preset rotor head speed in the transmitter (i.e. by switching to a different flight mode), there will not be an abrupt change but the system will increase the rotor rpm with a given spool up rate that can be set at menu point K. This rate also determines how fast the rotor head speed will increase when reactivating the RPM Governor after an autorotation maneuver (Autorotation bailout).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Ist der Drehzahlregler bereits aktiv und Sie ändern die Solldrehzahl im Sender (z. B. durch Umschalten in eine andere Flugphase), ändert sich die Drehzahl nicht sprunghaft, sondern das System erhöht die Rotordrehzahl mit einer Hochlaufrate, die im Menüpunkt K eingestellt werden kann. Diese Rate bestimmt auch, wie schnell die Kopfdrehzahl steigt, wenn der Drehzahlregler nach einer Autorotation wieder aktiviert wird (Autorotations-Bailout).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;RPM Governor - Quick change rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehzahlregler - Wechselrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Parameter menu point L you can choose between five different Torvel Technology operation modes.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parametermenüpunkt L können Sie zwischen fünf verschiedenen Betriebsarten der Torvel Technology wählen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Torvel Technology - Operation Mode&lt;/b&gt;</source>
        <translation>&lt;b&gt;Torvel Technology - Betriebsart&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Parameter menu point M the collective pitch will automatically be set to hovering position which will be used when Torvel Technology is activated and the helicopter is oriented horizontally. Ideally the pitch angle is exactly as large as it is necessary to maintain a stationary hovering flight without ascending or descending. Typically this is somewhere in the range between 5 and 6 degrees. Depending on your personal preference you may also use a higher pitch so that the heli climbs up and gains altitude when Torvel Technology is activated.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parametermenüpunkt M wird der kollektive Pitch automatisch auf die Schwebeposition gestellt, die bei aktivierter Torvel Technology und waagerecht ausgerichtetem Hubschrauber verwendet wird. Idealerweise ist der Pitchwinkel genau so groß, wie es für einen stationären Schwebeflug ohne Steigen oder Sinken nötig ist. Typischerweise liegt er zwischen 5 und 6 Grad. Je nach Vorliebe können Sie auch mehr Pitch verwenden, sodass der Hubschrauber beim Aktivieren der Torvel Technology steigt und Höhe gewinnt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Torvel Technology - Hovering pitch°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Torvel Technology - Schwebepitch°&lt;/b&gt;</translation>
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
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>increased*</source>
        <translation>erhöht*</translation>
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
        <source>3D with pitch</source>
        <translation>3D mit Pitch</translation>
    </message>
    <message>
        <source>Trainer mode</source>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Test mode°&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Testmodus°&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Motor Off/Idle Position°&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Motor aus/Leerlaufposition°&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Full Throttle Position°&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Vollgasposition°&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>no division</source>
        <translation>keine Teilung</translation>
    </message>
    <message>
        <source>- RPM sensor with 2 magnets/pickups
- 4 pole electric motor</source>
        <translation>- Drehzahlsensor mit 2 Magneten/Gebern
- 4-poliger Elektromotor</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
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
        <source>8 pole electric motor</source>
        <translation>8-poliger Elektromotor</translation>
    </message>
    <message>
        <source>4*</source>
        <translation>4*</translation>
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
        <source>12 pole electric motor</source>
        <translation>12-poliger Elektromotor</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Main Gear Ratio&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Hauptgetriebe-Untersetzung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When the helicopter has a single stage main gear:
Main gear ratio = Main gear tooth count / Motor pinion tooth count</source>
        <translation>Bei einem Hubschrauber mit einstufigem Hauptgetriebe:
Untersetzung = Zähnezahl Hauptzahnrad / Zähnezahl Motorritzel</translation>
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
        <source>:1</source>
        <translation>:1</translation>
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
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Enable this mode when using a motor speed controller with integrated soft start feature (i.e. Castle Creations ESC set to &quot;External Governor&quot; mode).The KM521 receiver will apply half throttle instantly and wait until the ESC has finished spool up. Then it will start governing and maintain the given head speed.&lt;br&gt;\n&lt;br&gt;\n&lt;b&gt;CAUTION:&lt;/b&gt; Do not use this mode when your ESC doesn&apos;t have a soft start feature. Otherwise the motor will start to turn at high speed instantly when switching to idle up!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Schalten Sie diesen Modus ein, wenn Sie einen Motorsteller mit eingebautem Sanftanlauf verwenden (z. B. einen Castle-Creations-Steller im Modus „External Governor“). Der KM521-Empfänger gibt dann sofort halbes Gas und wartet, bis der Steller hochgefahren ist. Danach beginnt er zu regeln und hält die eingestellte Rotordrehzahl.&lt;br&gt;\n&lt;br&gt;\n&lt;b&gt;VORSICHT:&lt;/b&gt; Verwenden Sie diesen Modus nicht, wenn Ihr Steller keinen Sanftanlauf hat. Sonst läuft der Motor beim Umschalten auf Idle-up sofort mit hoher Drehzahl an!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>no Softstart (electric heli)</source>
        <translation>kein Sanftanlauf (Elektroheli)</translation>
    </message>
    <message>
        <source>Torvel Technology</source>
        <translation>Torvel Technology</translation>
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
        <source>&lt;html&gt;&lt;p style=&quot;white-space:nowrap;&quot;&gt;When  Torvel Technology is enabled cyclic stick input has no effect.&lt;/p&gt;
&lt;b&gt;CAUTION:&lt;/b&gt; Use at your own risk!&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p style=&quot;white-space:nowrap;&quot;&gt;Bei eingeschalteter  Torvel Technology haben zyklische Knüppeleingaben keine Wirkung.&lt;/p&gt;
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
        <source>Maximum tilt angle in Flight trainer mode:</source>
        <translation>Höchster Neigungswinkel im Flugschulmodus:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;When  Torvel Technology &lt;b&gt;with pitch input&lt;/b&gt; is used you can activate a locking mechanism for thrust stick here. With this you must move the thrust stick above (or below) center position to regain control in contrary pitch direction. This minimizes the risk of giving wrong collective pitch by accident when disabling Torvel Technology.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Wird  Torvel Technology &lt;b&gt;mit Pitch&lt;/b&gt; verwendet, können Sie hier eine Sperre für den Pitchknüppel einschalten. Dann müssen Sie den Pitchknüppel über (oder unter) die Mitte bewegen, um die Kontrolle in der Gegenrichtung zurückzuerhalten. Das verringert die Gefahr, beim Abschalten der Torvel Technology versehentlich falschen Pitch zu geben.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Collective pitch stick safety lock</source>
        <translation>Sicherheitssperre Pitchknüppel</translation>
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
        <source>Backup and Restore</source>
        <translation>Sichern und Wiederherstellen</translation>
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
        <source>SVN Revision</source>
        <translation>SVN-Revision</translation>
    </message>
    <message>
        <source>Revision-Number</source>
        <translation>Revisionsnummer</translation>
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
    <message>
        <source>RnD</source>
        <translation>RnD</translation>
    </message>
</context>
<context>
    <name>KM5x1FBLv4EasySetupWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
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
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The KM521 can be mounted in nearly all possible orientations. The only restriction is that the pin row must point in or against flying direction and the egdes of the device must be parallel to the rotation axis of the helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;KM521 kann in nahezu jeder Lage eingebaut werden. Einzige Einschränkung: Die Steckerleiste muss in oder gegen die Flugrichtung zeigen, und die Kanten des Geräts müssen parallel zu den Drehachsen des Hubschraubers liegen.&lt;/div&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;To optimize the flying performance of KM521 the servo frequency (pulse rate) should be as high as possible! Nevertheless, if you experience an unusual high power consumption of the receiver power supply or if the servos get hot you should immediately reduce the frequency. When using a servo that allows a higher frequency than KM521 offers please select the next lower frequency that is closest to the given frequency. Using a lower frequency is always possible, only too high frequencies can damage the servo and/or will cause the servo to not work properly.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Flugleistung von KM521 sollte die Servofrequenz (Impulsrate) so hoch wie möglich sein! Wenn die Empfängerstromversorgung jedoch ungewöhnlich viel Strom zieht oder die Servos heiß werden, sollten Sie die Frequenz sofort verringern. Erlaubt ein Servo eine höhere Frequenz als KM521 anbietet, wählen Sie die nächstniedrigere Frequenz, die der angegebenen am nächsten kommt. Eine niedrigere Frequenz ist immer möglich, nur zu hohe Frequenzen können das Servo beschädigen oder dazu führen, dass es nicht richtig arbeitet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo frequency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servofrequenz Taumelscheibe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point C you can select the pulse length for the tail servo‘s center position. Almost all commercially available servos have the center position somewhere in between 1500 and 1520 μs (the exact value is not important!). But there are a few special rudder servos on the market which use a reduced center position pulse length.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt C können Sie die Impulslänge für die Mittelstellung des Heckservos wählen. Fast alle handelsüblichen Servos haben ihre Mittelstellung irgendwo zwischen 1500 und 1520 μs (der genaue Wert ist nicht wichtig!). Es gibt jedoch einige spezielle Heckservos, die eine verkürzte Mittenimpulslänge verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tail servo center position/pulse length&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mittenimpuls Heckservo&lt;/b&gt;</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;To optimize the flying performance of KM521 the servo frequency (pulse rate) should be as high as possible! Nevertheless, if you experience an unusual high power consumption of the receiver power supply or if the servos get hot you should immediately reduce the frequency. When using a servo that allows a higher frequency than KM521 offers please select the next lower frequency that is closest to the given frequency. Using a lower frequency is always possible. Only too high frequencies can damage the servo and/or will cause the servo to not work properly.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; 560Hz can only be used in combination with 760 us center pulse!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Flugleistung von KM521 sollte die Servofrequenz (Impulsrate) so hoch wie möglich sein! Wenn die Empfängerstromversorgung jedoch ungewöhnlich viel Strom zieht oder die Servos heiß werden, sollten Sie die Frequenz sofort verringern. Erlaubt ein Servo eine höhere Frequenz als KM521 anbietet, wählen Sie die nächstniedrigere Frequenz, die der angegebenen am nächsten kommt. Eine niedrigere Frequenz ist immer möglich. Nur zu hohe Frequenzen können das Servo beschädigen oder dazu führen, dass es nicht richtig arbeitet.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; 560 Hz sind nur zusammen mit 760 us Mittenimpuls verwendbar!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tail servo frequency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servofrequenz Heck&lt;/b&gt;</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point E you adjust the best possible servo throw for your tail rotor. The optimum throw is determined by the maximum possible control travel of the tail mechanism or based on the maximum allowed angle of attack of the tail rotor blades that will not lead to an aerodynamic stall of the blades.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt E stellen Sie den bestmöglichen Servoweg für Ihren Heckrotor ein. Der optimale Weg wird durch den größtmöglichen Steuerweg der Heckmechanik bestimmt oder durch den größten Anstellwinkel der Heckrotorblätter, der noch nicht zum Strömungsabriss an den Blättern führt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tail servo endpoints°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Endpunkte Heckservo°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;If you move the helicopter by hand around its vertical axis, the gyro must actuate a rudder servo movement to compensate this rotation. In case the gyro does not move the tail rotor to the correct direction you have to reverse the gyro direction at Setup menu point F.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Wenn Sie den Hubschrauber von Hand um seine Hochachse drehen, muss der Kreisel das Heckservo so bewegen, dass diese Drehung ausgeglichen wird. Bewegt der Kreisel den Heckrotor nicht in die richtige Richtung, müssen Sie die Kreiselrichtung im Setupmenüpunkt F umkehren.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tail sensor direction&lt;/b&gt;</source>
        <translation>&lt;b&gt;Richtung Hecksensor&lt;/b&gt;</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Usually mounting the servo arm at exact 90 degrees to the linkage rod will not work out perfectly by default. At this Setup menu point you can fine trim every single servo‘s center position electronically.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Meist lässt sich der Servohebel nicht von vornherein genau im rechten Winkel zum Gestänge montieren. In diesem Setupmenüpunkt können Sie die Mittelstellung jedes einzelnen Servos elektronisch feintrimmen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo centering°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servomitten Taumelscheibe°&lt;/b&gt;</translation>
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
        <source>&lt;html&gt;&lt;div&gt;Set your own preset here.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Stellen Sie hier Ihre eigene Vorgabe ein.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Define your own preset here.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Legen Sie hier Ihre eigene Vorgabe fest.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source> Hz</source>
        <translation> Hz</translation>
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
        <source>&lt;html&gt;&lt;div&gt;Can be used with most analogue servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten analogen Servos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>65 Hz</source>
        <translation>65 Hz</translation>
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
        <source>&lt;html&gt;&lt;div&gt;Only use with digital servos that allow high update rate.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit digitalen Servos verwenden, die eine hohe Impulsrate erlauben.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>165 Hz</source>
        <translation>165 Hz</translation>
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
        <source>  us</source>
        <translation>  us</translation>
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
        <source>&lt;html&gt;&lt;div&gt;Special high-speed gyro servos with super narrow center pulse, i.e. Futaba BLS251/256, XServo 980BLHV and other (see servo data sheet).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Spezielle schnelle Heckservos mit besonders schmalem Mittenimpuls, z. B. Futaba BLS251/256, XServo 980BLHV und andere (siehe Datenblatt des Servos).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>760 us</source>
        <translation>760 us</translation>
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
        <source>&lt;html&gt;&lt;div&gt;Define your own preset here.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; Values higher than 396Hz are only possible when using a servo with 760us center pulse!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Legen Sie hier Ihre eigene Vorgabe fest.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Werte über 396 Hz sind nur mit einem Servo mit 760 us Mittenimpuls möglich!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Can be used with most digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Für die meisten digitalen Heckservos geeignet.&lt;/div&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;div&gt;Only use with high performance digital gyro servos.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Nur mit leistungsstarken digitalen Heckservos verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>333 Hz</source>
        <translation>333 Hz</translation>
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
        <source>tail stick - move to right endpoint and wait / left endpoint and wait</source>
        <translation>Heckknüppel - zum rechten Endpunkt bewegen und warten / linken Endpunkt und warten</translation>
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
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point H you can choose the electronic swashplate mixer your helicopter requires or choose “mechanical“ for switching of the electronic swashplate mixer if your helicopter has a mechanical mixer. Select and edit &quot;Custom&quot; when a special swash mixing type is needed, i.e. one with virtual swash phasing for scale helicopters.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt H können Sie den elektronischen Taumelscheibenmischer wählen, den Ihr Hubschrauber benötigt, oder „mechanisch“, um den elektronischen Mischer abzuschalten, wenn Ihr Hubschrauber einen mechanischen Mischer hat. Wählen und bearbeiten Sie &quot;Eigene&quot;, wenn eine besondere Mischart benötigt wird, z. B. eine mit virtueller Taumelscheibendrehung für Scale-Hubschrauber.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate mixer&lt;/b&gt;</source>
        <translation>&lt;b&gt;Taumelscheibenmischer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point I you adjust the correct swashplate servo directions by choosing one fo the four given combinations. Move the thrust stick and check if the swashplate moves up and down horizontally. The direction itself is not yet important. If one or more servos are not running in the right direction choose another combination of servo directions. When the correct combination is found use your transmitter&apos;s reverse function to set the correct control directions for aileron, elevator and collective pitch.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Attention:&lt;/b&gt; Do not change the servo directions of KM521 in order to change control directions of the transmitter!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt I stellen Sie die richtigen Laufrichtungen der Taumelscheibenservos ein, indem Sie eine der vier Kombinationen wählen. Bewegen Sie den Pitchknüppel und prüfen Sie, ob sich die Taumelscheibe waagerecht auf und ab bewegt. Die Richtung selbst ist noch nicht wichtig. Läuft ein Servo oder laufen mehrere Servos falsch, wählen Sie eine andere Kombination. Ist die richtige Kombination gefunden, stellen Sie die richtigen Steuerrichtungen für Rollen, Nicken und Pitch mit der Umkehrfunktion Ihres Senders ein.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Achtung:&lt;/b&gt; Ändern Sie nicht die Servorichtungen von KM521, um die Steuerrichtungen des Senders zu ändern!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate servo directions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Servorichtungen Taumelscheibe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point J the cyclic pitch ratio is teached to KM521. This also determines the correct servo throw necessary for this helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt J wird KM521 das Verhältnis des zyklischen Pitchs beigebracht. Damit wird auch der für diesen Hubschrauber nötige Servoweg bestimmt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate cyclic pitch geometry°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Pitchgeometrie Taumelscheibe°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point K you adjust the maximum desired negative and positive collective pitch and set the internal pitch direction which is necessary for Torvel Technology Bail out rescue mode with pitch and 3D-Mode with pitch.&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt K stellen Sie den gewünschten größten negativen und positiven kollektiven Pitch und die interne Pitchrichtung ein, die für den Bail-out-Rettungsmodus mit Pitch und den 3D-Modus mit Pitch der Torvel Technology nötig ist.&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>&lt;b&gt;Collective pitch range and endpoints°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitchbereich und Endpunkte°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Setup menu point L you adjust the maximum possible tilting of the swashplate for aileron and elevator and the maximum allowed servo movement. The servo deflection will be limited in a circular path similar to a cyclic ring function.&lt;/div&gt;&lt;/html&gt;
</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Setupmenüpunkt L stellen Sie die größtmögliche Neigung der Taumelscheibe für Rollen und Nicken und den größten zulässigen Servoweg ein. Der Servoausschlag wird kreisförmig begrenzt, ähnlich einer Cyclic-Ring-Funktion.&lt;/div&gt;&lt;/html&gt;
</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic swashplate limit°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Begrenzung Taumelscheibe°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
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
        <source>&lt;b&gt;Swashplate sensor directions&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sensorrichtungen Taumelscheibe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;This menu point is only accessible if you have installed the RPM Governor feature on your device!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Dieser Menüpunkt ist nur zugänglich, wenn auf Ihrem Gerät die Drehzahlregler-Funktion installiert ist!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;RPM Governor - Operation modes&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehzahlregler - Betriebsart&lt;/b&gt;</translation>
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
        <source>&lt;html&gt;&lt;div&gt;No internal swash mixing. Each of the servo outputs CH1 - CH3 is only controlled by one function.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Keine interne Taumelscheibenmischung. Jeder der Servoausgänge CH1 - CH3 wird nur von einer Funktion gesteuert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>mechanical</source>
        <translation>mechanisch</translation>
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
        <source>&lt;div style=&quot;white-space: nowrap;&quot;&gt;&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Angle&lt;/th&gt;&lt;th&gt;Ratio&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;120°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;240°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;white-space: nowrap;&quot;&gt;&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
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
        <source>&lt;html&gt;&lt;div&gt;Not using the internal RPM Governor.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Der interne Drehzahlregler wird nicht verwendet.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>deactivated*</source>
        <translation>ausgeschaltet*</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Enables RPM governing for helicopters with electric motor and speed controller. RPM signal is sent from ESC or brushless phase sensor to RPM input port. ESC must provide linear throttle output and mustn&apos;t use any soft start or governor mode.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Schaltet die Drehzahlregelung für Hubschrauber mit Elektromotor und Motorsteller ein. Das Drehzahlsignal kommt vom Motorsteller oder von einem Brushless-Phasensensor am Drehzahleingang. Der Motorsteller muss das Gas linear ausgeben und darf keinen Sanftanlauf und keinen Reglermodus verwenden.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>electric</source>
        <translation>elektrisch</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Enables RPM governing for helicopters with combustion engine. To measure RPM a magentic or optical sensor may be used. Connect the sensor at RPM input port.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Schaltet die Drehzahlregelung für Hubschrauber mit Verbrennungsmotor ein. Zur Drehzahlmessung kann ein magnetischer oder optischer Sensor verwendet werden. Schließen Sie den Sensor am Drehzahleingang an.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>nitro</source>
        <translation>Verbrenner</translation>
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
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The first menu point of the Parameter menu gives you the possibility to easily adjust your servo center trim on the flying field as for instance your helicopter does slowly drift in hovering flight or when it doesn’t climb out straight on collective pitch inputs. Additionaly when using the Torvel Technology feature you may trim the reference point for the artificial horizon in case the heli is not leveled correctly.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit dem ersten Punkt des Parametermenüs können Sie die Servomitten auf dem Flugplatz einfach nachtrimmen, etwa wenn Ihr Hubschrauber im Schwebeflug langsam driftet oder bei Pitcheingaben nicht gerade steigt. Zusätzlich können Sie bei Verwendung der Torvel Technology den Bezugspunkt des künstlichen Horizonts trimmen, falls der Hubschrauber nicht richtig waagerecht steht.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate quick trim/&lt;br &gt;
AttitudeControl trim°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Schnelltrimmung Taumelscheibe/&lt;br &gt;
AttitudeControl-Trimmung°&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Parameter menu point B you can choose between different control behaviors/control styles for your helicopter. This includes the maximum rotation rate of the helicopter as well as how sensitive KM521 will react to stick inputs for aileron, elevator and rudder around the stick centre (Stick expo).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parametermenüpunkt B können Sie zwischen verschiedenen Steuercharakteristiken für Ihren Hubschrauber wählen. Dazu gehören die maximale Drehrate des Hubschraubers sowie die Feinfühligkeit, mit der KM521 um die Knüppelmitte auf Roll-, Nick- und Heckeingaben reagiert (Knüppel-Expo).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control behavior&lt;/b&gt;</source>
        <translation>&lt;b&gt;Steuerverhalten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;While in fast forward flight apply jerky collective pitch inputs to test this parameter. The helicopter should mainly remain in its horizontal path during climbing and descending. If the nose of the helicopter is pitching up and down heavily like a swimming dolphin, increase the value at Parameter menu point C to compensate for this effect. But if the value is too high, the helicopter might feel sluggish and lazy. Try to find the lowest suitable setting. Note that the Cyclic gain (Dial 1) must be set as high as possible, otherwise the pitching up effect maybe a result of too low reaction of the gyro system in general.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Geben Sie zum Testen dieses Parameters im schnellen Vorwärtsflug ruckartige Pitcheingaben. Der Hubschrauber sollte beim Steigen und Sinken weitgehend auf seiner waagerechten Bahn bleiben. Nickt die Nase des Hubschraubers stark auf und ab wie ein schwimmender Delfin, erhöhen Sie den Wert im Parametermenüpunkt C, um diesen Effekt auszugleichen. Ist der Wert jedoch zu hoch, kann sich der Hubschrauber träge anfühlen. Suchen Sie die niedrigste passende Einstellung. Beachten Sie, dass die zyklische Verstärkung (Dial 1) so hoch wie möglich eingestellt sein muss, sonst kann das Aufbäumen allgemein von einer zu schwachen Reaktion des Kreiselsystems herrühren.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Swashplate pitching up compensation&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ausgleich des Aufbäumens&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;This parameter comes into play when the tail gyro is operated in HeadingLock mode. It determines how hard the tail gyro tries to maintain a given rotation rate from the transmitter. If the rate consistency is too low, pirouettes will be inconsistent during fast forward flight or in crosswind conditions and the helicopter will slowly drift on the vertical axis when in stationary hovering flight with crosswinds. If the value is set too high, the tail rotor will respond delayed to fast directional changes and the rudder stick control does feel very inprecise. Also it is possible that the tail will bounce back slowly after stopping from a rotation and commute gently while hovering or flying around. So only adjust this parameter as high as necessary.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Dieser Parameter kommt zum Tragen, wenn der Heckkreisel im HeadingLock-Modus betrieben wird. Er bestimmt, wie hart der Heckkreisel versucht, eine vom Sender vorgegebene Drehrate zu halten. Ist die Drehratenkonstanz zu niedrig, werden Pirouetten im schnellen Vorwärtsflug oder bei Seitenwind ungleichmäßig, und der Hubschrauber driftet im stationären Schwebeflug bei Seitenwind langsam um die Hochachse. Ist der Wert zu hoch, reagiert der Heckrotor verzögert auf schnelle Richtungswechsel, und die Hecksteuerung fühlt sich sehr ungenau an. Außerdem kann das Heck nach dem Stoppen einer Drehung langsam zurückfedern und beim Schweben oder Herumfliegen leicht pendeln. Stellen Sie diesen Parameter daher nur so hoch wie nötig ein.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder rate consistency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heck-Drehratenkonstanz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The deadband is the range around the very center of the stick in which KM521 will not react to stick inputs.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die Totzone ist der Bereich um die genaue Knüppelmitte, in dem KM521 nicht auf Knüppeleingaben reagiert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stick deadband&lt;/b&gt;</source>
        <translation>&lt;b&gt;Knüppeltotzone&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The advantage of always knowing the pitch and cyclic load on the helicopter allows KM521 to precompensate for the torque variations on the tail rotor, just before any noticeable deviation occurs. This method of torque precompensation (ZizeZOD) relieves the tail control loop and improves the tail performance, especially when using KM521 on helicopters with insufficient tail authority and/or extreme motor torque (e.g. well powered electric helicopters) where the tail does blow out shortly when applying a sudden pitch or cyclic input.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Weil KM521 die Pitch- und Zyklikbelastung des Hubschraubers jederzeit kennt, kann es Drehmomentänderungen am Heckrotor vorsteuern, noch bevor eine merkliche Abweichung entsteht. Diese Drehmomentvorsteuerung (ZizeZOD) entlastet den Heckregelkreis und verbessert die Heckleistung, besonders wenn KM521 in Hubschraubern mit schwacher Heckwirkung und/oder sehr starkem Motordrehmoment (z. B. kräftig motorisierten Elektrohubschraubern) eingesetzt wird, deren Heck bei plötzlichen Pitch- oder Zyklikeingaben kurz ausbricht.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Tail ZizeZOD&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heck-ZizeZOD&lt;/b&gt;</translation>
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
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;With point G can be set how aggressive KM521 will respond to cyclic control commands (roll and pitch). This can reduce the usual uniform and linear control feeling of flybarless systems and approach it to the feeling of a flybared helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit Punkt G stellen Sie ein, wie aggressiv KM521 auf zyklische Steuerbefehle (Rollen und Nicken) reagiert. Damit lässt sich das übliche gleichmäßige und lineare Steuergefühl flybarless Systeme verringern und dem eines Hubschraubers mit Paddelstange annähern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic response&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklische Reaktion&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Parameter point H allows you to setup the collective pitch boost function. This function causes that the faster you move the thrust stick, the more additional collective pitch will be exposed. This can be especially useful in 3D aerobatics when very rapid collective pitch changes are necessary for certain flight maneuvers as hereby dynamically the required control stick deflection will be reduced.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parameterpunkt H stellen Sie die Pitch-Boost-Funktion ein. Sie bewirkt, dass umso mehr zusätzlicher kollektiver Pitch gegeben wird, je schneller Sie den Pitchknüppel bewegen. Das ist besonders im 3D-Kunstflug nützlich, wenn für bestimmte Figuren sehr schnelle Pitchwechsel nötig sind, da sich der nötige Knüppelausschlag dynamisch verringert.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Pitch boost&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pitch-Boost&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Use Parameter menu point I to change the response of the RPM Governor control. This determines how fast and hard the system will open the throttle when the rotor rpm changes.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit dem Parametermenüpunkt I ändern Sie das Ansprechverhalten des Drehzahlreglers. Es bestimmt, wie schnell und hart das System bei einer Änderung der Rotordrehzahl Gas gibt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;RPM Governor - Throttle response&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Drehzahlregler - Gasreaktion&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;When activating the RPM Governor this will not apply full throttle immediately but will increase the rotor head speed slowly until the desired preset head speed is reached. At menu point J you can determine how quickly this soft start occurs when the RPM Governor is activated initially. The speed is given in number of revolutions by how much the rotor speed is increased per second.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Beim Aktivieren des Drehzahlreglers wird nicht sofort Vollgas gegeben, sondern die Kopfdrehzahl langsam erhöht, bis die gewünschte Solldrehzahl erreicht ist. Im Menüpunkt J legen Sie fest, wie schnell dieser Sanftanlauf beim ersten Aktivieren des Drehzahlreglers erfolgt. Die Geschwindigkeit wird als Zahl der Umdrehungen angegeben, um die die Rotordrehzahl pro Sekunde steigt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;RPM Governor - Initial spool up rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehzahlregler - Anlaufrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;If the RPM Governor is already enabled and you change the preset rotor head speed in the transmitter (i.e. by switching to a different flight mode), there will not be an abrupt change but the system will increase the rotor rpm with a given spool up rate that can be set at menu point K. This rate also determines how fast the rotor head speed will increase when reactivating the RPM Governor after an autorotation maneuver (Autorotation bailout).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Ist der Drehzahlregler bereits aktiv und Sie ändern die Solldrehzahl im Sender (z. B. durch Umschalten in eine andere Flugphase), ändert sich die Drehzahl nicht sprunghaft, sondern das System erhöht die Rotordrehzahl mit einer Hochlaufrate, die im Menüpunkt K eingestellt werden kann. Diese Rate bestimmt auch, wie schnell die Kopfdrehzahl steigt, wenn der Drehzahlregler nach einer Autorotation wieder aktiviert wird (Autorotations-Bailout).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;RPM Governor - Quick change rate&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehzahlregler - Wechselrate&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Parameter menu point L you can choose between five different Torvel Technology operation modes.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parametermenüpunkt L können Sie zwischen fünf verschiedenen Betriebsarten der Torvel Technology wählen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Torvel Technology - Operation Mode&lt;/b&gt;</source>
        <translation>&lt;b&gt;Torvel Technology - Betriebsart&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;At Parameter menu point M the collective pitch will automatically be set to hovering position which will be used when Torvel Technology is activated and the helicopter is oriented horizontally. Ideally the pitch angle is exactly as large as it is necessary to maintain a stationary hovering flight without ascending or descending. Typically this is somewhere in the range between 5 and 6 degrees. Depending on your personal preference you may also use a higher pitch so that the heli climbs up and gains altitude when Torvel Technology is activated.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Im Parametermenüpunkt M wird der kollektive Pitch automatisch auf die Schwebeposition gestellt, die bei aktivierter Torvel Technology und waagerecht ausgerichtetem Hubschrauber verwendet wird. Idealerweise ist der Pitchwinkel genau so groß, wie es für einen stationären Schwebeflug ohne Steigen oder Sinken nötig ist. Typischerweise liegt er zwischen 5 und 6 Grad. Je nach Vorliebe können Sie auch mehr Pitch verwenden, sodass der Hubschrauber beim Aktivieren der Torvel Technology steigt und Höhe gewinnt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Torvel Technology - Hovering pitch°&lt;/b&gt;</source>
        <translation>&lt;b&gt;Torvel Technology - Schwebepitch°&lt;/b&gt;</translation>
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
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <source>increased*</source>
        <translation>erhöht*</translation>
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
        <source>3D with pitch</source>
        <translation>3D mit Pitch</translation>
    </message>
    <message>
        <source>Trainer mode</source>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Test mode°&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Testmodus°&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Motor Off/Idle Position°&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Motor aus/Leerlaufposition°&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Full Throttle Position°&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;b&gt;Vollgasposition°&lt;/b&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <source>no division</source>
        <translation>keine Teilung</translation>
    </message>
    <message>
        <source>- RPM sensor with 2 magnets/pickups
- 4 pole electric motor</source>
        <translation>- Drehzahlsensor mit 2 Magneten/Gebern
- 4-poliger Elektromotor</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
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
        <source>8 pole electric motor</source>
        <translation>8-poliger Elektromotor</translation>
    </message>
    <message>
        <source>4*</source>
        <translation>4*</translation>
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
        <source>12 pole electric motor</source>
        <translation>12-poliger Elektromotor</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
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
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Main Gear Ratio&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:600;&quot;&gt;Hauptgetriebe-Untersetzung&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>When the helicopter has a single stage main gear:
Main gear ratio = Main gear tooth count / Motor pinion tooth count</source>
        <translation>Bei einem Hubschrauber mit einstufigem Hauptgetriebe:
Untersetzung = Zähnezahl Hauptzahnrad / Zähnezahl Motorritzel</translation>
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
        <source>:1</source>
        <translation>:1</translation>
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
        <source>Torvel Technology</source>
        <translation>Torvel Technology</translation>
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
        <source>&lt;html&gt;&lt;p style=&quot;white-space:nowrap;&quot;&gt;When  Torvel Technology is enabled cyclic stick input has no effect.&lt;/p&gt;
&lt;b&gt;CAUTION:&lt;/b&gt; Use at your own risk!&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;p style=&quot;white-space:nowrap;&quot;&gt;Bei eingeschalteter  Torvel Technology haben zyklische Knüppeleingaben keine Wirkung.&lt;/p&gt;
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
        <source>Maximum tilt angle in Flight trainer mode:</source>
        <translation>Höchster Neigungswinkel im Flugschulmodus:</translation>
    </message>
    <message>
        <source>°</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;When  Torvel Technology &lt;b&gt;with pitch input&lt;/b&gt; is used you can activate a locking mechanism for thrust stick here. With this you must move the thrust stick above (or below) center position to regain control in contrary pitch direction. This minimizes the risk of giving wrong collective pitch by accident when disabling Torvel Technology.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Wird  Torvel Technology &lt;b&gt;mit Pitch&lt;/b&gt; verwendet, können Sie hier eine Sperre für den Pitchknüppel einschalten. Dann müssen Sie den Pitchknüppel über (oder unter) die Mitte bewegen, um die Kontrolle in der Gegenrichtung zurückzuerhalten. Das verringert die Gefahr, beim Abschalten der Torvel Technology versehentlich falschen Pitch zu geben.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Collective pitch stick safety lock</source>
        <translation>Sicherheitssperre Pitchknüppel</translation>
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
        <source>Backup and Restore</source>
        <translation>Sichern und Wiederherstellen</translation>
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
        <source>SVN Revision</source>
        <translation>SVN-Revision</translation>
    </message>
    <message>
        <source>Revision-Number</source>
        <translation>Revisionsnummer</translation>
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
    <message>
        <source>RnD</source>
        <translation>RnD</translation>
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
    <name>KM5x1FBLv50ControlStyleView</name>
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
    <name>KM5x1FBLv50ControlStyleWidget</name>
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
    <name>KM5x1FBLv50CustomSwashplateMixerWidget</name>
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
        <source>Servo AUX3</source>
        <translation>Servo AUX3</translation>
    </message>
    <message>
        <source>Virtual swash rotation</source>
        <translation>Virtuelle Taumelscheibendrehung</translation>
    </message>
</context>
<context>
    <name>KM5x1FBLv50EasySetupView</name>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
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
    <name>KM5x1FBLv50EasySetupWidget</name>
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
        <source>Function assignment</source>
        <translation>Funktionszuweisung</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Here you see which radio channels are used to control the optional functions. Click &quot;Scan&quot; button to start automatic assignment. In the following you simply move the stick or switch on your radio you like to use.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Hier siehst du, welche Kanäle deiner Fernsteuerung die optionalen Funktionen steuern. Klicke auf &quot;Scan&quot;, um die automatische Zuweisung zu starten. Danach bewegst du einfach den Knüppel oder Schalter deiner Fernsteuerung, den du verwenden möchtest.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Governor channel / AUX 2 output</source>
        <translation>Drehzahlreglerkanal / AUX 2 Ausgang</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>AttitudeControl channel</source>
        <translation>AttitudeControl Kanal</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Basic Setup</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Einrichtungsassistent</translation>
    </message>
    <message>
        <source>Not accessible during initialization phase. Make sure receiver is bound to transmitter when device does not start up!</source>
        <translation>Kann erst nach dem Initialisierungsvorgang verwendet werden. Wenn dieser nicht beendet wird stelle sicher, dass der Sender mit dem Empfänger gebunden ist!</translation>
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
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>&lt;b&gt;Rudder frequency&lt;/b&gt;</source>
        <translation>&lt;b&gt;Heckservo-Frequenz&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;To optimize the performance of KM521 the servo frequency (pulse rate) should be as high as possible! Nevertheless, if you experience an unusual high power consumption of the receiver power supply or if the servos get hot you should immediately reduce the frequency. When using a servo that allows a higher frequency than KM521 offers please select the next lower frequency that is closest to the given frequency. Using a lower frequency is always possible. Only too high frequencies can damage the servo and/or will cause the servo to not work properly.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Note:&lt;/b&gt; For technical reason going higher than 333Hz is only possible with servos that use 760 us center pulse!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Leistung von KM521 sollte die Servofrequenz (Impulsrate) so hoch wie möglich sein! Wenn die Empfängerstromversorgung jedoch ungewöhnlich viel Strom zieht oder die Servos heiß werden, sollten Sie die Frequenz sofort verringern. Erlaubt ein Servo eine höhere Frequenz als KM521 anbietet, wählen Sie die nächstniedrigere Frequenz, die der angegebenen am nächsten kommt. Eine niedrigere Frequenz ist immer möglich. Nur zu hohe Frequenzen können das Servo beschädigen oder dazu führen, dass es nicht richtig arbeitet.&lt;br /&gt;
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
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;To optimize the performance of KM521 the &lt;b&gt;Servo frequency (pulse rate)&lt;/b&gt; should be as high as possible! Nevertheless, if you experience an unusual high power consumption of the receiver power supply or if the servos get hot you should immediately reduce the frequency. When using a servo that allows a higher frequency as KM521 allows please select the next lower frequency that is closest to the given frequency. Using a lower frequency is always possible, only too high frequencies can damage the servo and/or will cause the servo to not work properly.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Leistung sollte die &lt;b&gt;Servofrequenz&lt;/b&gt; (Impulsrate) der Taumelscheibenservos so hoch sein, wie die Servos es erlauben. Verringern Sie sie sofort, wenn die Empfängerstromversorgung ungewöhnlich viel Strom zieht oder die Servos heiß werden. Erlaubt ein Servo eine höhere Frequenz als KM521 anbietet, wählen Sie die nächstniedrigere Frequenz. Eine niedrigere Frequenz ist immer möglich; nur eine zu hohe Frequenz kann ein Servo beschädigen.&lt;/div&gt;&lt;/html&gt;</translation>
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
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Move cyclics forward, backwards, left and right. Check if sticks are moving the swashplate in the correct direction. If this is not the case invert stick directions by using the servo reverse function for aileron/elevator channel in the transmitter.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;When sticks are moving the swashplate correctly check whether KM521 is showing the correct directions&lt;/b&gt;. Invert the controls by selecting one of the four possible options. Alternatively you can take the helicopter by hand and tilt it forward, backwards, left and right. The gyro system must always steer the swash against the direction of tilt in order to compensate the movement.&lt;/div&gt;&lt;/html&gt;
</source>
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
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The KM521 receiver can be mounted in nearly all possible &lt;b&gt;orientations&lt;/b&gt;. The only restriction is that the main connection terminal must point in or against flying direction and the egdes of the device must be parallel to the rotation axis of the helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;KM521 kann in nahezu jeder &lt;b&gt;Einbaulage&lt;/b&gt; montiert werden. Einzige Bedingung: Die Hauptanschlussleiste muss in oder gegen die Flugrichtung zeigen, und die Kanten des Geräts müssen parallel zu den Drehachsen des Hubschraubers liegen.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>hor. inv./front</source>
        <translation>hor. umg./vorne</translation>
    </message>
    <message>
        <source> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/hor_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker showing to ground, main
pin socket is showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;
</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/hor_inv_front.png&quot; /&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/hor_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker showing to ground, main
pin socket is showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/hor_inv_rear.png&quot; /&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/vert_inv_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button down, main pin socket is
showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/vert_inv_rear.png&quot; /&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/hor_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker on top, main pin socket
is showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/hor_rear.png&quot; /&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/hor_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted flat/horizontal,
sticker on top, main pin socket
is showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt; </source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/hor_front.png&quot; /&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/vert_rear.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button up, main pin socket is
showing to the rear&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/vert_rear.png&quot; /&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/vert_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button up, main pin socket is
showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/vert_front.png&quot; /&gt;&lt;/td&gt;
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
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/vert_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Device is mounted vertical/upright,
button down, main pin socket is
showing to the front&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</source>
        <translation> &lt;table&gt;
 &lt;tr valign=&quot;middle&quot;&gt;
    &lt;td&gt;&lt;img style=&quot;float: left;&quot; src=&quot;:/KM5x1/Resources/png/large/vert_inv_front.png&quot; /&gt;&lt;/td&gt;
    &lt;td style=&quot;padding-left: 10px;&quot;&gt;Gerät steht senkrecht,
Taster unten, Hauptsteckleiste
zeigt nach vorne&lt;/td&gt;
  &lt;/tr&gt;
&lt;/table&gt;</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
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
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>&lt;b&gt;Headspeed Governor&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehzahlregler&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The internal &lt;b&gt;Headspeed Governor&lt;/b&gt; is used as throttle control in case your electric helicopter&apos;s speed controler does not have a governor function or when using a helicopter with combustion engine. The system measures the motor speed from an external sensor pickup or gets the motor speed from the speed controller and automatically adjust throttle when motor load changes so that the motor speed is maintained as constant as possible.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Dieser Menüpunkt ist nur mit einem Single-Line-Empfänger verfügbar! Der interne &lt;b&gt;Drehzahlregler&lt;/b&gt; übernimmt die Gassteuerung, wenn der Motorsteller Ihres Elektrohubschraubers keine Reglerfunktion hat oder wenn Sie einen Hubschrauber mit Verbrennungsmotor fliegen. Das System misst die Motordrehzahl über einen externen Sensor oder erhält sie vom Motorsteller und passt das Gas bei Laständerungen selbsttätig an, damit die Drehzahl so gleichmäßig wie möglich bleibt.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>electric heli</source>
        <translation>Elektroheli</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Enables RPM governing for helicopters with electric motor and speed controller. RPM signal is sent from ESC or brushless phase sensor to KM521&apos;S RPM input. ESC must provide linear throttle output and mustn&apos;t use any soft start or governor mode.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Schaltet die Drehzahlregelung für Hubschrauber mit Elektromotor und Motorsteller ein. Das Drehzahlsignal kommt vom Motorsteller oder von einem Brushless-Phasensensor am Drehzahleingang von KM521. Der Motorsteller muss das Gas linear ausgeben und darf keinen Sanftanlauf und keinen Reglermodus verwenden.&lt;br /&gt;
&lt;br /&gt;
&lt;b&gt;Hinweis:&lt;/b&gt; Der Drehzahlregler kann nur mit Single-Line-Empfängern verwendet werden, nicht mit Standardempfängern.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>nitro/gas heli</source>
        <translation>Nitro-/Benzinheli</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div&gt;Enables RPM governing for helicopters with combustion engine. To measure RPM a magentic or optical sensor may be used. Connect the sensor to KM521&apos;S RPM input.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div&gt;Schaltet die Drehzahlregelung für Hubschrauber mit Verbrennungsmotor ein. Zur Drehzahlmessung kann ein magnetischer oder optischer Sensor verwendet werden. Schließen Sie den Sensor am Drehzahleingang von KM521 an.&lt;br /&gt;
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
        <source>G</source>
        <translation>G</translation>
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
	&lt;tr&gt;&lt;th&gt;Servo AUX3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;180°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
&lt;/table&gt;&lt;/div&gt;</source>
        <translation>&lt;div style=&quot;white-space: nowrap;&quot;&gt;
&lt;table style=&quot;margin:5px;&quot; border=&quot;1&quot; cellpadding=&quot;3&quot; cellspacing=&quot;0&quot;&gt;
	&lt;tr&gt;&lt;th&gt;&lt;/th&gt;&lt;th&gt;Winkel&lt;/th&gt;&lt;th&gt;Verhältnis&lt;/th&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH1&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;0°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH2&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;90°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo CH3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;270°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
	&lt;tr&gt;&lt;th&gt;Servo AUX3&lt;/th&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;180°&lt;/div&gt;&lt;/td&gt;&lt;td&gt;&lt;div align=&quot;center&quot;&gt;100,0%&lt;/div&gt;&lt;/td&gt;&lt;/tr&gt;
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
        <source>H</source>
        <translation>H</translation>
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
        <source>Aux3</source>
        <translation>Aux3</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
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
        <source>AUX3 reversed</source>
        <translation>AUX3 umgekehrt</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>&lt;b&gt;Cyclic throw&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zyklischer Weg&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;For best performance of the system you have to teach the &lt;b&gt;Servo throw&lt;/b&gt; of the helicopter mechanics to the KM521. Align one rotorblade in parallel to the tail boom and measure the aileron pitch from the front. You can switch between measuring and neutral position using the button. Adjust the value until you get &lt;b&gt;exact 6.0° of pitch&lt;/b&gt; in measuring position.&lt;br /&gt;
&lt;br /&gt;
The labels on the right give some hint whether your helicopter has a well suited servo to pitch ratio. If it shows &quot;not good&quot;, we highly recommend to change pitch ratio by moving the linkage balls on the servo arms closer to the center of the servo arm or to change the ratio of linkage connections on the swashplate (i. E. by using longer linkage balls on the swashplate outer ring).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Für die beste Leistung des Systems müssen Sie KM521 den &lt;b&gt;Servoweg&lt;/b&gt; der Hubschraubermechanik beibringen. Richten Sie ein Rotorblatt parallel zum Heckrohr aus und messen Sie den Rollpitch von vorne. Mit der Schaltfläche wechseln Sie zwischen Mess- und Neutralstellung. Stellen Sie den Wert so ein, dass Sie in Messstellung &lt;b&gt;genau 6,0° Pitch&lt;/b&gt; erhalten.&lt;br /&gt;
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
        <translation>* Standardeinstellung
</translation>
    </message>
    <message>
        <source>Parameters (1)</source>
        <translation>Parameter (1)</translation>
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
        <translation>&lt;b&gt;Drehratenkonsistenz&lt;/b&gt;</translation>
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
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>&lt;b&gt;Torque precompensation&lt;/b&gt;</source>
        <translation>&lt;b&gt;Drehmomentausgleich&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The advantage of always knowing the pitch and cyclic load on the helicopter allows KM521 to precompensate for the torque variations on the tail rotor, just before any noticeable deviation occurs. This method of torque precompensation relieves the tail control loop and improves the tail performance, especially when using KM521 on helicopters with insufficient tail authority and/or extreme motor torque (e.g. well powered electric helicopters) where the tail does blow out shortly when applying a sudden pitch or cyclic input.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Mit der &lt;b&gt;Drehmomentvorsteuerung&lt;/b&gt; gleicht KM521 Drehmomentänderungen am Heck schon im Voraus aus, aus der bekannten Pitch- und Zyklikbelastung. Das entlastet den Heckregelkreis bei Hubschraubern mit schwacher Heckwirkung oder starkem Motordrehmoment.&lt;/div&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;b&gt;Pitch Pump&lt;/b&gt;</translation>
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
        <translation>&lt;b&gt;Zyklisches Ansprechverhalten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The &lt;b&gt;Cyclic response&lt;/b&gt; adjusts how aggressive KM521 responds to cyclic control commands (roll and pitch). This can reduce the usual uniform and linear control feel of flybarless systems and approach it to the feeling of a flybared helicopter.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die &lt;b&gt;zyklische Reaktion&lt;/b&gt; bestimmt, wie aggressiv KM521 auf zyklische Steuerbefehle antwortet; die höheren Stufen kommen dem Gefühl eines Hubschraubers mit Paddelstange nahe.&lt;/div&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;b&gt;Schnellflugstabilität&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Test the &lt;b&gt;Speed flight stability&lt;/b&gt; with jerky collective inputs in fast forward flight. Raise the value when the nose pitches up and down like a swimming dolphin. Choose the lowest setting that suits your helicopter and set the &quot;Cyclic gain&quot; as high as possible.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Prüfen Sie die &lt;b&gt;Stabilität im Schnellflug&lt;/b&gt; mit ruckartigen Pitcheingaben im schnellen Vorwärtsflug. Erhöhen Sie den Wert, wenn die Nase wie ein schwimmender Delfin auf und ab nickt. Wählen Sie die niedrigste passende Stufe und stellen Sie die „Zyklische Verstärkung“ so hoch wie möglich ein.&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Control style&lt;/b&gt;</source>
        <translation>&lt;b&gt;Steuerverhalten&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;You can choose between different control styles for your helicopter. This includes the maximum rotation rate of the helicopter as well as how sensitive KM521 will react to stick inputs for aileron, elevator and rudder around the stick centre (Stick expo).&lt;br /&gt;
&lt;br /&gt;&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Sie können zwischen verschiedenen Steuercharakteristiken für Ihren Hubschrauber wählen. Dazu gehören die größte Drehrate des Hubschraubers und wie empfindlich KM521 um die Knüppelmitte auf Roll-, Nick- und Heckeingaben reagiert (Knüppel-Expo).&lt;br /&gt;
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
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>&lt;b&gt;Stick deadzone&lt;/b&gt;</source>
        <translation>&lt;b&gt;Totzone der Steuerknüppel&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;The deadzone is the range around the very center of the stick in which KM521 will not react to stick inputs. Increase stick deadzone when the sticks do not center properly. You can feel this i. E. when heli drifts randomly into one or another direction even when not touching the sticks or it keeps on moving after some stick input.&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Die &lt;b&gt;Knüppel-Totzone&lt;/b&gt; ist der Bereich um die Knüppelmitte, in dem KM521 Knüppeleingaben nicht beachtet. Erhöhen Sie sie, wenn Ihre Knüppel nicht sauber in die Mitte zurückkehren.&lt;/div&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;b&gt;AttitudeControl Pitchwinkel&lt;/b&gt;</translation>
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
        <translation>&lt;b&gt;AttitudeControl Betriebsmodus&lt;/b&gt;</translation>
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
        <translation>&lt;b&gt;Drehzahlregler Ansprechverhalten&lt;/b&gt;</translation>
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
        <translation>&lt;b&gt;Geschwindigkeit Sanftanlauf&lt;/b&gt;</translation>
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
        <translation>&lt;b&gt;Änderungsgeschwindigkeit&lt;/b&gt;</translation>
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
        <translation>Boost Pitch</translation>
    </message>
    <message>
        <source>Boost time</source>
        <translation>Boost-Zeit</translation>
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
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Cyclic gain</source>
        <translation>Wirkstärke Taumelscheibe</translation>
    </message>
    <message>
        <source>Cyclic Feed Forward</source>
        <translation>Direktsteueranteil</translation>
    </message>
    <message>
        <source>Tail gyro gain</source>
        <translation>Wirkstärke Heckkreisel</translation>
    </message>
    <message>
        <source>Tail gyro dynamic</source>
        <translation>Heckdynamik</translation>
    </message>
    <message>
        <source>AttitudeControl gain</source>
        <translation>Wirkstärke AttitudeControl</translation>
    </message>
    <message>
        <source>AttitudeControl uses separate channel!</source>
        <translation>AttitudeControl wird über separaten Kanal geschaltet!</translation>
    </message>
    <message>
        <source>Parameters (2)</source>
        <translation>Parameter (2)</translation>
    </message>
    <message>
        <source>Parameters - Bank 2 </source>
        <translation>Parameter - Bank 2 </translation>
    </message>
    <message>
        <source>Bank switching disabled!</source>
        <translation>Bankumschaltung deaktiviert!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;You can choose between different control behaviors/control styles for your helicopter. This includes the maximum rotation rate of the helicopter as well as how sensitive KM521 will react to stick inputs for aileron, elevator and rudder around the stick centre (Stick expo).&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;width: 100px;&quot;&gt;Sie können zwischen verschiedenen Steuerverhalten bzw. Steuercharakteristiken für Ihren Hubschrauber wählen. Dazu gehören die größte Drehrate des Hubschraubers und wie empfindlich KM521 um die Knüppelmitte auf Roll-, Nick- und Heckeingaben reagiert (Knüppel-Expo).&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Parameters (3)</source>
        <translation>Parameter (3)</translation>
    </message>
    <message>
        <source>Parameters - Bank 3</source>
        <translation>Parameter - Bank 3</translation>
    </message>
    <message>
        <source>Governor</source>
        <translation>Drehzahlregelung</translation>
    </message>
    <message>
        <source>Governor Setup</source>
        <translation>Drehzahlregelung</translation>
    </message>
    <message>
        <source>Governor deactivated!</source>
        <translation>Governor aus!</translation>
    </message>
    <message>
        <source>&lt;b&gt;Sensor test&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sensor Test&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Motor off/Idle Position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Motor aus/Leerlauf Position&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Full throttle position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vollgas Position&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Transmitter test&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sendereinstellung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Signal divider&lt;/b&gt;</source>
        <translation>&lt;b&gt;Teilungsfaktor Drehzahlsignal&lt;/b&gt;</translation>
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
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>6 pole electric motor</source>
        <translation>6-poliger Elektromotor</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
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
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>10 pole electric motor</source>
        <translation>10-poliger Elektromotor</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>12 pole electric motor</source>
        <translation>12-poliger Elektromotor</translation>
    </message>
    <message>
        <source>&lt;b&gt;Main gear ratio&lt;/b&gt;</source>
        <translation>&lt;b&gt;Getriebeuntersetzung&lt;/b&gt;</translation>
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
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Disable the softstart when using a motor speed controller with integrated soft start feature (i.e. Castle Creations ESC set to &quot;External Governor&quot; mode). KM521 will add half throttle instantly and wait until the ESC has finished spool up. Then it will start governing and maintain the given head speed.&lt;br&gt;
&lt;br&gt;
&lt;b&gt;CAUTION:&lt;/b&gt; Do not use this mode when your ESC doesn&apos;t have a soft start feature. Otherwise the motor will start to turn at high speed instantly when switching to idle up!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Schalten Sie den Sanftanlauf ab, wenn Sie einen Motorsteller mit eingebautem Sanftanlauf verwenden (z. B. einen Castle-Creations-Steller im Modus „External Governor“). KM521 gibt dann sofort halbes Gas und wartet, bis der Steller hochgefahren ist. Danach beginnt es zu regeln und hält die eingestellte Rotordrehzahl.&lt;br&gt;
&lt;br&gt;
&lt;b&gt;VORSICHT:&lt;/b&gt; Verwenden Sie diesen Modus nicht, wenn Ihr Steller keinen Sanftanlauf hat. Sonst läuft der Motor beim Umschalten auf Idle-up sofort mit hoher Drehzahl an!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Disable the softstart when using a motor speed controller with integrated soft start feature (i.e. Castle Creations ESC set to &quot;External Governor&quot; mode). KM521 will add half throttle instantly and wait until the ESC has finished spool up. Then it will start governing and maintain the given headspeed.&lt;br&gt;
&lt;br&gt;
&lt;b&gt;CAUTION:&lt;/b&gt; Do not use this mode when your ESC doesn&apos;t has a soft start feature. Otherwise the motor will start to turn at high speed instantly when switching to idle up!&lt;/div&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;div style=&quot;max-width: 300px;&quot;&gt;Schalten Sie den Sanftanlauf ab, wenn Sie einen Motorsteller mit eingebautem Sanftanlauf verwenden (z. B. einen Castle-Creations-Steller im Modus „External Governor“). KM521 gibt dann sofort halbes Gas und wartet, bis der Steller hochgefahren ist. Danach beginnt es zu regeln und hält die eingestellte Rotordrehzahl.&lt;br&gt;
&lt;br&gt;
&lt;b&gt;VORSICHT:&lt;/b&gt; Verwenden Sie diesen Modus nicht, wenn Ihr Steller keinen Sanftanlauf hat. Sonst läuft der Motor beim Umschalten auf Idle-up sofort mit hoher Drehzahl an!&lt;/div&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Backup and Restore</source>
        <translation>Speichern und Wiederherstellen</translation>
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
        <translation>Speichern und Wiederherstellen</translation>
    </message>
    <message>
        <source>Firmware update</source>
        <translation>Firmware Update</translation>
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
        <source>FFT</source>
        <translation>FFT</translation>
    </message>
    <message>
        <source>Gyro X</source>
        <translation>Gyro X</translation>
    </message>
    <message>
        <source>Acc Y</source>
        <translation>Acc Y</translation>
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
        <translation>Acc X</translation>
    </message>
    <message>
        <source>FFT Result</source>
        <translation>FFT-Ergebnis</translation>
    </message>
    <message>
        <source>Acc Z</source>
        <translation>Acc Z</translation>
    </message>
    <message>
        <source>Vibration analysis</source>
        <translation>Vibrationsanalyse</translation>
    </message>
    <message>
        <source>RnD</source>
        <translation>RnD</translation>
    </message>
    <message>
        <source>Research &amp; Development</source>
        <translation>Research &amp; Development</translation>
    </message>
    <message>
        <source>SVN Revision</source>
        <translation>SVN Revision</translation>
    </message>
    <message>
        <source>Revision-Number</source>
        <translation>Revision-Number</translation>
    </message>
    <message>
        <source>Development Usage Only</source>
        <translation>Development Usage Only</translation>
    </message>
    <message>
        <source>EEPROM</source>
        <translation>EEPROM</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Device Init Code</source>
        <translation>Device Init Code</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Reset to Application</source>
        <translation>Reset to Application</translation>
    </message>
    <message>
        <source>Reset to Bootloader</source>
        <translation>Reset to Bootloader</translation>
    </message>
    <message>
        <source>Reset with Factory Defaults</source>
        <translation>Reset with Factory Defaults</translation>
    </message>
    <message>
        <source>If you received an update file from Zorvan Support Team you can upload it to your device using the &quot;Update from file...&quot; button.</source>
        <translation>Wenn Sie vom Zorvan-Support eine Update-Datei erhalten haben, können Sie sie mit der Schaltfläche „Aus Datei aktualisieren...“ auf Ihr Gerät laden.</translation>
    </message>
</context>
<context>
    <name>KM5x1FBLv50MainView</name>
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
        <source>Flightmode/Bank 2</source>
        <translation>Flugphase/Bank 2</translation>
    </message>
    <message>
        <source>Flightmode/Bank 3</source>
        <translation>Flugphase/Bank 3</translation>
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
    <name>KM5x1FBLv50MainWidget</name>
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
    <name>KM5x1FBLv50QuickTrimView</name>
    <message>
        <source>Value: %1.00 deg - %2.00 deg (default: %3.00 deg)</source>
        <translation>Wert: %1.00 Grad - %2.00 Grad (Vorgabe: %3.00 Grad)</translation>
    </message>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
</context>
<context>
    <name>KM5x1FBLv50QuickTrimWidget</name>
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
    <name>KM5x1FBLv50SwashplateMixerView</name>
    <message>
        <source>Value: %1 - %2 (default: %3)</source>
        <translation>Wert: %1 - %2 (Vorgabe: %3)</translation>
    </message>
</context>
<context>
    <name>KM5x1FBLv50ZizezodView</name>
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
    <name>KM5x1FBLv50ZizezodWidget</name>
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
    <message>
        <source>The file is not a picture. Please choose a picture file.</source>
        <translation>Die Datei ist kein Bild. Bitte wählen Sie eine Bilddatei.</translation>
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
    <name>KM5x1_FBL_CustomControlBehaveView</name>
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
    <name>KM5x1_FBL_CustomSwashplateMixerView</name>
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
    <name>KM5x1_FBL_CustomZizezodView</name>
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
<context>
    <name>KM5x1_FBL_v42_EasySetupView</name>
    <message>
        <source>Governor</source>
        <translation>Governor</translation>
    </message>
    <message>
        <source>AttitudeControl</source>
        <translation>AttitudeControl</translation>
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
        <source>Value: %1.%2 - %3.%4 (default: %5.%6)
Press ENTER to save new value!</source>
        <translation>Wert: %1.%2 - %3.%4 (Vorgabe: %5.%6)
Zum Speichern des neuen Werts ENTER drücken!</translation>
    </message>
</context>
<context>
    <name>KM5x1_FBL_v4_EasySetupView</name>
    <message>
        <source>Governor</source>
        <translation>Governor</translation>
    </message>
    <message>
        <source>AttitudeControl</source>
        <translation>AttitudeControl</translation>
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
        <source>Value: %1.%2 - %3.%4 (default: %5.%6)
Press ENTER to save new value!</source>
        <translation>Wert: %1.%2 - %3.%4 (Vorgabe: %5.%6)
Zum Speichern des neuen Werts ENTER drücken!</translation>
    </message>
</context>
</TS>
