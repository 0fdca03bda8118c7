// Results that paste back and the tape: Copy Tax and Copy Total, Ctrl+C in
// a result box, the calculations that settle onto the tape (the idle timer
// wound by hand), and the tape window's commands.

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "Beep.h"
#include "DollarSettings.h"
#include "GuiTest.h"
#include "QuilloApplication.h"
#include "RegionalSettings.h"
#include "SettleTimer.h"
#include "TResultBox.h"
#include "TapeCsv.h"
#include "TapeModel.h"
#include "Tapeform.h"
#include "Unit1.h"

namespace {

using quillo::DollarSettings;
using quillo::SettleTimer;
using quillo::TapeModel;
using quillo::TForm1;
using quillo::TForm1Services;
using quillo::TTapeForm;

// The shared euros with "-1\u202F481,48 \u20AC" for negative amounts and
// 24-hour times with a leading zero.
quillo::RegionalSettings EuroSettings() {
  quillo::RegionalSettings settings = quillo::EuroSettings();
  settings.iNegCurr = 8;
  settings.iTime = 1;
  settings.iTLZero = 1;
  return settings;
}

// An idle timer that fires only when the test says so.
class FakeSettleTimer final : public SettleTimer {
 public:
  void Start(std::chrono::milliseconds after, std::function<void()> onIdle) override {
    *startedFor_ = after;
    onIdle_ = std::move(onIdle);
  }
  void Stop() override { onIdle_ = nullptr; }

  struct Handle {
    FakeSettleTimer* timer = nullptr;
    std::shared_ptr<std::chrono::milliseconds> startedFor;
    bool Running() const { return timer->onIdle_ != nullptr; }
    // The user has typed nothing for the timer's delay.
    void Fire() const {
      auto onIdle = std::exchange(timer->onIdle_, nullptr);
      if (onIdle) onIdle();
    }
  };
  Handle MakeHandle() { return {this, startedFor_}; }

 private:
  std::shared_ptr<std::chrono::milliseconds> startedFor_ =
      std::make_shared<std::chrono::milliseconds>();
  std::function<void()> onIdle_;
};

}  // namespace

class TapeTest : public GuiTest {
  Q_OBJECT

 private slots:
  void init() {
    StartFixture();
    QGuiApplication::clipboard()->clear();
  }

  void cleanup() {
    form_.reset();
    EndFixture();
  }

  // Copy Tax and Copy Total give the shown result as a plain number, and
  // that number typed into the Amount box is the very amount shown.
  void copiedResultsPasteBack_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("total");
    QTest::addColumn<bool>("pastesBack");  // the six-byte real holds the total
    QTest::newRow("dollars, 1000 at 6") << 0 << "1000"
                                        << "6"
                                        << "60.00"
                                        << "1060.00" << true;
    QTest::newRow("dollars, -10 at 8.25") << 0 << "-10"
                                          << "8.25"
                                          << "-0.82"
                                          << "-10.82" << true;
    QTest::newRow("euros, 1000 at 6") << 1 << "1000"
                                      << "6"
                                      << "60,00"
                                      << "1060,00" << true;
    QTest::newRow("euros, -1234,56 at 20") << 1 << "-1234,56"
                                           << "20"
                                           << "-246,91"
                                           << "-1481,47" << true;
    QTest::newRow("dollars, 1e10 at 1e12") << 0 << "1e10"
                                           << "1e12"
                                           << "100000000000000000000.00"
                                           << "100000000010000000000.00" << false;
  }
  void copiedResultsPasteBack() {
    QFETCH(int, region);
    QFETCH(QString, amount);
    QFETCH(QString, rate);
    QFETCH(QString, tax);
    QFETCH(QString, total);
    QFETCH(bool, pastesBack);
    ShowCalculator(region == 0 ? DollarSettings() : EuroSettings());
    Calculate(amount, rate);
    const QString shownTotal = Box("Edit4")->text();

    Action("CopyTax1")->trigger();
    QCOMPARE(Clipboard(), tax);
    Action("CopyTotal1")->trigger();
    QCOMPARE(Clipboard(), total);

    if (pastesBack) {
      Calculate(Clipboard(), "0");
      QCOMPARE(Box("Edit4")->text(), shownTotal);
    }
  }

  // Ctrl+C in a result box copies the plain number while nothing is
  // selected, and the selection as usual otherwise.
  void controlCInAResultBox() {
    ShowCalculator(DollarSettings());
    QCOMPARE(Box("Edit4")->text(), QString("0.00"));
    QTest::keyClick(Box("Edit4"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QString("0.00"));

    Calculate("1000", "6");
    Box("Edit4")->setFocus(Qt::MouseFocusReason);
    Box("Edit4")->deselect();
    QTest::keyClick(Box("Edit4"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QString("1060.00"));
    Box("Edit3")->setFocus(Qt::MouseFocusReason);
    Box("Edit3")->setSelection(1, 2);
    QTest::keyClick(Box("Edit3"), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), QString("60"));
  }

  // A shown calculation settles when the user then leaves the box, presses
  // Enter or types nothing for two seconds; a line equal to the last one is
  // not repeated, and an error adds nothing.
  void calculationsSettleOntoTheTape() {
    ShowCalculator(DollarSettings());
    QCOMPARE(Tape().rowCount(), 0);  // the stored rate's results are none

    // Typed nothing for two seconds.
    TypeInto("Edit1", "100");
    QTest::keyClick(Box("Edit1"), Qt::Key_Tab);  // shows the results, settles nothing
    QCOMPARE(Tape().rowCount(), 0);
    QVERIFY(timer_.Running());
    QCOMPARE(*timer_.startedFor, TForm1::kSettleDelay);
    timer_.Fire();
    QCOMPARE(Lines(), QStringList{"100|0.00|$0.00|$100.00|9:05 am|"});

    // Every keystroke of the rate shows new results; only the last settles,
    // when Enter is pressed.
    TypeInto("Edit2", "8.25");
    QCOMPARE(Tape().rowCount(), 1);
    QTest::keyClick(Box("Edit2"), Qt::Key_Return);
    QCOMPARE(Lines().last(), QString("100|8.25|$8.25|$108.25|9:05 am|"));
    QVERIFY(!timer_.Running());

    // Leaving the box; the same calculation again adds no line.
    TypeInto("Edit1", "19.99");
    QTest::keyClick(Box("Edit1"), Qt::Key_Tab);
    QTest::keyClick(Box("Edit2"), Qt::Key_Tab);
    QCOMPARE(Lines().last(), QString("19.99|8.25|$1.65|$21.64|9:05 am|"));
    QTest::keyClick(Box("Edit1"), Qt::Key_Tab);
    QTest::keyClick(Box("Edit2"), Qt::Key_Tab);
    timer_.Fire();
    QCOMPARE(Tape().rowCount(), 3);

    // A key that changes no text still counts as typing: the two seconds
    // start again.
    TypeInto("Edit1", "5");
    QTest::keyClick(Box("Edit1"), Qt::Key_Tab);
    *timer_.startedFor = {};
    QTest::keyClick(Box("Edit2"), Qt::Key_Left);
    QCOMPARE(*timer_.startedFor, TForm1::kSettleDelay);

    // An error: nothing, neither at once nor later.
    QTest::keyClicks(Box("Edit2"), "x");
    QCOMPARE(answerer_->boxes.size(), 1);
    timer_.Fire();
    QTest::keyClick(Box("Edit2"), Qt::Key_Tab);
    QCOMPARE(Tape().rowCount(), 3);
  }

  // Use in Amount from Total puts its line on the tape at once, marked.
  void amountFromTotalAddsItsLine() {
    ShowCalculator(DollarSettings());
    Box("Edit2")->setText("8.25");
    Action("AmountfromTotal1")->trigger();
    auto* total = form_->findChild<QWidget*>("TTotalForm");
    QVERIFY(total != nullptr);
    QTest::keyClicks(total->findChild<QLineEdit*>("TotalBox"), "108.25");
    total->findChild<QPushButton*>("UseButton")->click();
    // The rate's results settled as the focus left for the window.
    QCOMPARE(Lines(), (QStringList{"0.00|8.25|$0.00|$0.00|9:05 am|",
                                   "100.00|8.25|$8.25|$108.25|9:05 am|yes"}));
    QCOMPARE(Tape().Lines().back().fromTotal, true);
  }

  // At most 10 000 lines: the oldest go.
  void tapeKeepsTheNewestTenThousandLines() {
    TapeModel tape;
    for (int i = 0; i <= TapeModel::kMaxLines; ++i) {
      tape.Add({std::to_string(i), "0", "", "", 0, 0, false, ""});
    }
    tape.Add({std::to_string(TapeModel::kMaxLines), "0", "", "", 0, 0, false, "later"});
    QCOMPARE(tape.rowCount(), TapeModel::kMaxLines);
    QCOMPARE(tape.Lines().front().amount, std::string("1"));
    QCOMPARE(tape.Lines().back().time, std::string(""));
  }

  // The tape window: a table of the lines; Copy (the selected lines or all,
  // tab-separated under a header line), Delete, Save, Clear and Escape.
  void tapeWindowCommands() {
    ShowCalculator(EuroSettings());
    Calculate("1000", "6");
    Calculate("-10", "8,25");
    Calculate("2", "5");
    auto* window = OpenTape();
    QCOMPARE(window->windowTitle(), QString("Quillo:  Tape"));
    QVERIFY(window->minimumSize() != window->maximumSize());  // sizable
    auto* view = window->findChild<QTableView*>("TapeView");
    QCOMPARE(view->model()->rowCount(), 3);
    const QString header = "Amount\tRate\tTax\tTotal\tTime\tFrom Total\n";

    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Clipboard(), header + "1000\t6\t60,00 \u20AC\t1\u202F060,00 \u20AC\t09:05\t\n" +
                              "-10\t8,25\t-0,82 \u20AC\t-10,82 \u20AC\t09:05\t\n" +
                              "2\t5\t0,10 \u20AC\t2,10 \u20AC\t09:05\t\n");
    view->selectRow(1);
    window->findChild<QPushButton*>("Button1")->click();
    QCOMPARE(Clipboard(), header + "-10\t8,25\t-0,82 \u20AC\t-10,82 \u20AC\t09:05\t\n");

    // Delete removes the selected line; the next one becomes the current.
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(Lines(), (QStringList{"1000|6|60,00 \u20AC|1\u202F060,00 \u20AC|09:05|",
                                   "2|5|0,10 \u20AC|2,10 \u20AC|09:05|"}));
    QCOMPARE(view->selectionModel()->selectedRows().value(0).row(), 1);

    // Save writes the whole tape as CSV; a file that cannot be written is
    // reported and left alone.
    const QString path = folder_->filePath("tape.csv");
    window->SetFileChooser([&](QWidget*) { return path; });
    QTest::keyClick(view, Qt::Key_S, Qt::ControlModifier);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    std::string expected = quillo::TapeCsvHeader();
    for (const auto& line : Tape().Lines()) expected += quillo::TapeCsvRecord(line, EuroSettings());
    QCOMPARE(saved.readAll().toStdString(), expected);
    QVERIFY(expected.find("\"1000\",6,") == std::string::npos);
    QVERIFY(expected.find(",60.00,") != std::string::npos);
    const QString nowhere = folder_->filePath("no folder/tape.csv");
    window->SetFileChooser([&](QWidget*) { return nowhere; });
    window->findChild<QPushButton*>("Button2")->click();
    QCOMPARE(answerer_->boxes.size(), 1);
    QVERIFY(answerer_->boxes[0].text.contains("could not be saved"));
    QVERIFY(!QFile::exists(nowhere));

    // Clear asks nothing; Escape closes the window.
    window->findChild<QPushButton*>("Button3")->click();
    QCOMPARE(Tape().rowCount(), 0);
    QCOMPARE(answerer_->boxes.size(), 1);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!window->isVisible());
  }

  // A value too wide for its column keeps both ends, so a sign or currency
  // written after the digits stays in view.
  void aCutValueKeepsBothEnds() {
    quillo::RegionalSettings settings = DollarSettings();
    settings.iNegCurr = 3;  // the minus after the digits: "$1.10-"
    ShowCalculator(settings);
    Calculate("-123456789012.34", "8.25");
    auto* view = OpenTape()->findChild<QTableView*>("TapeView");
    const QString tax = Tape().index(0, TapeModel::kTax).data().toString();
    QVERIFY(tax.endsWith('-'));
    const QString shown = view->fontMetrics().elidedText(tax, view->textElideMode(),
                                                         view->columnWidth(TapeModel::kTax));
    QVERIFY2(shown != tax, qPrintable(shown));
    QVERIFY2(shown.startsWith('$') && shown.endsWith('-'), qPrintable(shown));
  }

  // Screen readers see the tape as a table whose every cell reads.
  void tapeIsAnAccessibleTable() {
    ShowCalculator(DollarSettings());
    Calculate("1000", "6");
    auto* view = OpenTape()->findChild<QTableView*>("TapeView");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
    QVERIFY(table != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    QAccessibleTableInterface* cells = table->tableInterface();
    QVERIFY(cells != nullptr);
    QCOMPARE(cells->rowCount(), 1);
    QCOMPARE(cells->columnCount(), int(TapeModel::kColumnCount));
    QCOMPARE(cells->cellAt(0, TapeModel::kTotal)->text(QAccessible::Name), QString("$1,060.00"));
    QCOMPARE(cells->columnDescription(TapeModel::kTotal), QString("Total"));
  }

 private:
  void ShowCalculator(const quillo::RegionalSettings& settings) {
    TForm1Services services{settings, folder_->filePath("QUILLO.INI"), folder_->path() + "/", {}};
    services.timeOfDay = [] { return QTime(9, 5, 30); };
    form_ = std::make_unique<TForm1>(std::move(services));
    auto timer = std::make_unique<FakeSettleTimer>();
    timer_ = timer->MakeHandle();
    form_->SetSettleTimer(std::move(timer));
    form_->SetCompanionWindows(&about_, &calendar_);
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  // Types an amount and a rate, and settles the calculation with Enter.
  void Calculate(const QString& amount, const QString& rate) {
    TypeInto("Edit1", amount);
    TypeInto("Edit2", rate);
    QTest::keyClick(Box("Edit2"), Qt::Key_Return);
  }

  void TypeInto(const char* box, const QString& text) {
    Box(box)->setFocus(Qt::TabFocusReason);
    Box(box)->selectAll();
    QTest::keyClicks(Box(box), text);
  }

  TTapeForm* OpenTape() {
    Action("Tape1")->trigger();
    auto* window = form_->findChild<TTapeForm*>();
    if (window == nullptr || !QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
  }

  TapeModel& Tape() const { return form_->Tape(); }
  QStringList Lines() const {
    QStringList lines;
    for (int row = 0; row < Tape().rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < Tape().columnCount(); ++column) {
        cells << Tape().index(row, column).data().toString();
      }
      lines << cells.join('|');
    }
    return lines;
  }
  static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
  QLineEdit* Box(const char* name) const { return form_->findChild<QLineEdit*>(name); }
  QAction* Action(const char* name) const { return form_->findChild<QAction*>(name); }

  std::unique_ptr<TForm1> form_;
  FakeSettleTimer::Handle timer_;
  QDialog about_;
  QWidget calendar_;
};

QUILLO_GUI_TEST_MAIN(TapeTest)

#include "TapeTest.moc"
