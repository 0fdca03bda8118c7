#pragma once
// The Amount from Total window: the amount and the tax inside a
// tax-inclusive total, found so that the calculator shows exactly that total
// for the amount. Amount and Tax follow every change of the Total and Tax
// Rate boxes; when no amount gives the total, a line names the two amounts
// nearest to it and their totals, and a text that is no number is reported
// in the same line, so typing is never interrupted by a box.
//
// Created by the calculator window on first use and owned by it; a
// dialog-type window transient for its parent, so it stays in front of a
// top-most calculator, and not modal. Closing it only hides it.

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

#include "RegionalSettings.h"

class QKeyEvent;
namespace Ui {
class TTotalForm;
}

namespace quillo {

class TTotalForm : public QDialog {
  Q_OBJECT

 public:
  TTotalForm(const RegionalSettings& settings, QWidget* parent);
  ~TTotalForm() override;

  // Shows the window in front, as BringToFront does, with rate in the Tax
  // Rate box and the focus in the Total box, its text selected so that
  // typing replaces it.
  void ShowWithRate(const QString& rate);

 signals:
  // Use was chosen: amount is the exact amount, written as one types it into
  // the calculator's Amount box, and rate the text of the Tax Rate box it
  // was found for; the calculator shows the typed total for that pair. The
  // window is hidden by then.
  void OnUse(const QString& amount, const QString& rate);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TotalBoxChange();
  bool EntryBoxKeyPress(QObject* box, const QKeyEvent* event);
  void UseButtonClick();
  void FitMessageLine();
  void FitTexts();

  std::unique_ptr<Ui::TTotalForm> ui;
  RegionalSettings settings_;
  int designedLineHeight_ = 0;
  // The amount Use hands over; empty while no amount gives the total.
  std::optional<QString> exactAmount_;
};

}  // namespace quillo
