/*
 * Steps the focus by index through boxes in the order given; another key or an empty list changes
 * nothing and returns false.
 */
#include "EveryBoxKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace quillo {

bool MoveThroughEveryBox(const QKeyEvent& key, const QList<QLineEdit*>& boxes) {
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  const bool forward = key.key() == Qt::Key_Tab && modifiers == Qt::ControlModifier;
  const bool back = (key.key() == Qt::Key_Backtab || key.key() == Qt::Key_Tab) &&
                    modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
  if ((!forward && !back) || boxes.isEmpty()) return false;
  const qsizetype at = boxes.indexOf(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
  const qsizetype count = boxes.size();
  // Going back adds count - 1, which keeps the remainder from turning negative: from 0 of 3, (0 +
  // 2) % 3 = 2. With the focus outside the list, both directions start at box 0.
  const qsizetype next = at < 0 ? 0 : (at + (forward ? 1 : count - 1)) % count;
  boxes[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  // Selected only now: leaving the Amount box may have put new results in.
  boxes[next]->selectAll();
  return true;
}

}  // namespace quillo
