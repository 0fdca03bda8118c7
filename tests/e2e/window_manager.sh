# shellcheck shell=bash
# Sourced by the private X sessions of the end-to-end tests and the start-up
# benchmarks: start_window_manager LOG starts openbox on $DISPLAY, its output
# added to LOG and its process id to pids, and returns 0 once it manages
# windows, 1 when it does not within 10 s.
#
# Having claimed the screen (_NET_SUPPORTING_WM_CHECK on the root window),
# openbox still reads its configuration and theme. Events that arrive
# meanwhile can end up in openbox's own event queue, which its event loop does
# not look at until some other event comes: a window mapped then stays
# unmapped, and the program that mapped it waits for ever. So a probe window
# is mapped once the screen is claimed (the map request then goes to openbox,
# not to the server), and at every look a property of the root window changes,
# an event that wakes openbox, until the probe is among the managed windows
# (_NET_CLIENT_LIST): openbox's loop has then handled whatever came before.
# The probe is gone from that list when this returns.

wm_probe_name=window-manager-probe
wm_probe_property=_QUILLO_WINDOW_MANAGER_PROBE

wm_claimed_screen() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wm_lists_probe() { wmctrl -l 2>/dev/null | grep -q " $wm_probe_name\$"; }
wm_lists_probe_woken() {
  xprop -root -f "$wm_probe_property" 32c -set "$wm_probe_property" 1 2>/dev/null
  wm_lists_probe
}
wm_dropped_probe() { ! wm_lists_probe; }

# Runs a command every 0.1 s until it succeeds, for at most 10 s.
wm_poll() {
  local tries=100
  until "$@"; do
    ((--tries > 0)) || return 1
    sleep 0.1
  done
}

start_window_manager() {
  local probe status=0
  openbox --sm-disable >>"$1" 2>&1 &
  pids+=("$!")
  wm_poll wm_claimed_screen || return 1
  xev -name "$wm_probe_name" -event structure >/dev/null 2>&1 &
  probe=$!
  wm_poll wm_lists_probe_woken || status=1
  kill "$probe" 2>/dev/null || true
  wait "$probe" 2>/dev/null || true
  ((status == 0)) && wm_poll wm_dropped_probe || status=1
  xprop -root -remove "$wm_probe_property" 2>/dev/null || true
  return "$status"
}
