/*
 * Draws one month as a grid, weekday names in row 0 and day numbers below, and lets the user pick
 * a day by mouse or arrow keys. The functions in calendar hold no state: they turn sizes, points
 * and dates into cells, and painting and hit testing share them so that a click lands on the day
 * drawn there. Clicks, keys and the month and year steps all go through SetCalendarDate, which
 * repaints, informs assistive technology and then emits OnChange.
 */
#include "TCalendar.h"

#include <qdrawutil.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "AccessibleControls.h"
#include "Utf8Text.h"

namespace quillo {

namespace calendar {
namespace {

// Lines run only between cells, one fewer than the columns. The division rounds down: 150 pixels
// with lines of 1 give 7 cells of 20 and leave 4 pixels unused at the right.
int CellWidth(QSize grid, int lineWidth) {
  return (grid.width() - (kColumns - 1) * lineWidth) / kColumns;
}
int CellHeight(QSize grid, int lineWidth) {
  return (grid.height() - (kRows - 1) * lineWidth) / kRows;
}

// The cell index along one axis, or -1 on a line or beyond the last cell.
int IndexAt(int offset, int cellExtent, int lineWidth, int count) {
  // A negative offset must stop here, since C++ division rounds towards zero and would put -5 in
  // cell 0. A grid too small for its lines has no cells to hit.
  if (offset < 0 || cellExtent <= 0) return -1;
  const int pitch = cellExtent + lineWidth;
  const int index = offset / pitch;
  // With cells of 20 and lines of 1, offset 41 gives index 1 and remainder 20, which is the line
  // after that cell.
  if (index >= count || offset % pitch >= cellExtent) return -1;
  return index;
}

// The column of day 1, counted from the first column.
int FirstDayColumn(int year, int month, int startOfWeek) {
  const int weekday = DayOfWeek(Date{year, month, 1});
  // Adding kColumns keeps the remainder from going negative: weekday 0 in a week starting at 1
  // gives column 6.
  return (weekday - startOfWeek + kColumns) % kColumns;
}

}  // namespace

QRect CellRect(QSize grid, int lineWidth, Cell cell) {
  const int width = CellWidth(grid, lineWidth);
  const int height = CellHeight(grid, lineWidth);
  return QRect(cell.column * (width + lineWidth), cell.row * (height + lineWidth), width, height);
}

std::optional<Cell> CellAt(QSize grid, int lineWidth, QPoint point) {
  const int column = IndexAt(point.x(), CellWidth(grid, lineWidth), lineWidth, kColumns);
  const int row = IndexAt(point.y(), CellHeight(grid, lineWidth), lineWidth, kRows);
  if (column < 0 || row < 0) return std::nullopt;
  return Cell{column, row};
}

int WeekdayOfColumn(int column, int startOfWeek) { return (column + startOfWeek) % kColumns; }

Cell CellOfDay(int year, int month, int day, int startOfWeek) {
  // Where day 1 is in column 6, day 2 has index 7 and so goes to column 0 of row 2; row 0 is kept
  // for the day names.
  const int index = FirstDayColumn(year, month, startOfWeek) + day - 1;
  return Cell{index % kColumns, 1 + index / kColumns};
}

// The inverse of CellOfDay; 0 means that the cell holds no day of this month, as in the heading
// row and before day 1 or after the last day.
int DayAtCell(int year, int month, int startOfWeek, Cell cell) {
  if (cell.row < 1) return 0;
  const int day =
      (cell.row - 1) * kColumns + cell.column - FirstDayColumn(year, month, startOfWeek) + 1;
  return day >= 1 && day <= DaysInMonth(year, month) ? day : 0;
}

}  // namespace calendar

TCalendar::TCalendar(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  InstallAccessibleControls();
}

// date_ changes first because the notifications read it. OnChange is emitted even when the date is
// the one already set.
void TCalendar::SetCalendarDate(Date date) {
  date_ = EncodeDate(date.year, date.month, date.day);
  update();
  NotifyAssistiveTechnology();
  emit OnChange();
}

int TCalendar::CurrentDayChildIndex() const {
  return ChildIndex(calendar::CellOfDay(date_.year, date_.month, date_.day, startOfWeek_));
}

QString TCalendar::DayNameOfColumn(int column) const {
  return dayNames_[static_cast<std::size_t>(calendar::WeekdayOfColumn(column, startOfWeek_))];
}

// Another month renames the day cells; the focus goes to the new day's cell.
void TCalendar::NotifyAssistiveTechnology() {
  if (!QAccessible::isActive()) return;
  // The month last announced, not the month last shown: it stands still while no assistive
  // technology is active.
  if (date_.year != notifiedYear_ || date_.month != notifiedMonth_) {
    notifiedYear_ = date_.year;
    notifiedMonth_ = date_.month;
    // Starts below the heading row, whose names do not depend on the month.
    for (int child = ChildIndex({0, 1}); child < calendar::kColumns * calendar::kRows; ++child) {
      QAccessibleEvent renamed(this, QAccessible::NameChanged);
      renamed.setChild(child);
      QAccessible::updateAccessibility(&renamed);
    }
  }
  QAccessibleEvent selected(this, QAccessible::SelectionAdd);
  selected.setChild(CurrentDayChildIndex());
  QAccessible::updateAccessibility(&selected);
  NotifyFocusedDay();
}

void TCalendar::NotifyFocusedDay() {
  if (!hasFocus() || !QAccessible::isActive()) return;
  QAccessibleEvent focused(this, QAccessible::Focus);
  focused.setChild(CurrentDayChildIndex());
  QAccessible::updateAccessibility(&focused);
}

void TCalendar::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Qt tells of the grid's own focus after this; the day's cell follows it.
  QMetaObject::invokeMethod(this, &TCalendar::NotifyFocusedDay, Qt::QueuedConnection);
}

void TCalendar::SetStartOfWeek(int weekday) {
  // Brings any number into the range of columns, negative ones too: -1 becomes 6. FirstDayColumn
  // relies on this.
  startOfWeek_ = ((weekday % calendar::kColumns) + calendar::kColumns) % calendar::kColumns;
  update();
}

void TCalendar::SetShortDayNames(const std::array<std::string, kDaysPerWeek>& names) {
  for (std::size_t i = 0; i < names.size(); ++i) dayNames_[i] = FromUtf8(names[i]);
  // sizeHint measures the day names, so layouts have to ask for it again.
  updateGeometry();
  update();
}

void TCalendar::NextMonth() { SetCalendarDate(quillo::NextMonth(date_)); }
void TCalendar::PrevMonth() { SetCalendarDate(quillo::PrevMonth(date_)); }

void TCalendar::NextYear() {
  // Each step is set as a date of its own, so OnChange is emitted once per step.
  for (const Date step : NextYearSteps(date_)) SetCalendarDate(step);
}

void TCalendar::PrevYear() {
  for (const Date step : PrevYearSteps(date_)) SetCalendarDate(step);
}

QSize TCalendar::sizeHint() const {
  // Room for the widest day name or day number with an average character
  // of space on either side.
  const QFontMetrics metrics = fontMetrics();
  // Stands for a day number of two digits.
  int textWidth = metrics.horizontalAdvance(QStringLiteral("88"));
  for (const QString& name : dayNames_)
    textWidth = std::max(textWidth, metrics.horizontalAdvance(name));
  const int cellWidth = textWidth + 2 * metrics.averageCharWidth();
  const int cellHeight = metrics.height() + metrics.descent();
  return QSize(calendar::kColumns * cellWidth + (calendar::kColumns - 1) * kGridLineWidth,
               calendar::kRows * cellHeight + (calendar::kRows - 1) * kGridLineWidth);
}

void TCalendar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  painter.fillRect(rect(), colours.base());
  const QRect lastCell =
      calendar::CellRect(size(), kGridLineWidth, {calendar::kColumns - 1, calendar::kRows - 1});
  // Fills the grid with the line colour; the cells painted over it leave the gaps visible as
  // lines. The unused pixels at the right and bottom keep the base colour.
  painter.fillRect(QRect(QPoint(0, 0), lastCell.bottomRight()), colours.mid());

  for (int row = 0; row < calendar::kRows; ++row) {
    for (int column = 0; column < calendar::kColumns; ++column) {
      const calendar::Cell cell{column, row};
      const QRect box = calendar::CellRect(size(), kGridLineWidth, cell);
      QString text;
      QColor ink = colours.color(QPalette::Text);
      if (row == 0) {
        qDrawShadePanel(&painter, box, colours, false, 1, &colours.button());
        text = DayNameOfColumn(column);
        ink = colours.color(QPalette::ButtonText);
      } else {
        const int day = calendar::DayAtCell(date_.year, date_.month, startOfWeek_, cell);
        // A cell without a day has 0, which is no day of a date, so it is not drawn as selected.
        const bool selected = day == date_.day;
        painter.fillRect(box, selected ? colours.highlight() : colours.base());
        if (day != 0) text = QString::number(day);
        if (selected) ink = colours.color(QPalette::HighlightedText);
      }
      painter.setPen(ink);
      painter.drawText(box, Qt::AlignCenter, text);
    }
  }

  // Drawn after the cells, whose fills would otherwise cover it.
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect =
        calendar::CellRect(size(), kGridLineWidth,
                           calendar::CellOfDay(date_.year, date_.month, date_.day, startOfWeek_));
    focus.backgroundColor = colours.color(QPalette::Highlight);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

void TCalendar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const auto cell = calendar::CellAt(size(), kGridLineWidth, event->position().toPoint());
  // A click on a line or in the unused margin changes nothing.
  if (!cell) return;
  const int day = calendar::DayAtCell(date_.year, date_.month, startOfWeek_, *cell);
  if (day != 0) SetCalendarDate({date_.year, date_.month, day});
}

void TCalendar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      return MoveByDays(-1);
    case Qt::Key_Right:
      return MoveByDays(1);
    case Qt::Key_Up:
      return MoveByDays(-kDaysPerWeek);
    case Qt::Key_Down:
      return MoveByDays(kDaysPerWeek);
    default:
      // Keys not used here go to the base class, which ignores them so that they can reach the
      // parent widget.
      return QWidget::keyPressEvent(event);
  }
}

void TCalendar::MoveByDays(long days) {
  // Counting in day numbers carries a move across month and year ends: 31 January plus 1 is 1
  // February. A move beyond either end of the range is dropped whole, without OnChange, so Down
  // near the last day does not stop at that day.
  const long target = DayNumber(date_) + days;
  if (target < 0 || target > kLastDayNumber) return;
  SetCalendarDate(DateOfDayNumber(target));
}

}  // namespace quillo
