// The report configuration window's printed report: each case sets up curves, style,
// settings file and controls, then checks the page model and the PDF's text.
#include "ReportBench.h"

#include "model/UnitCaptions.h"
#include "ui_TfrmReport.h"

#include "support/ModulusCurves.h"

#include <QComboBox>
#include <QLocale>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

// Gathers each item's colour as a `#rrggbb` name, in the order `itemsOf` returns the items, so a
// case can compare row colours with the colours of the curves that drew them.
QStringList colours(const ReportDocument& doc, const QString& object)
{
    QStringList out;
    for (const ReportItem* item : doc.itemsOf(object))
        out << item->color.name();
    return out;
}

// Fills the six column lists, which are numbered from 1. Slots past the end of `keys` get "None",
// so an empty list clears every column, and `{"Name", "LEN"}` leaves columns 3 to 6 at None.
void setColumns(TfrmReport& report, const QStringList& keys)
{
    for (int c = 1; c <= 6; ++c)
        report.columnList(c)->setCurrentText(keys.value(c - 1, QStringLiteral("None")));
}

// One row of the table below. `setUp` runs on a fresh bench before the report is shown, and
// `check` gets the document that showing produced. `pdfHas` and `pdfLacks` are substrings searched
// for in the PDF text made from that same document.
struct Case {
    const char* name;
    std::function<void(ReportBench&)> setUp;  // curves, style, settings, controls
    std::function<void(ReportBench&, const ReportDocument&)> check;
    QStringList pdfHas;
    QStringList pdfLacks;
};

// Summary row labels in the order the page prints them when all four statistics are ticked.
const QStringList kStats = {QStringLiteral("MAX"), QStringLiteral("MIN"), QStringLiteral("MEAN"),
                            QStringLiteral("STDDEV")};

// Adds curves of length 50, 70 and 60, with the middle one added unticked. Only 50 and 60 reach
// the report, so the statistics rows read MEAN 55 and STDDEV sqrt(((50-55)² + (60-55)²) / 1) =
// 7.071.
void twoCurves(ReportBench& b)
{
    b.addCurve(QStringLiteral("CurveAlpha"), 50.0);
    b.addCurve(QStringLiteral("CurveHidden"), 70.0, false);
    b.addCurve(QStringLiteral("CurveBeta"), 60.0);
}

}  // namespace

TEST(PrintedReport, EdgeCasesOnThePageModelAndInThePdf)
{
    // Each case rebuilds the bench, so locale, unit captions and settings changed in one case must
    // be put back in its own `check`.
    const Case cases[] = {
        {"compression defaults: one Name column in curve colours, then the four statistics",
         [](ReportBench& b) {
             twoCurves(b);
             b.showStyle(QStringLiteral("Compression"));
         },
         [](ReportBench& b, const ReportDocument& doc) {
             EXPECT_EQ(doc.textsOf(QStringLiteral("Col1")), QStringList{QStringLiteral("Nom")});
             EXPECT_TRUE(doc.itemsOf(QStringLiteral("Col2")).empty());
             EXPECT_EQ(doc.textsOf(QStringLiteral("SCol1")),
                       (QStringList{QStringLiteral("CurveAlpha"), QStringLiteral("CurveBeta")}));
             // Series 0 and 2 are the ticked curves; series 1 is the hidden one, which prints no
             // row.
             EXPECT_EQ(colours(doc, QStringLiteral("SCol1")),
                       (QStringList{b.series.getExtSeries(0)->Color().name(),
                                    b.series.getExtSeries(2)->Color().name()}));
             // Guards the colour comparison above: with equal colours it would pass even if the
             // rows were swapped.
             EXPECT_NE(b.series.getExtSeries(0)->Color(), b.series.getExtSeries(2)->Color());
             EXPECT_EQ(doc.textsOf(QStringLiteral("ZCol1")), kStats);
             EXPECT_TRUE(doc.itemsOf(QStringLiteral("ZCol2")).empty());
         },
         {QStringLiteral("Nom"), QStringLiteral("CurveAlpha"), QStringLiteral("CurveBeta"),
          QStringLiteral("STDDEV"), QStringLiteral("Page: 1")},
         {QStringLiteral("CurveHidden")}},

        {"all six columns None: no header band, no rows, summary rows empty",
         [](ReportBench& b) {
             twoCurves(b);
             b.showStyle(QStringLiteral("Compression"));
             setColumns(*b.report, {});
         },
         [](ReportBench&, const ReportDocument& doc) {
             // With every column None, the header band and the per-curve band vanish. The summary
             // band is still emitted once per ticked statistic, but it holds no column items.
             EXPECT_EQ(doc.bandCount(QStringLiteral("Header1")), 0);
             EXPECT_EQ(doc.bandCount(QStringLiteral("MasterData1")), 0);
             EXPECT_EQ(doc.bandCount(QStringLiteral("MasterData3")), 4);
             for (int c = 1; c <= 6; ++c)
                 EXPECT_TRUE(doc.itemsOf(QStringLiteral("ZCol%1").arg(c)).empty());
         },
         {QStringLiteral("Sample:")},
         {QStringLiteral("Results:"), QStringLiteral("MEAN")}},

        {"Maximum and Minumum unticked: MEAN and STDDEV, stored as MIN=0 and MAX=0",
         [](ReportBench& b) {
             twoCurves(b);
             b.showStyle(QStringLiteral("Compression"));
             setColumns(*b.report, {QStringLiteral("Name"), QStringLiteral("LEN")});
             // Unticking both leaves two summary rows. The two ZCol2 values are the mean and
             // sample deviation of lengths 50 and 60.
             b.report->ui()->StatMax->setChecked(false);
             b.report->ui()->StatMin->setChecked(false);
         },
         [](ReportBench& b, const ReportDocument& doc) {
             EXPECT_EQ(doc.textsOf(QStringLiteral("ZCol1")),
                       (QStringList{QStringLiteral("MEAN"), QStringLiteral("STDDEV")}));
             EXPECT_EQ(doc.textsOf(QStringLiteral("ZCol2")),
                       (QStringList{QStringLiteral("  55.000"), QStringLiteral("   7.071")}));
             // The stored file is read only after the window closes successfully, since the ticks
             // are checked as written to the style's settings.
             ASSERT_TRUE(b.report->FormClose());
             const QByteArray ini = b.settings(QStringLiteral("Compression"));
             EXPECT_TRUE(ini.contains("MIN=0")) << ini.constData();
             EXPECT_TRUE(ini.contains("MAX=0")) << ini.constData();
             EXPECT_TRUE(ini.contains("MEAN=1")) << ini.constData();
         },
         {QStringLiteral("55.000"), QStringLiteral("7.071")},
         {QStringLiteral("MAX")}},

        {"a column None and then Rm prints the Rm header and values",
         [](ReportBench& b) {
             // Switching to the tensile test, which offers Rm, must happen before the style loads.
             b.type = kTensileTest;
             twoCurves(b);
             b.showStyle(QStringLiteral("Tensile"));
             setColumns(*b.report, {QStringLiteral("Name")});
             // Shows a first report with only Name, then adds Rm. The loop shows the report again,
             // so the check sees whether a second showing picks up the changed column.
             const ReportDocument* first = b.showReport();
             ASSERT_TRUE(first);
             EXPECT_TRUE(first->itemsOf(QStringLiteral("SCol2")).empty());
             b.report->columnList(2)->setCurrentText(QStringLiteral("Rm"));
         },
         [](ReportBench&, const ReportDocument& doc) {
             EXPECT_EQ(doc.textsOf(QStringLiteral("Col2")), QStringList{QStringLiteral("Rm ,N/mm\u00b2")});
             EXPECT_EQ(doc.textsOf(QStringLiteral("SCol2")).size(), 2);
             EXPECT_EQ(doc.textsOf(QStringLiteral("ZCol2")).size(), 4);
         },
         {QStringLiteral("Rm ,N/mm\u00b2")},
         {}},

        {"the sample band leaves and comes back with its box",
         [](ReportBench& b) {
             // The report is shown once with the sample box unticked and once after ticking it
             // again. The second document must bring back the band and its fields.
             twoCurves(b);
             b.showStyle(QStringLiteral("Compression"));
             b.report->ui()->SampleInfo1->setChecked(false);
             const ReportDocument* without = b.showReport();
             ASSERT_TRUE(without);
             EXPECT_EQ(without->bandCount(QStringLiteral("MasterData2")), 0);
             b.report->ui()->SampleInfo1->setChecked(true);
         },
         [](ReportBench&, const ReportDocument& doc) {
             EXPECT_EQ(doc.bandCount(QStringLiteral("MasterData2")), 1);
             EXPECT_EQ(doc.textsOf(QStringLiteral("SLength")), QStringList{QStringLiteral("50.000 mm")});
             EXPECT_EQ(doc.textsOf(QStringLiteral("SMaterial")), QStringList{QStringLiteral("S355")});
         },
         {QStringLiteral("Sample:"), QStringLiteral("50.000 mm")},
         {}},

        {"a stored key the list does not offer is restored and filled from the statistics",
         [](ReportBench& b) {
             twoCurves(b);
             // Settings are written before the style loads, so loading reads them; column 3 names
             // a key the list lacks.
             b.writeSettings(QStringLiteral("Compression"), "[COLUMNS]\n1=Name\n3=E-MOD\n");
             b.showStyle(QStringLiteral("Compression"));
             // The list shows the stored key as its text even though `findText` finds no such
             // entry, so the key survives the load instead of falling back to None.
             EXPECT_EQ(b.report->columnList(3)->currentText(), QStringLiteral("E-MOD"));
             EXPECT_EQ(b.report->columnList(3)->findText(QStringLiteral("E-MOD")), -1);
         },
         [](ReportBench&, const ReportDocument& doc) {
             EXPECT_EQ(doc.textsOf(QStringLiteral("Col3")), QStringList{QStringLiteral("E modulus |MPa|")});
             // Not the tensile test: the modulus keys are 0 on every curve.
             EXPECT_EQ(doc.textsOf(QStringLiteral("SCol3")),
                       (QStringList{QStringLiteral("   0.000"), QStringLiteral("   0.000")}));
         },
         {QStringLiteral("E modulus |MPa|")},
         {}},

        {"Time prints the last point's time; its summary is the statistics of those times",
         [](ReportBench& b) {
             // The curve arguments give point counts of 10, 0 and 10 and last times of 1234.6 and
             // 20.0. Rows print "1235", an empty text for the curve with no points, and "  20".
             // The statistics cover only the two times: max 1235, min 20, mean (1234.6+20)/2 =
             // 627.3 → " 627", and deviation 1214.6/√2 = 858.9 → " 859".
             b.type = kConstantForceTest;
             b.addCurve(QStringLiteral("Long"), 50.0, true, 10, 1234.6);
             b.addCurve(QStringLiteral("Empty"), 50.0, true, 0);
             b.addCurve(QStringLiteral("Short"), 50.0, true, 10, 20.0);
             b.showStyle(QStringLiteral("FroceReg"));
             setColumns(*b.report, {QStringLiteral("Name"), QStringLiteral("Time")});
         },
         [](ReportBench&, const ReportDocument& doc) {
             EXPECT_EQ(doc.textsOf(QStringLiteral("Col2")), QStringList{QStringLiteral("Time, |sec|")});
             EXPECT_EQ(doc.textsOf(QStringLiteral("SCol2")),
                       (QStringList{QStringLiteral("1235"), QString(), QStringLiteral("  20")}));
             EXPECT_EQ(doc.textsOf(QStringLiteral("ZCol2")),
                       (QStringList{QStringLiteral("1235"), QStringLiteral("  20"), QStringLiteral(" 627"),
                                    QStringLiteral(" 859")}));
         },
         {QStringLiteral("1235"), QStringLiteral("627"), QStringLiteral("859")},
         {}},

        {"no curve ticked: no rows, the first curve's fields empty, the edits kept",
         [](ReportBench& b) {
             // Only an unticked curve exists, and the tester edit is filled before the style
             // loads. The check shows that loading the style and printing leave the edit as typed.
             b.addCurve(QStringLiteral("CurveHidden"), 50.0, false);
             b.report->ui()->ETester->setText(QStringLiteral("Kept"));
             b.showStyle(QStringLiteral("Compression"));
         },
         [](ReportBench& b, const ReportDocument& doc) {
             EXPECT_EQ(b.report->ui()->ETester->text(), QStringLiteral("Kept"));
             EXPECT_TRUE(doc.itemsOf(QStringLiteral("SCol1")).empty());
             // With no ticked curve, the sample fields still print one item each, but with empty
             // text. The material the other cases print must not reach the PDF.
             EXPECT_EQ(doc.textsOf(QStringLiteral("SMaterial")), QStringList{QString()});
             EXPECT_EQ(doc.textsOf(QStringLiteral("DATE")), QStringList{QString()});
             EXPECT_EQ(doc.textsOf(QStringLiteral("SLength")), QStringList{QString()});
             EXPECT_EQ(doc.textsOf(QStringLiteral("TESTER")), QStringList{QStringLiteral("Kept")});
         },
         {QStringLiteral("Kept")},
         {QStringLiteral("CurveHidden"), QStringLiteral("S355")}},

        {"garbage Booleans give the defaults; unknown and odd keys print empty headers",
         [](ReportBench& b) {
             twoCurves(b);
             // Values that cannot be read as Booleans leave the defaults in place, so the sample
             // box stays ticked and all four statistics print. The report number is printed
             // verbatim, brackets included. Column 2 names an unknown key, column 4 holds odd
             // bytes, and slot 9 lies past the six columns.
             b.writeSettings(QStringLiteral("Compression"),
                             "[REPORT]\nNO=R-7 [x]\n[SAMPLE]\nUSE=maybe\n[COLUMNS]\n1=Name\n2=Bogus].[\n"
                             "4=\xff\xfe\n9=LEN\n[STATS]\nMIN=yes\nMAX=\nMEAN=0x1\nSTDDEV=-\n");
             b.showStyle(QStringLiteral("Compression"));
         },
         [](ReportBench& b, const ReportDocument& doc) {
             EXPECT_TRUE(b.report->ui()->SampleInfo1->isChecked());
             EXPECT_EQ(doc.textsOf(QStringLiteral("ZCol1")), kStats);
             // The unknown key gets an empty header but still one row item per ticked curve.
             EXPECT_EQ(doc.textsOf(QStringLiteral("Col2")), QStringList{QString()});
             EXPECT_EQ(doc.textsOf(QStringLiteral("SCol2")).size(), 2);
             EXPECT_EQ(doc.textsOf(QStringLiteral("REPORTNUMBER")), QStringList{QStringLiteral("R-7 [x]")});
         },
         {QStringLiteral("R-7 [x]"), QStringLiteral("CurveBeta")},
         {}},

        {"sample sizes carry the sample's own unit, not the machine's",
         [](ReportBench& b) {
             // Changes the unit captions globally. The check resets them as its first step, before
             // any ASSERT can return from the lambda, so later cases get the default captions.
             SetUnitCaptions(false);
             // The first ticked curve supplies the single set of sample sizes. This one is given
             // in inches while its neighbour is metric, so the printed length must keep the inch
             // unit.
             b.addCurve(QStringLiteral("Inch"), 2.5, true, 10, 10.0, true);
             b.addCurve(QStringLiteral("Metric"), 50.0);
             b.showStyle(QStringLiteral("Compression"));
         },
         [](ReportBench&, const ReportDocument& doc) {
             ResetUnitCaptions();
             ASSERT_EQ(doc.textsOf(QStringLiteral("SLength")).size(), 1);
             EXPECT_TRUE(doc.textsOf(QStringLiteral("SLength"))[0].endsWith(QStringLiteral(" in.")))
                 << doc.textsOf(QStringLiteral("SLength"))[0].toStdString();
         },
         {QStringLiteral("in.")},
         {}},

        {"one ticked curve prints what the statistics answer",
         [](ReportBench& b) {
             b.addCurve(QStringLiteral("Single"), 50.0);
             b.showStyle(QStringLiteral("Compression"));
             setColumns(*b.report, {QStringLiteral("Name"), QStringLiteral("LEN")});
         },
         [](ReportBench& b, const ReportDocument& doc) {
             // With one curve the expected summary is taken from the statistics object itself for
             // each label, rather than from fixed numbers. This covers the deviation of a single
             // value.
             auto* stats = dynamic_cast<TSTats*>(b.series.Stats());
             QStringList expected;
             for (const QString& s : kStats)
                 expected << stats->EncodeStatsQRY(QStringLiteral("LEN"), s).toString();
             EXPECT_EQ(doc.textsOf(QStringLiteral("ZCol2")), expected);
             EXPECT_EQ(doc.textsOf(QStringLiteral("SCol2")), QStringList{QStringLiteral("  50.000")});
         },
         {QStringLiteral("Single")},
         {}},

        {"a \",\" decimal locale prints \",\" in values and sizes",
         [](ReportBench& b) {
             // Sets a process-wide default locale. The check restores the C locale before its
             // expectations, so a failure cannot leak the decimal comma into later cases.
             QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
             twoCurves(b);
             b.showStyle(QStringLiteral("Compression"));
             setColumns(*b.report, {QStringLiteral("Name"), QStringLiteral("LEN")});
         },
         [](ReportBench&, const ReportDocument& doc) {
             QLocale::setDefault(QLocale::c());
             EXPECT_EQ(doc.textsOf(QStringLiteral("SCol2")),
                       (QStringList{QStringLiteral("  50,000"), QStringLiteral("  60,000")}));
             EXPECT_EQ(doc.textsOf(QStringLiteral("SLength")), QStringList{QStringLiteral("50,000 mm")});
         },
         {QStringLiteral("50,000 mm"), QStringLiteral("55,000")},
         {}},
    };

    // A case whose report fails to show stops here through ASSERT_TRUE. The PDF text is taken only
    // after `check`, from the document `showReport` returned.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportBench bench;
        c.setUp(bench);
        const ReportDocument* doc = bench.showReport();
        ASSERT_TRUE(doc);
        c.check(bench, *doc);
        const QString text = bench.pdfText(*doc);
        for (const QString& s : c.pdfHas)
            EXPECT_TRUE(text.contains(s)) << s.toStdString() << " missing from\n" << text.toStdString();
        for (const QString& s : c.pdfLacks)
            EXPECT_FALSE(text.contains(s)) << s.toStdString() << " found in\n" << text.toStdString();
    }
}

// The three modulus columns print the unit of their headers for both standards that fill them:
// EN 826 slabs of E = 1200.00975 kPa (1.2 MPa) and 3600 kPa, whose calculator answers kPa, and
// tensile bars of E = 200000 MPa and 200000 · 10 / 7 MPa; per curve and in the four statistics
// rows, on the page and in the PDF as written.
TEST(PrintedReport, ModulusColumnsPrintTheUnitsOfTheirHeaders)
{
    using CurveMaker = std::unique_ptr<TLineSeriesEXT> (*)();
    // Expected texts for one modulus column. `curves` and `stats` hold the exact padded strings,
    // and are compared as '|'-joined lists so that a wrong item count also fails.
    struct Column {
        const char* key;
        const char* header;
        QStringList curves;  // the two curves
        QStringList stats;   // MAX, MIN, MEAN, STDDEV
    };
    // `low` and `high` become each curve's x range before it is added. `pdfLacks` holds renderings
    // these values would take in other units or precisions, which must not appear.
    const struct {
        TTestType type;
        const char* style;
        CurveMaker curves[2];
        double low, high;
        std::vector<Column> columns;
        QStringList pdfLacks;  // what the columns printed in other units
    } cases[] = {
        {kEN826,
         "EN826",
         {[] { return modulusEn826Curve(240.001950590866); }, [] { return modulusEn826Curve(720.0); }},
         3.0,
         5.0,
         {{"E-MOD", "E modulus |MPa|", {"   1.200", "   3.600"}, {"   3.600", "   1.200", "   2.400", "   1.697"}},
          {"E-MOD_GPA", "E modulus |GPa|", {"   0.001", "   0.004"}, {"   0.004", "   0.001", "   0.002", "   0.002"}},
          {"E-MOD_KSI", "E modulus |ksi|", {"   0.174", "   0.522"}, {"   0.522", "   0.174", "   0.348", "   0.246"}}},
         {"1200.010", "3600.000", "2400.005"}},
        {kTensileTest,
         "Tensile",
         {modulusTensileCurve,
          [] {
              // The second bar differs from the first only in area 7, giving the second modulus
              // 285714.286 MPa. Stats: mean 242857.143, and deviation 85714.286/√2 = 60609.153. In
              // GPa that is 200 and 285.714, and dividing by 6.894757 gives 29007.540 ksi.
              auto bar = modulusTensileCurve();
              bar->InfoCenter()->Sample()->setArea(7.0);
              return bar;
          }},
         0.05,
         0.1,
         {{"E-MOD", "E modulus |MPa|", {"200000.000", "285714.286"},
           {"285714.286", "200000.000", "242857.143", "60609.153"}},
          {"E-MOD_GPA", "E modulus |GPa|", {" 200.000", " 285.714"}, {" 285.714", " 200.000", " 242.857", "  60.609"}},
          {"E-MOD_KSI", "E modulus |ksi|", {"29007.540", "41439.343"},
           {"41439.343", "29007.540", "35223.441", "8790.612"}}},
         {"242.857143", "0.242"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.style);
        ReportBench b;
        b.type = k.type;
        // Each curve is named from the count before adding it, so the rows read "Probe 1" and
        // "Probe 2".
        for (CurveMaker make : k.curves) {
            std::unique_ptr<TLineSeriesEXT> curve = make();
            curve->setSeriesName(QStringLiteral("Probe %1").arg(b.series.SeriesCount() + 1));
            curve->setx1(k.low);
            curve->setx2(k.high);
            // Added with `false`, the curve is then ticked by index. `SeriesCount() - 1` has to be
            // read after `AddSeries` so it points at this curve.
            b.series.AddSeries(std::move(curve), false);
            b.series.checkItem(b.series.SeriesCount() - 1, true);
        }
        // The EN 826 lists do not offer these keys: a stored configuration names them.
        QByteArray columns = "[COLUMNS]\n1=Name\n";
        // Column 1 is Name, so entry c goes to slot c+2: E-MOD → 2, E-MOD_GPA → 3, E-MOD_KSI → 4.
        for (std::size_t c = 0; c < k.columns.size(); ++c)
            columns += QByteArray::number(int(c) + 2) + '=' + k.columns[c].key + '\n';
        // Must precede `showStyle`, which reads the stored columns.
        b.writeSettings(QString::fromLatin1(k.style), columns);
        b.showStyle(QString::fromLatin1(k.style));
        const ReportDocument* doc = b.showReport();
        ASSERT_TRUE(doc);
        const QString pdf = b.pdfText(*doc);
        for (std::size_t c = 0; c < k.columns.size(); ++c) {
            const Column& col = k.columns[c];
            SCOPED_TRACE(col.key);
            const QString n = QString::number(c + 2);
            // For example, `texts("ZCol")` for the second entry joins every `ZCol3` item with '|'.
            const auto texts = [doc, &n](const char* object) {
                return doc->textsOf(QString::fromLatin1(object) + n).join(u'|').toStdString();
            };
            EXPECT_EQ(texts("Col"), col.header);
            EXPECT_EQ(texts("SCol"), col.curves.join(u'|').toStdString());
            EXPECT_EQ(texts("ZCol"), col.stats.join(u'|').toStdString());
            EXPECT_TRUE(pdf.contains(QString::fromUtf8(col.header))) << pdf.toStdString();
            // Padded values are trimmed before searching the PDF, so only the digits must appear.
            for (const QString& value : col.curves + col.stats)
                EXPECT_TRUE(pdf.contains(value.trimmed())) << value.toStdString() << " missing from\n" << pdf.toStdString();
        }
        for (const QString& wrong : k.pdfLacks)
            EXPECT_FALSE(pdf.contains(wrong)) << wrong.toStdString() << " found in\n" << pdf.toStdString();
    }
}

TEST(PrintedReport, ASampleSizeThatIsNoNumberPrintsEmpty)
{
    // A damaged file can carry such sizes; the other sizes and the columns still print.
    const double inf = std::numeric_limits<double>::infinity();
    // Each case damages one size of the first curve with a non-finite value. The expected texts
    // for that size are a single empty string, while the other size keeps its "mm" text.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double length, width;
        QStringList lengthText, widthText;
    };
    const Case cases[] = {
        {"length +inf", inf, 20.0, {QString()}, {QStringLiteral("20.000 mm")}},
        {"length -inf", -inf, 20.0, {QString()}, {QStringLiteral("20.000 mm")}},
        {"length NaN", nan, 20.0, {QString()}, {QStringLiteral("20.000 mm")}},
        {"width +inf", 50.0, inf, {QStringLiteral("50.000 mm")}, {QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportBench bench;
        // The damaged curve is added first because the sample band shows the first ticked curve's
        // sizes. Width is set through the returned reference.
        TLineSeriesEXT& curve = bench.addCurve(QStringLiteral("Damaged"), c.length);
        curve.InfoCenter()->Sample()->setWidth(c.width);
        bench.addCurve(QStringLiteral("Whole"), 60.0);
        bench.showStyle(QStringLiteral("Compression"));
        setColumns(*bench.report, {QStringLiteral("Name"), QStringLiteral("LEN"), QStringLiteral("WDTH"),
                                   QStringLiteral("CS")});
        // Builds the page model directly, without showing the report or making a PDF. The check
        // stays on the document's texts.
        ReportDocument doc;
        ASSERT_TRUE(bench.report->prepareReport(doc));
        EXPECT_EQ(doc.textsOf(QStringLiteral("SLength")), c.lengthText);
        EXPECT_EQ(doc.textsOf(QStringLiteral("SWidth")), c.widthText);
        EXPECT_EQ(doc.textsOf(QStringLiteral("SCol1")),
                  (QStringList{QStringLiteral("Damaged"), QStringLiteral("Whole")}));
        // The length column still yields one item per curve when a length is infinite or NaN. Only
        // the count is fixed, not the text.
        EXPECT_EQ(doc.textsOf(QStringLiteral("SCol2")).size(), 2);
    }
}
