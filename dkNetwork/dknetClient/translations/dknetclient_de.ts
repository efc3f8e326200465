<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
</context>
<context>
    <name>ConnectionDlg</name>
    <message>
        <source>Quenlor Network Connection Configuration</source>
        <translation>Quenlor Network Verbindungseinstellungen</translation>
    </message>
    <message>
        <source>Connection Status</source>
        <translation>Verbindungsstatus</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Treiber</translation>
    </message>
    <message>
        <source>Host Name</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Server Message</source>
        <translation>Servernachricht</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
</context>
<context>
    <name>DKNetDataListModel</name>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>PDF Document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Individuell</translation>
    </message>
    <message>
        <source>Can Cache</source>
        <translation>Speicherbar</translation>
    </message>
    <message>
        <source>Locally Cached Only</source>
        <translation>Nur lokal gespeichert</translation>
    </message>
    <message>
        <source>Is Cached</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Is UpToDate</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Content Type</source>
        <translation>Inhaltstyp</translation>
    </message>
    <message>
        <source>Caching</source>
        <translation>Lokale Kopie</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Last Modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
</context>
<context>
    <name>DKNetDriver</name>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
</context>
<context>
    <name>DKNetMWDriver</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Der Dienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Unknown Error (%1)</source>
        <translation>Unbekannter Fehler (%1)</translation>
    </message>
    <message>
        <source>Operation did not accomplish successfully</source>
        <translation>Der Vorgang wurde nicht erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Not connected.</source>
        <translation>Nicht verbunden.</translation>
    </message>
    <message>
        <source>Client/Server version mismatch.</source>
        <translation>Die Versionen von Client und Server passen nicht zusammen.</translation>
    </message>
    <message>
        <source>Sending email failed</source>
        <translation>Senden der E-Mail fehlgeschlagen</translation>
    </message>
    <message>
        <source>Login already taken</source>
        <translation>Anmeldename bereits vergeben</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>Falsches Passwort</translation>
    </message>
    <message>
        <source>Not Implemented</source>
        <translation>Nicht implementiert</translation>
    </message>
</context>
<context>
    <name>DKNetOnlineContent</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Open local copy...</source>
        <translation>Lokale Kopie öffnen...</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Update and open...</source>
        <translation>Aktualisieren und öffnen...</translation>
    </message>
    <message>
        <source>Open outdated local copy...</source>
        <translation>Veraltete lokale Kopie öffnen...</translation>
    </message>
    <message>
        <source>Delete local copy</source>
        <translation>Lokale Kopie löschen</translation>
    </message>
    <message>
        <source>Download and open...</source>
        <translation>Herunterladen und öffnen...</translation>
    </message>
    <message>
        <source>Update firmware...</source>
        <translation>Firmware aktualisieren...</translation>
    </message>
    <message>
        <source>Open on the fly...</source>
        <translation>Direkt öffnen...</translation>
    </message>
    <message>
        <source>Show Error</source>
        <translation>Fehler anzeigen</translation>
    </message>
</context>
<context>
    <name>DKNetOnlineContentMinimized</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Starting update...</source>
        <translation>Aktualisierung wird gestartet...</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Error :-(</source>
        <translation>Fehler :-(</translation>
    </message>
    <message>
        <source>Update in progress...</source>
        <translation>Aktualisierung läuft...</translation>
    </message>
    <message>
        <source>Features: Governor</source>
        <translation>Funktionen: Governor</translation>
    </message>
    <message>
        <source>
Created: </source>
        <translation>
Erstellt: </translation>
    </message>
    <message>
        <source>
Status: </source>
        <translation>
Status: </translation>
    </message>
    <message>
        <source>Flash to device</source>
        <translation>Auf das Gerät übertragen</translation>
    </message>
</context>
<context>
    <name>DKNetOnlineContentMinimizedWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>You are not logged into the Quenlor Network.</source>
        <translation>Sie sind nicht im Quenlor Network angemeldet.</translation>
    </message>
    <message>
        <source>Features: 
Created: 
Status: </source>
        <translation>Funktionen: 
Erstellt: 
Status: </translation>
    </message>
    <message>
        <source>Flash to device</source>
        <translation>Auf das Gerät übertragen</translation>
    </message>
    <message>
        <source>Update in progress...</source>
        <translation>Aktualisierung läuft...</translation>
    </message>
</context>
<context>
    <name>DKNetUserList</name>
    <message>
        <source>Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>DeviceTypeView</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>UID Descriptor</source>
        <translation>UID-Deskriptor</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>DknFpDataList</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Device Type</source>
        <translation>Gerätetyp</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Programming Mode</source>
        <translation>Programmiermodus</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Last Modification</source>
        <translation>Letzte Änderung</translation>
    </message>
</context>
<context>
    <name>FPDataSelectorWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Connection Warning:</source>
        <translation>Verbindungswarnung:</translation>
    </message>
    <message>
        <source>You are not logged into the Quenlor Network.</source>
        <translation>Sie sind nicht im Quenlor Network angemeldet.</translation>
    </message>
    <message>
        <source>This Factory Programming Data is available for your Device Type:</source>
        <translation>Diese Werksprogrammierdaten sind für Ihren Gerätetyp verfügbar:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>LogonDialog</name>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Sorry,

but you are not connected to the Quenlor Network.
Please try again later.</source>
        <translation>Entschuldigung,

Sie sind nicht mit dem Quenlor Network verbunden.
Bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>Server Message</source>
        <translation>Servernachricht</translation>
    </message>
    <message>
        <source>User logged in</source>
        <translation>Benutzer angemeldet</translation>
    </message>
    <message>
        <source>User logged out</source>
        <translation>Benutzer abgemeldet</translation>
    </message>
    <message>
        <source>Password Recovery started. Please check your mails.</source>
        <translation>Die Passwort-Wiederherstellung wurde gestartet. Bitte prüfen Sie Ihre E-Mails.</translation>
    </message>
    <message>
        <source>Password Recovery started, but sending mail failed. Please contact support.</source>
        <translation>Die Passwort-Wiederherstellung wurde gestartet, aber die E-Mail konnte nicht gesendet werden. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Password Recovery failed (%1). Please contact support.</source>
        <translation>Die Passwort-Wiederherstellung ist fehlgeschlagen (%1). Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Authentication failed! Wrong password or user not activated.</source>
        <translation>Anmeldung fehlgeschlagen! Falsches Passwort oder Benutzer nicht aktiviert.</translation>
    </message>
    <message>
        <source>The passwords don&apos;t match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Your password is too short.</source>
        <translation>Ihr Passwort ist zu kurz.</translation>
    </message>
    <message>
        <source>Password changed successfully.</source>
        <translation>Das Passwort wurde erfolgreich geändert.</translation>
    </message>
    <message>
        <source>Your current password is not correct.</source>
        <translation>Ihr aktuelles Passwort ist nicht korrekt.</translation>
    </message>
    <message>
        <source>Changing Password failed (%1). Please contact support.</source>
        <translation>Das Ändern des Passworts ist fehlgeschlagen (%1). Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Please enter a valid eMail address as Login.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse als Anmeldenamen ein.</translation>
    </message>
    <message>
        <source>Account created. Please check your mails to activate!</source>
        <translation>Das Konto wurde erstellt. Bitte prüfen Sie Ihre E-Mails, um es zu aktivieren!</translation>
    </message>
    <message>
        <source>Account created, but sending mail failed. Please contact support.</source>
        <translation>Das Konto wurde erstellt, aber die E-Mail konnte nicht gesendet werden. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>This login is already in use.</source>
        <translation>Dieser Anmeldename wird bereits verwendet.</translation>
    </message>
    <message>
        <source>Account creation failed (%1). Please contact support.</source>
        <translation>Das Erstellen des Kontos ist fehlgeschlagen (%1). Bitte wenden Sie sich an den Support.</translation>
    </message>
</context>
<context>
    <name>LogonDlg</name>
    <message>
        <source>Quenlor Network Login</source>
        <translation>Quenlor Network Anmeldung</translation>
    </message>
    <message>
        <source>Client:</source>
        <translation>Client:</translation>
    </message>
    <message>
        <source>Driver:</source>
        <translation>Treiber:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Current User:</source>
        <translation>Aktueller Benutzer:</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Login</source>
        <comment>user name</comment>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Recover Password</source>
        <translation>Passwort wiederherstellen</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Create New Account</source>
        <translation>Neues Konto erstellen</translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message>
        <source>Legal Information</source>
        <translation>Rechtliche Hinweise</translation>
    </message>
    <message>
        <source>The Quenlor Network is operated by

Operator Company Name
Street and Number
Postal Code and City
Country</source>
        <translation>Das Quenlor Network wird betrieben von

Name des Betreibers
Straße und Hausnummer
Postleitzahl und Ort
Land</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.example.com/forward.php?target=gtac&amp;amp;lang=en&quot;&gt;General Terms and Conditions&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.example.com/forward.php?target=gtac&amp;amp;lang=de&quot;&gt;Allgemeine Geschäftsbedingungen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Clear entries</source>
        <translation>Einträge löschen</translation>
    </message>
</context>
<context>
    <name>OnlineContentWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Connection Warning:</source>
        <translation>Verbindungswarnung:</translation>
    </message>
    <message>
        <source>You are not logged into the Quenlor Network.</source>
        <translation>Sie sind nicht im Quenlor Network angemeldet.</translation>
    </message>
    <message>
        <source>Create your Quenlor Network account today and get instant access to available online content like manuals, firmware updates and much more.
If you already have a Quenlor Network account login now. </source>
        <translation>Erstellen Sie noch heute Ihr Quenlor Network Konto und erhalten Sie sofort Zugang zu Online-Inhalten wie Anleitungen, Firmware-Aktualisierungen und vielem mehr.
Wenn Sie bereits ein Quenlor Network Konto haben, melden Sie sich jetzt an. </translation>
    </message>
    <message>
        <source>This content is available for your device:</source>
        <translation>Diese Inhalte sind für Ihr Gerät verfügbar:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>QNetworkReply</name>
    <message>
        <source>Operation canceled</source>
        <translation>Operation abgebrochen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 using %2(%3)</source>
        <translation>%1 mit %2(%3)</translation>
    </message>
    <message>
        <source>Unkown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
</context>
</TS>
