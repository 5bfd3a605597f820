/*
 * Builds the curve set that gallery items share. The constructor makes a chart and a curve manager
 * that draws on it, sets this object as the manager's test-type source and gives the manager its
 * statistics. load reads each listed CSV from the data folder into a new curve with a fixed S355
 * sample and appends it to the manager. Once every curve is in, it sets the axis titles, redraws
 * each curve, rescales the chart and refreshes the active list. The destructor clears the
 * test-type source before the manager is released.
 */
#include "GalleryCurves.h"

#include "S355CurveFile.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSTats.h"
#include "model/TSeriesManagerExt.h"
#include "platform/widgets/PlotChartView.h"

#include <QDateTime>
#include <QDir>

namespace {

// The list order fixes the curve indices in the manager: Zd2 becomes index 0 and Zy4 index 9, with
// the copies after them.
const char* const kFiles[] = {"Zd2", "Zd3", "Zx1", "Zx2", "Zx3", "Zx4", "Zy1", "Zy2", "Zy3", "Zy4"};

}  // namespace

// FChart is declared before FSeries, so it is built first and FChart.get() is already valid when
// the manager is created.
GalleryCurves::GalleryCurves()
    : FChart(std::make_unique<PlotChartView>()),
      FSeries(std::make_unique<TSeriesManagerExt>(FChart.get()))
{
    FChart->resize(900, 520);
    FSeries->setTestTypeSource(this);
    FSeries->setStats(std::make_unique<TSTats>(FSeries.get()));
}

GalleryCurves::~GalleryCurves()
{
    // The manager was given this as its source, so it is unhooked before the manager goes; FSeries
    // is reset while the chart it draws on still exists.
    FSeries->setTestTypeSource(nullptr);
    FSeries.reset();
}

QString GalleryCurves::oddName()
{
    return QStringLiteral("Q;\"x\"@[1]/2:3*?") + QString(30, QLatin1Char('a'));
}

QString GalleryCurves::load(const QString& dataFolder, bool withCopies)
{
    auto add = [this](const QString& name, const std::vector<S355Row>& rows, bool ticked) {
        auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
        curve->setSeriesName(name);
        TSample* sample = curve->InfoCenter()->Sample();
        sample->setLength(kS355GaugeLengthMm);
        sample->setWidth(20.0);
        sample->setThickness(6.0);
        sample->setMaterial(QStringLiteral("S355"));
        sample->Area();
        curve->InfoCenter()->TestingSettings()->setStartTime(QDateTime(QDate(2022, 6, 30), QTime(10, 0)));
        feedS355Curve(*curve, rows);
        FSeries->AddSeries(std::move(curve), false);
        // The curve just added is the last one, so its index is SeriesCount() - 1.
        FSeries->checkItem(FSeries->SeriesCount() - 1, ticked);
    };
    std::vector<S355Row> zd2;
    for (const char* file : kFiles) {
        const QString name = QString::fromLatin1(file);
        std::vector<S355Row> rows;
        QString error;
        // This returns on the first file that cannot be read, and curves added before that file
        // stay in the manager.
        if (!readS355Csv(QDir(dataFolder).filePath(name + QStringLiteral(".csv")), rows, &error))
            return error;
        if (name == QLatin1String("Zd2"))
            zd2 = rows;
        add(name, rows, name != QLatin1String("Zx2") && name != QLatin1String("Zy2"));
    }
    // Both copies reuse the rows saved from Zd2 and are ticked, so the manager ends with 12 curves
    // and the oddName copy last; without copies it holds 10.
    if (withCopies) {
        add(QStringLiteral("Zd2"), zd2, true);
        add(oddName(), zd2, true);
    }
    // Drawn as the tensile window draws them: load over cross-head displacement.
    const QString left = QStringLiteral("Load [N]");
    const QString bottom = QStringLiteral("Displacement [mm]");
    FSeries->SetChartTitles(left, bottom);
    for (int i = 0; i < FSeries->SeriesCount(); ++i)
        FSeries->getExtSeries(i)->RedrawXY(bottom, left, false, false);
    FChart->rescale();
    FSeries->UpdateActiveList();
    return QString();
}
