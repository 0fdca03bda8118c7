#include "ErrorBox.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>

#include "ActivationSource.h"
#include "MessageLabel.h"
#include "TextFit.h"

namespace quillo {
namespace {

using textfit::kEllipsis;
using textfit::kLeftToRightMark;
constexpr QChar kSymbolForNull(0x2400);

// A character longer than this many UTF-16 units (a letter under a pile of
// combining marks) keeps only its first ones: they cover all that can be
// seen of it, and the rest would only cost time.
constexpr qsizetype kMostUnitsPerCharacter = 32;

// At most this many UTF-16 units of a message's start and as many of its
// end are shown in a line of its own: more than a line holds, and few
// enough that characters of no width (marks stacked on one letter) cost no
// more than any others.
constexpr qsizetype kMostShownUnitsInLine = 200;

QString WithShortCharacters(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  qsizetype start = 0;
  for (qsizetype end = characters.toNextBoundary(); end >= 0; end = characters.toNextBoundary()) {
    qsizetype length = std::min(end - start, kMostUnitsPerCharacter);
    // A cut never splits a surrogate pair.
    if (length < end - start && text.at(start + length - 1).isHighSurrogate()) --length;
    kept += QStringView(text).mid(start, length);
    start = end;
  }
  return kept;
}

// A format character (U+200B, U+00AD, U+2060...) shows nothing, and a
// combining mark shows nothing of its own where no letter carries it (at
// the start, on a digit, a space or a quote: '5' + U+0301 looks like '5').
// Each shows as its code instead, "⟨U+0301⟩", so that the quoted text is
// seen as it was typed; marks on letters, part of many a script, stay.
QString WithInvisibleCharactersNamed(const QString& text) {
  QString shown;
  shown.reserve(text.size());
  bool onLetter = false;
  for (const char32_t c : text.toUcs4()) {
    const QChar::Category category = QChar::category(c);
    const bool mark = category == QChar::Mark_NonSpacing ||
                      category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing;
    if (category == QChar::Other_Format || (mark && !onLetter)) {
      shown += QString("⟨U+%1⟩").arg(QString::number(c, 16).toUpper().rightJustified(4, '0'));
    } else {
      shown += QChar::fromUcs4(c);
    }
    if (!mark) onLetter = QChar::isLetter(c);
  }
  return shown;
}

// Has screen readers announce the box it watches as an alert when it is
// shown, as they do a system message box.
class AlertWhenShown final : public QObject {
 public:
  bool eventFilter(QObject* box, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      QAccessibleEvent alert(box, QAccessible::Alert);
      QAccessible::updateAccessibility(&alert);
    }
    return false;
  }
};

}  // namespace

// What the box shows of message. Line breaks show as spaces, as in the
// entry boxes, and the box breaks the lines itself.
//
// Characters that would show nothing are named (WithInvisibleCharactersNamed).
//
// The text runs left to right like its words, whatever a quoted text holds:
// it starts with a LEFT-TO-RIGHT MARK where its first letter is a
// right-to-left one, and direction embeddings, overrides and isolates are
// left out, since they would reach past the quoted text and turn the words
// after it round.
QString ShownMessage(QString message) {
  message.removeIf([](QChar c) {
    return (c >= QChar(0x202A) && c <= QChar(0x202E)) || (c >= QChar(0x2066) && c <= QChar(0x2069));
  });
  // A NUL would end the shown text early; its symbol stands in for it.
  message.replace(QChar(0), kSymbolForNull);
  for (const QChar lineBreak :
       {QChar('\n'), QChar('\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
    message.replace(lineBreak, ' ');
  }
  message = WithInvisibleCharactersNamed(WithShortCharacters(message));
  if (message.isRightToLeft()) {
    message.prepend(kLeftToRightMark);
  }
  return message;
}

QString ShownMessage(QString message, const QFontMetrics& metrics, int width) {
  message = ShownMessage(std::move(message));
  if (message.size() > 2 * kMostShownUnitsInLine || metrics.horizontalAdvance(message) > width) {
    const int room = width - metrics.horizontalAdvance(kEllipsis);
    const textfit::Width widthOf = [&](const QString& part) {
      return metrics.horizontalAdvance(part);
    };
    const QString end = textfit::FittingPart(message, widthOf, room * 3 / 4, textfit::Side::kEnd,
                                             kMostShownUnitsInLine);
    const QString start = textfit::FittingPart(message, widthOf, room - widthOf(end),
                                               textfit::Side::kStart, kMostShownUnitsInLine);
    message = start + kEllipsis + end;
  }
  return message;
}

void ShowErrorBox(const QString& caption, const QString& message) {
  // Parented to the active window so that it is transient for it, comes in
  // front of a top-most calculator window and opens centred over it.
  QDialog box(QApplication::activeWindow());
  MarkAsNoticeBox(box);
  box.setWindowTitle(caption);

  auto* icon = new QLabel(&box);
  icon->setObjectName("StopIcon");
  const int iconSide = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
  icon->setPixmap(
      box.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box).pixmap(iconSide));

  auto* text = new QLabel(&box);
  text->setObjectName("Message");

  // A standard button, so that Qt's translations name it in the user's
  // language.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
  buttons->setCenterButtons(true);
  QPushButton* okButton = buttons->button(QDialogButtonBox::Ok);
  okButton->setObjectName("OKButton");
  okButton->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

  auto* layout = new QGridLayout(&box);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(icon, 0, 0, Qt::AlignTop);
  layout->addWidget(text, 0, 1);
  layout->addWidget(buttons, 1, 0, 1, 2);

  SetMessage(*text, box, ShownMessage(message + '.'), box.screen()->availableGeometry());
  AlertWhenShown alert;
  box.installEventFilter(&alert);
  box.exec();
}

}  // namespace quillo
