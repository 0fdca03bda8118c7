#pragma once
// The calculator window: the program's main window. Turns the Amount and
// Tax Rate texts into Tax and Total money texts, carries the pop-up menu
// (a right press anywhere, or the Menu key or Shift+F10 at the focused box),
// and keeps its position and the rate in the program profile
// (ProgramProfile).

#include <QDialog>
#include <QString>
#include <QTime>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "CompanionPlace.h"
#include "RateBook.h"
#include "ReadmeCommand.h"
#include "RegionalSettings.h"
#include "TapeLine.h"

class QKeyEvent;
namespace Ui {
class TForm1;
}

namespace quillo {

class SettleTimer;
class TapeModel;
class TTapeForm;
class TRatesForm;
class TTaxesForm;
class TTotalForm;

// What the window uses of the system; tests pass their own.
struct TForm1Services {
  RegionalSettings settings;  // read once at start-up
  QString profilePath;        // the program profile, an INI file
  QString programFolder;      // where README.TXT is looked for, ending in "/"
  ProgramLauncher launch;     // starts the text editor
  // The local time of day, for the tape's lines.
  std::function<QTime()> timeOfDay = &QTime::currentTime;
};

// The controls keep the names the window's definition (resources/Unit1.ui)
// gives them:
//   Edit1      the Amount box             Label1  its caption, "Amount"
//   Edit2      the Tax Rate box           Label2  its caption, "Tax Rate"
//   Edit3      the Tax box (TResultBox)   Label3  its caption, "Tax"
//   Edit4      the Total box (TResultBox) Label4  its caption, "Total"
//   Label5     the "%" after the rate     URLabel the "Quillo (tm)" banner,
//   Bevel1     the lowered box round URLabel      set by FormCreate
//   PopupMenu1 the pop-up menu, with the commands StayonTop1, Calendar1,
//              About1, ViewReadmetxt1, AmountfromTotal1, CopyTax1,
//              CopyTotal1 and Tape1
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Creates the window hidden and runs FormCreate: reads the profile.
  explicit TForm1(TForm1Services services, QWidget* parent = nullptr);
  ~TForm1() override;

  // The windows the menu shows. Start-up creates them after this window and
  // hands them over before the window is shown.
  void SetCompanionWindows(QDialog* aboutBox, QWidget* calendarForm);

  // Writes the position and the rate to the profile, as closing does, and
  // reports nothing: for a session manager saving the session.
  void SaveProfile();

  // A shown calculation is settled, and goes on the tape, when the user then
  // leaves the box, presses Enter, or types nothing for this long.
  static constexpr std::chrono::milliseconds kSettleDelay{2000};
  // Tests wind the idle timer by hand.
  void SetSettleTimer(std::unique_ptr<SettleTimer> timer);
  // Every settled calculation, newest last.
  TapeModel& Tape() const { return *tape_; }

 public slots:
  // The menu commands; StayonTop1Click runs after the menu item's check mark
  // has been inverted.
  void StayonTop1Click();
  void Calendar1Click();
  void About1Click();
  void ViewReadmetxt1Click();
  // Shows the Amount from Total window, made on its first use.
  void AmountfromTotal1Click();
  // The amount and the rate that Use in Amount from Total carries.
  void TotalFormUse(const QString& amount, const QString& rate);
  // Put the shown Tax or Total on the clipboard as a plain number that the
  // Amount box reads back: regional decimal separator, no grouping, no
  // currency.
  void CopyTax1Click();
  void CopyTotal1Click();
  // Shows the tape window, made on its first use.
  void Tape1Click();
  // Shows the Rates window, made on its first use.
  void EditRates1Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  void FormClose();
  void Edit1Exit();
  void Edit2Change();
  bool Edit1KeyPress(const QKeyEvent* event);

  void Recalculate();
  void Settle();
  // Lists the rate book's entries above Edit Rates…, read anew each time.
  void Rates1Show();
  void RateBookEntryClick(const RateBookEntry& entry);
  void PutAmount(const QString& amount);
  void PopupMenuAtFocus();
  void SetTopMost(bool topMost);
  // Moves a companion window, before it first shows, to where it covers
  // neither the calculator nor the companions shown.
  void PlaceCompanion(QWidget& window, CompanionSide preferred);

  std::unique_ptr<Ui::TForm1> ui;
  TForm1Services services_;
  QDialog* aboutBox_ = nullptr;
  QWidget* calendarForm_ = nullptr;
  TTotalForm* totalForm_ = nullptr;
  TTapeForm* tapeForm_ = nullptr;
  TapeModel* tape_ = nullptr;
  std::unique_ptr<SettleTimer> settleTimer_;
  // The calculation shown and not yet settled; none after an error.
  std::optional<TapeLine> shownLine_;
  TRatesForm* ratesForm_ = nullptr;
  TTaxesForm* taxesForm_ = nullptr;
};

}  // namespace quillo
