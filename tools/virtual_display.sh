# Sourced by the window tests and measurements.

# Exits with 77 (the tests' "skipped") when a tool the window checks need is
# not installed.
require_window_tools() {
  local tool
  for tool in Xvfb xdotool xwininfo; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIPPED: $tool is not installed (Debian packages xvfb xdotool x11-utils)"
      exit 77
    fi
  done
}

# Starts a virtual X display on the first free number from FIRST to LAST,
# exports DISPLAY and sets xvfb_pid; returns 1 when none could be started.
#   start_virtual_display FIRST LAST
start_virtual_display() {
  local n
  xvfb_pid=
  for n in $(seq "$1" "$2"); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do
      xwininfo -root >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  done
  return 1
}
