#pragma once
// The calendar window: a month grid that opens on today's date, stepped by
// month and year with two spin buttons, with the month name, the year and
// the short date shown around it.
//
// Created hidden and owned by the calculator window, with its controls built
// on the first showing; show it with BringToFront, which also brings
// it back from being minimised. It is a dialog-type window transient for
// its parent, so it stays in front of a top-most calculator, and it is not
// modal. Closing it only hides it.
//
// Its activation (FormActivate: back to today) is the user turning to it:
// being shown, or coming from another of the program's windows. The focus
// coming back from the error box or the message dialog, or from another
// program, leaves the date as it is.

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>
#include <string>

#include "ActivationSource.h"
#include "RegionalSettings.h"

namespace Ui {
class TCalendarForm;
}

namespace quillo {

class TCalendarForm : public QDialog {
  Q_OBJECT

 public:
  // Longest kept date text, in characters.
  static constexpr std::size_t kDateTextChars = 255;

  TCalendarForm(const RegionalSettings& settings, QWidget* parent);
  ~TCalendarForm() override;

  // Where today's date comes from; QDate::currentDate unless replaced.
  void SetTodaySource(std::function<QDate()> today);

  // The date text the window showed last; "" before it was first shown.
  const std::string& DateText() const { return dateText_; }

  // Builds the controls before the first showing.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void Activated(ActivatedFrom from);
  void FormActivate();
  void Calendar1Change();
  void SpinButton1UpClick();
  void SpinButton1DownClick();
  void SpinButton2UpClick();
  void SpinButton2DownClick();
  void BitBtn1Click();

  void BuildControls();
  void FitOuterSize();

  std::unique_ptr<Ui::TCalendarForm> ui;
  ActivationSource* activation_;
  RegionalSettings settings_;
  std::function<QDate()> today_ = &QDate::currentDate;
  std::string dateText_;
  QSize outerSize_;
  bool outerSizeFitted_ = false;
};

}  // namespace quillo
