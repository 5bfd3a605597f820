#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class TLineSeriesEXT;

// The test data files: ".set" (all curves of a series) and ".bin" (one curve), binary and
// little-endian, with the older layouts of both read too; ".setx" is SetxFile.h.
//
// Readers and writers work on plain lists of curves and never touch the curve manager: a
// reader hands back the curves it read whole, and the caller appends them to its series only
// afterwards, so a damaged file never disturbs the curves already loaded. Every write goes
// through QSaveFile: a failed write leaves the previous file as it was.
namespace TestDataFiles {

// The file types, told by the extension whatever its letter case ("X.SET" is a .set).
enum class Format { Set, Bin, Setx };
std::optional<Format> FormatFromPath(const QString& path);

// The two ".set" layouts: the current one (976-byte settings block per curve) and the one of
// the earlier program version (1064 bytes). They share their magic.
enum class SetLayout { Current, Older };

struct LoadOptions {
    // The machine link's unit flag, given to the curves of .set and .bin files as they load.
    bool EnglishUnits = false;
    // The layout the user chose to read a ".set" with. It holds, damaged files included; only
    // a file that ends exactly with the other layout, every curve looking written in it, is
    // read with that one.
    SetLayout PreferredSetLayout = SetLayout::Current;
};

// What a .setx file stores for a curve beyond the curve itself: the pen style (the platform's
// pen-style ordinal: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none) and the modulus
// calculator's point indexes. Absent values were not in the file.
struct SeriesExtras {
    std::optional<int> PenStyle;
    std::optional<int> EmodX1;
    std::optional<int> EmodX2;

    friend bool operator==(const SeriesExtras&, const SeriesExtras&) = default;
};

struct LoadResult {
    enum class Outcome {
        Loaded,       // the whole file was read
        Damaged,      // read up to the damage: Curves holds the curves that were whole before
                      // it (and, where only texts were damaged, those curves with the texts
                      // cut), none of them marked saved; never a curve that fails the checks
                      // against shifted bytes (files/README.md)
        NotTestData,  // wrong magic or not a test data document: nothing read
        Unreadable,   // missing, locked or unknown extension: nothing read
    };

    Outcome Status = Outcome::Unreadable;
    // The curves read whole, in file order; they have no chart yet and are not in any manager.
    std::vector<std::unique_ptr<TLineSeriesEXT>> Curves;
    // .setx only: one entry per curve of Curves.
    std::vector<SeriesExtras> Extras;
    // One entry per curve of Curves: whether the file gave the curve its colour. A curve
    // without one takes the chart's next colour when it is shown.
    std::vector<bool> StoredColor;
    // Empty when the file was read whole; otherwise the message for the user, naming the file
    // and, for damage, the curve where it starts.
    QString ErrorMessage;
    qint64 FileSize = 0;
    // The number of curves the file says it holds (.set: its count field; .setx: its series).
    qint64 StoredCurveCount = 0;
    // .set only: the layout the file was read with.
    SetLayout Layout = SetLayout::Current;

    bool ok() const { return Status == Outcome::Loaded; }
};

// All curves as ".set", in the given order. The name travels in PartNo and the colour as the
// decimal colour number in the sample's Color text. Answers an empty text on success, else
// the message for the user naming the file (the previous file, if any, is left whole).
QString SaveAsSet(const QString& path, std::span<const TLineSeriesEXT* const> curves);
// One curve as ".bin" (its name travels in PartNo). A null curve writes nothing and answers
// empty text.
QString SaveAsBin(const QString& path, const TLineSeriesEXT* curve);

// A ".set" of the chosen layout (see LoadOptions::PreferredSetLayout).
LoadResult LoadSetFile(const QString& path, const LoadOptions& options = {});
// The same with the older layout chosen.
LoadResult LoadSetFile17(const QString& path, const LoadOptions& options = {});
// A ".bin" of either layout, told apart by its magic; bytes after its curve are damage, and
// the curve stays when it reads as written.
LoadResult LoadBinFile(const QString& path, const LoadOptions& options = {});
// Any test data file, chosen by its extension (case-insensitive); .setx through SetxFile.
LoadResult LoadFromFile(const QString& path, const LoadOptions& options = {});

// ---- shared by the readers and writers of all formats ----

// "Data file : <file> is corrupted. ..." with the detail after " Error: ".
QString CorruptedMessage(const QString& path, const QString& detail);
// The message for a write that failed; the previous file stays as it was.
QString SaveFailedMessage(const QString& path, const QString& detail);

// Colours travel in the files as the colour number of the original platform: red in the low
// byte, then green, then blue (0x00BBGGRR).
int ColorToNumber(const QColor& color);
// A number outside 0 .. 0xFFFFFF (system colours) gives no colour.
std::optional<QColor> ColorFromNumber(qint64 number);

// A whole decimal number as the files' number texts are read: blanks (space, tab, CR, LF)
// around it and a leading "+" allowed; none for any other text.
std::optional<qint64> WholeNumber(std::string_view text);

}  // namespace TestDataFiles
