<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Artwork</name>
    <message>
        <source>A log book for divers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoxTexts</name>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from 1 to 12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from 1 to 31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from 1900 to 2100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most 24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at most 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 was not stored: %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>
License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pelorin: cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset); the command-line actions in pelorin --help need none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A log book for scuba divers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display help on the command line and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the version and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the logs in DIR instead of the per-user data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With an export or import: the log of diver NAME (several-diver mode).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the dated dives to FILE as UDDF and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the dives of the UDDF file FILE to the log and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write every dive to the text file FILE and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write every dive to the web page FILE, its pictures beside it, and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write one line per dive to the CSV file FILE and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the dives of the CSV file FILE to the log and exit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With an import: add to a log whose files are damaged, keeping what could be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Try &apos;%1 --help&apos; for the options.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: unexpected argument &apos;%1&apos;.
Try &apos;%2 --help&apos; for the options.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one export or import at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 needs a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--diver goes with an export or an import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--diver needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--accept-damage goes with an import.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: --data-dir needs a folder.
Try &apos;%1 --help&apos; for the options.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvImport</name>
    <message>
        <source>locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dive types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buddies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gear entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the import would pass %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its first line names no column that Pelorin reads (such as Date, Site, Max depth or Comments)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the import would pass %1 dives at line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 given as &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be imported: %1. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 dive was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dives were added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without a date, and so without times: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates with slashes were read month first (03/04/2024 is March 4): %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns not read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <source>1 dive names %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dives name %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of them in %2&apos;s log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %2&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. It will name %1 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. They will name %1 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiveField</name>
    <message>
        <source>PSI In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Sz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buddies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freshwater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saltwater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bar In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiveList</name>
    <message>
        <source>Dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buddy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Depth (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Time (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DiveTexts</name>
    <message>
        <source>Freshwater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saltwater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time In:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> In:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Sz.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Depth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wt.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp - Air:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Surface:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Bottom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. Depth:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>Written by the Pelorin developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportPictures</name>
    <message>
        <source>: the picture could not be encoded as JPEG.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileActions</name>
    <message>
        <source>the divers file could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no diver named &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pelorin: some of this log&apos;s files are damaged:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pelorin: nothing was added. With --accept-damage the dives are added to what could be read, and each damaged file is kept first as NAME.bak.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the log could not be saved: the file %1 could not be written (%2). Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no log in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pelorin: the export holds what could be read.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormLog</name>
    <message>
        <source>The log could not be saved: the file %1 could not be written (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UDDF Files (*.uddf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmChart</name>
    <message>
        <source>Tank Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmLocation</name>
    <message>
        <source>BMP Files (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmMulti</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmNewDiver</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmPrint</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at least </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmProfile</name>
    <message>
        <source>Surface Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure Group: before the dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TBT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure Group: after the dive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrmStatistics</name>
    <message>
        <source> px</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlExport</name>
    <message>
        <source>Dive Log of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created by Pelorin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created by </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportReport</name>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  ... and %1 more kinds: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log files cannot store these texts exactly as %1: characters outside Windows-1252 are saved as &quot;?&quot;, and a text is cut at 65535 characters.

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 dive was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dives were added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 dive was already in the log and was skipped:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dives were already in the log and were skipped:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 older than the log&apos;s last dive: new dives always follow the last one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 added dive is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 added dives are</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept in the comments, on lines starting &quot;[Imported]&quot;:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 held characters that no text may hold; they became &quot;�&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 saved with &quot;?&quot; for characters outside Windows-1252, or cut at 65535 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 text was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 texts were</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InstanceLock</name>
    <message>
        <source>Pelorin is already running on the data folder %1 (process %2).  Only one copy at a time can use a data folder, so this one ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorin is already running on the data folder %1.  Only one copy at a time can use a data folder, so this one ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorin cannot use the data folder %1: its lock file %2 cannot be written there (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorin cannot use the data folder %1: its lock file %2 cannot be written.  Check that the folder exists and that you may write to it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListEditorWindow</name>
    <message>
        <source>Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have at least one entry in this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list is full: it can hold at most %1 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive Buddies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buddy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogDocument</name>
    <message>
        <source>Dive Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive Buddies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename of %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import of 1 Dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import of %1 Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units Conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units Change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogMove</name>
    <message>
        <source>Pelorin found a log in two folders and has moved nothing:

  %1  (used from now on)
  %2  (left as it is)

Both hold %3.  To keep the older log instead, close Pelorin and move its files from the second folder to the first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorin could not move your log from %1 to %2: %3: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorin could not move your log from %1 to %2: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorin was moving your log from %1 to %2 and found %3 in both.  Nothing more is moved; remove one of the two and start Pelorin again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorin could not move %1 from %2 to %3: %4.  The next start tries again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LogPage</name>
    <message>
        <source>Current Dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSI In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Sz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Time (Mins.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avg. Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Dive: scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry: hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry: minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit: hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit: minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PSI Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom time in minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature: air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature: surface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature: bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility: scroll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buddies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freshwater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saltwater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>good</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frowning face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Straight face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to rate the dive %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shown dive&apos;s depth over time, drawn in the profile editor; empty without a profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import UDDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ex&amp;port UDDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import &amp;CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Dive&amp;r</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dupl&amp;icate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;harting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tatistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive &amp;List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Da&amp;ta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;ype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Buddies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rofile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;mail comments and questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the Pelorin &amp;Web Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintLayout</name>
    <message>
        <source>Dive Log of </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintedDive</name>
    <message>
        <source>Buddy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signatures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive Log of </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Quit without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Relabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SharedLists</name>
    <message>
        <source>The file is damaged; open that diver&apos;s log first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsCharts</name>
    <message>
        <source>Per Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dives per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dives per month of the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum depth over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom time over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dives by maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dives by bottom time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom temperature by month of the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ten most dived sites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buddies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ten most frequent buddies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ten most frequent dive types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air used against maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface air consumption over time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aug</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom time (min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no bottom time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buddy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no date or no depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no date or no bottom time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom time to date (h)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no date or no bottom temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pressure in or out, or no depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface air consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no date, pressures, bottom time or depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. No dives to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom time to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsTables</name>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total bottom time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greatest depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coldest bottom temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warmest bottom temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deepest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last visit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No byte could be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diver %1 (%2) names the file &quot;%3&quot;, which is not a plain name inside the data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its count of divers is negative, so no diver could be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It counts %1 divers but holds only %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diver %1 (%2) is cut off at the end of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list holds more than %1 divers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diver %1: name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diver %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is not a plain file name inside the data folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The permissions of the old file could not be given to the new one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every byte could be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be flushed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be synced to the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a link to something other than a file of your own, so Pelorin does not save through it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder stands where Pelorin writes a file of its saves: %1. Move it away and save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its count is negative, so none of its %1 could be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: %1 of its %2 %3 could be read, the last one perhaps incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its count of dives is negative, so no dive could be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is cut short: %1 of its %2 dives could be read, the last one perhaps incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dives that named a list entry or profile that is not there now name the first entry or no profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is missing beside the diver&apos;s profile file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it counts no dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, so its dives could not be read; one empty dive is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log holds more than %1 dives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list holds more than %1 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It changed on disk since it was read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dive %1: comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>location %1: name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>location %1: notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>location %1: picture file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>profile of dive %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>profile record %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the log kept changing while it was read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorageMessages</name>
    <message>
        <source> (%1 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log of %1 cannot be kept in the data folder: the file &quot;%2&quot; cannot be created there (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorin was stopped while it saved. That save has now been completed, so these files hold what was saved last:

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorin was stopped while it saved, before the new files were complete. That save was undone: the files hold what was saved before it, and the changes it held are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorin was stopped while it saved, and the disk did not keep the new copy of these files whole:

%1

That save was undone where it could be: the files hold what was saved before it, and the changes it held are lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be put in place (%2). Pelorin tries again at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of this log&apos;s files are damaged:

%1

What could be read is shown. Before the next save changes any of this diver&apos;s files, a whole copy of each is kept beside it with .bak added to its name (%2.bak, or %2.bak.1 and so on when that name is taken).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files of the log were changed or deleted on disk since Pelorin read them, perhaps by another program or a folder synced from another computer:

%1

Keep Both keeps each of them whole under a new name (NAME.conflict-DATE) and saves this log. Cancel writes nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 the other versions were kept whole in the data folder as:

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When Pelorin was last ended, files of the log had changed on disk; the log was saved and</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log was saved, and</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Summary</name>
    <message>
        <source>1 dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> left out: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dated dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total bottom time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average bottom time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greatest depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longest dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no bottom time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no bottom temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coldest bottom temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warmest bottom temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pressures, bottom time or depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface air consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Best air consumption</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most dived site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most frequent buddy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextExport</name>
    <message>
        <source>[Poor Dive]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Average Dive]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Good Dive]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive Log of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created by Pelorin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UddfImport</name>
    <message>
        <source>the file&apos;s dive number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second and later buddies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gas mixes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second and later tanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 too large to hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its date is not a date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its year lies outside 1900 to 2100</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>surface temperature given as &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>profile with a depth too large to hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dive types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>buddies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import would pass %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import would pass %1 dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import would pass %1 profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> at dive %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive %1 of the file%2 was skipped: %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water temperature: taken from the profile&apos;s lowest reading for %1; %2 left without.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank pressures: taken from the profile&apos;s first and last reading for %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UddfReader</name>
    <message>
        <source>%1 (line %2, column %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no UDDF data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a UDDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file ends too early</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not well-formed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file nests its elements deeper than %1 levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file&apos;s entities expand past %1 times its size or 256 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> given empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 given as &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waypoint values that are not numbers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UddfWriter</name>
    <message>
        <source>the UDDF file came out malformed (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 dive without a date was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dives without a date were left out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitsChange</name>
    <message>
        <source>start pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end pressure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tank size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>maximum depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>air temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>surface temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom temperature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dive %1: %2 %3 %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no start pressure to convert by, so it becomes %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 becomes 0 %2, which the log reads as not entered</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (C) %1 the Pelorin developers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlCheck</name>
    <message>
        <source>line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::DiveListModel</name>
    <message>
        <source>shown in the log window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FormLog</name>
    <message>
        <source>FormLog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Entry &gt; Undo takes the import back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The log is full: it cannot hold more than %1 dives.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There must always be at least one entry in a Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this entry?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter a bottom time and a maximum depth to view the dive profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This list is full: it cannot hold more than %1 entries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The units are saved with the log&apos;s next save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Retry, or quit without saving the changes made since the log was opened?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The diver was not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

The file names come from the settings (section Multi). Pelorin ends now, without changing any file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export UDDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 dive was exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dives were exported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import UDDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Continue the import?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will permanently delete the entered profile.  Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorin logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A float with its dive flag at sea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing and preview built with Qt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU GPL, version 3 or later (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmChart</name>
    <message>
        <source>Chart Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Location Selections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Gear Selections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Buddy Selections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buddies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Type Selections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>by Date(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Number(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Dives within Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;all criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match all criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 date: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From dive number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To dive number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poor Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> face</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The face the log shows for this rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search comments for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search comments for</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmDiveList</name>
    <message>
        <source>Dive List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists the dives whose number, date, location, type, buddy, gear or comments hold every word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the selected dives (Ctrl+P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close (Esc, Ctrl+W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 dives</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmLocation</name>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Location Picture or Map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmMulti</name>
    <message>
        <source>Select Diver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Divers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Diver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of divers in %1 could not be read whole:

%2

The file is kept whole as %1.bak (or the next free %1.bak.N) before the list is saved again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not delete the Default Diver.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can not delete the diver whose log is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will permanently delete this divers records.  Are you sure you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files of the diver could not be deleted:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These texts hold characters that %1 can not store; they are stored with &quot;?&quot; in their place:

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of divers was not saved.

%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmNewDiver</name>
    <message>
        <source>New Diver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buddy File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buddy File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gear File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name has already been used.  Enter a new name or change this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This name holds characters that the data files can not store.  Enter a new name or change this one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of divers is full: it can hold at most %1 divers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmNewName</name>
    <message>
        <source>Change Default Diver Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Current diver is named &apos;Default&apos;.  If you would like to change this to your own name, please enter it in the box below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diver name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okay</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmOptions</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Dive Numbers by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset dive numbers by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will allow you to start a log at a different number than 1.  For example, if you want to start numbering at 500, you would enter 499 in the above box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Diver Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple Divers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Imperial (PSI, cu ft, ft, lb, °F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units: imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M&amp;etric (bar, l, m, kg, °C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units: metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The numbers of this log are in %1 units. Convert them into %2 units, or only relabel them because they were typed in %2 units all along?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Convert cannot carry these over:

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converted log could not be saved: the file %1 could not be written (%2). Nothing was converted and the units stay %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A dive profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds a number too large for %2 units. Nothing was converted and the units stay %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmPrint</name>
    <message>
        <source>Select Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print All Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Selected Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Displayed Dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Range: start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Range: end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML File (*.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive Log of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing: %1 of %2 pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing was cancelled. Nothing in your log is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create HTML File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmProfile</name>
    <message>
        <source>Dive Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to set a point: across is the minute, down is the depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Depth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressure Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum of 150 entries in profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmResults</name>
    <message>
        <source>Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total Dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% Matched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matched dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmSplash</name>
    <message>
        <source>Pelorin, starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorin, a log book for divers, version %1, over a picture of the sea</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::FrmStatistics</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show: all dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show: search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per Year Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per site</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per Site Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dives yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Chart...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the size shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save at the size shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No dives to show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Chart &amp;Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dives here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 dive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Click to list them in the results window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Image (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Image (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chart could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be saved as %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::HelpWindow</name>
    <message>
        <source>Pelorin Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::ListEditorWindow</name>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already in this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was deleted: this list is shared with another diver, whose dive file %1 cannot follow the change (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::LogHistory</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::PrintPreviewEngine</name>
    <message>
        <source>Print preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pelorin::RenameDialog</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
