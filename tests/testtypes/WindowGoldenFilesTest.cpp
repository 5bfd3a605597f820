// The files the tensile, constant-force and hysteresis windows write, compared byte for byte
// with the files in tests/data/golden: their settings files (defaults, edited values, a named
// save) and the .set, .bin and .setx of a simulated test. The windows are driven only through
// their test operations and public controls, so the files pin what a user gets whatever the
// shared frame looks like inside.
//
// UTM_UPDATE_GOLDEN=1 rewrites the golden files instead of comparing (for an intended change
// of a file; review the diff before committing it).
#include "app/TFileManager.h"
#include "machine/TStopWatch.h"
#include "machine/TZPM_Machine.h"
#include "model/TInfoCenter.h"
#include "model/TLineSeriesEXT.h"
#include "model/TSample.h"
#include "model/TSeriesManagerExt.h"
#include "model/TZTestingSettings.h"
#include "model/UnitCaptions.h"
#include "platform/widgets/NumberEdit.h"
#include "support/ScopedLocale.h"
#include "testtypes/TestTypes.h"
#include "testtypes/common/TTestWindowBase.h"
#include "testtypes/constantforce/TForceRegTestForm.h"
#include "testtypes/hysteresis/THys1TestForm.h"
#include "testtypes/tensile/TTensileTestForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

namespace {

bool updatingGoldens()
{
    return qEnvironmentVariableIntValue("UTM_UPDATE_GOLDEN") == 1;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string escaped(const QByteArray& bytes)
{
    std::string out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f && c != '\\') {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            out += hex;
        }
    }
    return out;
}

// Where the written bytes first leave the golden ones: the offset and, for text files, the line
// number and that line in both; for binary files the 16 bytes from the offset.
std::string firstDifference(const QByteArray& written, const QByteArray& golden, bool text)
{
    qsizetype at = 0;
    while (at < written.size() && at < golden.size() && written[at] == golden[at])
        ++at;
    const auto around = [&](const QByteArray& bytes) {
        if (!text)
            return escaped(bytes.mid(at, 16));
        const qsizetype start = bytes.lastIndexOf('\n', at - 1) + 1;
        const qsizetype end = bytes.indexOf('\n', at);
        return escaped(bytes.mid(start, end < 0 ? -1 : end - start));
    };
    const std::string line = text ? " (line " + std::to_string(golden.left(at).count('\n') + 1) + ")" : "";
    return "sizes " + std::to_string(written.size()) + " / " + std::to_string(golden.size())
           + ", first difference at byte " + std::to_string(at) + line + "\n  written: " + around(written)
           + "\n  golden:  " + around(golden);
}

void expectGolden(const QString& writtenPath, const QString& goldenName)
{
    SCOPED_TRACE(goldenName.toStdString());
    const QByteArray written = readAll(writtenPath);
    ASSERT_FALSE(written.isEmpty()) << "nothing written to " << writtenPath.toStdString();
    const QString goldenPath = QStringLiteral(UTM_TEST_DATA_DIR "/golden/") + goldenName;
    if (updatingGoldens()) {
        QFile out(goldenPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << goldenPath.toStdString();
        ASSERT_EQ(out.write(written), written.size());
        return;
    }
    const QByteArray golden = readAll(goldenPath);
    ASSERT_FALSE(golden.isEmpty()) << "no golden file " << goldenPath.toStdString();
    const bool text = goldenName.endsWith(QLatin1String(".ini")) || goldenName.endsWith(QLatin1String(".setx"));
    EXPECT_TRUE(written == golden) << firstDifference(written, golden, text);
}

// One window as the test manager makes it, on a machine link without a transport whose
// stopwatch runs on a counter the test moves.
struct Bench {
    explicit Bench(TTestType type)
    {
        link.setStopWatch(std::make_unique<TStopWatch>([now = nowMs] { return *now; }, 1000));
        context.Series = &series;
        context.Row = *BuildTestTypeTable().Find(type);
        test.reset(context.Row.Factory(context.Row, context));
        window = dynamic_cast<TTestWindowBase*>(test.get());
        if (!window)
            return;
        test->SetSettingStoreFolder(dir.path() + "/");
        test->LoadSettings(QString());
        window->setPauseMs(0);
        test->setZPMmachine(&link);
    }
    ~Bench()
    {
        if (test)
            test->CloseTest();
        ResetUnitCaptions();
    }

    QTemporaryDir dir;
    std::shared_ptr<std::int64_t> nowMs = std::make_shared<std::int64_t>(1'000'000);
    TZPM_Machine link;
    TSeriesManagerExt series;
    TestWindowContext context;
    std::unique_ptr<ITest> test;
    TTestWindowBase* window = nullptr;
};

// The frame's stored values, all away from their defaults; a non-ASCII character in the
// project texts.
void editFrame(TTestWindowBase& w)
{
    w.EPartNo->setText(QStringLiteral("Prüfling 7"));
    w.EOrderNo->setText(QStringLiteral("A-1001"));
    w.EMethod->setText(QStringLiteral("ISO 6892-1 B"));
    w.ETester->setText(QStringLiteral("Zoë"));
    w.ECustomer->setText(QStringLiteral("Acme, Lab 2"));
    w.eNotes->setText(QStringLiteral("second batch"));
    w.CBLeft->setCurrentIndex(1);
    w.CBBottom->setCurrentIndex(w.CBBottom->count() - 1);
    TSample& sample = *w.TestSample();
    sample.setSampleType(TSample::kRectangularTube);
    sample.setWidth(40);
    sample.setThickness(20);
    sample.setDiameter(2.5);
    sample.setLength(250.5);
    sample.setMaterial(QStringLiteral("S355JR"));
}

void editTensile(TTestWindowBase& base)
{
    auto& w = dynamic_cast<TTensileTestForm&>(base);
    w.FISpeed->setText(QStringLiteral("12.5"));
    w.FIWay->setText(QStringLiteral("80"));
    w.FIFl->setText(QStringLiteral("25000"));
    w.FIF0->setText(QStringLiteral("20"));
    w.FIDelta->setText(QStringLiteral("15.5"));
    w.fiScanX1->setText(QStringLiteral("0.05"));
    w.fiScanX2->setText(QStringLiteral("0.25"));
    w.cbUseExt->setChecked(true);
}

void editConstantForce(TTestWindowBase& base)
{
    auto& w = dynamic_cast<TForceRegTestForm&>(base);
    w.FIFl->setText(QStringLiteral("50"));
    w.FISP->setText(QStringLiteral("10"));
    w.CBComp->click();  // both limits negative
    w.eHardness->setValue(7);
    w.FITime->setText(QStringLiteral("90.7"));
    w.eF0->setText(QStringLiteral("5"));
    w.eV0->setText(QStringLiteral("12.5"));
    w.CBInvX->setChecked(false);  // not stored: changes no byte
}

void editHysteresis(TTestWindowBase& base)
{
    auto& w = dynamic_cast<THys1TestForm&>(base);
    w.FISpeed->setText(QStringLiteral("10"));
    w.FIWay->setText(QStringLiteral("12.5"));
    w.FIFl->setText(QStringLiteral("100"));
    w.FIF0->setText(QStringLiteral("2"));
    w.FHys->setText(QStringLiteral("5"));
    w.FITime->setText(QStringLiteral("3"));
    w.FICycle->setText(QStringLiteral("4"));
    w.CBCmp->setChecked(true);
    w.CBInvY->setChecked(true);
    w.CBInvX->setChecked(true);
}

// Up to the first recorded point: the tensile and hysteresis windows start at once; the
// constant-force window approaches F0 unrecorded, then holds.
void startAtOnce(Bench& b)
{
    b.test->StartTest();
}

void startAfterApproach(Bench& b)
{
    b.test->StartTest();
    b.test->UpdateTestSeq();  // the approach goes out
    b.link.decode("\x1a");    // F0 reached
    b.test->UpdateTestSeq();  // seen: on to the hold
    b.test->UpdateTestSeq();  // the hold's set-points and its recorded start
}

struct WindowKind {
    const char* name;  // the golden files' prefix
    TTestType type;
    const char* settingsFile;  // the default settings file's name
    void (*edit)(TTestWindowBase&);
    void (*start)(Bench&);
};

const WindowKind kWindows[] = {
    {"tensile", kTensileTest, "Tensile TestEN.ini", editTensile, startAtOnce},
    {"constantforce", kConstantForceTest, "Constant forceEN.ini", editConstantForce, startAfterApproach},
    {"hysteresis", kHys1Test, "Hysteresis TestEN.ini", editHysteresis, startAtOnce},
};

} // namespace

TEST(WindowGoldenFiles, SettingsFilesAreByteIdentical)
{
    const ScopedLocale c(QLocale::c());
    enum class Saved { Defaults, Edited, Named };
    for (const WindowKind& kind : kWindows) {
        for (const Saved saved : {Saved::Defaults, Saved::Edited, Saved::Named}) {
            Bench b(kind.type);
            ASSERT_TRUE(b.window);
            EXPECT_EQ(QFileInfo(b.window->DefaultSettingsFile()).fileName(), kind.settingsFile);
            ASSERT_FALSE(QFile::exists(b.window->DefaultSettingsFile()));
            QString written = b.window->DefaultSettingsFile();
            QString golden = QString::fromLatin1(kind.name) + QStringLiteral("-defaults.ini");
            if (saved != Saved::Defaults) {
                editFrame(*b.window);
                kind.edit(*b.window);
                golden = QString::fromLatin1(kind.name) + QStringLiteral("-edited.ini");
            }
            if (saved == Saved::Named) {
                written = b.dir.path() + QStringLiteral("/Steel A.ini");
                golden = QString::fromLatin1(kind.name) + QStringLiteral("-named.ini");
                b.test->SaveSettings(written);
            } else {
                b.test->SaveSettings(QString());
            }
            expectGolden(written, golden);
        }
    }
}

TEST(WindowGoldenFiles, TestDataFilesAreByteIdentical)
{
    const ScopedLocale c(QLocale::c());
    // Force; position; extensometer, one record every 50 ms of the test's clock.
    const char* const records[] = {"R0;0;0\n",           "R120.5;0.1;0.002\n",  "R480.25;0.4;0.008\n",
                                   "R1020;0.85;0.017\n", "R1500.75;1.3;0.026\n", "R1210.5;1.6;0.031\n"};
    for (const WindowKind& kind : kWindows) {
        SCOPED_TRACE(kind.name);
        Bench b(kind.type);
        ASSERT_TRUE(b.window);
        editFrame(*b.window);
        kind.edit(*b.window);
        b.link.setFirmware(QStringLiteral("Z5.30"));
        kind.start(b);
        ASSERT_EQ(b.series.SeriesCount(), 1);
        for (const char* record : records) {
            *b.nowMs += 50;
            b.link.decode(record);
        }
        b.link.decode("\x1a");
        b.test->UpdateTestSeq();
        TLineSeriesEXT& curve = *b.series.LastExtSeries();
        ASSERT_EQ(curve.PointsCount(), int(std::size(records)));
        // The one stamp of the day the test ran.
        curve.InfoCenter()->TestingSettings()->setStartTime(QDateTime(QDate(2024, 3, 15), QTime(10, 30, 45)));

        // As the user's save writes them.
        TFileManager files(&b.series, nullptr);
        for (const char* ext : {"set", "bin", "setx"}) {
            const QString written = b.dir.path() + QStringLiteral("/test.") + QLatin1String(ext);
            ASSERT_TRUE(files.SaveTo(written)) << ext;
            expectGolden(written, QString::fromLatin1(kind.name) + QLatin1Char('.') + QLatin1String(ext));
        }
    }
}
