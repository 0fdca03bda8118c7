#pragma once
// The application's error box: where an error raised while an event was
// handled is shown.

#include <QString>

namespace quillo {

// Shows message + "." with the stop icon and one OK button, captioned
// caption, in front of the active window; returns when it is closed. The
// message is shown as plain text, whatever it contains; one wider than half
// the screen loses its middle to "…", so the box always fits the screen.
void ShowErrorBox(const QString& caption, const QString& message);

}  // namespace quillo
