#pragma once
// A month grid: day names in a header row, the days of one month below, the
// current day selected.

#include <QRect>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "Dates.h"

namespace quillo {

// Where things lie in the 7 x 7 grid. Cells are equal: each column is
// (width - 6 lines) / 7 wide and each row (height - 6 lines) / 7 high,
// rounded down, with a grid line between neighbours; pixels left over lie
// right and below the last cells and belong to no cell.
namespace calendar {

constexpr int kColumns = kDaysPerWeek;
constexpr int kRows = 7;  // the header row and up to six weeks

struct Cell {
  int column = 0;  // 0 .. kColumns - 1
  int row = 0;     // 0 is the header row
  friend bool operator==(const Cell&, const Cell&) = default;
};

QRect CellRect(QSize grid, int lineWidth, Cell cell);
// The cell under point, or nullopt on a grid line or outside the cells.
std::optional<Cell> CellAt(QSize grid, int lineWidth, QPoint point);

// The day of the week (0 = Sunday) named in the header of column.
int WeekdayOfColumn(int column, int startOfWeek);
// Day 1 sits in row 1 under its weekday, the others follow week by week.
Cell CellOfDay(int year, int month, int day, int startOfWeek);
// The day shown in cell; 0 for the header row and the empty cells.
int DayAtCell(int year, int month, int startOfWeek, Cell cell);

}  // namespace calendar

// The grid shows the month of its date with that day selected (drawn
// highlighted, focus or not). Every change of the date raises OnChange once,
// even a change to the date it already has; a year step from 29 February
// changes it twice (to 28 February, then to the new year). A click on a day
// selects it; the header and empty cells ignore clicks. The arrow keys move
// the date by a day or a week, across months, and stop at the ends of the
// date range.
class TCalendar : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int Year READ Year)
  Q_PROPERTY(int Month READ Month)
  Q_PROPERTY(int Day READ Day)
  Q_PROPERTY(int StartOfWeek READ StartOfWeek WRITE SetStartOfWeek)

 public:
  static constexpr int kGridLineWidth = 1;

  explicit TCalendar(QWidget* parent = nullptr);

  Date CalendarDate() const { return date_; }
  // Throws EDateError for a date outside the calendar; the date stays.
  void SetCalendarDate(Date date);
  int Year() const { return date_.year; }
  int Month() const { return date_.month; }
  int Day() const { return date_.day; }

  // The weekday of the first column, 0 = Sunday .. 6 = Saturday.
  int StartOfWeek() const { return startOfWeek_; }
  void SetStartOfWeek(int weekday);
  // The header texts, Sunday first.
  void SetShortDayNames(const std::array<std::string, kDaysPerWeek>& names);

  // The steps of the month and year spin buttons; they throw EDateError
  // where the date would leave the range, and the date stays.
  void NextMonth();
  void PrevMonth();
  void NextYear();
  void PrevYear();

  QSize sizeHint() const override;

  // For the grid's accessible interface: its cells are its children, row
  // by row from the header row.
  static int ChildIndex(calendar::Cell cell) { return cell.row * calendar::kColumns + cell.column; }
  int CurrentDayChildIndex() const;
  QString DayNameOfColumn(int column) const;

 signals:
  void OnChange();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void MoveByDays(long days);
  void NotifyAssistiveTechnology();
  void NotifyFocusedDay();

  Date date_;
  int startOfWeek_ = 0;
  std::array<QString, kDaysPerWeek> dayNames_;
  // The month whose day numbers screen readers were last told about.
  int notifiedYear_ = 0;
  int notifiedMonth_ = 0;
};

}  // namespace quillo
