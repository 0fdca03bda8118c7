#include "Ratesform.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <algorithm>
#include <utility>

#include "BringToFront.h"
#include "FontPixelSizes.h"
#include "KeepOnScreen.h"
#include "MessageLabel.h"
#include "Utf8Text.h"
#include "ui_Ratesform.h"

namespace quillo {
namespace {

// Layers are separated by ";" and their parts by blanks, so a regional
// separator holding either would make the typed text ambiguous: rates are
// then typed with ".", as in the profile.
std::string LayerDecimalSeparator(const std::string& sDecimal) {
  return sDecimal.find_first_of(" \t;") == std::string::npos ? sDecimal : ".";
}

// A one-line box shows a pasted line break or tab as a space; it is read
// as a space too, so that a name or taxes are kept as they are seen.
std::string AsShown(QString text) {
  for (QChar& c : text) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return text.toStdString();
}

}  // namespace

TRatesForm::TRatesForm(const RegionalSettings& settings, TRatesFormServices services,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TRatesForm>()),
      services_(std::move(services)),
      decimalSeparator_(LayerDecimalSeparator(settings.sDecimal)) {
  setAttribute(Qt::WA_QuitOnClose, false);
  ui->setupUi(this);
  ApplyFontPixelSizes(*this);
  KeepOnScreen(*this);
  designedLineHeight_ = ui->Label3->height();
  connect(ui->ListBox1, &QListWidget::currentRowChanged, this, &TRatesForm::ListBox1Change);
  connect(ui->Button1, &QPushButton::clicked, this, &TRatesForm::Button1Click);
  connect(ui->Button2, &QPushButton::clicked, this, &TRatesForm::Button2Click);
  connect(ui->Button3, &QPushButton::clicked, this, &TRatesForm::Button3Click);
  connect(ui->Button4, &QPushButton::clicked, this, [this] { MoveChosen(-1); });
  connect(ui->Button5, &QPushButton::clicked, this, [this] { MoveChosen(+1); });
  connect(ui->Button6, &QPushButton::clicked, this, &TRatesForm::Button6Click);
  connect(ui->Button7, &QPushButton::clicked, this, &QDialog::reject);
}

TRatesForm::~TRatesForm() = default;

void TRatesForm::ShowWithRate(const QString& rate) {
  calculatorRate_ = rate;
  book_ = services_.load();
  FillList(book_.entries.empty() ? -1 : 0);
  ShowMessage({});
  BringToFront(*this);
  ui->ListBox1->setFocus(Qt::TabFocusReason);
}

void TRatesForm::FillList(int chosen) {
  const QSignalBlocker quiet(ui->ListBox1);
  ui->ListBox1->clear();
  for (const RateBookEntry& entry : book_.entries) {
    ui->ListBox1->addItem(FromUtf8(entry.name));
  }
  ui->ListBox1->setCurrentRow(chosen);
  ListBox1Change();
}

// The chosen entry's name and taxes go into the boxes, ready to change.
void TRatesForm::ListBox1Change() {
  const int row = ui->ListBox1->currentRow();
  const bool chosen = row >= 0 && row < static_cast<int>(book_.entries.size());
  if (chosen) {
    const RateBookEntry& entry = book_.entries[static_cast<std::size_t>(row)];
    ui->Edit1->setText(FromUtf8(entry.name));
    ui->Edit2->setText(FromUtf8(TaxLayersText(entry.layers, decimalSeparator_)));
  }
  ui->Button3->setEnabled(chosen);
  ui->Button4->setEnabled(chosen && row > 0);
  ui->Button5->setEnabled(chosen && row + 1 < static_cast<int>(book_.entries.size()));
}

// Save: the typed name and taxes become the chosen entry, or a new one at
// the end when none is chosen.
void TRatesForm::Button1Click() {
  const std::string name = AsShown(ui->Edit1->text().trimmed());
  const std::optional<std::vector<TaxLayer>> layers =
      ParseTaxLayers(AsShown(ui->Edit2->text()), decimalSeparator_);
  const int row = ui->ListBox1->currentRow();
  if (!IsRateBookName(name)) {
    ShowMessage(tr("A rate needs a name without \"=\" that does not begin with \";\" or \"[\"."));
    ui->Edit1->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (!layers) {
    //: %1 is an example with the regional decimal separator.
    ShowMessage(
        tr("Type each tax as a rate in percent and a name, separated by \";\": %1.")
            .arg(FromUtf8(TaxLayersText({{"5", "GST"}, {"9.975", "QST"}}, decimalSeparator_))));
    ui->Edit2->setFocus(Qt::OtherFocusReason);
    return;
  }
  const auto sameName = [&](const std::string& other) { return SameRateBookName(other, name); };
  bool taken = std::any_of(book_.unreadable.begin(), book_.unreadable.end(), sameName);
  for (std::size_t i = 0; i < book_.entries.size(); ++i) {
    taken = taken || (static_cast<int>(i) != row && sameName(book_.entries[i].name));
  }
  if (taken) {
    ShowMessage(tr("There is already a rate named %1.").arg(FromUtf8(name)));
    ui->Edit1->setFocus(Qt::OtherFocusReason);
    return;
  }
  std::vector<RateBookEntry> entries = book_.entries;
  if (row >= 0) {
    entries[static_cast<std::size_t>(row)] = {name, *layers};
    Store(entries, row);
  } else {
    entries.push_back({name, *layers});
    Store(entries, static_cast<int>(entries.size()) - 1);
  }
}

// New: no entry chosen, empty boxes, ready for a new one.
void TRatesForm::Button2Click() {
  ui->ListBox1->setCurrentRow(-1);
  ui->Edit1->clear();
  ui->Edit2->clear();
  ShowMessage({});
  ui->Edit1->setFocus(Qt::OtherFocusReason);
}

void TRatesForm::Button3Click() {
  const int row = ui->ListBox1->currentRow();
  if (row < 0) return;
  std::vector<RateBookEntry> entries = book_.entries;
  entries.erase(entries.begin() + row);
  Store(entries, std::min(row, static_cast<int>(entries.size()) - 1));
}

void TRatesForm::MoveChosen(int by) {
  const int row = ui->ListBox1->currentRow();
  const int to = row + by;
  if (row < 0 || to < 0 || to >= static_cast<int>(book_.entries.size())) return;
  std::vector<RateBookEntry> entries = book_.entries;
  std::swap(entries[static_cast<std::size_t>(row)], entries[static_cast<std::size_t>(to)]);
  Store(entries, to);
}

// Add This Rate…: a new entry with the calculator's rate, to be named.
void TRatesForm::Button6Click() {
  Button2Click();
  ui->Edit2->setText(calculatorRate_);
  ShowMessage(tr("Name the rate and choose Save."));
}

void TRatesForm::Store(const std::vector<RateBookEntry>& entries, int chosen) {
  if (!services_.save(entries)) {
    ShowMessage(tr("The rates could not be written to the profile."));
    return;
  }
  book_.entries = entries;
  FillList(chosen);
  ShowMessage({});
  ui->ListBox1->setFocus(Qt::OtherFocusReason);
}

void TRatesForm::ShowMessage(const QString& message) {
  QStringList lines;
  if (!message.isEmpty()) lines << message;
  if (!book_.unreadable.empty()) {
    QStringList names;
    for (const std::string& name : book_.unreadable) names << FromUtf8(name);
    lines << tr("Not read from the profile: %1").arg(names.join(", "));
  }
  // However many entries cannot be read, the window stays within the
  // screen's height: the message's middle lines give way to "…".
  const QScreen* shownOn = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  const int besideLine = height() - ui->Label3->height() +
                         style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  const int maxLines = (shownOn->availableGeometry().height() - besideLine) /
                       ui->Label3->fontMetrics().lineSpacing();
  QString wrapped = WrappedLines(lines.join('\n'), ui->Label3->font(),
                                 ui->Label3->contentsRect().width(), maxLines);
  ui->Label3->setText(wrapped.replace('\n', QChar::LineSeparator));
  ui->Label3->setAccessibleDescription(lines.join(QChar::LineSeparator));
  // The message line grows, and the window with it, when its text needs
  // more lines than designed, and goes back to its designed height.
  const int needed = std::max(designedLineHeight_, ui->Label3->heightForWidth(ui->Label3->width()));
  const int grow = needed - ui->Label3->height();
  if (grow == 0) return;
  ui->Label3->resize(ui->Label3->width(), needed);
  setFixedHeight(height() + grow);
}

}  // namespace quillo
