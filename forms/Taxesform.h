#pragma once
// The Taxes window: a sale under a rate-book entry of several taxes, each
// tax on a line of its own (name, rate, tax as money text) and their sum.
// Typing an amount shows its taxes and total; typing a total finds the
// amount inside it, or, when no amount gives that total, a line names the
// two amounts nearest to it. A text that is no number is reported in the
// same line, so typing is never interrupted by a box.
//
// Created by the calculator window on first use and owned by it; like the
// Amount from Total window a dialog-type window transient for its parent,
// and not modal. Closing it only hides it.

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "LayeredTaxes.h"
#include "RateBook.h"
#include "RegionalSettings.h"

class QKeyEvent;
class QLabel;
namespace Ui {
class TTaxesForm;
}

namespace quillo {

class TResultBox;

class TTaxesForm : public QDialog {
  Q_OBJECT

 public:
  TTaxesForm(const RegionalSettings& settings, QWidget* parent);
  ~TTaxesForm() override;

  // Shows the window in front with one line for each of layers, amount in
  // the Amount box and its taxes, and the focus in the Amount box.
  void ShowWithLayers(const std::vector<TaxLayer>& layers, const QString& amount);

 signals:
  // Use was chosen: amount is the amount in the Amount box, or the one
  // found for the total. The window is hidden by then.
  void OnUse(const QString& amount);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct LayerLine {
    QLabel* name;
    TResultBox* tax;
    QLabel* rate;
  };

  void SetLayers(const std::vector<TaxLayer>& layers);
  void Edit1Change();
  void Edit2Change();
  void ShowTaxes(const LayeredTaxes& taxes);
  void ClearTaxes();
  void ShowMessage(const QStringList& lines);
  bool Edit1KeyPress(QObject* box, const QKeyEvent* event);
  void Button1Click();

  std::unique_ptr<Ui::TTaxesForm> ui;
  RegionalSettings settings_;
  std::vector<TaxLayer> layers_;
  // The designed line first; the others are made like it, one line apart.
  std::vector<LayerLine> lines_;
  int designedLineHeight_ = 0;
  // Where the message line lies below the sum, and the window's edge below it.
  int messageLineOffset_ = 0;
  int bottomMargin_ = 0;
  // The amount Use hands over; empty while there is none.
  std::optional<QString> usableAmount_;
  // Set while the window writes into a box, so that the change is not
  // taken as typed.
  bool writing_ = false;
};

}  // namespace quillo
