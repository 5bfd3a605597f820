// Items "modulus_tensile", "modulus_en826", "modulus_iso178": the modulus evaluation window's
// report on the synthetic curves of its tests, each on a curve manager of its own, with the
// limits entered through the window's limits dialog; the ISO 178 item also writes a picture
// of the window with its cursors and construction lines.
#include "GalleryItems.h"

#include "ModulusCurves.h"

#include "model/TLineSeriesEXT.h"
#include "model/TSeriesManagerExt.h"
#include "platform/report/ReportRenderer.h"
#include "platform/widgets/NumberEdit.h"
#include "platform/widgets/PlotChartView.h"
#include "reports/TScanForm.h"
#include "reports/TfrmLimitsInput.h"

#include <QDir>
#include <QSaveFile>

namespace {

// Puts the single curve into a manager of its own and opens the scan window on it, curve index 0,
// in the given mode. RunLimitsDialog then replaces the limits dialog, so bLimitsClick applies
// first and second as if they had been typed in. Returns an empty text when the PDF, and the
// picture if one was asked for, were written; otherwise the first error.
QString writeModulusReport(const QString& out, std::unique_ptr<TLineSeriesEXT> curve, TTestType mode,
                           const QString& first, const QString& second, const QString& name, bool picture)
{
    PlotChartView mainChart;
    TSeriesManagerExt series(&mainChart);
    series.AddSeries(std::move(curve), false);
    TScanForm::Context context;
    context.Series = &series;
    std::unique_ptr<TScanForm> form = TScanForm::create(context, series.getExtSeries(0), mode);
    if (!form)
        return QStringLiteral("the window did not open");
    // The hook fills Btn1 and Btn2 and accepts the dialog, and returning true reports it as
    // accepted. For the tensile item this enters 0.10 and 0.05.
    form->RunLimitsDialog = [&](TfrmLimitsInput& dialog) {
        dialog.Btn1()->setText(first);
        dialog.Btn2()->setText(second);
        dialog.accept();
        return true;
    };
    form->bLimitsClick();
    // The window is sized, shown and replotted before the report is prepared and before grab, so
    // both the report and the picture show the chart laid out at 1100 by 650.
    form->resize(1100, 650);
    form->show();
    form->chart()->replot();

    const QDir dir(out);
    ReportDocument doc;
    if (!form->prepareEvaluationReport(doc))
        return QStringLiteral("the report was not prepared");
    QString error = ReportRenderer::writePdf(doc, dir.filePath(name + QStringLiteral(".pdf")));
    // The picture is written only when the PDF succeeded; among the three items only
    // modulus_iso178 asks for it.
    if (error.isEmpty() && picture) {
        const QImage window = form->grab().toImage();
        QSaveFile file(dir.filePath(QStringLiteral("modulus_window.png")));
        // QSaveFile writes to a temporary file and commit replaces the target. A failure in open,
        // save or commit all give the same error.
        if (!file.open(QIODevice::WriteOnly) || !window.save(&file, "PNG") || !file.commit())
            error = QStringLiteral("Could not write modulus_window.png");
    }
    // The window is closed and destroyed before DeleteAll, because it was opened on curve 0 of
    // this manager.
    form->reject();
    form.reset();
    series.DeleteAll();
    return error;
}

GalleryItemRegistration tensile(QStringLiteral("modulus_tensile"), [](const QString& out, GalleryCurves&) {
    return writeModulusReport(out, modulusTensileCurve(), kTensileTest, QStringLiteral("0.10"),
                              QStringLiteral("0.05"), QStringLiteral("modulus_tensile"), false);
});
GalleryItemRegistration en826(QStringLiteral("modulus_en826"), [](const QString& out, GalleryCurves&) {
    return writeModulusReport(out, modulusEn826Curve(), kEN826, QStringLiteral("3"), QStringLiteral("5"),
                              QStringLiteral("modulus_en826"), false);
});
GalleryItemRegistration iso178(QStringLiteral("modulus_iso178"), [](const QString& out, GalleryCurves&) {
    return writeModulusReport(out, modulusFlexureCurve(), kISO178, QStringLiteral("0.5"), QStringLiteral("1.5"),
                              QStringLiteral("modulus_iso178"), true);
});

}  // namespace
