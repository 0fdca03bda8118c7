#include "Calform.h"

#include <QShowEvent>
#include <QWindow>

#include "ConnectHandler.h"
#include "DateFormat.h"
#include "Errors.h"
#include "KeepOnScreen.h"
#include "TitleOnlyBorder.h"
#include "Utf8.h"
#include "Utf8Text.h"
#include "ui_Calform.h"

namespace quillo {

TCalendarForm::TCalendarForm(const RegionalSettings& settings, QWidget* parent)
    // A dialog-type window is transient for its parent and so comes in front
    // of a top-most calculator; the title hint alone gives a caption with no
    // title-bar buttons, declared to the window manager on showing.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      activation_(new ActivationSource(this)),
      settings_(settings) {
  setAttribute(Qt::WA_QuitOnClose, false);
  KeepOnScreen(*this);
  ConnectHandler(activation_, &ActivationSource::Activated, this, &TCalendarForm::Activated);
}

TCalendarForm::~TCalendarForm() {
  // QWidget's destructor, which runs after ui is freed, hides the window and
  // so moves the focus: an activation it reports must not reach Activated,
  // which reads ui.
  disconnect(activation_, nullptr, this, nullptr);
}

void TCalendarForm::setVisible(bool visible) {
  if (visible && !ui) BuildControls();
  QDialog::setVisible(visible);
}

// The controls are built on the first showing, so that start-up need not
// wait for them.
void TCalendarForm::BuildControls() {
  ui = std::make_unique<Ui::TCalendarForm>();
  ui->setupUi(this);
  // The .ui holds the outer (frame) size as the window's size and the
  // frame's top-left corner as framePosition.
  outerSize_ = size();
  move(property("framePosition").toPoint());

  ui->Calendar1->SetShortDayNames(settings_.ShortDayNames);
  ConnectHandler(ui->Calendar1, &TCalendar::OnChange, this, &TCalendarForm::Calendar1Change);
  ConnectHandler(ui->SpinButton1, &TSpinButton::OnUpClick, this,
                 &TCalendarForm::SpinButton1UpClick);
  ConnectHandler(ui->SpinButton1, &TSpinButton::OnDownClick, this,
                 &TCalendarForm::SpinButton1DownClick);
  ConnectHandler(ui->SpinButton2, &TSpinButton::OnUpClick, this,
                 &TCalendarForm::SpinButton2UpClick);
  ConnectHandler(ui->SpinButton2, &TSpinButton::OnDownClick, this,
                 &TCalendarForm::SpinButton2DownClick);
  ConnectHandler(ui->BitBtn1, &QPushButton::clicked, this, &TCalendarForm::BitBtn1Click);

  // Today's date is in place before the first activation, so the window is
  // right even where the window manager does not activate it.
  FormActivate();
}

void TCalendarForm::SetTodaySource(std::function<QDate()> today) { today_ = std::move(today); }

void TCalendarForm::showEvent(QShowEvent* event) {
  // A window coming back from being minimised is shown spontaneously.
  if (!event->spontaneous()) activation_->WindowShown();
  DeclareTitleOnlyBorder(*this);
  QDialog::showEvent(event);
}

void TCalendarForm::Activated(ActivatedFrom from) {
  if (ui && (from == ActivatedFrom::kShown || from == ActivatedFrom::kOwnWindow)) {
    FormActivate();
  }
}

void TCalendarForm::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  FitOuterSize();
}

// The frame is known only once the window manager has framed the window,
// which it reports with a move of the client area. From then on the size is
// the user's.
void TCalendarForm::FitOuterSize() {
  if (outerSizeFitted_ || !ui || windowHandle() == nullptr) return;
  const QMargins frame = windowHandle()->frameMargins();
  if (frame.isNull()) return;
  outerSizeFitted_ = true;
  resize(outerSize_.shrunkBy(frame));
}

void TCalendarForm::FormActivate() {
  const QDate today = today_();
  try {
    ui->Calendar1->SetCalendarDate({today.year(), today.month(), today.day()});
  } catch (const EDateError&) {
    // A clock outside 0001..9999 leaves the grid on its date.
  }
  Calendar1Change();
}

void TCalendarForm::Calendar1Change() {
  const Date date = ui->Calendar1->CalendarDate();
  const std::string text = FormatDate(settings_.sShortDate, date, settings_);
  dateText_ = TruncateCodePoints(text, kDateTextChars);
  ui->Panel1->setText(FromUtf8(settings_.LongMonthNames[static_cast<std::size_t>(date.month - 1)]));
  ui->Panel2->setText(QString::number(date.year));
  ui->Panel3->setText(FromUtf8(dateText_));
  constexpr int kMonthsPerYear = 12;
  ui->SpinButton1->SetAccessibleValue(date.month, 1, kMonthsPerYear);
  ui->SpinButton2->SetAccessibleValue(date.year, kMinYear, kMaxYear);
  // A screen reader on the grid hears which day the arrow keys reached.
  ui->Calendar1->setAccessibleDescription(ui->Panel3->text());
}

void TCalendarForm::SpinButton1UpClick() { ui->Calendar1->NextMonth(); }
void TCalendarForm::SpinButton1DownClick() { ui->Calendar1->PrevMonth(); }
void TCalendarForm::SpinButton2UpClick() { ui->Calendar1->NextYear(); }
void TCalendarForm::SpinButton2DownClick() { ui->Calendar1->PrevYear(); }

void TCalendarForm::BitBtn1Click() { hide(); }

}  // namespace quillo
