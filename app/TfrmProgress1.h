#pragma once

#include <QDialog>
#include <memory>

class QProgressBar;
namespace Ui {
class TfrmProgress1;
}

// "[progress]": one bar for a long report run; its caller sets the caption to its step texts
// and the bar's position. The bar turns amber from 70 % and red from 90 %.
class TfrmProgress1 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProgress1(QWidget* parent = nullptr);
    ~TfrmProgress1() override;

    QProgressBar* PBar1() const;
    // The bar's colour for a position: green, amber from 70, red from 90.
    static QColor BarColor(int position);

private:
    void updateColor(int position);

    std::unique_ptr<Ui::TfrmProgress1> FUi;
};
