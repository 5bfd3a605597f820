/*
 * Each accessor returns one of the program's fixed message, caption, list and axis texts through
 * QCoreApplication::translate under the context "ResourceStrings", so an installed QTranslator can
 * replace the English source text. The static_assert ties that literal context to
 * ResourceStringsContext from the header, so the two cannot drift apart. The source text of each
 * call is also its lookup key in the translation files. Editing it, even by one blank, leaves the
 * existing translation of that message unmatched, and the English text is shown instead.
 */
#include "model/ResourceStrings.h"

#include <QCoreApplication>
#include <string_view>

// lupdate reads the context and the text of each translate() call, so both are literals here.
static_assert(std::string_view(ResourceStringsContext) == "ResourceStrings");

// Nothing is cached: every call looks the text up again, so the caller gets the translation of
// whichever translators are installed at that moment.
QString rsNoDataFound()
{
    return QCoreApplication::translate("ResourceStrings", "No data found");
}

QString rsReturnToStartPosition()
{
    return QCoreApplication::translate("ResourceStrings",
                                       "Return machine cross-head to the start position?");
}

QString rsEnglish()
{
    return QCoreApplication::translate("ResourceStrings", "English");
}

QString rsMetric()
{
    return QCoreApplication::translate("ResourceStrings", "Metric");
}

// The trailing semicolon is part of the source text and of the key, so removing it here unmatches
// the existing translations of this list item.
QString rsLengthListItem()
{
    return QCoreApplication::translate("ResourceStrings", "Length [mm];");
}

QString rsWidthListItem()
{
    return QCoreApplication::translate("ResourceStrings", "Width [mm];");
}

QString rsThicknessListItem()
{
    return QCoreApplication::translate("ResourceStrings", "Thickness [mm];");
}

QString rsDiameterListItem()
{
    return QCoreApplication::translate("ResourceStrings", "Diameter [mm];");
}

QString rsCrossSectionListItem()
{
    return QCoreApplication::translate("ResourceStrings", "Cross Section [mm2];");
}

QString rsMaterialListItem()
{
    return QCoreApplication::translate("ResourceStrings", "Material;");
}

QString rsWrongInputAreaNotPositive()
{
    return QCoreApplication::translate("ResourceStrings", "Wrong input! Area less or equal to 0!");
}

QString rsUnits()
{
    return QCoreApplication::translate("ResourceStrings", "Units");
}

QString rsMaterial()
{
    return QCoreApplication::translate("ResourceStrings", "Material");
}

QString rsCompressiveStressStrainDiagram()
{
    return QCoreApplication::translate("ResourceStrings", "Compressive stress-strain diagram");
}

QString rsCompressiveForceDisplacementDiagram()
{
    return QCoreApplication::translate("ResourceStrings", "Compressive force-displacement diagram");
}

QString rsStressStrainDiagram()
{
    return QCoreApplication::translate("ResourceStrings", "Stress-strain diagram");
}

// The trailing blank belongs to the text. The caller gets "Stress " back with it when no
// translation replaces it.
QString rsStressAxis()
{
    return QCoreApplication::translate("ResourceStrings", "Stress ");
}

QString rsStrainAxis()
{
    return QCoreApplication::translate("ResourceStrings", "Strain ");
}

QString rsForceAxis()
{
    return QCoreApplication::translate("ResourceStrings", "Force ");
}

QString rsDisplacementAxis()
{
    return QCoreApplication::translate("ResourceStrings", "displacement ");
}

QString rsTensileStressAxis()
{
    return QCoreApplication::translate("ResourceStrings", "Tensile Stress ");
}

QString rsTensileStrainAxis()
{
    return QCoreApplication::translate("ResourceStrings", "Tensile Strain ");
}

QString rsResetForceOnly()
{
    return QCoreApplication::translate("ResourceStrings",
                                       "Do you want to reset the Force value ONLY?");
}

QString rsResetPositionOnly()
{
    return QCoreApplication::translate("ResourceStrings",
                                       "Do you want to reset the Position value ONLY?");
}

QString rsDeleteAll()
{
    return QCoreApplication::translate("ResourceStrings", "Delete all?");
}

// The text ends in an open parenthesis that the text of rsDeleteSelectedCurveEnd closes, so the
// one question is split into two keys, each translated on its own.
QString rsDeleteSelectedCurveBegin()
{
    return QCoreApplication::translate("ResourceStrings", "Delete selected curve (");
}

QString rsDeleteSelectedCurveEnd()
{
    return QCoreApplication::translate("ResourceStrings", ") ? This operation cannot be undone.");
}

QString rsWarning()
{
    return QCoreApplication::translate("ResourceStrings", "Warning");
}

QString rsReplaceFile()
{
    return QCoreApplication::translate("ResourceStrings", "Replace file?");
}

// The double blank is part of the key. Closing it up would leave the existing translations of this
// message unmatched.
QString rsMaxResultsPerFileReached()
{
    return QCoreApplication::translate("ResourceStrings",
                                       "The maximum  number of results per file was reached!");
}

QString rsOffline()
{
    return QCoreApplication::translate("ResourceStrings", "OFFLINE");
}

QString rsOnline()
{
    return QCoreApplication::translate("ResourceStrings", "ONLINE");
}

QString rsRunning()
{
    return QCoreApplication::translate("ResourceStrings", "RUNNING...");
}

QString rsRectangularProfile()
{
    return QCoreApplication::translate("ResourceStrings", "Rectangular Profile ");
}

// Qt reads the source text as UTF-8, so the Ø must stay UTF-8 encoded in this file for the key to
// match the translation files.
QString rsRoundTube()
{
    return QCoreApplication::translate("ResourceStrings", "Round Tube Ø");
}

QString rsRectangularTube()
{
    return QCoreApplication::translate("ResourceStrings", "Rectangular Tube ");
}

// The text is the key exactly as written, blank included. rsUnsavedCurvesEnd begins with a blank
// to continue the sentence after it.
QString rsUnsavedCurvesBegin()
{
    return QCoreApplication::translate("ResourceStrings", "Warining! ");
}

QString rsUnsavedCurvesEnd()
{
    return QCoreApplication::translate("ResourceStrings",
                                       " unsaved testing curve(s) found. Do you want to continue?");
}
