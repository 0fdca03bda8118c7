#pragma once
// Ctrl+Tab and Ctrl+Shift+Tab move the focus through every box of a window,
// the read-only result boxes too, so that a keyboard user can select and
// copy a result. Tab and Enter keep moving between the entry boxes alone.

#include <QList>

class QKeyEvent;
class QLineEdit;

namespace quillo {

// Moves the focus to the box after (Ctrl+Tab) or before (Ctrl+Shift+Tab)
// the focused one in boxes, wrapping round, with the new box's text
// selected as Tab selects it; true when key was one of these.
bool MoveThroughEveryBox(const QKeyEvent& key, const QList<QLineEdit*>& boxes);

}  // namespace quillo
