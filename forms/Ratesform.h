#pragma once
// The Rates window: the rate book kept in the program profile, to add,
// rename, change, order and remove its entries. Each entry is a name and
// its taxes, typed as in the profile but with the regional decimal
// separator ("5 GST; 9,975 QST"). Every change is written to the profile
// at once. Entries the profile holds but that cannot be read are named in
// the window's message line and left in the file as they are.
//
// Created by the calculator window on first use and owned by it; a
// dialog-type window transient for it, not modal. Closing it only hides it.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "RateBook.h"
#include "RegionalSettings.h"

namespace Ui {
class TRatesForm;
}

namespace quillo {

// Where the window keeps the rate book; tests pass their own.
struct TRatesFormServices {
  std::function<RateBook()> load;
  // Writes entries as the whole rate book; false when the profile could not
  // be written, and it is as it was.
  std::function<bool(const std::vector<RateBookEntry>&)> save;
};

class TRatesForm : public QDialog {
  Q_OBJECT

 public:
  TRatesForm(const RegionalSettings& settings, TRatesFormServices services, QWidget* parent);
  ~TRatesForm() override;

  // Shows the window in front with the rate book read anew; rate is the
  // calculator's Tax Rate text, which Add This Rate… takes.
  void ShowWithRate(const QString& rate);

 private:
  void ListBox1Change();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void MoveChosen(int by);
  void Button6Click();
  // Writes entries and shows them with the one at chosen selected; on a
  // failure the window keeps what it had and says so.
  void Store(const std::vector<RateBookEntry>& entries, int chosen);
  void FillList(int chosen);
  void ShowMessage(const QString& message);

  std::unique_ptr<Ui::TRatesForm> ui;
  TRatesFormServices services_;
  // The separator that rates are typed with here.
  std::string decimalSeparator_;
  RateBook book_;
  QString calculatorRate_;
  int designedLineHeight_ = 0;
};

}  // namespace quillo
