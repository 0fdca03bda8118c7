#pragma once
// Without a display Qt ends the program with a fatal message that blames the
// installation and aborts with a core dump. While a WindowSystemFailureReport
// lives, such a failure to start the window system instead ends the program
// with one line on standard error that says what is missing, for example
//   quillo: cannot connect to the X11 display ":7" named by DISPLAY (Quillo
//   needs an X11 session, or XWayland in a Wayland session)
// and exit code 1. Qt's other messages meanwhile are held back, so that a
// failure shows no more than that line, and passed on at End().

#include "CommandLine.h"

namespace quillo {

class WindowSystemFailureReport {
 public:
  // Starts holding Qt's messages. One report at a time.
  explicit WindowSystemFailureReport(const CommandLine& commandLine);
  // Ends the report as End() does.
  ~WindowSystemFailureReport();
  WindowSystemFailureReport(const WindowSystemFailureReport&) = delete;
  WindowSystemFailureReport& operator=(const WindowSystemFailureReport&) = delete;

  // Call once the application object exists: puts back the message handler
  // that was there before and hands it the held messages, in their order.
  void End();
};

// The fewest bits a pixel a screen needs for Quillo's windows: Qt's
// widgets crash painting on a PseudoColor (8-bit) X11 visual.
inline constexpr int kFewestBitsPerPixel = 15;

// Call once the application object exists. When a screen has fewer than
// kFewestBitsPerPixel, prints one line on standard error, for example
//   quillo: the X11 display ":7" named by DISPLAY has 8 bits a pixel;
//   Quillo needs at least 15 (thousands of colours)
// and returns true: the program then ends with exit code 1.
bool ReportShallowDisplay(const CommandLine& commandLine);

}  // namespace quillo
