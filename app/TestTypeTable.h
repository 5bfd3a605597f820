#pragma once

#include "model/ITestTypeSource.h"
#include "model/TTestType.h"

#include <QString>

#include <functional>
#include <vector>

class ITest;
struct ReportDocument;
class Prompts;
class QDialog;
class TSeriesManagerExt;
class TSoftwareOptions;

// What a test window reaches besides the machine link (which the test manager hands over
// through ITest). The main window fills it from its own objects; none is owned and each must
// outlive the windows.
struct TestWindowServices {
    // The one curve manager of the main chart; without it no curve is created.
    TSeriesManagerExt* Series = nullptr;
    // The options store: the settings lock ("SETTINGS_LOCK"). None: never locked.
    TSoftwareOptions* Options = nullptr;
    // Messages of the sample editor. None: message boxes.
    Prompts* Messages = nullptr;
    // The test manager's language extension ("EN", "FRA", "DEU", ...). None: "EN".
    std::function<QString()> Lang;
    // Shows the shared report configuration window modally with a report style ("Tensile").
    // None: printing does nothing.
    std::function<void(const QString& reportStyle)> ShowReport;
    // Shows a report a window prepared itself (WindowReport). None: the platform's preview.
    std::function<void(const ReportDocument& doc)> PreviewReport;
    // What a report's exports propose: the export folder and the session identifier, without
    // suffix. None: no proposal.
    std::function<QString()> ReportFileProposal;
    // The one handler called after a test data file was opened (its curves appended, before
    // the curve list is refreshed). Subscribing replaces the previous handler and answers a
    // token; unsubscribing with a token clears the handler only while it is still that
    // token's, so a closing window never removes the next window's. None: no calls.
    std::function<int(std::function<void()> handler)> SubscribeFileOpen;
    std::function<void(int token)> UnsubscribeFileOpen;
    // Runs a dialog of a window's own modally and answers its result. None: the dialog's
    // exec(). Tests answer in place of a user.
    std::function<int(QDialog& dialog)> RunDialog;
};

// One test type: everything the rest of the program knows about it. The texts are the
// untranslated ones, as the files and options keep them; the main window shows captions
// through QCoreApplication::translate with the context "TestTypes".
struct TestTypeRow {
    TTestType Type = kTensileTest;
    // The window's name of its test type (ITest::GetTestType, the default name of a saved
    // settings file).
    QString Name{};
    // The window's caption (its tab, the first item of its parameter summary).
    QString Caption{};
    // Names the window's default settings file "<name><lang>.ini"; mostly the caption.
    QString SettingsName{};
    // The session identifier's prefix ("Tensile_"): it names automatic saves and exports.
    QString SessionPrefix{};
    // The ribbon button of the "Method" page the type belongs to (the buttons appear in the
    // order of their first row); empty: no command selects the type.
    QString Button{};
    QString ButtonObjectName{};
    // Whether a click on the button itself selects this type (one row per button).
    bool OwnsButton = false;
    // The option that shows the button (on the owning row); empty: always shown.
    QString ButtonOption{};
    // The type's entry in the button's drop-down menu; empty: none.
    QString MenuItem{};
    // The option that shows the menu entry; empty: always shown.
    QString MenuItemOption{};
    // The style the shared report configuration window prints it in; empty: the window
    // prints a report of its own.
    QString ReportStyle{};
    // Whether the modulus evaluation window is offered for its curves.
    bool ModulusWindow = false;
    // Whose results the statistics' modulus and tensile keys show while the type is live.
    TStatsStandard StatsStandard = TStatsStandard::None;
    // Makes the type's window; none while its window is not built (its commands are shown
    // disabled). The caller owns the answer.
    std::function<ITest*(const TestTypeRow& row, const TestWindowServices& services)> Factory{};

    bool HasWindow() const { return bool(Factory); }
};

// The test types of the program, one row each. The program entry builds it (testtypes/) and
// hands it to the main window, which hands it on; nothing else lists test types.
class TestTypeTable {
public:
    TestTypeTable() = default;
    explicit TestTypeTable(std::vector<TestTypeRow> rows) : FRows(std::move(rows)) {}

    const std::vector<TestTypeRow>& Rows() const { return FRows; }
    std::vector<TestTypeRow>& Rows() { return FRows; }
    // The row of a type; none for a value no row has.
    const TestTypeRow* Find(TTestType type) const;
    bool HasWindow(TTestType type) const;
    // The ribbon buttons in order, each once.
    std::vector<QString> Buttons() const;
    // The rows with an entry in a button's menu, in order.
    std::vector<const TestTypeRow*> MenuRows(const QString& button) const;
    // The row whose type a click on the button selects; none for an unknown button.
    const TestTypeRow* ButtonRow(const QString& button) const;
    // Makes the window of a type; none without a row or a factory.
    ITest* CreateWindow(TTestType type, const TestWindowServices& services) const;

private:
    std::vector<TestTypeRow> FRows;
};
