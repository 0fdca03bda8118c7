#include "FontPixelSizes.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace quillo {
namespace {

void ApplyFontPixelSize(QWidget& widget) {
  bool isNumber = false;
  const int pixels = widget.property("fontPixelSize").toInt(&isNumber);
  if (!isNumber || pixels <= 0) return;
  QFont font = widget.font();
  font.setPixelSize(pixels);
  widget.setFont(font);
}

}  // namespace

// The controls come first: a control that has a size of its own keeps it
// when the window's font changes, so its text is laid out once, in the
// font it shows, and no font engine is loaded for a size nothing shows.
void ApplyFontPixelSizes(QWidget& window) {
  for (QWidget* widget : window.findChildren<QWidget*>()) ApplyFontPixelSize(*widget);
  ApplyFontPixelSize(window);
}

}  // namespace quillo
