#pragma once

#include "testtypes/peel/TPeelTestForm.h"

#include <QByteArray>

// The scan-line positions of the tear window: X1 to X2 cut into four equal parts.
struct TScanLinesPositions {
    double x1 = 0.0;
    double x2 = 0.0;
    double x3 = 0.0;
    double x4 = 0.0;
    double x5 = 0.0;
    QByteArray units;  // "mm" or "%"
    int Error = 0;     // -1 when X1 equals X2
};

// The tear test by ISO 4674-1: built like the peel window, but the range X1..X2 is cut into
// four parts marked by five cursors, and every curve is evaluated over all peaks from the end
// of the first quarter to X2. Its report lists every curve of the series.
class TfrmISO4674 : public TPeelTestForm {
    Q_OBJECT
public:
    explicit TfrmISO4674(const TestWindowContext& context, QWidget* parent = nullptr);

    TScanLinesPositions GetScanPositions() const;
    // The positions of the last evaluation.
    const TScanLinesPositions& ScanPositions() const { return FScanPts; }

    void Recalculate() override;
    void RedrawChart() override;

protected:
    QString DefaultLeftList(const QString& lang) const override;
    QString DefaultBottomList(const QString& lang) const override;
    QString StatsText(TLineSeriesEXT& curve) const override;
    QVariant ReportSampleWidth() const override;

private:
    TScanLinesPositions FScanPts;
};
