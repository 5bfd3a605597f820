/*
 * A frameless splash window that collects start-up messages in a memo and paints itself at once,
 * so it updates before the event loop runs.
 */
#include "app/TfrmSplashScreen.h"

#include "ui_TfrmSplashScreen.h"

#include <QGuiApplication>
#include <QScreen>

TfrmSplashScreen::TfrmSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      FUi(std::make_unique<Ui::TfrmSplashScreen>())
{
    FUi->setupUi(this);
}

TfrmSplashScreen::~TfrmSplashScreen() = default;

void TfrmSplashScreen::addMsq(const QString& text)
{
    FUi->Memo1->appendPlainText(text);
    if (isVisible())
        repaint();
}

QString TfrmSplashScreen::Messages() const
{
    return FUi->Memo1->toPlainText();
}

void TfrmSplashScreen::showCentred()
{
    // Without a primary screen the window stays where it is but is still shown.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    repaint();
}
