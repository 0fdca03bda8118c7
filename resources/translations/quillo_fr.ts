<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About Quillo</source>
        <translation>À propos de Quillo</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Quillo:  stay-on-top Sales Tax Calculator</source>
        <translation>Quillo :  calcul de taxe au 1er plan</translation>
    </message>
    <message>
        <source>for Linux (Qt 6.4 or greater)</source>
        <translation>pour Linux (Qt 6.4 ou plus récent)</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Logiciel libre sous licence MIT</translation>
    </message>
    <message>
        <source>You may use, copy and change it; it comes with no warranty.</source>
        <translation>Libre d&apos;emploi, de copie et de modification ; sans garantie.</translation>
    </message>
    <message>
        <source>The Quillo developers</source>
        <translation>Les développeurs de Quillo</translation>
    </message>
    <message>
        <source>Licence text and help: README.TXT</source>
        <translation>Licence et aide : README.TXT</translation>
    </message>
    <message>
        <source>Math Co-processor:</source>
        <translation>Coprocesseur :</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Mémoire :</translation>
    </message>
    <message>
        <source>System Resources:</source>
        <translation>Ressources système :</translation>
    </message>
    <message>
        <source>Close the About box</source>
        <translation>Fermer la fenêtre À propos</translation>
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
        <translation>«&#x202f;%s&#x202f;» n&apos;est pas un nombre valide</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <comment>SFOverflow</comment>
        <translation>Nombre trop grand</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <comment>SDateEncodeError</comment>
        <translation>Date hors de la plage autorisée</translation>
    </message>
    <message>
        <source>The README.TXT file was not found in the program directory.</source>
        <comment>SReadmeNotFound</comment>
        <translation>Le fichier README.TXT est introuvable dans le dossier du programme.</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>SShortMonthName1</comment>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>SShortMonthName2</comment>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>SShortMonthName3</comment>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>SShortMonthName4</comment>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <comment>SShortMonthName5</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>SShortMonthName6</comment>
        <translation>juin</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>SShortMonthName7</comment>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>SShortMonthName8</comment>
        <translation>août</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>SShortMonthName9</comment>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>SShortMonthName10</comment>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>SShortMonthName11</comment>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>SShortMonthName12</comment>
        <translation>déc.</translation>
    </message>
    <message>
        <source>January</source>
        <comment>SLongMonthName1</comment>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <comment>SLongMonthName2</comment>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <comment>SLongMonthName3</comment>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <comment>SLongMonthName4</comment>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>SLongMonthName5</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <comment>SLongMonthName6</comment>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <comment>SLongMonthName7</comment>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <comment>SLongMonthName8</comment>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <comment>SLongMonthName9</comment>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>SLongMonthName10</comment>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>SLongMonthName11</comment>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>SLongMonthName12</comment>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>SShortDayName1</comment>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>SShortDayName2</comment>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>SShortDayName3</comment>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>SShortDayName4</comment>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>SShortDayName5</comment>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>SShortDayName6</comment>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>SShortDayName7</comment>
        <translation>sam.</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>SLongDayName1</comment>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>SLongDayName2</comment>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>SLongDayName3</comment>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>SLongDayName4</comment>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>SLongDayName5</comment>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>SLongDayName6</comment>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>SLongDayName7</comment>
        <translation>samedi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>SUnknownFigure</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>64-bit Mode</source>
        <comment>S64BitMode</comment>
        <translation>Mode 64 bits</translation>
    </message>
    <message>
        <source>32-bit Mode</source>
        <comment>S32BitMode</comment>
        <translation>Mode 32 bits</translation>
    </message>
    <message>
        <source>Present</source>
        <comment>SCoprocessorPresent</comment>
        <translation>Présent</translation>
    </message>
    <message>
        <source>Not Present</source>
        <comment>SCoprocessorNotPresent</comment>
        <translation>Absent</translation>
    </message>
    <message>
        <source>%s KB Free</source>
        <comment>SFreeMemory</comment>
        <translation>%s Ko libres</translation>
    </message>
    <message>
        <source>%s% Free</source>
        <comment>SFreeResources</comment>
        <translation>%s % libres</translation>
    </message>
    <message>
        <source>A negative tax rate has no amount inside a total</source>
        <comment>SNegativeRate</comment>
        <translation>Un taux de TVA négatif ne permet pas de retrouver le montant HT</translation>
    </message>
    <message>
        <source>No amount gives the total %s</source>
        <comment>SNoExactAmount</comment>
        <translation>Aucun montant ne donne le total %s</translation>
    </message>
    <message>
        <source>The program &apos;%s&apos; that opens README.TXT could not be started. Set QUILLO_EDITOR to the editor to use.</source>
        <comment>SEditorNotStarted</comment>
        <translation>Le programme «&#x202f;%s&#x202f;» qui ouvre README.TXT n&apos;a pas pu être lancé. Indiquez dans QUILLO_EDITOR l&apos;éditeur à utiliser.</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Quillo:  Calendar</source>
        <translation>Quillo :  Calendrier</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Month up/down</source>
        <translation>Mois suivant/précédent</translation>
    </message>
    <message>
        <source>Up arrow: next month. Down arrow: previous month.</source>
        <translation>Flèche haut : mois suivant. Flèche bas : mois précédent.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Year up/down</source>
        <translation>Année suivante/précédente</translation>
    </message>
    <message>
        <source>Up arrow: next year. Down arrow: previous year.</source>
        <translation>Flèche haut : année suivante. Flèche bas : année précédente.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Close Calendar</source>
        <translation>Fermer le calendrier</translation>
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
        <translation>Montant</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Taux TVA</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>In percent</source>
        <translation>En pourcentage</translation>
    </message>
    <message>
        <source>Stay-on-Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>About Quillo</source>
        <translation>À propos de Quillo</translation>
    </message>
    <message>
        <source>View Readme.txt</source>
        <translation>Afficher Readme.txt</translation>
    </message>
    <message>
        <source>Amount from Total…</source>
        <translation>Montant hors taxe…</translation>
    </message>
    <message>
        <source>Copy Ta&amp;x</source>
        <translation>Copier la T&amp;VA</translation>
    </message>
    <message>
        <source>Copy T&amp;otal</source>
        <translation>Copier le t&amp;otal</translation>
    </message>
    <message>
        <source>Ta&amp;pe</source>
        <translation>&amp;Bande</translation>
    </message>
    <message>
        <source>&amp;Rates</source>
        <translation>&amp;Taux</translation>
    </message>
    <message>
        <source>&amp;Edit Rates…</source>
        <translation>&amp;Modifier les taux…</translation>
    </message>
</context>
<context>
    <name>TRatesForm</name>
    <message>
        <source>Quillo:  Rates</source>
        <translation>Quillo:  Taux</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Each tax a rate in percent and a name, separated by semicolons</source>
        <translation>Chaque taxe un taux en pourcentage et un nom, séparés par des points-virgules</translation>
    </message>
    <message>
        <source>Keep the name and taxes typed</source>
        <translation>Garder le nom et les taxes saisis</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Start a new rate</source>
        <translation>Commencer un nouveau taux</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Remove the chosen rate</source>
        <translation>Supprimer le taux choisi</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Move the chosen rate up</source>
        <translation>Monter le taux choisi</translation>
    </message>
    <message>
        <source>U&amp;p</source>
        <translation>&amp;Haut</translation>
    </message>
    <message>
        <source>Move the chosen rate down</source>
        <translation>Descendre le taux choisi</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>&amp;Bas</translation>
    </message>
    <message>
        <source>Close Rates</source>
        <translation>Fermer Taux</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Start a rate with the calculator&apos;s tax rate</source>
        <translation>Commencer un taux avec celui de la calculatrice</translation>
    </message>
    <message>
        <source>Add &amp;This Rate…</source>
        <translation>Reprendre ce &amp;taux…</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>© The Quillo developers</source>
        <translation>© Les développeurs de Quillo</translation>
    </message>
    <message>
        <source>Quillo:  stay-on-top Sales Tax Calculator</source>
        <translation>Quillo :  calcul de taxe au 1er plan</translation>
    </message>
</context>
<context>
    <name>TTapeForm</name>
    <message>
        <source>Quillo:  Tape</source>
        <translation>Quillo :  Bande</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Every settled calculation, newest last</source>
        <translation>Chaque calcul arrêté, le plus récent en dernier</translation>
    </message>
    <message>
        <source>Copy the selected lines, or all, as tab-separated text</source>
        <translation>Copier les lignes choisies, ou toutes, en texte séparé par des tabulations</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Save the tape as a CSV file</source>
        <translation>Enregistrer la bande dans un fichier CSV</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Enregistrer…</translation>
    </message>
    <message>
        <source>Remove every line from the tape</source>
        <translation>Retirer toutes les lignes de la bande</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>Close the tape</source>
        <translation>Fermer la bande</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TTaxesForm</name>
    <message>
        <source>Quillo:  Taxes</source>
        <translation>Quillo:  Taxes</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message>
        <source>Put the amount into the calculator</source>
        <translation>Reporter le montant dans la calculatrice</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Utiliser</translation>
    </message>
    <message>
        <source>Close Taxes</source>
        <translation>Fermer Taxes</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TTotalForm</name>
    <message>
        <source>Quillo:  Amount from Total</source>
        <translation>Quillo :  Montant hors taxe</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total TTC</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Taux TVA</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant HT</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>In percent</source>
        <translation>En pourcentage</translation>
    </message>
    <message>
        <source>Put the amount into the calculator</source>
        <translation>Reporter le montant HT dans la calculatrice</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Reporter</translation>
    </message>
    <message>
        <source>Close Amount from Total</source>
        <translation>Fermer Montant hors taxe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>quillo::TRatesForm</name>
    <message>
        <source>A rate needs a name without &quot;=&quot; that does not begin with &quot;;&quot; or &quot;[&quot;.</source>
        <translation>Un taux a besoin d’un nom sans « = » qui ne commence pas par « ; » ni « [ ».</translation>
    </message>
    <message>
        <source>Type each tax as a rate in percent and a name, separated by &quot;;&quot;: %1.</source>
        <extracomment>%1 is an example with the regional decimal separator.</extracomment>
        <translation>Saisissez chaque taxe comme un taux en pourcentage et un nom, séparés par « ; » : %1.</translation>
    </message>
    <message>
        <source>There is already a rate named %1.</source>
        <translation>Un taux nommé %1 existe déjà.</translation>
    </message>
    <message>
        <source>Name the rate and choose Save.</source>
        <translation>Nommez le taux et choisissez Enregistrer.</translation>
    </message>
    <message>
        <source>The rates could not be written to the profile.</source>
        <translation>Les taux n’ont pas pu être écrits dans le profil.</translation>
    </message>
    <message>
        <source>Not read from the profile: %1</source>
        <translation>Illisibles dans le profil : %1</translation>
    </message>
</context>
<context>
    <name>quillo::TTapeForm</name>
    <message>
        <source>Save Tape</source>
        <translation>Enregistrer la bande</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>tape.csv</source>
        <extracomment>The file name the Save dialog proposes for the tape.</extracomment>
        <translation>bande.csv</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>La bande n’a pas pu être enregistrée dans %1.</translation>
    </message>
</context>
<context>
    <name>quillo::TTaxesForm</name>
    <message>
        <source>%1 % on total</source>
        <extracomment>A tax rate in percent; &quot;on total&quot; when it is computed on the amount plus the taxes above.</extracomment>
        <translation>%1 % sur le total</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>No amount gives %1.</source>
        <translation>Aucun montant ne donne %1.</translation>
    </message>
    <message>
        <source>%1 gives %2</source>
        <extracomment>An amount and the total shown for it.</extracomment>
        <translation>%1 donne %2</translation>
    </message>
</context>
<context>
    <name>quillo::TTotalForm</name>
    <message>
        <source>No amount gives %1.</source>
        <translation>Aucun montant HT ne donne %1.</translation>
    </message>
    <message>
        <source>%1 gives %2</source>
        <extracomment>An amount and the total the calculator shows for it.</extracomment>
        <translation>%1 donne %2</translation>
    </message>
</context>
<context>
    <name>quillo::TapeModel</name>
    <message>
        <source>yes</source>
        <extracomment>Marks a line whose amount Amount from Total found inside a total.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>From Total</source>
        <translation>Du total</translation>
    </message>
</context>
</TS>
