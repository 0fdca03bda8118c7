#pragma once
// The message of the program's boxes (the error box and the message
// dialog): shown whole, in lines no wider than half the screen. The Amount
// from Total window breaks its message line into lines the same way.

#include <QString>

class QFont;
class QLabel;
class QRect;
class QWidget;

namespace quillo {

// text in lines no wider than width pixels in font, broken at each "\n",
// between words or, within a word longer than a line, between characters,
// and joined by "\n"; the white space at a break is left out. When there
// are more than maxLines lines (at least 3 are kept), the middle ones give
// way to one line "…", so the start and the end stay.
QString WrappedLines(const QString& text, const QFont& font, int width, int maxLines);

// Shows text as plain text in label, a child of box, wrapped at half the
// width of screenArea and with as many lines as box can show within the
// height of screenArea; the label is sized to the lines. Call once the rest
// of box is in place, so that what it takes beside the text is known.
void SetMessage(QLabel& label, const QWidget& box, const QString& text, const QRect& screenArea);

}  // namespace quillo
