#include "Taxesform.h"

#include <QKeyEvent>
#include <QLabel>
#include <QStringList>
#include <limits>

#include "BringToFront.h"
#include "ErrorBox.h"
#include "Errors.h"
#include "FontPixelSizes.h"
#include "KeepOnScreen.h"
#include "MessageLabel.h"
#include "TResultBox.h"
#include "Utf8Text.h"
#include "ui_Taxesform.h"

namespace quillo {
namespace {

// Every line of the message line's text is shown: it is never elided.
constexpr int kEveryLine = std::numeric_limits<int>::max();

// An error as the error box would show it, in two lines' width of line at
// most, so that a long text that is no number cannot make the window
// taller than the screen.
QString ErrorLine(const Exception& error, const QLabel& line) {
  return ShownMessage(FromUtf8(error.Message()) + '.', line.fontMetrics(),
                      2 * line.contentsRect().width());
}

// A new label or box made like the designed one, offset down by dy.
template <typename Widget>
Widget* MadeLike(const Widget& designed, int dy) {
  auto* made = new Widget(designed.parentWidget());
  made->setGeometry(designed.geometry().translated(0, dy));
  made->setPalette(designed.palette());
  made->setFont(designed.font());
  made->setContextMenuPolicy(designed.contextMenuPolicy());
  made->setFocusPolicy(designed.focusPolicy());
  return made;
}

// text in label, shortened with "…" when too wide for it and then whole in
// its tooltip: a name or a rate can be of any length.
void ShowFitted(QLabel& label, const QString& text) {
  const int room = label.contentsRect().width();
  const bool fits = label.fontMetrics().horizontalAdvance(text) <= room;
  label.setText(fits ? text : label.fontMetrics().elidedText(text, Qt::ElideRight, room));
  label.setToolTip(fits ? QString() : text);
}

}  // namespace

TTaxesForm::TTaxesForm(const RegionalSettings& settings, QWidget* parent)
    // A dialog-type window is transient for its parent and so comes in front
    // of a top-most calculator.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TTaxesForm>()),
      settings_(settings) {
  setAttribute(Qt::WA_QuitOnClose, false);
  ui->setupUi(this);
  ApplyFontPixelSizes(*this);
  ui->LayerTax1->setReadOnly(true);
  designedLineHeight_ = ui->Label4->height();
  messageLineOffset_ = ui->Label4->y() - ui->Edit3->y();
  bottomMargin_ = height() - ui->Label4->geometry().bottom();
  lines_.push_back({ui->LayerName1, ui->LayerTax1, ui->LayerRate1});
  for (QLineEdit* box : {ui->Edit1, ui->Edit2}) {
    box->installEventFilter(this);
    // Qt's own limit would cut a long paste, which could leave a number
    // that was never typed.
    box->setMaxLength(std::numeric_limits<int>::max());
  }
  connect(ui->Edit1, &QLineEdit::textChanged, this, [this] {
    if (!writing_) Edit1Change();
  });
  connect(ui->Edit2, &QLineEdit::textChanged, this, [this] {
    if (!writing_) Edit2Change();
  });
  connect(ui->Button1, &QPushButton::clicked, this, &TTaxesForm::Button1Click);
  connect(ui->Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TTaxesForm::~TTaxesForm() = default;

void TTaxesForm::ShowWithLayers(const std::vector<TaxLayer>& layers, const QString& amount) {
  SetLayers(layers);
  writing_ = true;
  ui->Edit1->setText(amount);
  writing_ = false;
  Edit1Change();
  KeepOnScreen(*this);
  BringToFront(*this);
  ui->Edit1->setFocus(Qt::TabFocusReason);
  ui->Edit1->selectAll();
}

void TTaxesForm::SetLayers(const std::vector<TaxLayer>& layers) {
  layers_ = layers;
  const int pitch = ui->Edit2->y() - ui->Edit1->y();
  while (lines_.size() < layers.size()) {
    const LayerLine& designed = lines_.front();
    const int dy = pitch * static_cast<int>(lines_.size());
    const QString number = QString::number(lines_.size() + 1);
    auto* name = MadeLike(*designed.name, dy);
    auto* tax = MadeLike(*designed.tax, dy);
    auto* rate = MadeLike(*designed.rate, dy);
    name->setObjectName("LayerName" + number);
    tax->setObjectName("LayerTax" + number);
    rate->setObjectName("LayerRate" + number);
    tax->setReadOnly(true);
    lines_.push_back({name, tax, rate});
  }
  const QString decimalSeparator = FromUtf8(settings_.sDecimal);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const LayerLine& line = lines_[i];
    const bool used = i < layers.size();
    for (QWidget* part : {static_cast<QWidget*>(line.name), static_cast<QWidget*>(line.tax),
                          static_cast<QWidget*>(line.rate)}) {
      part->setVisible(used);
    }
    if (!used) continue;
    const TaxLayer& layer = layers[i];
    const QString name = FromUtf8(layer.name);
    QString rate = FromUtf8(layer.rate).replace('.', decimalSeparator);
    //: A tax rate in percent; "on total" when it is computed on the amount plus the taxes above.
    rate = layer.onTotal ? tr("%1 % on total").arg(rate) : tr("%1 %").arg(rate);
    ShowFitted(*line.name, name);
    ShowFitted(*line.rate, rate);
    line.tax->setAccessibleName(name.isEmpty() ? rate : name + ' ' + rate);
  }
  // The sum and the message line follow the last layer's line.
  const int sumTop = lines_.front().tax->y() + pitch * static_cast<int>(layers.size());
  ui->Label3->move(ui->Label3->x(), sumTop + (ui->Label3->y() - ui->Edit3->y()));
  ui->Edit3->move(ui->Edit3->x(), sumTop);
  ui->Label4->move(ui->Label4->x(), sumTop + messageLineOffset_);
}

// Every change of the amount shows its taxes and total.
void TTaxesForm::Edit1Change() {
  usableAmount_.reset();
  try {
    const LayeredTaxes taxes =
        ComputeLayeredTaxes(ui->Edit1->text().toStdString(), layers_, settings_);
    ShowTaxes(taxes);
    writing_ = true;
    ui->Edit2->setText(FromUtf8(taxes.total));
    writing_ = false;
    usableAmount_ = ui->Edit1->text();
    ShowMessage({});
  } catch (const Exception& error) {
    ClearTaxes();
    writing_ = true;
    ui->Edit2->clear();
    writing_ = false;
    ShowMessage({ErrorLine(error, *ui->Label4)});
  }
}

// Every change of the total finds the amount inside it.
void TTaxesForm::Edit2Change() {
  usableAmount_.reset();
  QStringList lines;
  try {
    const LayeredAmountAnswer answer =
        LayeredAmountFromTotal(ui->Edit2->text().toStdString(), layers_, settings_);
    writing_ = true;
    ui->Edit1->setText(answer.exact ? FromUtf8(answer.amount) : QString());
    writing_ = false;
    if (answer.exact) {
      usableAmount_ = FromUtf8(answer.amount);
      ShowTaxes(answer.taxes);
    } else {
      ClearTaxes();
      lines << tr("No amount gives %1.").arg(FromUtf8(answer.total));
      for (const auto& neighbour : {answer.below, answer.above}) {
        if (neighbour) {
          //: An amount and the total shown for it.
          lines << tr("%1 gives %2").arg(FromUtf8(neighbour->amount), FromUtf8(neighbour->total));
        }
      }
    }
  } catch (const Exception& error) {
    ClearTaxes();
    writing_ = true;
    ui->Edit1->clear();
    writing_ = false;
    lines << ErrorLine(error, *ui->Label4);
  }
  ShowMessage(lines);
}

void TTaxesForm::ShowTaxes(const LayeredTaxes& taxes) {
  for (std::size_t i = 0; i < taxes.taxes.size(); ++i) {
    lines_[i].tax->setText(FromUtf8(taxes.taxes[i]));
  }
  ui->Edit3->setText(FromUtf8(taxes.tax));
}

void TTaxesForm::ClearTaxes() {
  for (const LayerLine& line : lines_) line.tax->clear();
  ui->Edit3->clear();
}

void TTaxesForm::ShowMessage(const QStringList& lines) {
  // Broken between words where it can be and anywhere where a word is wider
  // than a line; LINE SEPARATORs keep the lines one paragraph.
  QString wrapped = WrappedLines(lines.join('\n'), ui->Label4->font(),
                                 ui->Label4->contentsRect().width(), kEveryLine);
  ui->Label4->setText(wrapped.replace('\n', QChar::LineSeparator));
  // The message line grows, and the window with it, when its text needs
  // more lines than designed, and goes back to its designed height.
  ui->Label4->resize(
      ui->Label4->width(),
      std::max(designedLineHeight_, ui->Label4->heightForWidth(ui->Label4->width())));
  setFixedHeight(ui->Label4->geometry().bottom() + bottomMargin_);
  // A screen reader in the Total box hears why there is no amount.
  ui->Edit2->setAccessibleDescription(lines.join(QChar::LineSeparator));
  ui->Button1->setEnabled(usableAmount_.has_value());
}

bool TTaxesForm::Edit1KeyPress(QObject* box, const QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    return false;
  }
  // Enter moves between the two entry boxes only, not on to the buttons.
  (box == ui->Edit1 ? ui->Edit2 : ui->Edit1)->setFocus(Qt::TabFocusReason);
  return true;
}

bool TTaxesForm::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == ui->Edit1 || watched == ui->Edit2) && event->type() == QEvent::KeyPress) {
    return Edit1KeyPress(watched, static_cast<QKeyEvent*>(event));
  }
  return QDialog::eventFilter(watched, event);
}

void TTaxesForm::Button1Click() {
  if (!usableAmount_) return;
  const QString amount = *usableAmount_;
  accept();
  emit OnUse(amount);
}

}  // namespace quillo
