#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TfrmSplashScreen;
}

// The start-up window: borderless, centred on the screen, "Please wait..." and a memo of
// start-up steps.
class TfrmSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSplashScreen(QWidget* parent = nullptr);
    ~TfrmSplashScreen() override;

    // Appends one line to the memo and paints it at once (the event loop is not running yet).
    void addMsq(const QString& text);
    QString Messages() const;

    // Shows the window centred on the screen and paints it at once.
    void showCentred();

private:
    std::unique_ptr<Ui::TfrmSplashScreen> FUi;
};
