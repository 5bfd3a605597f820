// The test window's settings file: one per window and language, defaults on a first start,
// values written under one number format and read under the other.
#include "app/FormUnits.h"
#include "model/TSample.h"
#include "model/UnitCaptions.h"
#include "platform/IniFile.h"
#include "platform/widgets/NumberEdit.h"
#include "testtypes/TestTypes.h"
#include "testtypes/tensile/TTensileTestForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct LocaleGuard {
    explicit LocaleGuard(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(QLocale::c()); }
};

class TensileSettings : public ::testing::Test {
protected:
    std::unique_ptr<TTensileTestForm> makeWindow()
    {
        TestWindowContext context;
        context.Row = *BuildTestTypeTable().Find(kTensileTest);
        context.Lang = [this] { return lang; };
        auto w = std::make_unique<TTensileTestForm>(context);
        w->SetSettingStoreFolder(dir.path() + "/");
        return w;
    }
    QStringList items(const QComboBox* c) const
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }

    QTemporaryDir dir;
    QString lang = "EN";
};

} // namespace

TEST_F(TensileSettings, FirstStartWithoutAFileShowsTheDefaults)
{
    auto w = makeWindow();
    w->LoadSettings(QString());
    EXPECT_EQ(w->FISpeed->text(), "100");
    EXPECT_EQ(w->FIWay->text(), "15");
    EXPECT_EQ(w->FIFl->text(), "100");
    EXPECT_EQ(w->FIF0->text(), "0");
    EXPECT_EQ(w->FIDelta->text(), "10");
    EXPECT_EQ(w->fiScanX1->text(), "0");
    EXPECT_EQ(w->fiScanX2->text(), "1");
    EXPECT_FALSE(w->cbUseExt->isChecked());
    EXPECT_EQ(w->EMethod->text(), "ISO 6892");
    EXPECT_EQ(w->GetProfileName(), "Default");
    const TSample& s = *w->TestSample();
    EXPECT_EQ(s.SampleType(), TSample::kRectangular);
    EXPECT_EQ(s.Width(), 50);
    EXPECT_EQ(s.Thickness(), 3);
    EXPECT_EQ(s.Length(), 100);
    EXPECT_EQ(s.pMetric(), 2);  // DIGITS_M is only read: 2 without the key
    EXPECT_EQ(items(w->CBLeft), QStringList({"Load [N]", " Stress [N/mm2]"}));
    EXPECT_EQ(items(w->CBBottom), QStringList({"Way [mm]", "Way [mm*]", "Way [%]", "Time[sec]"}));
    EXPECT_EQ(w->GetTestType(), "Tensile test");
    EXPECT_EQ(w->DefaultSettingsFile(), dir.path() + "/Tensile TestEN.ini");
}

// Each language has its own file and its own default axis lists; what is saved under one
// language comes back under it and leaves the other languages' files alone.
TEST_F(TensileSettings, EachLanguageKeepsItsOwnFile)
{
    const struct {
        const char* lang;
        QStringList left;
        const char* partNo;
    } languages[] = {
        {"EN", {"Load [N]", " Stress [N/mm2]"}, "P-EN"},
        {"FRA", {"Charge [N]", " Contrainte [N/mm2]"}, "P-FRA"},
        {"DEU", {"Kraft [N]", " Spannung [N/mm2]"}, "P-DEU"},
    };
    for (const auto& l : languages) {
        lang = l.lang;
        auto w = makeWindow();
        w->LoadSettings(QString());
        EXPECT_EQ(items(w->CBLeft), l.left) << l.lang;
        w->EPartNo->setText(l.partNo);
        w->FISpeed->setText(QString("12,5"));
        w->FIWay->setText(QString::number(lang.size() * 10));
        w->fiScanX1->setText("0.02");
        w->fiScanX2->setText("0.08");
        w->cbUseExt->setChecked(true);
        w->CBBottom->setCurrentIndex(2);
        w->TestSample()->setSampleType(TSample::kRound);
        w->TestSample()->setDiameter(10);
        w->TestSample()->setLength(60);
        w->TestSample()->setMaterial("S355");
        w->SaveSettings(QString());
        EXPECT_TRUE(QFile::exists(dir.path() + "/Tensile Test" + l.lang + ".ini"));
    }
    for (const auto& l : languages) {
        lang = l.lang;
        auto w = makeWindow();
        w->Reload();
        SCOPED_TRACE(l.lang);
        EXPECT_EQ(w->EPartNo->text(), l.partNo);
        EXPECT_EQ(w->FISpeed->text(), "12,5");
        EXPECT_EQ(w->FIWay->text(), QString::number(lang.size() * 10));
        EXPECT_EQ(w->fiScanX1->text(), "0.02");
        EXPECT_EQ(w->fiScanX2->text(), "0.08");
        EXPECT_TRUE(w->cbUseExt->isChecked());
        EXPECT_EQ(items(w->CBLeft), l.left);
        EXPECT_EQ(w->CBBottom->currentIndex(), 2);
        const TSample& s = *w->TestSample();
        EXPECT_EQ(s.SampleType(), TSample::kRound);
        EXPECT_DOUBLE_EQ(s.Diameter(), 10);
        EXPECT_DOUBLE_EQ(s.Length(), 60);
        EXPECT_EQ(s.Material(), "S355");
    }
}

// A named file sets the profile name; the default file then carries it. Sample sizes written
// under a decimal comma read back under a decimal point, and imperial display still writes mm.
TEST_F(TensileSettings, NamedFileProfileAndNumberFormats)
{
    const QString named = dir.path() + "/Steel A.ini";
    {
        LocaleGuard comma(QLocale(QLocale::German, QLocale::Germany));
        auto w = makeWindow();
        w->LoadSettings(QString());
        w->TestSample()->setSampleType(TSample::kRectangular);
        w->TestSample()->setWidth(20.5);
        w->TestSample()->setThickness(6.25);
        w->TestSample()->setLength(1234.5);
        w->TestSample()->setEnglishUnits(true);  // what an imperial machine shows
        w->SaveSettings(named);
        EXPECT_EQ(w->GetProfileName(), "Steel A");
        w->SaveSettings(QString());
        EXPECT_TRUE(w->TestSample()->EnglishUnits());
    }
    const IniFile ini(named);
    EXPECT_EQ(ini.ReadString("SAMPLE", "W", ""), "20,5");
    EXPECT_EQ(ini.ReadString("SAMPLE", "L", ""), "1234,5");  // no digit grouping
    EXPECT_FALSE(ini.ValueExists("SAMPLE", "DIGITS_M"));

    auto w = makeWindow();
    w->LoadSettings(QString());
    EXPECT_EQ(w->GetProfileName(), "Steel A");
    EXPECT_DOUBLE_EQ(w->TestSample()->Width(), 20.5);
    EXPECT_DOUBLE_EQ(w->TestSample()->Thickness(), 6.25);
    EXPECT_DOUBLE_EQ(w->TestSample()->Length(), 1234.5);
    EXPECT_DOUBLE_EQ(w->TestSample()->Area(), 20.5 * 6.25);

    // A stored axis index beyond the list falls back to the first caption.
    IniFile edit(w->DefaultSettingsFile());
    edit.WriteInteger("COORDS", "BOTTOM", 17);
    edit.WriteString("SAMPLE", "L", "abc");
    ASSERT_TRUE(edit.UpdateFile());
    w->Reload();
    EXPECT_EQ(w->CBBottom->currentIndex(), 0);
    EXPECT_EQ(w->TestSample()->Length(), 0);  // not a number reads as 0
}

// A profile code no profile defines (a damaged or foreign file) reads as an entered area: the
// stored area survives the load and the next save.
TEST_F(TensileSettings, UnknownSampleShapeKeepsTheStoredArea)
{
    {
        auto w = makeWindow();
        w->SaveSettings(QString());
    }
    IniFile edit(dir.path() + "/Tensile TestEN.ini");
    edit.WriteInteger("SAMPLE", "SHAPE", 7);
    edit.WriteString("SAMPLE", "S", "40");
    edit.WriteString("SAMPLE", "W", "10");
    edit.WriteString("SAMPLE", "B", "3");
    ASSERT_TRUE(edit.UpdateFile());

    auto w = makeWindow();
    w->LoadSettings(QString());
    EXPECT_EQ(w->TestSample()->SampleType(), TSample::kCustomArea);
    EXPECT_DOUBLE_EQ(w->TestSample()->Area(), 40.0);
    w->SaveSettings(QString());
    const IniFile saved(w->DefaultSettingsFile());
    EXPECT_EQ(saved.ReadInteger("SAMPLE", "SHAPE", -1), TSample::kCustomArea);
    EXPECT_EQ(saved.ReadString("SAMPLE", "S", ""), "40");
}

TEST_F(TensileSettings, ParameterSummaryAndTexts)
{
    SetUnitCaptions(false);
    auto w = makeWindow();
    w->LoadSettings(QString());
    EXPECT_EQ(w->GetParametersString(),
              "Tensile Test;Fmax: 100 N;Xmax: 15 mm;V: 100  mm/min;Fo: 0 N;");
    EXPECT_EQ(w->getSeconds(), "N/A");
    EXPECT_EQ(w->getCurrentSpeed(), "N/A");
    EXPECT_EQ(w->getCycleNo(), "N/A");
    EXPECT_EQ(w->getExitValue(), "N/A");
    EXPECT_EQ(w->getProgressBarValue(), 0);

    TProjectSettings p;
    p.PartNo = QString(200, 'x');
    p.Method = "ISO 6892-1";
    p.L = 60;
    p.W = 20;
    p.T = 6;
    w->SetProjectParameters(p);
    const TProjectSettings back = w->GetProjectParameters();
    EXPECT_EQ(back.PartNo.size(), 128);
    EXPECT_EQ(back.Method, "ISO 6892-1");
    EXPECT_DOUBLE_EQ(back.L, 60);
    EXPECT_DOUBLE_EQ(back.W, 20);
    EXPECT_DOUBLE_EQ(back.T, 6);
    ResetUnitCaptions();
}
