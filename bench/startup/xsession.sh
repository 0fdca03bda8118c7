# shellcheck shell=bash
# Sourced by the start-up benchmarks: a scratch folder ($work, removed at
# exit), a private X server (Xvfb) with a window manager (openbox), a session
# bus and a fresh HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR; what is started
# goes into pids and is stopped at exit.

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The display is the first free one from :100 on whose lock file names this
# Xvfb: the server takes /tmp/.X<n>-lock atomically, so of two benchmarks
# started at once one wins a display and the other moves on to the next.
start_xvfb() {
  local display pid i
  for ((display = 100; display < 300; ++display)); do
    [[ -e /tmp/.X$display-lock || -e /tmp/.X11-unix/X$display ]] && continue
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >>"$work/xvfb.log" 2>&1 &
    pid=$!
    for ((i = 0; i < 100; ++i)); do
      kill -0 "$pid" 2>/dev/null || break
      if [[ $(tr -d ' ' 2>/dev/null <"/tmp/.X$display-lock") == "$pid" ]] &&
        xprop -root -display ":$display" >/dev/null 2>&1; then
        pids+=("$pid")
        export DISPLAY=":$display"
        return 0
      fi
      sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  echo "no free X display from :100 to :299" >&2
  return 1
}
start_xvfb
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir -p "$HOME"
# A desktop session has a session bus, which Qt's accessibility bridge
# connects to as the first control is made; without one, libdbus would try
# to start a bus of its own on every start.
dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" >"$work/bus.log" 2>&1 &
pids+=($!)
for ((i = 0; i < 100; ++i)); do [[ -S "$work/bus" ]] && break; sleep 0.1; done
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
source "$(dirname "${BASH_SOURCE[0]}")/../../tests/e2e/window_manager.sh"
start_window_manager "$work/openbox.log" || {
  echo "openbox does not manage windows on $DISPLAY" >&2
  exit 1
}
