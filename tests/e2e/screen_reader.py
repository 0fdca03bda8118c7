"""What a screen reader gets of the running program through AT-SPI.

Drives the program with xdotool and checks the accessible tree and the
events the reader is sent: the calculator a window, Stay-on-Top a check box, new results as text
changes of Tax and Total, the result boxes reached with Ctrl+Tab and their
text selected for copying, the month grid a table whose focused cell
follows the date, and the spin buttons with their values and actions.
Prints what failed and exits 1; exits 0 when all holds.
"""

import datetime
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

events = []
failures = []


def states(accessible):
    return {pyatspi.stateToString(s) for s in accessible.getState().getStates()}


def on_event(event):
    try:
        events.append((event.type, event.source.getRoleName(), event.source.name,
                       states(event.source), event.any_data, event.source))
    except Exception:  # the source may be gone already
        pass


def program():
    # The first queries after start often answer empty.
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == 'quillo':
                return child
        time.sleep(0.1)
    sys.exit('FAIL: the program is not in the accessible tree')


def find(root, role, name):
    found = pyatspi.findDescendant(
        root, lambda a: a is not None and a.getRoleName() == role and a.name == name)
    if found is None:
        failures.append(f'no {role} named {name!r}')
    return found


def focus_on(role, name=None):
    def focused(event):
        kind, event_role, event_name = event[:3]
        return kind.startswith('focus') and event_role == role and name in (None, event_name)
    return focused


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


today = datetime.date.today()
app = program()
checks = []


def step(keys, expect, what, then=None):
    checks.append((keys, expect, what, then))


# Stay-on-Top is a check box, unchecked at start and checked once chosen.
step('key Menu Down', focus_on('check box', 'Stay-on-Top'), 'Stay-on-Top focused as a check box',
     lambda e: 'checked' in e[3] and failures.append('Stay-on-Top starts checked'))
step('key Return', None, '')
step('key Menu Down', focus_on('check box', 'Stay-on-Top'), 'Stay-on-Top focused again',
     lambda e: 'checked' not in e[3] and failures.append('Stay-on-Top did not become checked'))
step('key Escape', None, '')
# A new amount's results reach the reader as text changes of Tax and Total.
step('type 100', None, '')
step('key Tab',
     lambda e: e[0] == 'object:text-changed:insert' and e[1] == 'text' and e[2] == 'Total',
     'a text change of the Total box for the new result')
# Ctrl+Tab reaches Tax and then Total, its text selected for copying.
step('key ctrl+Tab', focus_on('text', 'Tax'), 'the focus in the Tax box by Ctrl+Tab')
step('key ctrl+Tab', focus_on('text', 'Total'), 'the focus in the Total box by Ctrl+Tab',
     lambda e: (lambda t: t.getSelection(0)[:2] != (0, t.characterCount) and
                failures.append('the Total box text is not selected'))(e[5].queryText()))
# The calendar: the grid's cell of today has the focus, then the next day.
step('key Menu Down Down Return', focus_on('table cell', str(today.day)),
     f"the focus on today's cell, {today.day}")
tomorrow = today + datetime.timedelta(days=1)
step('key Right', focus_on('table cell', str(tomorrow.day)),
     f"the focus on the next day's cell, {tomorrow.day}",
     lambda e: 'selected' not in e[3] and failures.append('the focused cell is not selected'))
step('key Tab', focus_on('spin button', 'Month up/down'), 'the month spin button focused')


def run_checks():
    if not checks:
        pyatspi.Registry.stop()
        return False
    keys, expect, what, then = checks.pop(0)
    events.clear()
    subprocess.run(['xdotool'] + keys.split(), check=True)
    deadline = time.monotonic() + 5

    def wait():
        matched = [e for e in events if expect is None or expect(e)]
        if expect is None or matched:
            if expect is not None and then is not None:
                then(matched[-1])
            GLib.timeout_add(300, run_checks)
            return False
        if time.monotonic() > deadline:
            failures.append(f'after {keys}: no {what}; events: '
                            + '; '.join(f'{e[0]} {e[1]} {e[2]!r}' for e in events))
            GLib.timeout_add(300, run_checks)
            return False
        return True

    GLib.timeout_add(100, wait)
    return False


pyatspi.Registry.registerEventListener(on_event, 'focus:', 'object:text-changed')
GLib.timeout_add(300, run_checks)
pyatspi.Registry.start()

# The calculator is a window (a frame), not a filler.
find(app, 'frame', 'Quillo')
# The calendar's tree: a table of day-name headers and day cells, and spin
# buttons with values and increase and decrease actions.
grid = find(app, 'table', 'Calendar')
if grid is not None:
    table = grid.queryTable()
    if (table.nRows, table.nColumns) != (6, 7):
        failures.append(f'the grid is a table of {table.nRows} x {table.nColumns}')
    headers = [grid.getChildAtIndex(i).getRoleName() for i in range(7)]
    if headers != ['table column header'] * 7:
        failures.append(f'the first row is {headers}')
for name, value in (('Month up/down', tomorrow.month), ('Year up/down', tomorrow.year)):
    spin = find(app, 'spin button', name)
    if spin is None:
        continue
    if spin.queryValue().currentValue != value:
        failures.append(f'{name} has the value {spin.queryValue().currentValue}, not {value}')
    action = spin.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if 'Increase' not in names or 'Decrease' not in names:
        failures.append(f'{name} has the actions {names}')
    if name == 'Year up/down':
        action.doAction(names.index('Increase'))
        for _ in range(50):
            if spin.queryValue().currentValue == value + 1:
                break
            time.sleep(0.1)
        else:
            failures.append('Increase did not step the year')

for failure in failures:
    print('FAIL:', failure)
sys.exit(1 if failures else 0)
