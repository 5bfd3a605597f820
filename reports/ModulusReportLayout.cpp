/*
 * Builds the modulus evaluation report into a layout measured in millimetres. The bands are a page
 * header with logo, title and date, then a title band with the project texts from GeneralData, the
 * chart picture and two result texts. A column header band belongs to the per-curve data band, and
 * a footer holds a rule. Widths come from the page width less both margins, so right-hand objects
 * follow the page size. Captions keep their source text and carry a translation context, to be
 * translated when the report is prepared. Bracketed texts are fields filled from data sets.
 */
#include "reports/ModulusReportLayout.h"

#include "platform/report/ReportLayout.h"
#include "platform/report/ReportLayoutParts.h"

namespace {

QFont headingFont()
{
    // The same 10-point bold font as the other labels, underlined to mark a section heading.
    QFont font = reportFont(10, true);
    font.setUnderline(true);
    return font;
}

// A caption printed in the language of the moment the report is prepared in.
ReportObject caption(ReportObject o)
{
    // Only the context is set; the text stays untranslated in the layout.
    o.translationContext = "ModulusReportLayout";
    return o;
}

// A caption and its field on one row.
void addRow(ReportBand& band, const QString& name, double x, double y, const char* text, const QString& field)
{
    // Caption 25 mm wide at x, then the field 65 mm wide right after it, both 6 mm high; name
    // Customer with field CUSTOMER gives CustomerLabel and Customer, the latter showing
    // [GeneralData.CUSTOMER].
    band.add(caption(reportLabel(name + QStringLiteral("Label"), QRectF(x, y, 25, 6), QString::fromUtf8(text))));
    band.add(reportLabel(name, QRectF(x + 25, y, 65, 6), QStringLiteral("[GeneralData.%1]").arg(field)));
}

}  // namespace

void buildModulusReportLayout(ReportLayout& layout)
{
    // Printable width: an A4 page of 210 mm less 2 × 10 mm margins gives 190 mm.
    const double width = layout.pageSizeMm().width() - 2 * layout.marginMm();

    ReportBand& header = layout.addBand(QStringLiteral("PageHeader1"), ReportBandKind::PageHeader, 24);
    header.add(reportPicture(QStringLiteral("ULogo"), QRectF(0, 0, 40, 20)));
    QFont titleFont = reportFont(16, true);
    titleFont.setUnderline(true);
    // The title sits between the 40 mm logo and the 40 mm date box with 5 mm clear on each side,
    // spanning 45 mm to width − 45.
    header.add(caption(reportLabel(QStringLiteral("ReportCaption"), QRectF(45, 4, width - 90, 12),
                                   QStringLiteral(QT_TRANSLATE_NOOP("ModulusReportLayout", "REPORT")), titleFont,
                                   Qt::AlignCenter)));
    header.add(reportLabel(QStringLiteral("PageDate"), QRectF(width - 40, 4, 40, 8), QStringLiteral("[Date]"),
                           reportFont(9), Qt::AlignRight | Qt::AlignVCenter));
    // A 2 mm rule at 22 mm, inside the 24 mm band.
    header.add(reportRule(QStringLiteral("HeaderRule"), 22, width, 2));

    // Settings, chart and result texts: 7 + 3 rows of 6 + 7 + chart 114 + 2 + texts 44.
    ReportBand& title = layout.addBand(QStringLiteral("ReportTitle1"), ReportBandKind::ReportTitle, 196);
    title.add(caption(reportLabel(QStringLiteral("SettingsLabel"), QRectF(0, 0, 40, 7),
                                  QStringLiteral(QT_TRANSLATE_NOOP("ModulusReportLayout", "Settings:")), headingFont())));
    // Two columns of three rows 6 mm apart from 7 mm, left at 0 and right at 95 mm; a right row
    // ends at 95 + 25 + 65 = 185 mm.
    addRow(title, QStringLiteral("Customer"), 0, 7, QT_TRANSLATE_NOOP("ModulusReportLayout", "Customer: "), QStringLiteral("CUSTOMER"));
    addRow(title, QStringLiteral("Part"), 0, 13, QT_TRANSLATE_NOOP("ModulusReportLayout", "Part No: "), QStringLiteral("PART"));
    addRow(title, QStringLiteral("Order"), 0, 19, QT_TRANSLATE_NOOP("ModulusReportLayout", "Order No: "), QStringLiteral("ORDER"));
    addRow(title, QStringLiteral("Tester"), 95, 7, QT_TRANSLATE_NOOP("ModulusReportLayout", "Tester: "), QStringLiteral("TESTER"));
    addRow(title, QStringLiteral("Material"), 95, 13, QT_TRANSLATE_NOOP("ModulusReportLayout", "Material: "), QStringLiteral("MATERIAL"));
    addRow(title, QStringLiteral("Date"), 95, 19, QT_TRANSLATE_NOOP("ModulusReportLayout", "Date:"), QStringLiteral("DATE"));
    title.add(caption(reportLabel(QStringLiteral("ChartLabel"), QRectF(0, 26, 40, 7),
                                  QStringLiteral(QT_TRANSLATE_NOOP("ModulusReportLayout", "Chart:")), headingFont())));
    // Full-width chart from 34 mm, 114 mm high, so it ends at 148 mm, 2 mm above the result texts.
    title.add(reportPicture(QStringLiteral("ZPic"), QRectF(0, 34, width, 114)));
    // Two result texts side by side, 88 mm wide at 0 and 95 mm, from 150 mm and 44 mm high, ending
    // at 194 of the band's 196 mm.
    for (const auto& [name, x] : {std::pair{QStringLiteral("EResults"), 0.0}, std::pair{QStringLiteral("eResults2"), 95.0}}) {
        // Fixed pitch, so that the blanks of the labels keep their width.
        QFont fixed(QStringLiteral("DejaVu Sans Mono"));
        fixed.setPointSizeF(9);
        ReportObject results = reportLabel(name, QRectF(x, 150, 88, 44), QString(), fixed,
                                           Qt::AlignLeft | Qt::AlignTop);
        // Without wrapping, each line of a result text prints as one line.
        results.wordWrap = false;
        title.add(results);
    }

    ReportBand& columns = layout.addBand(QStringLiteral("Header1"), ReportBandKind::Header, 20);
    // Names MasterData1 as the band whose column heads these are.
    columns.headerOf = QStringLiteral("MasterData1");
    columns.add(caption(reportLabel(QStringLiteral("ResultsLabel"), QRectF(0, 0, 40, 7),
                                    QStringLiteral(QT_TRANSLATE_NOOP("ModulusReportLayout", "Results:")), headingFont())));
    const QFont bold = reportFont(9, true);
    // Each column gives its object name, x in mm, caption and unit line; E's unit is itself a
    // field, filled from GeneralData.UNITS.
    const struct {
        const char* name;
        double x;
        const char* caption;
        const char* unit;
    } heads[] = {{"Name", 0, QT_TRANSLATE_NOOP("ModulusReportLayout", "Name"), ""},
                 {"E", 60, "E,", "[GeneralData.UNITS]"},
                 {"R02", 100, "R0.2,", "MPa"},
                 {"L0", 140, "Lo,", "mm"}};
    for (const auto& h : heads) {
        const QString name = QString::fromLatin1(h.name);
        // Caption at 8 mm and unit at 14 mm, each 40 mm wide; the columns at 0, 60, 100 and 140 mm
        // therefore never overlap.
        ReportObject head = reportLabel(QStringLiteral("Head") + name, QRectF(h.x, 8, 40, 6),
                                        QString::fromUtf8(h.caption), bold);
        // The name column's title is a word; the others are symbols.
        columns.add(name == QLatin1String("Name") ? caption(head) : head);
        columns.add(reportLabel(QStringLiteral("Unit") + name, QRectF(h.x, 14, 40, 6),
                                QString::fromUtf8(h.unit), bold));
    }

    ReportBand& rows = layout.addBand(QStringLiteral("MasterData1"), ReportBandKind::MasterData, 7);
    rows.dataSet = QStringLiteral("SeriesData");
    for (const auto& h : heads) {
        const QString name = QString::fromLatin1(h.name);
        // Each data cell shows the SeriesData field named like its column, except Name, which
        // reads field N.
        ReportObject cell = reportLabel(QStringLiteral("Row") + name, QRectF(h.x, 0, 40, 7),
                                        QStringLiteral("[%1]").arg(name == QLatin1String("Name") ? QStringLiteral("N") : name));
        rows.add(cell);
    }

    ReportBand& footer = layout.addBand(QStringLiteral("PageFooter1"), ReportBandKind::PageFooter, 6);
    // A half-millimetre rule 1 mm into the 6 mm footer.
    footer.add(reportRule(QStringLiteral("FooterRule"), 1, width, 0.5));
}
