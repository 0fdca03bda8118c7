#include "Fsplash.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "ui_Fsplash.h"

namespace {

// The longest start-up waits for the window system to map the splash window.
constexpr int kMapWaitMs = 1000;

}  // namespace

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint),
      ui(std::make_unique<Ui::TSplashForm>()) {
  ui->setupUi(this);
}

TSplashForm::~TSplashForm() = default;

void TSplashForm::ShowPainted() {
  move(screen()->geometry().center() - rect().center());
  show();
  // An X server shows what is drawn into a window only once the window
  // manager has mapped it, a round trip away. Until then only window system
  // events are processed: no other window of the program exists yet, and
  // user input stays queued for the calculator window.
  QTimer giveUp;
  giveUp.setSingleShot(true);
  giveUp.start(kMapWaitMs);
  while (!windowHandle()->isExposed() && giveUp.isActive()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::WaitForMoreEvents);
  }
  repaint();
}
