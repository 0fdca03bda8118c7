#include "EndingRequests.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSessionManager>
#include <QThread>
#include <cerrno>
#include <cstdlib>

#include "Unit1.h"

namespace quillo {
namespace {

// The pipe's write end, for the handler; -1 while no EndingRequests exists.
volatile sig_atomic_t wakeFd = -1;

extern "C" void OnEndingSignal(int signal) {
  const int savedErrno = errno;
  const unsigned char number = static_cast<unsigned char>(signal);
  // A full pipe already holds a request; one is enough.
  [[maybe_unused]] const ssize_t written = write(wakeFd, &number, 1);
  errno = savedErrno;
}

// The watched window, for the exit handler; null while none is watched.
TForm1* windowToSaveAtExit = nullptr;

// Qt's X11 platform calls exit(1) from the event loop when the display
// connection breaks; nothing of the program's own runs after that but the
// exit handlers. The window and its boxes still exist then: only the main
// thread, which owns them, writes the profile.
extern "C" void SaveProfileAtExit() {
  if (windowToSaveAtExit == nullptr || QCoreApplication::instance() == nullptr ||
      QThread::currentThread() != QCoreApplication::instance()->thread()) {
    return;
  }
  TForm1* window = windowToSaveAtExit;
  windowToSaveAtExit = nullptr;
  window->SaveProfile();
}

}  // namespace

EndingRequests::EndingRequests() {
  // Without the pipe the signals keep their default action.
  if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeFd = pipe_[1];
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { End(); });

  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    struct sigaction current {};
    if (sigaction(kSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    installed_[i] = sigaction(kSignals[i], &action, nullptr) == 0;
  }
}

EndingRequests::~EndingRequests() {
  // The event loop is over and the program ending, its profile written: a
  // late signal (of a burst, say) must not turn exit code 0 into a kill, and
  // an exit now is the program's own.
  windowToSaveAtExit = nullptr;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    if (installed_[i]) sigaction(kSignals[i], &ignore, nullptr);
  }
  wakeFd = -1;
  notifier_.reset();
  for (const int fd : pipe_) {
    if (fd >= 0) close(fd);
  }
}

void EndingRequests::Watch(TForm1& window) {
  window_ = &window;
  QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, &window,
                   [&window](QSessionManager&) { window.SaveProfile(); });
  // An exit handler cannot be removed: one, registered once, serves every
  // watched window in turn.
  static const bool registered = std::atexit(SaveProfileAtExit) == 0;
  if (registered) windowToSaveAtExit = &window;
}

void EndingRequests::End() {
  // One request is enough: later signals find the program ending.
  notifier_->setEnabled(false);
  endRequested_ = true;
  // As the system menu's Close: the close step writes the profile, and the
  // main window's closing ends the event loop. Before the window is
  // watched, start-up closes it once made.
  if (window_ != nullptr) window_->close();
  // Also when a modal box (the About box, a notice, an error box of
  // start-up) runs an event loop of its own: every loop ends, and the
  // program exits with code 0.
  QCoreApplication::exit(0);
}

}  // namespace quillo
