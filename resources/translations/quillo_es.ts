<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>About Quillo</source>
        <translation>Acerca de Quillo</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Quillo:  stay-on-top Sales Tax Calculator</source>
        <translation>Quillo:  calcula el IVA, siempre visible</translation>
    </message>
    <message>
        <source>for Linux (Qt 6.4 or greater)</source>
        <translation>para Linux (Qt 6.4 o posterior)</translation>
    </message>
    <message>
        <source>Free software under the MIT licence</source>
        <translation>Software libre con licencia MIT</translation>
    </message>
    <message>
        <source>You may use, copy and change it; it comes with no warranty.</source>
        <translation>Puede usarlo, copiarlo y modificarlo; se ofrece sin garantía.</translation>
    </message>
    <message>
        <source>The Quillo developers</source>
        <translation>Los desarrolladores de Quillo</translation>
    </message>
    <message>
        <source>Licence text and help: README.TXT</source>
        <translation>Licencia y ayuda: README.TXT</translation>
    </message>
    <message>
        <source>Math Co-processor:</source>
        <translation>Coprocesador:</translation>
    </message>
    <message>
        <source>Memory:</source>
        <translation>Memoria:</translation>
    </message>
    <message>
        <source>System Resources:</source>
        <translation>Recursos del sistema:</translation>
    </message>
    <message>
        <source>Close the About box</source>
        <translation>Cerrar la ventana Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the program&apos;s version number, as in 1.1.0.</extracomment>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&apos;%s&apos; is not a valid floating point value</source>
        <comment>SInvalidFloat</comment>
        <translation>«%s» no es un número válido</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <comment>SFOverflow</comment>
        <translation>Número demasiado grande</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <comment>SDateEncodeError</comment>
        <translation>Fecha fuera del intervalo admitido</translation>
    </message>
    <message>
        <source>The README.TXT file was not found in the program directory.</source>
        <comment>SReadmeNotFound</comment>
        <translation>No se encontró el archivo README.TXT en la carpeta del programa.</translation>
    </message>
    <message>
        <source>Jan</source>
        <comment>SShortMonthName1</comment>
        <translation>ene</translation>
    </message>
    <message>
        <source>Feb</source>
        <comment>SShortMonthName2</comment>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <comment>SShortMonthName3</comment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <comment>SShortMonthName4</comment>
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <comment>SShortMonthName5</comment>
        <translation>may</translation>
    </message>
    <message>
        <source>Jun</source>
        <comment>SShortMonthName6</comment>
        <translation>jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <comment>SShortMonthName7</comment>
        <translation>jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <comment>SShortMonthName8</comment>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sep</source>
        <comment>SShortMonthName9</comment>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <comment>SShortMonthName10</comment>
        <translation>oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <comment>SShortMonthName11</comment>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <comment>SShortMonthName12</comment>
        <translation>dic</translation>
    </message>
    <message>
        <source>January</source>
        <comment>SLongMonthName1</comment>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <comment>SLongMonthName2</comment>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <comment>SLongMonthName3</comment>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <comment>SLongMonthName4</comment>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <comment>SLongMonthName5</comment>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <comment>SLongMonthName6</comment>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <comment>SLongMonthName7</comment>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <comment>SLongMonthName8</comment>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <comment>SLongMonthName9</comment>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <comment>SLongMonthName10</comment>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <comment>SLongMonthName11</comment>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <comment>SLongMonthName12</comment>
        <translation>diciembre</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>SShortDayName1</comment>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <comment>SShortDayName2</comment>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <comment>SShortDayName3</comment>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <comment>SShortDayName4</comment>
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <comment>SShortDayName5</comment>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <comment>SShortDayName6</comment>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <comment>SShortDayName7</comment>
        <translation>sáb</translation>
    </message>
    <message>
        <source>Sunday</source>
        <comment>SLongDayName1</comment>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <comment>SLongDayName2</comment>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <comment>SLongDayName3</comment>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <comment>SLongDayName4</comment>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <comment>SLongDayName5</comment>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <comment>SLongDayName6</comment>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <comment>SLongDayName7</comment>
        <translation>sábado</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>SUnknownFigure</comment>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>64-bit Mode</source>
        <comment>S64BitMode</comment>
        <translation>Modo de 64 bits</translation>
    </message>
    <message>
        <source>32-bit Mode</source>
        <comment>S32BitMode</comment>
        <translation>Modo de 32 bits</translation>
    </message>
    <message>
        <source>Present</source>
        <comment>SCoprocessorPresent</comment>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Not Present</source>
        <comment>SCoprocessorNotPresent</comment>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>%s KB Free</source>
        <comment>SFreeMemory</comment>
        <translation>%s KB libres</translation>
    </message>
    <message>
        <source>%s% Free</source>
        <comment>SFreeResources</comment>
        <translation>%s % libre</translation>
    </message>
    <message>
        <source>A negative tax rate has no amount inside a total</source>
        <comment>SNegativeRate</comment>
        <translation>Con un tipo de IVA negativo no se puede hallar la base imponible</translation>
    </message>
    <message>
        <source>No amount gives the total %s</source>
        <comment>SNoExactAmount</comment>
        <translation>Ningún importe da el total %s</translation>
    </message>
    <message>
        <source>The program &apos;%s&apos; that opens README.TXT could not be started. Set QUILLO_EDITOR to the editor to use.</source>
        <comment>SEditorNotStarted</comment>
        <translation>No se pudo iniciar el programa «%s» que abre README.TXT. Indique en QUILLO_EDITOR el editor que desea usar.</translation>
    </message>
</context>
<context>
    <name>TCalendarForm</name>
    <message>
        <source>Quillo:  Calendar</source>
        <translation>Quillo:  Calendario</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Month up/down</source>
        <translation>Mes siguiente/anterior</translation>
    </message>
    <message>
        <source>Up arrow: next month. Down arrow: previous month.</source>
        <translation>Flecha arriba: mes siguiente. Flecha abajo: mes anterior.</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Year up/down</source>
        <translation>Año siguiente/anterior</translation>
    </message>
    <message>
        <source>Up arrow: next year. Down arrow: previous year.</source>
        <translation>Flecha arriba: año siguiente. Flecha abajo: año anterior.</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Close Calendar</source>
        <translation>Cerrar el calendario</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Tipo IVA</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>In percent</source>
        <translation>En porcentaje</translation>
    </message>
    <message>
        <source>Stay-on-Top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>About Quillo</source>
        <translation>Acerca de Quillo</translation>
    </message>
    <message>
        <source>View Readme.txt</source>
        <translation>Ver Readme.txt</translation>
    </message>
    <message>
        <source>Amount from Total…</source>
        <translation>Importe sin IVA…</translation>
    </message>
    <message>
        <source>Copy Ta&amp;x</source>
        <translation>Copiar &amp;IVA</translation>
    </message>
    <message>
        <source>Copy T&amp;otal</source>
        <translation>Copiar &amp;total</translation>
    </message>
    <message>
        <source>Ta&amp;pe</source>
        <translation>Ci&amp;nta</translation>
    </message>
    <message>
        <source>&amp;Rates</source>
        <translation>T&amp;asas</translation>
    </message>
    <message>
        <source>&amp;Edit Rates…</source>
        <translation>&amp;Editar tasas…</translation>
    </message>
</context>
<context>
    <name>TRatesForm</name>
    <message>
        <source>Quillo:  Rates</source>
        <translation>Quillo:  Tasas</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Tasas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Tasas</translation>
    </message>
    <message>
        <source>Each tax a rate in percent and a name, separated by semicolons</source>
        <translation>Cada impuesto una tasa en porcentaje y un nombre, separados por punto y coma</translation>
    </message>
    <message>
        <source>Keep the name and taxes typed</source>
        <translation>Guardar el nombre y los impuestos escritos</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Start a new rate</source>
        <translation>Empezar una tasa nueva</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva</translation>
    </message>
    <message>
        <source>Remove the chosen rate</source>
        <translation>Quitar la tasa elegida</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move the chosen rate up</source>
        <translation>Subir la tasa elegida</translation>
    </message>
    <message>
        <source>U&amp;p</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move the chosen rate down</source>
        <translation>Bajar la tasa elegida</translation>
    </message>
    <message>
        <source>Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Close Rates</source>
        <translation>Cerrar Tasas</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Start a rate with the calculator&apos;s tax rate</source>
        <translation>Empezar una tasa con la de la calculadora</translation>
    </message>
    <message>
        <source>Add &amp;This Rate…</source>
        <translation>Añadir esta &amp;tasa…</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>© The Quillo developers</source>
        <translation>© Desarrolladores de Quillo</translation>
    </message>
    <message>
        <source>Quillo:  stay-on-top Sales Tax Calculator</source>
        <translation>Quillo:  calcula el IVA, siempre visible</translation>
    </message>
</context>
<context>
    <name>TTapeForm</name>
    <message>
        <source>Quillo:  Tape</source>
        <translation>Quillo:  Cinta</translation>
    </message>
    <message>
        <source>Tape</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Every settled calculation, newest last</source>
        <translation>Cada cálculo cerrado, el más reciente al final</translation>
    </message>
    <message>
        <source>Copy the selected lines, or all, as tab-separated text</source>
        <translation>Copiar las líneas elegidas, o todas, como texto separado por tabuladores</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Save the tape as a CSV file</source>
        <translation>Guardar la cinta como archivo CSV</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <translation>&amp;Guardar…</translation>
    </message>
    <message>
        <source>Remove every line from the tape</source>
        <translation>Quitar todas las líneas de la cinta</translation>
    </message>
    <message>
        <source>Cl&amp;ear</source>
        <translation>&amp;Vaciar</translation>
    </message>
    <message>
        <source>Close the tape</source>
        <translation>Cerrar la cinta</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;errar</translation>
    </message>
</context>
<context>
    <name>TTaxesForm</name>
    <message>
        <source>Quillo:  Taxes</source>
        <translation>Quillo:  Impuestos</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Put the amount into the calculator</source>
        <translation>Pasar el importe a la calculadora</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>Close Taxes</source>
        <translation>Cerrar Impuestos</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>TTotalForm</name>
    <message>
        <source>Quillo:  Amount from Total</source>
        <translation>Quillo:  Importe sin IVA</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total (IVA incl.)</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Tipo IVA</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Base imponible</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>In percent</source>
        <translation>En porcentaje</translation>
    </message>
    <message>
        <source>Put the amount into the calculator</source>
        <translation>Pasar la base imponible a la calculadora</translation>
    </message>
    <message>
        <source>&amp;Use</source>
        <translation>&amp;Usar</translation>
    </message>
    <message>
        <source>Close Amount from Total</source>
        <translation>Cerrar Importe sin IVA</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>quillo::TRatesForm</name>
    <message>
        <source>A rate needs a name without &quot;=&quot; that does not begin with &quot;;&quot; or &quot;[&quot;.</source>
        <translation>Una tasa necesita un nombre sin «=» que no empiece por «;» ni «[».</translation>
    </message>
    <message>
        <source>Type each tax as a rate in percent and a name, separated by &quot;;&quot;: %1.</source>
        <extracomment>%1 is an example with the regional decimal separator.</extracomment>
        <translation>Escriba cada impuesto como una tasa en porcentaje y un nombre, separados por «;»: %1.</translation>
    </message>
    <message>
        <source>There is already a rate named %1.</source>
        <translation>Ya hay una tasa llamada %1.</translation>
    </message>
    <message>
        <source>Name the rate and choose Save.</source>
        <translation>Dé un nombre a la tasa y elija Guardar.</translation>
    </message>
    <message>
        <source>The rates could not be written to the profile.</source>
        <translation>No se pudieron escribir las tasas en el perfil.</translation>
    </message>
    <message>
        <source>Not read from the profile: %1</source>
        <translation>Ilegibles en el perfil: %1</translation>
    </message>
</context>
<context>
    <name>quillo::TTapeForm</name>
    <message>
        <source>Save Tape</source>
        <translation>Guardar la cinta</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>tape.csv</source>
        <extracomment>The file name the Save dialog proposes for the tape.</extracomment>
        <translation>cinta.csv</translation>
    </message>
    <message>
        <source>The tape could not be saved to %1.</source>
        <translation>No se pudo guardar la cinta en %1.</translation>
    </message>
</context>
<context>
    <name>quillo::TTaxesForm</name>
    <message>
        <source>%1 % on total</source>
        <extracomment>A tax rate in percent; &quot;on total&quot; when it is computed on the amount plus the taxes above.</extracomment>
        <translation>%1 % sobre el total</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>No amount gives %1.</source>
        <translation>Ningún importe da %1.</translation>
    </message>
    <message>
        <source>%1 gives %2</source>
        <extracomment>An amount and the total shown for it.</extracomment>
        <translation>%1 da %2</translation>
    </message>
</context>
<context>
    <name>quillo::TTotalForm</name>
    <message>
        <source>No amount gives %1.</source>
        <translation>Ninguna base imponible da %1.</translation>
    </message>
    <message>
        <source>%1 gives %2</source>
        <extracomment>An amount and the total the calculator shows for it.</extracomment>
        <translation>%1 da %2</translation>
    </message>
</context>
<context>
    <name>quillo::TapeModel</name>
    <message>
        <source>yes</source>
        <extracomment>Marks a line whose amount Amount from Total found inside a total.</extracomment>
        <translation>sí</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>From Total</source>
        <translation>Del total</translation>
    </message>
</context>
</TS>
