#include "Fsplash.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "FontPixelSizes.h"
#include "ProgramPicture.h"
#include "ui_Fsplash.h"

namespace quillo {
namespace {

// The longest start-up waits for the splash window to be painted.
constexpr int kPaintWaitMs = 1000;

// The window manager is bypassed: the X server maps the window at once,
// with no round trip through a manager that would only frame and place a
// window which is frameless, placed by the program and gone a moment later.
constexpr Qt::WindowFlags kWindowFlags =
    Qt::SplashScreen | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint;

}  // namespace

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, kWindowFlags), ui(std::make_unique<Ui::TSplashForm>()) {
  ui->setupUi(this);
  ApplyFontPixelSizes(*this);
  ui->ProgramIcon->setPixmap(QPixmap::fromImage(ProgramPicture(32)));
}

TSplashForm::~TSplashForm() = default;

void TSplashForm::ShowPainted() {
  move(screen()->geometry().center() - rect().center());
  show();
  qApp->installEventFilter(this);
  // What is drawn into an X window shows only once the window is mapped; Qt
  // paints the window with all its controls when the server reports it
  // exposed. Until then only window system events are processed: no other
  // window of the program exists yet, and user input stays queued for the
  // calculator window.
  QTimer giveUp;
  giveUp.setSingleShot(true);
  giveUp.start(kPaintWaitMs);
  while (!painted_ && giveUp.isActive()) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                    QEventLoop::WaitForMoreEvents);
  }
}

void TSplashForm::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  painted_ = true;
}

bool TSplashForm::eventFilter(QObject* watched, QEvent* event) {
  // Bypassing the window manager, this window stays above every window that
  // is managed, a modal box too. A window is mapped after its show event,
  // so hiding here keeps the new window in view from its first moment.
  if (event->type() == QEvent::Show && watched != this && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    qApp->removeEventFilter(this);
    hide();
  }
  return false;
}

}  // namespace quillo
