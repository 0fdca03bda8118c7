#pragma once
// Requests from outside to end the program, answered as the user's own
// Close would be: SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal,
// Ctrl+C) close the calculator window, so that its close step writes the
// profile and the program exits with code 0; a session manager's request to
// save the session writes the profile and leaves the program running.
//
// The signal handler only write()s the signal's number to a pipe; a
// QSocketNotifier reads it in the event loop, where the window is closed.
// A signal that was ignored when the program started (nohup) stays ignored.
// Before this object exists the signals end the program as by default (there
// is nothing to save yet); once it is gone (the event loop is over) they are
// ignored.

#include <signal.h>

#include <QSocketNotifier>
#include <iterator>
#include <memory>

class TForm1;

namespace quillo {

class EndingRequests {
 public:
  // Watches the signals and the session manager for window. At most one
  // exists at a time; window outlives it.
  explicit EndingRequests(TForm1& window);
  ~EndingRequests();
  EndingRequests(const EndingRequests&) = delete;
  EndingRequests& operator=(const EndingRequests&) = delete;

 private:
  static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

  void CloseWindow();

  TForm1& window_;
  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  bool installed_[std::size(kSignals)] = {};
};

}  // namespace quillo
