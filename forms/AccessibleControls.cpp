/*
 * Adapts live widgets and menu actions to Qt's accessibility interfaces. MakeInterface, installed
 * once as a factory, picks the adapter by class name. The adapters keep no copy of a value, date
 * or check mark but ask the widget or action at each query, so their answers follow its state. The
 * month grid's interface creates an interface for each of its cells, and the cells reach the
 * calendar through it. Cells are counted in two ways: grid rows include the header as row 0, while
 * table rows start at the first week.
 */
#include "AccessibleControls.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <array>

#include "TCalendar.h"
#include "TSpinButton.h"
#include "Unit1.h"

namespace quillo {
namespace {

// Reports the button's value and range, and turns the increase and decrease actions into clicks on
// its upper and lower halves.
class AccessibleSpinButton final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit AccessibleSpinButton(TSpinButton* button)
      : QAccessibleWidget(button, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The result travels as void*, so the cast must happen here: the value interface is a second
    // base class and need not lie at the address of this.
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QVariant currentValue() const override { return Button()->AccessibleValue(); }
  // The value follows the window's state; only the buttons change it.
  void setCurrentValue(const QVariant&) override {}
  QVariant maximumValue() const override { return Button()->AccessibleMaximum(); }
  QVariant minimumValue() const override { return Button()->AccessibleMinimum(); }
  QVariant minimumStepSize() const override { return 1; }

  QStringList actionNames() const override {
    // The two spin actions are added to the widget's own; doAction and keyBindingsForAction
    // likewise pass names they don't know to the base class.
    return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& name) override {
    if (name == increaseAction()) return Button()->ClickLater(SpinHalf::kUp);
    if (name == decreaseAction()) return Button()->ClickLater(SpinHalf::kDown);
    QAccessibleWidget::doAction(name);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == increaseAction()) return {QStringLiteral("Up")};
    if (name == decreaseAction()) return {QStringLiteral("Down")};
    return QAccessibleWidget::keyBindingsForAction(name);
  }

 private:
  // The cast holds because the constructor accepts nothing but a TSpinButton.
  TSpinButton* Button() const { return static_cast<TSpinButton*>(widget()); }
};

class AccessibleMonthGrid;

// A cell of the grid: a day name in the header row or a day (empty before
// the first and after the last day). Owned by Qt's registry of interfaces,
// removed by the grid's interface.
class AccessibleGridCell final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // Only the position is stored. Which day it shows is worked out at each query, so the same cell
  // objects serve every month.
  AccessibleGridCell(AccessibleMonthGrid* grid, calendar::Cell cell) : grid_(grid), cell_(cell) {}

  bool isValid() const override;
  // No QObject stands behind a cell, so no object's destruction ends its life; the grid
  // interface's destructor does.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override {
    return cell_.row == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Header cells lie outside the table proper and offer no table-cell interface; their
    // rowIndex() would be -1.
    if (type == QAccessible::TableCellInterface && cell_.row > 0) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  bool isSelected() const override;
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return cell_.column; }
  // Grid row 1, the first week, is table row 0; cellAt makes the opposite shift.
  int rowIndex() const override { return cell_.row - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  TCalendar* Grid() const;
  int Day() const;

  AccessibleMonthGrid* grid_;
  calendar::Cell cell_;
};

// Serves as parent of all cells, header included, and as the table of the week rows alone.
// childCount() therefore covers one row more than rowCount().
class AccessibleMonthGrid final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit AccessibleMonthGrid(TCalendar* grid) : QAccessibleWidget(grid, QAccessible::Table) {
    for (int index = 0; index < kCells; ++index) {
      // Children run row by row, column first in the braces: with seven columns, index 10 is
      // column 3 of grid row 1. TCalendar::ChildIndex must number cells the same way, as childAt,
      // cellAt and selectedCells look them up by it.
      cells_[static_cast<std::size_t>(index)] =
          new AccessibleGridCell(this, {index % calendar::kColumns, index / calendar::kColumns});
      ids_[static_cast<std::size_t>(index)] =
          QAccessible::registerAccessibleInterface(cells_[static_cast<std::size_t>(index)]);
    }
  }
  ~AccessibleMonthGrid() override {
    // This deletes the cell objects as well, so cells_ must not be deleted separately.
    for (const QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  TCalendar* Grid() const { return static_cast<TCalendar*>(widget()); }

  int childCount() const override { return kCells; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < kCells ? cells_[static_cast<std::size_t>(index)] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int index = 0; index < kCells; ++index) {
      if (cells_[static_cast<std::size_t>(index)] == child) return index;
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Accessibility passes screen coordinates, while CellAt works in the widget's own. A point in
    // no cell gives no child.
    const auto cell = calendar::CellAt(Grid()->size(), TCalendar::kGridLineWidth,
                                       Grid()->mapFromGlobal(QPoint(x, y)));
    return cell ? child(TCalendar::ChildIndex(*cell)) : nullptr;
  }

  // The table proper: the six week rows under the header row.
  QAccessibleInterface* cellAt(int row, int column) const override {
    // Both numbers must be checked here: child() checks only the flat index, so a column out of
    // range could land in a neighbouring row.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    return child(TCalendar::ChildIndex({column, row + 1}));
  }
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QString columnDescription(int column) const override {
    // The header row comes first among the children, so a column's number is also its header's
    // child index.
    const QAccessibleInterface* header = child(column);
    return header != nullptr ? header->text(QAccessible::Name) : QString();
  }
  QString rowDescription(int) const override { return {}; }
  int columnCount() const override { return calendar::kColumns; }
  int rowCount() const override { return calendar::kRows - 1; }
  // The current day is the whole selection, and it changes with the calendar's date only; the
  // select and unselect calls below refuse.
  int selectedCellCount() const override { return 1; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    return {child(Grid()->CurrentDayChildIndex())};
  }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Nothing to update: the number of rows and columns is fixed, and the texts are read afresh.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  static constexpr int kCells = calendar::kColumns * calendar::kRows;
  // Plain pointers to objects that Qt's registry owns; ids_ holds the matching ids needed to
  // remove them.
  std::array<AccessibleGridCell*, kCells> cells_{};
  std::array<QAccessible::Id, kCells> ids_{};
};

// The cell's methods that use the grid are defined from here on, since they need the complete
// AccessibleMonthGrid.
TCalendar* AccessibleGridCell::Grid() const { return grid_->Grid(); }

// The grid's interface is valid only while its widget exists, and a cell has nothing to report
// without that widget.
bool AccessibleGridCell::isValid() const { return grid_->isValid(); }
QWindow* AccessibleGridCell::window() const { return grid_->window(); }
QAccessibleInterface* AccessibleGridCell::parent() const { return grid_; }
QAccessibleInterface* AccessibleGridCell::table() const { return grid_; }

// Gives 0 for a cell before the first or after the last day of the month shown; text() and state()
// test for it.
int AccessibleGridCell::Day() const {
  const TCalendar* grid = Grid();
  return calendar::DayAtCell(grid->Year(), grid->Month(), grid->StartOfWeek(), cell_);
}

QString AccessibleGridCell::text(QAccessible::Text type) const {
  if (type != QAccessible::Name) return {};
  if (cell_.row == 0) return Grid()->DayNameOfColumn(cell_.column);
  const int day = Day();
  return day != 0 ? QString::number(day) : QString();
}

QRect AccessibleGridCell::rect() const {
  const TCalendar* grid = Grid();
  const QRect local = calendar::CellRect(grid->size(), TCalendar::kGridLineWidth, cell_);
  // Only the corner needs mapping to the screen; the size stays as it is.
  return QRect(grid->mapToGlobal(local.topLeft()), local.size());
}

// An empty cell has day 0 and so never matches the current day. The row test keeps the header out
// of the day calculation.
bool AccessibleGridCell::isSelected() const { return cell_.row > 0 && Day() == Grid()->Day(); }

QAccessible::State AccessibleGridCell::state() const {
  QAccessible::State state;
  // Header and empty cells keep the default state, neither selectable nor focusable.
  if (cell_.row == 0 || Day() == 0) return state;
  state.selectable = true;
  state.focusable = true;
  state.selected = isSelected();
  // The selected day counts as focused only while the calendar has the keyboard focus, so at most
  // one cell reports it.
  state.focused = state.selected && Grid()->hasFocus();
  return state;
}

QList<QAccessibleInterface*> AccessibleGridCell::columnHeaderCells() const {
  return {grid_->child(cell_.column)};
}

// A checkable command of a pop-up menu (Stay-on-Top) is a check box: Qt
// reports a menu item's check mark only while it is set, and not that the
// item can be checked at all, so a reader could not tell "off" from a plain
// command.
class AccessibleCheckMenuItem final : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  // The action is the interface's object; the menu supplies its parent, place on screen and
  // visibility. menu_ is not owned and must stay alive while the interface is in use.
  AccessibleCheckMenuItem(QAction* action, QMenu* menu) : QAccessibleObject(action), menu_(menu) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QWindow* window() const override { return menu_->windowHandle(); }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(menu_);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessible::Role role() const override { return QAccessible::CheckBox; }
  QString text(QAccessible::Text type) const override {
    // The caption without its access-key ampersand.
    if (type == QAccessible::Name) return Action()->iconText();
    if (type == QAccessible::Accelerator) return Action()->shortcut().toString();
    return {};
  }
  QRect rect() const override {
    // actionGeometry is relative to the menu, hence the mapping to the screen.
    const QRect local = menu_->actionGeometry(Action());
    return QRect(menu_->mapToGlobal(local.topLeft()), local.size());
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.checkable = true;
    state.checked = Action()->isChecked();
    state.focusable = true;
    // Items of a menu don't take the keyboard focus themselves; the highlighted one stands for it,
    // and only while the menu is open.
    state.focused = menu_->isVisible() && menu_->activeAction() == Action();
    state.disabled = !Action()->isEnabled();
    state.invisible = !menu_->isVisible();
    return state;
  }

  QStringList actionNames() const override { return {toggleAction()}; }
  void doAction(const QString& name) override {
    if (name != toggleAction()) return;
    // The menu closes before the command runs, so that the command's handlers don't work under an
    // open pop-up. trigger() also flips the check mark, as the action is checkable.
    menu_->close();
    Action()->trigger();
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  QAction* Action() const { return static_cast<QAction*>(object()); }

  QMenu* menu_;
};

// An action may have been added to several widgets; the first menu among them is taken, and null
// means it is in none.
QMenu* OwningMenu(const QAction& action) {
  for (QObject* owner : action.associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) return menu;
  }
  return nullptr;
}

// Whether className, as Qt hands it to a factory, names class Control.
template <typename Control>
bool Names(const QString& className) {
  // The meta-object's name includes any namespace, as does the name Qt passes, so the two can be
  // compared directly.
  return className == QLatin1String(Control::staticMetaObject.className());
}

// Qt calls this with an object's class name and then those of its base classes until some factory
// answers. Null therefore means "not handled here" and leaves the object to Qt's own interfaces.
// Qt takes ownership of an interface returned.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  // The calculator is the program's main window, not a filler.
  if (Names<TForm1>(className)) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (Names<QAction>(className)) {
    auto* action = static_cast<QAction*>(object);
    QMenu* menu = action->isCheckable() ? OwningMenu(*action) : nullptr;
    // Plain commands, and checkable actions in no menu, are left to Qt.
    return menu != nullptr ? new AccessibleCheckMenuItem(action, menu) : nullptr;
  }
  if (Names<TSpinButton>(className)) {
    return new AccessibleSpinButton(static_cast<TSpinButton*>(object));
  }
  if (Names<TCalendar>(className)) {
    return new AccessibleMonthGrid(static_cast<TCalendar*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  // A local static is initialised once, so the factory is installed a single time however many
  // controls call this.
  static const bool installed = [] {
    QAccessible::installFactory(&MakeInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace quillo
