#pragma once

#include "app/CurveEditorPresenter.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <memory>

class QLineEdit;

namespace Ui {
class TExtendedSeriesEditor;
}

// The curve parameter editor "Edit test parametrs" (forms/TExtendedSeriesEditor.ui): four
// pages shown as buttons ("Project", "Sample", "Statistics", "Options") over the record of
// one curve, and "Save", "Delete", "Close". Shown modally, centred on its owner; closing
// frees nothing but the dialog. Everything it does is CurveEditorPresenter's; the dialog only
// binds the controls to it, passing on only what the user really edited.
class TExtendedSeriesEditor : public QDialog {
    Q_OBJECT
public:
    enum Page { ProjectPage, SamplePage, StatisticsPage, OptionsPage };

    // None of the objects owned; all must outlive the dialog. curve may be none: the dialog
    // then opens empty.
    TExtendedSeriesEditor(TLineSeriesEXT* curve, TZPM_Machine& link, TTestManager& tests,
                          TSeriesManagerExt& series, Prompts& prompts, QWidget* owner = nullptr);
    ~TExtendedSeriesEditor() override;

    CurveEditorPresenter& presenter() { return FPresenter; }
    Ui::TExtendedSeriesEditor* ui() const { return FUi.get(); }
    void showPage(Page page);

    // The input dialog of the sample fields; by default NewValDia on this dialog. Tests
    // answer it headlessly.
    std::function<bool(const QString& title, QString& text)> AskNewValue;
    // The colour chooser; answers an invalid colour when cancelled. Default: the system's
    // colour dialog.
    std::function<QColor(const QColor& current)> ChooseColor;

    // The input dialog "new value": the title, one line of at most 10 characters prefilled
    // with text, "OK" and "Cancel", a question icon. True with the text on OK.
    static bool NewValDia(QWidget* parent, const QString& title, QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillData();
    void connectControls();
    void showSampleFields();
    void showColour();
    void UpdateSymbolsLeft();
    void Memo1Changed();
    void FILClickBtn(CurveEditorPresenter::SampleField field);
    void BSAVEClick();
    void BDELETEClick();
    void Button1Click();
    void ButtonColor1Click();
    QLineEdit* sampleEdit(CurveEditorPresenter::SampleField field) const;

    std::unique_ptr<Ui::TExtendedSeriesEditor> FUi;
    CurveEditorPresenter FPresenter;
    bool FCentred = false;
};
