#pragma once
// The program's start-up, event loop and shutdown.

#include <QByteArray>
#include <optional>

namespace quillo {

class QuilloApplication;

// In a Wayland session asks Qt for its X11 platform (XWayland), unless the
// user chose a platform in QT_QPA_PLATFORM: Wayland gives no client a way
// to keep its window on top or to place it. Call before the application
// object exists. Returns true when it set the variable: the programs Quillo
// starts should not inherit that choice (unset it once the application
// object has read it).
bool PreferX11InWaylandSession();

// Sets aside a QT_SCALE_FACTOR that is not a finite number from 1 to 8
// ("0.5" paints only a corner of the windows, "0", "-2" and "1e9" show
// none), with one line on standard error, for example
//   quillo: QT_SCALE_FACTOR "0.5" is ignored: the scale factor must be a number from 1 to 8
// Call before the application object exists. Returns the value set aside,
// for the programs Quillo starts (put it back once the application object
// has read the environment); nothing when the variable is unset, empty or
// usable.
std::optional<QByteArray> SetAsideUnusableScaleFactor();

// Installs the translations for the user's languages, reads the regional
// settings, shows the splash window, creates the windows, runs the event
// loop until the calculator window closes and returns the exit code, 0.
int RunQuillo(QuilloApplication& app);

}  // namespace quillo
