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
#include "EmbeddedText.h"
#include "EntryBox.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "EveryBoxKeys.h"
#include "FontPixelSizes.h"
#include "KeepOnScreen.h"
#include "MessageLabel.h"
#include "QuilloApplication.h"
#include "RegionalZeros.h"
#include "Utf8Text.h"
#include "ui_Totalform.h"

namespace {

using quillo::Embedded;
using quillo::FromUtf8;

// Every line of the message line's text is shown: it is never elided.
constexpr int kEveryLine = std::numeric_limits<int>::max();

}  // namespace

TTotalForm::TTotalForm(const quillo::RegionalSettings& settings, QWidget* parent)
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
  quillo::KeepOnScreen(*this);
  designedLineHeight_ = ui->Label6->height();
  quillo::WriteRegionalZeros(settings_, {ui->Edit1});
  for (QLineEdit* box : {ui->Edit1, ui->Edit2}) {
    quillo::MakeEntryBox(*box);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, this,
            [this] { QuilloApplication::ReportErrors([this] { Edit1Change(); }); });
  }
  connect(ui->Button1, &QPushButton::clicked, this, &TTotalForm::Button1Click);
  connect(ui->Button2, &QPushButton::clicked, this, &QDialog::reject);
  Edit1Change();
}

TTotalForm::~TTotalForm() = default;

void TTotalForm::ShowWithRate(const QString& rate) {
  ui->Edit2->setText(rate);
  quillo::BringToFront(*this);
  ui->Edit1->setFocus(Qt::TabFocusReason);
  ui->Edit1->selectAll();
}

// Shared by both entry boxes: every change of either answers again.
void TTotalForm::Edit1Change() {
  exactAmount_.reset();
  ui->Edit3->clear();
  ui->Edit4->clear();
  QStringList lines;
  try {
    const quillo::AmountFromTotalAnswer answer = quillo::AmountFromTotal(
        ui->Edit1->text().toStdString(), ui->Edit2->text().toStdString(), settings_);
    if (answer.exact) {
      exactAmount_ = FromUtf8(answer.amount);
      ui->Edit3->setText(*exactAmount_);
      ui->Edit4->setText(FromUtf8(answer.tax));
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
  } catch (const quillo::Exception& error) {
    // As the error box would show it, in two lines' width at most.
    lines << quillo::ShownMessage(FromUtf8(error.Message()) + '.', ui->Label6->fontMetrics(),
                                  2 * ui->Label6->contentsRect().width());
  }
  // Broken between words where it can be and anywhere where a word is wider
  // than a line (a long typed text, an amount of many digits), so that no
  // part of it is cut off. LINE SEPARATORs join the lines, keeping them one
  // paragraph of one direction.
  QString wrapped = quillo::WrappedLines(lines.join('\n'), ui->Label6->font(),
                                         ui->Label6->contentsRect().width(), kEveryLine);
  ui->Label6->setText(wrapped.replace('\n', QChar::LineSeparator));
  FitMessageLine();
  // A screen reader in the Total box hears why there is no amount.
  ui->Edit1->setAccessibleDescription(lines.join(QChar::LineSeparator));
  ui->Button1->setEnabled(exactAmount_.has_value());
}

// The window ends below the boxes while the amount is exact: the message
// line, designed as a margin, grows, and the window with it, to show its
// text whole, and goes back to its designed height when the text is gone.
void TTotalForm::FitMessageLine() {
  const int needed =
      ui->Label6->text().isEmpty()
          ? designedLineHeight_
          : std::max(designedLineHeight_, ui->Label6->heightForWidth(ui->Label6->width()));
  const int grow = needed - ui->Label6->height();
  if (grow == 0) return;
  ui->Label6->resize(ui->Label6->width(), needed);
  setFixedHeight(height() + grow);
}

// The labels and buttons are designed for the English words. A translation
// that needs more room ("Base imponible", "&Übernehmen") widens them: the
// boxes and buttons beside a wider label move over, and the window grows by
// as much, so that no text is cut or runs under a box. The English window
// stays as designed.
void TTotalForm::FitTexts() {
  const std::initializer_list<QLabel*> labels = {ui->Label1, ui->Label2, ui->Label3, ui->Label4};
  const std::initializer_list<QPushButton*> buttons = {ui->Button1, ui->Button2};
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
  for (QWidget* moved :
       std::initializer_list<QWidget*>{ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4, ui->Label5}) {
    moved->move(moved->x() + labelGrow, moved->y());
  }
  for (QPushButton* button : buttons) {
    button->setGeometry(button->x() + labelGrow, button->y(), button->width() + buttonGrow,
                        button->height());
  }
  ui->Label6->resize(ui->Label6->width() + labelGrow + buttonGrow, ui->Label6->height());
  setFixedWidth(width() + labelGrow + buttonGrow);
}

bool TTotalForm::Edit1KeyPress(QObject* box, const QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    return false;
  }
  // Enter moves between the two entry boxes only, not on to the buttons.
  (box == ui->Edit1 ? ui->Edit2 : ui->Edit1)->setFocus(Qt::TabFocusReason);
  return true;
}

bool TTotalForm::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == ui->Edit1 || watched == ui->Edit2) && event->type() == QEvent::KeyPress) {
    return Edit1KeyPress(watched, static_cast<QKeyEvent*>(event));
  }
  return QDialog::eventFilter(watched, event);
}

void TTotalForm::keyPressEvent(QKeyEvent* event) {
  // The boxes pass these keys on to the window.
  if (quillo::MoveThroughEveryBox(*event, {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4})) return;
  QDialog::keyPressEvent(event);
}

void TTotalForm::Button1Click() {
  if (!exactAmount_) return;
  // Every change of either box answers again, so the amount is the one
  // for the rate shown now.
  const QString amount = *exactAmount_;
  const QString rate = ui->Edit2->text();
  accept();
  emit OnUse(amount, rate);
}
