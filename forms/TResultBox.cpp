#include "TResultBox.h"

#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "TextFit.h"

namespace quillo {
namespace {

// QLineEdit's own margins round its text, inside the style's contents rect.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;

// What QLineEdit needs to show text unscrolled: its width, one pixel for
// the cursor and room for glyphs that reach beyond their advance.
int LineEditWidth(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  const int leftBearing = std::max(0, -metrics.minLeftBearing());
  const int rightBearing = std::max(0, -metrics.minRightBearing());
  return metrics.horizontalAdvance(text) + 1 + 2 * leftBearing + rightBearing;
}

}  // namespace

TResultBox::TResultBox(QWidget* parent) : QLineEdit(parent), designedFont_(font()) {
  connect(this, &QLineEdit::textChanged, this, &TResultBox::Fit);
}

QString TResultBox::ShownText() const { return Shortened() ? shortened_ : text(); }

QRect TResultBox::TextRect() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  return contents.marginsRemoved(textMargins())
      .adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin, -kVerticalMargin);
}

void TResultBox::Fit() {
  const int designedSize = designedFont_.pixelSize() > 0 ? designedFont_.pixelSize()
                                                         : QFontInfo(designedFont_).pixelSize();
  const textfit::Fitted fitted = textfit::FitText(text(), TextRect().width(), designedSize,
                                                  std::min(kFloorPixelSize, designedSize),
                                                  [this](int pixelSize, const QString& part) {
                                                    QFont sized = designedFont_;
                                                    sized.setPixelSize(pixelSize);
                                                    return LineEditWidth(sized, part);
                                                  });
  QFont shownFont = designedFont_;
  if (fitted.pixelSize != designedSize) {
    shownFont.setPixelSize(fitted.pixelSize);
  }
  if (font() != shownFont) {
    fitting_ = true;
    setFont(shownFont);
    fitting_ = false;
  }
  shortened_ = fitted.shown == text() ? QString() : fitted.shown;
  setToolTip(shortened_.isEmpty() ? QString() : text());
  setAccessibleDescription(shortened_.isEmpty() ? QString() : text());
  update();
}

void TResultBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  // A font given from outside (the window's pixel sizes) is the one to fit
  // to; the box's own changes of size are not.
  if (event->type() == QEvent::FontChange && !fitting_) {
    designedFont_ = font();
    Fit();
  }
}

void TResultBox::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  Fit();
}

void TResultBox::paintEvent(QPaintEvent* event) {
  if (!Shortened()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const Qt::LayoutDirection direction =
      shortened_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  painter.setLayoutDirection(direction);
  const Qt::Alignment alignment =
      QStyle::visualAlignment(direction, this->alignment() & Qt::AlignHorizontal_Mask) |
      Qt::AlignVCenter;
  const QRect line = TextRect();
  if (hasSelectedText()) {
    painter.fillRect(painter.boundingRect(line, alignment, shortened_),
                     palette().brush(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::HighlightedText));
  } else {
    painter.setPen(palette().color(QPalette::Text));
  }
  painter.drawText(line, alignment, shortened_);
}

// A place in the shortened form is no place in the whole text: a press or
// a double click selects all of it, and dragging selects nothing more. The
// release copies the selection to the X selection, as for any text.
bool TResultBox::SelectedWholeByPress(const QMouseEvent* event) {
  if (!Shortened() || event->button() != Qt::LeftButton) {
    return false;
  }
  selectAll();
  return true;
}

void TResultBox::mousePressEvent(QMouseEvent* event) {
  if (!SelectedWholeByPress(event)) {
    QLineEdit::mousePressEvent(event);
  }
}

void TResultBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (!SelectedWholeByPress(event)) {
    QLineEdit::mouseDoubleClickEvent(event);
  }
}

void TResultBox::mouseMoveEvent(QMouseEvent* event) {
  if (!Shortened()) {
    QLineEdit::mouseMoveEvent(event);
  }
}

void TResultBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) && !hasSelectedText() && !copyText_.isEmpty()) {
    QGuiApplication::clipboard()->setText(copyText_);
    return;
  }
  QLineEdit::keyPressEvent(event);
  // Shift and an arrow would select a part that cannot be shown.
  if (Shortened() && hasSelectedText() && selectedText() != text()) {
    selectAll();
  }
}

}  // namespace quillo
