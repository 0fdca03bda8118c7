/*
 * Checks the calendar grid in two layers: the free functions that map pixels to cells and cells to
 * days, and the widget that turns calls, keys and clicks into date changes. The layout tests need
 * no widget state and compare the functions with each other and with std::chrono. The change tests
 * take a starting date and an Action from their data rows, let Perform() carry it out, and compare
 * the dates seen at each OnChange. Widget and functions share one size and a line width of 1,
 * which is what lets a click be aimed at a cell.
 */
#include <QSignalSpy>
#include <QTest>
#include <chrono>

#include "Errors.h"
#include "TCalendar.h"

namespace calendar = quillo::calendar;
using calendar::Cell;
using quillo::Date;
using quillo::TCalendar;

// Lets QTest keep these types in data columns and QFETCH read them back.
Q_DECLARE_METATYPE(Date)
Q_DECLARE_METATYPE(std::optional<Cell>)

namespace QTest {
// Gives QTest a readable form for failure messages, such as 2024-2-29 without padding. QTest frees
// the text with delete[], so it has to be a qstrdup copy.
template <>
char* toString(const Date& d) {
  return qstrdup(QByteArray::number(d.year) + "-" + QByteArray::number(d.month) + "-" +
                 QByteArray::number(d.day));
}
}  // namespace QTest

class TCalendarTest : public QObject {
  Q_OBJECT

 public:
  // What a data row does to the grid. The clicks on a day and on empty cells fit June 2024 with
  // weeks starting on Sunday, so their rows must start in that month.
  enum Action {
    kSetDate,
    kNextMonth,
    kPrevMonth,
    kNextYear,
    kPrevYear,
    kLeft,
    kRight,
    kUp,
    kDown,
    kClickDay3,
    kClickEmpty,
    kClickHeader,
    kClickLine
  };
  Q_ENUM(Action)

 private slots:
  void init() {
    grid_ = std::make_unique<TCalendar>();
    // Must be kSize, since Click() works out its pixels from that size and not from the widget.
    grid_->resize(kSize);
    grid_->SetShortDayNames({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});
    grid_->show();
    QVERIFY(QTest::qWaitForWindowExposed(grid_.get()));
  }

  void cleanup() { grid_.reset(); }

  // 317 x 120: cells 44 x 16, lines at x = 44, 89 ... 269 and y = 16, 33 ... 84;
  // x 314..316 and y 118..119 are left over.
  void cellAtPoint_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<std::optional<Cell>>("cell");
    QTest::newRow("origin") << QPoint(0, 0) << std::optional(Cell{0, 0});
    QTest::newRow("last pixel of the first cell") << QPoint(43, 15) << std::optional(Cell{0, 0});
    QTest::newRow("vertical line") << QPoint(44, 5) << std::optional<Cell>();
    QTest::newRow("horizontal line") << QPoint(5, 16) << std::optional<Cell>();
    QTest::newRow("after the first lines") << QPoint(45, 17) << std::optional(Cell{1, 1});
    // A cell and its line take 45 x 17 pixels, so column 6 begins at 6 * 45 = 270 and row 6 at 6 *
    // 17 = 102. With 44 x 16 pixels the cell ends at (313, 117), the next row's point.
    QTest::newRow("last cell, first pixel") << QPoint(270, 102) << std::optional(Cell{6, 6});
    QTest::newRow("last cell, last pixel") << QPoint(313, 117) << std::optional(Cell{6, 6});
    QTest::newRow("left over on the right") << QPoint(314, 50) << std::optional<Cell>();
    QTest::newRow("left over below") << QPoint(50, 118) << std::optional<Cell>();
    QTest::newRow("outside") << QPoint(-1, 0) << std::optional<Cell>();
  }

  void cellAtPoint() {
    QFETCH(QPoint, point);
    QFETCH(std::optional<Cell>, cell);
    QCOMPARE(calendar::CellAt(kSize, 1, point), cell);
  }

  // Every pixel of every cell rectangle maps back to its cell, for sizes that
  // divide evenly and ones that do not, and for wider lines.
  void cellRectsMapBack() {
    // With 1 pixel lines, 76 x 76 gives (76 - 6) / 7 = 10 with nothing left over, while a width of
    // 100 gives 13 and leaves 3 pixels.
    for (const QSize size : {kSize, QSize(7 * 10 + 6, 7 * 10 + 6), QSize(100, 301)}) {
      for (const int line : {1, 3}) {
        for (int row = 0; row < calendar::kRows; ++row) {
          for (int column = 0; column < calendar::kColumns; ++column) {
            const QRect r = calendar::CellRect(size, line, {column, row});
            // Seven cells have six lines between them. The integer division drops the remainder,
            // which is left over at the right and bottom edges.
            QCOMPARE(r.width(), (size.width() - 6 * line) / 7);
            QCOMPARE(r.height(), (size.height() - 6 * line) / 7);
            // Opposite corners bound the cell. QRect's bottomRight() is the last pixel inside, so
            // both points must belong to it.
            for (const QPoint p : {r.topLeft(), r.bottomRight()}) {
              QCOMPARE(calendar::CellAt(size, line, p), std::optional(Cell{column, row}));
            }
            // The pixel just right of a cell is a line for columns 0 to 5. For column 6 it is
            // left-over space or outside the grid, and none of these is a cell.
            QCOMPARE(calendar::CellAt(size, line, r.topRight() + QPoint(1, 0)).has_value(), false);
          }
        }
      }
    }
  }

  // Day layout against std::chrono's weekdays over months spread across the
  // whole range and every first day of the week.
  void layoutAgreesWithChrono() {
    using namespace std::chrono;
    // Century years cover both leap year rules: 1600 and 2000 are leap years, 1900 is not.
    // kMaxYear is listed because steps of 7 need not land on it. Chrono applies the Gregorian
    // rules to all years, so October 1582 has 31 days here.
    QList<int> years = {1582, 1600, 1900, 2000, 2024, quillo::kMaxYear};
    for (int y = quillo::kMinYear; y <= quillo::kMaxYear; y += 7) years.append(y);
    for (const int y : years) {
      for (int m = 1; m <= 12; ++m) {
        const auto days = unsigned(year_month_day_last{year{y}, month_day_last{month(m)}}.day());
        for (int start = 0; start < 7; ++start) {
          int shown = 0;
          for (int row = 0; row < calendar::kRows; ++row) {
            for (int column = 0; column < calendar::kColumns; ++column) {
              const int day = calendar::DayAtCell(y, m, start, {column, row});
              // 0 marks a cell without a day. The loop includes row 0, so a header cell that gave
              // a day would spoil the checks or the count below.
              if (day == 0) continue;
              ++shown;
              const weekday wd{sys_days{year{y} / month(m) / day}};
              QCOMPARE(calendar::WeekdayOfColumn(column, start), int(wd.c_encoding()));
              QCOMPARE(calendar::CellOfDay(y, m, day, start), (Cell{column, row}));
              // Days follow one another cell by cell, the first in row 1.
              const int index = (row - 1) * calendar::kColumns + column;
              // Taking the day's offset from its cell index must give the first day's column. For
              // 30 June 2024 in cell {0, 6} the index is 5 * 7 + 0 = 35, and 35 - 29 = 6, the
              // Saturday column.
              QCOMPARE(index - (day - 1), calendar::CellOfDay(y, m, 1, start).column);
            }
          }
          QCOMPARE(calendar::CellOfDay(y, m, 1, start).row, 1);
          // The checks above look only at cells that hold a day, so this count is what catches a
          // day missing from the grid.
          QCOMPARE(shown, int(days));
        }
      }
    }
  }

  // June 2024 starts on a Saturday: row 1 holds only the 1st, in the last column.
  void monthStartingOnSaturday() {
    for (int column = 0; column < 6; ++column) {
      QCOMPARE(calendar::DayAtCell(2024, 6, 0, {column, 1}), 0);
    }
    QCOMPARE(calendar::DayAtCell(2024, 6, 0, {6, 1}), 1);
    QCOMPARE(calendar::DayAtCell(2024, 6, 0, {0, 2}), 2);
    // A first day in column 6 pushes 30 days over 6 + 30 = 36 cells, one more than five rows hold,
    // so the sixth day row is needed.
    QCOMPARE(calendar::DayAtCell(2024, 6, 0, {0, 6}), 30);
    QCOMPARE(calendar::DayAtCell(2024, 6, 0, {1, 6}), 0);
  }

  void headerFollowsStartOfWeek() {
    QCOMPARE(calendar::WeekdayOfColumn(0, 0), 0);
    QCOMPARE(calendar::WeekdayOfColumn(6, 0), 6);
    QCOMPARE(calendar::WeekdayOfColumn(0, 1), 1);
    // With weeks starting on Monday (1) the last column wraps round: (6 + 1) % 7 = 0, Sunday.
    QCOMPARE(calendar::WeekdayOfColumn(6, 1), 0);
  }

  // Each change raises OnChange once, also a change to the same date.
  void changes_data() {
    QTest::addColumn<Date>("from");
    QTest::addColumn<Action>("action");
    // The dates seen at each OnChange, in order; an empty list means that nothing may be raised
    // and the date stays.
    QTest::addColumn<QList<Date>>("seen");
    QTest::newRow("set to the same date")
        << Date{2024, 5, 5} << kSetDate << QList<Date>{{2024, 5, 5}};
    QTest::newRow("next month from 31 Jan")
        << Date{2024, 1, 31} << kNextMonth << QList<Date>{{2024, 2, 29}};
    QTest::newRow("previous month from 31 Mar")
        << Date{2023, 3, 31} << kPrevMonth << QList<Date>{{2023, 2, 28}};
    // A year step from 29 February raises two changes: the day first drops to the 28th within the
    // old year, then the year moves. Listeners see the date in between.
    QTest::newRow("next year from 29 Feb")
        << Date{2024, 2, 29} << kNextYear << QList<Date>{{2024, 2, 28}, {2025, 2, 28}};
    QTest::newRow("previous year from 29 Feb")
        << Date{2024, 2, 29} << kPrevYear << QList<Date>{{2024, 2, 28}, {2023, 2, 28}};
    QTest::newRow("previous year from year 1") << Date{1, 7, 1} << kPrevYear << QList<Date>{};
    QTest::newRow("right arrow into the next month")
        << Date{2024, 1, 31} << kRight << QList<Date>{{2024, 2, 1}};
    // Seven days before 3 March 2024 is 25 February, as that February has 29 days.
    QTest::newRow("up arrow into the last month")
        << Date{2024, 3, 3} << kUp << QList<Date>{{2024, 2, 25}};
    QTest::newRow("left arrow") << Date{2024, 3, 3} << kLeft << QList<Date>{{2024, 3, 2}};
    QTest::newRow("down arrow") << Date{2024, 12, 30} << kDown << QList<Date>{{2025, 1, 6}};
    // Arrow keys that would leave the range do nothing, here and in the next row, where 25
    // December 9999 plus 7 days would fall in year 10000. The month and year methods throw
    // instead.
    QTest::newRow("left arrow on the first day") << Date{1, 1, 1} << kLeft << QList<Date>{};
    QTest::newRow("down arrow in the last week") << Date{9999, 12, 25} << kDown << QList<Date>{};
    QTest::newRow("click on a day") << Date{2024, 6, 15} << kClickDay3 << QList<Date>{{2024, 6, 3}};
    QTest::newRow("click on the selected day")
        << Date{2024, 6, 3} << kClickDay3 << QList<Date>{{2024, 6, 3}};
    QTest::newRow("click on empty cells") << Date{2024, 6, 15} << kClickEmpty << QList<Date>{};
    QTest::newRow("click on the header") << Date{2024, 6, 15} << kClickHeader << QList<Date>{};
    QTest::newRow("click on a grid line") << Date{2024, 6, 15} << kClickLine << QList<Date>{};
  }

  void changes() {
    QFETCH(Date, from);
    QFETCH(Action, action);
    QFETCH(QList<Date>, seen);
    // Set before the connection is made, so this change is not among those recorded.
    grid_->SetCalendarDate(from);
    QList<Date> changes;
    // The connection ends with this object. It is declared after the list, so it is destroyed
    // first and the lambda cannot write to a list that is gone.
    QObject watcher;
    connect(grid_.get(), &TCalendar::OnChange, &watcher,
            [&] { changes.append(grid_->CalendarDate()); });
    grid_->setFocus();
    Perform(action, from);
    QCOMPARE(changes, seen);
    QCOMPARE(grid_->CalendarDate(), seen.isEmpty() ? from : seen.last());
    QCOMPARE(grid_->Year(), grid_->CalendarDate().year);
    QCOMPARE(grid_->Month(), grid_->CalendarDate().month);
    QCOMPARE(grid_->Day(), grid_->CalendarDate().day);
  }

  void rangeErrorsKeepTheDate_data() {
    QTest::addColumn<Date>("from");
    QTest::addColumn<Action>("action");
    QTest::newRow("next month from December 9999") << Date{9999, 12, 31} << kNextMonth;
    QTest::newRow("previous month from January 0001") << Date{1, 1, 15} << kPrevMonth;
    QTest::newRow("next year from 9999") << Date{9999, 3, 1} << kNextYear;
    QTest::newRow("a date that does not exist") << Date{2023, 2, 29} << kSetDate;
  }

  void rangeErrorsKeepTheDate() {
    QFETCH(Date, from);
    QFETCH(Action, action);
    const Date before{2000, 1, 1};
    // The invalid date of the kSetDate row cannot be a starting point, so that row starts from a
    // valid date and passes the invalid one to Perform().
    grid_->SetCalendarDate(action == kSetDate ? before : from);
    // Created after the starting date is set, so a count of 0 means that the failed action raised
    // nothing.
    QSignalSpy changes(grid_.get(), &TCalendar::OnChange);
    try {
      Perform(action, from);
      // QFAIL records the failure and returns, so a missing exception ends the test here.
      QFAIL("no error");
    } catch (const quillo::EDateError& e) {
      QCOMPARE(e.what(), "Invalid argument to date encode");
    }
    QCOMPARE(changes.count(), 0);
    QCOMPARE(grid_->CalendarDate(), action == kSetDate ? before : from);
  }

 private:
  static constexpr QSize kSize{317, 120};

  // Dates and month or year steps are direct calls, so an EDateError reaches the caller. Arrows
  // and clicks are sent as events and go through the widget's own handlers.
  void Perform(Action action, Date from) {
    switch (action) {
      case kSetDate:
        grid_->SetCalendarDate(from);
        break;
      case kNextMonth:
        grid_->NextMonth();
        break;
      case kPrevMonth:
        grid_->PrevMonth();
        break;
      case kNextYear:
        grid_->NextYear();
        break;
      case kPrevYear:
        grid_->PrevYear();
        break;
      case kLeft:
        QTest::keyClick(grid_.get(), Qt::Key_Left);
        break;
      case kRight:
        QTest::keyClick(grid_.get(), Qt::Key_Right);
        break;
      case kUp:
        QTest::keyClick(grid_.get(), Qt::Key_Up);
        break;
      case kDown:
        QTest::keyClick(grid_.get(), Qt::Key_Down);
        break;
      // June 2024: Sat 1 in row 1, Mon 3 in row 2 column 1, 30 in row 6 column 0.
      case kClickDay3:
        Click({1, 2});
        break;
      case kClickEmpty:
        // One empty cell before the 1st and one after the 30th; neither click may change the date.
        Click({0, 1});
        Click({3, 6});
        break;
      case kClickHeader:
        Click({1, 0});
        break;
      case kClickLine:
        // x 44 is the first vertical line, while y 40 is well inside row 2 (34 to 49), so the line
        // alone makes the click miss.
        QTest::mouseClick(grid_.get(), Qt::LeftButton, {}, QPoint(44, 40));
        break;
    }
  }

  void Click(Cell cell) {
    // The line width of 1 must match the widget's. Cell {1, 2} covers x 45 to 88 and y 34 to 49,
    // so its centre is (66, 41), far from any line.
    QTest::mouseClick(grid_.get(), Qt::LeftButton, {}, calendar::CellRect(kSize, 1, cell).center());
  }

  std::unique_ptr<TCalendar> grid_;
};

QTEST_MAIN(TCalendarTest)
#include "TCalendarTest.moc"
