#pragma once
// The program's start-up, event loop and shutdown.

class QuilloApplication;

namespace quillo {

// In a Wayland session asks Qt for its X11 platform (XWayland), unless the
// user chose a platform in QT_QPA_PLATFORM: Wayland gives no client a way
// to keep its window on top or to place it. Call before the application
// object exists. Returns true when it set the variable: the programs Quillo
// starts should not inherit that choice (unset it once the application
// object has read it).
bool PreferX11InWaylandSession();

// Installs the translations for the user's languages, reads the regional
// settings, shows the splash window, creates the windows, runs the event
// loop until the calculator window closes and returns the exit code, 0.
int RunQuillo(QuilloApplication& app);

}  // namespace quillo
