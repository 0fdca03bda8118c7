#pragma once
// The message dialog: the program's own notices (not errors).

#include <QString>

namespace quillo {

// Sounds one beep, then shows text in a modal dialog captioned with the
// program file's name (no folder), word-wrapped to at most half the
// screen's width, with one "&OK" button and no icon, centred on the screen.
// Returns when it is closed. The text is shown as plain text.
void ShowNotice(const QString& text);

}  // namespace quillo
