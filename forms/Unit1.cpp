#include "Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <string>
#include <utility>
#include <vector>

#include "AccessibleControls.h"
#include "BringToFront.h"
#include "ConnectHandler.h"
#include "EntryBox.h"
#include "EveryBoxKeys.h"
#include "FontPixelSizes.h"
#include "IniFile.h"
#include "KeepOnScreen.h"
#include "MessageDialog.h"
#include "PlainNumber.h"
#include "ProgramProfile.h"
#include "QuilloApplication.h"
#include "Ratesform.h"
#include "RegionalZeros.h"
#include "SalesTax.h"
#include "SettleTimer.h"
#include "TapeModel.h"
#include "Tapeform.h"
#include "Taxesform.h"
#include "TimeFormat.h"
#include "Totalform.h"
#include "Utf8Text.h"
#include "ui_Unit1.h"

namespace quillo {
namespace {

// A fixed border with the system menu and minimise only; the close button
// hint keeps the system menu's Close command.
constexpr Qt::WindowFlags kWindowFlags = Qt::Window | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// At up to 3 UTF-8 bytes a UTF-16 unit, a rate as long as an entry box
// takes fills at most half of the largest profile that is read back.
static_assert(3 * std::size_t{kLongestEntryText} <= IniFile::kMaxFileBytes / 2);

std::string FileName(const QString& path) { return QFile::encodeName(path).toStdString(); }

std::vector<ScreenArea> ScreenAreas() {
  std::vector<ScreenArea> areas;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->geometry();
    areas.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  return areas;
}

}  // namespace

TForm1::~TForm1() {
  // QWidget's destructor, which runs after ui is freed, hides the window and
  // so moves the focus: the handler of focusChanged reads ui and must not
  // run from there.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

TForm1::TForm1(TForm1Services services, QWidget* parent)
    : QWidget(parent, kWindowFlags),
      ui(std::make_unique<Ui::TForm1>()),
      services_(std::move(services)),
      tape_(new TapeModel(this)),
      settleTimer_(MakeQtSettleTimer()) {
  ui->setupUi(this);
  InstallAccessibleControls();  // Stay-on-Top's check box
  ApplyFontPixelSizes(*this);
  // Nothing recalculates yet.
  WriteRegionalZeros(services_.settings, {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4});
  for (TResultBox* box : {ui->Edit3, ui->Edit4}) {
    box->SetCopyText(box->text());
  }
  for (QLineEdit* box : {ui->Edit1, ui->Edit2}) {
    MakeEntryBox(*box);
    box->installEventFilter(this);
  }

  // Leaving either entry box, for whatever, settles the calculation shown.
  // Leaving the Amount box for another control of this window (not a menu,
  // and not another window on deactivation) then recalculates.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    if (old == ui->Edit1 || old == ui->Edit2) {
      Settle();
    }
    if (old == ui->Edit1 && now != nullptr && now->window() == this) {
      QuilloApplication::ReportErrors([this] { Edit1Exit(); });
    }
  });
  ConnectHandler(ui->Edit2, &QLineEdit::textChanged, this, &TForm1::Edit2Change);
  ConnectHandler(ui->StayonTop1, &QAction::triggered, this, &TForm1::StayonTop1Click);
  ConnectHandler(ui->Calendar1, &QAction::triggered, this, &TForm1::Calendar1Click);
  ConnectHandler(ui->About1, &QAction::triggered, this, &TForm1::About1Click);
  ConnectHandler(ui->ViewReadmetxt1, &QAction::triggered, this, &TForm1::ViewReadmetxt1Click);
  ConnectHandler(ui->AmountfromTotal1, &QAction::triggered, this, &TForm1::AmountfromTotal1Click);
  ConnectHandler(ui->CopyTax1, &QAction::triggered, this, &TForm1::CopyTax1Click);
  ConnectHandler(ui->CopyTotal1, &QAction::triggered, this, &TForm1::CopyTotal1Click);
  ConnectHandler(ui->Tape1, &QAction::triggered, this, &TForm1::Tape1Click);
  ConnectHandler(ui->Rates1, &QMenu::aboutToShow, this, &TForm1::Rates1Show);
  ConnectHandler(ui->EditRates1, &QAction::triggered, this, &TForm1::EditRates1Click);

  FormCreate();
  // The results of the stored rate are no calculation of the user's.
  shownLine_.reset();
  settleTimer_->Stop();
  KeepOnScreen(*this);
  // The Amount box gets the focus first, with its text selected as when
  // Tab or Enter moves into a box, so typing replaces it.
  ui->Edit1->selectAll();
}

void TForm1::SetSettleTimer(std::unique_ptr<SettleTimer> timer) { settleTimer_ = std::move(timer); }

void TForm1::SetCompanionWindows(QDialog* aboutBox, QWidget* calendarForm) {
  aboutBox_ = aboutBox;
  calendarForm_ = calendarForm;
}

void TForm1::FormCreate() {
  ui->URLabel->setText("     Quillo (tm)     ");
  const ProgramProfile profile = ReadProgramProfile(FileName(services_.profilePath));
  // Placed before the window system's window exists, a position is the
  // frame's, as the one FormClose stores.
  const WindowPosition placed = PlacedWindow(profile, {x(), y()}, width(), height(), ScreenAreas());
  move(placed.left, placed.top);
  // Without a stored rate the designed zero stays. Setting a different text
  // is a change of the rate and recalculates.
  if (profile.rate) {
    SetEntryText(*ui->Edit2, FromUtf8(*profile.rate));
  }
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
  // Nothing is reported while the program ends; a failed write, or a
  // profile the user may not write, leaves the old file as it was.
  SaveProgramProfile(FileName(services_.profilePath), {x(), y(), ToUtf8(ui->Edit2->text())});
}

void TForm1::Edit1Exit() { Recalculate(); }

void TForm1::Edit2Change() { Recalculate(); }

void TForm1::Recalculate() {
  // On an error nothing below runs: the Tax and Total boxes keep their texts,
  // and nothing goes on the tape.
  shownLine_.reset();
  settleTimer_->Stop();
  const std::string amount = ToUtf8(ui->Edit1->text());
  const std::string rate = ToUtf8(ui->Edit2->text());
  const TaxAndTotal result = ComputeTaxAndTotal(amount, rate, services_.settings);
  const std::string& decimalSeparator = services_.settings.sDecimal;
  ui->Edit3->setText(FromUtf8(result.tax));
  ui->Edit4->setText(FromUtf8(result.total));
  ui->Edit3->SetCopyText(
      FromUtf8(PlainNumber(result.taxValue, services_.settings, decimalSeparator)));
  ui->Edit4->SetCopyText(
      FromUtf8(PlainNumber(result.totalValue, services_.settings, decimalSeparator)));
  // A text longer than its box shows from its first character.
  ui->Edit3->setCursorPosition(0);
  ui->Edit4->setCursorPosition(0);
  shownLine_ = TapeLine{amount, rate, result.tax, result.total, result.taxValue, result.totalValue,
                        false,  {}};
  settleTimer_->Start(kSettleDelay, [this] { Settle(); });
}

void TForm1::Settle() {
  if (!shownLine_) {
    return;
  }
  settleTimer_->Stop();
  const QTime now = services_.timeOfDay();
  const RegionalSettings& settings = services_.settings;
  shownLine_->time =
      FormatTime(settings.ShortTimeFormat(), {now.hour(), now.minute(), now.second()}, settings);
  tape_->Add(*shownLine_);
  shownLine_.reset();
}

bool TForm1::Edit1KeyPress(const QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    // Typing keeps a shown calculation from settling for kSettleDelay more.
    if (shownLine_) {
      settleTimer_->Start(kSettleDelay, [this] { Settle(); });
    }
    return false;
  }
  Settle();
  focusNextChild();
  return true;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // The boxes pass these keys on to the window.
  if (MoveThroughEveryBox(*event, {ui->Edit1, ui->Edit2, ui->Edit3, ui->Edit4})) return;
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

void TForm1::Calendar1Click() { BringToFront(*calendarForm_); }

void TForm1::About1Click() {
  // A top-most window would stay in front of the About box.
  const bool wasTopMost = ui->StayonTop1->isChecked();
  if (wasTopMost) {
    SetTopMost(false);
  }
  ClearMinimised(*aboutBox_);
  aboutBox_->exec();
  if (wasTopMost) {
    SetTopMost(true);
  }
}

void TForm1::ViewReadmetxt1Click() {
  const QString notice = OpenReadme(services_.programFolder, services_.launch);
  if (!notice.isEmpty()) {
    ShowNotice(notice);
  }
}

void TForm1::AmountfromTotal1Click() {
  // Made here rather than at start-up, which need not wait for it.
  if (totalForm_ == nullptr) {
    totalForm_ = new TTotalForm(services_.settings, this);
    // It opens just below the calculator rather than over the boxes it
    // works with; from then on it stays where the user puts it.
    PlaceCompanion(*totalForm_, CompanionSide::kBelow);
    ConnectHandler(totalForm_, &TTotalForm::OnUse, this, &TForm1::TotalFormUse);
  }
  totalForm_->ShowWithRate(ui->Edit2->text());
}

void TForm1::TotalFormUse(const QString& amount, const QString& rate) {
  Settle();
  SetEntryText(*ui->Edit1, amount);
  // A changed rate recalculates as it is set; an unchanged one does not,
  // and the new amount still needs its results.
  if (ui->Edit2->text() == rate) {
    Recalculate();
  } else {
    SetEntryText(*ui->Edit2, rate);
  }
  // Use is the user's choice of this amount: its line goes on the tape at
  // once.
  if (shownLine_) {
    shownLine_->fromTotal = true;
    Settle();
  }
}

void TForm1::PutAmount(const QString& amount) {
  QuilloApplication::ReportErrors([this, &amount] {
    Settle();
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
  const RateBook book = ReadProfileRateBook(FileName(services_.profilePath));
  for (const RateBookEntry& entry : book.entries) {
    // An "&" in a name is shown, not taken as the mark of an access key.
    auto* action = new QAction(FromUtf8(entry.name).replace('&', "&&"), ui->Rates1);
    connect(action, &QAction::triggered, this, [this, entry] {
      QuilloApplication::ReportErrors([this, &entry] { RateBookEntryClick(entry); });
    });
    ui->Rates1->insertAction(ui->EditRates1, action);
  }
  if (!book.entries.empty()) ui->Rates1->insertSeparator(ui->EditRates1);
}

void TForm1::RateBookEntryClick(const RateBookEntry& entry) {
  if (entry.layers.size() == 1) {
    // A change of the rate as if typed: the calculator recalculates.
    ui->Edit2->setText(
        FromUtf8(TaxLayersText({{entry.layers.front().rate, {}}}, services_.settings.sDecimal)));
    return;
  }
  if (taxesForm_ == nullptr) {
    taxesForm_ = new TTaxesForm(services_.settings, this);
    PlaceCompanion(*taxesForm_, CompanionSide::kBelow);
    connect(taxesForm_, &TTaxesForm::OnUse, this, &TForm1::PutAmount);
  }
  taxesForm_->ShowWithLayers(entry.layers, ui->Edit1->text());
}

void TForm1::EditRates1Click() {
  if (ratesForm_ == nullptr) {
    const std::string path = FileName(services_.profilePath);
    TRatesFormServices rates;
    rates.load = [path] { return ReadProfileRateBook(path); };
    rates.save = [path](const std::vector<RateBookEntry>& entries) {
      return SaveProfileRateBook(path, entries);
    };
    ratesForm_ = new TRatesForm(services_.settings, std::move(rates), this);
    PlaceCompanion(*ratesForm_, CompanionSide::kBelow);
  }
  ratesForm_->ShowWithRate(ui->Edit2->text());
}

void TForm1::PlaceCompanion(QWidget& window, CompanionSide preferred) {
  std::vector<QRect> taken;
  const QWidget* const companions[] = {totalForm_, taxesForm_, ratesForm_, tapeForm_};
  for (const QWidget* companion : companions) {
    if (companion != nullptr && companion != &window && companion->isVisible()) {
      taken.push_back(companion->frameGeometry());
    }
  }
  // Not yet shown, the window has no frame; it gets one like the calculator's.
  const QSize frame = window.size() + frameGeometry().size() - size();
  window.move(
      CompanionPlace(preferred, frameGeometry(), frame, screen()->availableGeometry(), taken));
}

void TForm1::CopyTax1Click() { QGuiApplication::clipboard()->setText(ui->Edit3->CopyText()); }

void TForm1::CopyTotal1Click() { QGuiApplication::clipboard()->setText(ui->Edit4->CopyText()); }

void TForm1::Tape1Click() {
  if (tapeForm_ == nullptr) {
    tapeForm_ = new TTapeForm(*tape_, services_.settings, this);
    // Beside the calculator, whose boxes stay in view, or below it where the
    // screen has no room beside it; from then on it stays where the user
    // puts it.
    PlaceCompanion(*tapeForm_, CompanionSide::kBeside);
  }
  BringToFront(*tapeForm_);
}

}  // namespace quillo
