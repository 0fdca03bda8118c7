#pragma once
// The application's error box: where an error raised while an event was
// handled is shown.

#include <QFontMetrics>
#include <QString>

namespace quillo {

// Shows message + "." with the stop icon and one OK button, captioned
// caption, in front of the active window; returns when it is closed. The
// message is shown as plain text, whatever it contains; one wider than half
// the screen loses its middle to "…", so the box always fits the screen.
void ShowErrorBox(const QString& caption, const QString& message);

// What the error box shows of message in a line of width pixels, in the
// font of metrics: the same text for a message shown in a window's own line.
QString ShownMessage(QString message, const QFontMetrics& metrics, int width);

}  // namespace quillo
