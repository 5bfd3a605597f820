/*
 * Fills a user's .xlsx template with the statistics of the ticked curves and saves the result to a
 * separate output file. ProcessReport refuses a missing template or an output that is the
 * template, then runs ParceTemplate and shows any message it returns. ParceTemplate makes three
 * passes over the template's cells: it repeats the first per-curve row once per ticked curve,
 * numbers the "#" markers, then replaces each bracketed placeholder with the value the statistics
 * decode, adding the chart picture at "[PIC]". Progress goes both to an optional window and to
 * OnProgress, and the output may be opened afterwards.
 */
#include "reports/TXLSXReport.h"

#include "app/TSoftwareOptions.h"
#include "app/TfrmProgress1.h"
#include "model/TSTats.h"
#include "model/TSeriesManagerExt.h"
#include "platform/ChartView.h"
#include "platform/Prompts.h"
#include "platform/XlsxTemplate.h"
#include "reports/OpenWithShell.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>

#include <memory>

namespace {

// The texts of this file, filed by lupdate under the context they are looked up in.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(TXLSXReport)
};

// Any text containing both brackets, in any order and anywhere, counts as a placeholder; callers
// pass the upper-cased cell text.
bool isPlaceholder(const QString& upper)
{
    return upper.contains(u'[') && upper.contains(u']');
}

}  // namespace

TXLSXReport::TXLSXReport(TSeriesManagerExt& series, const TSoftwareOptions& options, Prompts& prompts,
                         QWidget* parent)
    : OpenFile(OpenWithShell), FSeries(series), FOptions(options), FPrompts(prompts), FParent(parent)
{
    // The default picture is rendered from the manager's chart at the moment a "[PIC]" cell is
    // reached; with no chart the image is null, and ParceTemplate then fails with its picture
    // message.
    ChartPicture = [this] {
        ChartView* chart = FSeries.Chart();
        return chart ? chart->renderImage() : QImage();
    };
}

void TXLSXReport::ProcessReport()
{
    if (!QFileInfo::exists(FTemplateFile)) {
        FPrompts.inform(Tr::tr("Error"), Tr::tr("Error: File does not exists!"), PromptIcon::Error);
        return;
    }
    // The template is never written, also not when it is chosen as the output.
    const QFileInfo in(FTemplateFile);
    const QFileInfo out(FOutputFile);
    // The canonical comparison catches links and other spellings of the template's path; the
    // absolute comparison covers an output that does not exist yet, whose canonical path is empty.
    if (in.canonicalFilePath() == out.canonicalFilePath() ||
        in.absoluteFilePath() == out.absoluteFilePath()) {
        FPrompts.inform(Tr::tr("Error"), Tr::tr("The output file must not be the template."), PromptIcon::Error);
        return;
    }
    const QString error = ParceTemplate(FTemplateFile);
    if (!error.isEmpty())
        FPrompts.inform(Tr::tr("Error"), error, PromptIcon::Error);
}

QString TXLSXReport::ParceTemplate(const QString& fileName)
{
    // With no ticked curve nothing is opened or written, and the empty result counts as success.
    const int n = FSeries.ActiveSeriesCount();
    if (n == 0)
        return {};
    auto* stats = dynamic_cast<TSTats*>(FSeries.Stats());
    if (!stats)
        return Tr::tr("No statistics");

    std::unique_ptr<TfrmProgress1> progress;
    if (ShowProgressWindow) {
        progress = std::make_unique<TfrmProgress1>(FParent);
        progress->show();
    }
    // Events are processed without user input so the progress window repaints while the fill runs,
    // but the user cannot act on the application during it.
    auto step = [&](int bar, const QString& caption) {
        if (progress) {
            progress->PBar1()->setValue(bar);
            progress->setWindowTitle(caption);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        if (OnProgress)
            OnProgress(bar, caption);
    };

    XlsxTemplate book;
    step(0, Tr::tr("[starting data export...]"));
    QString error = book.open(fileName);
    if (!error.isEmpty())
        return error;
    step(10, Tr::tr("[read %1 template...]").arg(fileName));

    auto upperText = [&book](const XlsxTemplate::CellRef& c) {
        return book.isText(c.Row, c.Column) ? book.text(c.Row, c.Column).toUpper() : QString();
    };
    auto perCurve = [](const QString& upper) { return isPlaceholder(upper) && upper.contains(u'#'); };

    // Only the row of the first per-curve cell is repeated.
    int curveRow = 0;
    for (const XlsxTemplate::CellRef& c : book.cells())
        if (perCurve(upperText(c))) {
            curveRow = c.Row;
            break;
        }
    // For n ticked curves, n - 1 rows are inserted below curveRow and filled with copies of it;
    // for example, n = 3 with curveRow 5 gives rows 5, 6 and 7 with the same template text.
    if (curveRow > 0 && n > 1) {
        error = book.insertRowsBelow(curveRow, n - 1);
        if (!error.isEmpty())
            return error;
        for (int i = 1; i < n; ++i)
            book.copyRow(curveRow, curveRow + i);
    }
    step(20, Tr::tr("[insert new rows...]"));

    // The copies address ticked curves 0, 1, 2 ...; a "#" cell of any other row addresses
    // curve 0 and leaves the cells below it alone.
    for (const XlsxTemplate::CellRef& c : book.cells()) {
        if (!book.isText(c.Row, c.Column))
            continue;
        const QString text = book.text(c.Row, c.Column);
        if (!perCurve(text.toUpper()))
            continue;
        // A cell's offset from curveRow becomes its curve number; with curveRow 5, "[FMAX#]" in
        // row 7 becomes "[FMAX2]". When no per-curve row exists, curveRow is 0 and every "#"
        // becomes 0.
        if (c.Row >= curveRow && c.Row < curveRow + n && curveRow > 0) {
            QString number = text;
            book.writeText(c.Row, c.Column, number.replace(u'#', QString::number(c.Row - curveRow)));
        } else {
            QString zero = text;
            book.writeText(c.Row, c.Column, zero.replace(u'#', QStringLiteral("0")));
        }
    }
    step(30, Tr::tr("[replace rows...]"));

    step(40, Tr::tr("[place values...]"));
    const double scale = FOptions.XRScale();
    // This pass reads the cells again, after the numbering, so the decoded placeholders carry
    // their curve numbers; the variant's type decides whether a number, a date-time or text is
    // written.
    for (const XlsxTemplate::CellRef& c : book.cells()) {
        const QString upper = upperText(c);
        if (!isPlaceholder(upper))
            continue;
        QColor colour;
        const QVariant value = stats->DecodeParaString(upper, colour);
        switch (value.typeId()) {
        case QMetaType::Double:
        case QMetaType::Int:
        case QMetaType::LongLong:
            book.writeNumber(c.Row, c.Column, value.toDouble());
            break;
        case QMetaType::QDateTime:
            book.writeDateTime(c.Row, c.Column, value.toDateTime());
            break;
        default:
            book.writeText(c.Row, c.Column, value.toString());
        }
        // The "[PIC]" cell first receives its decoded value, then the image is anchored there. The
        // image goes through tmp.png in the manager's temporary folder (or the system's) and is
        // read back, scaled by the XRScale option; any failure returns before the save.
        if (upper == QLatin1String("[PIC]")) {
            const QImage picture = ChartPicture ? ChartPicture() : QImage();
            QString folder = FSeries.getTmpFolder();
            if (folder.isEmpty())
                folder = QDir::tempPath();
            const QString pictureFile = QDir(folder).filePath(QStringLiteral("tmp.png"));
            if (picture.isNull() || !picture.save(pictureFile, "PNG"))
                return Tr::tr("The chart picture cannot be written to %1").arg(QDir::toNativeSeparators(pictureFile));
            QFile png(pictureFile);
            if (!png.open(QIODevice::ReadOnly))
                return Tr::tr("The chart picture cannot be read from %1").arg(QDir::toNativeSeparators(pictureFile));
            error = book.addPicture(c.Row, c.Column, png.readAll(), 0, 0, scale);
            if (!error.isEmpty())
                return error;
        }
    }

    step(80, Tr::tr("[prepare file to save...]"));
    // The save is attempted only after every placeholder has been handled, so an earlier error
    // leaves no output written by this call.
    error = book.save(FOutputFile);
    if (!error.isEmpty())
        return error;
    step(100, Tr::tr("[ready!]"));
    // The progress window is closed before the output is opened; the file is opened only when the
    // SHOWXLSREPORT option is set.
    progress.reset();
    if (FOptions.ShowXLSReport() && OpenFile)
        OpenFile(FOutputFile);
    return {};
}
