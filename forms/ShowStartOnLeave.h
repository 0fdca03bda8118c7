#pragma once
// An entry box that the focus leaves for another control of its window shows
// the start of its text, so a long text is not read by its end alone (a
// long negative amount would look positive). A menu opening over the box,
// or another window becoming active, is no leaving: the box keeps its
// cursor and selection for the user's return.

class QLineEdit;

namespace quillo {

void ShowStartOnLeave(QLineEdit& box);

}  // namespace quillo
