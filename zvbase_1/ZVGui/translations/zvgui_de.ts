<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>RestorePointListModel</name>
    <message>
        <source>Tyrlin</source>
        <translation>Tyrlin</translation>
    </message>
    <message>
        <source>KM5x0</source>
        <translation>KM5x0</translation>
    </message>
    <message>
        <source>Tyrlin Plus Helicopter</source>
        <translation>Tyrlin Plus Helikopter</translation>
    </message>
    <message>
        <source>Tyrlin Plus MultiRotor</source>
        <translation>Tyrlin Plus Multirotor</translation>
    </message>
    <message>
        <source>KM5x1 Helicopter</source>
        <translation>KM5x1 Helikopter</translation>
    </message>
    <message>
        <source>unknown (%1)</source>
        <translation>unbekannt (%1)</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>RestorePointListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>all appropriate RestorePoints</source>
        <translation>alle passenden Wiederherstellungspunkte</translation>
    </message>
    <message>
        <source>this device&apos;s RestorePoints</source>
        <translation>Wiederherstellungspunkte dieses Geräts</translation>
    </message>
    <message>
        <source>all appropriate RestorePoint with this firmware version</source>
        <translation>alle passenden Wiederherstellungspunkte mit dieser Firmware-Version</translation>
    </message>
    <message>
        <source>this device&apos;s RestorePoints with this firmware version</source>
        <translation>Wiederherstellungspunkte dieses Geräts mit dieser Firmware-Version</translation>
    </message>
    <message>
        <source>Load RestorePoint</source>
        <translation>Wiederherstellungspunkt laden</translation>
    </message>
    <message>
        <source>Delete RestorePoint</source>
        <translation>Wiederherstellungspunkt löschen</translation>
    </message>
    <message>
        <source>Export RestorePoint to file...</source>
        <translation>Wiederherstellungspunkt in Datei exportieren...</translation>
    </message>
    <message>
        <source>Import RestorePoint from file...</source>
        <translation>Wiederherstellungspunkt aus Datei importieren...</translation>
    </message>
    <message>
        <source>Reload RestorePoint list</source>
        <translation>Liste der Wiederherstellungspunkte neu laden</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the selected RestorePoint?</source>
        <translation>Möchten Sie den ausgewählten Wiederherstellungspunkt wirklich löschen?</translation>
    </message>
    <message>
        <source>Export RestorePoint to file</source>
        <translation>Wiederherstellungspunkt in Datei exportieren</translation>
    </message>
    <message>
        <source>RestorePoints (*.rsp)</source>
        <translation>Wiederherstellungspunkte (*.rsp)</translation>
    </message>
    <message>
        <source>Import RestorePoint from file</source>
        <translation>Wiederherstellungspunkt aus Datei importieren</translation>
    </message>
</context>
<context>
    <name>ZVInterfaceSelectorDlg</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Communication-Interface (Cablo USB-Interface / KM part no. 90110)</source>
        <translation>Kommunikations-Interface (Cablo USB-Interface / KM Art.-Nr. 90110)</translation>
    </message>
    <message>
        <source>New Communication-Interface detected...</source>
        <translation>Neues Kommunikations-Interface erkannt...</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Autodetect...</source>
        <translation>Automatisch erkennen...</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
</context>
</TS>
