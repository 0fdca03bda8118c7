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

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for ((i = 0; i < 100; ++i)); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(<"$work/display")"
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
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1
