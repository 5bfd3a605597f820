#pragma once

// A report configuration window on a real chart and curve manager with its statistics, a
// temporary settings folder, and small curves made to order. The preview is replaced: the
// prepared reports are kept for the test to read.

#include "model/ITestTypeSource.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSTats.h"
#include "model/TSeriesManagerExt.h"
#include "platform/widgets/PlotChartView.h"
#include "reports/TfrmReport.h"

#include "support/PdfText.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

struct ReportBench : ITestTypeSource {
    TTestType type = kCompressionTest;
    QTemporaryDir folder;
    QString logo;
    PlotChartView chart;
    TSeriesManagerExt series{&chart};
    std::unique_ptr<TfrmReport> report;
    std::vector<ReportDocument> previews;

    ReportBench()
    {
        series.setTestTypeSource(this);
        series.setStats(std::make_unique<TSTats>(&series));
        chart.setLeftAxisTitle(QStringLiteral("Force [N]"));
        chart.setBottomAxisTitle(QStringLiteral("Position [mm]"));
        TfrmReport::Context context;
        context.Series = &series;
        context.SettingsFolder = [this] { return folder.path(); };
        context.LogoFile = [this] { return logo; };
        report = std::make_unique<TfrmReport>(context);
        report->ShowPreview = [this](const ReportDocument& doc) { previews.push_back(doc); };
    }
    ~ReportBench() override
    {
        report.reset();
        series.DeleteAll();
        series.setTestTypeSource(nullptr);
    }
    TTestType TestType() const override { return type; }
    // As the program's test-type table answers for these types.
    TStatsStandard StatsStandard() const override
    {
        return type == kTensileTest ? TStatsStandard::ISO6892
                                    : type == kEN826 ? TStatsStandard::EN826 : TStatsStandard::None;
    }

    // A curve of `points` points whose last point is at lastTime seconds; sample length in
    // the sample's own units.
    TLineSeriesEXT& addCurve(const QString& name, double length, bool ticked = true,
                             int points = 10, double lastTime = 10.0, bool imperial = false)
    {
        auto curve = std::make_unique<TLineSeriesEXT>(nullptr, 0);
        curve->setSeriesName(name);
        TSample* s = curve->InfoCenter()->Sample();
        s->setEnglishUnits(imperial);
        s->setLength(length);
        s->setWidth(20.0);
        s->setThickness(6.0);
        s->setMaterial(QStringLiteral("S355"));
        curve->InfoCenter()->TestingSettings()->setTester(QStringLiteral("Ann"));
        curve->InfoCenter()->TestingSettings()->setStartTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8)));
        for (int i = 0; i < points; ++i) {
            const double t = points > 1 ? lastTime * i / (points - 1) : lastTime;
            curve->Add_FPT(100.0 * i, 0.1 * i, t, 0, 0);
        }
        TLineSeriesEXT* raw = curve.get();
        series.AddSeries(std::move(curve), false);
        series.checkItem(series.SeriesCount() - 1, ticked);
        return *raw;
    }

    void writeSettings(const QString& style, const QByteArray& text) const
    {
        QFile f(folder.filePath(QStringLiteral("r") + style + QStringLiteral(".ini")));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    QByteArray settings(const QString& style) const
    {
        QFile f(folder.filePath(QStringLiteral("r") + style + QStringLiteral(".ini")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    // The window shown for a style (lists, settings, project texts) and its report.
    void showStyle(const QString& style)
    {
        report->setReportStyle(style);
        report->FormShow();
    }
    const ReportDocument* showReport()
    {
        const std::size_t before = previews.size();
        report->show1Execute();
        return previews.size() > before ? &previews.back() : nullptr;
    }

    // The layout text of a PDF of the report.
    QString pdfText(const ReportDocument& doc) const
    {
        return reportPdfText(doc, folder.filePath(QStringLiteral("report.pdf")));
    }
};
