#include "MessageLabel.h"

#include <QFont>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>

#include "TextFit.h"

namespace quillo {
namespace {

using textfit::kEllipsis;
constexpr int kFewestKeptLines = 3;

// text in lines no wider than width, each "\n" starting a new line.
QStringList Lines(const QString& text, const QFont& font, int width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  QStringList lines;
  for (const QString& paragraph : text.split('\n')) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width);
      // The white space a line was broken at is not shown: the spaces that
      // end it, and a no-break space that starts it where a word longer than
      // a line was broken. A line of nothing else is left out. White space
      // that starts a paragraph (an indent) stays.
      QString shown = paragraph.mid(line.textStart(), line.textLength());
      const bool empty = shown.isEmpty();
      while (!shown.isEmpty() && shown.back().isSpace()) shown.chop(1);
      if (line.textStart() > 0) {
        while (!shown.isEmpty() && shown.front().isSpace()) shown.remove(0, 1);
      }
      if (empty || !shown.isEmpty()) lines << shown;
    }
    layout.endLayout();
  }
  return lines;
}

// The first count units of text, or one fewer where the cut would split a
// surrogate pair; the last ones likewise.
QString Start(const QString& text, qsizetype count) {
  return text.left(count > 0 && text.at(count - 1).isHighSurrogate() ? count - 1 : count);
}
QString End(const QString& text, qsizetype count) {
  const qsizetype from = text.size() - count;
  return text.mid(from < text.size() && text.at(from).isLowSurrogate() ? from + 1 : from);
}

}  // namespace

QString WrappedLines(const QString& text, const QFont& font, int width, int maxLines) {
  const qsizetype kept = std::max(maxLines, kFewestKeptLines);
  const qsizetype head = (kept - 1) / 2;
  const qsizetype tail = kept - 1 - head;
  const QStringList ellipsis{QString(kEllipsis)};
  // Only characters of no width put more characters on a line than it is
  // pixels wide. A text longer than the shown lines can hold has only its
  // two ends laid out: laying out a 150 000-character word whole takes
  // seconds.
  const qsizetype mostPerLine = std::max(width, 1);
  if (text.size() <= kept * mostPerLine) {
    const QStringList lines = Lines(text, font, width);
    if (lines.size() <= kept) return lines.join('\n');
    return (lines.first(head) + ellipsis + lines.last(tail)).join('\n');
  }
  const QStringList first = Lines(Start(text, head * mostPerLine), font, width);
  const QStringList last = Lines(End(text, tail * mostPerLine), font, width);
  return (first.first(std::min(head, first.size())) + ellipsis +
          last.last(std::min(tail, last.size())))
      .join('\n');
}

void SetMessage(QLabel& label, const QWidget& box, const QString& text, const QRect& screenArea) {
  label.setTextFormat(Qt::PlainText);
  label.setWordWrap(false);
  label.setText(QString());
  // What the box takes beside its text, its title bar included.
  const int besideText = box.sizeHint().height() - label.sizeHint().height() +
                         box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
  const int lineHeight = label.fontMetrics().lineSpacing();
  const int maxLines = (screenArea.height() - besideText) / lineHeight;
  label.setText(WrappedLines(text, label.font(), screenArea.width() / 2, maxLines));
  label.setFixedSize(label.sizeHint());
}

}  // namespace quillo
