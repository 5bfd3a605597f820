#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class Prompts;
class TSeriesManagerExt;
class TextCurvesExport;
struct TextExportChoice;

namespace Ui {
class TFrmExportToText2;
}

// "Export to Text": the user picks point values and statistics (two dual lists), the
// separators and the format, and writes every curve of the series, ticked or not, into one
// text or CSV file, or one file per curve into a folder. Shown modally by the main window.
class TFrmExportToText2 : public QDialog {
    Q_OBJECT
public:
    // Neither owned; both must outlive the window.
    TFrmExportToText2(const TSeriesManagerExt& series, Prompts& prompts, QWidget* parent = nullptr);
    ~TFrmExportToText2() override;

    Ui::TFrmExportToText2* ui() const { return FUi.get(); }

    // The file to write: filter (Qt form), proposed path, default suffix; empty when cancelled.
    std::function<QString(const QString& filter, const QString& proposed, const QString& suffix)>
        ChooseSaveFile;
    // The folder of the per-curve files; empty when cancelled.
    std::function<QString()> ChooseFolder;
    // Opens the written file, or the folder of the per-curve files, with the desktop's handler.
    std::function<void(const QString& path)> OpenPath;
    // The session identifier of the proposed name.
    std::function<QString()> SessionId;
    // The folder the file chooser starts in.
    std::function<QString()> StartFolder;
    // The time stamp of the per-curve file names.
    std::function<QDateTime()> Now;

    // What the controls hold now.
    TextExportChoice choice() const;

    void bExportClick();
    void bCloseClick();
    void eFileFormatSelect(int index);
    // The two writers' dialogs; each answers whether files were written.
    bool SaveToFileDia();
    bool SaveToFilesDia();

private:
    bool csv() const;

    const TSeriesManagerExt& FSeries;
    Prompts& FPrompts;
    std::unique_ptr<Ui::TFrmExportToText2> FUi;
};
