<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>About Quillo</source>
        <translation>Über Quillo</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Quillo:  stay-on-top Sales Tax Calculator</source>
        <translation>Quillo:  Steuern rechnen, stets vorn</translation>
    </message>
    <message>
        <source>for Linux (Qt 6.4 or greater)</source>
        <translation>für Linux (Qt 6.4 oder neuer)</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Freie Software unter der MIT-Lizenz</translation>
    </message>
    <message>
        <source>You may use, copy and change it; it comes with no warranty.</source>
        <translation>Nutzen, kopieren und ändern erlaubt; ohne jede Gewährleistung.</translation>
    </message>
    <message>
        <source>The Quillo developers</source>
        <translation>Die Quillo-Entwickler</translation>
    </message>
    <message>
        <source>Licence text and help: README.TXT</source>
        <translation>Lizenz und Hilfe: README.TXT</translation>
    </message>
    <message>
        <source>Math Co-processor:</source>
        <translation>Koprozessor:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Speicher:</translation>
    </message>
    <message>
        <source>System Resources:</source>
        <translation>Systemressourcen:</translation>
    </message>
    <message>
        <source>Close the About box</source>
        <translation>Info-Fenster schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number, as in 1.1.0.</extracomment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&apos;%s&apos; is not a valid floating point value</source>
        <comment>SInvalidFloat</comment>
        <translation>„%s“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <comment>SFOverflow</comment>
        <translation>Zahl zu groß</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <comment>SDateEncodeError</comment>
        <translation>Datum außerhalb des zulässigen Bereichs</translation>
    </message>
    <message>
        <source>The README.TXT file was not found in the program directory.</source>
        <comment>SReadmeNotFound</comment>
        <translation>Die Datei README.TXT wurde im Programmordner nicht gefunden.</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>SShortMonthName1</comment>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>SShortMonthName2</comment>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>SShortMonthName3</comment>
        <translation>Mär</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>SShortMonthName4</comment>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>SShortMonthName5</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>SShortMonthName6</comment>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>SShortMonthName7</comment>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>SShortMonthName8</comment>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>SShortMonthName9</comment>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>SShortMonthName10</comment>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>SShortMonthName11</comment>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>SShortMonthName12</comment>
        <translation>Dez</translation>
    </message>
    <message>
        <source>January</source>
        <comment>SLongMonthName1</comment>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <comment>SLongMonthName2</comment>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <comment>SLongMonthName3</comment>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <comment>SLongMonthName4</comment>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <comment>SLongMonthName5</comment>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>SLongMonthName6</comment>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <comment>SLongMonthName7</comment>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <comment>SLongMonthName8</comment>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <comment>SLongMonthName9</comment>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <comment>SLongMonthName10</comment>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <comment>SLongMonthName11</comment>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <comment>SLongMonthName12</comment>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>SShortDayName1</comment>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>SShortDayName2</comment>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>SShortDayName3</comment>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>SShortDayName4</comment>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>SShortDayName5</comment>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>SShortDayName6</comment>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>SShortDayName7</comment>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>SLongDayName1</comment>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>SLongDayName2</comment>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>SLongDayName3</comment>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>SLongDayName4</comment>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>SLongDayName5</comment>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>SLongDayName6</comment>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>SLongDayName7</comment>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>SUnknownFigure</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>64-bit Mode</source>
        <comment>S64BitMode</comment>
        <translation>64-Bit-Modus</translation>
    </message>
    <message>
        <source>32-bit Mode</source>
        <comment>S32BitMode</comment>
        <translation>32-Bit-Modus</translation>
    </message>
    <message>
        <source>Present</source>
        <comment>SCoprocessorPresent</comment>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Not Present</source>
        <comment>SCoprocessorNotPresent</comment>
        <translation>Nicht vorhanden</translation>
    </message>
    <message>
        <source>%s KB Free</source>
        <comment>SFreeMemory</comment>
        <translation>%s KB frei</translation>
    </message>
    <message>
        <source>%s% Free</source>
        <comment>SFreeResources</comment>
        <translation>%s % frei</translation>
    </message>
    <message>
        <source>A negative tax rate has no amount inside a total</source>
        <comment>SNegativeRate</comment>
        <translation>Bei negativem Steuersatz gibt es keinen Nettobetrag</translation>
    </message>
    <message>
        <source>No amount gives the total %s</source>
        <comment>SNoExactAmount</comment>
        <translation>Kein Betrag ergibt die Summe %s</translation>
    </message>
    <message>
        <source>The program &apos;%s&apos; that opens README.TXT could not be started. Set QUILLO_EDITOR to the editor to use.</source>
        <comment>SEditorNotStarted</comment>
        <translation>Das Programm „%s“, das README.TXT öffnet, ließ sich nicht starten. Tragen Sie in QUILLO_EDITOR den gewünschten Editor ein.</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Quillo:  Calendar</source>
        <translation>Quillo:  Kalender</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Month up/down</source>
        <translation>Monat vor/zurück</translation>
    </message>
    <message>
        <source>Up arrow: next month. Down arrow: previous month.</source>
        <translation>Pfeil nach oben: nächster Monat. Pfeil nach unten: voriger Monat.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Year up/down</source>
        <translation>Jahr vor/zurück</translation>
    </message>
    <message>
        <source>Up arrow: next year. Down arrow: previous year.</source>
        <translation>Pfeil nach oben: nächstes Jahr. Pfeil nach unten: voriges Jahr.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Close Calendar</source>
        <translation>Kalender schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>MwSt.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>In percent</source>
        <translation>In Prozent</translation>
    </message>
    <message>
        <source>Stay-on-Top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>About Quillo</source>
        <translation>Über Quillo</translation>
    </message>
    <message>
        <source>View Readme.txt</source>
        <translation>Readme.txt anzeigen</translation>
    </message>
    <message>
        <source>Amount from Total…</source>
        <translation>Netto aus Brutto…</translation>
    </message>
    <message>
        <source>Copy Ta&amp;x</source>
        <translation>&amp;MwSt. kopieren</translation>
    </message>
    <message>
        <source>Copy T&amp;otal</source>
        <translation>&amp;Gesamt kopieren</translation>
    </message>
    <message>
        <source>Ta&amp;pe</source>
        <translation>Rechen&amp;streifen</translation>
    </message>
    <message>
        <source>&amp;Rates</source>
        <translation>Steuersät&amp;ze</translation>
    </message>
    <message>
        <source>&amp;Edit Rates…</source>
        <translation>Steuersätze &amp;bearbeiten…</translation>
    </message>
</context>
<context>
    <name>TRatesForm</name>
    <message>
        <source>Quillo:  Rates</source>
        <translation>Quillo:  Steuersätze</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Steuersätze</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Each tax a rate in percent and a name, separated by semicolons</source>
        <translation>Jede Steuer ein Satz in Prozent und ein Name, durch Semikolons getrennt</translation>
    </message>
    <message>
        <source>Keep the name and taxes typed</source>
        <translation>Den eingegebenen Namen und die Steuern übernehmen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Spei&amp;chern</translation>
    </message>
    <message>
        <source>Start a new rate</source>
        <translation>Einen neuen Steuersatz beginnen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Remove the chosen rate</source>
        <translation>Den gewählten Steuersatz entfernen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move the chosen rate up</source>
        <translation>Den gewählten Steuersatz nach oben</translation>
    </message>
    <message>
        <source>U&amp;p</source>
        <translation>&amp;Auf</translation>
    </message>
    <message>
        <source>Move the chosen rate down</source>
        <translation>Den gewählten Steuersatz nach unten</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>A&amp;b</translation>
    </message>
    <message>
        <source>Close Rates</source>
        <translation>Steuersätze schließen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Start a rate with the calculator&apos;s tax rate</source>
        <translation>Einen Steuersatz mit dem Satz des Rechners beginnen</translation>
    </message>
    <message>
        <source>Add &amp;This Rate…</source>
        <translation>Satz des &amp;Rechners…</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>© The Quillo developers</source>
        <translation>© Die Quillo-Entwickler</translation>
    </message>
    <message>
        <source>Quillo:  stay-on-top Sales Tax Calculator</source>
        <translation>Quillo:  Steuern rechnen, stets vorn</translation>
    </message>
</context>
<context>
    <name>TTapeForm</name>
    <message>
        <source>Quillo:  Tape</source>
        <translation>Quillo:  Rechenstreifen</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Rechenstreifen</translation>
    </message>
    <message>
        <source>Every settled calculation, newest last</source>
        <translation>Jede abgeschlossene Rechnung, die neueste zuletzt</translation>
    </message>
    <message>
        <source>Copy the selected lines, or all, as tab-separated text</source>
        <translation>Die gewählten Zeilen, sonst alle, als Text mit Tabulatoren kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Save the tape as a CSV file</source>
        <translation>Den Rechenstreifen als CSV-Datei speichern</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Speichern…</translation>
    </message>
    <message>
        <source>Remove every line from the tape</source>
        <translation>Alle Zeilen vom Rechenstreifen entfernen</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Close the tape</source>
        <translation>Den Rechenstreifen schließen</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>TTaxesForm</name>
    <message>
        <source>Quillo:  Taxes</source>
        <translation>Quillo:  Steuern</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Put the amount into the calculator</source>
        <translation>Den Betrag in den Rechner übernehmen</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Einsetzen</translation>
    </message>
    <message>
        <source>Close Taxes</source>
        <translation>Steuern schließen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TTotalForm</name>
    <message>
        <source>Quillo:  Amount from Total</source>
        <translation>Quillo:  Netto aus Brutto</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>MwSt.-Satz</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>MwSt.</translation>
    </message>
    <message>
        <source>In percent</source>
        <translation>In Prozent</translation>
    </message>
    <message>
        <source>Put the amount into the calculator</source>
        <translation>Den Nettobetrag in den Rechner übernehmen</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Close Amount from Total</source>
        <translation>Netto aus Brutto schließen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>quillo::TRatesForm</name>
    <message>
        <source>A rate needs a name without &quot;=&quot; that does not begin with &quot;;&quot; or &quot;[&quot;.</source>
        <translation>Ein Steuersatz braucht einen Namen ohne „=“, der nicht mit „;“ oder „[“ beginnt.</translation>
    </message>
    <message>
        <source>Type each tax as a rate in percent and a name, separated by &quot;;&quot;: %1.</source>
        <extracomment>%1 is an example with the regional decimal separator.</extracomment>
        <translation>Jede Steuer als Satz in Prozent und Namen, durch „;“ getrennt: %1.</translation>
    </message>
    <message>
        <source>There is already a rate named %1.</source>
        <translation>Es gibt schon einen Steuersatz namens %1.</translation>
    </message>
    <message>
        <source>Name the rate and choose Save.</source>
        <translation>Den Steuersatz benennen und Speichern wählen.</translation>
    </message>
    <message>
        <source>The rates could not be written to the profile.</source>
        <translation>Die Steuersätze konnten nicht ins Profil geschrieben werden.</translation>
    </message>
    <message>
        <source>Not read from the profile: %1</source>
        <translation>Im Profil nicht lesbar: %1</translation>
    </message>
</context>
<context>
    <name>quillo::TTapeForm</name>
    <message>
        <source>Save Tape</source>
        <translation>Rechenstreifen speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>tape.csv</source>
        <extracomment>The file name the Save dialog proposes for the tape.</extracomment>
        <translation>rechenstreifen.csv</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>Der Rechenstreifen konnte nicht in %1 gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>quillo::TTaxesForm</name>
    <message>
        <source>%1 % on total</source>
        <extracomment>A tax rate in percent; &quot;on total&quot; when it is computed on the amount plus the taxes above.</extracomment>
        <translation>%1 % auf Gesamt</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>No amount gives %1.</source>
        <translation>Kein Betrag ergibt %1.</translation>
    </message>
    <message>
        <source>%1 gives %2</source>
        <extracomment>An amount and the total shown for it.</extracomment>
        <translation>%1 ergibt %2</translation>
    </message>
</context>
<context>
    <name>quillo::TTotalForm</name>
    <message>
        <source>No amount gives %1.</source>
        <translation>Kein Nettobetrag ergibt %1.</translation>
    </message>
    <message>
        <source>%1 gives %2</source>
        <extracomment>An amount and the total the calculator shows for it.</extracomment>
        <translation>%1 ergibt %2</translation>
    </message>
</context>
<context>
    <name>quillo::TapeModel</name>
    <message>
        <source>yes</source>
        <extracomment>Marks a line whose amount Amount from Total found inside a total.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>MwSt.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>From Total</source>
        <translation>Aus Brutto</translation>
    </message>
</context>
</TS>
