/*
 * Configures and previews the printed test report for one report style. The constructor builds the
 * report layout and binds its named data sets (general data, column titles, one record per ticked
 * curve, summary rows, sample, settings) to lambdas that read the dialog's fields, the first
 * ticked curve and the series' statistics only when the layout asks. Showing the dialog refills
 * the six column lists for the style and loads the style's ini file; hiding it writes the file
 * back. The show1 button updates the statistics, collects the ticked statistic words, sets band
 * and column visibility and hands the prepared document to ShowPreview.
 */
#include "reports/TfrmReport.h"

#include "ui_TfrmReport.h"

#include "model/TLineSeriesEXT.h"
#include "model/TSTats.h"
#include "model/TSeriesManagerExt.h"
#include "platform/ChartView.h"
#include "platform/DisplayNumbers.h"
#include "platform/IniFile.h"
#include "platform/PrintfNumber.h"
#include "platform/Prompts.h"
#include "reports/PrintedReportLayout.h"

#include <QDir>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The key of an empty column, compared with the lists' current texts throughout.
const QString kNone = QStringLiteral("None");
const char* const kStatWords[] = {"Max", "Min", "Mean", "StdDev"};

// Keys offered per style, e.g. "Compression" gives the 6 common keys plus the 6 sizes; any other
// style gets an empty list, which tells fillLists to keep the initial items and statsKey to map
// X-max and X-break to statistics keys.
QStringList listItemsForStyle(const QString& style)
{
    const QStringList common = {QStringLiteral("None"),    QStringLiteral("Name"),
                                QStringLiteral("Y-max"),   QStringLiteral("X-max"),
                                QStringLiteral("Y-break"), QStringLiteral("X-break")};
    const QStringList sizes = {QStringLiteral("A-rup"), QStringLiteral("LEN"),
                               QStringLiteral("WDTH"),  QStringLiteral("THK"),
                               QStringLiteral("DIA"),   QStringLiteral("CS")};
    // Tensile: 6 common keys, 5 modulus and strength keys and 6 sizes, 17 in all.
    if (style == QLatin1String("Tensile"))
        return common
               + QStringList{QStringLiteral("E-MOD"), QStringLiteral("E-MOD_GPA"),
                             QStringLiteral("E-MOD_KSI"), QStringLiteral("Rm"), QStringLiteral("R02")}
               + sizes;
    if (style == QLatin1String("Compression") || style == QLatin1String("EN826"))
        return common + sizes;
    if (style == QLatin1String("FroceReg"))
        return common + QStringList{QStringLiteral("Time")};
    return {};
}

// The sample's own unit names: its sizes are entered and kept in them, whatever units the
// machine reports now.
QString sampleLengthUnit(const TSample& sample)
{
    return sample.EnglishUnits() ? QStringLiteral("in.") : QStringLiteral("mm");
}

}  // namespace

TfrmReport::TfrmReport(Context context, QWidget* parent)
    : QDialog(parent),
      FUi(std::make_unique<Ui::TfrmReport>()),
      FContext(std::move(context)),
      FPrinting(FContext.Series, FContext.LogoFile, this)
{
    FUi->setupUi(this);
    // The initial items, kept by styles that have no list of their own until one is shown.
    const QStringList initial = {QStringLiteral("None"),  QStringLiteral("Name"),
                                 QStringLiteral("F-max"), QStringLiteral("X-max"),
                                 QStringLiteral("F-break"), QStringLiteral("X-break")};
    // Column 1 starts on Name and columns 2 to 6 on None; loadSettings later puts the saved
    // choices in their place.
    for (int c = 1; c <= 6; ++c) {
        columnList(c)->addItems(initial);
        columnList(c)->setCurrentText(c == 1 ? QStringLiteral("Name") : kNone);
    }
    // All four statistic boxes start ticked, the same defaults loadSettings uses for missing keys.
    for (QCheckBox* box : {FUi->StatMax, FUi->StatMin, FUi->StatMean, FUi->StatStdDev})
        box->setChecked(true);
    FUi->SampleInfo1->setChecked(true);
    FUi->eRepNumber->setText(QStringLiteral("1/1"));
    connect(FUi->show1, &QPushButton::clicked, this, [this] { show1Execute(); });

    buildPrintedReportLayout(FPrinting.layout());
    FPrinting.setChartPicture(QStringLiteral("ZPic"), QSize(kChartPictureWidth, kChartPictureHeight));
    // Shown in place of the logo until a logo file has been loaded once.
    QImage placeholder(280, 190, QImage::Format_RGB32);
    placeholder.fill(Qt::white);
    {
        QPainter p(&placeholder);
        p.setPen(Qt::lightGray);
        QFont f = p.font();
        f.setPixelSize(28);
        p.setFont(f);
        p.drawText(placeholder.rect(), Qt::AlignCenter, tr("user logo"));
    }
    FPrinting.layout().setPicture(WindowReport::kLogoPicture, placeholder);
    // The layout must exist before this call, which looks up the SCol1 to SCol6 objects in it to
    // attach their colours.
    setDataSets();

    FPrinting.Saving.ProposedPath = FContext.ReportFileProposal;
    // By default the document goes to the standard preview, which uses the saving settings holding
    // the proposed report path.
    ShowPreview = [this](const ReportDocument& doc) {
        WindowReport::showStandardPreview(doc, this, FPrinting.Saving);
    };
}

TfrmReport::~TfrmReport() = default;

std::unique_ptr<TfrmReport> TfrmReport::createSelf(Context context)
{
    return std::make_unique<TfrmReport>(std::move(context));
}

void TfrmReport::showForStyle(const QString& style)
{
    // The style is set before exec() so that FormShow, run from showEvent, fills the lists and
    // reads the ini file of this style.
    setReportStyle(style);
    exec();
}

QComboBox* TfrmReport::columnList(int column) const
{
    QComboBox* lists[] = {FUi->CB1, FUi->CB2, FUi->CB3, FUi->CB4, FUi->CB5, FUi->CB6};
    // Columns count from 1 to 6; any other number gives nullptr, and each caller here passes only
    // 1 to 6.
    return column >= 1 && column <= 6 ? lists[column - 1] : nullptr;
}

QStringList TfrmReport::columnKeys() const
{
    QStringList keys;
    for (int c = 1; c <= 6; ++c)
        keys << columnList(c)->currentText();
    return keys;
}

void TfrmReport::showEvent(QShowEvent* event)
{
    // Only show events Qt sends from show() or exec() reload lists and settings; spontaneous ones
    // from the window system, such as restoring a minimised window, leave the user's edits alone.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmReport::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        FUi->retranslateUi(this);
    QDialog::changeEvent(event);
}

void TfrmReport::hideEvent(QHideEvent* event)
{
    // A deliberate hide saves the settings; a failed save is reported with the ini's error, and
    // only when FContext.Messages is set.
    if (!event->spontaneous() && !FormClose() && FContext.Messages)
        FContext.Messages->inform(windowTitle(), FLastError, PromptIcon::Warning);
    QDialog::hideEvent(event);
}

QString TfrmReport::settingsFilePath() const
{
    // No folder function or an empty answer means the current directory; e.g. style Tensile gives
    // rTensile.ini there.
    const QString folder = FContext.SettingsFolder ? FContext.SettingsFolder() : QString();
    return QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
        .filePath(QStringLiteral("r") + FReportStyle + QStringLiteral(".ini"));
}

void TfrmReport::FormShow()
{
    fillLists();
    loadSettings();
    // The order fields copy the first ticked curve's testing settings; with no curve ticked they
    // keep their text.
    if (TLineSeriesEXT* first = tickedCurve(0)) {
        const TZTestingSettings* s = first->InfoCenter()->TestingSettings();
        FUi->EPartNo->setText(s->PartNo());
        FUi->EOrderNo->setText(s->OrderNo());
        FUi->ETester->setText(s->Tester());
        FUi->EMethod->setText(s->Method());
        FUi->ECustomer->setText(s->Customer());
    }
}

void TfrmReport::fillLists()
{
    const QStringList items = listItemsForStyle(FReportStyle);
    if (items.isEmpty())
        return;  // the lists keep what they hold
    for (int c = 1; c <= 6; ++c) {
        QComboBox* list = columnList(c);
        // Each list is refilled and then set back to its previous text.
        const QString text = list->currentText();
        list->clear();
        list->addItems(items);
        list->setCurrentText(text);
    }
}

void TfrmReport::loadSettings()
{
    // A missing or unreadable file gives the defaults.
    IniFile ini(settingsFilePath());
    // Missing keys give the constructor's defaults: "1/1", sample info shown, Name then None,
    // every statistic ticked.
    FUi->eRepNumber->setText(ini.ReadString(QStringLiteral("REPORT"), QStringLiteral("NO"), QStringLiteral("1/1")));
    FUi->SampleInfo1->setChecked(ini.ReadBool(QStringLiteral("SAMPLE"), QStringLiteral("USE"), true));
    for (int c = 1; c <= 6; ++c)
        columnList(c)->setCurrentText(ini.ReadString(QStringLiteral("COLUMNS"), QString::number(c),
                                                     c == 1 ? QStringLiteral("Name") : kNone));
    // MIN holds the "Maximum" box and MAX the "Minumum" box: files already written rely on it.
    const QString stats = QStringLiteral("STATS");
    FUi->StatMax->setChecked(ini.ReadBool(stats, QStringLiteral("MIN"), true));
    FUi->StatMin->setChecked(ini.ReadBool(stats, QStringLiteral("MAX"), true));
    FUi->StatMean->setChecked(ini.ReadBool(stats, QStringLiteral("MEAN"), true));
    FUi->StatStdDev->setChecked(ini.ReadBool(stats, QStringLiteral("STDDEV"), true));
}

bool TfrmReport::FormClose()
{
    // Values are set on the IniFile first; only UpdateFile writes them, and its failure keeps the
    // error in FLastError for hideEvent.
    IniFile ini(settingsFilePath());
    ini.WriteString(QStringLiteral("REPORT"), QStringLiteral("NO"), FUi->eRepNumber->text());
    ini.WriteBool(QStringLiteral("SAMPLE"), QStringLiteral("USE"), FUi->SampleInfo1->isChecked());
    for (int c = 1; c <= 6; ++c)
        ini.WriteString(QStringLiteral("COLUMNS"), QString::number(c), columnList(c)->currentText());
    const QString stats = QStringLiteral("STATS");
    ini.WriteBool(stats, QStringLiteral("MIN"), FUi->StatMax->isChecked());
    ini.WriteBool(stats, QStringLiteral("MAX"), FUi->StatMin->isChecked());
    ini.WriteBool(stats, QStringLiteral("MEAN"), FUi->StatMean->isChecked());
    ini.WriteBool(stats, QStringLiteral("STDDEV"), FUi->StatStdDev->isChecked());
    if (!ini.UpdateFile()) {
        FLastError = ini.LastError();
        return false;
    }
    FLastError.clear();
    return true;
}

TLineSeriesEXT* TfrmReport::tickedCurve(int n) const
{
    TSeriesManagerExt* series = FContext.Series;
    // n counts ticked curves only, from 0; past the last, or without a series, the answer is
    // nullptr, which ends the loop in timeStatistic.
    if (!series || n < 0 || n >= series->ActiveSeriesCount())
        return nullptr;
    return series->getExtSeriesAct(n);
}

TSTats* TfrmReport::stats() const
{
    // A statistics object that is not a TSTats counts as none, so statistic cells print empty.
    return FContext.Series ? dynamic_cast<TSTats*>(FContext.Series->Stats()) : nullptr;
}

QString TfrmReport::statsKey(const QString& key) const
{
    // The initial items print what the statistics file holds, signed as measured: the force
    // and position of the maximum-force point and of the break point. Under a style with a
    // list of its own, "X-max" and "X-break" are the chart's values, as its headers say.
    if (key == QLatin1String("F-max"))
        return QStringLiteral("F-MAX");
    if (key == QLatin1String("F-break"))
        return QStringLiteral("F-BREAK_S");
    // Its header says MPa; the statistics' own "E-MOD" of an EN 826 curve is in kPa.
    if (key == QLatin1String("E-MOD"))
        return QStringLiteral("E-MOD_MPA");
    // Example: with no style list, "X-max" becomes "W-MAX_S" and its header "Xmax, mm"; under
    // Tensile it stays "X-max" and the header is the bottom axis title plus Label1's text.
    if (listItemsForStyle(FReportStyle).isEmpty()) {
        if (key == QLatin1String("X-max"))
            return QStringLiteral("W-MAX_S");
        if (key == QLatin1String("X-break"))
            return QStringLiteral("W-BREAK_S");
    }
    return key;
}

QString TfrmReport::columnHeader(const QString& key) const
{
    // The fixed N and mm headers of the statistics-file keys are tried before the axis-based ones,
    // so they win for the initial items.
    const QString fromStats = statsKey(key);
    if (fromStats == QLatin1String("F-MAX"))
        return tr("Fmax, N");
    if (fromStats == QLatin1String("W-MAX_S"))
        return tr("Xmax, mm");
    if (fromStats == QLatin1String("F-BREAK_S"))
        return tr("Fbr, N");
    if (fromStats == QLatin1String("W-BREAK_S"))
        return tr("Xbr, mm");
    // Without a chart the axis titles are empty, leaving only the label text.
    ChartView* chart = FContext.Series ? FContext.Series->Chart() : nullptr;
    const QString left = chart ? chart->leftAxisTitle() : QString();
    const QString bottom = chart ? chart->bottomAxisTitle() : QString();
    if (key == kNone)
        return QStringLiteral(" ");
    if (key == QLatin1String("Name"))
        return FUi->Label6->text();
    if (key == QLatin1String("Y-max"))
        return left + FUi->Label1->text();
    if (key == QLatin1String("X-max"))
        return bottom + FUi->Label1->text();
    if (key == QLatin1String("Y-break"))
        return left + FUi->Label2->text();
    if (key == QLatin1String("X-break"))
        return bottom + FUi->Label2->text();
    if (key == QLatin1String("Time"))
        return FUi->Label3->text();
    if (key == QLatin1String("A-rup"))
        return FUi->Label8->text();
    if (key == QLatin1String("E-MOD"))
        return FUi->Label7->text();
    if (key == QLatin1String("E-MOD_GPA"))
        return FUi->Label5->text();
    if (key == QLatin1String("E-MOD_KSI"))
        return FUi->Label4->text();
    if (key == QLatin1String("Rm"))
        return QStringLiteral("Rm ,N/mm\u00b2");
    if (key == QLatin1String("R02"))
        return QStringLiteral("R0.2 ,N/mm\u00b2");
    if (key == QLatin1String("LEN"))
        return QStringLiteral("L, mm");
    if (key == QLatin1String("WDTH"))
        return QStringLiteral("W, mm");
    if (key == QLatin1String("THK"))
        return QStringLiteral("T, mm");
    if (key == QLatin1String("DIA"))
        return QStringLiteral("d, mm");
    if (key == QLatin1String("CS"))
        return QStringLiteral("CS, mm\u00b2");
    return QString();
}

QVariant TfrmReport::cellValue(int column, int record) const
{
    const QString key = columnList(column)->currentText();
    if (key == kNone)
        return QStringLiteral(" ");
    if (key == QLatin1String("Time")) {
        const TLineSeriesEXT* curve = tickedCurve(record);
        if (!curve || curve->PointsCount() == 0)
            return QString();
        // The last point's time with "%4.0f": 12.6 prints as "  13".
        return formatPrintfNumber(curve->GetTimeValue(curve->PointsCount() - 1), QStringLiteral("%4.0f"));
    }
    TSTats* s = stats();
    // One record per ticked curve; the record number is the statistics query's second argument,
    // e.g. record 2 asks for "2".
    return s ? s->EncodeStatsQRY(statsKey(key), QString::number(record)).toString() : QString();
}

QColor TfrmReport::cellColor(int column, int record) const
{
    const QString key = columnList(column)->currentText();
    TSTats* s = stats();
    // None and Time have no statistic value and so no colour; an invalid QColor is returned.
    if (!s || key == kNone || key == QLatin1String("Time"))
        return QColor();
    // The lookup takes the key in upper case, e.g. "Rm" as "RM".
    const TStatValue* v = s->GetParamValueByName(statsKey(key).toUpper(), record);
    return v ? v->Color : QColor();
}

QString TfrmReport::timeStatistic(const QString& stat) const
{
    // The statistics of the times the column shows; none shown, nothing to summarise.
    std::vector<double> times;
    // The loop stops at the first nullptr from tickedCurve; curves without points add no time.
    for (int n = 0; TLineSeriesEXT* curve = tickedCurve(n); ++n)
        if (curve->PointsCount() > 0)
            times.push_back(curve->GetTimeValue(curve->PointsCount() - 1));
    if (times.empty())
        return QString();
    double value = 0.0;
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    if (stat == QLatin1String("MAX"))
        value = *std::max_element(times.begin(), times.end());
    else if (stat == QLatin1String("MIN"))
        value = *std::min_element(times.begin(), times.end());
    else if (stat == QLatin1String("MEAN"))
        value = mean;
    else if (times.size() > 1) {
        double sum = 0.0;
        for (double t : times)
            sum += (t - mean) * (t - mean);
        value = std::sqrt(sum / double(times.size() - 1));
    }
    return formatPrintfNumber(value, QStringLiteral("%4.0f"));
}

QVariant TfrmReport::summaryValue(int column, int record) const
{
    const QString key = columnList(column)->currentText();
    if (key == kNone)
        return 0;
    // Summary records index FStatArry, which prepareReport fills; any other record prints empty.
    if (record < 0 || record >= FStatArry.size())
        return QString();
    // "StdDev" becomes "STDDEV", the word timeStatistic and the statistics query compare.
    const QString stat = FStatArry.at(record).toUpper();
    if (key == QLatin1String("Time"))
        return timeStatistic(stat);
    TSTats* s = stats();
    return s ? s->EncodeStatsQRY(statsKey(key), stat).toString() : QString();
}

QString TfrmReport::sampleSize(double value, bool withUnit) const
{
    const TLineSeriesEXT* first = tickedCurve(0);
    // A damaged file can carry a size that is no number: it prints empty.
    if (!first || !std::isfinite(value))
        return QString();
    const TSample& sample = *first->InfoCenter()->Sample();
    // At most 8 significant digits, as many decimals as the sample's precision.
    const int intDigits = std::abs(value) >= 1.0 ? int(std::floor(std::log10(std::abs(value)))) + 1 : 1;
    const int decimals = std::clamp(std::min(sample.Precision(), 8 - intDigits), 0, 15);
    QString text = DisplayFixed(value, decimals);
    // The cross section passes false and prints without a unit.
    if (withUnit)
        text += QLatin1Char(' ') + sampleLengthUnit(sample);
    return text;
}

void TfrmReport::setDataSets()
{
    ReportLayout& layout = FPrinting.layout();
    // The per-curve data set has one record per ticked curve.
    auto ticked = [this] { return FContext.Series ? FContext.Series->ActiveSeriesCount() : 0; };

    // Each data set pairs a record count with a field lookup called with field name and record;
    // this one has a single record, dialog fields first, then the first ticked curve's material
    // and start time.
    layout.setDataSet(QStringLiteral("GeneralData"),
                      {[] { return 1; }, [this](const QString& field, int) -> QVariant {
                           if (field == QLatin1String("REPORTNUMBER"))
                               return FUi->eRepNumber->text();
                           if (field == QLatin1String("CUSTOMER"))
                               return FUi->ECustomer->text();
                           if (field == QLatin1String("PART"))
                               return FUi->EPartNo->text();
                           if (field == QLatin1String("ORDER"))
                               return FUi->EOrderNo->text();
                           if (field == QLatin1String("TESTER"))
                               return FUi->ETester->text();
                           if (field == QLatin1String("METHOD"))
                               return FUi->EMethod->text();
                           const TLineSeriesEXT* first = tickedCurve(0);
                           if (!first)
                               return QVariant();
                           if (field == QLatin1String("MATERIAL"))
                               return first->InfoCenter()->Sample()->Material();
                           if (field == QLatin1String("DATE"))
                               return first->InfoCenter()->TestingSettings()->StartTime();
                           return QVariant();
                       }});

    layout.setDataSet(QStringLiteral("SheetTitles"),
                      {[] { return 1; }, [this](const QString& field, int) -> QVariant {
                           if (!field.startsWith(QLatin1String("Col")))
                               return QVariant();
                           // "Col3" gives 3 and the header of column 3's key; numbers outside 1 to
                           // 6 give an empty text.
                           const int c = field.mid(3).toInt();
                           return c >= 1 && c <= 6 ? columnHeader(columnList(c)->currentText()) : QString();
                       }});

    layout.setDataSet(QStringLiteral("SSeriesData"),
                      {ticked, [this](const QString& field, int record) -> QVariant {
                           // "SCol4" addresses column 4 for the given curve record; other names
                           // give no value.
                           const int c = field.startsWith(QLatin1String("SCol")) ? field.mid(4).toInt() : 0;
                           return c >= 1 && c <= 6 ? cellValue(c, record) : QVariant();
                       }});

    layout.setDataSet(QStringLiteral("ZSummary"),
                      {[this] { return int(FStatArry.size()); },
                       [this](const QString& field, int record) -> QVariant {
                           const int c = field.startsWith(QLatin1String("Col")) ? field.mid(3).toInt() : 0;
                           return c >= 1 && c <= 6 ? summaryValue(c, record) : QVariant();
                       }});

    layout.setDataSet(QStringLiteral("ZSample"),
                      {[] { return 1; }, [this](const QString& field, int) -> QVariant {
                           const TLineSeriesEXT* first = tickedCurve(0);
                           if (!first)
                               return QVariant();
                           const TSample& s = *first->InfoCenter()->Sample();
                           if (field == QLatin1String("SLength"))
                               return sampleSize(s.Length(), true);
                           if (field == QLatin1String("SWidth"))
                               return sampleSize(s.Width(), true);
                           if (field == QLatin1String("SThickness"))
                               return sampleSize(s.Thickness(), true);
                           if (field == QLatin1String("SDiameter"))
                               return sampleSize(s.Diameter(), true);
                           if (field == QLatin1String("SCrossSection"))
                               return sampleSize(s.Area(), false);
                           if (field == QLatin1String("SMaterial"))
                               return s.Material();
                           return QVariant();
                       }});

    layout.setDataSet(QStringLiteral("ZSettings"),
                      {[] { return 1; }, [this](const QString& field, int) -> QVariant {
                           const TLineSeriesEXT* first = tickedCurve(0);
                           if (!first)
                               return QVariant();
                           return testingSettingsReportValue(*first, field);
                       }});

    // The curve's colour for its own values.
    for (int c = 1; c <= 6; ++c)
        if (ReportObject* cell = layout.object(QStringLiteral("SCol%1").arg(c)))
            cell->colorFor = [this, c](int record) { return cellColor(c, record); };
}

void TfrmReport::applyVisibility()
{
    ReportLayout& layout = FPrinting.layout();
    const QStringList keys = columnKeys();
    // With all six columns None, the column header and per-curve bands are hidden; otherwise each
    // column's title, cell and summary objects follow its own key.
    const bool anyColumn = std::any_of(keys.begin(), keys.end(), [](const QString& k) { return k != kNone; });
    layout.band(QStringLiteral("MasterData1"))->visible = anyColumn;
    layout.band(QStringLiteral("Header1"))->visible = anyColumn;
    for (int c = 1; c <= 6; ++c) {
        const bool shown = keys.at(c - 1) != kNone;
        for (const QString& prefix : {QStringLiteral("Col"), QStringLiteral("SCol"), QStringLiteral("ZCol")})
            layout.object(prefix + QString::number(c))->visible = shown;
    }
    // The sample band follows the sample info box.
    layout.band(QStringLiteral("MasterData2"))->visible = FUi->SampleInfo1->isChecked();
}

bool TfrmReport::prepareReport(ReportDocument& doc, const QDateTime& now)
{
    TSeriesManagerExt* series = FContext.Series;
    ChartView* chart = series ? series->Chart() : nullptr;
    // No chart or no curves at all: nothing is prepared and nothing is previewed. Curves that
    // exist with none ticked still pass.
    if (!chart || series->SeriesCount() == 0)
        return false;
    // Statistics are refreshed before anything reads them while the document is prepared.
    if (TSTats* s = stats())
        s->update();
    FStatArry.clear();
    const QCheckBox* boxes[] = {FUi->StatMax, FUi->StatMin, FUi->StatMean, FUi->StatStdDev};
    // Example: Max and Mean ticked give FStatArry {"Max", "Mean"} and two summary rows, in box
    // order.
    for (int i = 0; i < 4; ++i)
        if (boxes[i]->isChecked())
            FStatArry << QString::fromLatin1(kStatWords[i]);
    // Visibility reads the column lists and the sample box as they are now.
    applyVisibility();
    // The logo and the chart picture are filled on the way.
    return FPrinting.prepare(doc, now);
}

void TfrmReport::show1Execute()
{
    ReportDocument doc;
    // A report that could not be prepared is not previewed.
    if (!prepareReport(doc))
        return;
    // An empty ShowPreview shows nothing.
    if (ShowPreview)
        ShowPreview(doc);
}
