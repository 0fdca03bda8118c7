#pragma once
// What every entry box of the program's windows shares: how long a text it
// takes, which keys type into it, and what it shows once left.

class QLineEdit;

namespace quillo {

// The longest text an entry box takes, in UTF-16 units.
inline constexpr int kLongestEntryText = 150'000;

// Makes box an entry box of the program:
// - An edit that would make its text longer than kLongestEntryText (a long
//   paste) is refused with a beep, and the box keeps the text it had.
//   Cutting the paste to fit instead could turn it into another number
//   ("1", many spaces, "x" would read as 1); longer texts would make every
//   keystroke and every caret blink shape them anew, for seconds.
// - A key pressed with Alt types nothing: Alt+letter is an access key, and
//   one whose control is disabled, or that no control has, must not put
//   its letter into the text.
// - When the focus leaves it for another control of its window, it shows
//   the start of its text, so a long text is not read by its end alone (a
//   long negative amount would look positive). A menu opening over the box,
//   or another window becoming active, is no leaving: the box keeps its
//   cursor and selection for the user's return.
void MakeEntryBox(QLineEdit& box);

}  // namespace quillo
