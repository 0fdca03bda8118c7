#pragma once
// The program's start-up, event loop and shutdown.

class QuilloApplication;

namespace quillo {

// In a Wayland session asks Qt for its X11 platform (XWayland), unless the
// user chose a platform in QT_QPA_PLATFORM: Wayland gives no client a way
// to keep its window on top or to place it. Call before the application
// object exists.
void PreferX11InWaylandSession();

// Reads the regional settings, shows the splash window, creates the
// windows, runs the event loop until the calculator window closes and
// returns the exit code, 0.
int RunQuillo(QuilloApplication& app);

}  // namespace quillo
