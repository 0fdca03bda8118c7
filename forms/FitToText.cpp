/*
 * Grows the label from its current geometry, clips it to room, then shortens an unwrapped text
 * that is still too wide.
 */
#include "FitToText.h"

#include <QLabel>
#include <algorithm>

void FitToText(QLabel* label, const QRect& room) {
  label->ensurePolished();
  label->setToolTip({});
  QRect rect = label->geometry();
  if (label->wordWrap()) {
    rect.setHeight(std::max(rect.height(), label->heightForWidth(rect.width())));
  } else {
    const QSize needed = label->sizeHint();
    const int grow = std::max(0, needed.width() - rect.width());
    // An odd pixel goes to the right: growing by 5 adds 2 left and 3 right.
    const int growLeft = (label->alignment() & Qt::AlignHCenter) ? grow / 2 : 0;
    rect.adjust(-growLeft, 0, grow - growLeft, 0);
    rect.setHeight(std::max(rect.height(), needed.height()));
  }
  rect = rect.intersected(room);
  label->setGeometry(rect);
  if (!label->wordWrap() && label->sizeHint().width() > rect.width()) {
    // Must precede setText, which overwrites the full text.
    label->setToolTip(label->text());
    label->setText(label->fontMetrics().elidedText(label->text(), Qt::ElideRight, rect.width()));
  }
}
