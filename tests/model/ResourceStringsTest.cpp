/*
 * Pins every resource string accessor to its exact English text and checks that each one is looked
 * up through Qt translation. The kTexts table pairs each accessor with its expected UTF-8 text.
 * The first test compares them all, checks that no two share a text, and fixes the table at 38
 * rows. The second test installs a translator that wraps texts from the resource context in angle
 * brackets, expects every accessor to come back wrapped, then removes it and expects the plain
 * text again.
 */
#include "model/ResourceStrings.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>
#include <set>

namespace {

// The accessor is a plain function pointer, so each call asks again for the current text, and an
// installed translator shows at once.
struct Expected {
    QString (*accessor)();
    const char* text;  // UTF-8, exactly as users know it
};

// Blanks and spelling are part of the texts: messages are assembled from them.
const Expected kTexts[] = {
    {rsNoDataFound, "No data found"},
    {rsReturnToStartPosition, "Return machine cross-head to the start position?"},
    {rsEnglish, "English"},
    {rsMetric, "Metric"},
    {rsLengthListItem, "Length [mm];"},
    {rsWidthListItem, "Width [mm];"},
    {rsThicknessListItem, "Thickness [mm];"},
    {rsDiameterListItem, "Diameter [mm];"},
    {rsCrossSectionListItem, "Cross Section [mm2];"},
    {rsMaterialListItem, "Material;"},
    {rsWrongInputAreaNotPositive, "Wrong input! Area less or equal to 0!"},
    {rsUnits, "Units"},
    {rsMaterial, "Material"},
    {rsCompressiveStressStrainDiagram, "Compressive stress-strain diagram"},
    {rsCompressiveForceDisplacementDiagram, "Compressive force-displacement diagram"},
    {rsStressStrainDiagram, "Stress-strain diagram"},
    {rsStressAxis, "Stress "},
    {rsStrainAxis, "Strain "},
    {rsForceAxis, "Force "},
    {rsDisplacementAxis, "displacement "},
    {rsTensileStressAxis, "Tensile Stress "},
    {rsTensileStrainAxis, "Tensile Strain "},
    {rsResetForceOnly, "Do you want to reset the Force value ONLY?"},
    {rsResetPositionOnly, "Do you want to reset the Position value ONLY?"},
    {rsDeleteAll, "Delete all?"},
    {rsDeleteSelectedCurveBegin, "Delete selected curve ("},
    {rsDeleteSelectedCurveEnd, ") ? This operation cannot be undone."},
    {rsWarning, "Warning"},
    {rsReplaceFile, "Replace file?"},
    {rsMaxResultsPerFileReached, "The maximum  number of results per file was reached!"},
    {rsOffline, "OFFLINE"},
    {rsOnline, "ONLINE"},
    {rsRunning, "RUNNING..."},
    {rsRectangularProfile, "Rectangular Profile "},
    {rsRoundTube, "Round Tube \u00D8"},
    {rsRectangularTube, "Rectangular Tube "},
    {rsUnsavedCurvesBegin, "Warining! "},
    {rsUnsavedCurvesEnd, " unsaved testing curve(s) found. Do you want to continue?"},
};

// Stands in for a loaded language file: translates the resource context only.
class MarkingTranslator : public QTranslator {
public:
    // Texts outside ResourceStringsContext get an empty answer, which leaves them untranslated;
    // texts inside it come back wrapped in "<" and ">".
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (QLatin1String(context) != QLatin1String(ResourceStringsContext))
            return {};
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }
    // It loads no file, so it reports itself non-empty and is not passed over as an empty
    // translator.
    bool isEmpty() const override { return false; }
};

}  // namespace

TEST(ResourceStrings, AllTextsExactlyAsKnown)
{
    // Collects each returned text, so a repeated text shows as a set smaller than the table.
    std::set<QString> distinct;
    for (const Expected& e : kTexts) {
        EXPECT_EQ(e.accessor(), QString::fromUtf8(e.text));
        distinct.insert(e.accessor());
    }
    EXPECT_EQ(distinct.size(), std::size(kTexts));
    // Fixes the table size, so any accessor added or removed needs a row here.
    EXPECT_EQ(std::size(kTexts), 38u);
}

TEST(ResourceStrings, InstalledTranslatorReplacesEveryText)
{
    MarkingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    for (const Expected& e : kTexts)
        EXPECT_EQ(e.accessor(), QStringLiteral("<") + QString::fromUtf8(e.text) + QStringLiteral(">"));
    // After removal the untranslated text must come back; the check uses the one text with a
    // non-ASCII character.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(rsRoundTube(), QStringLiteral("Round Tube \u00D8"));
}
