<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Autostart</name>
    <message>
        <location filename="../src/core/config/uAutostart.cpp" line="+51"/>
        <source>the entry cannot be removed</source>
        <translation>der Eintrag kann nicht entfernt werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>its folder cannot be made</source>
        <translation>sein Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>BackupFile</name>
    <message>
        <location filename="../src/core/document/uBackupFile.cpp" line="+81"/>
        <source>cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>not enough memory to compress %1</source>
        <translation>nicht genug Speicher, um %1 zu komprimieren</translation>
    </message>
</context>
<context>
    <name>BusyWork</name>
    <message>
        <location filename="../src/gui/common/uBusyWork.cpp" line="+22"/>
        <source>Waiting for %1: another program is writing it...</source>
        <translation>Warte auf %1: ein anderes Programm schreibt die Datei...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reading %1...</source>
        <translation>%1 wird gelesen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Building the list of %1...</source>
        <translation>Die Liste von %1 wird aufgebaut...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Building the list of %1... %2%</source>
        <translation>Die Liste von %1 wird aufgebaut... %2%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing %1...</source>
        <translation>%1 wird geschrieben...</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <location filename="../src/core/document/uStoredWords.cpp" line="+8"/>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Journal</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Idea</source>
        <translation>Idee</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Very High</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <location filename="../src/core/document/uDocumentLayout.cpp" line="+52"/>
        <source>it holds binary data</source>
        <translation>sie enthält Binärdaten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it holds text outside any section</source>
        <translation>sie enthält Text außerhalb jedes Abschnitts</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>it holds the section [%1]</source>
        <translation>sie enthält den Abschnitt [%1]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it holds neither a [%1] nor a [%2] section</source>
        <translation>sie enthält weder einen Abschnitt [%1] noch einen Abschnitt [%2]</translation>
    </message>
    <message>
        <location filename="../src/core/document/uDocumentRows.cpp" line="+461"/>
        <source>%1 is not an Orlimo document: %2</source>
        <translation>%1 ist kein Orlimo-Dokument: %2</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>the file was emptied since it was opened; nothing was written</source>
        <translation>die Datei wurde seit dem Öffnen geleert; es wurde nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <location filename="../src/core/export/uExportFile.cpp" line="+46"/>
        <source>CSV, for spreadsheets</source>
        <translation>CSV, für Tabellenkalkulationen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Markdown</source>
        <translation>Markdown</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HTML page</source>
        <translation>HTML-Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>iCalendar (tasks, projects, journal)</source>
        <translation>iCalendar (Aufgaben, Projekte, Tagebuch)</translation>
    </message>
    <message>
        <location line="+75"/>
        <source>None of the chosen items is a task, project or journal entry: the calendar holds nothing.</source>
        <translation>Keiner der gewählten Einträge ist eine Aufgabe, ein Projekt oder ein Tagebucheintrag: Der Kalender ist leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>None of the chosen items was found: the file holds no item.</source>
        <translation>Keiner der gewählten Einträge wurde gefunden: Die Datei enthält keinen Eintrag.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht vorhanden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the document, its backup or its lock cannot be the target</source>
        <translation>das Dokument, seine Sicherung oder seine Sperrdatei kann nicht das Ziel sein</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cannot write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
</context>
<context>
    <name>FileLock</name>
    <message>
        <location filename="../src/core/storage/uFileLock.cpp" line="+144"/>
        <source>held by another program</source>
        <translation>von einem anderen Programm gehalten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>held by process %1 on %2</source>
        <translation>von Prozess %1 auf %2 gehalten</translation>
    </message>
    <message>
        <location line="+362"/>
        <location line="+64"/>
        <source>a folder named %1 is in the way of the lock file; rename or remove it</source>
        <translation>ein Ordner namens %1 steht der Sperrdatei im Weg; benennen Sie ihn um oder entfernen Sie ihn</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>cannot create the lock file %1: %2</source>
        <translation>die Sperrdatei %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the file is busy: its lock file %1 is gone, but this computer&apos;s view of the shared folder still shows it (a client that caches the folder); try again in a moment</source>
        <translation>die Datei ist belegt: Ihre Sperrdatei %1 ist entfernt, aber dieser Computer sieht sie im freigegebenen Ordner noch (ein Client, der den Ordner zwischenspeichert); versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file is busy (%1); try again in a moment</source>
        <translation>die Datei ist belegt (%1); versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>the lock was taken over (%1) while the file was being written; nothing was written</source>
        <translation>die Sperre wurde während des Schreibens übernommen (%1); es wurde nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>ItemVersions</name>
    <message>
        <location filename="../src/core/views/uItemVersions.cpp" line="+127"/>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>changed here</source>
        <translation>hier geändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>changed in both</source>
        <translation>auf beiden Seiten geändert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>trashed in the copy</source>
        <translation>in der Kopie im Papierkorb</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>removed in the copy</source>
        <translation>in der Kopie entfernt</translation>
    </message>
    <message>
        <location line="+186"/>
        <location line="+13"/>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 kann nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <location filename="../src/core/items/uIdeaRecord.cpp" line="+96"/>
        <source>(project not found)</source>
        <translation>(Projekt nicht gefunden)</translation>
    </message>
    <message>
        <location filename="../src/core/items/uItemWrite.cpp" line="+316"/>
        <source>the item was moved to the trash since you opened it</source>
        <translation>der Eintrag wurde seit dem Öffnen in den Papierkorb verschoben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the item was removed since you opened it</source>
        <translation>der Eintrag wurde seit dem Öffnen entfernt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the item was changed since you opened it</source>
        <translation>der Eintrag wurde seit dem Öffnen geändert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the item was changed by %1 since you opened it</source>
        <translation>der Eintrag wurde seit dem Öffnen von %1 geändert</translation>
    </message>
    <message>
        <location line="+165"/>
        <source>an item needs an id in braces</source>
        <translation>ein Eintrag braucht eine ID in geschweiften Klammern</translation>
    </message>
    <message>
        <location filename="../src/gui/items/uItemFlow.cpp" line="+22"/>
        <source>&quot;%1&quot; is no longer in the document: another user removed it.</source>
        <translation>„%1“ ist nicht mehr im Dokument: Ein anderer Benutzer hat es entfernt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; was removed from the document since you opened it. Store your version again?</source>
        <translation>„%1“ wurde seit dem Öffnen aus dem Dokument entfernt. Ihre Fassung erneut speichern?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another user</source>
        <translation>ein anderer Benutzer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; was changed by %2 since you opened it. Replace their version with yours?</source>
        <translation>„%1“ wurde seit dem Öffnen von %2 geändert. Die Fassung von %2 durch Ihre ersetzen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; was changed by %2 at %3 since you opened it. Replace their version with yours?</source>
        <translation>„%1“ wurde seit dem Öffnen von %2 um %3 geändert. Die Fassung von %2 durch Ihre ersetzen?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&quot;%1&quot; was moved to the trash by another user. Store your version and take it out of the trash?</source>
        <translation>„%1“ wurde von einem anderen Benutzer in den Papierkorb verschoben. Ihre Fassung speichern und aus dem Papierkorb holen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; was moved to the trash by %2 at %3. Store your version and take it out of the trash?</source>
        <translation>„%1“ wurde von %2 um %3 in den Papierkorb verschoben. Ihre Fassung speichern und aus dem Papierkorb holen?</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Cannot save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
</context>
<context>
    <name>KeptBackups</name>
    <message>
        <location filename="../src/core/document/uKeptBackups.cpp" line="+147"/>
        <location line="+23"/>
        <source>cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+22"/>
        <source>cannot copy %1 to %2</source>
        <translation>%1 kann nicht nach %2 kopiert werden</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+19"/>
        <source>The backup %1 cannot be read: %2.</source>
        <translation>Die Sicherung %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>The backup %1 is not a gzip file.</source>
        <translation>Die Sicherung %1 ist keine gzip-Datei.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+33"/>
        <location line="+22"/>
        <source>The backup %1 cannot be expanded into %2: %3.</source>
        <translation>Die Sicherung %1 kann nicht nach %2 entpackt werden: %3.</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>The backup %1 cannot be expanded.</source>
        <translation>Die Sicherung %1 kann nicht entpackt werden.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>The backup %1 expands past %2 MB and is not read.</source>
        <translation>Die Sicherung %1 ergibt entpackt mehr als %2 MB und wird nicht gelesen.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The backup %1 is damaged (%2).</source>
        <translation>Die Sicherung %1 ist beschädigt (%2).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The backup %1 is cut short: it ends before its last byte.</source>
        <translation>Die Sicherung %1 ist unvollständig: Sie endet vor ihrem letzten Byte.</translation>
    </message>
</context>
<context>
    <name>Markup</name>
    <message>
        <location filename="../src/core/markup/uMarkup.cpp" line="+125"/>
        <source>This will link to:</source>
        <translation>Dies verknüpft mit:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 (no item of this document has that id)</source>
        <translation>%1 (kein Eintrag dieses Dokuments hat diese ID)</translation>
    </message>
</context>
<context>
    <name>Opening</name>
    <message>
        <location filename="../src/core/views/uOpenTarget.cpp" line="+40"/>
        <source>There is no address to open.</source>
        <translation>Es gibt keine Adresse zum Öffnen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&quot;%1&quot; is not a web address; only web addresses are opened.</source>
        <translation>„%1“ ist keine Webadresse; nur Webadressen werden geöffnet.</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>&quot;%1&quot; is not one e-mail address.</source>
        <translation>„%1“ ist nicht genau eine E-Mail-Adresse.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>There is no file to open.</source>
        <translation>Es gibt keine Datei zum Öffnen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The file does not exist:
%1</source>
        <translation>Die Datei ist nicht vorhanden:
%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is a folder, not a file:
%1</source>
        <translation>Dies ist ein Ordner, keine Datei:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>This file is a program or a script; opening it may run it:
%1

Open it anyway?</source>
        <translation>Diese Datei ist ein Programm oder ein Skript; beim Öffnen wird sie möglicherweise ausgeführt:
%1

Trotzdem öffnen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open this file?
%1</source>
        <translation>Diese Datei öffnen?
%1</translation>
    </message>
    <message>
        <location filename="../src/gui/common/uOpening.cpp" line="+23"/>
        <source>The system could not open:
%1</source>
        <translation>Das System konnte nicht öffnen:
%1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../src/gui/common/uSeams.cpp" line="+31"/>
        <source>Orlimo Documents (*.Orlimo)</source>
        <translation>Orlimo-Dokumente (*.Orlimo)</translation>
    </message>
    <message>
        <location line="+148"/>
        <location line="+28"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Any File (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../src/gui/common/uWarning.cpp" line="+81"/>
        <location filename="../src/gui/shell/main.cpp" line="+74"/>
        <source>Orlimo</source>
        <translation>Orlimo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 &quot;%2&quot;:
%3</source>
        <translation>%1 „%2“:
%3</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uDLGSettings.cpp" line="+53"/>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>Cannot read</source>
        <translation>Lesen nicht möglich</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+9"/>
        <source>Cannot write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/gui/dialogs/uDLGTimesheet.cpp" line="+67"/>
        <source>%n effort(s) without an end, counted as no time</source>
        <translation>
            <numerusform>%n Aufwand ohne Ende, als keine Zeit gezählt</numerusform>
            <numerusform>%n Aufwände ohne Ende, als keine Zeit gezählt</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/gui/shell/main.cpp" line="-4"/>
        <source>Orlimo is running but did not answer, so nothing was opened. Try again in a moment.</source>
        <translation>Orlimo läuft, hat aber nicht geantwortet; daher wurde nichts geöffnet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>Reminders</name>
    <message>
        <location filename="../src/core/views/uDueItems.cpp" line="+175"/>
        <source>not enough memory to read it</source>
        <translation>nicht genug Speicher zum Lesen</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>%1 project</source>
        <translation>%1 Projekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 projects</source>
        <translation>%1 Projekte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 task</source>
        <translation>%1 Aufgabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 tasks</source>
        <translation>%1 Aufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 due in %2</source>
        <translation>%1 fällig in %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <location filename="../src/gui/common/uSettingWrite.cpp" line="+15"/>
        <source>Cannot write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
</context>
<context>
    <name>TBigIniFile</name>
    <message>
        <location filename="../src/core/storage/uBigIni.cpp" line="+495"/>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>the file holds %1 MB; a document may hold at most %2 MB</source>
        <translation>die Datei umfasst %1 MB; ein Dokument darf höchstens %2 MB umfassen</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>the file is being written by another program (or the share gives only part of it); try again in a moment</source>
        <translation>die Datei wird gerade von einem anderen Programm geschrieben (oder die Freigabe liefert nur einen Teil davon); versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <location line="+490"/>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <location filename="../src/core/storage/uFileErrors.cpp" line="+53"/>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 ist nicht vorhanden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the folder %1 cannot be written (%2)</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>not enough memory to read it</source>
        <translation>nicht genug Speicher zum Lesen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file was changed by another program while it was being written; nothing was written</source>
        <translation>die Datei wurde während des Schreibens von einem anderen Programm geändert; es wurde nichts geschrieben</translation>
    </message>
</context>
<context>
    <name>TColorButton</name>
    <message>
        <location filename="../src/gui/common/uColorButton.cpp" line="+69"/>
        <source>Other...</source>
        <translation>Andere...</translation>
    </message>
</context>
<context>
    <name>TContentsModel</name>
    <message>
        <location filename="../src/gui/editor/uContentsModel.cpp" line="+16"/>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subject</source>
        <translation>Thema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
</context>
<context>
    <name>TEffortList</name>
    <message>
        <location filename="../src/gui/items/uEffortList.cpp" line="+22"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time - Start</source>
        <translation>Zeit - Beginn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Time - End</source>
        <translation>Zeit - Ende</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>no end</source>
        <translation>kein Ende</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
</context>
<context>
    <name>TItemDialog</name>
    <message>
        <location filename="../src/gui/items/uItemDialog.cpp" line="+120"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+143"/>
        <source>Throw away the changes you typed?</source>
        <translation>Ihre Eingaben verwerfen?</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Another user</source>
        <translation>Ein anderer Benutzer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 changed these fields since you opened the item:</source>
        <translation>%1 hat seit dem Öffnen diese Felder geändert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 changed these fields at %2 since you opened the item:</source>
        <translation>%1 hat um %2 seit dem Öffnen diese Felder geändert:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>(removed)</source>
        <translation>(entfernt)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Take Theirs</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Taken</source>
        <translation>Übernommen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Taken (stored on OK)</source>
        <translation>Übernommen (wird mit OK gespeichert)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK asks again while their change to a field would be replaced.</source>
        <translation>OK fragt erneut, solange eine ihrer Änderungen ersetzt würde.</translation>
    </message>
</context>
<context>
    <name>TMarkupEditor</name>
    <message>
        <location filename="../src/core/markup/uMarkup.cpp" line="-104"/>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Italic</source>
        <translation>Kursi&amp;v</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align - &amp;Left</source>
        <translation>Ausrichten - &amp;links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Align - C&amp;enter</source>
        <translation>Ausrichten - &amp;zentriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Align - &amp;Right</source>
        <translation>Ausrichten - &amp;rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Header - 0&amp;1</source>
        <translation>Überschrift - 0&amp;1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Header - 0&amp;2</source>
        <translation>Überschrift - 0&amp;2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Header - 0&amp;3</source>
        <translation>Überschrift - 0&amp;3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Header - 0&amp;4</source>
        <translation>Überschrift - 0&amp;4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Title</source>
        <translation>&amp;Titel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Mono</source>
        <translation>&amp;Festbreite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brea&amp;k</source>
        <translation>&amp;Trennlinie</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Scene</source>
        <translation>&amp;Szene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quote</source>
        <translation>&amp;Zitat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;peech</source>
        <translation>&amp;Rede</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Thought</source>
        <translation>&amp;Gedanke</translation>
    </message>
    <message>
        <location filename="../src/gui/items/uMarkupEditor.cpp" line="+72"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Create Link</source>
        <translation>Verknüpfung erstellen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Align</source>
        <translation>Aus&amp;richten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Headings</source>
        <translation>Ü&amp;berschriften</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Others</source>
        <translation>&amp;Weitere</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
</context>
<context>
    <name>TRibbon</name>
    <message>
        <location filename="../src/gui/editor/uRibbon.cpp" line="+58"/>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>TSafeFileWrite</name>
    <message>
        <location filename="../src/core/storage/uSharedFile.cpp" line="+408"/>
        <source>the file does not hold what was written (%1); another program may have replaced it</source>
        <translation>die Datei enthält nicht, was geschrieben wurde (%1); ein anderes Programm hat sie möglicherweise ersetzt</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 bytes instead of %2</source>
        <translation>%1 Bytes statt %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>other bytes</source>
        <translation>andere Bytes</translation>
    </message>
</context>
<context>
    <name>TScrapList</name>
    <message>
        <location filename="../src/gui/items/uScrapList.cpp" line="+23"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brain Storm</source>
        <translation>Brainstorming</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Subject</source>
        <translation>Thema</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+29"/>
        <source>Scrap</source>
        <translation>Schnipsel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thought</source>
        <translation>Gedanke</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Orlimo :: Thought</source>
        <translation>Orlimo :: Gedanke</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+29"/>
        <source>Orlimo :: Idea :: Thought</source>
        <translation>Orlimo :: Idee :: Gedanke</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The Thought dialog will now show until you press &quot;Cancel&quot; to stop the brain storm!
<byte value="xd"/>Do you wish to proceed?</source>
        <translation>Der Gedanken-Dialog erscheint jetzt immer wieder, bis Sie „Abbrechen“ drücken, um das Brainstorming zu beenden!
<byte value="xd"/>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source> - Thoughts Added!</source>
        <translation> Gedanken hinzugefügt!</translation>
    </message>
</context>
<context>
    <name>TTaskPages</name>
    <message>
        <location filename="../src/gui/items/uTaskPages.ui" line="+7"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title : </source>
        <translation>Titel : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a title for your task (Required)</source>
        <translation>Geben Sie einen Titel für Ihre Aufgabe ein (Pflichtfeld)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author : </source>
        <translation>Autor : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the author of the task here</source>
        <translation>Geben Sie hier den Autor der Aufgabe ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject : </source>
        <translation>Thema : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter, or select, a subject</source>
        <translation>Thema eingeben oder auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary : </source>
        <translation>Zusammenfassung : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a summary for the task here</source>
        <translation>Geben Sie hier eine Zusammenfassung der Aufgabe ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder : </source>
        <translation>Ordner : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter, or select, a folder</source>
        <translation>Ordner eingeben oder auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tags : </source>
        <translation>Schlagwörter : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comma-separated tags, in upper case</source>
        <translation>Schlagwörter durch Kommas getrennt, in Großbuchstaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose tags</source>
        <translation>Schlagwörter wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Dates</source>
        <translation>Termine</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start Date : </source>
        <translation>Beginn am : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Due Date : </source>
        <translation>Fällig am : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completed Date : </source>
        <translation>Erledigt am : </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Priority and Progress</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status : </source>
        <translation>Status : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed ? </source>
        <translation>Erledigt ? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority : </source>
        <translation>Priorität : </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress : </source>
        <translation>Fortschritt : </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> 0%</source>
        <translation> 0%</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress Options : </source>
        <translation>Fortschrittsoptionen : </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Billing</source>
        <translation>Abrechnung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hourly Charge : </source>
        <translation>Stundensatz : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Effort Cost : </source>
        <translation>Aufwandskosten : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Effort Time : </source>
        <translation>Aufwandszeit : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notes : </source>
        <translation>Notizen : </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background Color : </source>
        <translation>Hintergrundfarbe : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Foreground Color : </source>
        <translation>Textfarbe : </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Admin</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created By : </source>
        <translation>Erstellt von : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created Date : </source>
        <translation>Erstellt am : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified By : </source>
        <translation>Geändert von : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified Date : </source>
        <translation>Geändert am : </translation>
    </message>
    <message>
        <location filename="../src/gui/items/uTaskPages.cpp" line="+55"/>
        <source>Complete Based on Progress Slider</source>
        <translation>Erledigt laut Fortschrittsregler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Progress and Completion Based on Sub-Tasks</source>
        <translation>Fortschritt und Erledigt aus den Unteraufgaben setzen</translation>
    </message>
</context>
<context>
    <name>TTrash</name>
    <message>
        <location filename="../src/core/views/uTrash.cpp" line="+29"/>
        <source>the file does not exist</source>
        <translation>die Datei ist nicht vorhanden</translation>
    </message>
</context>
<context>
    <name>TfrmAsk</name>
    <message>
        <location filename="../src/gui/common/uAsk.ui" line="+14"/>
        <source>Orlimo</source>
        <translation>Orlimo</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../src/gui/common/uAsk.cpp" line="+87"/>
        <source>Its task goes with it.</source>
        <translation>Seine Aufgabe wird mit verschoben.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Its %1 tasks go with it.</source>
        <translation>Seine %1 Aufgaben werden mit verschoben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The task of &quot;%1&quot; goes with it.</source>
        <translation>Die Aufgabe von „%1“ wird mit verschoben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 tasks of &quot;%2&quot; go with it.</source>
        <translation>Die %1 Aufgaben von „%2“ werden mit verschoben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 tasks of their projects go with them.</source>
        <translation>%1 Aufgaben ihrer Projekte werden mit verschoben.</translation>
    </message>
</context>
<context>
    <name>TfrmDLGAbout</name>
    <message>
        <location filename="../src/gui/dialogs/uDLGAbout.ui" line="+14"/>
        <location line="+12"/>
        <location filename="../src/gui/dialogs/uDLGAbout.cpp" line="+88"/>
        <source>About Orlimo</source>
        <translation>Über Orlimo</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Orlimo is a personal organiser that lives in the notification area. It keeps notes, ideas, tasks, projects, lists and journal entries in documents: plain text files that are opened only while a command reads or writes them, so a small team can share one from a network folder. Every load and save leaves a compressed copy beside the document.</source>
        <translation>Orlimo ist ein persönlicher Organizer, der im Infobereich wohnt. Er verwahrt Notizen, Ideen, Aufgaben, Projekte, Listen und Tagebucheinträge in Dokumenten: einfachen Textdateien, die nur geöffnet sind, während ein Befehl sie liest oder schreibt, sodass ein kleines Team eines aus einem Netzwerkordner gemeinsam nutzen kann. Jedes Laden und Speichern hinterlässt eine komprimierte Kopie neben dem Dokument.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Orlimo is provided as it is, without any warranty.</source>
        <translation>Orlimo wird so bereitgestellt, wie es ist, ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Orlimo is built on these libraries. Thanks to everyone who makes them. Click a name to open its web site.</source>
        <translation>Orlimo baut auf diesen Bibliotheken auf. Danke an alle, die sie entwickeln. Klicken Sie auf einen Namen, um die Website zu öffnen.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Tell us what you like, what you miss and what goes wrong. The message opens in your e-mail program, where you can read it once more before you send it.</source>
        <translation>Sagen Sie uns, was Ihnen gefällt, was Ihnen fehlt und was schiefgeht. Die Nachricht öffnet sich in Ihrem E-Mail-Programm, wo Sie sie vor dem Senden noch einmal lesen können.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Feedback on Orlimo   </source>
        <translation>Rückmeldung zu Orlimo   </translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+3"/>
        <source>Enter your additional subject here</source>
        <translation>Geben Sie hier Ihren zusätzlichen Betreff ein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Message : </source>
        <translation>Nachricht : </translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Send Message using default E-Mail handler</source>
        <translation>Nachricht mit dem Standard-E-Mail-Programm senden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Orlimo on the web:</source>
        <translation>Orlimo im Web:</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Current Application Version : </source>
        <translation>Installierte Version : </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Internet Version : </source>
        <translation>Internet-Version : </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Direct Download URL : </source>
        <translation>Direkter Download-Link : </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open the direct download address in the web browser</source>
        <translation>Den direkten Download-Link im Webbrowser öffnen</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+30"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Application Website : </source>
        <translation>Website des Programms : </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Open the application&apos;s web site in the web browser</source>
        <translation>Die Website des Programms im Webbrowser öffnen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Release Notes : </source>
        <translation>Versionshinweise : </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Click the &quot;Check for new Version&quot; Button to check on the internet for a new version of this software, release notes will appear here and if the version number differs the &quot;Internet Version&quot; will change to red, and the Download Button will enable.</source>
        <translation>Klicken Sie auf „Nach neuer Version suchen“, um im Internet nach einer neuen Version dieses Programms zu suchen. Die Versionshinweise erscheinen hier; weicht die Versionsnummer ab, wird die „Internet-Version“ rot und die Download-Schaltfläche aktiv.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Check for New Version</source>
        <translation>Nach neuer Version suchen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Go to Download Page  </source>
        <translation>Zur Download-Seite  </translation>
    </message>
    <message>
        <location line="+27"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/core/update/uProgramInfo.cpp" line="+24"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Product Version</source>
        <translation>Produktversion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Orlimo, a personal organiser</source>
        <translation>Orlimo, ein persönlicher Organizer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Notes, ideas, tasks, projects, lists and journal entries in documents a small team can share</source>
        <translation>Notizen, Ideen, Aufgaben, Projekte, Listen und Tagebucheinträge in Dokumenten, die ein kleines Team gemeinsam nutzen kann</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Copyright (C) the Orlimo developers</source>
        <translation>Copyright (C) die Orlimo-Entwickler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Username</source>
        <translation>Aktueller Benutzername</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Computer Name</source>
        <translation>Computername</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>GNU Lesser General Public License, version 3</source>
        <translation>GNU Lesser General Public License, Version 3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>GNU General Public License, version 3</source>
        <translation>GNU General Public License, Version 3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>zlib licence</source>
        <translation>zlib-Lizenz</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uDLGAbout.cpp" line="-49"/>
        <source>About Orlimo </source>
        <translation>Über Orlimo </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Web site: %1</source>
        <translation>Website: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No web site is set (&quot;%1&quot; in the section &quot;%2&quot; of Orlimo.cfg).</source>
        <translation>Es ist keine Website eingestellt („%1“ im Abschnitt „%2“ von Orlimo.cfg).</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Application Details</source>
        <translation>Programmdetails</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>With Thanks</source>
        <translation>Mit Dank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+88"/>
        <location line="+30"/>
        <location line="+21"/>
        <source>Orlimo</source>
        <translation>Orlimo</translation>
    </message>
    <message>
        <location line="-51"/>
        <source>No feedback address is set. Set &quot;%1&quot; in the section &quot;%2&quot; of Orlimo.cfg to the address feedback goes to.</source>
        <translation>Es ist keine Adresse für Rückmeldungen eingestellt. Setzen Sie „%1“ im Abschnitt „%2“ von Orlimo.cfg auf die Adresse, an die Rückmeldungen gehen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Orlimo Feedback_</source>
        <translation>Orlimo Feedback_</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>The application&apos;s web page: %1</source>
        <translation>Die Webseite des Programms: %1</translation>
    </message>
</context>
<context>
    <name>TfrmDLGDisplayNote</name>
    <message>
        <location filename="../src/gui/browser/uDLGDisplayNote.ui" line="+9"/>
        <source>Note Browser</source>
        <translation>Notizbrowser</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Items shown, newest first: choose one and press Go</source>
        <translation>Angezeigte Einträge, neueste zuerst: einen wählen und „Los“ drücken</translation>
    </message>
    <message>
        <location line="+28"/>
        <location filename="../src/gui/browser/uDLGDisplayNote.cpp" line="+144"/>
        <source>Linked from :</source>
        <translation>Verknüpft von :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Notes and ideas that link to this item: click one to show it</source>
        <translation>Notizen und Ideen, die auf diesen Eintrag verweisen: zum Anzeigen anklicken</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Go</source>
        <translation>&amp;Los</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Home</source>
        <translation>&amp;Anfang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F4</source>
        <translation>Ctrl+F4</translation>
    </message>
    <message>
        <location filename="../src/gui/browser/uDLGDisplayNote.cpp" line="-59"/>
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>That &quot;Note/Idea&quot; doesn&apos;t seem to exist!</source>
        <translation>Diese „Notiz/Idee“ scheint es nicht zu geben!</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Linked from : no note or idea links here</source>
        <translation>Verknüpft von : keine Notiz oder Idee verweist hierher</translation>
    </message>
</context>
<context>
    <name>TfrmDLGEffort</name>
    <message>
        <location filename="../src/gui/items/uDLGEffort.ui" line="+6"/>
        <source>Orlimo :: To-Do :: Effort</source>
        <translation>Orlimo :: Aufgabe :: Aufwand</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Title : </source>
        <translation>Titel : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a title.  (Required)</source>
        <translation>Titel eingeben.  (Pflichtfeld)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date : </source>
        <translation>Datum : </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time - Start : </source>
        <translation>Zeit - Beginn : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When the effort started</source>
        <translation>Wann der Aufwand begann</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Time - End : </source>
        <translation>Zeit - Ende : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no end yet</source>
        <translation>noch kein Ende</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>When the effort ended; leave it empty while it goes on</source>
        <translation>Wann der Aufwand endete; leer lassen, solange er andauert</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Summary : </source>
        <translation>Zusammenfassung : </translation>
    </message>
</context>
<context>
    <name>TfrmDLGExport</name>
    <message>
        <location filename="../src/gui/dialogs/uDLGExport.ui" line="+8"/>
        <source>Orlimo :: Export To</source>
        <translation>Orlimo :: Exportieren nach</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Format : </source>
        <translation>&amp;Format : </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>F&amp;ile : </source>
        <translation>&amp;Datei : </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Browse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Items</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Every item of the document</source>
        <translation>&amp;Alle Einträge des Dokuments</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The items the &amp;list shows</source>
        <translation>Die Einträge, die die &amp;Liste zeigt</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The &amp;selected items</source>
        <translation>Die aus&amp;gewählten Einträge</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Leave out the items in the &amp;trash</source>
        <translation>Einträge im &amp;Papierkorb auslassen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uDLGExport.cpp" line="+52"/>
        <source>The items the &amp;list shows (%1)</source>
        <translation>Die Einträge, die die &amp;Liste zeigt (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The &amp;selected items (%1)</source>
        <translation>Die aus&amp;gewählten Einträge (%1)</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Export To</source>
        <translation>Exportieren nach</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cannot read</source>
        <translation>Lesen nicht möglich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cannot export to</source>
        <translation>Export nicht möglich nach</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+22"/>
        <source>Orlimo</source>
        <translation>Orlimo</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>&quot;%1&quot; already exists.
Replace it?</source>
        <translation>„%1“ ist bereits vorhanden.
Ersetzen?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&quot;%1&quot; is the document itself, its backup or its lock: choose another file for the export.</source>
        <translation>„%1“ ist das Dokument selbst, seine Sicherung oder seine Sperrdatei: Wählen Sie eine andere Datei für den Export.</translation>
    </message>
</context>
<context>
    <name>TfrmDLGIdea</name>
    <message>
        <location filename="../src/gui/items/uDLGIdea.ui" line="+6"/>
        <source>Orlimo :: Idea Editor</source>
        <translation>Orlimo :: Idee bearbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Complete : </source>
        <translation>Erledigt : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed ? </source>
        <translation>Erledigt ? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title : </source>
        <translation>Titel : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a title for your idea (Required)</source>
        <translation>Geben Sie einen Titel für Ihre Idee ein (Pflichtfeld)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author : </source>
        <translation>Autor : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the author of the idea here</source>
        <translation>Geben Sie hier den Autor der Idee ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject : </source>
        <translation>Thema : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter, or select, a subject</source>
        <translation>Thema eingeben oder auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary : </source>
        <translation>Zusammenfassung : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a summary for the idea here</source>
        <translation>Geben Sie hier eine Zusammenfassung der Idee ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder : </source>
        <translation>Ordner : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter, or select, a folder</source>
        <translation>Ordner eingeben oder auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tags : </source>
        <translation>Schlagwörter : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comma-separated tags, in upper case</source>
        <translation>Schlagwörter durch Kommas getrennt, in Großbuchstaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+28"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Choose tags</source>
        <translation>Schlagwörter wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated URL : </source>
        <translation>Zugehörige URL : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If there is an associated URL, enter here.</source>
        <translation>Falls es eine zugehörige URL gibt, hier eingeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the address</source>
        <translation>Die Adresse öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated E-Mail : </source>
        <translation>Zugehörige E-Mail : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If there is an associated E-Mail, enter here.</source>
        <translation>Falls es eine zugehörige E-Mail gibt, hier eingeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write an e-mail to the address</source>
        <translation>Eine E-Mail an die Adresse schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Goal : </source>
        <translation>Ziel : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the goal of the idea here</source>
        <translation>Geben Sie hier das Ziel der Idee ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Platform : </source>
        <translation>Plattform : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On what platform is the idea to be for</source>
        <translation>Für welche Plattform die Idee gedacht ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Development Platform : </source>
        <translation>Entwicklungsplattform : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On what platform is the idea to be developed</source>
        <translation>Auf welcher Plattform die Idee entwickelt werden soll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assignment : </source>
        <translation>Zuständig : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Who will be assigned to fulfil this idea</source>
        <translation>Wer mit der Umsetzung dieser Idee betraut wird</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Assign to Project : </source>
        <translation>Projekt zuordnen : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project this idea belongs to</source>
        <translation>Das Projekt, zu dem diese Idee gehört</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click to clear</source>
        <translation>Zum Leeren klicken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type to narrow the projects</source>
        <translation>Tippen, um die Projekte einzugrenzen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background Color : </source>
        <translation>Hintergrundfarbe : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Foreground Color : </source>
        <translation>Textfarbe : </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Admin</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created By : </source>
        <translation>Erstellt von : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created Date : </source>
        <translation>Erstellt am : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified By : </source>
        <translation>Geändert von : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified Date : </source>
        <translation>Geändert am : </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Thoughts</source>
        <translation>Gedanken</translation>
    </message>
</context>
<context>
    <name>TfrmDLGJournal</name>
    <message>
        <location filename="../src/gui/items/uDLGJournal.ui" line="+6"/>
        <source>Orlimo :: Journal Editor</source>
        <translation>Orlimo :: Tagebucheintrag bearbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title : </source>
        <translation>Titel : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a title for your journal entry (Required)</source>
        <translation>Geben Sie einen Titel für Ihren Tagebucheintrag ein (Pflichtfeld)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author : </source>
        <translation>Autor : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the author of the journal entry here</source>
        <translation>Geben Sie hier den Autor des Tagebucheintrags ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject : </source>
        <translation>Thema : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter, or select, a subject</source>
        <translation>Thema eingeben oder auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary : </source>
        <translation>Zusammenfassung : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a summary for the journal entry here</source>
        <translation>Geben Sie hier eine Zusammenfassung des Tagebucheintrags ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder : </source>
        <translation>Ordner : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter, or select, a folder</source>
        <translation>Ordner eingeben oder auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tags : </source>
        <translation>Schlagwörter : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comma-separated tags, in upper case</source>
        <translation>Schlagwörter durch Kommas getrennt, in Großbuchstaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+20"/>
        <location line="+6"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Choose tags</source>
        <translation>Schlagwörter wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated URL : </source>
        <translation>Zugehörige URL : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If there is an associated URL, enter here.</source>
        <translation>Falls es eine zugehörige URL gibt, hier eingeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the address</source>
        <translation>Die Adresse öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated E-Mail : </source>
        <translation>Zugehörige E-Mail : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If there is an associated E-Mail, enter here.</source>
        <translation>Falls es eine zugehörige E-Mail gibt, hier eingeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write an e-mail to the address</source>
        <translation>Eine E-Mail an die Adresse schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Entry Date : </source>
        <translation>Eintragsdatum : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The day the entry is about</source>
        <translation>Der Tag, um den es im Eintrag geht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Entry Time : </source>
        <translation>Eintragszeit : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The time the entry is about</source>
        <translation>Die Uhrzeit, um die es im Eintrag geht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background Color : </source>
        <translation>Hintergrundfarbe : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Foreground Color : </source>
        <translation>Textfarbe : </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Admin</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created By : </source>
        <translation>Erstellt von : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created Date : </source>
        <translation>Erstellt am : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified By : </source>
        <translation>Geändert von : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified Date : </source>
        <translation>Geändert am : </translation>
    </message>
</context>
<context>
    <name>TfrmDLGLink</name>
    <message>
        <location filename="../src/gui/dialogs/uDLGMakeLink.ui" line="+8"/>
        <source>Orlimo :: Note :: Create Link</source>
        <translation>Orlimo :: Notiz :: Verknüpfung erstellen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Filter : </source>
        <translation>Filter : </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type to narrow the list</source>
        <translation>Tippen, um die Liste einzugrenzen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Select Note : </source>
        <translation>Notiz auswählen : </translation>
    </message>
</context>
<context>
    <name>TfrmDLGList</name>
    <message>
        <location filename="../src/gui/items/uDLGList.ui" line="+6"/>
        <source>Orlimo :: List Editor</source>
        <translation>Orlimo :: Liste bearbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Status : </source>
        <translation>Status : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed ? </source>
        <translation>Erledigt ? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title : </source>
        <translation>Titel : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a title for your list. (Required)</source>
        <translation>Geben Sie einen Titel für Ihre Liste ein. (Pflichtfeld)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Priority : </source>
        <translation>Priorität : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slide to set the priority</source>
        <translation>Zum Festlegen der Priorität schieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the priority</source>
        <translation>Priorität wählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Author : </source>
        <translation>Autor : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the author of the list here</source>
        <translation>Geben Sie hier den Autor der Liste ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject : </source>
        <translation>Thema : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter, or select, a subject</source>
        <translation>Thema eingeben oder auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary : </source>
        <translation>Zusammenfassung : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a summary for the list here</source>
        <translation>Geben Sie hier eine Zusammenfassung der Liste ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder : </source>
        <translation>Ordner : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter, or select, a folder</source>
        <translation>Ordner eingeben oder auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tags : </source>
        <translation>Schlagwörter : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comma-separated tags, in upper case</source>
        <translation>Schlagwörter durch Kommas getrennt, in Großbuchstaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose tags</source>
        <translation>Schlagwörter wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background Color : </source>
        <translation>Hintergrundfarbe : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Foreground Color : </source>
        <translation>Textfarbe : </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Admin</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created By : </source>
        <translation>Erstellt von : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created Date : </source>
        <translation>Erstellt am : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified By : </source>
        <translation>Geändert von : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified Date : </source>
        <translation>Geändert am : </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add an item</source>
        <translation>Einen Listeneintrag hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the selected item</source>
        <translation>Den ausgewählten Listeneintrag bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected items</source>
        <translation>Die ausgewählten Einträge löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the addresses of the selected items</source>
        <translation>Die Adressen der ausgewählten Einträge öffnen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Item</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Associated URL</source>
        <translation>Zugehörige URL</translation>
    </message>
    <message>
        <location filename="../src/gui/items/uDLGList.cpp" line="+153"/>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Are you sure, depending on selection this could open a lot of windows?</source>
        <translation>Sind Sie sicher? Je nach Auswahl können sich dabei viele Fenster öffnen.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>
… and %1 more</source>
        <translation>
… und %1 weitere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Only web addresses (http, https) are opened. Not opened:

</source>
        <translation>Nur Webadressen (http, https) werden geöffnet. Nicht geöffnet:

</translation>
    </message>
</context>
<context>
    <name>TfrmDLGListEdit</name>
    <message>
        <location filename="../src/gui/items/uDLGListEdit.ui" line="+6"/>
        <source>Orlimo :: List :: Item Editor</source>
        <translation>Orlimo :: Liste :: Eintrag bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status : </source>
        <translation>Status : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Complete ? </source>
        <translation>Erledigt ? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name / Title : </source>
        <translation>Name / Titel : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter Item Name</source>
        <translation>Namen des Eintrags eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>URL : </source>
        <translation>URL : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter the associated URL</source>
        <translation>Zugehörige URL eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the address</source>
        <translation>Die Adresse öffnen</translation>
    </message>
</context>
<context>
    <name>TfrmDLGNote</name>
    <message>
        <location filename="../src/gui/items/uDLGNote.ui" line="+6"/>
        <source>Orlimo :: Note Editor</source>
        <translation>Orlimo :: Notiz bearbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title : </source>
        <translation>Titel : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a title for your note (Required)</source>
        <translation>Geben Sie einen Titel für Ihre Notiz ein (Pflichtfeld)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author : </source>
        <translation>Autor : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the author of the note here</source>
        <translation>Geben Sie hier den Autor der Notiz ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject : </source>
        <translation>Thema : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter, or select, a subject</source>
        <translation>Thema eingeben oder auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary : </source>
        <translation>Zusammenfassung : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a summary for the note here</source>
        <translation>Geben Sie hier eine Zusammenfassung der Notiz ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder : </source>
        <translation>Ordner : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter, or select, a folder</source>
        <translation>Ordner eingeben oder auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tags : </source>
        <translation>Schlagwörter : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comma-separated tags, in upper case</source>
        <translation>Schlagwörter durch Kommas getrennt, in Großbuchstaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose tags</source>
        <translation>Schlagwörter wählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated URL : </source>
        <translation>Zugehörige URL : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If there is an associated URL, enter here.</source>
        <translation>Falls es eine zugehörige URL gibt, hier eingeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open the address</source>
        <translation>Die Adresse öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Associated E-Mail : </source>
        <translation>Zugehörige E-Mail : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>If there is an associated E-Mail, enter here.</source>
        <translation>Falls es eine zugehörige E-Mail gibt, hier eingeben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write an e-mail to the address</source>
        <translation>Eine E-Mail an die Adresse schreiben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Scraps</source>
        <translation>Schnipsel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Background Color : </source>
        <translation>Hintergrundfarbe : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Foreground Color : </source>
        <translation>Textfarbe : </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Admin</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created By : </source>
        <translation>Erstellt von : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Created Date : </source>
        <translation>Erstellt am : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified By : </source>
        <translation>Geändert von : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Modified Date : </source>
        <translation>Geändert am : </translation>
    </message>
</context>
<context>
    <name>TfrmDLGProject</name>
    <message>
        <location filename="../src/gui/items/uDLGProject.ui" line="+6"/>
        <source>Orlimo :: Project Editor</source>
        <translation>Orlimo :: Projekt bearbeiten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Project Sub-Tasks</source>
        <translation>Projektaufgaben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a project task</source>
        <translation>Eine Projektaufgabe hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the selected project task</source>
        <translation>Die ausgewählte Projektaufgabe bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected project tasks</source>
        <translation>Die ausgewählten Projektaufgaben löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set progress and completion from the project tasks</source>
        <translation>Fortschritt und Erledigt aus den Projektaufgaben setzen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+23"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+23"/>
        <source>Subject</source>
        <translation>Thema</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+21"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+22"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="-21"/>
        <location line="+22"/>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Related Ideas</source>
        <translation>Zugehörige Ideen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit the selected idea</source>
        <translation>Die ausgewählte Idee bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh the related ideas</source>
        <translation>Die zugehörigen Ideen aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add a related idea</source>
        <translation>Eine zugehörige Idee hinzufügen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Project Wide Efforts</source>
        <translation>Projektweite Aufwände</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Project Scraps</source>
        <translation>Projektschnipsel</translation>
    </message>
    <message>
        <location filename="../src/gui/items/uDLGProject.cpp" line="+40"/>
        <source>Enter a title for your project (Required)</source>
        <translation>Geben Sie einen Titel für Ihr Projekt ein (Pflichtfeld)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Enter the author of the project here</source>
        <translation>Geben Sie hier den Autor des Projekts ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a summary for the project here</source>
        <translation>Geben Sie hier eine Zusammenfassung des Projekts ein</translation>
    </message>
    <message>
        <location line="+307"/>
        <source>Delete the task &quot;%1&quot; for good?</source>
        <translation>Die Aufgabe „%1“ endgültig löschen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 tasks for good?</source>
        <translation>%1 Aufgaben endgültig löschen?</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+86"/>
        <source>Cannot save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Throw away the changes you typed in the project&apos;s own fields? The tasks and ideas you added, changed or deleted are stored already and stay.</source>
        <translation>Die Änderungen in den eigenen Feldern des Projekts verwerfen? Die Aufgaben und Ideen, die Sie hinzugefügt, geändert oder gelöscht haben, sind bereits gespeichert und bleiben.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Discard the project and its task?</source>
        <translation>Das Projekt und seine Aufgabe verwerfen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Discard the project and its %1 tasks?</source>
        <translation>Das Projekt und seine %1 Aufgaben verwerfen?</translation>
    </message>
</context>
<context>
    <name>TfrmDLGProperties</name>
    <message>
        <location filename="../src/gui/dialogs/uDLGProperties.ui" line="+6"/>
        <source>Orlimo :: Properties</source>
        <translation>Orlimo :: Eigenschaften</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Title : </source>
        <translation>Titel : </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter a title for your file</source>
        <translation>Geben Sie einen Titel für Ihre Datei ein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Author : </source>
        <translation>Autor : </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter the author of the file here</source>
        <translation>Geben Sie hier den Autor der Datei ein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Summary : </source>
        <translation>Zusammenfassung : </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Enter a brief summary for the file here</source>
        <translation>Geben Sie hier eine kurze Zusammenfassung der Datei ein</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Category : </source>
        <translation>Kategorie : </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select or enter a category for the file</source>
        <translation>Wählen Sie eine Kategorie für die Datei oder geben Sie eine ein</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Sub-Category : </source>
        <translation>Unterkategorie : </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Select or enter a sub-category for the file</source>
        <translation>Wählen Sie eine Unterkategorie für die Datei oder geben Sie eine ein</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Display Note On Open : </source>
        <translation>Notiz beim Öffnen zeigen : </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Click to clear</source>
        <translation>Zum Leeren klicken</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Admin</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Created Date : </source>
        <translation>Erstellt am : </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Created By : </source>
        <translation>Erstellt von : </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Modified Date : </source>
        <translation>Geändert am : </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Modified By : </source>
        <translation>Geändert von : </translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Accessed List : </source>
        <translation>Zugriffe : </translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uDLGProperties.cpp" line="+127"/>
        <source>Cannot save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
</context>
<context>
    <name>TfrmDLGScrap</name>
    <message>
        <location filename="../src/gui/dialogs/uDLGScrap.ui" line="+8"/>
        <source>Orlimo :: Note :: Scrap</source>
        <translation>Orlimo :: Notiz :: Schnipsel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Title : </source>
        <translation>Titel : </translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Enter a title (Required)</source>
        <translation>Titel eingeben (Pflichtfeld)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Author : </source>
        <translation>Autor : </translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <source>Enter an author</source>
        <translation>Autor eingeben</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Subject : </source>
        <translation>Thema : </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Enter, or select, a subject</source>
        <translation>Thema eingeben oder auswählen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location filename="../src/gui/dialogs/uDLGScrap.cpp" line="+43"/>
        <source>Scrap : </source>
        <translation>Schnipsel : </translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uDLGScrap.cpp" line="+0"/>
        <source>Thought : </source>
        <translation>Gedanke : </translation>
    </message>
</context>
<context>
    <name>TfrmDLGSettings</name>
    <message>
        <location filename="../src/gui/dialogs/uDLGSettings.ui" line="+6"/>
        <source>Orlimo :: Settings</source>
        <translation>Orlimo :: Einstellungen</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../src/gui/dialogs/uDLGSettings.cpp" line="-157"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>View : </source>
        <translation>Ansicht : </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Task Related</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+107"/>
        <source>Progress Options : </source>
        <translation>Fortschrittsoptionen : </translation>
    </message>
    <message>
        <location line="-91"/>
        <location filename="../src/gui/dialogs/uDLGSettings.cpp" line="+4"/>
        <source>Recent Files</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add documents to the list.</source>
        <translation>Dokumente zur Liste hinzufügen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected entries.</source>
        <translation>Die ausgewählten Einträge entfernen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove all entries.</source>
        <translation>Alle Einträge entfernen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove Missing</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the entries whose file no longer exists.</source>
        <translation>Die Einträge entfernen, deren Datei nicht mehr vorhanden ist.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../src/gui/dialogs/uDLGSettings.cpp" line="-3"/>
        <source>Defaults</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Author : </source>
        <translation>Autor : </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Enter a default author.</source>
        <translation>Geben Sie einen Standardautor ein.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Project Related</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <location line="+25"/>
        <location filename="../src/gui/dialogs/uDLGSettings.cpp" line="+4"/>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remind me of tasks and projects due</source>
        <translation>An fällige Aufgaben und Projekte erinnern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every five minutes the tray looks through the recent documents for unfinished tasks and projects due by today, tells of each once a day and lists them under &quot;Due...&quot; in its menu.</source>
        <translation>Alle fünf Minuten durchsucht das Programm im Infobereich die zuletzt verwendeten Dokumente nach offenen Aufgaben und Projekten, die bis heute fällig sind, meldet jede einmal am Tag und listet sie in seinem Menü unter „Fällig...“ auf.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location filename="../src/gui/dialogs/uDLGSettings.cpp" line="+1"/>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start Orlimo when I log in</source>
        <translation>Orlimo bei der Anmeldung starten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writes an entry into the desktop&apos;s autostart folder that starts this program in the notification area when you log in.</source>
        <translation>Schreibt einen Eintrag in den Autostart-Ordner des Desktops, der dieses Programm bei der Anmeldung im Infobereich startet.</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uDLGSettings.cpp" line="-4"/>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>View Filter</source>
        <translation>Filter anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View Quick Search Bar</source>
        <translation>Schnellsuchleiste anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Completion on Progress Slider</source>
        <translation>Erledigt laut Fortschrittsregler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Progress on Sub-Tasks</source>
        <translation>Fortschritt aus Unteraufgaben setzen</translation>
    </message>
</context>
<context>
    <name>TfrmDLGStyle</name>
    <message>
        <location filename="../src/gui/editor/uDLGStyle.ui" line="+6"/>
        <source>Set Entry Style</source>
        <translation>Stil des Eintrags festlegen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Background Color : </source>
        <translation>Hintergrundfarbe : </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Foreground Color : </source>
        <translation>Textfarbe : </translation>
    </message>
</context>
<context>
    <name>TfrmDLGSubTask</name>
    <message>
        <location filename="../src/gui/items/uDLGSubTask.ui" line="+6"/>
        <source>Orlimo :: To-Do :: SubTask</source>
        <translation>Orlimo :: Aufgabe :: Unteraufgabe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status : </source>
        <translation>Status : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Completed ? </source>
        <translation>Erledigt ? </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title : </source>
        <translation>Titel : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter a title for your task (Required)</source>
        <translation>Geben Sie einen Titel für Ihre Aufgabe ein (Pflichtfeld)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author : </source>
        <translation>Autor : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter the author of the task here</source>
        <translation>Geben Sie hier den Autor der Aufgabe ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject : </source>
        <translation>Thema : </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enter, or select, a subject</source>
        <translation>Thema eingeben oder auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date : </source>
        <translation>Datum : </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Summary : </source>
        <translation>Zusammenfassung : </translation>
    </message>
</context>
<context>
    <name>TfrmDLGTagEdit</name>
    <message>
        <location filename="../src/gui/dialogs/uDLGTagEdit.ui" line="+18"/>
        <source>Tag Editor</source>
        <translation>Schlagwörter bearbeiten</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tag : </source>
        <translation>Schlagwort : </translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+27"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uDLGTagEdit.cpp" line="+61"/>
        <source>Edit Tag:</source>
        <translation>Schlagwort bearbeiten:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTagManager</name>
    <message>
        <location filename="../src/gui/dialogs/uDLGTagManager.ui" line="+18"/>
        <source>Tag Manager</source>
        <translation>Schlagwortverwaltung</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uDLGTagManager.cpp" line="+66"/>
        <location line="+10"/>
        <source>Orlimo</source>
        <translation>Orlimo</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Enter a new tag:</source>
        <translation>Neues Schlagwort eingeben:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Edit this tag:</source>
        <translation>Dieses Schlagwort bearbeiten:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTimesheet</name>
    <message>
        <location filename="../src/gui/dialogs/uDLGTimesheet.ui" line="+20"/>
        <source>Orlimo :: Timesheet</source>
        <translation>Orlimo :: Stundenzettel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;By : </source>
        <translation>&amp;Nach : </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Only efforts on or after this date</source>
        <translation>Nur Aufwände an oder nach diesem Datum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;From : </source>
        <translation>&amp;Von : </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Only efforts on or before this date</source>
        <translation>Nur Aufwände an oder vor diesem Datum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;To : </source>
        <translation>&amp;Bis : </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Person : </source>
        <translation>&amp;Person : </translation>
    </message>
    <message>
        <location line="+17"/>
        <source>P&amp;roject : </source>
        <translation>P&amp;rojekt : </translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Cost is each effort&apos;s time times the hourly charge of its task or project, rounded to cents once; the Billing page of a task or project counts its whole hours only, so it shows less. An effort without an end counts no time.</source>
        <translation>Die Kosten sind die Zeit jedes Aufwands mal dem Stundensatz seiner Aufgabe oder seines Projekts, einmal auf Cent gerundet; die Seite „Abrechnung“ einer Aufgabe oder eines Projekts zählt nur volle Stunden und zeigt daher weniger. Ein Aufwand ohne Ende zählt keine Zeit.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uDLGTimesheet.cpp" line="+54"/>
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+6"/>
        <source>&lt;All&gt;</source>
        <translation>&lt;Alle&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(no project)</source>
        <translation>(kein Projekt)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>No efforts match the filters.</source>
        <translation>Kein Aufwand passt zu den Filtern.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Export Timesheet</source>
        <translation>Stundenzettel exportieren</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>Cannot write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>The document, its backup or its lock cannot hold the timesheet.</source>
        <translation>Das Dokument, seine Sicherung oder seine Sperrdatei kann den Stundenzettel nicht aufnehmen.</translation>
    </message>
</context>
<context>
    <name>TfrmDLGToDo</name>
    <message>
        <location filename="../src/gui/items/uDLGToDo.ui" line="+6"/>
        <source>Orlimo :: Task Editor</source>
        <translation>Orlimo :: Aufgabe bearbeiten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Sub Tasks</source>
        <translation>Unteraufgaben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Add a sub-task</source>
        <translation>Eine Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the selected sub-task</source>
        <translation>Die ausgewählte Unteraufgabe bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete the selected sub-tasks</source>
        <translation>Die ausgewählten Unteraufgaben löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set progress and completion from the sub-tasks</source>
        <translation>Fortschritt und Erledigt aus den Unteraufgaben setzen</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+20"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject</source>
        <translation>Thema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Associate files</source>
        <translation>Dateien verknüpfen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected files</source>
        <translation>Die ausgewählten Dateien entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open the selected file</source>
        <translation>Die ausgewählte Datei öffnen</translation>
    </message>
    <message>
        <location filename="../src/gui/items/uDLGToDo.cpp" line="+186"/>
        <location line="+23"/>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Select Files to Associate</source>
        <translation>Zu verknüpfende Dateien auswählen</translation>
    </message>
</context>
<context>
    <name>TfrmDLGTrash</name>
    <message>
        <location filename="../src/gui/dialogs/uDLGTrash.ui" line="+26"/>
        <source>Trash Bin</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Restore Selected Items</source>
        <translation>Ausgewählte Einträge wiederherstellen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Delete Selected Items</source>
        <translation>Ausgewählte Einträge löschen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Close this dialog</source>
        <translation>Diesen Dialog schließen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Bring back items from an earlier backup of the document</source>
        <translation>Einträge aus einer früheren Sicherung des Dokuments zurückholen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore From Backup...</source>
        <translation>Aus Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Shift or Ctrl Click to select multiples</source>
        <translation>Mit Umschalt- oder Strg-Klick mehrere auswählen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>GUID</source>
        <translation>GUID</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uDLGTrash.cpp" line="+99"/>
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Found without a list</source>
        <translation>Ohne Liste gefunden</translation>
    </message>
    <message>
        <location line="+32"/>
        <location line="+65"/>
        <source>Cannot write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Remove this item for good?</source>
        <translation>Diesen Eintrag endgültig entfernen?</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Remove &quot;%1&quot; for good?</source>
        <translation>„%1“ endgültig entfernen?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Empty the trash: remove all %1 items for good?</source>
        <translation>Papierkorb leeren: alle %1 Einträge endgültig entfernen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove %1 items for good?</source>
        <translation>%1 Einträge endgültig entfernen?</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Are you sure, this will restore the entries?</source>
        <translation>Sind Sie sicher? Die Einträge werden wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>TfrmDLGVersions</name>
    <message>
        <location filename="../src/gui/dialogs/uDLGVersions.ui" line="+14"/>
        <source>Restore From Backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Backup:</source>
        <translation>&amp;Sicherung:</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Who</source>
        <translation>Wer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>In the document</source>
        <translation>Im Dokument</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>In the backup</source>
        <translation>In der Sicherung</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Tick &amp;All</source>
        <translation>&amp;Alle anhaken</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tick &amp;None</source>
        <translation>&amp;Keine anhaken</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Restore Ticked</source>
        <translation>Angehakte &amp;wiederherstellen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uDLGVersions.cpp" line="+28"/>
        <source>1 item</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Merge Conflicted Copy - %1</source>
        <translation>Konfliktkopie zusammenführen - %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy:</source>
        <translation>K&amp;opie:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the copy</source>
        <translation>In der Kopie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Merge Ticked</source>
        <translation>Angehakte &amp;zusammenführen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restore From Backup - %1</source>
        <translation>Aus Sicherung wiederherstellen - %1</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>%1 (beside the document, %2)</source>
        <translation>%1 (neben dem Dokument, %2)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (a merged conflicted copy, kept, %2)</source>
        <translation>%1 (eine zusammengeführte Konfliktkopie, aufbewahrt, %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (kept, %2)</source>
        <translation>%1 (aufbewahrt, %2)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>No conflicted copy lies beside %1.</source>
        <translation>Neben %1 liegt keine Konfliktkopie.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There is no backup of %1 yet.</source>
        <translation>Von %1 gibt es noch keine Sicherung.</translation>
    </message>
    <message>
        <location line="+23"/>
        <location line="+2"/>
        <source>%1 (here %2)</source>
        <translation>%1 (hier %2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (in the backup&apos;s trash; restored to the list)</source>
        <translation>%1 (im Papierkorb der Sicherung; wird in die Liste zurückgeholt)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The copy holds nothing that differs from the document.</source>
        <translation>Die Kopie enthält nichts, was vom Dokument abweicht.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every item of this backup is in the document as it is.</source>
        <translation>Jeder Eintrag dieser Sicherung ist unverändert im Dokument.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 item differs from the document.</source>
        <translation>1 Eintrag weicht vom Dokument ab.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 items differ from the document.</source>
        <translation>%1 Einträge weichen vom Dokument ab.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ticked: what the merge proposes (the newer side of an item changed in both). Items the copy trashed or removed go to the trash here only when ticked.</source>
        <translation>Angehakt: was die Zusammenführung vorschlägt (bei einem auf beiden Seiten geänderten Eintrag die neuere Seite). Einträge, die die Kopie in den Papierkorb verschoben oder entfernt hat, kommen hier nur angehakt in den Papierkorb.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tick the ones to restore.</source>
        <translation>Haken Sie die wiederherzustellenden an.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&lt;i&gt;not in the document&lt;/i&gt;</source>
        <translation>&lt;i&gt;nicht im Dokument&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;i&gt;not in this version&lt;/i&gt;</source>
        <translation>&lt;i&gt;nicht in dieser Fassung&lt;/i&gt;</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Tick the items to restore.</source>
        <translation>Haken Sie die wiederherzustellenden Einträge an.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Changed meanwhile</source>
        <translation>Inzwischen geändert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;%1&quot; was changed in the document since the list was made. Nothing was written; the list is read again.</source>
        <translation>„%1“ wurde im Dokument geändert, seit die Liste erstellt wurde. Es wurde nichts geschrieben; die Liste wird neu gelesen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Copy not moved</source>
        <translation>Kopie nicht verschoben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The copy was merged but could not be moved into the kept backups: %1</source>
        <translation>Die Kopie wurde zusammengeführt, konnte aber nicht zu den aufbewahrten Sicherungen verschoben werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 merged; the copy %2 was moved into the kept backups.</source>
        <translation>%1 zusammengeführt; die Kopie %2 wurde zu den aufbewahrten Sicherungen verschoben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Another copy follows.</source>
        <translation>Eine weitere Kopie folgt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 restored.</source>
        <translation>%1 wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>TfrmDLGWarning</name>
    <message>
        <location filename="../src/gui/common/uWarning.ui" line="+14"/>
        <source>Warning / Message</source>
        <translation>Warnung / Meldung</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Warning!</source>
        <translation>Warnung!</translation>
    </message>
</context>
<context>
    <name>TfrmEditor</name>
    <message>
        <location filename="../src/gui/editor/uEditor.ui" line="+6"/>
        <location filename="../src/gui/editor/uEditor.cpp" line="+461"/>
        <source>Orlimo :: Untitled</source>
        <translation>Orlimo :: Unbenannt</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>To search by &quot;Title&quot; and &quot;Summary&quot; enter text, hit &quot;Enter&quot; or click button</source>
        <translation>Um in „Titel“ und „Zusammenfassung“ zu suchen, Text eingeben und die Eingabetaste drücken oder auf die Schaltfläche klicken</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Content</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+225"/>
        <location filename="../src/gui/editor/uEditor.cpp" line="-199"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="-209"/>
        <source>&amp;Selection</source>
        <translation>Aus&amp;wahl</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Se&amp;ttings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+13"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="+73"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F4</source>
        <translation>Ctrl+F4</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="+1"/>
        <location line="+64"/>
        <location line="+10"/>
        <location line="+4"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F11</source>
        <translation>F11</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+38"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-76"/>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="+1"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="+1"/>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F12</source>
        <translation>F12</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="+1"/>
        <source>Export To...</source>
        <translation>Exportieren nach...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F12</source>
        <translation>Ctrl+F12</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="+1"/>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="+1"/>
        <source>Restore From Backup...</source>
        <translation>Aus Sicherung wiederherstellen...</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="+1"/>
        <source>Merge Conflicted Copy...</source>
        <translation>Konfliktkopie zusammenführen...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add &amp;Note</source>
        <translation>&amp;Notiz hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add &amp;Task</source>
        <translation>&amp;Aufgabe hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add &amp;List</source>
        <translation>&amp;Liste hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add &amp;Project</source>
        <translation>&amp;Projekt hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add &amp;Journal Entry</source>
        <translation>&amp;Tagebucheintrag hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add &amp;Idea</source>
        <translation>&amp;Idee hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="+3"/>
        <location line="+34"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Task</source>
        <translation>Aufgabe bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit List</source>
        <translation>Liste bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Project</source>
        <translation>Projekt bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Journal Entry</source>
        <translation>Tagebucheintrag bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit Idea</source>
        <translation>Idee bearbeiten</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-33"/>
        <location line="+34"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-31"/>
        <location line="+32"/>
        <source>Delete Complete</source>
        <translation>Erledigte löschen</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-33"/>
        <location line="+34"/>
        <source>Complete Selected</source>
        <translation>Auswahl erledigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-31"/>
        <location line="+33"/>
        <source>Select - All</source>
        <translation>Auswählen - alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift+A</source>
        <translation>Shift+A</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-32"/>
        <location line="+33"/>
        <source>Select - None</source>
        <translation>Auswählen - keine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift+N</source>
        <translation>Shift+N</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-32"/>
        <location line="+33"/>
        <source>Select - Invert</source>
        <translation>Auswählen - umkehren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift+I</source>
        <translation>Shift+I</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Set St&amp;yle</source>
        <translation>&amp;Stil festlegen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reset Sty&amp;le</source>
        <translation>Stil &amp;zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shift+F6</source>
        <translation>Shift+F6</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-36"/>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-3"/>
        <location line="+49"/>
        <source>View Note/Idea</source>
        <translation>Notiz/Idee anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+F5</source>
        <translation>Ctrl+Shift+F5</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Manager</source>
        <translation>Verwaltung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Add To...</source>
        <translation>Hinzufügen zu...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F3</source>
        <translation>Ctrl+F3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-4"/>
        <location line="+16"/>
        <source>Toggle Filter</source>
        <translation>Filter ein/aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+V</source>
        <translation>Ctrl+Shift+V</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Toggle &amp;Quick Search</source>
        <translation>&amp;Schnellsuche ein/aus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>View &amp;Contents</source>
        <translation>&amp;Inhalt anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>View &amp;Results</source>
        <translation>&amp;Ergebnisse anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-49"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="+44"/>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F11</source>
        <translation>Ctrl+F11</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-45"/>
        <location line="+46"/>
        <source>Timesheet...</source>
        <translation>Stundenzettel...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time and cost of the efforts by period, person and project</source>
        <translation>Zeit und Kosten der Aufwände nach Zeitraum, Person und Projekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Number - 0</source>
        <translation>Zahl - 0</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Number - 1</source>
        <translation>Zahl - 1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Number - 2</source>
        <translation>Zahl - 2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Number - 3</source>
        <translation>Zahl - 3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Number - 4</source>
        <translation>Zahl - 4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Number - 5</source>
        <translation>Zahl - 5</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Number - 6</source>
        <translation>Zahl - 6</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Number - 7</source>
        <translation>Zahl - 7</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Number - 8</source>
        <translation>Zahl - 8</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Number - 9</source>
        <translation>Zahl - 9</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Star - Blue</source>
        <translation>Stern - Blau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Callout - Blue</source>
        <translation>Sprechblase - Blau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Callout - Green</source>
        <translation>Sprechblase - Grün</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Callout - Orange</source>
        <translation>Sprechblase - Orange</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Callout - Red</source>
        <translation>Sprechblase - Rot</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Callout - Yellow</source>
        <translation>Sprechblase - Gelb</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cog</source>
        <translation>Zahnrad</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Star - Green</source>
        <translation>Stern - Grün</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Heart</source>
        <translation>Herz</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Star - Orange</source>
        <translation>Stern - Orange</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Star - Red</source>
        <translation>Stern - Rot</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Star - Yellow</source>
        <translation>Stern - Gelb</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Clear Flag</source>
        <translation>Markierung entfernen</translation>
    </message>
    <message>
        <location filename="../src/core/views/uContentsTree.cpp" line="+18"/>
        <source>&lt;All&gt;</source>
        <translation>&lt;Alle&gt;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&lt;Search Results&gt;</source>
        <translation>&lt;Suchergebnisse&gt;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By Type</source>
        <translation>Nach Art</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Complete/Incomplete</source>
        <translation>Nach Erledigt/Offen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Complete</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Incomplete</source>
        <translation>Offen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Author</source>
        <translation>Nach Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Modified By</source>
        <translation>Nach Geändert von</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Priority</source>
        <translation>Nach Priorität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Subject</source>
        <translation>Nach Thema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Folders</source>
        <translation>Nach Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>By Tag</source>
        <translation>Nach Schlagwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>By Entry Date</source>
        <translation>Nach Eintragsdatum</translation>
    </message>
    <message>
        <location filename="../src/gui/editor/uEditor.cpp" line="+4"/>
        <source>&amp;Select</source>
        <translation>&amp;Auswahl</translation>
    </message>
    <message>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-48"/>
        <location line="+45"/>
        <location filename="../src/gui/editor/uEditor.cpp" line="+38"/>
        <source>Tag Manager</source>
        <translation>Schlagwortverwaltung</translation>
    </message>
    <message>
        <location filename="../src/gui/editor/uEditor.cpp" line="+159"/>
        <source>Orlimo :: %1 (read-only)</source>
        <translation>Orlimo :: %1 (schreibgeschützt)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Orlimo :: </source>
        <translation>Orlimo :: </translation>
    </message>
    <message>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-37"/>
        <location filename="../src/gui/editor/uEditor.cpp" line="+7"/>
        <location line="+947"/>
        <source>Orlimo</source>
        <translation>Orlimo</translation>
    </message>
    <message>
        <location filename="../src/gui/editor/uEditor.cpp" line="-947"/>
        <source>&quot;%1&quot; is open read-only (%2).
Save As keeps your changes in a copy.</source>
        <translation>„%1“ ist schreibgeschützt geöffnet (%2).
„Speichern unter“ bewahrt Ihre Änderungen in einer Kopie.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Please wait: the document is still being read or written</source>
        <translation>Bitte warten: das Dokument wird noch gelesen oder geschrieben</translation>
    </message>
    <message>
        <location line="+80"/>
        <location line="+388"/>
        <location line="+507"/>
        <location line="+61"/>
        <location line="+163"/>
        <source>Cannot write</source>
        <translation>Schreiben nicht möglich</translation>
    </message>
    <message>
        <location line="-1119"/>
        <source>Cannot read</source>
        <translation>Lesen nicht möglich</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Exported: </source>
        <translation>Exportiert: </translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+79"/>
        <source>Cannot open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <location line="-68"/>
        <location line="+184"/>
        <source>Cannot save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <location line="-70"/>
        <source>Loaded read-only (%1): %2</source>
        <translation>Schreibgeschützt geladen (%1): %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Loaded: </source>
        <translation>Geladen: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Loaded: %1 (backup not written: %2)</source>
        <translation>Geladen: %1 (Sicherung nicht geschrieben: %2)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>A conflicted copy of %1 lies beside it: File &gt; Merge Conflicted Copy...</source>
        <translation>Neben %1 liegt eine Konfliktkopie: Datei &gt; Konfliktkopie zusammenführen...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 conflicted copies of %2 lie beside them: File &gt; Merge Conflicted Copy...</source>
        <translation>%1 Konfliktkopien von %2 liegen daneben: Datei &gt; Konfliktkopie zusammenführen...</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+168"/>
        <source>Saved: </source>
        <translation>Gespeichert: </translation>
    </message>
    <message>
        <location line="-167"/>
        <source>Saved: %1 (backup not written: %2)</source>
        <translation>Gespeichert: %1 (Sicherung nicht geschrieben: %2)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>File has been changed externally, reload?</source>
        <translation>Die Datei wurde außerhalb geändert. Neu laden?</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The changes to &quot;%1&quot; cannot be saved:
%2

Save them as another document?</source>
        <translation>Die Änderungen an „%1“ können nicht gespeichert werden:
%2

Als anderes Dokument speichern?</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Backup not written: </source>
        <translation>Sicherung nicht geschrieben: </translation>
    </message>
    <message>
        <location line="+416"/>
        <source>No results matching [</source>
        <translation>Keine Treffer für [</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>] found.</source>
        <translation>] gefunden.</translation>
    </message>
    <message>
        <location line="+115"/>
        <source>Move &quot;%1&quot; to the trash?</source>
        <translation>„%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move %1 items to the trash?</source>
        <translation>%1 Einträge in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>This will delete items, are you sure?</source>
        <translation>Damit werden Einträge gelöscht. Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../src/gui/editor/uEditorCommands.cpp" line="-20"/>
        <location line="+43"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="-33"/>
        <location line="+13"/>
        <location line="+43"/>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+51"/>
        <source>Favorite Remove</source>
        <translation>Favorit entfernen</translation>
    </message>
    <message>
        <location line="-49"/>
        <location line="+45"/>
        <source>Add Tag(s) To...</source>
        <translation>Schlagwörter hinzufügen zu...</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+48"/>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <location line="-47"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Journal Entry</source>
        <translation>Tagebucheintrag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Idea</source>
        <translation>Idee</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+21"/>
        <source>Other</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Quick Search</source>
        <translation>Schnellsuche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Pane</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Favorite Add</source>
        <translation>Favorit hinzufügen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Callouts</source>
        <translation>Sprechblasen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Misc</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <location filename="../src/gui/shell/uMain.ui" line="+6"/>
        <location line="+4"/>
        <location filename="../src/gui/shell/uMain.cpp" line="+308"/>
        <location line="+63"/>
        <location line="+25"/>
        <location line="+74"/>
        <source>Orlimo</source>
        <translation>Orlimo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Open Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add Note To...</source>
        <translation>Notiz hinzufügen zu...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add Task to...</source>
        <translation>Aufgabe hinzufügen zu...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add List To...</source>
        <translation>Liste hinzufügen zu...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add Project To...</source>
        <translation>Projekt hinzufügen zu...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add Journal Entry To...</source>
        <translation>Tagebucheintrag hinzufügen zu...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Add Idea To...</source>
        <translation>Idee hinzufügen zu...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Due...</source>
        <translation>Fällig...</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>&amp;Editor</source>
        <translation>&amp;Editor</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New &amp;File</source>
        <translation>Neue &amp;Datei</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Check for Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Alt+F4</source>
        <translation>Alt+F4</translation>
    </message>
    <message>
        <location filename="../src/gui/shell/uMain.cpp" line="-352"/>
        <source>Orlimo: no notification area; the program ends when its last editor window closes.</source>
        <translation>Orlimo: kein Infobereich; das Programm endet, wenn sein letztes Editorfenster geschlossen wird.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Orlimo - Right Click for Menu</source>
        <translation>Orlimo - Rechtsklick für das Menü</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>A sync program left a conflicted copy of %1 beside it. Merge it with File &gt; Merge Conflicted Copy... in its window.</source>
        <translation>Ein Synchronisierungsprogramm hat eine Konfliktkopie neben %1 hinterlassen. Führen Sie sie in dessen Fenster mit Datei &gt; Konfliktkopie zusammenführen... zusammen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A sync program left %1 conflicted copies of %2 beside it. Merge them with File &gt; Merge Conflicted Copy... in its window.</source>
        <translation>Ein Synchronisierungsprogramm hat %1 Konfliktkopien neben %2 hinterlassen. Führen Sie sie in dessen Fenster mit Datei &gt; Konfliktkopie zusammenführen... zusammen.</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Cannot open:
</source>
        <translation>Öffnen nicht möglich:
</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>
... and %1 more</source>
        <translation>
... und %1 weitere</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>The document &quot;%1&quot; no longer exists; it was taken off the recent list.</source>
        <translation>Das Dokument „%1“ ist nicht mehr vorhanden; es wurde aus der Liste der zuletzt verwendeten entfernt.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>&quot;%1&quot; did not exist and was written anew. The backup of the earlier document is kept as &quot;%2&quot;.</source>
        <translation>„%1“ war nicht vorhanden und wurde neu geschrieben. Die Sicherung des früheren Dokuments bleibt als „%2“ erhalten.</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
</context>
<context>
    <name>Timesheet</name>
    <message>
        <location filename="../src/core/export/uTimesheet.cpp" line="+229"/>
        <source>(no date)</source>
        <translation>(kein Datum)</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Efforts</source>
        <translation>Aufwände</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Without end</source>
        <translation>Ohne Ende</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Week from</source>
        <translation>Woche ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <location filename="../src/core/update/uUpdateCheck.cpp" line="+19"/>
        <source>This program&apos;s version &quot;%1&quot; cannot be read: %2.</source>
        <translation>Die Version dieses Programms („%1“) kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The version the update site names, &quot;%1&quot;, cannot be read: %2.</source>
        <translation>Die Version, die die Update-Seite nennt („%1“), kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Download Error!</source>
        <translation>Fehler beim Herunterladen!</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uUpdateCheck.cpp" line="+69"/>
        <location filename="../src/core/update/uUpdateCheck.cpp" line="+10"/>
        <location line="+6"/>
        <location line="+5"/>
        <source>Orlimo</source>
        <translation>Orlimo</translation>
    </message>
    <message>
        <location filename="../src/core/update/uUpdateCheck.cpp" line="-4"/>
        <source>No new build to download!</source>
        <translation>Keine neue Version zum Herunterladen!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Local Version: </source>
        <translation>Lokale Version: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Net Version: </source>
        <translation>Netz-Version: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There&apos;s a new version online!</source>
        <translation>Es gibt eine neue Version im Internet!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to go to download page?</source>
        <translation>Möchten Sie zur Download-Seite gehen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The update information names no secure (https) download page.</source>
        <translation>Die Update-Informationen nennen keine sichere (https-)Download-Seite.</translation>
    </message>
    <message>
        <location filename="../src/core/update/uUpdateDescriptor.cpp" line="+31"/>
        <source>The site&apos;s answer is not update information.</source>
        <translation>Die Antwort der Seite sind keine Update-Informationen.</translation>
    </message>
    <message>
        <location line="+41"/>
        <location line="+7"/>
        <location line="+29"/>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>„%1“ ist keine Webadresse.</translation>
    </message>
    <message>
        <location line="-34"/>
        <source>&quot;%1&quot; carries a user name; update information is fetched without one.</source>
        <translation>„%1“ enthält einen Benutzernamen; Update-Informationen werden ohne Benutzernamen abgerufen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The site sent the transfer from a secure address on to an insecure one (%1); it was stopped.</source>
        <translation>Die Seite hat die Übertragung von einer sicheren an eine unsichere Adresse (%1) weitergeleitet; sie wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a secure (https) address; update information is fetched only over https.</source>
        <translation>„%1“ ist keine sichere (https-)Adresse; Update-Informationen werden nur über https abgerufen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The site sent the transfer on to an insecure address (%1); it was stopped.</source>
        <translation>Die Seite hat die Übertragung an eine unsichere Adresse (%1) weitergeleitet; sie wurde abgebrochen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No update site is set, so nothing was checked. Set &quot;%1&quot; in the section &quot;%2&quot; of Orlimo.cfg, or ORLIMO_UPDATE_SITE, to the site&apos;s https address.</source>
        <translation>Es ist keine Update-Seite eingestellt, daher wurde nichts geprüft. Setzen Sie „%1“ im Abschnitt „%2“ von Orlimo.cfg oder ORLIMO_UPDATE_SITE auf die https-Adresse der Seite.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The update site is not usable: %1</source>
        <translation>Die Update-Seite ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <location filename="../src/gui/dialogs/uUpdateDownload.cpp" line="+28"/>
        <source>The site&apos;s answer is larger than %1 KB; update information is far smaller.</source>
        <translation>Die Antwort der Seite ist größer als %1 KB; Update-Informationen sind weit kleiner.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The site answered with status %1 %2 instead of the update information.</source>
        <translation>Die Seite antwortete mit Status %1 %2 statt mit den Update-Informationen.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>No temporary file could be made for the update information: %1</source>
        <translation>Für die Update-Informationen konnte keine temporäre Datei angelegt werden: %1</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The site sent the transfer on more than %1 times.</source>
        <translation>Die Seite hat die Übertragung mehr als %1-mal weitergeleitet.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The update information could not be saved in %1: %2</source>
        <translation>Die Update-Informationen konnten nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The site did not answer within %1 seconds.</source>
        <translation>Die Seite hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The update information could not be fetched from %1:
%2</source>
        <translation>Die Update-Informationen konnten nicht von %1 abgerufen werden:
%2</translation>
    </message>
</context>
<context>
    <name>UserExampleCopy</name>
    <message>
        <location filename="../src/core/config/uExampleCopy.cpp" line="+18"/>
        <source>cannot create the folder</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <location filename="../src/core/update/uVersion.cpp" line="+29"/>
        <source>no version is given</source>
        <translation>es ist keine Version angegeben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; has more than four parts</source>
        <translation>„%1“ hat mehr als vier Teile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; has an empty part</source>
        <translation>„%1“ hat einen leeren Teil</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; is not a decimal number</source>
        <translation>„%1“ ist keine Dezimalzahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is too large a number</source>
        <translation>„%1“ ist eine zu große Zahl</translation>
    </message>
</context>
</TS>
