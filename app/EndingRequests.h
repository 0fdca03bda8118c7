#pragma once
// Requests from outside to end the program, answered as the user's own
// Close would be: SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal,
// Ctrl+C) close the calculator window, so that its close step writes the
// profile and the program exits with code 0; a session manager's request to
// save the session writes the profile and leaves the program running. When
// the display connection breaks (the X server died), Qt's X11 platform ends
// the program at once with exit(1); the profile is written first.
//
// The signal handler only write()s the signal's number to a pipe; a
// QSocketNotifier reads it in the event loop, where the window is closed.
// A signal that was ignored when the program started (nohup) stays ignored.
// The signals are watched from before the first window, so a signal that
// comes while a start-up error box is up ends that box and start-up goes on
// only to close the window; before this object exists they end the program
// as by default (there is nothing to save yet); once it is gone (the event
// loop is over) they are ignored.

#include <signal.h>

#include <QSocketNotifier>
#include <iterator>
#include <memory>

namespace quillo {

class TForm1;

class EndingRequests {
 public:
  // Watches the signals. At most one exists at a time.
  EndingRequests();
  ~EndingRequests();
  EndingRequests(const EndingRequests&) = delete;
  EndingRequests& operator=(const EndingRequests&) = delete;

  // From now on the requests close window, and the session manager's and a
  // broken display's save its profile. Call once, when the window is made;
  // window outlives this object.
  void Watch(TForm1& window);

  // Whether a signal asked the program to end: start-up then closes the
  // window instead of running the event loop.
  bool EndRequested() const { return endRequested_; }

 private:
  static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

  void End();

  TForm1* window_ = nullptr;
  bool endRequested_ = false;
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  bool installed_[std::size(kSignals)] = {};
};

}  // namespace quillo
