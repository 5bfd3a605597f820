#pragma once

// Which characteristic points a curve marks on the chart. A plain record: all false when
// value-initialised; a new curve switches on FShowFmax and FshowFbreak itself.
struct TDrawOptions {
    bool FShowFmax = false;
    bool FShowFmaxAbs = false;
    bool FShowFmin = false;
    bool FShowFminAbs = false;
    bool FshowFbreak = false;

    friend bool operator==(const TDrawOptions&, const TDrawOptions&) = default;
};
