#pragma once
// What screen readers see of the custom controls, through Qt's
// accessibility bridge (AT-SPI on Linux):
// - a spin button (TSpinButton) is a spin button whose value is the one its
//   window gives it (SetAccessibleValue), with increase and decrease
//   actions that raise its up and down events;
// - the month grid (TCalendar) is a table of seven columns headed by the
//   day names and six rows of day cells, the current day's cell selected
//   and, while the grid has the focus, focused: each change of the date
//   moves the focus to its cell, so a reader follows the arrow keys;
// - a checkable command of a pop-up menu is a check box, checked or not;
// - the calculator window (TForm1) is a window.
// The interfaces are made only when an assistive technology asks.

namespace quillo {

// Lets Qt make the interfaces; the controls call it themselves, and so does
// a window with a checkable menu command.
void InstallAccessibleControls();

}  // namespace quillo
