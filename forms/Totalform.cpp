#include "Totalform.h"

#include <QKeyEvent>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <initializer_list>
#include <limits>

#include "AmountFromTotal.h"
#include "BringToFront.h"
#include "ConnectHandler.h"
#include "EmbeddedText.h"
#include "EntryBox.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "EveryBoxKeys.h"
#include "FontPixelSizes.h"
#include "KeepOnScreen.h"
#include "MessageLabel.h"
#include "RegionalZeros.h"
#include "Utf8Text.h"
#include "ui_Totalform.h"

namespace quillo {
namespace {

// Every line of the message line's text is shown: it is never elided.
constexpr int kEveryLine = std::numeric_limits<int>::max();

}  // namespace

TTotalForm::TTotalForm(const RegionalSettings& settings, QWidget* parent)
    // A dialog-type window is transient for its parent and so comes in front
    // of a top-most calculator.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TTotalForm>()),
      settings_(settings) {
  setAttribute(Qt::WA_QuitOnClose, false);
  ui->setupUi(this);
  ApplyFontPixelSizes(*this);
  FitTexts();
  KeepOnScreen(*this);
  designedLineHeight_ = ui->MessageLine->height();
  WriteRegionalZeros(settings_, {ui->TotalBox});
  for (QLineEdit* box : {ui->TotalBox, ui->RateBox}) {
    MakeEntryBox(*box);
    box->installEventFilter(this);
    ConnectHandler(box, &QLineEdit::textChanged, this, &TTotalForm::TotalBoxChange);
  }
  ConnectHandler(ui->UseButton, &QPushButton::clicked, this, &TTotalForm::UseButtonClick);
  ConnectHandler(ui->CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  TotalBoxChange();
}

TTotalForm::~TTotalForm() = default;

void TTotalForm::ShowWithRate(const QString& rate) {
  SetEntryText(*ui->RateBox, rate);
  BringToFront(*this);
  ui->TotalBox->setFocus(Qt::TabFocusReason);
  ui->TotalBox->selectAll();
}

// Shared by both entry boxes: every change of either answers again.
void TTotalForm::TotalBoxChange() {
  exactAmount_.reset();
  ui->AmountBox->clear();
  ui->TaxBox->clear();
  QStringList lines;
  try {
    const AmountFromTotalAnswer answer =
        AmountFromTotal(ToUtf8(ui->TotalBox->text()), ToUtf8(ui->RateBox->text()), settings_);
    if (answer.exact) {
      exactAmount_ = FromUtf8(answer.amount);
      ui->AmountBox->setText(*exactAmount_);
      ui->TaxBox->setText(FromUtf8(answer.tax));
    } else {
      lines << tr("No amount gives %1.").arg(Embedded(FromUtf8(answer.total)));
      for (const auto& neighbour : {answer.below, answer.above}) {
        if (neighbour) {
          //: An amount and the total the calculator shows for it.
          lines << tr("%1 gives %2")
                       .arg(Embedded(FromUtf8(neighbour->amount)),
                            Embedded(FromUtf8(neighbour->total)));
        }
      }
    }
  } catch (const Exception& error) {
    // As the error box would show it, in two lines' width at most.
    lines << ShownMessage(FromUtf8(error.Message()) + '.', ui->MessageLine->fontMetrics(),
                          2 * ui->MessageLine->contentsRect().width());
  }
  // Broken between words where it can be and anywhere where a word is wider
  // than a line (a long typed text, an amount of many digits), so that no
  // part of it is cut off. LINE SEPARATORs join the lines, keeping them one
  // paragraph of one direction.
  QString wrapped = WrappedLines(lines.join('\n'), ui->MessageLine->font(),
                                 ui->MessageLine->contentsRect().width(), kEveryLine);
  ui->MessageLine->setText(wrapped.replace('\n', QChar::LineSeparator));
  FitMessageLine();
  // A screen reader in the Total box hears why there is no amount.
  ui->TotalBox->setAccessibleDescription(lines.join(QChar::LineSeparator));
  ui->UseButton->setEnabled(exactAmount_.has_value());
}

// The window ends below the boxes while the amount is exact: the message
// line, designed as a margin, grows, and the window with it, to show its
// text whole, and goes back to its designed height when the text is gone.
void TTotalForm::FitMessageLine() {
  const int needed = ui->MessageLine->text().isEmpty()
                         ? designedLineHeight_
                         : std::max(designedLineHeight_,
                                    ui->MessageLine->heightForWidth(ui->MessageLine->width()));
  const int grow = needed - ui->MessageLine->height();
  if (grow == 0) return;
  ui->MessageLine->resize(ui->MessageLine->width(), needed);
  setFixedHeight(height() + grow);
}

// The labels and buttons are designed for the English words. A translation
// that needs more room ("Base imponible", "&Übernehmen") widens them: the
// boxes and buttons beside a wider label move over, and the window grows by
// as much, so that no text is cut or runs under a box. The English window
// stays as designed.
void TTotalForm::FitTexts() {
  const std::initializer_list<QLabel*> labels = {ui->TotalLabel, ui->RateLabel, ui->AmountLabel,
                                                 ui->TaxLabel};
  const std::initializer_list<QPushButton*> buttons = {ui->UseButton, ui->CloseButton};
  int labelGrow = 0;
  for (const QLabel* label : labels) {
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    labelGrow = std::max(labelGrow, needed - label->contentsRect().width());
  }
  int buttonGrow = 0;
  for (const QPushButton* button : buttons) {
    QStyleOptionButton option;
    option.initFrom(button);
    const int room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
    const int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    buttonGrow = std::max(buttonGrow, needed - room);
  }
  if (labelGrow == 0 && buttonGrow == 0) return;
  for (QLabel* label : labels) label->resize(label->width() + labelGrow, label->height());
  for (QWidget* moved : std::initializer_list<QWidget*>{ui->TotalBox, ui->RateBox, ui->AmountBox,
                                                        ui->TaxBox, ui->PercentLabel}) {
    moved->move(moved->x() + labelGrow, moved->y());
  }
  for (QPushButton* button : buttons) {
    button->setGeometry(button->x() + labelGrow, button->y(), button->width() + buttonGrow,
                        button->height());
  }
  ui->MessageLine->resize(ui->MessageLine->width() + labelGrow + buttonGrow,
                          ui->MessageLine->height());
  setFixedWidth(width() + labelGrow + buttonGrow);
}

bool TTotalForm::EntryBoxKeyPress(QObject* box, const QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    return false;
  }
  // Enter moves between the two entry boxes only, not on to the buttons.
  (box == ui->TotalBox ? ui->RateBox : ui->TotalBox)->setFocus(Qt::TabFocusReason);
  return true;
}

bool TTotalForm::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == ui->TotalBox || watched == ui->RateBox) && event->type() == QEvent::KeyPress) {
    return EntryBoxKeyPress(watched, static_cast<QKeyEvent*>(event));
  }
  return QDialog::eventFilter(watched, event);
}

void TTotalForm::keyPressEvent(QKeyEvent* event) {
  // The boxes pass these keys on to the window.
  if (MoveThroughEveryBox(*event, {ui->TotalBox, ui->RateBox, ui->AmountBox, ui->TaxBox})) return;
  QDialog::keyPressEvent(event);
}

void TTotalForm::UseButtonClick() {
  if (!exactAmount_) return;
  // Every change of either box answers again, so the amount is the one
  // for the rate shown now.
  const QString amount = *exactAmount_;
  const QString rate = ui->RateBox->text();
  accept();
  emit OnUse(amount, rate);
}

}  // namespace quillo
