<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Artwork</name>
    <message>
        <source>A log book for divers</source>
        <translation>Ein Logbuch für Taucher</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
</context>
<context>
    <name>BoxTexts</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Entry hour</source>
        <translation>Einstieg: Stunde</translation>
    </message>
    <message>
        <source>Entry minute</source>
        <translation>Einstieg: Minute</translation>
    </message>
    <message>
        <source>Exit hour</source>
        <translation>Ausstieg: Stunde</translation>
    </message>
    <message>
        <source>Exit minute</source>
        <translation>Ausstieg: Minute</translation>
    </message>
    <message>
        <source>from 1 to 12</source>
        <translation>von 1 bis 12</translation>
    </message>
    <message>
        <source>from 1 to 31</source>
        <translation>von 1 bis 31</translation>
    </message>
    <message>
        <source>from 1900 to 2100</source>
        <translation>von 1900 bis 2100</translation>
    </message>
    <message>
        <source>at most 24</source>
        <translation>höchstens 24</translation>
    </message>
    <message>
        <source>at most 60</source>
        <translation>höchstens 60</translation>
    </message>
    <message>
        <source>%1 %2 was not stored: %3.</source>
        <translation>%1 %2 wurde nicht gespeichert: %3.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>
Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie ändern und weitergeben.
Es gibt KEINE GARANTIE, soweit das Gesetz es zulässt.</translation>
    </message>
    <message>
        <source>pelorin: cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset); the command-line actions in pelorin --help need none</source>
        <translation>pelorin: keine Anzeige erreichbar (DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt); die Befehle in pelorin --help brauchen keine</translation>
    </message>
    <message>
        <source>A log book for scuba divers.</source>
        <translation>Ein Logbuch für Sporttaucher.</translation>
    </message>
    <message>
        <source>Display help on the command line and exit.</source>
        <translation>Die Hilfe zur Befehlszeile zeigen und beenden.</translation>
    </message>
    <message>
        <source>Display the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Keep the logs in DIR instead of the per-user data folder.</source>
        <translation>Die Logbücher in DIR statt im Datenordner des Benutzers führen.</translation>
    </message>
    <message>
        <source>With an export or import: the log of diver NAME (several-diver mode).</source>
        <translation>Mit einem Export oder Import: das Logbuch des Tauchers NAME (mehrere Taucher).</translation>
    </message>
    <message>
        <source>Write the dated dives to FILE as UDDF and exit.</source>
        <translation>Die datierten Tauchgänge als UDDF in FILE schreiben und beenden.</translation>
    </message>
    <message>
        <source>Add the dives of the UDDF file FILE to the log and exit.</source>
        <translation>Die Tauchgänge der UDDF-Datei FILE ins Logbuch übernehmen und beenden.</translation>
    </message>
    <message>
        <source>Write every dive to the text file FILE and exit.</source>
        <translation>Alle Tauchgänge in die Textdatei FILE schreiben und beenden.</translation>
    </message>
    <message>
        <source>Write every dive to the web page FILE, its pictures beside it, and exit.</source>
        <translation>Alle Tauchgänge in die Webseite FILE schreiben, ihre Bilder daneben, und beenden.</translation>
    </message>
    <message>
        <source>Write one line per dive to the CSV file FILE and exit.</source>
        <translation>Eine Zeile je Tauchgang in die CSV-Datei FILE schreiben und beenden.</translation>
    </message>
    <message>
        <source>Add the dives of the CSV file FILE to the log and exit.</source>
        <translation>Die Tauchgänge der CSV-Datei FILE ins Logbuch übernehmen und beenden.</translation>
    </message>
    <message>
        <source>With an import: add to a log whose files are damaged, keeping what could be read.</source>
        <translation>Mit einem Import: auch in ein Logbuch mit beschädigten Dateien übernehmen; was lesbar war, bleibt.</translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>
Mit &apos;%1 --help&apos; werden die Optionen angezeigt.
</translation>
    </message>
    <message>
        <source>: unexpected argument &apos;%1&apos;.
Try &apos;%2 --help&apos; for the options.
</source>
        <translation>: unerwartetes Argument &apos;%1&apos;.
Mit &apos;%2 --help&apos; werden die Optionen angezeigt.
</translation>
    </message>
    <message>
        <source>one export or import at a time.</source>
        <translation>nur ein Export oder Import auf einmal.</translation>
    </message>
    <message>
        <source>--%1 needs a file.</source>
        <translation>--%1 braucht eine Datei.</translation>
    </message>
    <message>
        <source>--diver goes with an export or an import.</source>
        <translation>--diver gehört zu einem Export oder Import.</translation>
    </message>
    <message>
        <source>--diver needs a name.</source>
        <translation>--diver braucht einen Namen.</translation>
    </message>
    <message>
        <source>--accept-damage goes with an import.</source>
        <translation>--accept-damage gehört zu einem Import.</translation>
    </message>
    <message>
        <source>: --data-dir needs a folder.
Try &apos;%1 --help&apos; for the options.
</source>
        <translation>: --data-dir braucht einen Ordner.
Mit &apos;%1 --help&apos; werden die Optionen angezeigt.
</translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>locations</source>
        <translation>Tauchplätze</translation>
    </message>
    <message>
        <source>dive types</source>
        <translation>Tauchgangsarten</translation>
    </message>
    <message>
        <source>buddies</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>gear entries</source>
        <translation>Ausrüstungseinträge</translation>
    </message>
    <message>
        <source>the import would pass %1 %2</source>
        <translation>der Import würde %1 %2 überschreiten</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>its first line names no column that Pelorin reads (such as Date, Site, Max depth or Comments)</source>
        <translation>ihre erste Zeile nennt keine Spalte, die Pelorin liest (etwa Date, Site, Max depth oder Comments)</translation>
    </message>
    <message>
        <source>the import would pass %1 dives at line %2</source>
        <translation>der Import würde in Zeile %2 %1 Tauchgänge überschreiten</translation>
    </message>
    <message>
        <source>%1 given as &apos;%2&apos;</source>
        <translation>%1 als &apos;%2&apos; angegeben</translation>
    </message>
    <message>
        <source>Without a date, and so without times: %1.</source>
        <translation>Ohne Datum und damit ohne Uhrzeiten: %1.</translation>
    </message>
    <message>
        <source>Dates with slashes were read month first (03/04/2024 is March 4): %1.</source>
        <translation>Daten mit Schrägstrichen wurden als Monat zuerst gelesen (03/04/2024 ist der 4. März): %1.</translation>
    </message>
    <message>
        <source>Columns not read: %1.</source>
        <translation>Nicht gelesene Spalten: %1.</translation>
    </message>
    <message>
        <source>The file cannot be imported: %1</source>
        <translation>Die Datei kann nicht importiert werden: %1</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <source>1 dive names %1</source>
        <translation>1 Tauchgang nennt %1</translation>
    </message>
    <message>
        <source>%1 dives name %2</source>
        <translation>%1 Tauchgänge nennen %2</translation>
    </message>
    <message>
        <source>%1 of them in %2&apos;s log</source>
        <translation>%1 davon im Logbuch von %2</translation>
    </message>
    <message>
        <source>%1 in %2&apos;s</source>
        <translation>%1 in dem von %2</translation>
    </message>
    <message>
        <source>. It will name %1 instead.</source>
        <translation>. Er wird stattdessen %1 nennen.</translation>
    </message>
    <message>
        <source>. They will name %1 instead.</source>
        <translation>. Sie werden stattdessen %1 nennen.</translation>
    </message>
    <message>
        <source> Delete %1?</source>
        <translation> %1 löschen?</translation>
    </message>
</context>
<context>
    <name>DiveField</name>
    <message>
        <source>PSI In</source>
        <translation>PSI Anfang</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Tank Sz.</source>
        <translation>Flaschengr.</translation>
    </message>
    <message>
        <source>Bottom Time</source>
        <translation>Grundzeit</translation>
    </message>
    <message>
        <source>Maximum Depth</source>
        <translation>Maximaltiefe</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtweite</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Tauchplatz</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Buddies</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Freshwater</source>
        <translation>Süßwasser</translation>
    </message>
    <message>
        <source>Saltwater</source>
        <translation>Salzwasser</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Shore</source>
        <translation>Ufer</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Strömung</translation>
    </message>
    <message>
        <source>Surf</source>
        <translation>Brandung</translation>
    </message>
    <message>
        <source>Surge</source>
        <translation>Dünung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Einstieg</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ausstieg</translation>
    </message>
    <message>
        <source>Bar In</source>
        <translation>Bar Anfang</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>DiveList</name>
    <message>
        <source>Dive</source>
        <translation>Tauchgang</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Einstieg</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Tauchplatz</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Buddy</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>Max Depth (%1)</source>
        <translation>Maximaltiefe (%1)</translation>
    </message>
    <message>
        <source>Bottom Time (%1)</source>
        <translation>Grundzeit (%1)</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Bemerkungen</translation>
    </message>
</context>
<context>
    <name>DiveTexts</name>
    <message>
        <source>Freshwater</source>
        <translation>Süßwasser</translation>
    </message>
    <message>
        <source>Saltwater</source>
        <translation>Salzwasser</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Shore</source>
        <translation>Ufer</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Strömung</translation>
    </message>
    <message>
        <source>Surf</source>
        <translation>Brandung</translation>
    </message>
    <message>
        <source>Surge</source>
        <translation>Dünung</translation>
    </message>
    <message>
        <source>Dive:</source>
        <translation>Tauchgang:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time In:</source>
        <translation>Einstieg:</translation>
    </message>
    <message>
        <source>Time Out:</source>
        <translation>Ausstieg:</translation>
    </message>
    <message>
        <source> In:</source>
        <translation> Anfang:</translation>
    </message>
    <message>
        <source> Out:</source>
        <translation> Ende:</translation>
    </message>
    <message>
        <source>Tank Sz.:</source>
        <translation>Flaschengr.:</translation>
    </message>
    <message>
        <source>Bottom Time:</source>
        <translation>Grundzeit:</translation>
    </message>
    <message>
        <source>Max. Depth:</source>
        <translation>Max. Tiefe:</translation>
    </message>
    <message>
        <source>Wt.:</source>
        <translation>Blei:</translation>
    </message>
    <message>
        <source>Temp - Air:</source>
        <translation>Temp. - Luft:</translation>
    </message>
    <message>
        <source>, Surface:</source>
        <translation>, Oberfläche:</translation>
    </message>
    <message>
        <source>, Bottom:</source>
        <translation>, Grund:</translation>
    </message>
    <message>
        <source>Visibility:</source>
        <translation>Sichtweite:</translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation>Gesamtzeit:</translation>
    </message>
    <message>
        <source>Avg. Time:</source>
        <translation>Mittl. Zeit:</translation>
    </message>
    <message>
        <source>Avg. Depth:</source>
        <translation>Mittl. Tiefe:</translation>
    </message>
</context>
<context>
    <name>DiverList</name>
    <message>
        <source> - Default</source>
        <translation> - Standard</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>Written by the Pelorin developers</source>
        <translation>Geschrieben von den Pelorin-Entwicklern</translation>
    </message>
</context>
<context>
    <name>ExportPictures</name>
    <message>
        <source>: the picture could not be encoded as JPEG.</source>
        <translation>: das Bild konnte nicht als JPEG gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>the divers file could not be read: %1</source>
        <translation>die Taucherdatei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>there is no diver named &quot;%1&quot;</source>
        <translation>es gibt keinen Taucher namens &quot;%1&quot;</translation>
    </message>
    <message>
        <source>pelorin: some of this log&apos;s files are damaged:
</source>
        <translation>pelorin: einige Dateien dieses Logbuchs sind beschädigt:
</translation>
    </message>
    <message>
        <source>the file %1 could not be read: %2</source>
        <translation>die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>pelorin: nothing was added. With --accept-damage the dives are added to what could be read, and each damaged file is kept first as NAME.bak.</source>
        <translation>pelorin: es wurde nichts übernommen. Mit --accept-damage werden die Tauchgänge zu dem Lesbaren hinzugefügt, und jede beschädigte Datei wird zuvor als NAME.bak aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the log could not be saved: the file %1 could not be written (%2). Nothing was added.</source>
        <translation>das Logbuch konnte nicht gespeichert werden: die Datei %1 konnte nicht geschrieben werden (%2). Es wurde nichts übernommen.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was added.</source>
        <translation>%1: %2. Es wurde nichts übernommen.</translation>
    </message>
    <message>
        <source>there is no log in %1</source>
        <translation>in %1 gibt es kein Logbuch</translation>
    </message>
    <message>
        <source>pelorin: the export holds what could be read.
</source>
        <translation>pelorin: der Export enthält, was gelesen werden konnte.
</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>pelorin: the list of divers in %1 could not be read whole:
</source>
        <translation>pelorin: die Liste der Taucher in %1 konnte nicht vollständig gelesen werden:
</translation>
    </message>
</context>
<context>
    <name>HtmlExport</name>
    <message>
        <source>Dive Log of </source>
        <translation>Logbuch von </translation>
    </message>
    <message>
        <source>Created by Pelorin</source>
        <translation>Erstellt mit Pelorin</translation>
    </message>
    <message>
        <source>Created by </source>
        <translation>Erstellt mit </translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>  ... and %1 more kinds: %2</source>
        <translation>  ... und %1 weitere Arten: %2</translation>
    </message>
    <message>
        <source>1 dive</source>
        <translation>1 Tauchgang</translation>
    </message>
    <message>
        <source>%1 dives</source>
        <translation>%1 Tauchgänge</translation>
    </message>
    <message>
        <source>The log files cannot store these texts exactly as %1: characters outside Windows-1252 are saved as &quot;?&quot;, and a text is cut at 65535 characters.

</source>
        <translation>Die Logbuchdateien können diese Texte nicht genau so speichern, wie %1: Zeichen außerhalb von Windows-1252 werden als &quot;?&quot; gespeichert, und ein Text endet nach 65535 Zeichen.

</translation>
    </message>
    <message>
        <source>. Nothing was added.</source>
        <translation>. Es wurde nichts übernommen.</translation>
    </message>
    <message>
        <source>1 dive was added.</source>
        <translation>1 Tauchgang wurde übernommen.</translation>
    </message>
    <message>
        <source>%1 dives were added.</source>
        <translation>%1 Tauchgänge wurden übernommen.</translation>
    </message>
    <message>
        <source>1 dive was already in the log and was skipped:</source>
        <translation>1 Tauchgang war schon im Logbuch und wurde übersprungen:</translation>
    </message>
    <message>
        <source>%1 dives were already in the log and were skipped:</source>
        <translation>%1 Tauchgänge waren schon im Logbuch und wurden übersprungen:</translation>
    </message>
    <message>
        <source>%1 older than the log&apos;s last dive: new dives always follow the last one.</source>
        <translation>%1 älter als der letzte Tauchgang des Logbuchs: neue Tauchgänge folgen immer auf den letzten.</translation>
    </message>
    <message>
        <source>1 added dive is</source>
        <translation>1 übernommener Tauchgang ist</translation>
    </message>
    <message>
        <source>%1 added dives are</source>
        <translation>%1 übernommene Tauchgänge sind</translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation>Ausgelassen:</translation>
    </message>
    <message>
        <source>Kept in the comments, on lines starting &quot;[Imported]&quot;:</source>
        <translation>In den Bemerkungen aufbewahrt, in Zeilen, die mit &quot;[Imported]&quot; beginnen:</translation>
    </message>
    <message>
        <source>%1 held characters that no text may hold; they became &quot;�&quot;.</source>
        <translation>%1 mit Zeichen, die kein Text enthalten darf: sie wurden zu &quot;�&quot;.</translation>
    </message>
    <message>
        <source>1 text</source>
        <translation>1 Text</translation>
    </message>
    <message>
        <source>%1 texts</source>
        <translation>%1 Texte</translation>
    </message>
    <message>
        <source>%1 saved with &quot;?&quot; for characters outside Windows-1252, or cut at 65535 characters.</source>
        <translation>%1 mit &quot;?&quot; für Zeichen außerhalb von Windows-1252 gespeichert oder nach 65535 Zeichen abgeschnitten.</translation>
    </message>
    <message>
        <source>1 text was</source>
        <translation>1 Text wurde</translation>
    </message>
    <message>
        <source>%1 texts were</source>
        <translation>%1 Texte wurden</translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>Pelorin is already running on the data folder %1 (process %2).  Only one copy at a time can use a data folder, so this one ends.</source>
        <translation>Pelorin läuft bereits mit dem Datenordner %1 (Prozess %2).  Nur ein Pelorin zurzeit kann einen Datenordner nutzen, daher endet dieses.</translation>
    </message>
    <message>
        <source>Pelorin is already running on the data folder %1.  Only one copy at a time can use a data folder, so this one ends.</source>
        <translation>Pelorin läuft bereits mit dem Datenordner %1.  Nur ein Pelorin zurzeit kann einen Datenordner nutzen, daher endet dieses.</translation>
    </message>
    <message>
        <source>Pelorin cannot use the data folder %1: its lock file %2 cannot be written there (%3).</source>
        <translation>Pelorin kann den Datenordner %1 nicht nutzen: seine Sperrdatei %2 kann dort nicht geschrieben werden (%3).</translation>
    </message>
    <message>
        <source>Pelorin cannot use the data folder %1: its lock file %2 cannot be written.  Check that the folder exists and that you may write to it.</source>
        <translation>Pelorin kann den Datenordner %1 nicht nutzen: seine Sperrdatei %2 kann nicht geschrieben werden.  Prüfen Sie, ob der Ordner existiert und ob Sie darin schreiben dürfen.</translation>
    </message>
</context>
<context>
    <name>LogDocument</name>
    <message>
        <source>Dive Locations</source>
        <translation>Tauchplätze</translation>
    </message>
    <message>
        <source>Dive Buddies</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>Gear Records</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Dive Types</source>
        <translation>Tauchgangsarten</translation>
    </message>
    <message>
        <source>Dive %1</source>
        <translation>Tauchgang %1</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Add of </source>
        <translation>Hinzufügen von </translation>
    </message>
    <message>
        <source>Rename of %1 to %2</source>
        <translation>Umbenennen von %1 in %2</translation>
    </message>
    <message>
        <source>Delete of </source>
        <translation>Löschen von </translation>
    </message>
    <message>
        <source>Notes of </source>
        <translation>Notizen zu </translation>
    </message>
    <message>
        <source>Import of 1 Dive</source>
        <translation>Import von 1 Tauchgang</translation>
    </message>
    <message>
        <source>Import of %1 Dives</source>
        <translation>Import von %1 Tauchgängen</translation>
    </message>
    <message>
        <source>Units Conversion</source>
        <translation>Umrechnung der Einheiten</translation>
    </message>
    <message>
        <source>Units Change</source>
        <translation>Wechsel der Einheiten</translation>
    </message>
</context>
<context>
    <name>LogMove</name>
    <message>
        <source>Pelorin found a log in two folders and has moved nothing:

  %1  (used from now on)
  %2  (left as it is)

Both hold %3.  To keep the older log instead, close Pelorin and move its files from the second folder to the first.</source>
        <translation>Pelorin hat ein Logbuch in zwei Ordnern gefunden und nichts verschoben:

  %1  (wird ab jetzt benutzt)
  %2  (bleibt, wie es ist)

Beide enthalten %3.  Um stattdessen das ältere Logbuch zu behalten, schließen Sie Pelorin und verschieben seine Dateien aus dem zweiten Ordner in den ersten.</translation>
    </message>
    <message>
        <source>Pelorin could not move your log from %1 to %2: %3: %4.</source>
        <translation>Pelorin konnte Ihr Logbuch nicht von %1 nach %2 verschieben: %3: %4.</translation>
    </message>
    <message>
        <source>Pelorin could not move your log from %1 to %2: %3.</source>
        <translation>Pelorin konnte Ihr Logbuch nicht von %1 nach %2 verschieben: %3.</translation>
    </message>
    <message>
        <source>Pelorin was moving your log from %1 to %2 and found %3 in both.  Nothing more is moved; remove one of the two and start Pelorin again.</source>
        <translation>Pelorin hat Ihr Logbuch von %1 nach %2 verschoben und %3 in beiden gefunden.  Es wird nichts weiter verschoben; entfernen Sie eine der beiden und starten Sie Pelorin erneut.</translation>
    </message>
    <message>
        <source>Pelorin could not move %1 from %2 to %3: %4.  The next start tries again.</source>
        <translation>Pelorin konnte %1 nicht von %2 nach %3 verschieben: %4.  Der nächste Start versucht es erneut.</translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Current Dive</source>
        <translation>Aktueller Tauchgang</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Einstieg</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ausstieg</translation>
    </message>
    <message>
        <source>PSI In</source>
        <translation>PSI Anfang</translation>
    </message>
    <message>
        <source>    Out</source>
        <translation>    Ende</translation>
    </message>
    <message>
        <source>Tank Sz.</source>
        <translation>Flaschengr.</translation>
    </message>
    <message>
        <source>Bottom Time (Mins.)</source>
        <translation>Grundzeit (Min.)</translation>
    </message>
    <message>
        <source>Maximum Depth</source>
        <translation>Maximaltiefe</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Surface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Time to Date</source>
        <translation>Zeit bisher</translation>
    </message>
    <message>
        <source>Total Dives</source>
        <translation>Tauchgänge gesamt</translation>
    </message>
    <message>
        <source>Avg. Time</source>
        <translation>Mittl. Zeit</translation>
    </message>
    <message>
        <source>Avg. Depth</source>
        <translation>Mittl. Tiefe</translation>
    </message>
    <message>
        <source>Current Dive: scroll</source>
        <translation>Aktueller Tauchgang: blättern</translation>
    </message>
    <message>
        <source>Date: month</source>
        <translation>Datum: Monat</translation>
    </message>
    <message>
        <source>Date: day</source>
        <translation>Datum: Tag</translation>
    </message>
    <message>
        <source>Date: year</source>
        <translation>Datum: Jahr</translation>
    </message>
    <message>
        <source>Entry: hour</source>
        <translation>Einstieg: Stunde</translation>
    </message>
    <message>
        <source>Entry: minute</source>
        <translation>Einstieg: Minute</translation>
    </message>
    <message>
        <source>Exit: hour</source>
        <translation>Ausstieg: Stunde</translation>
    </message>
    <message>
        <source>Exit: minute</source>
        <translation>Ausstieg: Minute</translation>
    </message>
    <message>
        <source>PSI Out</source>
        <translation>PSI Ende</translation>
    </message>
    <message>
        <source>Tank size</source>
        <translation>Flaschengröße</translation>
    </message>
    <message>
        <source>Bottom time in minutes</source>
        <translation>Grundzeit in Minuten</translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation>Maximaltiefe</translation>
    </message>
    <message>
        <source>Temperature: air</source>
        <translation>Temperatur: Luft</translation>
    </message>
    <message>
        <source>Temperature: surface</source>
        <translation>Temperatur: Oberfläche</translation>
    </message>
    <message>
        <source>Temperature: bottom</source>
        <translation>Temperatur: Grund</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtweite</translation>
    </message>
    <message>
        <source>Visibility: scroll</source>
        <translation>Sichtweite: verstellen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Tauchplatz</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Buddies</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Dive Profile</source>
        <translation>Tauchprofil</translation>
    </message>
    <message>
        <source>Freshwater</source>
        <translation>Süßwasser</translation>
    </message>
    <message>
        <source>Saltwater</source>
        <translation>Salzwasser</translation>
    </message>
    <message>
        <source>Boat</source>
        <translation>Boot</translation>
    </message>
    <message>
        <source>Shore</source>
        <translation>Ufer</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Strömung</translation>
    </message>
    <message>
        <source>Surf</source>
        <translation>Brandung</translation>
    </message>
    <message>
        <source>Surge</source>
        <translation>Dünung</translation>
    </message>
    <message>
        <source>Condition: </source>
        <translation>Bedingung: </translation>
    </message>
    <message>
        <source>poor</source>
        <translation>schlecht</translation>
    </message>
    <message>
        <source>average</source>
        <translation>mittel</translation>
    </message>
    <message>
        <source>good</source>
        <translation>gut</translation>
    </message>
    <message>
        <source>Frowning face</source>
        <translation>Trauriges Gesicht</translation>
    </message>
    <message>
        <source>Straight face</source>
        <translation>Neutrales Gesicht</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>Lächelndes Gesicht</translation>
    </message>
    <message>
        <source>Rating: </source>
        <translation>Bewertung: </translation>
    </message>
    <message>
        <source>Click to rate the dive %1</source>
        <translation>Klicken, um den Tauchgang mit %1 zu bewerten</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <source>Profile thumbnail</source>
        <translation>Profilvorschau</translation>
    </message>
    <message>
        <source>The shown dive&apos;s depth over time, drawn in the profile editor; empty without a profile</source>
        <translation>Tiefe über Zeit des gezeigten Tauchgangs, gezeichnet im Profileditor; leer ohne Profil</translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Charting</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Import UDDF...</source>
        <translation>UDDF &amp;importieren...</translation>
    </message>
    <message>
        <source>Ex&amp;port UDDF...</source>
        <translation>UDDF e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Import &amp;CSV...</source>
        <translation>&amp;CSV importieren...</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Change Dive&amp;r</source>
        <translation>Taucher &amp;wechseln</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Entry</source>
        <translation>&amp;Eintrag</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Dupl&amp;icate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Lösc&amp;hen</translation>
    </message>
    <message>
        <source>C&amp;harting</source>
        <translation>&amp;Auswertung</translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>Dive &amp;List</source>
        <translation>Tauchgangsl&amp;iste</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Dr&amp;ucken</translation>
    </message>
    <message>
        <source>Da&amp;ta</source>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation>&amp;Tauchplätze</translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <translation>Tauchgang&amp;sarten</translation>
    </message>
    <message>
        <source>&amp;Buddies</source>
        <translation>Tauch&amp;partner</translation>
    </message>
    <message>
        <source>&amp;Gear</source>
        <translation>Aus&amp;rüstung</translation>
    </message>
    <message>
        <source>P&amp;rofile</source>
        <translation>Pro&amp;fil</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Pelorin</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>I&amp;nternet</translation>
    </message>
    <message>
        <source>E&amp;mail comments and questions</source>
        <translation>&amp;E-Mail mit Fragen und Anmerkungen</translation>
    </message>
    <message>
        <source>Go to the Pelorin &amp;Web Page</source>
        <translation>Zur &amp;Webseite von Pelorin</translation>
    </message>
    <message>
        <source> In</source>
        <translation> Anfang</translation>
    </message>
    <message>
        <source> Out</source>
        <translation> Ende</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>the button that ends the program</comment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>Dive Log of </source>
        <translation>Logbuch von </translation>
    </message>
</context>
<context>
    <name>PrintedDive</name>
    <message>
        <source>Buddy:</source>
        <translation>Tauchpartner:</translation>
    </message>
    <message>
        <source>Signatures:</source>
        <translation>Unterschriften:</translation>
    </message>
    <message>
        <source>Dive Log of </source>
        <translation>Logbuch von </translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Quit without saving</source>
        <translation>Ohne Speichern beenden</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Umrechnen</translation>
    </message>
    <message>
        <source>&amp;Relabel</source>
        <translation>Um&amp;beschriften</translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation>&amp;Beide behalten</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation>&amp;Fortfahren</translation>
    </message>
</context>
<context>
    <name>SharedLists</name>
    <message>
        <source>The file is damaged; open that diver&apos;s log first.</source>
        <translation>Die Datei ist beschädigt; öffnen Sie zuerst das Logbuch dieses Tauchers.</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The data folder cannot be written.</source>
        <translation>Der Datenordner kann nicht beschrieben werden.</translation>
    </message>
</context>
<context>
    <name>StatisticsCharts</name>
    <message>
        <source>Per Year</source>
        <translation>Je Jahr</translation>
    </message>
    <message>
        <source>Dives per year</source>
        <translation>Tauchgänge je Jahr</translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation>Je Monat</translation>
    </message>
    <message>
        <source>Dives per month of the year</source>
        <translation>Tauchgänge je Monat des Jahres</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Maximum depth over time</source>
        <translation>Maximaltiefe im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Bottom Time</source>
        <translation>Grundzeit</translation>
    </message>
    <message>
        <source>Bottom time over time</source>
        <translation>Grundzeit im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Depths</source>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Dives by maximum depth</source>
        <translation>Tauchgänge nach Maximaltiefe</translation>
    </message>
    <message>
        <source>Bottom Times</source>
        <translation>Grundzeiten</translation>
    </message>
    <message>
        <source>Dives by bottom time</source>
        <translation>Tauchgänge nach Grundzeit</translation>
    </message>
    <message>
        <source>Time to Date</source>
        <translation>Zeit bisher</translation>
    </message>
    <message>
        <source>Time to date</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Bottom temperature by month of the year</source>
        <translation>Grundtemperatur nach Monat des Jahres</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Tauchplätze</translation>
    </message>
    <message>
        <source>The ten most dived sites</source>
        <translation>Die zehn meistbetauchten Tauchplätze</translation>
    </message>
    <message>
        <source>Buddies</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>The ten most frequent buddies</source>
        <translation>Die zehn häufigsten Tauchpartner</translation>
    </message>
    <message>
        <source>Dive Types</source>
        <translation>Tauchgangsarten</translation>
    </message>
    <message>
        <source>The ten most frequent dive types</source>
        <translation>Die zehn häufigsten Tauchgangsarten</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Air used against maximum depth</source>
        <translation>Luftverbrauch gegen Maximaltiefe</translation>
    </message>
    <message>
        <source>Air Use</source>
        <translation>Luftverbrauch</translation>
    </message>
    <message>
        <source>Surface air consumption over time</source>
        <translation>Oberflächenluftverbrauch im Lauf der Zeit</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>1 dive</source>
        <translation>1 Tauchgang</translation>
    </message>
    <message>
        <source> dives</source>
        <translation> Tauchgänge</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>ohne Datum</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation>Maximaltiefe</translation>
    </message>
    <message>
        <source>no depth</source>
        <translation>ohne Tiefe</translation>
    </message>
    <message>
        <source>Bottom time (min)</source>
        <translation>Grundzeit (min)</translation>
    </message>
    <message>
        <source>no bottom time</source>
        <translation>ohne Grundzeit</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Tauchplatz</translation>
    </message>
    <message>
        <source>Buddy</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>Dive type</source>
        <translation>Tauchgangsart</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>no date or no depth</source>
        <translation>ohne Datum oder ohne Tiefe</translation>
    </message>
    <message>
        <source>no date or no bottom time</source>
        <translation>ohne Datum oder ohne Grundzeit</translation>
    </message>
    <message>
        <source>Bottom time to date (h)</source>
        <translation>Grundzeit bisher (h)</translation>
    </message>
    <message>
        <source>Bottom temperature</source>
        <translation>Grundtemperatur</translation>
    </message>
    <message>
        <source>no date or no bottom temperature</source>
        <translation>ohne Datum oder ohne Grundtemperatur</translation>
    </message>
    <message>
        <source>Air used</source>
        <translation>Verbrauchte Luft</translation>
    </message>
    <message>
        <source>no pressure in or out, or no depth</source>
        <translation>ohne Anfangs- oder Enddruck oder ohne Tiefe</translation>
    </message>
    <message>
        <source>Surface air consumption</source>
        <translation>Oberflächenluftverbrauch</translation>
    </message>
    <message>
        <source>no date, pressures, bottom time or depth</source>
        <translation>ohne Datum, Flaschendruck, Grundzeit oder Tiefe</translation>
    </message>
    <message>
        <source>Dives</source>
        <translation>Tauchgänge</translation>
    </message>
    <message>
        <source>. No dives to show.</source>
        <translation>. Keine Tauchgänge zu zeigen.</translation>
    </message>
    <message>
        <source> from </source>
        <translation> von </translation>
    </message>
    <message>
        <source> to </source>
        <translation> bis </translation>
    </message>
    <message>
        <source> to date</source>
        <translation> bisher</translation>
    </message>
    <message>
        <source> at </source>
        <translation> bei </translation>
    </message>
    <message>
        <source>Bottom time to date</source>
        <translation>Grundzeit bisher</translation>
    </message>
    <message>
        <source>Dive</source>
        <translation>Tauchgang</translation>
    </message>
</context>
<context>
    <name>StatisticsTables</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Dives</source>
        <translation>Tauchgänge</translation>
    </message>
    <message>
        <source>Total bottom time</source>
        <translation>Grundzeit gesamt</translation>
    </message>
    <message>
        <source>Average depth</source>
        <translation>Durchschnittliche Tiefe</translation>
    </message>
    <message>
        <source>Greatest depth</source>
        <translation>Größte Tiefe</translation>
    </message>
    <message>
        <source>Longest dive</source>
        <translation>Längster Tauchgang</translation>
    </message>
    <message>
        <source>Coldest bottom temperature</source>
        <translation>Kälteste Grundtemperatur</translation>
    </message>
    <message>
        <source>Warmest bottom temperature</source>
        <translation>Wärmste Grundtemperatur</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Tauchplatz</translation>
    </message>
    <message>
        <source>Deepest</source>
        <translation>Tiefster</translation>
    </message>
    <message>
        <source>First visit</source>
        <translation>Erster Besuch</translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation>Letzter Besuch</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>No byte could be written</source>
        <translation>Es konnte kein Byte geschrieben werden</translation>
    </message>
    <message>
        <source>Diver %1 (%2) names the file &quot;%3&quot;, which is not a plain name inside the data folder.</source>
        <translation>Taucher %1 (%2) nennt die Datei &quot;%3&quot;, die kein einfacher Name im Datenordner ist.</translation>
    </message>
    <message>
        <source>Its count of divers is negative, so no diver could be read.</source>
        <translation>Die Zahl der Taucher ist negativ, daher konnte kein Taucher gelesen werden.</translation>
    </message>
    <message>
        <source>It counts %1 divers but holds only %2.</source>
        <translation>Sie zählt %1 Taucher, enthält aber nur %2.</translation>
    </message>
    <message>
        <source>Diver %1 (%2) is cut off at the end of the file.</source>
        <translation>Taucher %1 (%2) ist am Ende der Datei abgeschnitten.</translation>
    </message>
    <message>
        <source>The list holds more than %1 divers.</source>
        <translation>Die Liste enthält mehr als %1 Taucher.</translation>
    </message>
    <message>
        <source>diver %1: name</source>
        <translation>Taucher %1: Name</translation>
    </message>
    <message>
        <source>diver %1: %2</source>
        <translation>Taucher %1: %2</translation>
    </message>
    <message>
        <source>The name is not a plain file name inside the data folder.</source>
        <translation>Der Name ist kein einfacher Dateiname im Datenordner.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Das ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The permissions of the old file could not be given to the new one</source>
        <translation>Die Zugriffsrechte der alten Datei konnten nicht auf die neue übertragen werden</translation>
    </message>
    <message>
        <source>Not every byte could be written</source>
        <translation>Nicht jedes Byte konnte geschrieben werden</translation>
    </message>
    <message>
        <source>The file could not be flushed</source>
        <translation>Die Datei konnte nicht geleert werden</translation>
    </message>
    <message>
        <source>The file could not be synced to the disk</source>
        <translation>Die Datei konnte nicht auf die Platte geschrieben werden</translation>
    </message>
    <message>
        <source>The file could not be closed</source>
        <translation>Die Datei konnte nicht geschlossen werden</translation>
    </message>
    <message>
        <source>Unknown reason</source>
        <translation>Unbekannter Grund</translation>
    </message>
    <message>
        <source>It is a link to something other than a file of your own, so Pelorin does not save through it.</source>
        <translation>Das ist ein Verweis auf etwas anderes als eine eigene Datei, daher speichert Pelorin nicht dorthin.</translation>
    </message>
    <message>
        <source>A folder stands where Pelorin writes a file of its saves: %1. Move it away and save again.</source>
        <translation>Wo Pelorin eine Datei seiner Speicherungen schreibt, steht ein Ordner: %1. Verschieben Sie ihn und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>die Einstellungen</translation>
    </message>
    <message>
        <source>its count is negative, so none of its %1 could be read</source>
        <translation>ihre Anzahl ist negativ, daher konnte nichts von ihren %1 gelesen werden</translation>
    </message>
    <message>
        <source>it is cut short: %1 of its %2 %3 could be read, the last one perhaps incomplete</source>
        <translation>sie ist abgeschnitten: %1 von ihren %2 %3 konnten gelesen werden, der letzte vielleicht unvollständig</translation>
    </message>
    <message>
        <source>its count of dives is negative, so no dive could be read</source>
        <translation>ihre Anzahl der Tauchgänge ist negativ, daher konnte kein Tauchgang gelesen werden</translation>
    </message>
    <message>
        <source>it is cut short: %1 of its %2 dives could be read, the last one perhaps incomplete</source>
        <translation>sie ist abgeschnitten: %1 von ihren %2 Tauchgängen konnten gelesen werden, der letzte vielleicht unvollständig</translation>
    </message>
    <message>
        <source>dives that named a list entry or profile that is not there now name the first entry or no profile</source>
        <translation>Tauchgänge, die einen nicht mehr vorhandenen Listeneintrag oder ein Profil nannten, nennen jetzt den ersten Eintrag oder kein Profil</translation>
    </message>
    <message>
        <source>it is missing beside the diver&apos;s profile file</source>
        <translation>sie fehlt neben der Profildatei des Tauchers</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>sie ist leer</translation>
    </message>
    <message>
        <source>it counts no dives</source>
        <translation>sie zählt keine Tauchgänge</translation>
    </message>
    <message>
        <source>, so its dives could not be read; one empty dive is shown.</source>
        <translation>, daher konnten ihre Tauchgänge nicht gelesen werden; ein leerer Tauchgang wird gezeigt.</translation>
    </message>
    <message>
        <source>The log holds more than %1 dives.</source>
        <translation>Das Logbuch enthält mehr als %1 Tauchgänge.</translation>
    </message>
    <message>
        <source>The list holds more than %1 entries.</source>
        <translation>Die Liste enthält mehr als %1 Einträge.</translation>
    </message>
    <message>
        <source>It changed on disk since it was read.</source>
        <translation>Sie wurde auf der Platte geändert, seit sie gelesen wurde.</translation>
    </message>
    <message>
        <source>dive %1: comments</source>
        <translation>Tauchgang %1: Bemerkungen</translation>
    </message>
    <message>
        <source>location %1: name</source>
        <translation>Tauchplatz %1: Name</translation>
    </message>
    <message>
        <source>location %1: notes</source>
        <translation>Tauchplatz %1: Notizen</translation>
    </message>
    <message>
        <source>location %1: picture file</source>
        <translation>Tauchplatz %1: Bilddatei</translation>
    </message>
    <message>
        <source>%1 %2: name</source>
        <translation>%1 %2: Name</translation>
    </message>
    <message>
        <source>%1 %2: notes</source>
        <translation>%1 %2: Notizen</translation>
    </message>
    <message>
        <source>profile of dive %1: %2</source>
        <translation>Profil von Tauchgang %1: %2</translation>
    </message>
    <message>
        <source>profile record %1: %2</source>
        <translation>Profileintrag %1: %2</translation>
    </message>
    <message>
        <source>the log kept changing while it was read</source>
        <translation>das Logbuch änderte sich ständig, während es gelesen wurde</translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The settings file is damaged.</source>
        <translation>Die Einstellungsdatei ist beschädigt.</translation>
    </message>
    <message>
        <source>dive file</source>
        <translation>Tauchgangsdatei</translation>
    </message>
    <message>
        <source>location file</source>
        <translation>Tauchplatzdatei</translation>
    </message>
    <message>
        <source>type file</source>
        <translation>Artendatei</translation>
    </message>
    <message>
        <source>buddy file</source>
        <translation>Tauchpartnerdatei</translation>
    </message>
    <message>
        <source>gear file</source>
        <translation>Ausrüstungsdatei</translation>
    </message>
    <message>
        <source>profile file</source>
        <translation>Profildatei</translation>
    </message>
    <message>
        <source>locations</source>
        <translation>Tauchplätze</translation>
    </message>
    <message>
        <source>dive types</source>
        <translation>Tauchgangsarten</translation>
    </message>
    <message>
        <source>buddies</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>gear entries</source>
        <translation>Ausrüstungseinträge</translation>
    </message>
    <message>
        <source>profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>dive type</source>
        <translation>Tauchgangsart</translation>
    </message>
    <message>
        <source>buddy</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>gear</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Surface Interval</source>
        <translation>Oberflächenpause</translation>
    </message>
    <message>
        <source>Pressure Group before the dive</source>
        <translation>Wiederholungsgruppe vor dem Tauchgang</translation>
    </message>
    <message>
        <source>RNT</source>
        <translation>RNT</translation>
    </message>
    <message>
        <source>TBT</source>
        <translation>TBT</translation>
    </message>
    <message>
        <source>Pressure Group after the dive</source>
        <translation>Wiederholungsgruppe nach dem Tauchgang</translation>
    </message>
    <message>
        <source>text 6</source>
        <translation>Text 6</translation>
    </message>
    <message>
        <source>text 7</source>
        <translation>Text 7</translation>
    </message>
</context>
<context>
    <name>StorageMessages</name>
    <message>
        <source> (%1 characters)</source>
        <translation> (%1 Zeichen)</translation>
    </message>
    <message>
        <source>The log of %1 cannot be kept in the data folder: the file &quot;%2&quot; cannot be created there (%3).</source>
        <translation>Das Logbuch von %1 kann nicht im Datenordner geführt werden: die Datei &quot;%2&quot; kann dort nicht angelegt werden (%3).</translation>
    </message>
    <message>
        <source>Pelorin was stopped while it saved. That save has now been completed, so these files hold what was saved last:

%1</source>
        <translation>Pelorin wurde beim Speichern angehalten. Diese Speicherung wurde jetzt abgeschlossen, daher enthalten diese Dateien den zuletzt gespeicherten Stand:

%1</translation>
    </message>
    <message>
        <source>Pelorin was stopped while it saved, before the new files were complete. That save was undone: the files hold what was saved before it, and the changes it held are lost.</source>
        <translation>Pelorin wurde beim Speichern angehalten, bevor die neuen Dateien vollständig waren. Diese Speicherung wurde zurückgenommen: die Dateien enthalten den Stand davor, und ihre Änderungen sind verloren.</translation>
    </message>
    <message>
        <source>Pelorin was stopped while it saved, and the disk did not keep the new copy of these files whole:

%1

That save was undone where it could be: the files hold what was saved before it, and the changes it held are lost.</source>
        <translation>Pelorin wurde beim Speichern angehalten, und die Platte hat die neue Fassung dieser Dateien nicht vollständig behalten:

%1

Diese Speicherung wurde, wo möglich, zurückgenommen: die Dateien enthalten den Stand davor, und ihre Änderungen sind verloren.</translation>
    </message>
    <message>
        <source>The file %1 could not be put in place (%2). Pelorin tries again at the next start.</source>
        <translation>Die Datei %1 konnte nicht an ihren Platz gebracht werden (%2). Pelorin versucht es beim nächsten Start erneut.</translation>
    </message>
    <message>
        <source>Some of this log&apos;s files are damaged:

%1

What could be read is shown. Before the next save changes any of this diver&apos;s files, a whole copy of each is kept beside it with .bak added to its name (%2.bak, or %2.bak.1 and so on when that name is taken).</source>
        <translation>Einige Dateien dieses Logbuchs sind beschädigt:

%1

Was gelesen werden konnte, wird gezeigt. Bevor die nächste Speicherung eine Datei dieses Tauchers ändert, wird eine vollständige Kopie jeder Datei daneben aufbewahrt, mit .bak am Ende des Namens (%2.bak, oder %2.bak.1 und so weiter, wenn dieser Name vergeben ist).</translation>
    </message>
    <message>
        <source>These files of the log were changed or deleted on disk since Pelorin read them, perhaps by another program or a folder synced from another computer:

%1

Keep Both keeps each of them whole under a new name (NAME.conflict-DATE) and saves this log. Cancel writes nothing.</source>
        <translation>Diese Dateien des Logbuchs wurden auf der Platte geändert oder gelöscht, seit Pelorin sie gelesen hat, vielleicht von einem anderen Programm oder einem Ordner, der mit einem anderen Rechner abgeglichen wird:

%1

Beide behalten bewahrt jede davon vollständig unter einem neuen Namen auf (NAME.conflict-DATUM) und speichert dieses Logbuch. Abbrechen schreibt nichts.</translation>
    </message>
    <message>
        <source>%1 the other versions were kept whole in the data folder as:

%2</source>
        <translation>%1 die anderen Fassungen wurden vollständig im Datenordner aufbewahrt als:

%2</translation>
    </message>
    <message>
        <source>When Pelorin was last ended, files of the log had changed on disk; the log was saved and</source>
        <translation>Als Pelorin zuletzt beendet wurde, hatten sich Dateien des Logbuchs auf der Platte geändert; das Logbuch wurde gespeichert, und</translation>
    </message>
    <message>
        <source>The log was saved, and</source>
        <translation>Das Logbuch wurde gespeichert, und</translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>1 dive</source>
        <translation>1 Tauchgang</translation>
    </message>
    <message>
        <source> dives</source>
        <translation> Tauchgänge</translation>
    </message>
    <message>
        <source>Dive </source>
        <translation>Tauchgang </translation>
    </message>
    <message>
        <source>no date</source>
        <translation>ohne Datum</translation>
    </message>
    <message>
        <source> left out: </source>
        <translation> ausgelassen: </translation>
    </message>
    <message>
        <source>Dives</source>
        <translation>Tauchgänge</translation>
    </message>
    <message>
        <source>Dated dives</source>
        <translation>Datierte Tauchgänge</translation>
    </message>
    <message>
        <source>Total bottom time</source>
        <translation>Grundzeit gesamt</translation>
    </message>
    <message>
        <source>Average bottom time</source>
        <translation>Durchschnittliche Grundzeit</translation>
    </message>
    <message>
        <source>Average depth</source>
        <translation>Durchschnittliche Tiefe</translation>
    </message>
    <message>
        <source>Greatest depth</source>
        <translation>Größte Tiefe</translation>
    </message>
    <message>
        <source>no depth</source>
        <translation>ohne Tiefe</translation>
    </message>
    <message>
        <source>Longest dive</source>
        <translation>Längster Tauchgang</translation>
    </message>
    <message>
        <source>no bottom time</source>
        <translation>ohne Grundzeit</translation>
    </message>
    <message>
        <source>no bottom temperature</source>
        <translation>ohne Grundtemperatur</translation>
    </message>
    <message>
        <source>Coldest bottom temperature</source>
        <translation>Kälteste Grundtemperatur</translation>
    </message>
    <message>
        <source>Warmest bottom temperature</source>
        <translation>Wärmste Grundtemperatur</translation>
    </message>
    <message>
        <source>no pressures, bottom time or depth</source>
        <translation>ohne Flaschendruck, Grundzeit oder Tiefe</translation>
    </message>
    <message>
        <source>Surface air consumption</source>
        <translation>Oberflächenluftverbrauch</translation>
    </message>
    <message>
        <source>Best air consumption</source>
        <translation>Bester Luftverbrauch</translation>
    </message>
    <message>
        <source>First dive</source>
        <translation>Erster Tauchgang</translation>
    </message>
    <message>
        <source>Last dive</source>
        <translation>Letzter Tauchgang</translation>
    </message>
    <message>
        <source>Most dived site</source>
        <translation>Meistbetauchter Tauchplatz</translation>
    </message>
    <message>
        <source>Most frequent buddy</source>
        <translation>Häufigster Tauchpartner</translation>
    </message>
    <message>
        <source>no rating</source>
        <translation>ohne Bewertung</translation>
    </message>
    <message>
        <source>Good dives</source>
        <translation>Gute Tauchgänge</translation>
    </message>
    <message>
        <source>Average dives</source>
        <translation>Mittlere Tauchgänge</translation>
    </message>
    <message>
        <source>Poor dives</source>
        <translation>Schlechte Tauchgänge</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Dive</source>
        <translation>Tauchgang</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Ausgelassen</translation>
    </message>
</context>
<context>
    <name>TextExport</name>
    <message>
        <source>[Poor Dive]</source>
        <translation>[Schlechter Tauchgang]</translation>
    </message>
    <message>
        <source>[Average Dive]</source>
        <translation>[Mittlerer Tauchgang]</translation>
    </message>
    <message>
        <source>[Good Dive]</source>
        <translation>[Guter Tauchgang]</translation>
    </message>
    <message>
        <source>Dive Log of </source>
        <translation>Logbuch von </translation>
    </message>
    <message>
        <source>Created by Pelorin</source>
        <translation>Erstellt mit Pelorin</translation>
    </message>
</context>
<context>
    <name>UddfImport</name>
    <message>
        <source>the file&apos;s dive number</source>
        <translation>die Tauchgangsnummer der Datei</translation>
    </message>
    <message>
        <source>trip</source>
        <translation>Reise</translation>
    </message>
    <message>
        <source>second and later buddies</source>
        <translation>zweite und weitere Tauchpartner</translation>
    </message>
    <message>
        <source>gas mixes</source>
        <translation>Gasgemische</translation>
    </message>
    <message>
        <source>second and later tanks</source>
        <translation>zweite und weitere Flaschen</translation>
    </message>
    <message>
        <source>%1 too large to hold</source>
        <translation>%1 zu groß zum Speichern</translation>
    </message>
    <message>
        <source>it has no date</source>
        <translation>er hat kein Datum</translation>
    </message>
    <message>
        <source>its date is not a date</source>
        <translation>sein Datum ist kein Datum</translation>
    </message>
    <message>
        <source>its year lies outside 1900 to 2100</source>
        <translation>sein Jahr liegt nicht zwischen 1900 und 2100</translation>
    </message>
    <message>
        <source>surface temperature given as &apos;%1&apos;</source>
        <translation>Oberflächentemperatur als &apos;%1&apos; angegeben</translation>
    </message>
    <message>
        <source>profile with a depth too large to hold</source>
        <translation>Profil mit einer zu großen Tiefe zum Speichern</translation>
    </message>
    <message>
        <source>locations</source>
        <translation>Tauchplätze</translation>
    </message>
    <message>
        <source>dive types</source>
        <translation>Tauchgangsarten</translation>
    </message>
    <message>
        <source>buddies</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>gear</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>The import would pass %1 %2</source>
        <translation>Der Import würde %1 %2 überschreiten</translation>
    </message>
    <message>
        <source>The import would pass %1 dives</source>
        <translation>Der Import würde %1 Tauchgänge überschreiten</translation>
    </message>
    <message>
        <source>The import would pass %1 profiles</source>
        <translation>Der Import würde %1 Profile überschreiten</translation>
    </message>
    <message>
        <source> at dive %1</source>
        <translation> bei Tauchgang %1</translation>
    </message>
    <message>
        <source>Dive %1 of the file%2 was skipped: %3.</source>
        <translation>Tauchgang %1 der Datei%2 wurde übersprungen: %3.</translation>
    </message>
    <message>
        <source>Water temperature: taken from the profile&apos;s lowest reading for %1; %2 left without.</source>
        <translation>Wassertemperatur: aus dem niedrigsten Wert des Profils übernommen für %1; %2 ohne.</translation>
    </message>
    <message>
        <source>Tank pressures: taken from the profile&apos;s first and last reading for %1.</source>
        <translation>Flaschendruck: aus dem ersten und letzten Wert des Profils übernommen für %1.</translation>
    </message>
    <message>
        <source>start pressure</source>
        <translation>Anfangsdruck</translation>
    </message>
    <message>
        <source>end pressure</source>
        <translation>Enddruck</translation>
    </message>
    <message>
        <source>tank size</source>
        <translation>Flaschengröße</translation>
    </message>
    <message>
        <source>dive time</source>
        <translation>Tauchzeit</translation>
    </message>
    <message>
        <source>greatest depth</source>
        <translation>größte Tiefe</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>air temperature</source>
        <translation>Lufttemperatur</translation>
    </message>
    <message>
        <source>lowest temperature</source>
        <translation>niedrigste Temperatur</translation>
    </message>
    <message>
        <source>visibility</source>
        <translation>Sichtweite</translation>
    </message>
    <message>
        <source>surface temperature</source>
        <translation>Oberflächentemperatur</translation>
    </message>
</context>
<context>
    <name>UddfReader</name>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation>%1 (Zeile %2, Spalte %3)</translation>
    </message>
    <message>
        <source>The file holds no UDDF data</source>
        <translation>Die Datei enthält keine UDDF-Daten</translation>
    </message>
    <message>
        <source>The file is not a UDDF file</source>
        <translation>Die Datei ist keine UDDF-Datei</translation>
    </message>
    <message>
        <source>The file ends too early</source>
        <translation>Die Datei endet zu früh</translation>
    </message>
    <message>
        <source>The file is not well-formed: %1</source>
        <translation>Die Datei ist kein wohlgeformtes XML: %1</translation>
    </message>
    <message>
        <source>The file nests its elements deeper than %1 levels</source>
        <translation>Die Datei verschachtelt ihre Elemente tiefer als %1 Ebenen</translation>
    </message>
    <message>
        <source>The file&apos;s entities expand past %1 times its size or 256 MB</source>
        <translation>Die Entitäten der Datei wachsen über das %1-fache ihrer Größe oder 256 MB</translation>
    </message>
    <message>
        <source> given empty</source>
        <translation> leer angegeben</translation>
    </message>
    <message>
        <source>%1 given as &apos;%2&apos;</source>
        <translation>%1 als &apos;%2&apos; angegeben</translation>
    </message>
    <message>
        <source>waypoint values that are not numbers</source>
        <translation>Wegpunktwerte, die keine Zahlen sind</translation>
    </message>
</context>
<context>
    <name>UddfWriter</name>
    <message>
        <source>the UDDF file came out malformed (%1)</source>
        <translation>die UDDF-Datei ist fehlerhaft geworden (%1)</translation>
    </message>
    <message>
        <source>1 dive without a date was left out.</source>
        <translation>1 Tauchgang ohne Datum wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 dives without a date were left out.</source>
        <translation>%1 Tauchgänge ohne Datum wurden ausgelassen.</translation>
    </message>
</context>
<context>
    <name>UnitsChange</name>
    <message>
        <source>start pressure</source>
        <translation>Anfangsdruck</translation>
    </message>
    <message>
        <source>end pressure</source>
        <translation>Enddruck</translation>
    </message>
    <message>
        <source>tank size</source>
        <translation>Flaschengröße</translation>
    </message>
    <message>
        <source>bottom time</source>
        <translation>Grundzeit</translation>
    </message>
    <message>
        <source>maximum depth</source>
        <translation>Maximaltiefe</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>Blei</translation>
    </message>
    <message>
        <source>air temperature</source>
        <translation>Lufttemperatur</translation>
    </message>
    <message>
        <source>surface temperature</source>
        <translation>Oberflächentemperatur</translation>
    </message>
    <message>
        <source>bottom temperature</source>
        <translation>Grundtemperatur</translation>
    </message>
    <message>
        <source>visibility</source>
        <translation>Sichtweite</translation>
    </message>
    <message>
        <source>dive %1: %2 %3 %4</source>
        <translation>Tauchgang %1: %2 %3 %4</translation>
    </message>
    <message>
        <source>%1 has no start pressure to convert by, so it becomes %2 %3</source>
        <translation>%1 hat keinen Anfangsdruck zum Umrechnen und wird daher %2 %3</translation>
    </message>
    <message>
        <source>%1 becomes 0 %2, which the log reads as not entered</source>
        <translation>%1 wird 0 %2, was das Logbuch als nicht eingetragen liest</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Copyright (C) %1 the Pelorin developers</source>
        <translation>Copyright (C) %1 die Pelorin-Entwickler</translation>
    </message>
</context>
<context>
    <name>XmlCheck</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>pelorin::DiveListModel</name>
    <message>
        <source>shown in the log window</source>
        <translation>im Logbuchfenster gezeigt</translation>
    </message>
</context>
<context>
    <name>pelorin::FormLog</name>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation>Die Datei %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>
Entry &gt; Undo takes the import back.</source>
        <translation>
Eintrag &gt; Rückgängig nimmt den Import zurück.</translation>
    </message>
    <message>
        <source>The log is full: it cannot hold more than %1 dives.</source>
        <translation>Das Logbuch ist voll: es fasst höchstens %1 Tauchgänge.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>There must always be at least one entry in a Log</source>
        <translation>Ein Logbuch muss immer mindestens einen Eintrag haben</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this entry?</source>
        <translation>Wollen Sie diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>You must enter a bottom time and a maximum depth to view the dive profile</source>
        <translation>Für das Tauchprofil müssen Sie eine Grundzeit und eine Maximaltiefe eintragen</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Leider nicht!</translation>
    </message>
    <message>
        <source>This list is full: it cannot hold more than %1 entries.</source>
        <translation>Diese Liste ist voll: sie fasst höchstens %1 Einträge.</translation>
    </message>
    <message>
        <source>&amp;Undo </source>
        <translation>&amp;Rückgängig: </translation>
    </message>
    <message>
        <source>

The units are saved with the log&apos;s next save.</source>
        <translation>

Die Einheiten werden mit der nächsten Speicherung des Logbuchs gespeichert.</translation>
    </message>
    <message>
        <source>

Retry, or quit without saving the changes made since the log was opened?</source>
        <translation>

Erneut versuchen oder ohne Speichern der Änderungen seit dem Öffnen des Logbuchs beenden?</translation>
    </message>
    <message>
        <source>Saving the log</source>
        <translation>Logbuch speichern</translation>
    </message>
    <message>
        <source>

The diver was not changed.</source>
        <translation>

Der Taucher wurde nicht gewechselt.</translation>
    </message>
    <message>
        <source>

The file names come from the settings (section Multi). Pelorin ends now, without changing any file.</source>
        <translation>

Die Dateinamen stammen aus den Einstellungen (Abschnitt Multi). Pelorin endet jetzt, ohne eine Datei zu ändern.</translation>
    </message>
    <message>
        <source>Damaged files</source>
        <translation>Beschädigte Dateien</translation>
    </message>
    <message>
        <source>Export UDDF</source>
        <translation>UDDF exportieren</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>1 dive was exported.</source>
        <translation>1 Tauchgang wurde exportiert.</translation>
    </message>
    <message>
        <source>%1 dives were exported.</source>
        <translation>%1 Tauchgänge wurden exportiert.</translation>
    </message>
    <message>
        <source>Import UDDF</source>
        <translation>UDDF importieren</translation>
    </message>
    <message>
        <source>. Nothing was added.</source>
        <translation>. Es wurde nichts übernommen.</translation>
    </message>
    <message>
        <source>

Continue the import?</source>
        <translation>

Den Import fortsetzen?</translation>
    </message>
    <message>
        <source>This will permanently delete the entered profile.  Are you sure you want to continue?</source>
        <translation>Das löscht das eingetragene Profil endgültig.  Wollen Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>WARNUNG!</translation>
    </message>
    <message>
        <source>typed</source>
        <translation>eingegeben</translation>
    </message>
    <message>
        <source>read</source>
        <translation>gelesen</translation>
    </message>
    <message>
        <source>The log could not be saved: the file %1 could not be written (%2).</source>
        <translation>Das Logbuch konnte nicht gespeichert werden: die Datei %1 konnte nicht geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>UDDF Files (*.uddf)</source>
        <translation>UDDF-Dateien (*.uddf)</translation>
    </message>
</context>
<context>
    <name>pelorin::FrmAbout</name>
    <message>
        <source>About</source>
        <translation>Über Pelorin</translation>
    </message>
    <message>
        <source>Pelorin logo</source>
        <translation>Pelorin-Logo</translation>
    </message>
    <message>
        <source>A float with its dive flag at sea</source>
        <translation>Eine Boje mit Taucherflagge auf See</translation>
    </message>
    <message>
        <source>Printing and preview built with Qt</source>
        <translation>Drucken und Vorschau mit Qt gebaut</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later (%1)</source>
        <translation>Freie Software unter der GNU GPL, Version 3 oder neuer (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>pelorin::FrmChart</name>
    <message>
        <source>Chart Dives</source>
        <translation>Tauchgänge auswerten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Use Location Selections</source>
        <translation>Auswahl der Tauchplätze verwenden</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Tauchplätze</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Tauchplatz</translation>
    </message>
    <message>
        <source>Use Gear Selections</source>
        <translation>Auswahl der Ausrüstung verwenden</translation>
    </message>
    <message>
        <source>Gear</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Use Buddy Selections</source>
        <translation>Auswahl der Tauchpartner verwenden</translation>
    </message>
    <message>
        <source>Buddies</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>Use Type Selections</source>
        <translation>Auswahl der Arten verwenden</translation>
    </message>
    <message>
        <source>Dive types</source>
        <translation>Tauchgangsarten</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Go!</source>
        <translation>Los!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select Dives</source>
        <translation>Tauchgänge wählen</translation>
    </message>
    <message>
        <source>All Dives</source>
        <translation>Alle Tauchgänge</translation>
    </message>
    <message>
        <source>by Date(s)</source>
        <translation>nach Datum</translation>
    </message>
    <message>
        <source>By Number(s)</source>
        <translation>Nach Nummer</translation>
    </message>
    <message>
        <source>All Dives within Range</source>
        <translation>Alle Tauchgänge im Bereich</translation>
    </message>
    <message>
        <source>Match &amp;all criteria</source>
        <translation>&amp;Alle Kriterien erfüllen</translation>
    </message>
    <message>
        <source>Match all criteria</source>
        <translation>Alle Kriterien erfüllen</translation>
    </message>
    <message>
        <source>%1 date: %2</source>
        <translation>%1 Datum: %2</translation>
    </message>
    <message>
        <source>From dive number</source>
        <translation>Ab Tauchgangsnummer</translation>
    </message>
    <message>
        <source>To dive number</source>
        <translation>Bis Tauchgangsnummer</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation>Bedingungen</translation>
    </message>
    <message>
        <source>Condition: %1</source>
        <translation>Bedingung: %1</translation>
    </message>
    <message>
        <source>Good Dives</source>
        <translation>Gute Tauchgänge</translation>
    </message>
    <message>
        <source>Average Dive</source>
        <translation>Mittlere Tauchgänge</translation>
    </message>
    <message>
        <source>Poor Dives</source>
        <translation>Schlechte Tauchgänge</translation>
    </message>
    <message>
        <source> face</source>
        <translation> Gesicht</translation>
    </message>
    <message>
        <source>The face the log shows for this rating</source>
        <translation>Das Gesicht, das das Logbuch für diese Bewertung zeigt</translation>
    </message>
    <message>
        <source>%1: from</source>
        <translation>%1: von</translation>
    </message>
    <message>
        <source>%1: to</source>
        <translation>%1: bis</translation>
    </message>
    <message>
        <source>Search comments for:</source>
        <translation>Bemerkungen durchsuchen nach:</translation>
    </message>
    <message>
        <source>Search comments for</source>
        <translation>Bemerkungen durchsuchen nach</translation>
    </message>
    <message>
        <source>Tank Size</source>
        <translation>Flaschengröße</translation>
    </message>
    <message>
        <source>Bottom Time</source>
        <translation>Grundzeit</translation>
    </message>
    <message>
        <source>Maximum Depth</source>
        <translation>Maximaltiefe</translation>
    </message>
    <message>
        <source>month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
</context>
<context>
    <name>pelorin::FrmDiveList</name>
    <message>
        <source>Dive List</source>
        <translation>Tauchgangsliste</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Lists the dives whose number, date, location, type, buddy, gear or comments hold every word</source>
        <translation>Zeigt die Tauchgänge, deren Nummer, Datum, Tauchplatz, Art, Tauchpartner, Ausrüstung oder Bemerkungen jedes eingegebene Wort enthalten</translation>
    </message>
    <message>
        <source>Dives</source>
        <translation>Tauchgänge</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Print the selected dives (Ctrl+P)</source>
        <translation>Die gewählten Tauchgänge drucken (Strg+P)</translation>
    </message>
    <message>
        <source>Close (Esc, Ctrl+W)</source>
        <translation>Schließen (Esc, Strg+W)</translation>
    </message>
    <message>
        <source>%1 of %2 dives</source>
        <translation>%1 von %2 Tauchgängen</translation>
    </message>
</context>
<context>
    <name>pelorin::FrmLocation</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Location picture</source>
        <translation>Bild des Tauchplatzes</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>The picture %1</source>
        <translation>Das Bild %1</translation>
    </message>
    <message>
        <source>Open Location Picture or Map</source>
        <translation>Bild oder Karte des Tauchplatzes öffnen</translation>
    </message>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation>BMP-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
</context>
<context>
    <name>pelorin::FrmMulti</name>
    <message>
        <source>Select Diver</source>
        <translation>Taucher wählen</translation>
    </message>
    <message>
        <source>Divers</source>
        <translation>Taucher</translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation>Als Standard</translation>
    </message>
    <message>
        <source>New Diver</source>
        <translation>Neuer Taucher</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The list of divers in %1 could not be read whole:

%2

The file is kept whole as %1.bak (or the next free %1.bak.N) before the list is saved again.</source>
        <translation>Die Liste der Taucher in %1 konnte nicht vollständig gelesen werden:

%2

Die Datei wird vollständig als %1.bak (oder nächstes freies %1.bak.N) aufbewahrt, bevor die Liste wieder gespeichert wird.</translation>
    </message>
    <message>
        <source>You can not delete the Default Diver.</source>
        <translation>Der Standardtaucher kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>You can not delete the diver whose log is open.</source>
        <translation>Der Taucher, dessen Logbuch geöffnet ist, kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>This will permanently delete this divers records.  Are you sure you want to continue?</source>
        <translation>Das löscht die Aufzeichnungen dieses Tauchers endgültig.  Wollen Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation>WARNUNG!</translation>
    </message>
    <message>
        <source>These files of the diver could not be deleted:

</source>
        <translation>Diese Dateien des Tauchers konnten nicht gelöscht werden:

</translation>
    </message>
    <message>
        <source>These texts hold characters that %1 can not store; they are stored with &quot;?&quot; in their place:

%2</source>
        <translation>Diese Texte enthalten Zeichen, die %1 nicht speichern kann; sie werden mit &quot;?&quot; an deren Stelle gespeichert:

%2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The list of divers was not saved.

%1: %2</source>
        <translation>Die Liste der Taucher wurde nicht gespeichert.

%1: %2</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>pelorin::FrmNewDiver</name>
    <message>
        <source>New Diver</source>
        <translation>Neuer Taucher</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Location File</source>
        <translation>Tauchplatzdatei</translation>
    </message>
    <message>
        <source>Type File</source>
        <translation>Artendatei</translation>
    </message>
    <message>
        <source>Buddy File</source>
        <translation>Tauchpartnerdatei</translation>
    </message>
    <message>
        <source>Gear File</source>
        <translation>Ausrüstungsdatei</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Location File:</source>
        <translation>Tauchplatzdatei:</translation>
    </message>
    <message>
        <source>Type File:</source>
        <translation>Artendatei:</translation>
    </message>
    <message>
        <source>Buddy File:</source>
        <translation>Tauchpartnerdatei:</translation>
    </message>
    <message>
        <source>Gear File:</source>
        <translation>Ausrüstungsdatei:</translation>
    </message>
    <message>
        <source>This name has already been used.  Enter a new name or change this one.</source>
        <translation>Dieser Name ist schon vergeben.  Geben Sie einen neuen Namen ein oder ändern Sie diesen.</translation>
    </message>
    <message>
        <source>This name holds characters that the data files can not store.  Enter a new name or change this one.</source>
        <translation>Dieser Name enthält Zeichen, die die Datendateien nicht speichern können.  Geben Sie einen neuen Namen ein oder ändern Sie diesen.</translation>
    </message>
    <message>
        <source>The list of divers is full: it can hold at most %1 divers.</source>
        <translation>Die Liste der Taucher ist voll: sie fasst höchstens %1 Taucher.</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation>Leider nicht!</translation>
    </message>
</context>
<context>
    <name>pelorin::FrmNewName</name>
    <message>
        <source>Change Default Diver Name</source>
        <translation>Standard-Taucher umbenennen</translation>
    </message>
    <message>
        <source>The Current diver is named &apos;Default&apos;.  If you would like to change this to your own name, please enter it in the box below.</source>
        <translation>Der aktuelle Taucher heißt &apos;Default&apos;.  Wenn Sie ihn in Ihren eigenen Namen ändern möchten, geben Sie ihn bitte unten ein.</translation>
    </message>
    <message>
        <source>Diver name</source>
        <translation>Name des Tauchers</translation>
    </message>
    <message>
        <source>Okay</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>pelorin::FrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Offset Dive Numbers by:</source>
        <translation>Tauchgangsnummern versetzen um:</translation>
    </message>
    <message>
        <source>Offset dive numbers by</source>
        <translation>Tauchgangsnummern versetzen um</translation>
    </message>
    <message>
        <source>This will allow you to start a log at a different number than 1.  For example, if you want to start numbering at 500, you would enter 499 in the above box.</source>
        <translation>So können Sie ein Logbuch mit einer anderen Nummer als 1 beginnen.  Wollen Sie zum Beispiel bei 500 beginnen, tragen Sie oben 499 ein.</translation>
    </message>
    <message>
        <source>Single Diver Only</source>
        <translation>Nur ein Taucher</translation>
    </message>
    <message>
        <source>Multiple Divers</source>
        <translation>Mehrere Taucher</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>&amp;Imperial (PSI, cu ft, ft, lb, °F)</source>
        <translation>&amp;Imperial (PSI, cu ft, ft, lb, °F)</translation>
    </message>
    <message>
        <source>Units: imperial</source>
        <translation>Einheiten: imperial</translation>
    </message>
    <message>
        <source>M&amp;etric (bar, l, m, kg, °C)</source>
        <translation>&amp;Metrisch (bar, l, m, kg, °C)</translation>
    </message>
    <message>
        <source>Units: metric</source>
        <translation>Einheiten: metrisch</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation>Wert außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The numbers of this log are in %1 units. Convert them into %2 units, or only relabel them because they were typed in %2 units all along?</source>
        <translation>Die Einheiten dieses Logbuchs sind %1. Sollen seine Zahlen in %2e Einheiten umgerechnet werden, oder nur neu beschriftet, weil sie von Anfang an in %2en Einheiten eingetragen wurden?</translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation>
... und %1 weitere</translation>
    </message>
    <message>
        <source>

Convert cannot carry these over:

</source>
        <translation>

Das Umrechnen kann diese nicht übernehmen:

</translation>
    </message>
    <message>
        <source>The converted log could not be saved: the file %1 could not be written (%2). Nothing was converted and the units stay %3.</source>
        <translation>Das umgerechnete Logbuch konnte nicht gespeichert werden: die Datei %1 konnte nicht geschrieben werden (%2). Es wurde nichts umgerechnet, und die Einheiten bleiben %3.</translation>
    </message>
    <message>
        <source>Dive %1</source>
        <translation>Tauchgang %1</translation>
    </message>
    <message>
        <source>A dive profile</source>
        <translation>Ein Tauchprofil</translation>
    </message>
    <message>
        <source>%1 holds a number too large for %2 units. Nothing was converted and the units stay %3.</source>
        <translation>%1 enthält eine Zahl, die für %2e Einheiten zu groß ist. Es wurde nichts umgerechnet, und die Einheiten bleiben %3.</translation>
    </message>
    <message>
        <source>metric</source>
        <translation>metrisch</translation>
    </message>
    <message>
        <source>imperial</source>
        <translation>imperial</translation>
    </message>
</context>
<context>
    <name>pelorin::FrmPrint</name>
    <message>
        <source>Select Dives</source>
        <translation>Tauchgänge wählen</translation>
    </message>
    <message>
        <source>Print All Dives</source>
        <translation>Alle Tauchgänge</translation>
    </message>
    <message>
        <source>Print Selected Dives</source>
        <translation>Gewählte Tauchgänge</translation>
    </message>
    <message>
        <source>Print Displayed Dive</source>
        <translation>Gezeigter Tauchgang</translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Print Range: start</source>
        <translation>Bereich: Anfang</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Print Range: end</source>
        <translation>Bereich: Ende</translation>
    </message>
    <message>
        <source>Print To</source>
        <translation>Drucken nach</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>HTML File (*.htm)</source>
        <translation>HTML-Datei (*.htm)</translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Print Comments</source>
        <translation>Bemerkungen drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Page Number:</source>
        <translation>Seitenzahl:</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Dive Log of </source>
        <translation>Logbuch von </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printing: %1 of %2 pages</source>
        <translation>Drucken: %1 von %2 Seiten</translation>
    </message>
    <message>
        <source>Printing was cancelled. Nothing in your log is lost.</source>
        <translation>Das Drucken wurde abgebrochen. In Ihrem Logbuch ist nichts verloren.</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Das Dokument konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Create HTML File</source>
        <translation>HTML-Datei erstellen</translation>
    </message>
    <message>
        <source>Create Text File</source>
        <translation>Textdatei erstellen</translation>
    </message>
    <message>
        <source>Could not write </source>
        <translation>Nicht schreibbar: </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation>Vorschau aus</translation>
    </message>
    <message>
        <source>at least </source>
        <translation>mindestens </translation>
    </message>
</context>
<context>
    <name>pelorin::FrmProfile</name>
    <message>
        <source>Dive Profile</source>
        <translation>Tauchprofil</translation>
    </message>
    <message>
        <source>Profile drawing</source>
        <translation>Profilzeichnung</translation>
    </message>
    <message>
        <source>Click to set a point: across is the minute, down is the depth</source>
        <translation>Klicken setzt einen Punkt: waagerecht die Minute, senkrecht die Tiefe</translation>
    </message>
    <message>
        <source>Max Depth</source>
        <translation>Max. Tiefe</translation>
    </message>
    <message>
        <source>Bottom Time</source>
        <translation>Grundzeit</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation>Tiefe:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Surface Interval</source>
        <translation>Oberflächenpause</translation>
    </message>
    <message>
        <source>Pressure Group</source>
        <translation>Wiederholungsgruppe</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Maximum of 150 entries in profile.</source>
        <translation>Höchstens 150 Einträge im Profil.</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Leider nicht</translation>
    </message>
    <message>
        <source>Pressure Group: before the dive</source>
        <translation>Wiederholungsgruppe: vor dem Tauchgang</translation>
    </message>
    <message>
        <source>RNT</source>
        <translation>RNT</translation>
    </message>
    <message>
        <source>TBT</source>
        <translation>TBT</translation>
    </message>
    <message>
        <source>Pressure Group: after the dive</source>
        <translation>Wiederholungsgruppe: nach dem Tauchgang</translation>
    </message>
</context>
<context>
    <name>pelorin::FrmResults</name>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Total Dives</source>
        <translation>Tauchgänge gesamt</translation>
    </message>
    <message>
        <source>% Matched</source>
        <translation>% gefunden</translation>
    </message>
    <message>
        <source>Matched dives</source>
        <translation>Gefundene Tauchgänge</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>pelorin::FrmSplash</name>
    <message>
        <source>Pelorin, starting</source>
        <translation>Pelorin startet</translation>
    </message>
    <message>
        <source>Pelorin, a log book for divers, version %1, over a picture of the sea</source>
        <translation>Pelorin, ein Logbuch für Taucher, Version %1, über einem Bild des Meeres</translation>
    </message>
</context>
<context>
    <name>pelorin::FrmStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>All dives</source>
        <translation>Alle Tauchgänge</translation>
    </message>
    <message>
        <source>Show: all dives</source>
        <translation>Zeigen: alle Tauchgänge</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>Show: search results</source>
        <translation>Zeigen: Suchergebnisse</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Per year</source>
        <translation>Je Jahr</translation>
    </message>
    <message>
        <source>Per Year Table</source>
        <translation>Tabelle je Jahr</translation>
    </message>
    <message>
        <source>Per site</source>
        <translation>Je Tauchplatz</translation>
    </message>
    <message>
        <source>Per Site Table</source>
        <translation>Tabelle je Tauchplatz</translation>
    </message>
    <message>
        <source>No dives yet</source>
        <translation>Noch keine Tauchgänge</translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation>Diagramm &amp;speichern...</translation>
    </message>
    <message>
        <source>At the size shown</source>
        <translation>In der gezeigten Größe</translation>
    </message>
    <message>
        <source>Save at the size shown</source>
        <translation>In der gezeigten Größe speichern</translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>Picture height</source>
        <translation>Bildhöhe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Dive</source>
        <translation>Tauchgang</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Ausgelassen</translation>
    </message>
    <message>
        <source>&amp;Copy Summary</source>
        <translation>Übersicht &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Table</source>
        <translation>&amp;Tabelle kopieren</translation>
    </message>
    <message>
        <source>No dives to show</source>
        <translation>Keine Tauchgänge zu zeigen</translation>
    </message>
    <message>
        <source>Copy Chart &amp;Data</source>
        <translation>Diagramm&amp;daten kopieren</translation>
    </message>
    <message>
        <source>%1 dives here</source>
        <translation>%1 Tauchgänge hier</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>1 dive</source>
        <translation>1 Tauchgang</translation>
    </message>
    <message>
        <source>%1 dives</source>
        <translation>%1 Tauchgänge</translation>
    </message>
    <message>
        <source>
Click to list them in the results window</source>
        <translation>
Klicken listet sie im Ergebnisfenster</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation>SVG-Bild (*.svg)</translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation>das Diagramm konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The chart could not be saved as %1: %2.</source>
        <translation>Das Diagramm konnte nicht als %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>or</source>
        <comment>at the size shown, or at the width and height given</comment>
        <translation>oder</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
</context>
<context>
    <name>pelorin::HelpWindow</name>
    <message>
        <source>Pelorin Help</source>
        <translation>Pelorin-Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
</context>
<context>
    <name>pelorin::ListEditorWindow</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Delete Confirmation</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>%1 is already in this list.</source>
        <translation>%1 ist schon in dieser Liste.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Nothing was deleted: this list is shared with another diver, whose dive file %1 cannot follow the change (%2)</source>
        <translation>Es wurde nichts gelöscht: diese Liste wird mit einem anderen Taucher geteilt, dessen Tauchgangsdatei %1 der Änderung nicht folgen kann (%2)</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>You must have at least one entry in this list</source>
        <translation>Diese Liste muss mindestens einen Eintrag haben</translation>
    </message>
    <message>
        <source>This list is full: it can hold at most %1 entries.</source>
        <translation>Diese Liste ist voll: sie fasst höchstens %1 Einträge.</translation>
    </message>
    <message>
        <source>Dive Locations</source>
        <translation>Tauchplätze</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Tauchplatz</translation>
    </message>
    <message>
        <source>Dive Buddies</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>Buddy</source>
        <translation>Tauchpartner</translation>
    </message>
    <message>
        <source>Gear Records</source>
        <translation>Ausrüstung</translation>
    </message>
    <message>
        <source>Gear record</source>
        <translation>Ausrüstungseintrag</translation>
    </message>
    <message>
        <source>Dive Types</source>
        <translation>Tauchgangsarten</translation>
    </message>
    <message>
        <source>Dive type</source>
        <translation>Tauchgangsart</translation>
    </message>
</context>
<context>
    <name>pelorin::LogHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo </source>
        <translation>&amp;Rückgängig: </translation>
    </message>
</context>
<context>
    <name>pelorin::PrintPreviewEngine</name>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
</context>
<context>
    <name>pelorin::RenameDialog</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
</context>
</TS>
