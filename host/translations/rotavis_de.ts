<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version: %1 - Build: %2</source>
        <translation>Version: %1 - Build: %2</translation>
    </message>
</context>
<context>
    <name>AboutDialogClass</name>
    <message>
        <source>About Rotavis</source>
        <translation>Über Rotavis</translation>
    </message>
    <message>
        <source>Rotavis is the configuration software for devices using Zorvan Technology. It&apos;s the platform for your TYRLIN, TYRLIN PLUS, HARLOK KM520, KM521, KM530, Tembri Plexo and for configuring the Aerlo interface. 

The integrated device manager allows individual configuration of each device even when connecting multiple devices simultaneously.

Common and custom data (e.g. firmware, manuals, etc. ) for each device can be accessed from the quenlor Network.

Rotavis uses the Qt framework and is available for all major platforms: Windows, OSX and Linux.
For iOS and Android please use the Rotavism App in combination with the Aerlo interface.</source>
        <translation>Rotavis ist die Konfigurationssoftware für Geräte mit Zorvan-Technologie. Sie ist die Plattform für Ihr TYRLIN, TYRLIN PLUS, HARLOK KM520, KM521, KM530, Tembri Plexo und für die Konfiguration des Aerlo-Interfaces.

Der integrierte Gerätemanager erlaubt die individuelle Konfiguration jedes Geräts, auch wenn mehrere Geräte gleichzeitig angeschlossen sind.

Allgemeine und gerätespezifische Daten (z. B. Firmware, Anleitungen usw.) sind für jedes Gerät über das quenlor Network abrufbar.

Rotavis verwendet das Qt-Framework und ist für alle gängigen Plattformen erhältlich: Windows, OSX und Linux.
Für iOS und Android verwenden Sie bitte die Rotavism App zusammen mit dem Aerlo-Interface.</translation>
    </message>
    <message>
        <source>Legal Information</source>
        <translation>Rechtliche Hinweise</translation>
    </message>
    <message>
        <source>Copyright © 2011-2017 quenlor. All rights reserved.

quenlor
Zorvan Technology
Musterstraße 1
12345 Musterstadt
Germany

E-mail: support@quenlor.example</source>
        <translation>Copyright © 2011-2017 quenlor. Alle Rechte vorbehalten.

quenlor
Zorvan Technology
Musterstraße 1
12345 Musterstadt
Deutschland

E-Mail: support@quenlor.example</translation>
    </message>
    <message>
        <source>This product includes software developed by the OpenSSL Project for use in the OpenSSL Toolkit. (&lt;a href=&quot;https://www.openssl.org/&quot;&gt;https://www.openssl.org/&lt;/a&gt;)</source>
        <translation>Dieses Produkt enthält Software, die vom OpenSSL Project für die Verwendung im OpenSSL Toolkit entwickelt wurde. (&lt;a href=&quot;https://www.openssl.org/&quot;&gt;https://www.openssl.org/&lt;/a&gt;)</translation>
    </message>
</context>
<context>
    <name>LinkGenerator</name>
    <message>
        <source>Rotavis News Feed</source>
        <translation>Rotavis-Neuigkeiten</translation>
    </message>
    <message>
        <source>Latest Rotavis Download</source>
        <translation>Aktuelle Rotavis-Version herunterladen</translation>
    </message>
    <message>
        <source>Cablo Driver Download</source>
        <translation>Cablo-Treiber herunterladen</translation>
    </message>
    <message>
        <source>Zorvan Wiki</source>
        <translation>Zorvan Wiki</translation>
    </message>
</context>
<context>
    <name>PluginConfigDialogClass</name>
    <message>
        <source>Plugin Configuration</source>
        <translation>Plugin-Konfiguration</translation>
    </message>
</context>
<context>
    <name>PreferenceDialog</name>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>PreferenceDialogClass</name>
    <message>
        <source>Rotavis Preferences</source>
        <translation>Rotavis-Einstellungen</translation>
    </message>
    <message>
        <source>Update Notice</source>
        <translation>Aktualisierungshinweis</translation>
    </message>
    <message>
        <source>check for updates on startup</source>
        <translation>beim Start nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Sprachauswahl</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Loading fonts...</source>
        <translation>Schriftarten werden geladen...</translation>
    </message>
    <message>
        <source>Starting Rotavis...</source>
        <translation>Rotavis wird gestartet...</translation>
    </message>
</context>
<context>
    <name>Rotavis</name>
    <message>
        <source>Rotavis Update Available</source>
        <translation>Rotavis-Update verfügbar</translation>
    </message>
    <message>
        <source>New Rotavis updates are available.
Do you want to open the Updater?</source>
        <translation>Neue Rotavis-Updates sind verfügbar.
Möchten Sie den Updater öffnen?</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Are you sure you want to close %1?</source>
        <translation>Möchten Sie %1 wirklich beenden?</translation>
    </message>
    <message>
        <source>http://wiki.zorvan.example/index.php/Main_Page/en</source>
        <translation>http://wiki.zorvan.example/index.php/Main_Page/de</translation>
    </message>
    <message>
        <source>Sorry, could not open wiki.zorvan.example! Please try manually.</source>
        <translation>wiki.zorvan.example konnte leider nicht geöffnet werden! Bitte versuchen Sie es manuell.</translation>
    </message>
</context>
<context>
    <name>RotavisClass</name>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Plugins...</source>
        <translation>Plugins...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Devicelist</source>
        <translation>Geräteliste</translation>
    </message>
    <message>
        <source>Updater...</source>
        <translation>Updater...</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Login Dialog</source>
        <translation>Anmeldedialog</translation>
    </message>
    <message>
        <source>quenlor Network Login Dialog</source>
        <translation>Anmeldedialog des quenlor Network</translation>
    </message>
    <message>
        <source>dkNet login...</source>
        <translation>dkNet-Anmeldung...</translation>
    </message>
</context>
<context>
    <name>TitleWidgetClass</name>
    <message>
        <source>Getting Started</source>
        <translation>Erste Schritte</translation>
    </message>
    <message>
        <source>Connecting a Device</source>
        <translation>Ein Gerät anschließen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Connect your TYRLIN PLUS or Harlok KM521 receiver to the computer with the optional available Cablo interface or Plexo wireless simulator interface:&lt;/p&gt;
1. Power your device using an external power supply and plug the Cablo in your computer&apos;s USB port.&lt;br /&gt;
2. Connect the device&apos;s SYS port with the Cablo interface. Watch out for correct polarity!&lt;br /&gt;
3. Wait until Rotavis recognizes your device.</source>
        <translation>&lt;p&gt;Schließen Sie Ihr TYRLIN PLUS oder Ihren Harlok KM521 Empfänger mit dem optional erhältlichen Cablo-Interface oder dem Plexo Funk-Simulator-Interface an den Computer an:&lt;/p&gt;
1. Versorgen Sie Ihr Gerät über eine externe Stromversorgung und stecken Sie das Cablo in einen USB-Anschluss Ihres Computers.&lt;br /&gt;
2. Verbinden Sie den SYS-Anschluss des Geräts mit dem Cablo-Interface. Achten Sie auf die richtige Polung!&lt;br /&gt;
3. Warten Sie, bis Rotavis Ihr Gerät erkennt.</translation>
    </message>
    <message>
        <source>&lt;p&gt;To configure and update your Aerlo bluetooth LE adapter:&lt;/p&gt;
1. Connect the Aerlo with the optional available Cablo interface or Plexo wireless simulator interface. Using the Cablo you must power the device with an external power supply connected to a Y-harness. Watch out for correct polarity!&lt;br /&gt;
2. Connect the Cablo/Plexo to the computer&apos;s USB port.&lt;br /&gt;
3. Wait until Rotavis recognizes your device.</source>
        <translation>&lt;p&gt;So konfigurieren und aktualisieren Sie Ihren Aerlo Bluetooth-LE-Adapter:&lt;/p&gt;
1. Verbinden Sie den Aerlo mit dem optional erhältlichen Cablo-Interface oder dem Plexo Funk-Simulator-Interface. Mit dem Cablo müssen Sie das Gerät über eine externe Stromversorgung an einem Y-Kabel versorgen. Achten Sie auf die richtige Polung!&lt;br /&gt;
2. Stecken Sie das Cablo/Plexo in einen USB-Anschluss des Computers.&lt;br /&gt;
3. Warten Sie, bis Rotavis Ihr Gerät erkennt.</translation>
    </message>
    <message>
        <source>Please see the &lt;a href=&quot;http://wiki.zorvan.example/index.php/Rotavis_Plugins/en&quot;&gt;Zorvan Wiki&lt;/a&gt; for detailed instructions and additional options.</source>
        <translation>Ausführliche Anleitungen und weitere Möglichkeiten finden Sie im &lt;a href=&quot;http://wiki.zorvan.example/index.php/Rotavis_Plugins/de&quot;&gt;Zorvan Wiki&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Interface Driver</source>
        <translation>Interface-Treiber</translation>
    </message>
    <message>
        <source>Depending on your operating system you may need to install a driver before you can use the interface connector. Click the link below to download the necessary driver files:</source>
        <translation>Je nach Betriebssystem müssen Sie einen Treiber installieren, bevor Sie das Interface verwenden können. Klicken Sie auf den folgenden Link, um die nötigen Treiberdateien herunterzuladen:</translation>
    </message>
    <message>
        <source>If you need assistance for driver installation and information about how to test and verify the functionality of your interface, general troubleshooting and much more, please visit the &lt;a href=&quot;http://wiki.zorvan.example/index.php/Cablo/ZV-1042_driver_installation/en&quot;&gt;Zorvan Wiki&lt;/a&gt;.</source>
        <translation>Hilfe zur Treiberinstallation, Hinweise zum Prüfen der Funktion Ihres Interfaces, allgemeine Fehlersuche und vieles mehr finden Sie im &lt;a href=&quot;http://wiki.zorvan.example/index.php/Cablo/ZV-1042_driver_installation/de&quot;&gt;Zorvan Wiki&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>Internet connectivity problem</source>
        <translation>Problem mit der Internetverbindung</translation>
    </message>
    <message>
        <source>Unable to connect to quenlor Network server</source>
        <translation>Keine Verbindung zum quenlor Network Server</translation>
    </message>
    <message>
        <source>Features requiring online functionality will not work.
Please check your internet connection status.</source>
        <translation>Funktionen, die eine Online-Verbindung benötigen, stehen nicht zur Verfügung.
Bitte prüfen Sie Ihre Internetverbindung.</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Update-Server Status: Pending</source>
        <translation>Status des Update-Servers: wird abgefragt</translation>
    </message>
    <message>
        <source>Update-Server Status: Offline</source>
        <translation>Status des Update-Servers: offline</translation>
    </message>
    <message>
        <source>Update-Server Status: Online with error</source>
        <translation>Status des Update-Servers: online mit Fehler</translation>
    </message>
    <message>
        <source>Updater-Server Status: Online</source>
        <translation>Status des Update-Servers: online</translation>
    </message>
    <message>
        <source>Updater-Server Status: Unknown (%1)</source>
        <translation>Status des Update-Servers: unbekannt (%1)</translation>
    </message>
    <message>
        <source>Please download and install the latest Rotavis installer.</source>
        <translation>Bitte laden Sie das aktuelle Rotavis-Installationsprogramm herunter und installieren Sie es.</translation>
    </message>
    <message>
        <source>Your Rotavis installation is already the latest version.</source>
        <translation>Ihre Rotavis-Installation ist bereits auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>You are already ahead.</source>
        <translation>Ihre Version ist bereits neuer.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>UpdateDialogClass</name>
    <message>
        <source>Update Rotavis</source>
        <translation>Rotavis aktualisieren</translation>
    </message>
    <message>
        <source>Rotavis Update Server</source>
        <translation>Rotavis Update-Server</translation>
    </message>
    <message>
        <source>Server Status</source>
        <translation>Serverstatus</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Available Version</source>
        <translation>Verfügbare Version</translation>
    </message>
    <message>
        <source>Download Installer...</source>
        <translation>Installationsprogramm herunterladen...</translation>
    </message>
</context>
</TS>
