#pragma once

#include "app/TSoftOptionsJSN.h"

#include <QString>
#include <functional>

class Prompts;
class TZPM_Machine;

// The program-wide options: one typed field per key of options.json, loaded once while the
// main window is built and written back once at shutdown. Nothing reaches the file before
// SaveOptions.
//
// How the main window uses it (the order matters):
//   1. TSoftwareOptions options;                 // defaults; creates the options folder
//   2. options.setMachineLink(&link);            // "AHWRETURN", "ASOFTRETURN", "V0" live there
//      options.OnSavingFormatChanged = [&](int f) { fileManager.setFileFormat(f); };
//      options.OnApplyTestType = [&](int t) {    // fired LAST by LoadSettings
//          testManager.setLang(options.Lang());
//          testManager.setTestType(t);           // creates and docks the first test window
//      };
//   3. options.LoadSettings(&prompts);           // every key, then OnApplyTestType
//   4. seriesManager.SetLineWeight(options.LineThk()); link port from USBport()/USBbaud() ...
// At shutdown copy in the values that live elsewhere, then save:
//      options.setTestType(testManager.TestType()); options.setLang(testManager.Lang());
//      options.setLineThk(<curve manager's line weight>);
//      when a port is open: options.setUSBport(link.USBDeviceName()); setUSBbaud(link.USBBoud());
//      options.SaveOptions(&prompts);
// "TESTTYPE" is applied after every other key is loaded, so the first test window already
// sees the stored jog speed, units, language and return flags.
class TSoftwareOptions {
public:
    // optionsFolder: where options.json lives; empty: the program's folder + "options".
    // programFolder: the base of the "reports" default; empty: the program's folder.
    // The options folder is created (with missing parents) when it does not exist.
    explicit TSoftwareOptions(const QString& optionsFolder = QString(),
                              const QString& programFolder = QString());

    // The options folder, ending in "/" (the curve manager keeps its "tmp/" below it).
    QString OptionsStorePath() const { return FOptionsStorePath; }
    QString FileName() const;

    // Loads options.json and fills every field, key by key, in the documented order; a key
    // missing from the file, or whose text does not convert to the key's type, takes its
    // default. Then: empty template paths become the program folder + "/reports", empty
    // "PathINI"/"PathSeries" the user's profile folder; last, OnApplyTestType with "TESTTYPE".
    // A file that cannot be read as an options file is reported through prompts (when
    // given), copied beside as options.json.bad, and the defaults are used.
    // Answers TSoftOptionsJSN::Loaded, Missing or Malformed.
    int LoadSettings(Prompts* prompts = nullptr);
    // Writes every field into the dictionary and saves options.json atomically (keys unknown
    // to the program are written back unchanged). A failure is reported through prompts
    // (when given) and answers false; the old file is then left whole.
    bool SaveOptions(Prompts* prompts = nullptr);

    // Keys without a field (the nine test-type switches): the stored value, or the default,
    // which is then added to the dictionary (and so written at shutdown).
    bool getOptionValue(const QString& name, bool defaultValue);
    bool getOptionValue(const QString& name, const char* defaultValue) = delete;
    QString getOptionText(const QString& name, const QString& defaultValue);

    TSoftOptionsJSN& JSON() { return FJSON; }

    // --- Collaborators ----------------------------------------------------------------
    // The machine link holds "AHWRETURN" (Autoreturn), "ASOFTRETURN" (SoftwareReturn) and
    // the jog speed "V0": loading and the setters write them into it, saving reads them from
    // it. Without a link the options keep them alone. Not owned.
    void setMachineLink(TZPM_Machine* link);
    TZPM_Machine* MachineLink() const { return FLink; }
    // Fired by the "SAVE_MODE" setter (also while loading): the file manager's file format.
    std::function<void(int)> OnSavingFormatChanged;
    // Fired once at the end of LoadSettings with "TESTTYPE": the owner switches the test
    // manager to it. Without a subscriber the value is only stored (TestType()).
    std::function<void(int)> OnApplyTestType;

    // --- Fields, one per key ----------------------------------------------------------
    int TestType() const { return FTestType; }                       // "TESTTYPE"
    void setTestType(int v) { FTestType = v; }
    int LineThk() const { return FLineThk; }                         // "LineThickness"
    void setLineThk(int v) { FLineThk = v; }
    int ForceValuePrecision() const { return FForceValuePrecision; } // "DISP"
    void setForceValuePrecision(int v) { FForceValuePrecision = v; }
    int DiplacementMode() const { return FDiplacementMode; }         // "SOURCE"
    void setDiplacementMode(int v) { FDiplacementMode = v; }
    int SavingMode() const { return FSavingMode; }                   // "SAVE_MODE"
    void SetSavingFormat(int v);
    void setSavingMode(int v) { SetSavingFormat(v); }
    QString USBport() const { return FUSBport; }                     // "COM"
    void setUSBport(const QString& v) { FUSBport = v; }
    int USBbaud() const { return FUSBbaud; }                         // "BAUD"
    void setUSBbaud(int v) { FUSBbaud = v; }
    QString UserLogoPath() const { return FUserLogoPath; }           // "LOGO"
    void setUserLogoPath(const QString& v) { FUserLogoPath = v; }
    bool ShowPropmtAtStart() const { return FShowPropmtAtStart; }    // "PROMPT"
    void setShowPropmtAtStart(bool v) { FShowPropmtAtStart = v; }
    bool LockTestingSettins() const { return FLockTestingSettins; }  // "SETTINGS_LOCK"
    void setLockTestingSettins(bool v) { FLockTestingSettins = v; }
    bool AutoSave() const { return FAutoSave; }                      // "AUTOSAVE"
    void setAutoSave(bool v) { FAutoSave = v; }
    QString AutosaveFolder() const { return fAutosaveFolder; }       // "AUTOSAVE_FOLDER"
    void setAutosaveFolder(const QString& v) { fAutosaveFolder = v; }
    QString ExportFolder() const { return fExportFolder; }           // "EXPORT_FOLDER"
    void setExportFolder(const QString& v) { fExportFolder = v; }
    bool Autoreturn() const;                                         // "AHWRETURN"
    void setAutoreturn(bool v);
    bool SoftwareReturn() const;                                     // "ASOFTRETURN"
    void setSoftwareReturn(bool v);
    bool HWTimer() const { return FHWTimer; }                        // "HWTIMER"
    void setHWTimer(bool v) { FHWTimer = v; }
    bool showFPS() const { return FshowFPS; }                        // "FPS"
    void setshowFPS(bool v) { FshowFPS = v; }
    bool ShowExcelOutput() const { return FShowExcelOutput; }        // "SHOWXLSOUTPUT"
    void setShowExcelOutput(bool v) { FShowExcelOutput = v; }
    bool ShowXLSReport() const { return FShowXLSReport; }            // "SHOWXLSREPORT"
    void setShowXLSReport(bool v) { FShowXLSReport = v; }
    bool ShowDOCXReport() const { return FShowDOCXReport; }          // "SHOWDOCXREPORT"
    void setShowDOCXReport(bool v) { FShowDOCXReport = v; }
    QString XLSXTemplatePath() const { return FXLSXTemplatePath; }   // "XLSREPORTTEMPLATEPATH"
    void setXLSXTemplatePath(const QString& v) { FXLSXTemplatePath = v; }
    QString DOCXTemplatePath() const { return FDOCXTemplatePath; }   // "DOCXREPORTTEMPLATEPATH"
    void setDOCXTemplatePath(const QString& v) { FDOCXTemplatePath = v; }
    QString XLSXOutPath() const { return FXLSXOutPath; }             // "XLSREPORTOUTPATH"
    void setXLSXOutPath(const QString& v) { FXLSXOutPath = v; }
    QString DOCXOutPath() const { return FDOCXOutPath; }             // "DOCXREPORTOUTPATH"
    void setDOCXOutPath(const QString& v) { FDOCXOutPath = v; }
    int ShortXLSreport() const { return FShortXLSreport; }           // "SHRTXLS"
    void setShortXLSreport(int v) { FShortXLSreport = v; }
    bool showShortXLSReport() const { return FshowShortXLSReport; }  // "SHRTXLSSHOW"
    void setshowShortXLSReport(bool v) { FshowShortXLSReport = v; }
    bool ShowLegend() const { return FShowLegend; }                  // "SHOWLEGEND"
    void setShowLegend(bool v) { FShowLegend = v; }
    int V0() const { return FV0; }                                   // "V0"
    void setV0(int v);
    int MaxCurvesCount() const { return FMaxCurvesCount; }           // "MaxCurvesCount"
    void setMaxCurvesCount(int v) { FMaxCurvesCount = v; }
    bool ShowStopDia() const { return FShowStopDia; }                // "StopDia"
    void setShowStopDia(bool v) { FShowStopDia = v; }
    QString Lang() const { return FLang; }                           // "Lang"
    void setLang(const QString& v) { FLang = v; }
    bool BlockAutoConnect() const { return FBlockAutoConnect; }      // "BlockAutoConnect"
    void setBlockAutoConnect(bool v) { FBlockAutoConnect = v; }
    double XRScale() const { return FXRScale; }                      // "RXlsScale"
    void setXRScale(double v) { FXRScale = v; }
    double DocScale() const { return FDocScale; }                    // "DocXScale"
    void setDocScale(double v) { FDocScale = v; }
    int StatsFileFmt() const { return FStatsFileFmt; }               // "StatsFileFmt"
    void setStatsFileFmt(int v) { FStatsFileFmt = v; }
    QString StatsDataSeparator() const { return FStatsDataSeparator; } // "StatsDataSeparator"
    void setStatsDataSeparator(const QString& v) { FStatsDataSeparator = v; }
    bool BlockStartIfNotInStartPos() const { return FBlockStartIfNotInStartPos; }
    void setBlockStartIfNotInStartPos(bool v) { FBlockStartIfNotInStartPos = v; }
    double StartPosWindow() const { return FStartPosWindow; }        // "StartPosWindow"
    void setStartPosWindow(double v) { FStartPosWindow = v; }
    QString PathINI() const { return FPathINI; }                     // "PathINI"
    void setPathINI(const QString& v) { FPathINI = v; }
    QString PathSeries() const { return FPathSeries; }               // "PathSeries"
    void setPathSeries(const QString& v) { FPathSeries = v; }

    // The nine keys that show test types in the main window.
    static const QStringList& TestTypeKeys();

    // Conversions used for every key: a text that is no value of the type gives false
    // (the caller then keeps the key's default). Booleans: "True"/"False" in any letter
    // case or a whole number (0 false); numbers: "." or "," as decimal separator.
    static bool TextToInt(const QString& text, int& out);
    static bool TextToBool(const QString& text, bool& out);
    static bool TextToDouble(const QString& text, double& out);
    // How the file holds values: "True"/"False"; numbers in the system locale.
    static QString BoolToText(bool v);
    static QString DoubleToText(double v);

private:
    struct Key;
    static const std::vector<Key>& Keys();
    void loadFields();
    void storeFields();

    TSoftOptionsJSN FJSON;
    QString FOptionsStorePath;
    QString FProgramFolder;
    TZPM_Machine* FLink = nullptr;
    bool FSaveBlocked = false;  // a damaged file could not be set aside: never overwrite it

    int FTestType = 0;
    int FLineThk = 1;
    int FForceValuePrecision = 1;
    int FDiplacementMode = 0;
    int FSavingMode = 0;
    QString FUSBport;
    int FUSBbaud = 1562500;
    QString FUserLogoPath;
    bool FShowPropmtAtStart = false;
    bool FLockTestingSettins = false;
    bool FAutoSave = false;
    QString fAutosaveFolder;
    QString fExportFolder;
    bool FAutoreturn = false;
    bool FSoftwareReturn = false;
    bool FHWTimer = false;
    bool FshowFPS = false;
    bool FShowExcelOutput = false;
    bool FShowXLSReport = false;
    bool FShowDOCXReport = false;
    QString FXLSXTemplatePath;
    QString FDOCXTemplatePath;
    QString FXLSXOutPath;
    QString FDOCXOutPath;
    int FShortXLSreport = 0;
    bool FshowShortXLSReport = false;
    bool FShowLegend = false;
    int FV0 = 300;
    int FMaxCurvesCount = 0;
    bool FShowStopDia = false;
    QString FLang = QStringLiteral("EN");
    bool FBlockAutoConnect = false;
    double FXRScale = 1;
    double FDocScale = 1;
    int FStatsFileFmt = 0;
    QString FStatsDataSeparator = QStringLiteral(";");
    bool FBlockStartIfNotInStartPos = false;
    double FStartPosWindow = 0.1;
    QString FPathINI;
    QString FPathSeries;
};
