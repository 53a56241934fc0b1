#!/usr/bin/env bash
# Measures the viewer window on a list of 401 boards under a virtual display:
# the time from the PASSBOARDS call to the board first drawn, and the time of
# one step (from the button's action to its changed squares drawn), read from
# the MORVANE_TRACE timestamps.
#
#   measure_window.sh VIEWER_DEMO [STEPS]
set -eu
demo=$1
steps=${2:-40}
work=$(mktemp -d)
xvfb_pid=
demo_pid=
cleanup() {
  exec 3>&- 2>/dev/null || true
  [[ -n $demo_pid ]] && kill "$demo_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/../../tools/virtual_display.sh"
start_virtual_display 151 199 || { echo "no virtual display could be started"; exit 1; }
export ZENTHOR_INI=$work/win.ini ZENTHOR_VIEWER=window MORVANE_TRACE=1
mkfifo "$work/in"
exec 3<>"$work/in"
"$demo" --long <"$work/in" >/dev/null 2>"$work/trace" 3>&- &
demo_pid=$!
window=$(timeout 10 xdotool search --sync --name '^Chess Display Board$' | head -1)
for _ in $(seq "$steps"); do
  xdotool mousemove --window "$window" 82 275 click 1
  sleep 0.02
done
sleep 0.3
echo >&3
wait "$demo_pid" || true
demo_pid=
awk '
  / ms: / { t = $2; sub(/^\+/, "", t); t += 0 }
  / ms: shown$/ { print "call to board shown: " t " ms" }
  / ms: index / { start = t }
  / ms: draw squares/ { sum += t - start; n++; if (t - start > max) max = t - start }
  END { if (n) printf "one step (%d steps): mean %.3f ms, max %.3f ms\n", n, sum / n, max }
' "$work/trace"
