#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class Prompts;
class QLabel;
class QTableWidget;
class TSample;
class ValueListTable;
namespace Ui {
class TfrmSampleEdit;
}

// The sample editor: the shape of a sample, its sizes and material. It works on a private
// copy of the caller's sample and writes it back on OK, only when the cross-section area is
// above 0. A committed cell (Enter, or leaving a cell that was edited) takes the values into
// the copy; OK takes an edit still open first, so a value typed without Enter counts.
// The shapes it offers, their size rows and pictures come from the profile table
// (model/SampleShapes.h); each entry of the shape list carries its sample type and item name.
class TfrmSampleEdit : public QDialog {
    Q_OBJECT
public:
    // CreateBySample: on the caller's sample (not owned; receives the result). prompts shows
    // the refusal of a non-positive area; none: a message box on this dialog.
    explicit TfrmSampleEdit(TSample* sample, Prompts* prompts = nullptr, QWidget* parent = nullptr);
    ~TfrmSampleEdit() override;

    // Shows a sample as rows of a value list ("Units", "Profile", its sizes, "Material", "S")
    // and its shape in picture. Nothing without a list or a sample.
    static void FillList(QTableWidget* list, const TSample* sample, QLabel* picture = nullptr);

    // Takes the value rows into the working copy.
    void ReadValues();

    // The working copy (for the caller's look before OK; tests).
    const TSample& WorkingSample() const { return *FSample; }
    ValueListTable* valueList() const;

private:
    void eShapeSelect(int index);
    void Button2Click();
    void cellCommitted();
    void takeValues();
    void fill();
    void refreshRows();
    void updateCrossSection();

    std::unique_ptr<Ui::TfrmSampleEdit> FUi;
    std::unique_ptr<TSample> FSample;
    TSample* FSampleInit;
    Prompts* FPrompts;
    std::unique_ptr<Prompts> FOwnPrompts;
    bool FWriting = false;  // rows are being written by the dialog, not the user
};
