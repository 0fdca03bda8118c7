#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTextBoundaryFinder>

#include "ActivationSource.h"

namespace quillo {
namespace {

constexpr QChar kEllipsis(0x2026);
constexpr QChar kLeftToRightMark(0x200E);
constexpr QChar kSymbolForNull(0x2400);

// At most this many UTF-16 units of a message's start and as many of its
// end are shown: more than a line holds, and few enough that characters of
// no width (marks stacked on one letter) cost no more than any others.
constexpr qsizetype kMostShownUnits = 200;

enum class Side { Start, End };

// The longest start or end of text, in whole characters, no wider than
// width and no longer than kMostShownUnits.
QString FittingPart(const QString& text, const QFontMetrics& metrics, int width, Side side) {
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  if (side == Side::End) {
    characters.toEnd();
  }
  QString part;
  for (;;) {
    const qsizetype at =
        side == Side::Start ? characters.toNextBoundary() : characters.toPreviousBoundary();
    const qsizetype length = side == Side::Start ? at : text.size() - at;
    if (at < 0 || length > kMostShownUnits) {
      return part;
    }
    const QString longer = side == Side::Start ? text.left(at) : text.mid(at);
    if (metrics.horizontalAdvance(longer) > width) {
      return part;
    }
    part = longer;
  }
}

// What the box shows of message: no more than one line of width, however
// long the typed text it quotes. Line breaks show as spaces, as in the entry
// boxes. A wider or longer message keeps a little of its start and as much of its end,
// where the words after a quoted text are, as fits, with "…" for the middle;
// the whole text is still in the box it was typed into.
//
// The text runs left to right like its words, whatever a quoted text holds:
// it starts with a LEFT-TO-RIGHT MARK where its first letter is a
// right-to-left one, and direction embeddings, overrides and isolates are
// left out, since they would reach past the quoted text and turn the words
// after it round.
QString ShownMessage(QString message, const QFontMetrics& metrics, int width) {
  message.removeIf([](QChar c) {
    return (c >= QChar(0x202A) && c <= QChar(0x202E)) || (c >= QChar(0x2066) && c <= QChar(0x2069));
  });
  // A NUL would end the shown text early; its symbol stands in for it.
  message.replace(QChar(0), kSymbolForNull);
  for (const QChar lineBreak :
       {QChar('\n'), QChar('\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
    message.replace(lineBreak, ' ');
  }
  if (message.size() > 2 * kMostShownUnits || metrics.horizontalAdvance(message) > width) {
    const int room = width - metrics.horizontalAdvance(kEllipsis);
    const QString end = FittingPart(message, metrics, room * 3 / 4, Side::End);
    const QString start =
        FittingPart(message, metrics, room - metrics.horizontalAdvance(end), Side::Start);
    message = start + kEllipsis + end;
  }
  if (message.isRightToLeft()) {
    message.prepend(kLeftToRightMark);
  }
  return message;
}

}  // namespace

void ShowErrorBox(const QString& caption, const QString& message) {
  QMessageBox box(QMessageBox::Critical, caption, QString(), QMessageBox::Ok,
                  QApplication::activeWindow());
  MarkAsNoticeBox(box);
  box.setTextFormat(Qt::PlainText);
  box.setText(ShownMessage(message + '.', box.fontMetrics(),
                           box.screen()->availableGeometry().width() / 2));
  box.exec();
}

}  // namespace quillo
