<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BendingReport</name>
    <message>
        <source>Report ____</source>
        <translation>Bericht ____</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Part:</source>
        <translation>Teil:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Auftrag:</translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation>Prüfer:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Probe:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CurvesExportCommand</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>CurvesXlsxExport</name>
    <message>
        <source>Curves to Excel</source>
        <translation>Kurven nach Excel</translation>
    </message>
    <message>
        <source>the curve &quot;%1&quot; has %2 points, a sheet holds %3</source>
        <translation>die Kurve „%1“ hat %2 Punkte, ein Blatt fasst %3</translation>
    </message>
    <message>
        <source>MS Excel files (*.xlsx)</source>
        <translation>MS-Excel-Dateien (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>FrictionReports</name>
    <message>
        <source>Report ____</source>
        <translation>Bericht ____</translation>
    </message>
    <message>
        <source>Sample description</source>
        <translation>Probenbeschreibung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Nominal Load |N|</source>
        <translation>Normalkraft |N|</translation>
    </message>
    <message>
        <source>Length  |mm|</source>
        <translation>Länge |mm|</translation>
    </message>
    <message>
        <source>Width |mm|</source>
        <translation>Breite |mm|</translation>
    </message>
    <message>
        <source>Sled Wiegth |[ZSample.SWeigthUnit]|</source>
        <translation>Schlittengewicht |[ZSample.SWeigthUnit]|</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Speed |mm/min|</source>
        <translation>Geschwindigkeit |mm/min|</translation>
    </message>
    <message>
        <source>Distance |mm|</source>
        <translation>Weg |mm|</translation>
    </message>
    <message>
        <source>Start scan X1 |mm|</source>
        <translation>Beginn der Auswertung X1 |mm|</translation>
    </message>
    <message>
        <source>End scan X2 |mm|</source>
        <translation>Ende der Auswertung X2 |mm|</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Coefficient of friction (COF)</source>
        <translation>Reibungskoeffizient (COF)</translation>
    </message>
    <message>
        <source>Max. COF </source>
        <translation>COF max.</translation>
    </message>
    <message>
        <source>Max. Force of friction |N|</source>
        <translation>Max. Reibungskraft |N|</translation>
    </message>
    <message>
        <source>Force of friction  |N|</source>
        <translation>Reibungskraft |N|</translation>
    </message>
    <message>
        <source>Order: </source>
        <translation>Auftrag: </translation>
    </message>
    <message>
        <source>Part: </source>
        <translation>Teil: </translation>
    </message>
    <message>
        <source>Customer: </source>
        <translation>Kunde: </translation>
    </message>
    <message>
        <source>Tester: </source>
        <translation>Prüfer: </translation>
    </message>
    <message>
        <source>Method: </source>
        <translation>Methode: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Dynamic COF</source>
        <translation>COF dynamisch</translation>
    </message>
    <message>
        <source>Static COF</source>
        <translation>COF statisch</translation>
    </message>
    <message>
        <source>Max. COF</source>
        <translation>COF max.</translation>
    </message>
    <message>
        <source>Min. COF</source>
        <translation>COF min.</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max.</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Standard Deviation </source>
        <translation>Standardabweichung</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>%1 is too large for a settings file</source>
        <translation>%1 ist für eine Einstellungsdatei zu groß</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, written in that language.</extracomment>
        <translation>Deutsch</translation>
    </message>
</context>
<context>
    <name>MainWindowExports</name>
    <message>
        <source>Export to Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
</context>
<context>
    <name>ModulusEvaluation</name>
    <message>
        <source>Elastic modulus</source>
        <translation>Elastizitätsmodul</translation>
    </message>
    <message>
        <source>The curve has too few points to be evaluated.</source>
        <translation>Die Kurve hat zu wenige Punkte für eine Auswertung.</translation>
    </message>
</context>
<context>
    <name>ModulusReportLayout</name>
    <message>
        <source>Settings:</source>
        <translation>Einstellungen:</translation>
    </message>
    <message>
        <source>Customer: </source>
        <translation>Kunde: </translation>
    </message>
    <message>
        <source>Part No: </source>
        <translation>Teilenr.: </translation>
    </message>
    <message>
        <source>Order No: </source>
        <translation>Auftragsnr.: </translation>
    </message>
    <message>
        <source>Tester: </source>
        <translation>Prüfer: </translation>
    </message>
    <message>
        <source>Material: </source>
        <translation>Werkstoff: </translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Chart:</source>
        <translation>Diagramm:</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Ergebnisse:</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>BERICHT</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>NumberEdit</name>
    <message>
        <source>%1 is too large: numbers must be smaller than %2 in size</source>
        <translation>%1 ist zu groß: Zahlen müssen betragsmäßig kleiner als %2 sein</translation>
    </message>
    <message>
        <source>%1 is too small: numbers other than 0 must be at least %2 in size</source>
        <translation>%1 ist zu klein: Zahlen außer 0 müssen betragsmäßig mindestens %2 sein</translation>
    </message>
    <message>
        <source>no number was entered</source>
        <translation>es wurde keine Zahl eingegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation>%1 ist kleiner als %2</translation>
    </message>
    <message>
        <source>%1 is more than %2</source>
        <translation>%1 ist größer als %2</translation>
    </message>
    <message>
        <source>%1 is outside the range %2 to %3</source>
        <translation>%1 liegt außerhalb des Bereichs %2 bis %3</translation>
    </message>
</context>
<context>
    <name>PlotChartView</name>
    <message>
        <source>Cannot write the PDF file.</source>
        <translation>Die PDF-Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Unknown picture type: %1</source>
        <translation>Unbekannter Bildtyp: %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>PrintedReportLayout</name>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Order No.: </source>
        <translation>Auftragsnr.: </translation>
    </message>
    <message>
        <source>Part No.: </source>
        <translation>Teilenr.: </translation>
    </message>
    <message>
        <source>Customer: </source>
        <translation>Kunde: </translation>
    </message>
    <message>
        <source>Tester: </source>
        <translation>Prüfer: </translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Execution date:</source>
        <translation>Prüfdatum:</translation>
    </message>
    <message>
        <source>Chart:</source>
        <translation>Diagramm:</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Probe:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Durchmesser:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Werkstoff:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Dicke:</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Ergebnisse:</translation>
    </message>
    <message>
        <source>Page: [Page#]</source>
        <translation>Seite: [Page#]</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>ReportPicture</name>
    <message>
        <source>%1 is too large (%2 x %3)</source>
        <translation>%1 ist zu groß (%2 x %3)</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>PDF file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>JPEG-Bild</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg)</source>
        <translation>JPEG-Bild (*.jpg)</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>HTML-Datei</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>HTML-Datei (*.html)</translation>
    </message>
</context>
<context>
    <name>ReportRenderer</name>
    <message>
        <source>the PDF could not be started</source>
        <translation>die PDF-Datei konnte nicht begonnen werden</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genügend Speicher</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>das Bild konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ResourceStrings</name>
    <message>
        <source>No data found</source>
        <translation>Keine Daten gefunden</translation>
    </message>
    <message>
        <source>Return machine cross-head to the start position?</source>
        <translation>Traverse der Maschine in die Startposition zurückfahren?</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Length [mm];</source>
        <translation>Länge [mm];</translation>
    </message>
    <message>
        <source>Width [mm];</source>
        <translation>Breite [mm];</translation>
    </message>
    <message>
        <source>Thickness [mm];</source>
        <translation>Dicke [mm];</translation>
    </message>
    <message>
        <source>Diameter [mm];</source>
        <translation>Durchmesser [mm];</translation>
    </message>
    <message>
        <source>Cross Section [mm2];</source>
        <translation>Querschnitt [mm2];</translation>
    </message>
    <message>
        <source>Material;</source>
        <translation>Werkstoff;</translation>
    </message>
    <message>
        <source>Wrong input! Area less or equal to 0!</source>
        <translation>Falsche Eingabe! Fläche kleiner oder gleich 0!</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Werkstoff</translation>
    </message>
    <message>
        <source>Compressive stress-strain diagram</source>
        <translation>Druckspannungs-Stauchungs-Diagramm</translation>
    </message>
    <message>
        <source>Compressive force-displacement diagram</source>
        <translation>Druckkraft-Weg-Diagramm</translation>
    </message>
    <message>
        <source>Stress-strain diagram</source>
        <translation>Spannungs-Dehnungs-Diagramm</translation>
    </message>
    <message>
        <source>Stress </source>
        <translation>Spannung </translation>
    </message>
    <message>
        <source>Strain </source>
        <translation>Dehnung </translation>
    </message>
    <message>
        <source>Force </source>
        <translation>Kraft </translation>
    </message>
    <message>
        <source>displacement </source>
        <translation>Weg </translation>
    </message>
    <message>
        <source>Tensile Stress </source>
        <translation>Zugspannung </translation>
    </message>
    <message>
        <source>Tensile Strain </source>
        <translation>Zugdehnung </translation>
    </message>
    <message>
        <source>Do you want to reset the Force value ONLY?</source>
        <translation>Möchten Sie NUR den Kraftwert zurücksetzen?</translation>
    </message>
    <message>
        <source>Do you want to reset the Position value ONLY?</source>
        <translation>Möchten Sie NUR den Positionswert zurücksetzen?</translation>
    </message>
    <message>
        <source>Delete all?</source>
        <translation>Alles löschen?</translation>
    </message>
    <message>
        <source>Delete selected curve (</source>
        <translation>Ausgewählte Kurve löschen (</translation>
    </message>
    <message>
        <source>) ? This operation cannot be undone.</source>
        <translation>)? Dieser Vorgang kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Replace file?</source>
        <translation>Datei ersetzen?</translation>
    </message>
    <message>
        <source>The maximum  number of results per file was reached!</source>
        <translation>Die Höchstzahl an Ergebnissen pro Datei ist erreicht!</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>OFFLINE</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>ONLINE</translation>
    </message>
    <message>
        <source>RUNNING...</source>
        <translation>LÄUFT...</translation>
    </message>
    <message>
        <source>Rectangular Profile </source>
        <translation>Rechteckprofil </translation>
    </message>
    <message>
        <source>Round Tube Ø</source>
        <translation>Rundrohr Ø</translation>
    </message>
    <message>
        <source>Rectangular Tube </source>
        <translation>Rechteckrohr </translation>
    </message>
    <message>
        <source>Warining! </source>
        <translation>Warnung! </translation>
    </message>
    <message>
        <source> unsaved testing curve(s) found. Do you want to continue?</source>
        <translation> nicht gespeicherte Prüfkurve(n) gefunden. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>SerialTransport</name>
    <message>
        <source>Invalid baud rate %1</source>
        <translation>Ungültige Baudrate %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>SetxDocumentCheck</name>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>der Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>the character U+%1 is not allowed in XML</source>
        <translation>das Zeichen U+%1 ist in XML nicht erlaubt</translation>
    </message>
    <message>
        <source>the file ends where a name should be</source>
        <translation>die Datei endet, wo ein Name stehen müsste</translation>
    </message>
    <message>
        <source>a name is expected</source>
        <translation>ein Name wird erwartet</translation>
    </message>
    <message>
        <source>a bare &quot;&amp;&quot; or a broken character reference</source>
        <translation>ein einzelnes „&amp;“ oder ein fehlerhafter Zeichenverweis</translation>
    </message>
    <message>
        <source>a reference to a character not allowed in XML</source>
        <translation>ein Verweis auf ein in XML nicht erlaubtes Zeichen</translation>
    </message>
    <message>
        <source>a bare &quot;&amp;&quot; or an unknown entity</source>
        <translation>ein einzelnes „&amp;“ oder eine unbekannte Entität</translation>
    </message>
    <message>
        <source>the file ends inside an attribute value</source>
        <translation>die Datei endet mitten in einem Attributwert</translation>
    </message>
    <message>
        <source>a bare &quot;&lt;&quot; in an attribute value</source>
        <translation>ein einzelnes „&lt;“ in einem Attributwert</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>die Datei endet mitten im Tag &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a broken tag</source>
        <translation>ein fehlerhaftes Tag</translation>
    </message>
    <message>
        <source>attributes run together</source>
        <translation>Attribute stehen ohne Abstand</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; appears twice</source>
        <translation>das Attribut „%1“ kommt zweimal vor</translation>
    </message>
    <message>
        <source>an attribute without a value</source>
        <translation>ein Attribut ohne Wert</translation>
    </message>
    <message>
        <source>an attribute value without quotes</source>
        <translation>ein Attributwert ohne Anführungszeichen</translation>
    </message>
    <message>
        <source>the file ends inside %1</source>
        <translation>die Datei endet mitten in %1</translation>
    </message>
    <message>
        <source>a comment</source>
        <translation>einem Kommentar</translation>
    </message>
    <message>
        <source>&quot;--&quot; inside a comment</source>
        <translation>„--“ in einem Kommentar</translation>
    </message>
    <message>
        <source>an XML declaration out of place</source>
        <translation>eine XML-Deklaration an falscher Stelle</translation>
    </message>
    <message>
        <source>an XML declaration without a version</source>
        <translation>eine XML-Deklaration ohne Version</translation>
    </message>
    <message>
        <source>a broken processing instruction</source>
        <translation>eine fehlerhafte Verarbeitungsanweisung</translation>
    </message>
    <message>
        <source>a processing instruction</source>
        <translation>einer Verarbeitungsanweisung</translation>
    </message>
    <message>
        <source>a malformed XML declaration</source>
        <translation>eine fehlerhafte XML-Deklaration</translation>
    </message>
    <message>
        <source>the end tag &lt;/%1&gt; does not match &lt;%2&gt;</source>
        <translation>das End-Tag &lt;/%1&gt; passt nicht zu &lt;%2&gt;</translation>
    </message>
    <message>
        <source>a broken end tag</source>
        <translation>ein fehlerhaftes End-Tag</translation>
    </message>
    <message>
        <source>a CDATA section</source>
        <translation>einem CDATA-Abschnitt</translation>
    </message>
    <message>
        <source>unexpected markup</source>
        <translation>unerwartetes Markup</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt;</source>
        <translation>die Datei endet mitten in &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&quot;]]&gt;&quot; in text</source>
        <translation>„]]&gt;“ im Text</translation>
    </message>
    <message>
        <source>there is no document element</source>
        <translation>es gibt kein Dokumentelement</translation>
    </message>
    <message>
        <source>a document type declaration is not supported</source>
        <translation>eine Dokumenttyp-Deklaration wird nicht unterstützt</translation>
    </message>
    <message>
        <source>content before the document element</source>
        <translation>Inhalt vor dem Dokumentelement</translation>
    </message>
    <message>
        <source>content after the end of the document</source>
        <translation>Inhalt nach dem Ende des Dokuments</translation>
    </message>
    <message>
        <source>the text is not valid UTF-16</source>
        <translation>der Text ist kein gültiges UTF-16</translation>
    </message>
    <message>
        <source>the file ends inside a character</source>
        <translation>die Datei endet mitten in einem Zeichen</translation>
    </message>
    <message>
        <source>its text is %1 but declares the encoding &quot;%2&quot;</source>
        <translation>ihr Text ist %1, gibt aber die Kodierung „%2“ an</translation>
    </message>
    <message>
        <source>its text encoding &quot;%1&quot; is not supported</source>
        <translation>ihre Textkodierung „%1“ wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>SetxFile</name>
    <message>
        <source>the value &quot;%1&quot; of &quot;%2&quot; is outside what test data files hold</source>
        <translation>der Wert „%1“ von „%2“ liegt außerhalb dessen, was Prüfdatendateien aufnehmen</translation>
    </message>
    <message>
        <source>its sample sizes give a cross-section of %1, outside what test data files hold</source>
        <translation>ihre Probenmaße ergeben einen Querschnitt von %1, außerhalb dessen, was Prüfdatendateien aufnehmen</translation>
    </message>
    <message>
        <source>the curve &quot;%1&quot; holds a value outside what test data files hold</source>
        <translation>die Kurve „%1“ enthält einen Wert außerhalb dessen, was Prüfdatendateien aufnehmen</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot; of &quot;%2&quot; is not a finite number</source>
        <translation>der Wert „%1“ von „%2“ ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>it holds %1 points where the file says %2</source>
        <translation>sie enthält %1 Punkte, wo die Datei %2 angibt</translation>
    </message>
    <message>
        <source>the curve &quot;%1&quot; holds a value that is not a finite number</source>
        <translation>die Kurve „%1“ enthält einen Wert, der keine endliche Zahl ist</translation>
    </message>
    <message>
        <source>the marker name &quot;%1&quot; of curve &quot;%2&quot; cannot be stored</source>
        <translation>der Markenname „%1“ der Kurve „%2“ kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>it is not a .setx test data file</source>
        <translation>sie ist keine .setx-Prüfdatendatei</translation>
    </message>
    <message>
        <source>the element &quot;%1&quot; inside Project is not a curve</source>
        <translation>das Element „%1“ in Project ist keine Kurve</translation>
    </message>
    <message>
        <source>after curve %1</source>
        <translation>nach Kurve %1</translation>
    </message>
    <message>
        <source>point %1: %2</source>
        <translation>Punkt %1: %2</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 bei Byte %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>curve %1 (&quot;%2&quot;)</source>
        <translation>Kurve %1 („%2“)</translation>
    </message>
    <message>
        <source>curve %1</source>
        <translation>Kurve %1</translation>
    </message>
    <message>
        <source>there is not enough memory to hold its points</source>
        <translation>der Speicher reicht für ihre Punkte nicht aus</translation>
    </message>
    <message>
        <source>curve %1 is incomplete (&quot;%2&quot;)</source>
        <translation>Kurve %1 ist unvollständig („%2“)</translation>
    </message>
    <message>
        <source>curve %1 is incomplete</source>
        <translation>Kurve %1 ist unvollständig</translation>
    </message>
    <message>
        <source>before the first curve</source>
        <translation>vor der ersten Kurve</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Application is running!</source>
        <translation>Die Anwendung läuft bereits!</translation>
    </message>
    <message>
        <source>Cannot create mutex!</source>
        <translation>Mutex kann nicht erstellt werden!</translation>
    </message>
</context>
<context>
    <name>StatsExports</name>
    <message>
        <source>Statistics to Excel</source>
        <translation>Statistik nach Excel</translation>
    </message>
    <message>
        <source>MS Excel files (*.xlsx)</source>
        <translation>MS-Excel-Dateien (*.xlsx)</translation>
    </message>
    <message>
        <source>Statistics to text</source>
        <translation>Statistik als Text</translation>
    </message>
    <message>
        <source>Statistics to CSV</source>
        <translation>Statistik als CSV</translation>
    </message>
    <message>
        <source>txt files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>csv files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Produktname:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Firmware version: </source>
        <translation>Firmware-Version: </translation>
    </message>
    <message>
        <source>Nominal Load of Loadcell: </source>
        <translation>Nennlast der Kraftmessdose: </translation>
    </message>
    <message>
        <source>Measuring units: </source>
        <translation>Maßeinheiten: </translation>
    </message>
    <message>
        <source>Timestamp: ON</source>
        <translation>Zeitstempel: EIN</translation>
    </message>
    <message>
        <source>Hardware status</source>
        <translation>Hardware-Status</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>TAutoSaveFunction</name>
    <message>
        <source>The automatic save failed: %1</source>
        <translation>Das automatische Speichern ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The automatic save failed.</source>
        <translation>Das automatische Speichern ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The statistics file could not be saved: %1</source>
        <translation>Die Statistikdatei konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The statistics file could not be saved.</source>
        <translation>Die Statistikdatei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>No statistics file was written: this version cannot write statistics files yet.</source>
        <translation>Es wurde keine Statistikdatei geschrieben: Diese Version kann noch keine Statistikdateien schreiben.</translation>
    </message>
    <message>
        <source>No folder is set for the automatic save.</source>
        <translation>Für das automatische Speichern ist kein Ordner festgelegt.</translation>
    </message>
    <message>
        <source>The folder %1 for the automatic save cannot be created.</source>
        <translation>Der Ordner %1 für das automatische Speichern kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TBendingTestForm</name>
    <message>
        <source>Calculation</source>
        <translation>Berechnung</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Material :</source>
        <translation>Werkstoff:</translation>
    </message>
    <message>
        <source>L or L1 - bending length [mm]</source>
        <translation>L oder L1 - Biegelänge [mm]</translation>
    </message>
    <message>
        <source>L2 - bending  length [mm]</source>
        <translation>L2 - Biegelänge [mm]</translation>
    </message>
    <message>
        <source>b - Width [mm]</source>
        <translation>b - Breite [mm]</translation>
    </message>
    <message>
        <source>t - Thickness [mm]</source>
        <translation>t - Dicke [mm]</translation>
    </message>
    <message>
        <source>ISO5628 2-pt,3-pt  bending</source>
        <translation>ISO5628 2-Punkt-, 3-Punkt-Biegung</translation>
    </message>
    <message>
        <source>ISO5628 4-pt bending</source>
        <translation>ISO5628 4-Punkt-Biegung</translation>
    </message>
    <message>
        <source>l, bending length, [mm]</source>
        <translation>l, Biegelänge, [mm]</translation>
    </message>
    <message>
        <source>b, width  [mm]</source>
        <translation>b, Breite [mm]</translation>
    </message>
    <message>
        <source>d, thickness [mm]</source>
        <translation>d, Dicke [mm]</translation>
    </message>
    <message>
        <source>a,  [mm]</source>
        <translation>a, [mm]</translation>
    </message>
    <message>
        <source>EN 12089</source>
        <translation>EN 12089</translation>
    </message>
    <message>
        <source>1 loading edge</source>
        <translation>1 Belastungsschneide</translation>
    </message>
    <message>
        <source>2 test specimen with the thickness d</source>
        <translation>2 Probekörper mit der Dicke d</translation>
    </message>
    <message>
        <source>3 support edges</source>
        <translation>3 Auflagerschneiden</translation>
    </message>
    <message>
        <source>a 50 mm for method A, 25 mm for method B </source>
        <translation>a 50 mm bei Verfahren A, 25 mm bei Verfahren B</translation>
    </message>
    <message>
        <source>h, thickness [mm]</source>
        <translation>h, Dicke [mm]</translation>
    </message>
    <message>
        <source>ISO 14125 3-pt</source>
        <translation>ISO 14125 3-Punkt</translation>
    </message>
    <message>
        <source>ISO 14125 4-pt</source>
        <translation>ISO 14125 4-Punkt</translation>
    </message>
    <message>
        <source>L - bending length, [mm]</source>
        <translation>L - Biegelänge, [mm]</translation>
    </message>
    <message>
        <source>l,  [mm]</source>
        <translation>l, [mm]</translation>
    </message>
    <message>
        <source>Distance [mm]</source>
        <translation>Weg [mm]</translation>
    </message>
    <message>
        <source>Maximal Force [N]</source>
        <translation>Maximalkraft [N]</translation>
    </message>
    <message>
        <source>Sample Settings</source>
        <translation>Probeneinstellungen</translation>
    </message>
</context>
<context>
    <name>TCTTestForm</name>
    <message>
        <source>Breaking Force  [N]</source>
        <translation>Bruchkraft [N]</translation>
    </message>
    <message>
        <source>Sample Description </source>
        <translation>Probenbeschreibung</translation>
    </message>
</context>
<context>
    <name>TExtendedSeriesEditor</name>
    <message>
        <source>Edit test parametrs</source>
        <translation>Prüfparameter bearbeiten</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation>Projekteinstellungen</translation>
    </message>
    <message>
        <source>Part Number:</source>
        <translation>Teilenummer:</translation>
    </message>
    <message>
        <source>Order No:</source>
        <translation>Auftragsnr.:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation>Prüfer:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <source>Symbols left:128</source>
        <translation>Verbleibende Zeichen: 128</translation>
    </message>
    <message>
        <source>Sample geometry</source>
        <translation>Probengeometrie</translation>
    </message>
    <message>
        <source>Cross- Section [mm²]</source>
        <translation>Querschnitt [mm²]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Länge [mm]</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Breite [mm]</translation>
    </message>
    <message>
        <source>Thickness [mm]</source>
        <translation>Dicke [mm]</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Durchmesser [mm]</translation>
    </message>
    <message>
        <source>Peak Force [N]</source>
        <translation>Höchstkraft [N]</translation>
    </message>
    <message>
        <source>Peak Position [mm]</source>
        <translation>Weg bei Höchstkraft [mm]</translation>
    </message>
    <message>
        <source>Break Force [N]</source>
        <translation>Bruchkraft [N]</translation>
    </message>
    <message>
        <source>Beark position [mm]</source>
        <translation>Weg bei Bruch [mm]</translation>
    </message>
    <message>
        <source>Machine settings</source>
        <translation>Maschineneinstellungen</translation>
    </message>
    <message>
        <source>Way [mm]</source>
        <translation>Weg [mm]</translation>
    </message>
    <message>
        <source>Speed [mm/min]</source>
        <translation>Geschwindigkeit [mm/min]</translation>
    </message>
    <message>
        <source>Preload [N]</source>
        <translation>Vorkraft [N]</translation>
    </message>
    <message>
        <source>Force limit [N]</source>
        <translation>Kraftgrenze [N]</translation>
    </message>
    <message>
        <source>use for next test    &gt;&gt;&gt;</source>
        <translation>für nächste Prüfung übernehmen    &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Visualisation</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Line Thickness </source>
        <translation>Linienstärke </translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Farbe ändern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>new value</source>
        <translation>neuer Wert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Symbols left:</source>
        <translation>Verbleibende Zeichen:</translation>
    </message>
    <message>
        <source>Wrong input! Value less or equal to 0!</source>
        <translation>Falsche Eingabe! Wert kleiner oder gleich 0!</translation>
    </message>
    <message>
        <source>Deleting the curve is not possible while a test is running. Stop the test first.</source>
        <translation>Die Kurve kann während einer laufenden Prüfung nicht gelöscht werden. Beenden Sie zuerst die Prüfung.</translation>
    </message>
</context>
<context>
    <name>TFileManager</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>There is no data to save!</source>
        <translation>Es gibt keine Daten zum Speichern!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Save testing data to *.%1 file</source>
        <translation>Prüfdaten in eine *.%1-Datei speichern</translation>
    </message>
    <message>
        <source> file: %1 size:%2KB  total:  %3</source>
        <translation> Datei: %1 Größe: %2 KB  gesamt:  %3</translation>
    </message>
    <message>
        <source>  file: %1  size:%2 KB  total:%3new: +%4 </source>
        <translation>  Datei: %1  Größe: %2 KB  gesamt: %3  neu: +%4 </translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1-Dateien</translation>
    </message>
</context>
<context>
    <name>TForceRegTestForm</name>
    <message>
        <source>Holding Time [Sec]</source>
        <translation>Haltezeit [Sec]</translation>
    </message>
    <message>
        <source> (max 11 000 000 sec)</source>
        <translation> (max. 11 000 000 s)</translation>
    </message>
    <message>
        <source>Displacement [mm]</source>
        <translation>Weg [mm]</translation>
    </message>
    <message>
        <source>Hardness [0..9]</source>
        <translation>Härte [0..9]</translation>
    </message>
    <message>
        <source>F0, [N]</source>
        <translation>F0, [N]</translation>
    </message>
    <message>
        <source>V0, [mm/min]</source>
        <translation>V0, [mm/min]</translation>
    </message>
    <message>
        <source>Load [N]</source>
        <translation>Kraft [N]</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Druckrichtung</translation>
    </message>
</context>
<context>
    <name>TFrTestForm</name>
    <message>
        <source>Sample size</source>
        <translation>Probenmaße</translation>
    </message>
    <message>
        <source>L0 - Length [mm]</source>
        <translation>L0 - Länge [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Breite [mm]</translation>
    </message>
    <message>
        <source>F0 - Nominal load [N]</source>
        <translation>F0 - Normalkraft [N]</translation>
    </message>
    <message>
        <source>Calculate Nominal Load</source>
        <translation>Normalkraft berechnen</translation>
    </message>
    <message>
        <source>Sled Weight</source>
        <translation>Schlittengewicht</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Scan area</source>
        <translation>Auswertebereich</translation>
    </message>
    <message>
        <source>X1, [mm] - starting offset of scanning
area</source>
        <translation>X1, [mm] - Beginn des
Auswertebereichs</translation>
    </message>
    <message>
        <source>X2, [mm] - scan length</source>
        <translation>X2, [mm] - Auswertelänge</translation>
    </message>
    <message>
        <source>Calculation results:</source>
        <translation>Berechnungsergebnisse:</translation>
    </message>
    <message>
        <source>Sample description</source>
        <translation>Probenbeschreibung</translation>
    </message>
    <message>
        <source>Error! L0 must be &gt;0</source>
        <translation>Fehler! L0 muss &gt;0 sein</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Static COFF = </source>
        <translation>Statischer COFF = </translation>
    </message>
    <message>
        <source>Dynamic COFF = </source>
        <translation>Dynamischer COFF = </translation>
    </message>
</context>
<context>
    <name>TFrmExportToText2</name>
    <message>
        <source>Export to Text</source>
        <translation>Als Text exportieren</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Statistics and Info</source>
        <translation>Statistik und Angaben</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Values separator</source>
        <translation>Werttrennzeichen</translation>
    </message>
    <message>
        <source>output file format</source>
        <translation>Format der Ausgabedatei</translation>
    </message>
    <message>
        <source>Split  to separate files</source>
        <translation>In getrennte Dateien aufteilen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TFrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Fill up Sample data before the test</source>
        <translation>Probendaten vor der Prüfung eingeben</translation>
    </message>
    <message>
        <source>Add Commnets  after the test</source>
        <translation>Kommentare nach der Prüfung hinzufügen</translation>
    </message>
    <message>
        <source>Show  FPS </source>
        <translation>Bilder/s anzeigen </translation>
    </message>
    <message>
        <source>Open the XLSX Exports file</source>
        <translation>XLSX-Exportdatei öffnen</translation>
    </message>
    <message>
        <source>Open the XLSX Report file</source>
        <translation>XLSX-Berichtsdatei öffnen</translation>
    </message>
    <message>
        <source>Show Legend on the Chart</source>
        <translation>Legende im Diagramm anzeigen</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Automatisches Speichern</translation>
    </message>
    <message>
        <source>Enable Autosave</source>
        <translation>Automatisches Speichern aktivieren</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Return  to start position</source>
        <translation>Rückfahrt in die Startposition</translation>
    </message>
    <message>
        <source>Automatic return</source>
        <translation>Automatische Rückfahrt</translation>
    </message>
    <message>
        <source>Fast return</source>
        <translation>Schnelle Rückfahrt</translation>
    </message>
    <message>
        <source>Vo [mm/min]</source>
        <translation>Vo [mm/min]</translation>
    </message>
    <message>
        <source>Machine options</source>
        <translation>Maschinenoptionen</translation>
    </message>
    <message>
        <source>ADC speed</source>
        <translation>ADC-Rate</translation>
    </message>
    <message>
        <source>Use ZIV timer</source>
        <translation>ZIV-Zeitgeber verwenden</translation>
    </message>
    <message>
        <source>Machne Units</source>
        <translation>Maschineneinheiten</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Data Files</source>
        <translation>Datendateien</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>*.set files. Multiple curves in one file. Default (example.set)</source>
        <translation>*.set-Dateien. Mehrere Kurven in einer Datei. Standard (example.set)</translation>
    </message>
    <message>
        <source>Saving  options</source>
        <translation>Speicheroptionen</translation>
    </message>
    <message>
        <source>Limit the maximum number of testing results per file</source>
        <translation>Höchstzahl der Prüfergebnisse pro Datei begrenzen</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Export Stats to File</source>
        <translation>Statistik in Datei exportieren</translation>
    </message>
    <message>
        <source>Open Stats File after Test</source>
        <translation>Statistikdatei nach der Prüfung öffnen</translation>
    </message>
    <message>
        <source>Data Separator</source>
        <translation>Datentrennzeichen</translation>
    </message>
    <message>
        <source>Stats File Output Format</source>
        <translation>Ausgabeformat der Statistikdatei</translation>
    </message>
    <message>
        <source>Export Folder:</source>
        <translation>Exportordner:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFrmPortSelector</name>
    <message>
        <source>COM PORT:</source>
        <translation>COM-PORT:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation>Baud:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid baud rate.</source>
        <translation>&apos;%1&apos; ist keine gültige Baudrate.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>THys1TestForm</name>
    <message>
        <source>Cycles count</source>
        <translation>Anzahl der Zyklen</translation>
    </message>
    <message>
        <source>Holding Time [sec]</source>
        <translation>Haltezeit [sec]</translation>
    </message>
    <message>
        <source>Fhys [N]</source>
        <translation>Fhys [N]</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Druckrichtung</translation>
    </message>
</context>
<context>
    <name>TMainCommands</name>
    <message>
        <source>is not possible while a test is running. Stop the test first.</source>
        <translation>ist während einer laufenden Prüfung nicht möglich. Beenden Sie zuerst die Prüfung.</translation>
    </message>
    <message>
        <source>is not possible while the machine moves. Stop it first.</source>
        <translation>ist nicht möglich, solange die Maschine fährt. Halten Sie sie zuerst an.</translation>
    </message>
    <message>
        <source>No machine connected: the test cannot start.</source>
        <translation>Keine Maschine verbunden: Die Prüfung kann nicht starten.</translation>
    </message>
    <message>
        <source>No machine connected (%1 is not open): the test cannot start.</source>
        <translation>Keine Maschine verbunden (%1 ist nicht geöffnet): Die Prüfung kann nicht starten.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Switching the test type</source>
        <translation>Das Wechseln der Prüfart</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentaufnahme</translation>
    </message>
    <message>
        <source>The chart could not be saved to &quot;%1&quot;: %2</source>
        <translation>Das Diagramm konnte nicht unter „%1“ gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Enter new value. Valid range (0-9)</source>
        <translation>Neuen Wert eingeben. Gültiger Bereich (0-9)</translation>
    </message>
    <message>
        <source>User Logo</source>
        <translation>Benutzerlogo</translation>
    </message>
    <message>
        <source>Deleting curves</source>
        <translation>Das Löschen von Kurven</translation>
    </message>
    <message>
        <source>Loading curves</source>
        <translation>Das Laden von Kurven</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>Das Nullsetzen</translation>
    </message>
    <message>
        <source>Changing the options</source>
        <translation>Das Ändern der Optionen</translation>
    </message>
    <message>
        <source>Saving or loading testing settings</source>
        <translation>Das Speichern oder Laden der Prüfeinstellungen</translation>
    </message>
    <message>
        <source>The About box</source>
        <translation>Das Info-Fenster</translation>
    </message>
    <message>
        <source>A report or an export</source>
        <translation>Ein Bericht oder Export</translation>
    </message>
    <message>
        <source>Changing the chart</source>
        <translation>Das Ändern des Diagramms</translation>
    </message>
    <message>
        <source>Choosing the user logo</source>
        <translation>Das Auswählen des Benutzerlogos</translation>
    </message>
    <message>
        <source>Changing the port</source>
        <translation>Das Wechseln des Ports</translation>
    </message>
    <message>
        <source>Starting a test</source>
        <translation>Das Starten einer Prüfung</translation>
    </message>
    <message>
        <source>Saving curves</source>
        <translation>Das Speichern von Kurven</translation>
    </message>
    <message>
        <source>Editing a curve</source>
        <translation>Das Bearbeiten einer Kurve</translation>
    </message>
    <message>
        <source>The modulus evaluation</source>
        <translation>Die Modulauswertung</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Enter new name:</source>
        <translation>Neuen Namen eingeben:</translation>
    </message>
    <message>
        <source>Save to *.bin</source>
        <translation>Als *.bin speichern</translation>
    </message>
    <message>
        <source>%1 failed after the test: %2</source>
        <translation>%1 ist nach der Prüfung fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1 failed after the test.</source>
        <translation>%1 ist nach der Prüfung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Load test data from *.set, *.bin, *.setx file</source>
        <translation>Prüfdaten aus einer *.set-, *.bin- oder *.setx-Datei laden</translation>
    </message>
    <message>
        <source>Test Files (*.set, *.bin, *.setx) (*.set *.bin *.setx)</source>
        <translation>Prüfdateien (*.set, *.bin, *.setx) (*.set *.bin *.setx)</translation>
    </message>
    <message>
        <source>Test  Files v2017 (*.set) (*.set)</source>
        <translation>Prüfdateien v2017 (*.set) (*.set)</translation>
    </message>
    <message>
        <source>binary files (*.bin)</source>
        <translation>Binärdateien (*.bin)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg)</source>
        <translation>JPEG-Bild (*.jpg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>All Graphics Types (*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Alle Bildtypen (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>bitmap (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPG image (*.jpg *.jpeg)</source>
        <translation>JPG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>The return of the cross-head</source>
        <translation>Die Rückfahrt der Traverse</translation>
    </message>
    <message>
        <source>Removing short curves</source>
        <translation>Das Entfernen zu kurzer Kurven</translation>
    </message>
    <message>
        <source>The save request</source>
        <translation>Die Speicheraufforderung</translation>
    </message>
    <message>
        <source>The comments</source>
        <translation>Die Eingabe der Kommentare</translation>
    </message>
    <message>
        <source>The automatic save</source>
        <translation>Das automatische Speichern</translation>
    </message>
    <message>
        <source>The statistics file</source>
        <translation>Die Statistikdatei</translation>
    </message>
</context>
<context>
    <name>TPeelTestForm</name>
    <message>
        <source>Scan limits</source>
        <translation>Auswertegrenzen</translation>
    </message>
    <message>
        <source>X1:</source>
        <translation>X1:</translation>
    </message>
    <message>
        <source>X2:</source>
        <translation>X2:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>Berechnungsverfahren</translation>
    </message>
    <message>
        <source>Peak Sense, [N]</source>
        <translation>Spitzenschwelle, [N]</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Werkstoff</translation>
    </message>
    <message>
        <source>Width (B) [mm]</source>
        <translation>Breite (B) [mm]</translation>
    </message>
    <message>
        <source>1. - Flexible adherend  2. - Rigid adherend </source>
        <translation>1. - Flexibles Fügeteil  2. - Starres Fügeteil</translation>
    </message>
    <message>
        <source>ISO4674-1</source>
        <translation>ISO4674-1</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Five highest peaks</source>
        <translation>Die fünf höchsten Spitzen</translation>
    </message>
    <message>
        <source>All peaks</source>
        <translation>Alle Spitzen</translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation>Projekteinstellungen</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>V, [mm/min]</source>
        <translation>V, [mm/min]</translation>
    </message>
    <message>
        <source>L, [mm]</source>
        <translation>L, [mm]</translation>
    </message>
    <message>
        <source>Fm [N]</source>
        <translation>Fm [N]</translation>
    </message>
    <message>
        <source>Fo, [N]</source>
        <translation>Fo, [N]</translation>
    </message>
    <message>
        <source>Fbr, [N]</source>
        <translation>Fbr, [N]</translation>
    </message>
    <message>
        <source>Read breaking force</source>
        <translation>Bruchkraft einlesen</translation>
    </message>
    <message>
        <source>Error! Width must be &gt;0</source>
        <translation>Fehler! Die Breite muss &gt;0 sein</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Sample description</source>
        <translation>Probenbeschreibung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation>Prüfer:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Width |mm|</source>
        <translation>Breite |mm|</translation>
    </message>
    <message>
        <source>Speed |mm/min|</source>
        <translation>Geschwindigkeit |mm/min|</translation>
    </message>
    <message>
        <source>Start scan X1 |mm|</source>
        <translation>Beginn der Auswertung X1 |mm|</translation>
    </message>
    <message>
        <source>End scan X2 |mm|</source>
        <translation>Ende der Auswertung X2 |mm|</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Avg. Force, N </source>
        <translation>Mittl. Kraft, N </translation>
    </message>
    <message>
        <source>Max. Force, N </source>
        <translation>Max. Kraft, N </translation>
    </message>
    <message>
        <source>Min. Force, N </source>
        <translation>Min. Kraft, N </translation>
    </message>
    <message>
        <source>Avg. Load, N/mm </source>
        <translation>Mittl. Kraft, N/mm </translation>
    </message>
    <message>
        <source>Max. Load, N/mm </source>
        <translation>Max. Kraft, N/mm </translation>
    </message>
    <message>
        <source>Min. Load, N/mm </source>
        <translation>Min. Kraft, N/mm </translation>
    </message>
    <message>
        <source>Avg. Load, gf </source>
        <translation>Mittl. Kraft, gf </translation>
    </message>
    <message>
        <source>Max. Load, gf </source>
        <translation>Max. Kraft, gf </translation>
    </message>
    <message>
        <source>Min. Load, gf </source>
        <translation>Min. Kraft, gf </translation>
    </message>
    <message>
        <source>Mean Force, N </source>
        <translation>Mittlere Kraft, N </translation>
    </message>
    <message>
        <source>Mean Load, N/mm </source>
        <translation>Mittlere Kraft, N/mm </translation>
    </message>
    <message>
        <source>Mean Load, gf </source>
        <translation>Mittlere Kraft, gf </translation>
    </message>
</context>
<context>
    <name>TScanForm</name>
    <message>
        <source>Elastic modulus</source>
        <translation>Elastizitätsmodul</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Berechnungen</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Extensometer</source>
        <translation>Extensometer</translation>
    </message>
    <message>
        <source>Set scan limits</source>
        <translation>Auswertegrenzen setzen</translation>
    </message>
    <message>
        <source>Flexural Modulus </source>
        <translation>Biegemodul </translation>
    </message>
    <message>
        <source>A strain limit cannot be negative.</source>
        <translation>Eine Dehnungsgrenze darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>The two limits are equal: the evaluation needs a range between them.</source>
        <translation>Die beiden Grenzen sind gleich: Die Auswertung braucht einen Bereich zwischen ihnen.</translation>
    </message>
    <message>
        <source>The limits lie beyond the curve: it reaches %1 %2.</source>
        <translation>Die Grenzen liegen jenseits der Kurve: Sie reicht bis %1 %2.</translation>
    </message>
</context>
<context>
    <name>TSoftOptionsJSN</name>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation>%1 an Position %2</translation>
    </message>
    <message>
        <source>no &quot;Options&quot; list</source>
        <translation>keine Liste „Options“</translation>
    </message>
</context>
<context>
    <name>TSoftwareOptions</name>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2). The default options are used.</source>
        <translation>Die Optionsdatei „%1“ kann nicht gelesen werden (%2). Es werden die Standardoptionen verwendet.</translation>
    </message>
    <message>
        <source>The file was kept as &quot;%1&quot;.</source>
        <translation>Die Datei wurde als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>It could not be copied to &quot;%1&quot; and will not be overwritten.</source>
        <translation>Sie konnte nicht nach „%1“ kopiert werden und wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>the unreadable file was not set aside</source>
        <translation>die unlesbare Datei wurde nicht beiseitegelegt</translation>
    </message>
    <message>
        <source>The options could not be saved to &quot;%1&quot;: %2</source>
        <translation>Die Optionen konnten nicht unter „%1“ gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>TStartDialog</name>
    <message>
        <source>Start test</source>
        <translation>Prüfung starten</translation>
    </message>
    <message>
        <source>Part No</source>
        <translation>Teilenr.</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Auftrag</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>Prüfer</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TTappiT494TestForm</name>
    <message>
        <source>Tensile Stiffness scanner</source>
        <translation>Auswertung der Zugsteifigkeit</translation>
    </message>
    <message>
        <source>Slope start:</source>
        <translation>Anfang der Steigung:</translation>
    </message>
    <message>
        <source>Slope end:</source>
        <translation>Ende der Steigung:</translation>
    </message>
</context>
<context>
    <name>TTensileTestForm</name>
    <message>
        <source>Elastic modulus</source>
        <translation>Elastizitätsmodul</translation>
    </message>
    <message>
        <source>Scan limit ε1 [%]:</source>
        <translation>Auswertegrenze ε1 [%]:</translation>
    </message>
    <message>
        <source>Scan limit ε2 [%]:</source>
        <translation>Auswertegrenze ε2 [%]:</translation>
    </message>
    <message>
        <source>Extensometer</source>
        <translation>Extensometer</translation>
    </message>
    <message>
        <source>Set Scan Limits</source>
        <translation>Auswertegrenzen setzen</translation>
    </message>
</context>
<context>
    <name>TTestManager</name>
    <message>
        <source>Load setting from *.ini file</source>
        <translation>Einstellungen aus einer *.ini-Datei laden</translation>
    </message>
    <message>
        <source>Save your setting to *.ini file</source>
        <translation>Ihre Einstellungen in einer *.ini-Datei speichern</translation>
    </message>
    <message>
        <source>overwrite selected file?</source>
        <translation>ausgewählte Datei überschreiben?</translation>
    </message>
</context>
<context>
    <name>TTestWindowBase</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Sample description</source>
        <translation>Probenbeschreibung</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Speed [mm/min]</source>
        <translation>Geschwindigkeit [mm/min]</translation>
    </message>
    <message>
        <source>Displacement [mm]</source>
        <translation>Weg [mm]</translation>
    </message>
    <message>
        <source>Maximal Load [N]</source>
        <translation>Maximalkraft [N]</translation>
    </message>
    <message>
        <source>Preload [N]</source>
        <translation>Vorkraft [N]</translation>
    </message>
    <message>
        <source>Breaking Force [N]</source>
        <translation>Bruchkraft [N]</translation>
    </message>
    <message>
        <source>Read Breaking Force</source>
        <translation>Bruchkraft einlesen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Y-Achse:</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>X-Achse:</translation>
    </message>
    <message>
        <source>invert</source>
        <translation>umkehren</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Part Number:</source>
        <translation>Teilenummer:</translation>
    </message>
    <message>
        <source>Order No:</source>
        <translation>Auftragsnr.:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation>Prüfer:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was sent or started with it.</source>
        <translation>%1: %2. Damit wurde nichts gesendet oder gestartet.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2</source>
        <translation>Die Einstellungsdatei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Editing the axis captions</source>
        <translation>Das Bearbeiten der Achsenbeschriftungen</translation>
    </message>
    <message>
        <source>Editing the sample</source>
        <translation>Das Bearbeiten der Probe</translation>
    </message>
</context>
<context>
    <name>TXLSXReport</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error: File does not exists!</source>
        <translation>Fehler: Die Datei existiert nicht!</translation>
    </message>
    <message>
        <source>The output file must not be the template.</source>
        <translation>Die Ausgabedatei darf nicht die Vorlage sein.</translation>
    </message>
    <message>
        <source>No statistics</source>
        <translation>Keine Statistik</translation>
    </message>
    <message>
        <source>The chart picture cannot be written to %1</source>
        <translation>Das Diagrammbild kann nicht nach %1 geschrieben werden</translation>
    </message>
    <message>
        <source>The chart picture cannot be read from %1</source>
        <translation>Das Diagrammbild kann nicht aus %1 gelesen werden</translation>
    </message>
    <message>
        <source>[starting data export...]</source>
        <translation>[Datenexport wird gestartet...]</translation>
    </message>
    <message>
        <source>[read %1 template...]</source>
        <translation>[Vorlage %1 wird gelesen...]</translation>
    </message>
    <message>
        <source>[insert new rows...]</source>
        <translation>[neue Zeilen werden eingefügt...]</translation>
    </message>
    <message>
        <source>[replace rows...]</source>
        <translation>[Zeilen werden ersetzt...]</translation>
    </message>
    <message>
        <source>[place values...]</source>
        <translation>[Werte werden eingetragen...]</translation>
    </message>
    <message>
        <source>[prepare file to save...]</source>
        <translation>[Datei wird zum Speichern vorbereitet...]</translation>
    </message>
    <message>
        <source>[ready!]</source>
        <translation>[fertig!]</translation>
    </message>
</context>
<context>
    <name>TXlsxTemplates</name>
    <message>
        <source>Excel report</source>
        <translation>Excel-Bericht</translation>
    </message>
    <message>
        <source>Template path (*.xlsx)</source>
        <translation>Vorlagenpfad (*.xlsx)</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Output  path (*.xlsx)</source>
        <translation>Ausgabepfad (*.xlsx)</translation>
    </message>
    <message>
        <source>Automatically open output file</source>
        <translation>Ausgabedatei automatisch öffnen</translation>
    </message>
    <message>
        <source>Output picture scale</source>
        <translation>Skalierung des Ausgabebildes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No data found</source>
        <translation>Keine Daten gefunden</translation>
    </message>
    <message>
        <source>Select template file</source>
        <translation>Vorlagendatei auswählen</translation>
    </message>
    <message>
        <source>output file path</source>
        <translation>Pfad der Ausgabedatei</translation>
    </message>
    <message>
        <source>xlsx files (*.xlsx)</source>
        <translation>xlsx-Dateien (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>TZPM_Machine</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>TappiReport</name>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation>Prüfer:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Sample description</source>
        <translation>Probenbeschreibung</translation>
    </message>
    <message>
        <source>Width |mm|</source>
        <translation>Breite |mm|</translation>
    </message>
    <message>
        <source>Length |mm|</source>
        <translation>Länge |mm|</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>TestDataFiles</name>
    <message>
        <source>the file ends before it</source>
        <translation>die Datei endet vor ihr</translation>
    </message>
    <message>
        <source>its number of points (%1) is not valid</source>
        <translation>ihre Punkteanzahl (%1) ist ungültig</translation>
    </message>
    <message>
        <source>it holds %1 points, but the file ends inside it</source>
        <translation>sie enthält %1 Punkte, aber die Datei endet mittendrin</translation>
    </message>
    <message>
        <source>%1 of its texts run past their slots or hold NUL bytes</source>
        <translation>%1 ihrer Texte reichen über ihre Felder hinaus oder enthalten NUL-Bytes</translation>
    </message>
    <message>
        <source>there is not enough memory to hold its %1 points</source>
        <translation>der Speicher reicht für ihre %1 Punkte nicht aus</translation>
    </message>
    <message>
        <source>%1 bytes follow the end of its curve</source>
        <translation>%1 Bytes folgen auf das Ende ihrer Kurve</translation>
    </message>
    <message>
        <source>it is not a .set test data file</source>
        <translation>sie ist keine .set-Prüfdatendatei</translation>
    </message>
    <message>
        <source>the file ends before its curve count</source>
        <translation>die Datei endet vor ihrer Kurvenzahl</translation>
    </message>
    <message>
        <source>its curve count (%1) is not valid</source>
        <translation>ihre Kurvenzahl (%1) ist ungültig</translation>
    </message>
    <message>
        <source>%1 bytes follow the last of its %2 curves</source>
        <translation>%1 Bytes folgen auf die letzte ihrer %2 Kurven</translation>
    </message>
    <message>
        <source>; its values may be shifted, so the curve is not loaded</source>
        <translation>; ihre Werte sind womöglich verschoben, daher wird die Kurve nicht geladen</translation>
    </message>
    <message>
        <source>the file ends before its curve</source>
        <translation>die Datei endet vor ihrer Kurve</translation>
    </message>
    <message>
        <source>it holds %1 points, but the file ends inside them</source>
        <translation>sie enthält %1 Punkte, aber die Datei endet mitten in ihnen</translation>
    </message>
    <message>
        <source>it is not a .bin test data file</source>
        <translation>sie ist keine .bin-Prüfdatendatei</translation>
    </message>
    <message>
        <source>only .set, .bin and .setx files can be opened</source>
        <translation>nur .set-, .bin- und .setx-Dateien können geöffnet werden</translation>
    </message>
    <message>
        <source>Data file : %1 is corrupted. </source>
        <translation>Datendatei: %1 ist beschädigt. </translation>
    </message>
    <message>
        <source>Please select another data file.</source>
        <translation>Bitte wählen Sie eine andere Datendatei.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Data file : %1 could not be saved. </source>
        <translation>Datendatei: %1 konnte nicht gespeichert werden. </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is too large to read</source>
        <translation>die Datei ist zu groß zum Lesen</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>die Datei wurde beim Lesen kürzer</translation>
    </message>
    <message>
        <source>curve %1 of %2: %3</source>
        <translation>Kurve %1 von %2: %3</translation>
    </message>
    <message>
        <source>its records are damaged or shifted</source>
        <translation>ihre Datensätze sind beschädigt oder verschoben</translation>
    </message>
    <message>
        <source>its number of points (%1) may be wrong: with %2 points the file reads whole as well, so its values may be shifted and the curve is not loaded</source>
        <translation>ihre Punkteanzahl (%1) ist womöglich falsch: mit %2 Punkten liest sich die Datei ebenso ganz, daher sind ihre Werte womöglich verschoben und die Kurve wird nicht geladen</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes were written; is the disk full?</source>
        <translation>nur %1 von %2 Bytes wurden geschrieben; ist der Datenträger voll?</translation>
    </message>
    <message>
        <source>its points are damaged or shifted</source>
        <translation>ihre Punkte sind beschädigt oder verschoben</translation>
    </message>
</context>
<context>
    <name>TestTypes</name>
    <message>
        <source>Tensile test</source>
        <translation>Zugversuch</translation>
    </message>
    <message>
        <source>Compression test</source>
        <translation>Druckversuch</translation>
    </message>
    <message>
        <source>Bending test </source>
        <translation>Biegeversuch </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Tensile Test</source>
        <translation>Zugversuch</translation>
    </message>
    <message>
        <source>Tappi T494</source>
        <translation>Tappi T494</translation>
    </message>
    <message>
        <source>Compression Test</source>
        <translation>Druckversuch</translation>
    </message>
    <message>
        <source>EN826</source>
        <translation>EN826</translation>
    </message>
    <message>
        <source>Hysteresis Test</source>
        <translation>Hystereseversuch</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hysterese</translation>
    </message>
    <message>
        <source>Constant force</source>
        <translation>Konstante Kraft</translation>
    </message>
    <message>
        <source>Force regulation</source>
        <translation>Kraftregelung</translation>
    </message>
    <message>
        <source>Peel Test</source>
        <translation>Schälversuch</translation>
    </message>
    <message>
        <source>Peel test</source>
        <translation>Schälversuch</translation>
    </message>
    <message>
        <source>ISO4674-1</source>
        <translation>ISO4674-1</translation>
    </message>
    <message>
        <source>ISO 5628</source>
        <translation>ISO 5628</translation>
    </message>
    <message>
        <source>EN 12089</source>
        <translation>EN 12089</translation>
    </message>
    <message>
        <source>ISO14125</source>
        <translation>ISO14125</translation>
    </message>
    <message>
        <source>ISO 14125</source>
        <translation>ISO 14125</translation>
    </message>
    <message>
        <source>ISO178</source>
        <translation>ISO178</translation>
    </message>
    <message>
        <source>ISO 178</source>
        <translation>ISO 178</translation>
    </message>
    <message>
        <source>Friction Test</source>
        <translation>Reibungsversuch</translation>
    </message>
    <message>
        <source>Friction test</source>
        <translation>Reibungsversuch</translation>
    </message>
</context>
<context>
    <name>TfFileSaveDia</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The maximum  number of results per file was reached, please save data to continue.</source>
        <translation>Die Höchstzahl an Ergebnissen pro Datei ist erreicht, bitte speichern Sie die Daten, um fortzufahren.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter a file name.</source>
        <translation>Bitte geben Sie einen Dateinamen ein.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Nothing was saved to %1.</source>
        <translation>In %1 wurde nichts gespeichert.</translation>
    </message>
</context>
<context>
    <name>TfrmDiagnose</name>
    <message>
        <source>MANUAL MODE</source>
        <translation>HANDBETRIEB</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>LAUF</translation>
    </message>
    <message>
        <source>UpDir</source>
        <translation>Richtung auf</translation>
    </message>
    <message>
        <source>Ref. switch</source>
        <translation>Ref.-Schalter</translation>
    </message>
    <message>
        <source>Force reg.</source>
        <translation>Kraftreg.</translation>
    </message>
    <message>
        <source>Limit sw +</source>
        <translation>Endschalter +</translation>
    </message>
    <message>
        <source>Limit sw -</source>
        <translation>Endschalter -</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Überlast</translation>
    </message>
    <message>
        <source>Follow. Error</source>
        <translation>Schleppfehler</translation>
    </message>
    <message>
        <source>Motor Error</source>
        <translation>Motorfehler</translation>
    </message>
    <message>
        <source>OT Warning</source>
        <translation>Übertemperatur</translation>
    </message>
    <message>
        <source>Machine status</source>
        <translation>Maschinenstatus</translation>
    </message>
    <message>
        <source>Status signals</source>
        <translation>Statussignale</translation>
    </message>
    <message>
        <source>Error signals</source>
        <translation>Fehlersignale</translation>
    </message>
    <message>
        <source>Reset machine</source>
        <translation>Maschine zurücksetzen</translation>
    </message>
</context>
<context>
    <name>TfrmEN826</name>
    <message>
        <source>Automatic Settings</source>
        <translation>Automatische Einstellungen</translation>
    </message>
    <message>
        <source>The load cell is not known yet (the machine has not reported it): &quot;%1&quot; keeps its value.</source>
        <translation>Die Kraftmessdose ist noch nicht bekannt (die Maschine hat sie noch nicht gemeldet): „%1“ behält seinen Wert.</translation>
    </message>
</context>
<context>
    <name>TfrmLimitsInput</name>
    <message>
        <source>Scan limts</source>
        <translation>Auswertegrenzen</translation>
    </message>
    <message>
        <source>x1</source>
        <translation>x1</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>TfrmPeelReport1</name>
    <message>
        <source>Report Title</source>
        <translation>Berichtstitel</translation>
    </message>
    <message>
        <source>Report title:</source>
        <translation>Berichtstitel:</translation>
    </message>
    <message>
        <source>Report #</source>
        <translation>Bericht Nr.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmProgress1</name>
    <message>
        <source>[progress]</source>
        <translation>[progress]</translation>
    </message>
</context>
<context>
    <name>TfrmReport</name>
    <message>
        <source>Report configuration</source>
        <translation>Berichtskonfiguration</translation>
    </message>
    <message>
        <source>Columns settings</source>
        <translation>Spalteneinstellungen</translation>
    </message>
    <message>
        <source>Statistics settings</source>
        <translation>Statistikeinstellungen</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Minumum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation>Projekteinstellungen</translation>
    </message>
    <message>
        <source>Report title:</source>
        <translation>Berichtstitel:</translation>
    </message>
    <message>
        <source>Part Number:</source>
        <translation>Teilenummer:</translation>
    </message>
    <message>
        <source>Order No:</source>
        <translation>Auftragsnr.:</translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation>Prüfer:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Sample info</source>
        <translation>Probenangaben</translation>
    </message>
    <message>
        <source>Include sample information</source>
        <translation>Probenangaben aufnehmen</translation>
    </message>
    <message>
        <source> ,max.  </source>
        <translation> ,max.  </translation>
    </message>
    <message>
        <source> ,break  </source>
        <translation> ,Bruch  </translation>
    </message>
    <message>
        <source>Time, |sec|</source>
        <translation>Zeit, |sec|</translation>
    </message>
    <message>
        <source>E modulus |ksi|</source>
        <translation>E-Modul |ksi|</translation>
    </message>
    <message>
        <source>E modulus |GPa|</source>
        <translation>E-Modul |GPa|</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>E modulus |MPa|</source>
        <translation>E-Modul |MPa|</translation>
    </message>
    <message>
        <source>Work , |J|</source>
        <translation>Arbeit , |J|</translation>
    </message>
    <message>
        <source>Show Report</source>
        <translation>Bericht anzeigen</translation>
    </message>
    <message>
        <source>Fmax, N</source>
        <translation>Fmax, N</translation>
    </message>
    <message>
        <source>Xmax, mm</source>
        <translation>Xmax, mm</translation>
    </message>
    <message>
        <source>Fbr, N</source>
        <translation>FBruch, N</translation>
    </message>
    <message>
        <source>Xbr, mm</source>
        <translation>XBruch, mm</translation>
    </message>
    <message>
        <source>user logo</source>
        <translation>Benutzerlogo</translation>
    </message>
</context>
<context>
    <name>TfrmSampleEdit</name>
    <message>
        <source>Sample</source>
        <translation>Probe</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Cross-section:</source>
        <translation>Querschnitt:</translation>
    </message>
    <message>
        <source>please press &apos;ENTER&apos; to change value</source>
        <translation>bitte &apos;EINGABE&apos; drücken, um den Wert zu ändern</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rechteckig</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rund</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Rohr</translation>
    </message>
    <message>
        <source>Rect. tube</source>
        <translation>Rechteckrohr</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
</context>
<context>
    <name>TfrmScaleCHRT</name>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>X-axis </source>
        <translation>X-Achse </translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation>Y-Achse</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Automatisch skalieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmSplashScreen</name>
    <message>
        <source>QUMBO</source>
        <translation>QUMBO</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>main form created...</source>
        <translation>Hauptfenster erstellt...</translation>
    </message>
    <message>
        <source>options created...</source>
        <translation>Optionen erstellt...</translation>
    </message>
    <message>
        <source>report created...</source>
        <translation>Bericht erstellt...</translation>
    </message>
    <message>
        <source>Start...</source>
        <translation>Start...</translation>
    </message>
    <message>
        <source>run app...</source>
        <translation>Anwendung wird gestartet...</translation>
    </message>
</context>
<context>
    <name>TfrmStopDia</name>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmUnitsSetter</name>
    <message>
        <source>Axis Editor</source>
        <translation>Achsen-Editor</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>QUMBO-2024</source>
        <translation>QUMBO-2024</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Test parameters</source>
        <translation>Prüfparameter</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Kraft:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Grundstellung</translation>
    </message>
    <message>
        <source>&gt;0&lt;</source>
        <translation>&gt;0&lt;</translation>
    </message>
    <message>
        <source>Reset Loadcell</source>
        <translation>Kraft nullen</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Position nullen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Save testing settings</source>
        <translation>Prüfeinstellungen speichern</translation>
    </message>
    <message>
        <source>LoadTestingSettings</source>
        <translation>Prüfeinstellungen laden</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Clear Chart</source>
        <translation>Diagramm leeren</translation>
    </message>
    <message>
        <source>Load curves</source>
        <translation>Kurven laden</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Rename series</source>
        <translation>Kurve umbenennen</translation>
    </message>
    <message>
        <source>Save to *.bin</source>
        <translation>Als *.bin speichern</translation>
    </message>
    <message>
        <source>Elastic/Flexural modulus </source>
        <translation>Elastizitäts-/Biegemodul </translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>*.xlsx Report</source>
        <translation>*.xlsx-Bericht</translation>
    </message>
    <message>
        <source>*.docx Report</source>
        <translation>*.docx-Bericht</translation>
    </message>
    <message>
        <source>Export to Text</source>
        <translation>Als Text exportieren</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>User Logo</source>
        <translation>Benutzerlogo</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>A test is running. Stop the test and close the program?</source>
        <translation>Eine Prüfung läuft. Prüfung beenden und das Programm schließen?</translation>
    </message>
    <message>
        <source>The connection to the machine on %1 was lost: the line was closed or hung up (cable pulled, machine switched off or port closed).</source>
        <translation>Die Verbindung zur Maschine an %1 ist verloren: Die Leitung wurde geschlossen oder getrennt (Kabel gezogen, Maschine ausgeschaltet oder Port geschlossen).</translation>
    </message>
    <message>
        <source>The test was ended there; its curve &quot;%1&quot; keeps the %2 points received.</source>
        <translation>Die Prüfung wurde dort beendet; ihre Kurve „%1“ behält die %2 empfangenen Punkte.</translation>
    </message>
    <message>
        <source>The test was ended there; too few points had arrived to keep its curve.</source>
        <translation>Die Prüfung wurde dort beendet; es waren zu wenige Punkte eingetroffen, um ihre Kurve zu behalten.</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Geber</translation>
    </message>
    <message>
        <source>Extensometer</source>
        <translation>Extensometer</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentaufnahme</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Cycle No:</source>
        <translation>Zyklus-Nr.:</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Zeit [s]</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Max. = </source>
        <translation>Max. = </translation>
    </message>
    <message>
        <source>Min. = </source>
        <translation>Min. = </translation>
    </message>
    <message>
        <source>Start = </source>
        <translation>Anfang = </translation>
    </message>
    <message>
        <source>Break = </source>
        <translation>Bruch = </translation>
    </message>
    <message>
        <source>Mean = </source>
        <translation>Mittelwert = </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>UnsavedCurvesQuestion</name>
    <message>
        <source>The automatic save failed for these curves; they exist only in the program: %1</source>
        <translation>Das automatische Speichern dieser Kurven ist fehlgeschlagen; sie sind nur im Programm vorhanden: %1</translation>
    </message>
</context>
<context>
    <name>ValueListTable</name>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>XlsxTemplate</name>
    <message>
        <source>%1 is no workbook (%2)</source>
        <translation>%1 ist keine Arbeitsmappe (%2)</translation>
    </message>
    <message>
        <source>%1: an entry cannot be read</source>
        <translation>%1: ein Eintrag kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: the entry %2 cannot be read</source>
        <translation>%1: der Eintrag %2 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 has no first sheet</source>
        <translation>%1 hat kein erstes Blatt</translation>
    </message>
    <message>
        <source>%1: the first sheet has no cells</source>
        <translation>%1: das erste Blatt hat keine Zellen</translation>
    </message>
    <message>
        <source>%1: the rows of the first sheet are out of order or beyond row %2</source>
        <translation>%1: die Zeilen des ersten Blatts sind nicht in Reihenfolge oder liegen hinter Zeile %2</translation>
    </message>
    <message>
        <source>%1: the cell reference %2 is not in its row or beyond XFD%3</source>
        <translation>%1: der Zellbezug %2 liegt nicht in seiner Zeile oder hinter XFD%3</translation>
    </message>
    <message>
        <source>%1: the cells of row %2 are out of order</source>
        <translation>%1: die Zellen der Zeile %2 sind nicht in Reihenfolge</translation>
    </message>
    <message>
        <source>Inserting %1 rows below row %2 would pass the sheet&apos;s last row %3</source>
        <translation>Das Einfügen von %1 Zeilen unter Zeile %2 würde die letzte Zeile %3 des Blatts überschreiten</translation>
    </message>
    <message>
        <source>The picture is no PNG</source>
        <translation>Das Bild ist kein PNG</translation>
    </message>
    <message>
        <source>The workbook has no content types</source>
        <translation>Die Arbeitsmappe hat keine Inhaltstypen</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>the workbook could not be created</source>
        <translation>die Arbeitsmappe konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>the sheet name &quot;%1&quot; is not accepted</source>
        <translation>der Blattname „%1“ wird nicht angenommen</translation>
    </message>
</context>
</TS>
