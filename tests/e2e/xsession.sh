# shellcheck shell=bash
# Sourced by the end-to-end tests: a scratch folder, a private X server
# (Xvfb) with a window manager (openbox), and the helpers to use them.
# Sets work (removed at exit with everything in it), HOME, XDG_CONFIG_HOME
# ($work/config), XDG_RUNTIME_DIR and DISPLAY; the programs a test starts in
# the background go into pids and are stopped at exit, newest first.

work=$(mktemp -d)
pids=()

# Stops what the test started, newest first, by process id.
stop_started() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  pids=()
}
stop() {
  stop_started
  rm -rf "$work"
}
trap stop EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    echo "--- $log" >&2
    cat "$log" >&2
  done
  exit 1
}

# Runs a command every 0.1 s until it succeeds, for at most $1 seconds.
wait_for() {
  local tries=$(($1 * 10))
  shift
  until "$@"; do
    ((--tries > 0)) || return 1
    sleep 0.1
  done
}

mkdir -p "$work/home" "$work/config/quillo" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY XDG_SESSION_TYPE QUILLO_INTL QUILLO_EDITOR

source "$(dirname "${BASH_SOURCE[0]}")/window_manager.sh"

# Starts Xvfb on a free display and openbox on it; fails (and stops what it
# started) unless the server answers and openbox manages windows.
start_x_session() {
  local xvfb
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>>"$work/xvfb.log" &
  xvfb=$!
  pids+=("$xvfb")
  wait_for 10 test -s "$work/display" || return 1
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  wait_for 5 xprop -root -display "$DISPLAY" >/dev/null 2>&1 || return 1
  start_window_manager "$work/openbox.log"
}

# Under many parallel tests a new server has, rarely, not answered on the
# display it named; a second try on a fresh server is then as good as any.
x_session_tries=3
until start_x_session; do
  ((--x_session_tries > 0)) || fail "no X session: Xvfb or openbox did not start"
  echo "retrying the X session (DISPLAY was ${DISPLAY:-unset})" >>"$work/xvfb.log"
  stop_started
done

# Opens the pop-up menu of window $1 with a right press at $2, $3 in it and
# chooses the menu's command number $4 (1 is Stay-on-Top).
choose_menu_command() {
  xdotool mousemove --window "$1" "$2" "$3" click 3
  sleep 0.3
  local keys=()
  for ((i = 0; i < $4; i++)); do keys+=(Down); done
  xdotool key "${keys[@]}" Return
}

# The id of the calculator window, once it is shown.
# A search ends with an X error when a window it looks at goes meanwhile
# (the splash window, under load): it is tried again, for up to 30 s.
calculator_window() {
  local id tries=300
  until id=$(xdotool search --onlyvisible --name '^Quillo$' 2>/dev/null | head -n 1) && [[ -n $id ]]; do
    ((--tries > 0)) || return 1
    sleep 0.1
  done
  echo "$id"
}

# Starts the program, command line "$@", with its output added to
# $work/quillo.log; sets quillo to its process id and main to its calculator
# window, and fails, naming the command line, when none is shown.
start_quillo() {
  "$@" >>"$work/quillo.log" 2>&1 &
  quillo=$!
  pids+=("$quillo")
  # shellcheck disable=SC2034 # for the test that sources this file
  main=$(calculator_window) || fail "no Quillo window ($*)"
}

# The id of a shown window whose name matches $1, and whether there is one.
window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
window_shown() { [[ -n $(window_named "$1") ]]; }

# Whether process $1 has ended (it may be a zombie until waited for).
exited() {
  local state
  state=$(cut -d ' ' -f 3 "/proc/$1/stat" 2>/dev/null) || return 0
  [[ $state == Z ]]
}

# Closes window $1 of program $2 as a user would (Alt+F4 through the window
# manager) and fails unless the program then ends with exit code 0.
close_and_expect_clean_exit() {
  local status=0
  xdotool windowactivate --sync "$1"
  xdotool key alt+F4
  wait_for 10 exited "$2" || fail "the program did not end when its window closed"
  wait "$2" || status=$?
  [[ $status == 0 ]] || fail "exit code $status"
}
