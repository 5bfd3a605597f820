<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BendingReport</name>
    <message>
        <source>Report ____</source>
        <translation>Rapport ____</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Part:</source>
        <translation>Pièce&#xa0;:</translation>
    </message>
    <message>
        <source>Order:</source>
        <translation>Commande&#xa0;:</translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation>Opérateur&#xa0;:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Client&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Remarques&#xa0;:</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Éprouvette&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>CurvesExportCommand</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>CurvesXlsxExport</name>
    <message>
        <source>Curves to Excel</source>
        <translation>Courbes vers Excel</translation>
    </message>
    <message>
        <source>the curve &quot;%1&quot; has %2 points, a sheet holds %3</source>
        <translation>la courbe « %1 » compte %2 points, une feuille en contient %3</translation>
    </message>
    <message>
        <source>MS Excel files (*.xlsx)</source>
        <translation>Fichiers MS Excel (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>FrictionReports</name>
    <message>
        <source>Report ____</source>
        <translation>Rapport ____</translation>
    </message>
    <message>
        <source>Sample description</source>
        <translation>Description de l&apos;éprouvette</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Nominal Load |N|</source>
        <translation>Charge normale |N|</translation>
    </message>
    <message>
        <source>Length  |mm|</source>
        <translation>Longueur |mm|</translation>
    </message>
    <message>
        <source>Width |mm|</source>
        <translation>Largeur |mm|</translation>
    </message>
    <message>
        <source>Sled Wiegth |[ZSample.SWeigthUnit]|</source>
        <translation>Masse du traîneau |[ZSample.SWeigthUnit]|</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Speed |mm/min|</source>
        <translation>Vitesse |mm/min|</translation>
    </message>
    <message>
        <source>Distance |mm|</source>
        <translation>Déplacement |mm|</translation>
    </message>
    <message>
        <source>Start scan X1 |mm|</source>
        <translation>Début de l&apos;évaluation X1 |mm|</translation>
    </message>
    <message>
        <source>End scan X2 |mm|</source>
        <translation>Fin de l&apos;évaluation X2 |mm|</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Coefficient of friction (COF)</source>
        <translation>Coefficient de frottement (COF)</translation>
    </message>
    <message>
        <source>Max. COF </source>
        <translation>COF max.</translation>
    </message>
    <message>
        <source>Max. Force of friction |N|</source>
        <translation>Force de frottement max. |N|</translation>
    </message>
    <message>
        <source>Force of friction  |N|</source>
        <translation>Force de frottement |N|</translation>
    </message>
    <message>
        <source>Order: </source>
        <translation>Commande&#xa0;: </translation>
    </message>
    <message>
        <source>Part: </source>
        <translation>Pièce&#xa0;: </translation>
    </message>
    <message>
        <source>Customer: </source>
        <translation>Client&#xa0;: </translation>
    </message>
    <message>
        <source>Tester: </source>
        <translation>Opérateur&#xa0;: </translation>
    </message>
    <message>
        <source>Method: </source>
        <translation>Méthode&#xa0;: </translation>
    </message>
    <message>
        <source>Date: </source>
        <translation>Date&#xa0;: </translation>
    </message>
    <message>
        <source>Dynamic COF</source>
        <translation>COF dynamique</translation>
    </message>
    <message>
        <source>Static COF</source>
        <translation>COF statique</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Standard Deviation </source>
        <translation>Écart type</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>%1 is too large for a settings file</source>
        <translation>%1 est trop volumineux pour un fichier de paramètres</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <extracomment>The name of the language of this translation, written in that language.</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>MainWindowExports</name>
    <message>
        <source>Export to Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
</context>
<context>
    <name>ModulusEvaluation</name>
    <message>
        <source>Elastic modulus</source>
        <translation>Module d&apos;élasticité</translation>
    </message>
    <message>
        <source>The curve has too few points to be evaluated.</source>
        <translation>La courbe a trop peu de points pour être évaluée.</translation>
    </message>
</context>
<context>
    <name>ModulusReportLayout</name>
    <message>
        <source>Settings:</source>
        <translation>Paramètres&#xa0;:</translation>
    </message>
    <message>
        <source>Customer: </source>
        <translation>Client&#xa0;: </translation>
    </message>
    <message>
        <source>Part No: </source>
        <translation>N° de pièce&#xa0;: </translation>
    </message>
    <message>
        <source>Order No: </source>
        <translation>N° de commande&#xa0;: </translation>
    </message>
    <message>
        <source>Tester: </source>
        <translation>Opérateur&#xa0;: </translation>
    </message>
    <message>
        <source>Material: </source>
        <translation>Matériau&#xa0;: </translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Chart:</source>
        <translation>Graphique&#xa0;:</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Résultats&#xa0;:</translation>
    </message>
    <message>
        <source>REPORT</source>
        <translation>RAPPORT</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>NumberEdit</name>
    <message>
        <source>%1 is too large: numbers must be smaller than %2 in size</source>
        <translation>%1 est trop grand&#xa0;: les nombres doivent être inférieurs à %2 en valeur absolue</translation>
    </message>
    <message>
        <source>%1 is too small: numbers other than 0 must be at least %2 in size</source>
        <translation>%1 est trop petit&#xa0;: les nombres autres que 0 doivent valoir au moins %2 en valeur absolue</translation>
    </message>
    <message>
        <source>no number was entered</source>
        <translation>aucun nombre n&apos;a été saisi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>« %1 » n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation>%1 est inférieur à %2</translation>
    </message>
    <message>
        <source>%1 is more than %2</source>
        <translation>%1 est supérieur à %2</translation>
    </message>
    <message>
        <source>%1 is outside the range %2 to %3</source>
        <translation>%1 est hors de la plage de %2 à %3</translation>
    </message>
</context>
<context>
    <name>PlotChartView</name>
    <message>
        <source>Cannot write the PDF file.</source>
        <translation>Impossible d&apos;écrire le fichier PDF.</translation>
    </message>
    <message>
        <source>Unknown picture type: %1</source>
        <translation>Type d&apos;image inconnu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
</context>
<context>
    <name>PrintedReportLayout</name>
    <message>
        <source>Project:</source>
        <translation>Projet&#xa0;:</translation>
    </message>
    <message>
        <source>Order No.: </source>
        <translation>N° de commande&#xa0;: </translation>
    </message>
    <message>
        <source>Part No.: </source>
        <translation>N° de pièce&#xa0;: </translation>
    </message>
    <message>
        <source>Customer: </source>
        <translation>Client&#xa0;: </translation>
    </message>
    <message>
        <source>Tester: </source>
        <translation>Opérateur&#xa0;: </translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Execution date:</source>
        <translation>Date d&apos;exécution&#xa0;:</translation>
    </message>
    <message>
        <source>Chart:</source>
        <translation>Graphique&#xa0;:</translation>
    </message>
    <message>
        <source>Sample:</source>
        <translation>Éprouvette&#xa0;:</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longueur&#xa0;:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur&#xa0;:</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre&#xa0;:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Matériau&#xa0;:</translation>
    </message>
    <message>
        <source>Thickness:</source>
        <translation>Épaisseur&#xa0;:</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Résultats&#xa0;:</translation>
    </message>
    <message>
        <source>Page: [Page#]</source>
        <translation>Page&#xa0;: [Page#]</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
</context>
<context>
    <name>ReportPicture</name>
    <message>
        <source>%1 is too large (%2 x %3)</source>
        <translation>%1 est trop grande (%2 x %3)</translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>PDF file</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation>Image JPEG</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg)</source>
        <translation>Image JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Fichier HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation>Fichier HTML (*.html)</translation>
    </message>
</context>
<context>
    <name>ReportRenderer</name>
    <message>
        <source>the PDF could not be started</source>
        <translation>le PDF n&apos;a pas pu être commencé</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>l&apos;image n&apos;a pas pu être encodée</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ResourceStrings</name>
    <message>
        <source>No data found</source>
        <translation>Aucune donnée trouvée</translation>
    </message>
    <message>
        <source>Return machine cross-head to the start position?</source>
        <translation>Ramener la traverse de la machine en position de départ ?</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Length [mm];</source>
        <translation>Longueur [mm];</translation>
    </message>
    <message>
        <source>Width [mm];</source>
        <translation>Largeur [mm];</translation>
    </message>
    <message>
        <source>Thickness [mm];</source>
        <translation>Épaisseur [mm];</translation>
    </message>
    <message>
        <source>Diameter [mm];</source>
        <translation>Diamètre [mm];</translation>
    </message>
    <message>
        <source>Cross Section [mm2];</source>
        <translation>Section [mm2];</translation>
    </message>
    <message>
        <source>Material;</source>
        <translation>Matériau;</translation>
    </message>
    <message>
        <source>Wrong input! Area less or equal to 0!</source>
        <translation>Saisie erronée ! Surface inférieure ou égale à 0 !</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Compressive stress-strain diagram</source>
        <translation>Diagramme contrainte-déformation en compression</translation>
    </message>
    <message>
        <source>Compressive force-displacement diagram</source>
        <translation>Diagramme force-déplacement en compression</translation>
    </message>
    <message>
        <source>Stress-strain diagram</source>
        <translation>Diagramme contrainte-déformation</translation>
    </message>
    <message>
        <source>Stress </source>
        <translation>Contrainte </translation>
    </message>
    <message>
        <source>Strain </source>
        <translation>Déformation </translation>
    </message>
    <message>
        <source>Force </source>
        <translation>Force </translation>
    </message>
    <message>
        <source>displacement </source>
        <translation>déplacement </translation>
    </message>
    <message>
        <source>Tensile Stress </source>
        <translation>Contrainte de traction </translation>
    </message>
    <message>
        <source>Tensile Strain </source>
        <translation>Déformation en traction </translation>
    </message>
    <message>
        <source>Do you want to reset the Force value ONLY?</source>
        <translation>Voulez-vous remettre à zéro la force UNIQUEMENT ?</translation>
    </message>
    <message>
        <source>Do you want to reset the Position value ONLY?</source>
        <translation>Voulez-vous remettre à zéro la position UNIQUEMENT ?</translation>
    </message>
    <message>
        <source>Delete all?</source>
        <translation>Tout supprimer ?</translation>
    </message>
    <message>
        <source>Delete selected curve (</source>
        <translation>Supprimer la courbe sélectionnée (</translation>
    </message>
    <message>
        <source>) ? This operation cannot be undone.</source>
        <translation>) ? Cette opération est irréversible.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Replace file?</source>
        <translation>Remplacer le fichier ?</translation>
    </message>
    <message>
        <source>The maximum  number of results per file was reached!</source>
        <translation>Le nombre maximal de résultats par fichier est atteint !</translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation>HORS LIGNE</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation>EN LIGNE</translation>
    </message>
    <message>
        <source>RUNNING...</source>
        <translation>EN COURS...</translation>
    </message>
    <message>
        <source>Rectangular Profile </source>
        <translation>Profil rectangulaire </translation>
    </message>
    <message>
        <source>Round Tube Ø</source>
        <translation>Tube rond Ø</translation>
    </message>
    <message>
        <source>Rectangular Tube </source>
        <translation>Tube rectangulaire </translation>
    </message>
    <message>
        <source>Warining! </source>
        <translation>Attention ! </translation>
    </message>
    <message>
        <source> unsaved testing curve(s) found. Do you want to continue?</source>
        <translation> courbe(s) d&apos;essai non enregistrée(s). Voulez-vous continuer ?</translation>
    </message>
</context>
<context>
    <name>SerialTransport</name>
    <message>
        <source>Invalid baud rate %1</source>
        <translation>Débit en bauds non valide %1</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
</context>
<context>
    <name>SetxDocumentCheck</name>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>le texte n&apos;est pas de l&apos;UTF-8 valide</translation>
    </message>
    <message>
        <source>the character U+%1 is not allowed in XML</source>
        <translation>le caractère U+%1 n&apos;est pas autorisé en XML</translation>
    </message>
    <message>
        <source>the file ends where a name should be</source>
        <translation>le fichier se termine là où un nom est attendu</translation>
    </message>
    <message>
        <source>a name is expected</source>
        <translation>un nom est attendu</translation>
    </message>
    <message>
        <source>a bare &quot;&amp;&quot; or a broken character reference</source>
        <translation>un « &amp; » isolé ou une référence de caractère cassée</translation>
    </message>
    <message>
        <source>a reference to a character not allowed in XML</source>
        <translation>une référence à un caractère non autorisé en XML</translation>
    </message>
    <message>
        <source>a bare &quot;&amp;&quot; or an unknown entity</source>
        <translation>un « &amp; » isolé ou une entité inconnue</translation>
    </message>
    <message>
        <source>the file ends inside an attribute value</source>
        <translation>le fichier se termine dans une valeur d&apos;attribut</translation>
    </message>
    <message>
        <source>a bare &quot;&lt;&quot; in an attribute value</source>
        <translation>un « &lt; » isolé dans une valeur d&apos;attribut</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>le fichier se termine dans la balise &lt;%1&gt;</translation>
    </message>
    <message>
        <source>a broken tag</source>
        <translation>une balise cassée</translation>
    </message>
    <message>
        <source>attributes run together</source>
        <translation>des attributs sont collés</translation>
    </message>
    <message>
        <source>the attribute &quot;%1&quot; appears twice</source>
        <translation>l&apos;attribut « %1 » apparaît deux fois</translation>
    </message>
    <message>
        <source>an attribute without a value</source>
        <translation>un attribut sans valeur</translation>
    </message>
    <message>
        <source>an attribute value without quotes</source>
        <translation>une valeur d&apos;attribut sans guillemets</translation>
    </message>
    <message>
        <source>the file ends inside %1</source>
        <translation>le fichier se termine dans %1</translation>
    </message>
    <message>
        <source>a comment</source>
        <translation>un commentaire</translation>
    </message>
    <message>
        <source>&quot;--&quot; inside a comment</source>
        <translation>« -- » dans un commentaire</translation>
    </message>
    <message>
        <source>an XML declaration out of place</source>
        <translation>une déclaration XML mal placée</translation>
    </message>
    <message>
        <source>an XML declaration without a version</source>
        <translation>une déclaration XML sans version</translation>
    </message>
    <message>
        <source>a broken processing instruction</source>
        <translation>une instruction de traitement cassée</translation>
    </message>
    <message>
        <source>a processing instruction</source>
        <translation>une instruction de traitement</translation>
    </message>
    <message>
        <source>a malformed XML declaration</source>
        <translation>une déclaration XML mal formée</translation>
    </message>
    <message>
        <source>the end tag &lt;/%1&gt; does not match &lt;%2&gt;</source>
        <translation>la balise de fin &lt;/%1&gt; ne correspond pas à &lt;%2&gt;</translation>
    </message>
    <message>
        <source>a broken end tag</source>
        <translation>une balise de fin cassée</translation>
    </message>
    <message>
        <source>a CDATA section</source>
        <translation>une section CDATA</translation>
    </message>
    <message>
        <source>unexpected markup</source>
        <translation>balisage inattendu</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt;</source>
        <translation>le fichier se termine dans &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&quot;]]&gt;&quot; in text</source>
        <translation>« ]]&gt; » dans le texte</translation>
    </message>
    <message>
        <source>there is no document element</source>
        <translation>il n&apos;y a pas d&apos;élément racine</translation>
    </message>
    <message>
        <source>a document type declaration is not supported</source>
        <translation>une déclaration de type de document n&apos;est pas prise en charge</translation>
    </message>
    <message>
        <source>content before the document element</source>
        <translation>du contenu avant l&apos;élément racine</translation>
    </message>
    <message>
        <source>content after the end of the document</source>
        <translation>du contenu après la fin du document</translation>
    </message>
    <message>
        <source>the text is not valid UTF-16</source>
        <translation>le texte n&apos;est pas de l&apos;UTF-16 valide</translation>
    </message>
    <message>
        <source>the file ends inside a character</source>
        <translation>le fichier se termine au milieu d&apos;un caractère</translation>
    </message>
    <message>
        <source>its text is %1 but declares the encoding &quot;%2&quot;</source>
        <translation>son texte est en %1 mais déclare l&apos;encodage « %2 »</translation>
    </message>
    <message>
        <source>its text encoding &quot;%1&quot; is not supported</source>
        <translation>son encodage de texte « %1 » n&apos;est pas pris en charge</translation>
    </message>
</context>
<context>
    <name>SetxFile</name>
    <message>
        <source>the value &quot;%1&quot; of &quot;%2&quot; is outside what test data files hold</source>
        <translation>la valeur « %1 » de « %2 » est hors de ce que peuvent contenir les fichiers de données d&apos;essai</translation>
    </message>
    <message>
        <source>its sample sizes give a cross-section of %1, outside what test data files hold</source>
        <translation>ses dimensions d&apos;éprouvette donnent une section de %1, hors de ce que peuvent contenir les fichiers de données d&apos;essai</translation>
    </message>
    <message>
        <source>the curve &quot;%1&quot; holds a value outside what test data files hold</source>
        <translation>la courbe « %1 » contient une valeur hors de ce que peuvent contenir les fichiers de données d&apos;essai</translation>
    </message>
    <message>
        <source>the value &quot;%1&quot; of &quot;%2&quot; is not a finite number</source>
        <translation>la valeur « %1 » de « %2 » n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>it holds %1 points where the file says %2</source>
        <translation>elle contient %1 points alors que le fichier en annonce %2</translation>
    </message>
    <message>
        <source>the curve &quot;%1&quot; holds a value that is not a finite number</source>
        <translation>la courbe « %1 » contient une valeur qui n&apos;est pas un nombre fini</translation>
    </message>
    <message>
        <source>the marker name &quot;%1&quot; of curve &quot;%2&quot; cannot be stored</source>
        <translation>le nom de repère « %1 » de la courbe « %2 » ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>it is not a .setx test data file</source>
        <translation>ce n&apos;est pas un fichier de données d&apos;essai .setx</translation>
    </message>
    <message>
        <source>the element &quot;%1&quot; inside Project is not a curve</source>
        <translation>l&apos;élément « %1 » dans Project n&apos;est pas une courbe</translation>
    </message>
    <message>
        <source>after curve %1</source>
        <translation>après la courbe %1</translation>
    </message>
    <message>
        <source>point %1: %2</source>
        <translation>point %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 at byte %2</source>
        <translation>%1 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>curve %1 (&quot;%2&quot;)</source>
        <translation>courbe %1 (« %2 »)</translation>
    </message>
    <message>
        <source>curve %1</source>
        <translation>courbe %1</translation>
    </message>
    <message>
        <source>there is not enough memory to hold its points</source>
        <translation>la mémoire ne suffit pas pour contenir ses points</translation>
    </message>
    <message>
        <source>curve %1 is incomplete (&quot;%2&quot;)</source>
        <translation>la courbe %1 est incomplète (« %2 »)</translation>
    </message>
    <message>
        <source>curve %1 is incomplete</source>
        <translation>la courbe %1 est incomplète</translation>
    </message>
    <message>
        <source>before the first curve</source>
        <translation>avant la première courbe</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Application is running!</source>
        <translation>L&apos;application est déjà en cours d&apos;exécution !</translation>
    </message>
    <message>
        <source>Cannot create mutex!</source>
        <translation>Impossible de créer le mutex !</translation>
    </message>
</context>
<context>
    <name>StatsExports</name>
    <message>
        <source>Statistics to Excel</source>
        <translation>Statistiques vers Excel</translation>
    </message>
    <message>
        <source>MS Excel files (*.xlsx)</source>
        <translation>Fichiers MS Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Statistics to text</source>
        <translation>Statistiques vers texte</translation>
    </message>
    <message>
        <source>Statistics to CSV</source>
        <translation>Statistiques vers CSV</translation>
    </message>
    <message>
        <source>txt files (*.txt)</source>
        <translation>fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>csv files (*.csv)</source>
        <translation>fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation>Nom du produit&#xa0;:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Firmware version: </source>
        <translation>Version du micrologiciel&#xa0;: </translation>
    </message>
    <message>
        <source>Nominal Load of Loadcell: </source>
        <translation>Charge nominale du capteur de force&#xa0;: </translation>
    </message>
    <message>
        <source>Measuring units: </source>
        <translation>Unités de mesure&#xa0;: </translation>
    </message>
    <message>
        <source>Timestamp: ON</source>
        <translation>Horodatage&#xa0;: ACTIVÉ</translation>
    </message>
    <message>
        <source>Hardware status</source>
        <translation>État du matériel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>TAutoSaveFunction</name>
    <message>
        <source>The automatic save failed: %1</source>
        <translation>L&apos;enregistrement automatique a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>The automatic save failed.</source>
        <translation>L&apos;enregistrement automatique a échoué.</translation>
    </message>
    <message>
        <source>The statistics file could not be saved: %1</source>
        <translation>Le fichier de statistiques n&apos;a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The statistics file could not be saved.</source>
        <translation>Le fichier de statistiques n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>No statistics file was written: this version cannot write statistics files yet.</source>
        <translation>Aucun fichier de statistiques n&apos;a été écrit&#xa0;: cette version ne sait pas encore écrire de fichiers de statistiques.</translation>
    </message>
    <message>
        <source>No folder is set for the automatic save.</source>
        <translation>Aucun dossier n&apos;est défini pour l&apos;enregistrement automatique.</translation>
    </message>
    <message>
        <source>The folder %1 for the automatic save cannot be created.</source>
        <translation>Le dossier %1 de l&apos;enregistrement automatique ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>TBendingTestForm</name>
    <message>
        <source>Calculation</source>
        <translation>Calcul</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Éprouvette</translation>
    </message>
    <message>
        <source>Material :</source>
        <translation>Matériau&#xa0;:</translation>
    </message>
    <message>
        <source>L or L1 - bending length [mm]</source>
        <translation>L ou L1 - longueur de flexion [mm]</translation>
    </message>
    <message>
        <source>L2 - bending  length [mm]</source>
        <translation>L2 - longueur de flexion [mm]</translation>
    </message>
    <message>
        <source>b - Width [mm]</source>
        <translation>b - Largeur [mm]</translation>
    </message>
    <message>
        <source>t - Thickness [mm]</source>
        <translation>t - Épaisseur [mm]</translation>
    </message>
    <message>
        <source>ISO5628 2-pt,3-pt  bending</source>
        <translation>ISO5628 flexion 2 points, 3 points</translation>
    </message>
    <message>
        <source>ISO5628 4-pt bending</source>
        <translation>ISO5628 flexion 4 points</translation>
    </message>
    <message>
        <source>l, bending length, [mm]</source>
        <translation>l, longueur de flexion, [mm]</translation>
    </message>
    <message>
        <source>b, width  [mm]</source>
        <translation>b, largeur [mm]</translation>
    </message>
    <message>
        <source>d, thickness [mm]</source>
        <translation>d, épaisseur [mm]</translation>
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
        <translation>1 arête de charge</translation>
    </message>
    <message>
        <source>2 test specimen with the thickness d</source>
        <translation>2 éprouvette d&apos;épaisseur d</translation>
    </message>
    <message>
        <source>3 support edges</source>
        <translation>3 arêtes d&apos;appui</translation>
    </message>
    <message>
        <source>a 50 mm for method A, 25 mm for method B </source>
        <translation>a 50 mm pour la méthode A, 25 mm pour la méthode B</translation>
    </message>
    <message>
        <source>h, thickness [mm]</source>
        <translation>h, épaisseur [mm]</translation>
    </message>
    <message>
        <source>ISO 14125 3-pt</source>
        <translation>ISO 14125 3 points</translation>
    </message>
    <message>
        <source>ISO 14125 4-pt</source>
        <translation>ISO 14125 4 points</translation>
    </message>
    <message>
        <source>L - bending length, [mm]</source>
        <translation>L - longueur de flexion, [mm]</translation>
    </message>
    <message>
        <source>l,  [mm]</source>
        <translation>l, [mm]</translation>
    </message>
    <message>
        <source>Distance [mm]</source>
        <translation>Déplacement [mm]</translation>
    </message>
    <message>
        <source>Maximal Force [N]</source>
        <translation>Force maximale [N]</translation>
    </message>
    <message>
        <source>Sample Settings</source>
        <translation>Paramètres de l&apos;éprouvette</translation>
    </message>
</context>
<context>
    <name>TCTTestForm</name>
    <message>
        <source>Breaking Force  [N]</source>
        <translation>Force de rupture [N]</translation>
    </message>
    <message>
        <source>Sample Description </source>
        <translation>Description de l&apos;éprouvette</translation>
    </message>
</context>
<context>
    <name>TExtendedSeriesEditor</name>
    <message>
        <source>Edit test parametrs</source>
        <translation>Modifier les paramètres d&apos;essai</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Éprouvette</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation>Paramètres du projet</translation>
    </message>
    <message>
        <source>Part Number:</source>
        <translation>N° de pièce&#xa0;:</translation>
    </message>
    <message>
        <source>Order No:</source>
        <translation>N° de commande&#xa0;:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation>Opérateur&#xa0;:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Client&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation>Commentaires&#xa0;:</translation>
    </message>
    <message>
        <source>Symbols left:128</source>
        <translation>Caractères restants&#xa0;: 128</translation>
    </message>
    <message>
        <source>Sample geometry</source>
        <translation>Géométrie de l&apos;éprouvette</translation>
    </message>
    <message>
        <source>Cross- Section [mm²]</source>
        <translation>Section [mm²]</translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation>Longueur [mm]</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Largeur [mm]</translation>
    </message>
    <message>
        <source>Thickness [mm]</source>
        <translation>Épaisseur [mm]</translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation>Diamètre [mm]</translation>
    </message>
    <message>
        <source>Peak Force [N]</source>
        <translation>Force maximale [N]</translation>
    </message>
    <message>
        <source>Peak Position [mm]</source>
        <translation>Position à la force maximale [mm]</translation>
    </message>
    <message>
        <source>Break Force [N]</source>
        <translation>Force à la rupture [N]</translation>
    </message>
    <message>
        <source>Beark position [mm]</source>
        <translation>Position à la rupture [mm]</translation>
    </message>
    <message>
        <source>Machine settings</source>
        <translation>Paramètres de la machine</translation>
    </message>
    <message>
        <source>Way [mm]</source>
        <translation>Déplacement [mm]</translation>
    </message>
    <message>
        <source>Speed [mm/min]</source>
        <translation>Vitesse [mm/min]</translation>
    </message>
    <message>
        <source>Preload [N]</source>
        <translation>Précharge [N]</translation>
    </message>
    <message>
        <source>Force limit [N]</source>
        <translation>Limite de force [N]</translation>
    </message>
    <message>
        <source>use for next test    &gt;&gt;&gt;</source>
        <translation>utiliser pour l&apos;essai suivant    &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Visualisation</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Line Thickness </source>
        <translation>Épaisseur du trait </translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation>Changer la couleur</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>new value</source>
        <translation>nouvelle valeur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Symbols left:</source>
        <translation>Caractères restants&#xa0;:</translation>
    </message>
    <message>
        <source>Wrong input! Value less or equal to 0!</source>
        <translation>Saisie erronée ! Valeur inférieure ou égale à 0 !</translation>
    </message>
    <message>
        <source>Deleting the curve is not possible while a test is running. Stop the test first.</source>
        <translation>Impossible de supprimer la courbe pendant un essai. Arrêtez d&apos;abord l&apos;essai.</translation>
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
        <translation>Il n&apos;y a aucune donnée à enregistrer !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Save testing data to *.%1 file</source>
        <translation>Enregistrer les données d&apos;essai dans un fichier *.%1</translation>
    </message>
    <message>
        <source> file: %1 size:%2KB  total:  %3</source>
        <translation> fichier&#xa0;: %1 taille&#xa0;: %2 Ko  total&#xa0;:  %3</translation>
    </message>
    <message>
        <source>  file: %1  size:%2 KB  total:%3new: +%4 </source>
        <translation>  fichier&#xa0;: %1  taille&#xa0;: %2 Ko  total&#xa0;: %3  nouvelles&#xa0;: +%4 </translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>fichiers %1</translation>
    </message>
</context>
<context>
    <name>TForceRegTestForm</name>
    <message>
        <source>Holding Time [Sec]</source>
        <translation>Temps de maintien [Sec]</translation>
    </message>
    <message>
        <source> (max 11 000 000 sec)</source>
        <translation> (max. 11 000 000 s)</translation>
    </message>
    <message>
        <source>Displacement [mm]</source>
        <translation>Déplacement [mm]</translation>
    </message>
    <message>
        <source>Hardness [0..9]</source>
        <translation>Dureté [0..9]</translation>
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
        <translation>Charge [N]</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
</context>
<context>
    <name>TFrTestForm</name>
    <message>
        <source>Sample size</source>
        <translation>Dimensions de l&apos;éprouvette</translation>
    </message>
    <message>
        <source>L0 - Length [mm]</source>
        <translation>L0 - Longueur [mm]</translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation>Largeur [mm]</translation>
    </message>
    <message>
        <source>F0 - Nominal load [N]</source>
        <translation>F0 - Charge normale [N]</translation>
    </message>
    <message>
        <source>Calculate Nominal Load</source>
        <translation>Calculer la charge normale</translation>
    </message>
    <message>
        <source>Sled Weight</source>
        <translation>Masse du traîneau</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Scan area</source>
        <translation>Zone d&apos;évaluation</translation>
    </message>
    <message>
        <source>X1, [mm] - starting offset of scanning
area</source>
        <translation>X1, [mm] - début de la zone
d&apos;évaluation</translation>
    </message>
    <message>
        <source>X2, [mm] - scan length</source>
        <translation>X2, [mm] - longueur d&apos;évaluation</translation>
    </message>
    <message>
        <source>Calculation results:</source>
        <translation>Résultats du calcul&#xa0;:</translation>
    </message>
    <message>
        <source>Sample description</source>
        <translation>Description de l&apos;éprouvette</translation>
    </message>
    <message>
        <source>Error! L0 must be &gt;0</source>
        <translation>Erreur ! L0 doit être &gt;0</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Static COFF = </source>
        <translation>COFF statique = </translation>
    </message>
    <message>
        <source>Dynamic COFF = </source>
        <translation>COFF dynamique = </translation>
    </message>
</context>
<context>
    <name>TFrmExportToText2</name>
    <message>
        <source>Export to Text</source>
        <translation>Exporter en texte</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Statistics and Info</source>
        <translation>Statistiques et informations</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Values separator</source>
        <translation>Séparateur de valeurs</translation>
    </message>
    <message>
        <source>output file format</source>
        <translation>format du fichier de sortie</translation>
    </message>
    <message>
        <source>Split  to separate files</source>
        <translation>Répartir dans des fichiers séparés</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TFrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Fill up Sample data before the test</source>
        <translation>Saisir les données de l&apos;éprouvette avant l&apos;essai</translation>
    </message>
    <message>
        <source>Add Commnets  after the test</source>
        <translation>Ajouter des commentaires après l&apos;essai</translation>
    </message>
    <message>
        <source>Show  FPS </source>
        <translation>Afficher les images/s </translation>
    </message>
    <message>
        <source>Open the XLSX Exports file</source>
        <translation>Ouvrir le fichier d&apos;export XLSX</translation>
    </message>
    <message>
        <source>Open the XLSX Report file</source>
        <translation>Ouvrir le fichier de rapport XLSX</translation>
    </message>
    <message>
        <source>Show Legend on the Chart</source>
        <translation>Afficher la légende sur le graphique</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Enregistrement automatique</translation>
    </message>
    <message>
        <source>Enable Autosave</source>
        <translation>Activer l&apos;enregistrement automatique</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Return  to start position</source>
        <translation>Retour en position de départ</translation>
    </message>
    <message>
        <source>Automatic return</source>
        <translation>Retour automatique</translation>
    </message>
    <message>
        <source>Fast return</source>
        <translation>Retour rapide</translation>
    </message>
    <message>
        <source>Vo [mm/min]</source>
        <translation>Vo [mm/min]</translation>
    </message>
    <message>
        <source>Machine options</source>
        <translation>Options de la machine</translation>
    </message>
    <message>
        <source>ADC speed</source>
        <translation>Vitesse du CAN</translation>
    </message>
    <message>
        <source>Use ZIV timer</source>
        <translation>Utiliser l&apos;horloge ZIV</translation>
    </message>
    <message>
        <source>Machne Units</source>
        <translation>Unités de la machine</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Data Files</source>
        <translation>Fichiers de données</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <source>*.set files. Multiple curves in one file. Default (example.set)</source>
        <translation>Fichiers *.set. Plusieurs courbes par fichier. Par défaut (example.set)</translation>
    </message>
    <message>
        <source>Saving  options</source>
        <translation>Options d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Limit the maximum number of testing results per file</source>
        <translation>Limiter le nombre maximal de résultats d&apos;essai par fichier</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation>Statistique</translation>
    </message>
    <message>
        <source>Export Stats to File</source>
        <translation>Exporter les statistiques dans un fichier</translation>
    </message>
    <message>
        <source>Open Stats File after Test</source>
        <translation>Ouvrir le fichier de statistiques après l&apos;essai</translation>
    </message>
    <message>
        <source>Data Separator</source>
        <translation>Séparateur de données</translation>
    </message>
    <message>
        <source>Stats File Output Format</source>
        <translation>Format du fichier de statistiques</translation>
    </message>
    <message>
        <source>Export Folder:</source>
        <translation>Dossier d&apos;export&#xa0;:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TFrmPortSelector</name>
    <message>
        <source>COM PORT:</source>
        <translation>PORT COM&#xa0;:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation>Bauds&#xa0;:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid baud rate.</source>
        <translation>&apos;%1&apos; n&apos;est pas un débit en bauds valide.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>THys1TestForm</name>
    <message>
        <source>Cycles count</source>
        <translation>Nombre de cycles</translation>
    </message>
    <message>
        <source>Holding Time [sec]</source>
        <translation>Temps de maintien [sec]</translation>
    </message>
    <message>
        <source>Fhys [N]</source>
        <translation>Fhys [N]</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
</context>
<context>
    <name>TMainCommands</name>
    <message>
        <source>is not possible while a test is running. Stop the test first.</source>
        <translation>n&apos;est pas possible pendant un essai. Arrêtez d&apos;abord l&apos;essai.</translation>
    </message>
    <message>
        <source>is not possible while the machine moves. Stop it first.</source>
        <translation>n&apos;est pas possible pendant que la machine se déplace. Arrêtez-la d&apos;abord.</translation>
    </message>
    <message>
        <source>No machine connected: the test cannot start.</source>
        <translation>Aucune machine connectée&#xa0;: l&apos;essai ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>No machine connected (%1 is not open): the test cannot start.</source>
        <translation>Aucune machine connectée (%1 n&apos;est pas ouvert)&#xa0;: l&apos;essai ne peut pas démarrer.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Switching the test type</source>
        <translation>Le changement de type d&apos;essai</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>The chart could not be saved to &quot;%1&quot;: %2</source>
        <translation>Le graphique n&apos;a pas pu être enregistré dans « %1 »&#xa0;: %2</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Enter new value. Valid range (0-9)</source>
        <translation>Saisissez une nouvelle valeur. Plage valide (0-9)</translation>
    </message>
    <message>
        <source>User Logo</source>
        <translation>Logo de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Deleting curves</source>
        <translation>La suppression de courbes</translation>
    </message>
    <message>
        <source>Loading curves</source>
        <translation>Le chargement de courbes</translation>
    </message>
    <message>
        <source>Zeroing</source>
        <translation>La mise à zéro</translation>
    </message>
    <message>
        <source>Changing the options</source>
        <translation>La modification des options</translation>
    </message>
    <message>
        <source>Saving or loading testing settings</source>
        <translation>L&apos;enregistrement ou le chargement des paramètres d&apos;essai</translation>
    </message>
    <message>
        <source>The About box</source>
        <translation>La fenêtre À propos</translation>
    </message>
    <message>
        <source>A report or an export</source>
        <translation>Un rapport ou une exportation</translation>
    </message>
    <message>
        <source>Changing the chart</source>
        <translation>La modification du graphique</translation>
    </message>
    <message>
        <source>Choosing the user logo</source>
        <translation>Le choix du logo de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Changing the port</source>
        <translation>Le changement de port</translation>
    </message>
    <message>
        <source>Starting a test</source>
        <translation>Le démarrage d&apos;un essai</translation>
    </message>
    <message>
        <source>Saving curves</source>
        <translation>L&apos;enregistrement de courbes</translation>
    </message>
    <message>
        <source>Editing a curve</source>
        <translation>La modification d&apos;une courbe</translation>
    </message>
    <message>
        <source>The modulus evaluation</source>
        <translation>L&apos;évaluation du module</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Enter new name:</source>
        <translation>Saisissez le nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>Save to *.bin</source>
        <translation>Enregistrer en *.bin</translation>
    </message>
    <message>
        <source>%1 failed after the test: %2</source>
        <translation>%1 a échoué après l&apos;essai&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 failed after the test.</source>
        <translation>%1 a échoué après l&apos;essai.</translation>
    </message>
    <message>
        <source>Load test data from *.set, *.bin, *.setx file</source>
        <translation>Charger des données d&apos;essai depuis un fichier *.set, *.bin, *.setx</translation>
    </message>
    <message>
        <source>Test Files (*.set, *.bin, *.setx) (*.set *.bin *.setx)</source>
        <translation>Fichiers d&apos;essai (*.set, *.bin, *.setx) (*.set *.bin *.setx)</translation>
    </message>
    <message>
        <source>Test  Files v2017 (*.set) (*.set)</source>
        <translation>Fichiers d&apos;essai v2017 (*.set) (*.set)</translation>
    </message>
    <message>
        <source>binary files (*.bin)</source>
        <translation>fichiers binaires (*.bin)</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>JPEG image (*.jpg)</source>
        <translation>Image JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>All Graphics Types (*.bmp *.jpg *.jpeg *.png)</source>
        <translation>Tous les types d&apos;image (*.bmp *.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>bitmap (*.bmp)</source>
        <translation>image bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>JPG image (*.jpg *.jpeg)</source>
        <translation>Image JPG (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>The return of the cross-head</source>
        <translation>Le retour de la traverse</translation>
    </message>
    <message>
        <source>Removing short curves</source>
        <translation>La suppression des courbes trop courtes</translation>
    </message>
    <message>
        <source>The save request</source>
        <translation>La demande d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The comments</source>
        <translation>La saisie des commentaires</translation>
    </message>
    <message>
        <source>The automatic save</source>
        <translation>L&apos;enregistrement automatique</translation>
    </message>
    <message>
        <source>The statistics file</source>
        <translation>Le fichier de statistiques</translation>
    </message>
</context>
<context>
    <name>TPeelTestForm</name>
    <message>
        <source>Scan limits</source>
        <translation>Limites d&apos;évaluation</translation>
    </message>
    <message>
        <source>X1:</source>
        <translation>X1&#xa0;:</translation>
    </message>
    <message>
        <source>X2:</source>
        <translation>X2&#xa0;:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>Méthode de calcul</translation>
    </message>
    <message>
        <source>Peak Sense, [N]</source>
        <translation>Seuil des pics, [N]</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Matériau</translation>
    </message>
    <message>
        <source>Width (B) [mm]</source>
        <translation>Largeur (B) [mm]</translation>
    </message>
    <message>
        <source>1. - Flexible adherend  2. - Rigid adherend </source>
        <translation>1. - Subjectile souple  2. - Subjectile rigide</translation>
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
        <translation>Les cinq pics les plus hauts</translation>
    </message>
    <message>
        <source>All peaks</source>
        <translation>Tous les pics</translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation>Paramètres du projet</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Éprouvette</translation>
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
        <translation>Lire la force de rupture</translation>
    </message>
    <message>
        <source>Error! Width must be &gt;0</source>
        <translation>Erreur ! La largeur doit être &gt;0</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Sample description</source>
        <translation>Description de l&apos;éprouvette</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation>Opérateur&#xa0;:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Client&#xa0;:</translation>
    </message>
    <message>
        <source>Width |mm|</source>
        <translation>Largeur |mm|</translation>
    </message>
    <message>
        <source>Speed |mm/min|</source>
        <translation>Vitesse |mm/min|</translation>
    </message>
    <message>
        <source>Start scan X1 |mm|</source>
        <translation>Début de l&apos;évaluation X1 |mm|</translation>
    </message>
    <message>
        <source>End scan X2 |mm|</source>
        <translation>Fin de l&apos;évaluation X2 |mm|</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>Avg. Force, N </source>
        <translation>Force moy., N </translation>
    </message>
    <message>
        <source>Max. Force, N </source>
        <translation>Force max., N </translation>
    </message>
    <message>
        <source>Min. Force, N </source>
        <translation>Force min., N </translation>
    </message>
    <message>
        <source>Avg. Load, N/mm </source>
        <translation>Charge moy., N/mm </translation>
    </message>
    <message>
        <source>Max. Load, N/mm </source>
        <translation>Charge max., N/mm </translation>
    </message>
    <message>
        <source>Min. Load, N/mm </source>
        <translation>Charge min., N/mm </translation>
    </message>
    <message>
        <source>Avg. Load, gf </source>
        <translation>Charge moy., gf </translation>
    </message>
    <message>
        <source>Max. Load, gf </source>
        <translation>Charge max., gf </translation>
    </message>
    <message>
        <source>Min. Load, gf </source>
        <translation>Charge min., gf </translation>
    </message>
    <message>
        <source>Mean Force, N </source>
        <translation>Force moyenne, N </translation>
    </message>
    <message>
        <source>Mean Load, N/mm </source>
        <translation>Charge moyenne, N/mm </translation>
    </message>
    <message>
        <source>Mean Load, gf </source>
        <translation>Charge moyenne, gf </translation>
    </message>
</context>
<context>
    <name>TScanForm</name>
    <message>
        <source>Elastic modulus</source>
        <translation>Module d&apos;élasticité</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Extensometer</source>
        <translation>Extensomètre</translation>
    </message>
    <message>
        <source>Set scan limits</source>
        <translation>Définir les limites d&apos;évaluation</translation>
    </message>
    <message>
        <source>Flexural Modulus </source>
        <translation>Module de flexion </translation>
    </message>
    <message>
        <source>A strain limit cannot be negative.</source>
        <translation>Une limite de déformation ne peut pas être négative.</translation>
    </message>
    <message>
        <source>The two limits are equal: the evaluation needs a range between them.</source>
        <translation>Les deux limites sont égales&#xa0;: il faut un intervalle entre elles.</translation>
    </message>
    <message>
        <source>The limits lie beyond the curve: it reaches %1 %2.</source>
        <translation>Les limites dépassent la courbe&#xa0;: elle atteint %1 %2.</translation>
    </message>
</context>
<context>
    <name>TSoftOptionsJSN</name>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>%1 at offset %2</source>
        <translation>%1 à la position %2</translation>
    </message>
    <message>
        <source>no &quot;Options&quot; list</source>
        <translation>aucune liste « Options »</translation>
    </message>
</context>
<context>
    <name>TSoftwareOptions</name>
    <message>
        <source>The options file &quot;%1&quot; cannot be read (%2). The default options are used.</source>
        <translation>Le fichier d&apos;options « %1 » ne peut pas être lu (%2). Les options par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>The file was kept as &quot;%1&quot;.</source>
        <translation>Le fichier a été conservé sous « %1 ».</translation>
    </message>
    <message>
        <source>It could not be copied to &quot;%1&quot; and will not be overwritten.</source>
        <translation>Il n&apos;a pas pu être copié vers « %1 » et ne sera pas écrasé.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>the unreadable file was not set aside</source>
        <translation>le fichier illisible n&apos;a pas été mis de côté</translation>
    </message>
    <message>
        <source>The options could not be saved to &quot;%1&quot;: %2</source>
        <translation>Les options n&apos;ont pas pu être enregistrées dans « %1 »&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TStartDialog</name>
    <message>
        <source>Start test</source>
        <translation>Démarrer l&apos;essai</translation>
    </message>
    <message>
        <source>Part No</source>
        <translation>N° de pièce</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Tester</source>
        <translation>Opérateur</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TTappiT494TestForm</name>
    <message>
        <source>Tensile Stiffness scanner</source>
        <translation>Évaluation de la rigidité en traction</translation>
    </message>
    <message>
        <source>Slope start:</source>
        <translation>Début de la pente&#xa0;:</translation>
    </message>
    <message>
        <source>Slope end:</source>
        <translation>Fin de la pente&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TTensileTestForm</name>
    <message>
        <source>Elastic modulus</source>
        <translation>Module d&apos;élasticité</translation>
    </message>
    <message>
        <source>Scan limit ε1 [%]:</source>
        <translation>Limite d&apos;évaluation ε1 [%]&#xa0;:</translation>
    </message>
    <message>
        <source>Scan limit ε2 [%]:</source>
        <translation>Limite d&apos;évaluation ε2 [%]&#xa0;:</translation>
    </message>
    <message>
        <source>Extensometer</source>
        <translation>Extensomètre</translation>
    </message>
    <message>
        <source>Set Scan Limits</source>
        <translation>Définir les limites d&apos;évaluation</translation>
    </message>
</context>
<context>
    <name>TTestManager</name>
    <message>
        <source>Load setting from *.ini file</source>
        <translation>Charger les paramètres depuis un fichier *.ini</translation>
    </message>
    <message>
        <source>Save your setting to *.ini file</source>
        <translation>Enregistrer vos paramètres dans un fichier *.ini</translation>
    </message>
    <message>
        <source>overwrite selected file?</source>
        <translation>écraser le fichier sélectionné ?</translation>
    </message>
</context>
<context>
    <name>TTestWindowBase</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Sample description</source>
        <translation>Description de l&apos;éprouvette</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Speed [mm/min]</source>
        <translation>Vitesse [mm/min]</translation>
    </message>
    <message>
        <source>Displacement [mm]</source>
        <translation>Déplacement [mm]</translation>
    </message>
    <message>
        <source>Maximal Load [N]</source>
        <translation>Charge maximale [N]</translation>
    </message>
    <message>
        <source>Preload [N]</source>
        <translation>Précharge [N]</translation>
    </message>
    <message>
        <source>Breaking Force [N]</source>
        <translation>Force de rupture [N]</translation>
    </message>
    <message>
        <source>Read Breaking Force</source>
        <translation>Lire la force de rupture</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation>Axe Y&#xa0;:</translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation>Axe X&#xa0;:</translation>
    </message>
    <message>
        <source>invert</source>
        <translation>inverser</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Part Number:</source>
        <translation>N° de pièce&#xa0;:</translation>
    </message>
    <message>
        <source>Order No:</source>
        <translation>N° de commande&#xa0;:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation>Opérateur&#xa0;:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Client&#xa0;:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Remarques&#xa0;:</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was sent or started with it.</source>
        <translation>%1&#xa0;: %2. Rien n&apos;a été envoyé ni démarré avec cette valeur.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2</source>
        <translation>Le fichier de paramètres %1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>Editing the axis captions</source>
        <translation>La modification des titres des axes</translation>
    </message>
    <message>
        <source>Editing the sample</source>
        <translation>La modification de l&apos;éprouvette</translation>
    </message>
</context>
<context>
    <name>TXLSXReport</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Error: File does not exists!</source>
        <translation>Erreur&#xa0;: le fichier n&apos;existe pas !</translation>
    </message>
    <message>
        <source>The output file must not be the template.</source>
        <translation>Le fichier de sortie ne doit pas être le modèle.</translation>
    </message>
    <message>
        <source>No statistics</source>
        <translation>Aucune statistique</translation>
    </message>
    <message>
        <source>The chart picture cannot be written to %1</source>
        <translation>L&apos;image du graphique ne peut pas être écrite dans %1</translation>
    </message>
    <message>
        <source>The chart picture cannot be read from %1</source>
        <translation>L&apos;image du graphique ne peut pas être lue depuis %1</translation>
    </message>
    <message>
        <source>[starting data export...]</source>
        <translation>[début de l&apos;export des données...]</translation>
    </message>
    <message>
        <source>[read %1 template...]</source>
        <translation>[lecture du modèle %1...]</translation>
    </message>
    <message>
        <source>[insert new rows...]</source>
        <translation>[insertion de nouvelles lignes...]</translation>
    </message>
    <message>
        <source>[replace rows...]</source>
        <translation>[remplacement des lignes...]</translation>
    </message>
    <message>
        <source>[place values...]</source>
        <translation>[placement des valeurs...]</translation>
    </message>
    <message>
        <source>[prepare file to save...]</source>
        <translation>[préparation du fichier à enregistrer...]</translation>
    </message>
    <message>
        <source>[ready!]</source>
        <translation>[terminé !]</translation>
    </message>
</context>
<context>
    <name>TXlsxTemplates</name>
    <message>
        <source>Excel report</source>
        <translation>Rapport Excel</translation>
    </message>
    <message>
        <source>Template path (*.xlsx)</source>
        <translation>Chemin du modèle (*.xlsx)</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Output  path (*.xlsx)</source>
        <translation>Chemin de sortie (*.xlsx)</translation>
    </message>
    <message>
        <source>Automatically open output file</source>
        <translation>Ouvrir automatiquement le fichier de sortie</translation>
    </message>
    <message>
        <source>Output picture scale</source>
        <translation>Échelle de l&apos;image de sortie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No data found</source>
        <translation>Aucune donnée trouvée</translation>
    </message>
    <message>
        <source>Select template file</source>
        <translation>Choisir le fichier modèle</translation>
    </message>
    <message>
        <source>output file path</source>
        <translation>chemin du fichier de sortie</translation>
    </message>
    <message>
        <source>xlsx files (*.xlsx)</source>
        <translation>fichiers xlsx (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>TZPM_Machine</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>TappiReport</name>
    <message>
        <source>Method:</source>
        <translation>Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation>Opérateur&#xa0;:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Client&#xa0;:</translation>
    </message>
    <message>
        <source>Sample description</source>
        <translation>Description de l&apos;éprouvette</translation>
    </message>
    <message>
        <source>Width |mm|</source>
        <translation>Largeur |mm|</translation>
    </message>
    <message>
        <source>Length |mm|</source>
        <translation>Longueur |mm|</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>TestDataFiles</name>
    <message>
        <source>the file ends before it</source>
        <translation>le fichier se termine avant elle</translation>
    </message>
    <message>
        <source>its number of points (%1) is not valid</source>
        <translation>son nombre de points (%1) n&apos;est pas valide</translation>
    </message>
    <message>
        <source>it holds %1 points, but the file ends inside it</source>
        <translation>elle contient %1 points, mais le fichier se termine en son milieu</translation>
    </message>
    <message>
        <source>%1 of its texts run past their slots or hold NUL bytes</source>
        <translation>%1 de ses textes dépassent leur emplacement ou contiennent des octets NUL</translation>
    </message>
    <message>
        <source>there is not enough memory to hold its %1 points</source>
        <translation>la mémoire ne suffit pas pour contenir ses %1 points</translation>
    </message>
    <message>
        <source>%1 bytes follow the end of its curve</source>
        <translation>%1 octets suivent la fin de sa courbe</translation>
    </message>
    <message>
        <source>it is not a .set test data file</source>
        <translation>ce n&apos;est pas un fichier de données d&apos;essai .set</translation>
    </message>
    <message>
        <source>the file ends before its curve count</source>
        <translation>le fichier se termine avant son nombre de courbes</translation>
    </message>
    <message>
        <source>its curve count (%1) is not valid</source>
        <translation>son nombre de courbes (%1) n&apos;est pas valide</translation>
    </message>
    <message>
        <source>%1 bytes follow the last of its %2 curves</source>
        <translation>%1 octets suivent la dernière de ses %2 courbes</translation>
    </message>
    <message>
        <source>; its values may be shifted, so the curve is not loaded</source>
        <translation>; ses valeurs sont peut-être décalées, la courbe n&apos;est donc pas chargée</translation>
    </message>
    <message>
        <source>the file ends before its curve</source>
        <translation>le fichier se termine avant sa courbe</translation>
    </message>
    <message>
        <source>it holds %1 points, but the file ends inside them</source>
        <translation>elle contient %1 points, mais le fichier se termine au milieu de ceux-ci</translation>
    </message>
    <message>
        <source>it is not a .bin test data file</source>
        <translation>ce n&apos;est pas un fichier de données d&apos;essai .bin</translation>
    </message>
    <message>
        <source>only .set, .bin and .setx files can be opened</source>
        <translation>seuls les fichiers .set, .bin et .setx peuvent être ouverts</translation>
    </message>
    <message>
        <source>Data file : %1 is corrupted. </source>
        <translation>Fichier de données&#xa0;: %1 est endommagé. </translation>
    </message>
    <message>
        <source>Please select another data file.</source>
        <translation>Veuillez choisir un autre fichier de données.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Data file : %1 could not be saved. </source>
        <translation>Fichier de données&#xa0;: %1 n&apos;a pas pu être enregistré. </translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is too large to read</source>
        <translation>le fichier est trop volumineux pour être lu</translation>
    </message>
    <message>
        <source>the file became shorter while it was read</source>
        <translation>le fichier a raccourci pendant sa lecture</translation>
    </message>
    <message>
        <source>curve %1 of %2: %3</source>
        <translation>courbe %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>its records are damaged or shifted</source>
        <translation>ses enregistrements sont endommagés ou décalés</translation>
    </message>
    <message>
        <source>its number of points (%1) may be wrong: with %2 points the file reads whole as well, so its values may be shifted and the curve is not loaded</source>
        <translation>son nombre de points (%1) est peut-être faux&#xa0;: avec %2 points, le fichier se lit aussi en entier, ses valeurs sont donc peut-être décalées et la courbe n&apos;est pas chargée</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes were written; is the disk full?</source>
        <translation>seuls %1 octets sur %2 ont été écrits ; le disque est-il plein ?</translation>
    </message>
    <message>
        <source>its points are damaged or shifted</source>
        <translation>ses points sont endommagés ou décalés</translation>
    </message>
</context>
<context>
    <name>TestTypes</name>
    <message>
        <source>Tensile test</source>
        <translation>Essai de traction</translation>
    </message>
    <message>
        <source>Compression test</source>
        <translation>Essai de compression</translation>
    </message>
    <message>
        <source>Bending test </source>
        <translation>Essai de flexion </translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Tensile Test</source>
        <translation>Essai de traction</translation>
    </message>
    <message>
        <source>Tappi T494</source>
        <translation>Tappi T494</translation>
    </message>
    <message>
        <source>Compression Test</source>
        <translation>Essai de compression</translation>
    </message>
    <message>
        <source>EN826</source>
        <translation>EN826</translation>
    </message>
    <message>
        <source>Hysteresis Test</source>
        <translation>Essai d&apos;hystérésis</translation>
    </message>
    <message>
        <source>Hysteresis</source>
        <translation>Hystérésis</translation>
    </message>
    <message>
        <source>Constant force</source>
        <translation>Force constante</translation>
    </message>
    <message>
        <source>Force regulation</source>
        <translation>Régulation de force</translation>
    </message>
    <message>
        <source>Peel Test</source>
        <translation>Essai de pelage</translation>
    </message>
    <message>
        <source>Peel test</source>
        <translation>Essai de pelage</translation>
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
        <translation>Essai de frottement</translation>
    </message>
    <message>
        <source>Friction test</source>
        <translation>Essai de frottement</translation>
    </message>
</context>
<context>
    <name>TfFileSaveDia</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>The maximum  number of results per file was reached, please save data to continue.</source>
        <translation>Le nombre maximal de résultats par fichier est atteint, veuillez enregistrer les données pour continuer.</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>Nom du fichier&#xa0;:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter a file name.</source>
        <translation>Veuillez saisir un nom de fichier.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Nothing was saved to %1.</source>
        <translation>Rien n&apos;a été enregistré dans %1.</translation>
    </message>
</context>
<context>
    <name>TfrmDiagnose</name>
    <message>
        <source>MANUAL MODE</source>
        <translation>MODE MANUEL</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>MARCHE</translation>
    </message>
    <message>
        <source>UpDir</source>
        <translation>Sens montée</translation>
    </message>
    <message>
        <source>Ref. switch</source>
        <translation>Contact de réf.</translation>
    </message>
    <message>
        <source>Force reg.</source>
        <translation>Régul. force</translation>
    </message>
    <message>
        <source>Limit sw +</source>
        <translation>Fin de course +</translation>
    </message>
    <message>
        <source>Limit sw -</source>
        <translation>Fin de course -</translation>
    </message>
    <message>
        <source>Overload</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Follow. Error</source>
        <translation>Erreur de poursuite</translation>
    </message>
    <message>
        <source>Motor Error</source>
        <translation>Erreur moteur</translation>
    </message>
    <message>
        <source>OT Warning</source>
        <translation>Alerte surchauffe</translation>
    </message>
    <message>
        <source>Machine status</source>
        <translation>État de la machine</translation>
    </message>
    <message>
        <source>Status signals</source>
        <translation>Signaux d&apos;état</translation>
    </message>
    <message>
        <source>Error signals</source>
        <translation>Signaux d&apos;erreur</translation>
    </message>
    <message>
        <source>Reset machine</source>
        <translation>Réinitialiser la machine</translation>
    </message>
</context>
<context>
    <name>TfrmEN826</name>
    <message>
        <source>Automatic Settings</source>
        <translation>Paramètres automatiques</translation>
    </message>
    <message>
        <source>The load cell is not known yet (the machine has not reported it): &quot;%1&quot; keeps its value.</source>
        <translation>Le capteur de force n&apos;est pas encore connu (la machine ne l&apos;a pas encore indiqué) : « %1 » garde sa valeur.</translation>
    </message>
</context>
<context>
    <name>TfrmLimitsInput</name>
    <message>
        <source>Scan limts</source>
        <translation>Limites d&apos;évaluation</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>TfrmPeelReport1</name>
    <message>
        <source>Report Title</source>
        <translation>Titre du rapport</translation>
    </message>
    <message>
        <source>Report title:</source>
        <translation>Titre du rapport&#xa0;:</translation>
    </message>
    <message>
        <source>Report #</source>
        <translation>Rapport n°</translation>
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
        <translation>Configuration du rapport</translation>
    </message>
    <message>
        <source>Columns settings</source>
        <translation>Paramètres des colonnes</translation>
    </message>
    <message>
        <source>Statistics settings</source>
        <translation>Paramètres des statistiques</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation>Paramètres du projet</translation>
    </message>
    <message>
        <source>Report title:</source>
        <translation>Titre du rapport&#xa0;:</translation>
    </message>
    <message>
        <source>Part Number:</source>
        <translation>N° de pièce&#xa0;:</translation>
    </message>
    <message>
        <source>Order No:</source>
        <translation>N° de commande&#xa0;:</translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation>Opérateur&#xa0;:</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode&#xa0;:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Client&#xa0;:</translation>
    </message>
    <message>
        <source>Sample info</source>
        <translation>Infos éprouvette</translation>
    </message>
    <message>
        <source>Include sample information</source>
        <translation>Inclure les informations de l&apos;éprouvette</translation>
    </message>
    <message>
        <source> ,max.  </source>
        <translation> ,max.  </translation>
    </message>
    <message>
        <source> ,break  </source>
        <translation> ,rupture  </translation>
    </message>
    <message>
        <source>Time, |sec|</source>
        <translation>Temps, |sec|</translation>
    </message>
    <message>
        <source>E modulus |ksi|</source>
        <translation>Module E |ksi|</translation>
    </message>
    <message>
        <source>E modulus |GPa|</source>
        <translation>Module E |GPa|</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>E modulus |MPa|</source>
        <translation>Module E |MPa|</translation>
    </message>
    <message>
        <source>Work , |J|</source>
        <translation>Travail , |J|</translation>
    </message>
    <message>
        <source>Show Report</source>
        <translation>Afficher le rapport</translation>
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
        <translation>Frupt, N</translation>
    </message>
    <message>
        <source>Xbr, mm</source>
        <translation>Xrupt, mm</translation>
    </message>
    <message>
        <source>user logo</source>
        <translation>logo de l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>TfrmSampleEdit</name>
    <message>
        <source>Sample</source>
        <translation>Éprouvette</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Cross-section:</source>
        <translation>Section&#xa0;:</translation>
    </message>
    <message>
        <source>please press &apos;ENTER&apos; to change value</source>
        <translation>appuyez sur &apos;ENTRÉE&apos; pour modifier la valeur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation>Rectangulaire</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rond</translation>
    </message>
    <message>
        <source>Tube</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>Rect. tube</source>
        <translation>Tube rect.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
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
        <translation>Échelle</translation>
    </message>
    <message>
        <source>X-axis </source>
        <translation>Axe X </translation>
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
        <translation>Axe Y</translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation>Échelle automatique</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>main form created...</source>
        <translation>fenêtre principale créée...</translation>
    </message>
    <message>
        <source>options created...</source>
        <translation>options créées...</translation>
    </message>
    <message>
        <source>report created...</source>
        <translation>rapport créé...</translation>
    </message>
    <message>
        <source>Start...</source>
        <translation>Démarrage...</translation>
    </message>
    <message>
        <source>run app...</source>
        <translation>lancement de l&apos;application...</translation>
    </message>
</context>
<context>
    <name>TfrmStopDia</name>
    <message>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmUnitsSetter</name>
    <message>
        <source>Axis Editor</source>
        <translation>Éditeur d&apos;axes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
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
        <translation>Machine</translation>
    </message>
    <message>
        <source>Test parameters</source>
        <translation>Paramètres d&apos;essai</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Force&#xa0;:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position&#xa0;:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>&gt;0&lt;</source>
        <translation>&gt;0&lt;</translation>
    </message>
    <message>
        <source>Reset Loadcell</source>
        <translation>Remise à zéro de la force</translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation>Remise à zéro de la position</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Save testing settings</source>
        <translation>Enregistrer les paramètres d&apos;essai</translation>
    </message>
    <message>
        <source>LoadTestingSettings</source>
        <translation>Charger les paramètres d&apos;essai</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Clear Chart</source>
        <translation>Effacer le graphique</translation>
    </message>
    <message>
        <source>Load curves</source>
        <translation>Charger des courbes</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Rename series</source>
        <translation>Renommer la courbe</translation>
    </message>
    <message>
        <source>Save to *.bin</source>
        <translation>Enregistrer en *.bin</translation>
    </message>
    <message>
        <source>Elastic/Flexural modulus </source>
        <translation>Module d&apos;élasticité/de flexion </translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>*.xlsx Report</source>
        <translation>Rapport *.xlsx</translation>
    </message>
    <message>
        <source>*.docx Report</source>
        <translation>Rapport *.docx</translation>
    </message>
    <message>
        <source>Export to Text</source>
        <translation>Exporter en texte</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>User Logo</source>
        <translation>Logo de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>A test is running. Stop the test and close the program?</source>
        <translation>Un essai est en cours. Arrêter l&apos;essai et fermer le programme ?</translation>
    </message>
    <message>
        <source>The connection to the machine on %1 was lost: the line was closed or hung up (cable pulled, machine switched off or port closed).</source>
        <translation>La connexion à la machine sur %1 a été perdue&#xa0;: la ligne a été fermée ou coupée (câble débranché, machine éteinte ou port fermé).</translation>
    </message>
    <message>
        <source>The test was ended there; its curve &quot;%1&quot; keeps the %2 points received.</source>
        <translation>L&apos;essai s&apos;est arrêté là ; sa courbe « %1 » conserve les %2 points reçus.</translation>
    </message>
    <message>
        <source>The test was ended there; too few points had arrived to keep its curve.</source>
        <translation>L&apos;essai s&apos;est arrêté là ; trop peu de points étaient arrivés pour conserver sa courbe.</translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation>Codeur</translation>
    </message>
    <message>
        <source>Extensometer</source>
        <translation>Extensomètre</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation>Épaisseur du trait</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Points&#xa0;:</translation>
    </message>
    <message>
        <source>Cycle No:</source>
        <translation>N° de cycle&#xa0;:</translation>
    </message>
    <message>
        <source>Time [s]</source>
        <translation>Temps [s]</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse&#xa0;:</translation>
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
        <translation>Début = </translation>
    </message>
    <message>
        <source>Break = </source>
        <translation>Rupture = </translation>
    </message>
    <message>
        <source>Mean = </source>
        <translation>Moyenne = </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>UnsavedCurvesQuestion</name>
    <message>
        <source>The automatic save failed for these curves; they exist only in the program: %1</source>
        <translation>L&apos;enregistrement automatique de ces courbes a échoué ; elles n&apos;existent que dans le programme&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ValueListTable</name>
    <message>
        <source>Parameter</source>
        <translation>Paramètre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>XlsxTemplate</name>
    <message>
        <source>%1 is no workbook (%2)</source>
        <translation>%1 n&apos;est pas un classeur (%2)</translation>
    </message>
    <message>
        <source>%1: an entry cannot be read</source>
        <translation>%1&#xa0;: une entrée ne peut pas être lue</translation>
    </message>
    <message>
        <source>%1: the entry %2 cannot be read</source>
        <translation>%1&#xa0;: l&apos;entrée %2 ne peut pas être lue</translation>
    </message>
    <message>
        <source>%1 has no first sheet</source>
        <translation>%1 n&apos;a pas de première feuille</translation>
    </message>
    <message>
        <source>%1: the first sheet has no cells</source>
        <translation>%1&#xa0;: la première feuille n&apos;a pas de cellules</translation>
    </message>
    <message>
        <source>%1: the rows of the first sheet are out of order or beyond row %2</source>
        <translation>%1&#xa0;: les lignes de la première feuille sont dans le désordre ou au-delà de la ligne %2</translation>
    </message>
    <message>
        <source>%1: the cell reference %2 is not in its row or beyond XFD%3</source>
        <translation>%1&#xa0;: la référence de cellule %2 n&apos;est pas dans sa ligne ou est au-delà de XFD%3</translation>
    </message>
    <message>
        <source>%1: the cells of row %2 are out of order</source>
        <translation>%1&#xa0;: les cellules de la ligne %2 sont dans le désordre</translation>
    </message>
    <message>
        <source>Inserting %1 rows below row %2 would pass the sheet&apos;s last row %3</source>
        <translation>L&apos;insertion de %1 lignes sous la ligne %2 dépasserait la dernière ligne %3 de la feuille</translation>
    </message>
    <message>
        <source>The picture is no PNG</source>
        <translation>L&apos;image n&apos;est pas au format PNG</translation>
    </message>
    <message>
        <source>The workbook has no content types</source>
        <translation>Le classeur n&apos;a pas de types de contenu</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 ne peut pas être écrit&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be written</source>
        <translation>%1 ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>no file name</source>
        <translation>aucun nom de fichier</translation>
    </message>
    <message>
        <source>the workbook could not be created</source>
        <translation>le classeur n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>the sheet name &quot;%1&quot; is not accepted</source>
        <translation>le nom de feuille « %1 » n&apos;est pas accepté</translation>
    </message>
</context>
</TS>
