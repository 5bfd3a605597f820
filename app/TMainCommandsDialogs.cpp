// The default hooks: the program's own dialogs, modal on the owner widget.
#include "app/TMainCommands.h"

#include "app/FileDialogs.h"
#include "app/TAboutBox.h"
#include "app/TFileManager.h"
#include "app/TStartDialog.h"
#include "app/TTestManager.h"
#include "app/TfrmScaleCHRT.h"
#include "app/TfrmStopDia.h"
#include "machine/TFrmPortSelector.h"
#include "machine/TZPM_Machine.h"
#include "model/TSeriesManagerExt.h"
#include "platform/ChartView.h"

#include <QFileDialog>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QThread>

// Gives each display hook a modal default on FOwner; these are plain members, so a test can
// overwrite any of them afterwards.
void TMainCommands::installDefaultHooks()
{
    ShowStartDialog = [this](TProjectSettings& record) {
        // The sizes as the live window's sample shows them: they go back to it unconverted.
        int precision = FLink.EnglishUnits() ? 4 : 2;
        QString unit = FLink.EnglishUnits() ? QStringLiteral("inch") : QStringLiteral("mm");
        FTests.SampleSizeFormat(precision, unit);
        TStartDialog dialog(FOwner, record, FTests.TestType(), precision, unit);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The caller's record changes only on OK; on cancel it stays as it was.
        record = dialog.localSettings();
        return true;
    };
    ShowSaveRequest = [this] { FFiles.SaveFileDia(); };
    ShowComments = [this](QString& text) {
        TfrmStopDia dialog(FOwner);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        text = dialog.Text();
        return true;
    };
    ChooseCurveFiles = [this](const OpenCurvesRequest& request, int& filterIndex) {
        QFileDialog dialog(FOwner, request.Title, request.Folder);
        dialog.setFileMode(QFileDialog::ExistingFiles);
        dialog.setNameFilters(request.Filters);
        // An index outside 1..count leaves Qt's default filter selected.
        if (request.FilterIndex >= 1 && request.FilterIndex <= request.Filters.size())
            dialog.selectNameFilter(request.Filters.at(request.FilterIndex - 1));
        if (dialog.exec() != QDialog::Accepted)
            return QStringList();
        // indexOf gives -1 for an unknown filter, which clamps to 1; choosing the second filter
        // gives index 1, so filterIndex becomes 2.
        filterIndex = int(request.Filters.indexOf(dialog.selectedNameFilter())) + 1;
        if (filterIndex < 1)
            filterIndex = 1;
        return dialog.selectedFiles();
    };
    ChooseSaveFile = [this](const QString& title, const QString& folder, const QString& filter,
                            const QString& defaultSuffix) {
        // Without Qt's own overwrite question: the commands ask "Replace file?" themselves.
        return WidgetFileDialogs(FOwner).getSaveFileName(title, folder, filter, defaultSuffix);
    };
    ChooseOpenFile = [this](const QString& title, const QString& folder, const QString& filter) {
        return QFileDialog::getOpenFileName(FOwner, title, folder, filter);
    };
    ChoosePort = [this](QString& devName, qint32& baud) {
        TFrmPortSelector selector(FOwner, &FPrompts, FPortConfigFolder);
        const int result = selector.exec();
        // The abort result is checked first and means Disconnect, whatever else the selector
        // holds.
        if (result == TFrmPortSelector::AbortResult)
            return PortChoice::Disconnect;
        // Accepted without Reconnect counts as Cancel; devName and baud stay untouched.
        if (result != QDialog::Accepted || !selector.Reconnect())
            return PortChoice::Cancel;
        devName = selector.DevName();
        baud = selector.Baud();
        return PortChoice::Connect;
    };
    ShowAbout = [this] {
        TAboutBox box(&FLink, FOwner);
        box.exec();
    };
    ShowScaleDialog = [this] {
        if (ChartView* chart = FSeries.Chart()) {
            TfrmScaleCHRT dialog(chart, FOwner);
            dialog.exec();
        }
    };
    ShowChartPrintPreview = [this] {
        ChartView* chart = FSeries.Chart();
        if (!chart)
            return;
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        QPrintPreviewDialog preview(&printer, FOwner);
        // The preview is local to this call, so the slot fires only while preview.exec runs.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [chart](QPrinter* p) {
            QPainter painter(p);
            const QImage image = chart->renderImage();
            const QRect page = painter.viewport();
            // Fits the image into the page keeping its shape: a 1000x500 image on a 4000x3000 page
            // gets a 4000x2000 viewport at the page origin, and the window set to the image
            // rectangle maps image coordinates onto it.
            const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
            painter.setViewport(page.x(), page.y(), size.width(), size.height());
            painter.setWindow(image.rect());
            painter.drawImage(0, 0, image);
        });
        preview.exec();
    };
    // msleep blocks the thread without processing events, so the sync timer does not fire
    // meanwhile.
    Pause = [](int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); };
}
