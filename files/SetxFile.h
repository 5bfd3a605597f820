#pragma once

#include "files/TestDataFiles.h"

#include <QString>
#include <span>

class TLineSeriesEXT;

// The XML form of a test series (".setx"), read and written with pugixml:
//
//   <file><Project>
//     <Series name count color pen style>
//       <Sample width thickness length dia cs material type/>
//       <testingParameters speed flim plim f0 df method notes startTime tester partNo
//                          orderNo customer cyles hardness/>
//       <TensileTesterInfo firmware/>
//       <Emod x1 x2/>
//       <DMarkers><(marker name) Units id/>...</DMarkers>
//       <Points><Point Index Force Pos. Extns. Time Cycle/>...</Points>
//     </Series>...
//   </Project></file>
//
// The attribute names are kept exactly as files of earlier versions have them ("cyles" too).
// Sizes are millimetres (the area mm²) whatever unit mode the sample shows, real numbers are
// written in the shortest fixed-point form that reads back to the same double, and the start
// time is "dd.MM.yyyy hh:mm:ss" (the date alone at midnight).
namespace SetxFile {

// Writes all curves; characters XML cannot hold become blanks, so that every file written is
// well-formed. A value that is not a finite number fails the save (it could not be read back).
// extras, when not empty, holds one entry per curve (pen style, modulus
// point indexes); missing values are written as 0. Answers an empty text on success, else the
// message for the user naming the file (the previous file is then left whole). A named marker
// whose name cannot be an XML element name fails the save, so that no marker is lost unseen.
QString SaveAsXML(const QString& path, std::span<const TLineSeriesEXT* const> curves,
                  std::span<const TestDataFiles::SeriesExtras> extras = {});

// Reads the curves of the file. Points are appended as stored (none dropped), so the stored
// marker indexes still name the same points; marker indexes outside the curve are ignored.
// The file must be sound XML 1.0 (strictly checked: pugixml alone forgives much), its numbers
// finite and within what the .set and .bin files hold (StorableNumbers.h: a curve read with
// others would be saved as a .set that never loads again; the sample's computed area too), and
// a curve's "count", when given, must match its points. A document cut short or
// damaged yields the series that were complete before the damage, unsaved.
TestDataFiles::LoadResult LoadFromXML(const QString& path);

// The text form of real numbers in the file: fixed point, the fewest digits that read back to
// the same double ("0.1", "-2.5", "100000000000000000000", "0.000001").
QString NumberText(double value);
// Reads a number attribute: plain numbers exactly (an exponent is read as one), otherwise by
// the tolerant reader ("12,5" gives 12.5). NaN for a text that is no finite number in the range
// of a double ("nan", "inf", "1e400"): the readers take it as damage.
double NumberFromText(const char* text);

}  // namespace SetxFile
