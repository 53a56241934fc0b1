#!/usr/bin/env bash
# Measures showing a game of 400 half-moves in the board window under a
# virtual display: the time from typing the game number to the window being
# shown, and the time of one step, read from the viewer's MORVANE_TRACE
# timestamps (counted from the start of the viewer call) and the wall clock.
#
#   measure_show_game.sh ZENTHOR [STEPS] [RUNS]
set -eu
zenthor=$(realpath "$1")
steps=${2:-40}
runs=${3:-5}
work=$(mktemp -d)
xvfb_pid=
zenthor_pid=
cleanup() {
  exec 3>&- 2>/dev/null || true
  [[ -n $zenthor_pid ]] && kill "$zenthor_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A game of 400 half-moves: an opening, then the knights go back and forth.
{
  echo '[White "Shuffle"]'
  echo '[Black "Shuffle"]'
  echo '[Result "1/2-1/2"]'
  echo
  line='1. e4 e5 2. Nf3 Nc6'
  for ((m = 3; m <= 200; m += 2)); do
    line+=" $m. Ng1 Nb8 $((m + 1)). Nf3 Nc6"
  done
  echo "$line 1/2-1/2" | fold -s -w 78
} > "$work/long.pgn"

source "$(dirname "$0")/../../tools/virtual_display.sh"
start_virtual_display 151 199 || { echo "no virtual display could be started"; exit 1; }
export ZENTHOR_INI=$work/win.ini ZENTHOR_VIEWER=window MORVANE_TRACE=1

now_ms() { echo $(($(date +%s%N) / 1000000)); }
cd "$work"
mkfifo in
exec 3<>in
"$zenthor" long.pgn <in >/dev/null 2>trace 3>&- &
zenthor_pid=$!
sleep 0.5
for run in $(seq "$runs"); do
  t0=$(now_ms)
  echo 1 >&3
  until xwininfo -name 'Chess Display Board' >/dev/null 2>&1; do :; done
  t1=$(now_ms)
  echo "run $run: game number to window mapped (wall clock, polled): $((t1 - t0)) ms"
  window=$(xdotool search --sync --name '^Chess Display Board$' | head -1)
  # Step back from the last position with "<".
  for _ in $(seq "$steps"); do
    xdotool mousemove --window "$window" 82 275 click 1
    sleep 0.02
  done
  sleep 0.3
  echo >&3
  while xwininfo -name 'Chess Display Board' >/dev/null 2>&1; do sleep 0.05; done
done
echo q >&3
wait "$zenthor_pid" || true
zenthor_pid=
awk '
  / ms: / { t = $2; sub(/^\+/, "", t); t += 0 }
  / ms: shown$/ { shown[++runs] = t }
  / ms: index / { start = t }
  / ms: draw squares/ { sum += t - start; n++; if (t - start > max) max = t - start }
  END {
    for (i = 1; i <= runs; i++) printf "run %d: viewer call to board shown: %.1f ms\n", i, shown[i]
    if (n) printf "one step (%d steps): mean %.3f ms, max %.3f ms\n", n, sum / n, max
  }
' trace
