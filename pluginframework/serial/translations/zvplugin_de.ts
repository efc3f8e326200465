<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZVData</name>
    <message>
        <source>Problem while writing data</source>
        <translation>Problem beim Schreiben der Daten</translation>
    </message>
    <message>
        <source>An error occured when trying to write a setting to the device.
 Parameter with Id %1 does not exist!</source>
        <translation>Beim Schreiben einer Einstellung auf das Gerät ist ein Fehler aufgetreten.
 Der Parameter mit der Id %1 existiert nicht!</translation>
    </message>
    <message>
        <source>Collecting Information</source>
        <translation>Informationen werden gesammelt</translation>
    </message>
    <message>
        <source>Reading data from device...</source>
        <translation>Daten werden vom Gerät gelesen...</translation>
    </message>
    <message>
        <source>Reading setup data - please wait.
This Window will be closed automatically when finished.</source>
        <translation>Die Einstellungen werden gelesen - bitte warten.
Dieses Fenster schließt sich automatisch, wenn der Vorgang beendet ist.</translation>
    </message>
    <message>
        <source>A permanent error occured while trying to write data to the device.
Please check all connections and try again or contact service.</source>
        <translation>Beim Schreiben der Daten auf das Gerät ist ein dauerhafter Fehler aufgetreten.
Bitte prüfen Sie alle Verbindungen und versuchen Sie es erneut, oder wenden Sie sich an den Service.</translation>
    </message>
</context>
<context>
    <name>ZVDataModel</name>
    <message>
        <source>EEPROM Value Name</source>
        <translation>Name des EEPROM-Werts</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Aktueller Wert</translation>
    </message>
    <message>
        <source>Stored Value</source>
        <translation>Gespeicherter Wert</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Long description</source>
        <translation>Ausführliche Beschreibung</translation>
    </message>
</context>
<context>
    <name>ZVDevice</name>
    <message>
        <source>Internal Error</source>
        <translation>Interner Fehler</translation>
    </message>
    <message>
        <source>A permanent error occured. Please restart your device.</source>
        <translation>Ein dauerhafter Fehler ist aufgetreten. Bitte starten Sie Ihr Gerät neu.</translation>
    </message>
    <message>
        <source>Error reading update-file</source>
        <translation>Fehler beim Lesen der Update-Datei</translation>
    </message>
    <message>
        <source>The update-file you selected could not be read.</source>
        <translation>Die gewählte Update-Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Update fehlgeschlagen</translation>
    </message>
    <message>
        <source>The update failed. Disconnect the device and try again.
If this problem persists contact support.</source>
        <translation>Das Update ist fehlgeschlagen. Trennen Sie das Gerät und versuchen Sie es erneut.
Wenn das Problem bestehen bleibt, wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Uploaded %1 of %2 bytes</source>
        <translation>%1 von %2 Bytes übertragen</translation>
    </message>
    <message>
        <source>Update finished successfully</source>
        <translation>Update erfolgreich beendet</translation>
    </message>
    <message>
        <source>The update finished successfully. Rebooting device...</source>
        <translation>Das Update wurde erfolgreich beendet. Das Gerät startet neu...</translation>
    </message>
    <message>
        <source>The update did not finish successfully. Disconnect the device and try again.
If this problem persists contact support.</source>
        <translation>Das Update wurde nicht erfolgreich beendet. Trennen Sie das Gerät und versuchen Sie es erneut.
Wenn das Problem bestehen bleibt, wenden Sie sich an den Support.</translation>
    </message>
</context>
<context>
    <name>ZVDeviceView</name>
    <message>
        <source>Update Confirmation</source>
        <translation>Update bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to update this device with the firmware &quot;%1&quot;?</source>
        <translation>Möchten Sie dieses Gerät wirklich mit der Firmware &quot;%1&quot; aktualisieren?</translation>
    </message>
    <message>
        <source>Update refused</source>
        <translation>Update abgelehnt</translation>
    </message>
    <message>
        <source>Open update file...</source>
        <translation>Update-Datei öffnen...</translation>
    </message>
    <message>
        <source>firmware update files (*.upd)</source>
        <translation>Firmware-Update-Dateien (*.upd)</translation>
    </message>
    <message>
        <source>Create RestorePoint failed</source>
        <translation>Wiederherstellungspunkt konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Save or undo any pending changes before creating a RestorePoint.</source>
        <translation>Speichern oder verwerfen Sie alle ausstehenden Änderungen, bevor Sie einen Wiederherstellungspunkt erstellen.</translation>
    </message>
    <message>
        <source>The RestorePoint could not be created.</source>
        <translation>Der Wiederherstellungspunkt konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to load %1 settings from this RestorePoint?</source>
        <translation>Möchten Sie wirklich %1 Einstellungen aus diesem Wiederherstellungspunkt laden?</translation>
    </message>
    <message>
        <source>Warning: The settings are from a different firmware version or even another device!</source>
        <translation>Warnung: Die Einstellungen stammen von einer anderen Firmware-Version oder sogar von einem anderen Gerät!</translation>
    </message>
    <message>
        <source>%1 of them will be skipped: this device does not have them or does not accept their values.</source>
        <translation>%1 davon werden übersprungen: Dieses Gerät hat sie nicht oder nimmt ihre Werte nicht an.</translation>
    </message>
    <message>
        <source>Load RestorePoint data</source>
        <translation>Daten des Wiederherstellungspunkts laden</translation>
    </message>
</context>
<context>
    <name>ZVFirmwareCheck</name>
    <message>
        <source>The downloaded firmware does not match its checksum in the content list. Nothing was written to the device.</source>
        <translation>Die heruntergeladene Firmware stimmt nicht mit ihrer Prüfsumme in der Inhaltsliste überein. Es wurde nichts auf das Gerät geschrieben.</translation>
    </message>
    <message>
        <source>The firmware is made for hardware %1, this device has hardware %2. Nothing was written to the device.</source>
        <translation>Die Firmware ist für Hardware %1 gemacht, dieses Gerät hat Hardware %2. Es wurde nichts auf das Gerät geschrieben.</translation>
    </message>
</context>
<context>
    <name>ZVMessageView</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Progress Indicator</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
</context>
</TS>
