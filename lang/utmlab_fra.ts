<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CurveEditorPresenter</name>
    <message>
        <source>Cross- Section [mm²]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong input! Value less or equal to 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the curve is not possible while a test is running. Stop the test first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurvesExportCommand</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurvesXlsxExport</name>
    <message>
        <source>Curves to Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the curve &quot;%1&quot; has %2 points, a sheet holds %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowExports</name>
    <message>
        <source>Export to Excel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModulusEvaluation</name>
    <message>
        <source>Elastic modulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The curve has too few points to be evaluated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberEdit</name>
    <message>
        <source>no number was entered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is less than %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is more than %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is outside the range %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportPreview</name>
    <message>
        <source>PDF file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF file (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG image (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML file (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportRenderer</name>
    <message>
        <source>the PDF could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceStrings</name>
    <message>
        <source>No data found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return machine cross-head to the start position?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length [mm];</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width [mm];</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness [mm];</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter [mm];</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross Section [mm2];</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong input! Area less or equal to 0!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressive stress-strain diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compressive force-displacement diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress-strain diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stress </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strain </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>displacement </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensile Stress </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tensile Strain </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the Force value ONLY?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to reset the Position value ONLY?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected curve (</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>) ? This operation cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum  number of results per file was reached!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFFLINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ONLINE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUNNING...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular Profile </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round Tube Ø</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular Tube </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warining! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> unsaved testing curve(s) found. Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatsCsvExport</name>
    <message>
        <source>Statistics to CSV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatsTxtExport</name>
    <message>
        <source>Statistics to text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatsXlsxExport</name>
    <message>
        <source>Statistics to Excel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware version: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nominal Load of Loadcell: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measuring units: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamp: ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAutoSaveFunction</name>
    <message>
        <source>The automatic save failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automatic save failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics file could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The statistics file could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No statistics file was written: this version cannot write statistics files yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No folder is set for the automatic save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 for the automatic save cannot be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExtendedSeriesEditor</name>
    <message>
        <source>Edit test parametrs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols left:128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample geometry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross- Section [mm²]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thickness [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Force [N]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Peak Position [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Break Force [N]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beark position [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Way [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed [mm/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preload [N]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force limit [N]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use for next test    &gt;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Thickness </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileManager</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data to save!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForceRegTestForm</name>
    <message>
        <source>Holding Time [Sec]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (max 11 000 000 sec)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardness [0..9]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F0, [N]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>V0, [mm/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load [N]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmExportToText2</name>
    <message>
        <source>Export to Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics and Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output file format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split  to separate files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmOptions</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill up Sample data before the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Commnets  after the test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show  FPS </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the XLSX Exports file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the XLSX Report file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Legend on the Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Autosave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return  to start position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vo [mm/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADC speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6.25 sps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50 sps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400 sps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>800 sps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use ZIV timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machne Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.set files. Multiple curves in one file. Default (example.set)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving  options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit the maximum number of testing results per file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Stats to File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Stats File after Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stats File Output Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.xlsx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFrmPortSelector</name>
    <message>
        <source>COM PORT:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid baud rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THys1TestForm</name>
    <message>
        <source>Cycles count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holding Time [sec]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fhys [N]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainCommands</name>
    <message>
        <source>is not possible while a test is running. Stop the test first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No machine connected: the test cannot start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No machine connected (%1 is not open): the test cannot start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switching the test type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be saved to &quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new value. Valid range (0-9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to *.bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed after the test: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed after the test.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScanForm</name>
    <message>
        <source>Elastic modulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set scan limits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStartDialog</name>
    <message>
        <source>Start test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tester</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTensileTestForm</name>
    <message>
        <source>Elastic modulus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan limit ε1 [%]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan limit ε2 [%]:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Scan Limits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTestWindowBase</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed [mm/min]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal Load [N]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preload [N]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaking Force [N]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Breaking Force</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Nothing was sent or started with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file %1 could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TXLSXReport</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: File does not exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output file must not be the template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart picture cannot be written to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart picture cannot be read from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TXlsxTemplates</name>
    <message>
        <source>Excel report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template path (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output  path (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically open output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output picture scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No data found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select template file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output file path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TZPM_Machine</name>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfFileSaveDia</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum  number of results per file was reached, please save data to continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmDiagnose</name>
    <message>
        <source>MANUAL MODE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RUN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UpDir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ref. switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force reg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit sw +</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit sw -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow. Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OT Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error signals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset machine</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmLimitsInput</name>
    <message>
        <source>Scan limts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmProgress1</name>
    <message>
        <source>[progress]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmReport</name>
    <message>
        <source>Report configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minumum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tester:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include sample information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ,max.  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> ,break  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time, |sec|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E modulus |ksi|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E modulus |GPa|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E modulus |MPa|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work , |J|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmSampleEdit</name>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cross-section:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please press &apos;ENTER&apos; to change value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rect. tube</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmScaleCHRT</name>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-axis </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autoscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmSplashScreen</name>
    <message>
        <source>QUMBO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmStopDia</name>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TfrmUnitsSetter</name>
    <message>
        <source>Axis Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>QUMBO-2024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Force:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;0&lt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Loadcell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save testing settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LoadTestingSettings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load curves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to *.bin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elastic/Flexural modulus </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.xlsx Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.docx Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A test is running. Stop the test and close the program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the machine on %1 was lost: the line was closed or hung up (cable pulled, machine switched off or port closed).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test was ended there; its curve &quot;%1&quot; keeps the %2 points received.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The test was ended there; too few points had arrived to keep its curve.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extensometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line thickness</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueListTable</name>
    <message>
        <source>Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxWorkbook</name>
    <message>
        <source>no file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the workbook could not be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sheet name &quot;%1&quot; is not accepted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
