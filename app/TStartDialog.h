#pragma once

#include "model/TProjectSettings.h"
#include "model/TTestType.h"

#include <QDialog>
#include <QString>
#include <memory>

class NumberEdit;
namespace Ui {
class TStartDialog;
}

// The project record before a test: part, order, method, tester, customer, note and the four
// sample sizes. OK (or Enter in any edit) takes the edits into the record; the caller reads
// localSettings() after OK. The sizes are shown with the sample's precision and unit, and only
// a size the user changed is written back, so an untouched value keeps every digit.
class TStartDialog : public QDialog {
    Q_OBJECT
public:
    // CreateByData: on a copy of record. liveType decides which sizes are shown and how they
    // are labelled; precision and unit are those of the live window's sample.
    TStartDialog(QWidget* owner, const TProjectSettings& record, TTestType liveType,
                 int precision = 2, const QString& unit = QStringLiteral("mm"));
    ~TStartDialog() override;

    const TProjectSettings& localSettings() const { return FlocalSettings; }

    void bOKClick();

private:
    struct SizeEdit {
        NumberEdit* edit;
        double TProjectSettings::*field;
        QString shown;  // the text as filled, to tell a change
    };

    std::unique_ptr<Ui::TStartDialog> FUi;
    TProjectSettings FlocalSettings;
    std::vector<SizeEdit> FSizes;
};
