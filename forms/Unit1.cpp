#include "Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QValidator>
#include <QWindow>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "Beep.h"
#include "BringToFront.h"
#include "FontPixelSizes.h"
#include "IniFile.h"
#include "KeepOnScreen.h"
#include "MessageDialog.h"
#include "QuilloApplication.h"
#include "RateBook.h"
#include "Ratesform.h"
#include "SalesTax.h"
#include "Taxesform.h"
#include "Totalform.h"
#include "Utf8Text.h"
#include "ui_Unit1.h"

namespace {

using quillo::FromUtf8;

// A fixed border with the system menu and minimise only; the close button
// hint keeps the system menu's Close command.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

constexpr const char* kPositionSection = "Position";
constexpr const char* kLeftKey = "Left";
constexpr const char* kSalesTaxSection = "SalesTax";
constexpr const char* kRateKey = "Rate";
// The key's default: the designed text of the Tax Rate box.
constexpr const char* kDefaultRate = "0.00";

// The longest text an entry box takes, in UTF-16 units. At up to 3 UTF-8
// bytes a unit, a rate this long fills at most half of the largest profile
// that is read back.
constexpr int kLongestEntryText = 150'000;
static_assert(3 * std::size_t{kLongestEntryText} <= quillo::IniFile::kMaxFileBytes / 2);

// Refuses an edit that would make the text longer than kLongestEntryText:
// the box keeps the text it had. Cutting a paste to fit instead could turn
// it into another number ("1", many spaces, "x" would read as 1).
class EntryLengthValidator final : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int&) const override {
    return text.size() <= kLongestEntryText ? Acceptable : Invalid;
  }
};

std::string FileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A profile value is one line: a line break pasted into the box becomes a
// space, so it cannot start a key or section of its own.
std::string ProfileValue(QString text) {
  text.replace('\r', ' ').replace('\n', ' ');
  return text.toStdString();
}

}  // namespace

TForm1::~TForm1() = default;

template <typename Sender, typename Signal>
void TForm1::ConnectHandler(Sender* sender, Signal signal, void (TForm1::*handler)()) {
  connect(sender, signal, this, [this, handler] {
    QuilloApplication::ReportErrors([this, handler] { (this->*handler)(); });
  });
}

TForm1::TForm1(TForm1Services services, QWidget* parent)
    : QWidget(parent, kWindowFlags),
      ui(std::make_unique<Ui::TForm1>()),
      services_(std::move(services)) {
  ui->setupUi(this);
  ApplyFontPixelSizes(*this);
  // The designed zeros, written with the regional decimal separator so that
  // they read as numbers. Nothing recalculates yet.
  const QString decimalSeparator = FromUtf8(services_.settings.sDecimal);
  for (QLineEdit* box :
       std::initializer_list<QLineEdit*>{ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4}) {
    box->setText(box->text().replace('.', decimalSeparator));
  }
  for (QLineEdit* box : {ui->Edit1, ui->Edit2}) {
    box->installEventFilter(this);
    // Qt's own limit would cut a long paste; the validator refuses it whole.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(new EntryLengthValidator(box));
    connect(box, &QLineEdit::inputRejected, this, [] { quillo::Beep(); });
  }

  // Leaving the Amount box means the focus went to another control of this
  // window: not to a menu, and not to another window on deactivation.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (old == ui->Edit1 && now != nullptr && now->window() == this) {
      QuilloApplication::ReportErrors([this] { Edit1Exit(); });
    }
  });
  ConnectHandler(ui->Edit2, &QLineEdit::textChanged, &TForm1::Edit2Change);
  ConnectHandler(ui->StayonTop1, &QAction::triggered, &TForm1::StayonTop1Click);
  ConnectHandler(ui->Calendar1, &QAction::triggered, &TForm1::Calendar1Click);
  ConnectHandler(ui->About1, &QAction::triggered, &TForm1::About1Click);
  ConnectHandler(ui->ViewReadmetxt1, &QAction::triggered, &TForm1::ViewReadmetxt1Click);
  ConnectHandler(ui->AmountfromTotal1, &QAction::triggered, &TForm1::AmountfromTotal1Click);
  ConnectHandler(ui->Rates1, &QMenu::aboutToShow, &TForm1::Rates1Show);
  ConnectHandler(ui->EditRates1, &QAction::triggered, &TForm1::EditRates1Click);

  FormCreate();
  quillo::KeepOnScreen(*this);
  // The Amount box gets the focus first, with its text selected as when
  // Tab or Enter moves into a box, so typing replaces it.
  ui->Edit1->selectAll();
}

void TForm1::SetCompanionWindows(QDialog* aboutBox, QWidget* calendarForm) {
  aboutBox_ = aboutBox;
  calendarForm_ = calendarForm;
}

void TForm1::FormCreate() {
  ui->URLabel->setText("     Quillo (tm)     ");
  const quillo::IniFile profile = quillo::IniFile::Load(FileName(services_.profilePath));
  // Placed before the window system's window exists, a position is the
  // frame's, as the one FormClose stores.
  move(StoredLeft(profile), y());
  // A missing key keeps the designed text, and so does the key's default:
  // zero in every region, though no number where the decimal separator is
  // not "." (profiles written there before the boxes took the regional
  // separator hold it). Setting a different text is a change of the rate
  // and recalculates.
  if (const auto rate = profile.Get(kSalesTaxSection, kRateKey); rate && *rate != kDefaultRate) {
    ui->Edit2->setText(FromUtf8(*rate));
  }
}

int TForm1::StoredLeft(const quillo::IniFile& profile) const {
  const auto stored = profile.Get(kPositionSection, kLeftKey);
  if (!stored) {
    return x();
  }
  bool isNumber = false;
  const int left = FromUtf8(*stored).toInt(&isNumber);
  if (!isNumber) {
    return x();
  }
  // A left edge that puts the window wholly off every screen (a screen since
  // removed, a hand-edited file) gives the designed one, so the window can
  // always be found.
  const QRect placed(QPoint(left, y()), size());
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->geometry().intersects(placed)) {
      return left;
    }
  }
  return x();
}

void TForm1::showEvent(QShowEvent* event) {
  // The pop-up menu opens on a right press anywhere on the window. Watching
  // the window's presses before any control sees them keeps the press from
  // moving the focus into a box, which would count as leaving the Amount box.
  // The window system's window exists from the first show on (installing
  // the filter again changes nothing).
  windowHandle()->installEventFilter(this);
  QWidget::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm1::FormClose() { SaveProfile(); }

void TForm1::SaveProfile() {
  // Read again at close, so that what others wrote meanwhile (another
  // instance, an editor) survives beside the two keys.
  const QString path = services_.profilePath;
  if (path.isEmpty()) {
    return;  // no folder for the program's files
  }
  // A file that is there but could not be read (far too large to be a
  // profile, unreadable, a read error) is left as it is: rewriting it would
  // replace what it holds with the two keys.
  std::optional<quillo::IniFile> profile = quillo::IniFile::LoadForRewrite(FileName(path));
  if (!profile) {
    return;
  }
  profile->Set(kPositionSection, kLeftKey, std::to_string(x()));
  profile->Set(kSalesTaxSection, kRateKey, ProfileValue(ui->Edit2->text()));
  // A file larger than what is read back would read as empty at the next
  // start: the old one, still readable, stays.
  const std::string text = profile->Text();
  if (text.size() > quillo::IniFile::kMaxFileBytes) {
    return;
  }
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Nothing is reported while the program ends; a failed write, or a
  // profile the user may not write, leaves the old file as it was.
  quillo::ReplaceFileAtomically(FileName(path), text);
}

void TForm1::Edit1Exit() { Recalculate(); }

void TForm1::Edit2Change() { Recalculate(); }

void TForm1::Recalculate() {
  // On an error nothing below runs: the Tax and Total boxes keep their texts.
  const quillo::TaxAndTotal result = quillo::ComputeTaxAndTotal(
      ui->Edit1->text().toStdString(), ui->Edit2->text().toStdString(), services_.settings);
  ui->Edit3->setText(FromUtf8(result.tax));
  ui->Edit4->setText(FromUtf8(result.total));
  // A text longer than its box shows from its first character.
  ui->Edit3->setCursorPosition(0);
  ui->Edit4->setCursorPosition(0);
}

bool TForm1::Edit1KeyPress(const QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    return false;
  }
  focusNextChild();
  return true;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // The boxes pass these keys on to the window.
  const bool menuKey = event->key() == Qt::Key_Menu ||
                       (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
  if (!menuKey) {
    return QWidget::keyPressEvent(event);
  }
  PopupMenuAtFocus();
}

void TForm1::PopupMenuAtFocus() {
  // Below the focused box, which stays readable, or at the window's centre.
  // Like a right press, opening the menu moves no focus to another box.
  const QWidget* box = focusWidget();
  const QPoint at =
      box != nullptr ? box->mapToGlobal(QPoint(0, box->height())) : mapToGlobal(rect().center());
  ui->PopupMenu1->popup(at);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::MouseButtonPress) {
    const auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::RightButton) {
      ui->PopupMenu1->popup(press->globalPosition().toPoint());
      return true;
    }
  }
  if ((watched == ui->Edit1 || watched == ui->Edit2) && event->type() == QEvent::KeyPress) {
    return Edit1KeyPress(static_cast<QKeyEvent*>(event));
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::SetTopMost(bool topMost) {
  // On the shown window this changes only the stacking: no move, no resize,
  // no new window.
  windowHandle()->setFlag(Qt::WindowStaysOnTopHint, topMost);
}

void TForm1::StayonTop1Click() { SetTopMost(ui->StayonTop1->isChecked()); }

void TForm1::Calendar1Click() { quillo::BringToFront(*calendarForm_); }

void TForm1::About1Click() {
  // A top-most window would stay in front of the About box.
  const bool wasTopMost = ui->StayonTop1->isChecked();
  if (wasTopMost) {
    SetTopMost(false);
  }
  quillo::ClearMinimised(*aboutBox_);
  aboutBox_->exec();
  if (wasTopMost) {
    SetTopMost(true);
  }
}

void TForm1::ViewReadmetxt1Click() {
  const QString notice = quillo::OpenReadme(services_.programFolder, services_.launch);
  if (!notice.isEmpty()) {
    quillo::ShowNotice(notice);
  }
}

void TForm1::AmountfromTotal1Click() {
  // Made here rather than at start-up, which need not wait for it.
  if (totalForm_ == nullptr) {
    totalForm_ = new TTotalForm(services_.settings, this);
    // It opens just below the calculator rather than over the boxes it
    // works with; from then on it stays where the user puts it.
    totalForm_->move(frameGeometry().bottomLeft() + QPoint(0, 1));
    connect(totalForm_, &TTotalForm::OnUse, this, &TForm1::PutAmount);
  }
  totalForm_->ShowWithRate(ui->Edit2->text());
}

void TForm1::PutAmount(const QString& amount) {
  QuilloApplication::ReportErrors([this, &amount] {
    ui->Edit1->setText(amount);
    Recalculate();
  });
}

void TForm1::Rates1Show() {
  for (QAction* action : ui->Rates1->actions()) {
    if (action != ui->EditRates1) {
      ui->Rates1->removeAction(action);
      action->deleteLater();
    }
  }
  const quillo::RateBook book = quillo::LoadRateBook(FileName(services_.profilePath));
  for (const quillo::RateBookEntry& entry : book.entries) {
    // An "&" in a name is shown, not taken as the mark of an access key.
    auto* action = new QAction(FromUtf8(entry.name).replace('&', "&&"), ui->Rates1);
    connect(action, &QAction::triggered, this, [this, entry] {
      QuilloApplication::ReportErrors([this, &entry] { RateBookEntryClick(entry); });
    });
    ui->Rates1->insertAction(ui->EditRates1, action);
  }
  if (!book.entries.empty()) ui->Rates1->insertSeparator(ui->EditRates1);
}

void TForm1::RateBookEntryClick(const quillo::RateBookEntry& entry) {
  if (entry.layers.size() == 1) {
    // A change of the rate as if typed: the calculator recalculates.
    ui->Edit2->setText(FromUtf8(
        quillo::TaxLayersText({{entry.layers.front().rate, {}}}, services_.settings.sDecimal)));
    return;
  }
  if (taxesForm_ == nullptr) {
    taxesForm_ = new TTaxesForm(services_.settings, this);
    taxesForm_->move(frameGeometry().bottomLeft() + QPoint(0, 1));
    connect(taxesForm_, &TTaxesForm::OnUse, this, &TForm1::PutAmount);
  }
  taxesForm_->ShowWithLayers(entry.layers, ui->Edit1->text());
}

void TForm1::EditRates1Click() {
  if (ratesForm_ == nullptr) {
    const std::string path = FileName(services_.profilePath);
    TRatesFormServices rates;
    rates.load = [path] { return quillo::LoadRateBook(path); };
    rates.save = [path, folder = QFileInfo(services_.profilePath).absolutePath()](
                     const std::vector<quillo::RateBookEntry>& entries) {
      if (path.empty()) return false;
      QDir().mkpath(folder);
      return quillo::SaveRateBook(path, entries);
    };
    ratesForm_ = new TRatesForm(services_.settings, std::move(rates), this);
    ratesForm_->move(frameGeometry().bottomLeft() + QPoint(0, 1));
  }
  ratesForm_->ShowWithRate(ui->Edit2->text());
}
