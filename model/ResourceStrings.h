#pragma once

#include <QString>

// The program's translatable message and caption texts. Each accessor answers the text in the
// current language: the English source text unless a QTranslator installed on the application
// replaces it (all under the one translation context ResourceStringsContext).
// The English texts are kept exactly as the users know them, blanks and spelling included.

inline constexpr const char ResourceStringsContext[] = "ResourceStrings";

QString rsNoDataFound();                    // "No data found"
QString rsReturnToStartPosition();          // "Return machine cross-head to the start position?"
QString rsEnglish();                        // "English"
QString rsMetric();                         // "Metric"
QString rsLengthListItem();                 // "Length [mm];"
QString rsWidthListItem();                  // "Width [mm];"
QString rsThicknessListItem();              // "Thickness [mm];"
QString rsDiameterListItem();               // "Diameter [mm];"
QString rsCrossSectionListItem();           // "Cross Section [mm2];"
QString rsMaterialListItem();               // "Material;"
QString rsWrongInputAreaNotPositive();      // "Wrong input! Area less or equal to 0!"
QString rsUnits();                          // "Units"
QString rsMaterial();                       // "Material"
QString rsCompressiveStressStrainDiagram(); // "Compressive stress-strain diagram"
QString rsCompressiveForceDisplacementDiagram();  // "Compressive force-displacement diagram"
QString rsStressStrainDiagram();            // "Stress-strain diagram"
QString rsStressAxis();                     // "Stress "
QString rsStrainAxis();                     // "Strain "
QString rsForceAxis();                      // "Force "
QString rsDisplacementAxis();               // "displacement "
QString rsTensileStressAxis();              // "Tensile Stress "
QString rsTensileStrainAxis();              // "Tensile Strain "
QString rsResetForceOnly();                 // "Do you want to reset the Force value ONLY?"
QString rsResetPositionOnly();              // "Do you want to reset the Position value ONLY?"
QString rsDeleteAll();                      // "Delete all?"
QString rsDeleteSelectedCurveBegin();       // "Delete selected curve ("
QString rsDeleteSelectedCurveEnd();         // ") ? This operation cannot be undone."
QString rsWarning();                        // "Warning"
QString rsReplaceFile();                    // "Replace file?"
QString rsMaxResultsPerFileReached();       // "The maximum  number of results per file was reached!"
QString rsOffline();                        // "OFFLINE"
QString rsOnline();                         // "ONLINE"
QString rsRunning();                        // "RUNNING..."
QString rsRectangularProfile();             // "Rectangular Profile "
QString rsRoundTube();                      // "Round Tube Ø"
QString rsRectangularTube();                // "Rectangular Tube "
QString rsUnsavedCurvesBegin();             // "Warining! "
QString rsUnsavedCurvesEnd();               // " unsaved testing curve(s) found. Do you want to continue?"
