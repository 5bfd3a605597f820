#pragma once

// A curve manager with the result statistics attached, as the main window builds them, and
// small curves whose results are worked out by hand.
#include "model/ITestTypeSource.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSTats.h"
#include "model/TSeriesManagerExt.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QLocale>

#include <memory>

class FakeTestTypeSource : public ITestTypeSource {
public:
    TTestType TestType() const override { return Type; }
    // As the program's test-type table answers for these types.
    TStatsStandard StatsStandard() const override
    {
        return Type == kTensileTest ? TStatsStandard::ISO6892
                                    : Type == kEN826 ? TStatsStandard::EN826 : TStatsStandard::None;
    }
    TTestType Type = kCompressionTest;
};

// Switches the default locale for one scope (the number formats follow QLocale()).
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& l) : FOld(QLocale()) { QLocale::setDefault(l); }
    ~ScopedLocale() { QLocale::setDefault(FOld); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale FOld;
};

class StatsFixture : public ::testing::Test {
protected:
    StatsFixture() : locale(QLocale::c())
    {
        manager.setTestTypeSource(&testType);
        manager.setStats(std::make_unique<TSTats>(&manager));
        stats = static_cast<TSTats*>(manager.Stats());
    }

    // A curve rising from 0 to its maximum force fmax at 1 mm and ending at fmax / 2 at 2 mm.
    TLineSeriesEXT* addPeakCurve(const QString& name, double fmax, const QColor& color)
    {
        manager.CreateSeries(name, 0);
        TLineSeriesEXT* c = manager.LastExtSeries();
        c->Add_FPT(0.0, 0.0, 0.0, 0.0, 0.0);
        c->Add_FPT(fmax, 1.0, 0.1, 0.0, 0.0);
        c->Add_FPT(fmax / 2.0, 2.0, 0.2, 0.0, 0.0);
        c->setColor(color);
        return c;
    }

    // Curves "a", "b", "c" of maximum forces 10, 20 and 36 N, statistics refreshed.
    void addThreeCurves()
    {
        addPeakCurve("a", 10.0, Qt::red);
        addPeakCurve("b", 20.0, Qt::green);
        addPeakCurve("c", 36.0, Qt::blue);
        stats->update();
    }

    QVariant decode(const QString& placeholder)
    {
        QColor ignored;
        return stats->DecodeParaString(placeholder, ignored);
    }

    ScopedLocale locale;
    FakeTestTypeSource testType;
    TSeriesManagerExt manager;
    TSTats* stats = nullptr;
};
