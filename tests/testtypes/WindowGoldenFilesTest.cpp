// What every test window writes and sends, compared byte for byte with the files in
// tests/data/golden: its settings files (defaults, edited values, a named save), the .set, .bin
// and .setx of a simulated test, and the bytes it puts on the line at "Update", at Start and at
// Stop. The windows are driven only through their test operations and public controls, so the
// files pin what a user gets whatever the shared frame looks like inside.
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
#include "support/FakeTransport.h"
#include "support/ScopedLocale.h"
#include "testtypes/TestTypes.h"
#include "testtypes/bending/TBendingTestForm.h"
#include "testtypes/common/TTestWindowBase.h"
#include "testtypes/constantforce/TForceRegTestForm.h"
#include "testtypes/friction/TFrTestForm.h"
#include "testtypes/hysteresis/THys1TestForm.h"
#include "testtypes/peel/TPeelTestForm.h"
#include "testtypes/tappi/TTappiT494TestForm.h"
#include "testtypes/tensile/TTensileTestForm.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <memory>
#include <set>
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

// Bytes against the golden file of that name (or written to it when updating). Only the
// bytes sent may be none at all: a window whose "Update" sends nothing.
void expectGoldenBytes(const QByteArray& written, const QString& goldenName)
{
    SCOPED_TRACE(goldenName.toStdString());
    const QString goldenPath = QStringLiteral(UTM_TEST_DATA_DIR "/golden/") + goldenName;
    if (updatingGoldens()) {
        QFile out(goldenPath);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << goldenPath.toStdString();
        ASSERT_EQ(out.write(written), written.size());
        return;
    }
    ASSERT_TRUE(QFile::exists(goldenPath)) << "no golden file " << goldenPath.toStdString();
    const QByteArray golden = readAll(goldenPath);
    const bool text = goldenName.endsWith(QLatin1String(".ini")) || goldenName.endsWith(QLatin1String(".setx"));
    EXPECT_TRUE(written == golden) << firstDifference(written, golden, text);
}

void expectGolden(const QString& writtenPath, const QString& goldenName)
{
    const QByteArray written = readAll(writtenPath);
    ASSERT_FALSE(written.isEmpty()) << "nothing written to " << writtenPath.toStdString();
    expectGoldenBytes(written, goldenName);
}

// One window as the test manager makes it, on a machine link whose port is a fake that
// records what is written and whose stopwatch runs on a counter the test moves.
struct Bench {
    explicit Bench(TTestType type)
    {
        link.setStopWatch(std::make_unique<TStopWatch>([now = nowMs] { return *now; }, 1000));
        auto transport = makeOpenFakeTransport();
        port = transport.get();
        link.setTransport(std::move(transport));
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

    // The main window's 20 ms tick: one queued command written, then one step of the window;
    // then the event loop between two ticks, as far as the window goes (a return question is
    // asked from there).
    void tick()
    {
        link.sync();
        test->UpdateTestSeq();
        if (window)
            QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    }
    // Ticks until the queues are written out and a few ticks more have queued nothing (the
    // window's steps that follow a sent command); bounded, so a test never hangs.
    void drain()
    {
        const auto idle = [this] { return link.PriorityQueue().empty() && link.NormalQueue().empty(); };
        for (int i = 0, quiet = 0; i < 500 && quiet < 5; ++i) {
            tick();
            quiet = idle() ? quiet + 1 : 0;
        }
    }
    // What went out on the line since the last call.
    QByteArray sent()
    {
        const QByteArray bytes = port->written.join();
        port->written.clear();
        return bytes;
    }

    QTemporaryDir dir;
    std::shared_ptr<std::int64_t> nowMs = std::make_shared<std::int64_t>(1'000'000);
    TZPM_Machine link;
    FakeTransport* port = nullptr;
    TSeriesManagerExt series;
    TestWindowContext context;
    std::unique_ptr<ITest> test;
    TTestWindowBase* window = nullptr;
};

// The frame's stored values, all away from their defaults; a non-ASCII character in the
// project texts. The sample only where the frame shows it: a window with a sample page of its
// own fills its sample from its own edits.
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
    if (!w.Frame().SampleList)
        return;
    TSample& sample = *w.TestSample();
    sample.setSampleType(TSample::kRectangularTube);
    sample.setWidth(40);
    sample.setThickness(20);
    sample.setDiameter(2.5);
    sample.setLength(250.5);
    sample.setMaterial(QStringLiteral("S355JR"));
}

// The frame's set-point edits the window has, all away from their defaults.
void editSetPoints(TTestWindowBase& w)
{
    const std::pair<NumberEdit*, const char*> values[] = {
        {w.FISpeed, "12.5"}, {w.FIWay, "80"}, {w.FIFl, "25000"}, {w.FIF0, "20"}, {w.FIDelta, "15.5"}};
    for (const auto& [edit, text] : values)
        if (edit)
            edit->setText(QLatin1String(text));
}

void editTensile(TTestWindowBase& base)
{
    auto& w = dynamic_cast<TTensileTestForm&>(base);
    editSetPoints(w);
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

void editTappi(TTestWindowBase& base)
{
    auto& w = dynamic_cast<TTappiT494TestForm&>(base);
    editSetPoints(w);
    w.eX1->setText(QStringLiteral("0.15"));
    w.eX2->setText(QStringLiteral("0.75"));
}

void editPeel(TTestWindowBase& base)
{
    auto& w = dynamic_cast<TPeelTestForm&>(base);
    editSetPoints(w);
    w.uX1->setText(QStringLiteral("5"));
    w.uX2->setText(QStringLiteral("60"));
    w.eSense->setText(QStringLiteral("2.5"));
    w.cbCalcMethod->setCurrentIndex(w.cbCalcMethod->count() - 1);  // the tear window has one
    w.FIW->setText(QStringLiteral("25"));
    w.EMaterial->setText(QStringLiteral("PET film"));
}

void editBending(TTestWindowBase& base)
{
    auto& w = dynamic_cast<TBendingTestForm&>(base);
    editSetPoints(w);
    if (w.eCalc)
        w.eCalc->setCurrentIndex(w.eCalc->count() - 1);
    w.CBInvY->setChecked(true);
    w.CBInvX->setChecked(false);
    w.FILn->setText(QStringLiteral("64.5"));
    w.FIWdt->setText(QStringLiteral("10.25"));
    w.FIThk->setText(QStringLiteral("4"));
    w.FourthEdit->setText(QStringLiteral("22.5"));
    w.EMaterial->setText(QStringLiteral("PP-GF30"));
}

void editFriction(TTestWindowBase& base)
{
    auto& w = dynamic_cast<TFrTestForm&>(base);
    editSetPoints(w);
    w.FIL->setText(QStringLiteral("80"));
    w.FIW->setText(QStringLiteral("40"));
    w.FILoadInput->setText(QStringLiteral("500"));
    w.FINomLoad->setText(QStringLiteral("4.9"));
    w.FIX1->setText(QStringLiteral("5"));
    w.FIX2->setText(QStringLiteral("20"));
    w.CBLoadUnits->setCurrentIndex(w.CBLoadUnits->count() - 1);
}

// Up to the first recorded point, the queues written out: most windows start at once (after
// their settle pause, 0 here); the constant-force window approaches F0 unrecorded until the
// machine reports the approach's end, then holds.
void startAtOnce(Bench& b)
{
    b.test->StartTest();
    b.drain();
}

void startAfterApproach(Bench& b)
{
    b.test->StartTest();
    b.drain();              // the approach goes out
    b.link.decode("\x1a");  // F0 reached
    b.drain();              // on to the hold: its set-points and its recorded start
}

struct WindowKind {
    const char* name;  // the golden files' prefix
    TTestType type;
    const char* settingsFile;  // the default settings file's name
    void (*edit)(TTestWindowBase&);
    void (*start)(Bench&);
};

// Every row of the test-type table with a window (WindowFiles.EveryWindowHasItsFiles).
const WindowKind kWindows[] = {
    {"tensile", kTensileTest, "Tensile TestEN.ini", editTensile, startAtOnce},
    {"tappi", kTAPPIT494, "Tappi T494EN.ini", editTappi, startAtOnce},
    {"compression", kCompressionTest, "compressionEN.ini", editSetPoints, startAtOnce},
    {"en826", kEN826, "EN826EN.ini", editSetPoints, startAtOnce},
    {"hysteresis", kHys1Test, "Hysteresis TestEN.ini", editHysteresis, startAtOnce},
    {"constantforce", kConstantForceTest, "Constant forceEN.ini", editConstantForce, startAfterApproach},
    {"peel", kPeelingTest, "Peel TestEN.ini", editPeel, startAtOnce},
    {"iso4674", kISO4674, "ISO4674-1EN.ini", editPeel, startAtOnce},
    {"iso5628", kBend1, "ISO 5628EN.ini", editBending, startAtOnce},
    {"en12089", kEN12089, "EN 12089EN.ini", editBending, startAtOnce},
    {"iso14125", kISO14125, "ISO14125EN.ini", editBending, startAtOnce},
    {"iso178", kISO178, "ISO178EN.ini", editBending, startAtOnce},
    {"friction", kFrictionTest, "Friction TestEN.ini", editFriction, startAtOnce},
};

} // namespace

// A new window is held to its golden files: a row with a window but no entry above fails.
TEST(WindowGoldenFiles, EveryWindowHasItsFiles)
{
    std::set<TTestType> listed;
    for (const WindowKind& kind : kWindows)
        EXPECT_TRUE(listed.insert(kind.type).second) << kind.name << " listed twice";
    const std::vector<TTestType> withWindows = typesWithWindows();
    EXPECT_EQ(listed, std::set<TTestType>(withWindows.begin(), withWindows.end()));
    EXPECT_EQ(listed.size(), withWindows.size());
}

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
        b.tick();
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

// What the window queues goes out one command per tick, as the main window sends it: the
// bytes of "Update" with every field edited, of a start up to its first recorded point, and
// of a stop during the test up to the machine's end of test and what follows it.
TEST(WindowGoldenFiles, BytesSentAtUpdateStartAndStopAreByteIdentical)
{
    const ScopedLocale c(QLocale::c());
    for (const WindowKind& kind : kWindows) {
        SCOPED_TRACE(kind.name);
        Bench b(kind.type);
        ASSERT_TRUE(b.window);
        // A firmware that takes every command (the hysteresis force from 5.28 on).
        b.link.setFirmware(QStringLiteral("Z5.30"));
        b.drain();  // what the window sent when the link was handed over
        b.sent();
        editFrame(*b.window);
        kind.edit(*b.window);

        b.window->BSend->click();
        b.drain();
        expectGoldenBytes(b.sent(), QString::fromLatin1(kind.name) + QStringLiteral("-update.bytes"));

        kind.start(b);
        ASSERT_EQ(b.series.SeriesCount(), 1);
        expectGoldenBytes(b.sent(), QString::fromLatin1(kind.name) + QStringLiteral("-start.bytes"));

        *b.nowMs += 50;
        b.link.decode("R120.5;0.1;0.002");
        b.test->StopTest();
        b.drain();
        b.link.decode("\x1a");  // the machine has stopped
        b.drain();
        expectGoldenBytes(b.sent(), QString::fromLatin1(kind.name) + QStringLiteral("-stop.bytes"));
    }
}
