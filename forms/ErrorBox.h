#pragma once
// The application's error box: where an error raised while an event was
// handled is shown.

#include <QFontMetrics>
#include <QString>

namespace quillo {

// Shows message + "." with the stop icon and one OK button, captioned
// caption, in front of the active window; returns when it is closed. The
// message is shown whole as plain text, whatever it contains, word-wrapped
// at half the screen's width; only one too long for the screen's height
// loses its middle lines to "…", so the box always fits the screen.
void ShowErrorBox(const QString& caption, const QString& message);

// What the error box shows of message: line breaks as spaces, no direction
// controls, a NUL as its symbol, a format character or a mark that no letter
// carries as its code ("'5⟨U+0301⟩'"), the text running left to right.
QString ShownMessage(QString message);

// ShownMessage(message) in one line of width pixels in the font of metrics:
// a message too wide keeps its start and as much of its end as fits around
// "…". For a window that shows an error in a line of its own.
QString ShownMessage(QString message, const QFontMetrics& metrics, int width);

}  // namespace quillo
