#pragma once
// The application's error box: where an error raised while an event was
// handled is shown.

#include <QString>

namespace quillo {

// Shows message + "." with the stop icon and one OK button, captioned
// caption, in front of the active window; returns when it is closed. The
// message is shown whole as plain text, whatever it contains, word-wrapped
// at half the screen's width; only one too long for the screen's height
// loses its middle lines to "…", so the box always fits the screen.
void ShowErrorBox(const QString& caption, const QString& message);

}  // namespace quillo
