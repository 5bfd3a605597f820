#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TfrmStopDia;
}

// "Comments" after a test: an empty memo; the caller takes Text() on OK.
class TfrmStopDia : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStopDia(QWidget* parent = nullptr);
    ~TfrmStopDia() override;

    QString Text() const;
    void setText(const QString& text);

private:
    std::unique_ptr<Ui::TfrmStopDia> FUi;
};
