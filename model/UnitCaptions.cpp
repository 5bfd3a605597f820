/*
 * Keeps one program-wide record of the five current unit names and rewrites the bracketed unit of
 * a caption to match it. SetUnitCaptions fills the record with metric or imperial names and
 * ResetUnitCaptions empties it. ReplaceUnitCaption reads the record at each call, so a caption
 * switched before the record is filled stays as written. unitKeySpan finds the bracketed part for
 * both CaptionUnitKey and ReplaceUnitCaption.
 */
#include "model/UnitCaptions.h"

#include <utility>

TUnitCaptions& UnitCaptions()
{
    // A function-local static is built on the first call and shared afterwards, so every setter
    // and reader works on the same record.
    static TUnitCaptions captions;
    return captions;
}

void SetUnitCaptions(bool englishUnits)
{
    TUnitCaptions& c = UnitCaptions();
    if (englishUnits)
        c = {QStringLiteral("lbs"), QStringLiteral("in."), QStringLiteral("in./min"),
             QStringLiteral("in2"), QStringLiteral("psi")};
    else
        c = {QStringLiteral("N"), QStringLiteral("mm"), QStringLiteral("mm/min"),
             QStringLiteral("mm2"), QStringLiteral("N/mm2")};
}

void ResetUnitCaptions()
{
    UnitCaptions() = TUnitCaptions{};
}

namespace {

// Locates the first bracketed part: start index and length, or length 0 when there is none.
std::pair<qsizetype, qsizetype> unitKeySpan(const QString& caption)
{
    const qsizetype open = caption.indexOf(QLatin1Char('['));
    if (open < 0)
        return {0, 0};
    const qsizetype close = caption.indexOf(QLatin1Char(']'), open + 1);
    if (close < 0)
        return {0, 0};
    // The length counts both brackets: in "Fmax [N]" open is 5 and close is 7, so the span (5, 3)
    // covers "[N]".
    return {open, close - open + 1};
}

}  // namespace

QString CaptionUnitKey(const QString& caption)
{
    // Without a key the span is (0, 0), and mid of length 0 gives an empty string.
    const auto [start, length] = unitKeySpan(caption);
    return caption.mid(start, length);
}

QString ReplaceUnitCaption(const QString& caption)
{
    const auto [start, length] = unitKeySpan(caption);
    if (length == 0)
        return caption;
    const QStringView key = QStringView(caption).mid(start, length);
    const TUnitCaptions& units = UnitCaptions();
    const struct {
        const char* metric;
        const char* imperial;
        const QString& current;
    } quantities[] = {
        {"[mm]", "[in.]", units.LengthUnit},
        {"[N]", "[lbs]", units.ForceUnit},
        {"[mm/min]", "[in./min]", units.SpeedUnit},
        {"[mm2]", "[in2]", units.AreaUnit},
        {"[N/mm2]", "[psi]", units.StressUnit},
    };
    // Both the metric and the imperial key of a quantity map to its current name, so a caption
    // switches in either direction.
    for (const auto& q : quantities) {
        if (key != QLatin1String(q.metric) && key != QLatin1String(q.imperial))
            continue;
        // Before any unit system is known there is nothing to switch to; "[]" would lose the key.
        if (q.current.isEmpty())
            return caption;
        QString out = caption;
        out.replace(start, length, QLatin1Char('[') + q.current + QLatin1Char(']'));
        return out;
    }
    return caption;
}
