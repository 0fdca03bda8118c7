#include "FontPixelSizes.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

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

void ApplyFontPixelSizes(QWidget& window) {
  ApplyFontPixelSize(window);
  for (QWidget* widget : window.findChildren<QWidget*>()) ApplyFontPixelSize(*widget);
}
