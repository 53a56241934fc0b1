#!/usr/bin/env bash
# Window tests of the board viewer: starts a virtual X display of its own,
# shows the sample game through viewer_demo and checks the window with
# xdotool (clicks and keys), window_probe (pixels, window-manager close) and
# the viewer's MORVANE_TRACE lines.
#
#   viewer_window_test.sh VIEWER_DEMO WINDOW_PROBE
#
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -u
demo=$1
probe=$2

source "$(dirname "$0")/../../tools/virtual_display.sh"
require_window_tools

work=$(mktemp -d)
xvfb_pid=
demo_pid=
cleanup() {
  exec 3>&- 2>/dev/null
  [[ -n $demo_pid ]] && kill "$demo_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_virtual_display 91 150 || { echo "FAIL: no virtual display could be started"; exit 1; }

export ZENTHOR_INI=$work/win.ini
export ZENTHOR_VIEWER=window
export MORVANE_TRACE=1
# Under the address sanitizer: the font library's own lasting allocations are
# not reported as leaks; everything else is.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp:print_suppressions=0"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

trace=$work/trace.txt
out=$work/out.txt
window=

# Starts the demo with standard input from a pipe the test holds open on fd 3,
# and waits for the window to be drawn.
start_demo() {
  rm -f "$work/in" "$trace" "$out"
  mkfifo "$work/in"
  exec 3<>"$work/in"
  "$demo" "$@" <"$work/in" >"$out" 2>"$trace" 3>&- &
  demo_pid=$!
  wait_trace "shown" 1 || { fail "window not shown ($*)"; cat "$trace"; return 1; }
  window=$(timeout 10 xdotool search --sync --name '^Chess Display Board$' | head -1)
  [[ -n $window ]] || { fail "window not found"; return 1; }
}

# Waits until the trace holds at least N lines matching a pattern.
wait_trace() {
  local pattern=$1 count=$2
  for _ in $(seq 200); do
    (($(grep -c -- "$pattern" "$trace" 2>/dev/null) >= count)) && return 0
    sleep 0.05
  done
  return 1
}

# Waits for the demo to end; checks it printed the result of each call.
wait_demo_end() {
  local calls=${1:-1}
  for _ in $(seq 200); do
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$demo_pid" 2>/dev/null; then
    fail "demo still running"
    kill "$demo_pid"
  fi
  wait "$demo_pid" 2>/dev/null
  local status=$?
  ((status == 0)) || { fail "demo ended with status $status"; grep -v '^morvane' "$trace" | head -20; }
  demo_pid=
  exec 3>&-
  [[ $(grep -c '^PASSBOARDS returned 1$' "$out") == "$calls" ]] || fail "PASSBOARDS result: $(cat "$out")"
}

last_line() { grep -- "$1" "$trace" | tail -1 | sed 's/^morvane +[0-9.]* ms: //'; }

expect_last() {
  local pattern=$1 want=$2 what=$3 got
  got=$(last_line "$pattern")
  if [[ $got == "$want" ]]; then pass "$what"; else fail "$what: want '$want', got '$got'"; fi
}

# Clicks a button by its label, in client coordinates: 50 x 20 at y 265.
click() {
  local x
  case $1 in
    '<<') x=32 ;; '<') x=82 ;; OK) x=132 ;; '>') x=182 ;; '>>') x=232 ;;
  esac
  local before
  before=$(grep -c -- "buttons\|close" "$trace")
  xdotool mousemove --window "$window" "$x" 275 click 1
  wait_trace "buttons\|close" $((before + 1)) || fail "no reaction to a click on $1"
}

key() {
  xdotool windowfocus --sync "$window" 2>/dev/null
  xdotool key "$1"
}

# Client coordinates of a square's interior corner.
square_x() { echo $((($(printf '%d' "'${1:0:1}") - 97) * 32 + 3)); }
square_y() { echo $(((8 - ${1:1:1}) * 32 + 3)); }

# Pixels of a colour in a square (retried while the window catches up).
count_in_square() {
  local square=$1 rgb=$2 got
  for _ in $(seq 20); do
    got=$("$probe" count "$window" "$(square_x "$square")" "$(square_y "$square")" 32 32 $rgb)
    [[ -n $got ]] && { echo "$got"; return; }
    sleep 0.05
  done
  echo 0
}

expect_square() {
  local square=$1 rgb=$2 min=$3 max=$4 what=$5 got
  for _ in $(seq 20); do
    got=$(count_in_square "$square" "$rgb")
    ((got >= min && got <= max)) && { pass "$what"; return; }
    sleep 0.05
  done
  fail "$what: $got pixels of $rgb in $square, want $min to $max"
}

dark='0 128 128'
light='0 255 255'
yellow='255 255 0'
red='255 0 0'
black='0 0 0'
interior=900  # 30 x 30 pixels inside a square's frame

# --- Opening on the last board, then steps and jumps --------------------------
start_demo && {
  geometry=$(xwininfo -id "$window")
  [[ $(grep Width <<<"$geometry") == *" 263" && $(grep Height <<<"$geometry") == *" 296" ]] &&
    pass "client area is 263 x 296" || fail "size: $geometry"
  [[ $(xprop -id "$window" WM_CLASS 2>/dev/null) == *'"Chess Display Board"'* ]] && pass "window class" ||
    fail "class: $(xprop -id "$window" WM_CLASS)"
  hints=$(xprop -id "$window" WM_NORMAL_HINTS)
  [[ $hints == *"minimum size: 263 by 296"* && $hints == *"maximum size: 263 by 296"* ]] && pass "fixed size" ||
    fail "size hints: $hints"
  [[ $(xprop -id "$window" _NET_WM_ICON) == *"Icon (32 x 32)"* ]] && pass "window icon 32 x 32" || fail "no icon"
  # Window-manager functions: all but resizing and maximising (move, minimise, close).
  [[ $(xprop -id "$window" _MOTIF_WM_HINTS) == *"= 0x1, 0x13, "* ]] && pass "minimisable, not maximisable" ||
    fail "window manager hints: $(xprop -id "$window" _MOTIF_WM_HINTS)"
  expect_last "open" "open index 11" "opens on the last board"
  expect_last "buttons" "buttons <<=on <=on OK=on >=off >>=off focus OK" "buttons on the last board"

  expect_square a1 "$dark" 300 899 "a1 is a dark square with a piece on it"
  expect_square a1 "$yellow" 60 900 "white rook on a1 is yellow"
  expect_square h1 "$light" $interior $interior "h1 is an empty light square after castling"
  expect_square g1 "$yellow" 60 900 "white king on g1"
  expect_square g8 "$red" 60 900 "black king on g8"
  expect_square e3 "$dark" $interior $interior "e3 is an empty dark square"
  expect_square e4 "$light" $interior $interior "e4 is an empty light square"
  expect_square e1 "$black" 124 124 "e1 frame only: the king has gone"

  click '<'
  expect_last "index" "index 10" "< steps back"
  expect_last "draw" "draw squares e1 f1 g1 h1" "taking back castling redraws four squares"
  expect_last "buttons" "buttons <<=on <=on OK=on >=on >>=on focus <" "buttons in the middle"
  expect_square e1 "$yellow" 60 900 "the king is back on e1"
  expect_square g1 "$dark" $interior $interior "g1 is empty again"

  click '<<'
  expect_last "index" "index 0" "<< goes to the first board"
  expect_last "draw" "draw full" "<< redraws the whole board"
  expect_last "buttons" "buttons <<=off <=off OK=on >=on >>=on focus OK" "on the first board focus falls back to OK"
  expect_square e2 "$yellow" 60 900 "pawn on e2 in the starting position"

  for _ in 1 2 3 4 5; do click '>'; done
  expect_last "index" "index 5" "> five times"
  expect_last "draw" "draw squares d5 e5 d6" "en passant redraws three squares"
  expect_square d5 "$light" $interior $interior "the pawn taken en passant has gone"
  expect_square d6 "$yellow" 60 900 "the capturing pawn stands on d6"

  key Tab
  wait_trace "focus" 1
  expect_last "focus" "focus >>" "Tab from > goes to >>"
  for _ in 1 2 3 4; do key Tab; done
  wait_trace "focus" 5
  [[ $(grep -o 'focus [^ ]*$' "$trace" | tail -5 | tr '\n' ' ') == "focus >> focus << focus < focus OK focus > " ]] &&
    pass "Tab goes round: >> << < OK >" ||
    fail "Tab order: $(grep 'focus' "$trace" | tail -5)"
  key space
  wait_trace "index 6" 1 && pass "space presses the focused button" || fail "space did not press >"

  click '>>'
  expect_last "index" "index 11" ">> goes to the last board"
  expect_last "draw" "draw full" ">> redraws the whole board"
  expect_last "buttons" "buttons <<=on <=on OK=on >=off >>=off focus OK" "on the last board focus falls back to OK"

  # Minimise and restore: the whole board is painted again.
  fulls=$(grep -c "draw full" "$trace")
  xdotool windowunmap --sync "$window"
  xdotool windowmap --sync "$window"
  wait_trace "draw full" $((fulls + 1)) && pass "restoring the window repaints it" || fail "no repaint on restore"
  expect_square g1 "$yellow" 60 900 "board shown again after restore"

  import -window root "$work/screen.png" 2>/dev/null && [[ -n ${ZENTHOR_SCREENSHOT_DIR:-} ]] &&
    cp "$work/screen.png" "$ZENTHOR_SCREENSHOT_DIR/viewer_window.png"

  left_before=$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print $NF}')
  top_before=$(xwininfo -id "$window" | awk '/Absolute upper-left Y/ {print $NF}')
  key Return
  wait_demo_end
  expect_last "close" "close ok left $left_before top $top_before" "Enter closes the window"
  [[ $(cat "$ZENTHOR_INI") == $'[Zenthor3]\r\ntop='"$top_before"$'\r\nleft='"$left_before"$'\r' ]] &&
    pass "Enter saves the position, with CR LF line ends" || fail "settings after Enter: $(cat "$ZENTHOR_INI")"
}

# --- The kept position is where the window opens next -------------------------
printf '; kept\n[Zenthor3]\ntop=150\nleft=200\n[Other]\nx=1\n' >"$ZENTHOR_INI"
cp "$ZENTHOR_INI" "$work/ini.before"
start_demo && {
  geometry=$(xwininfo -id "$window")
  [[ $(grep 'Absolute upper-left X' <<<"$geometry") == *" 200" && $(grep 'Absolute upper-left Y' <<<"$geometry") == *" 150" ]] &&
    pass "opens at the kept position" || fail "position: $geometry"
  xdotool windowmove --sync "$window" 300 250 2>/dev/null
  "$probe" close "$window"
  wait_demo_end
  expect_last "close" "close other left 300 top 250" "the window manager's close closes"
  cmp -s "$ZENTHOR_INI" "$work/ini.before" && pass "a close by the window manager keeps the settings" ||
    fail "settings changed: $(cat "$ZENTHOR_INI")"
}

# --- Keys: Left/Right step, Home/End jump, Escape closes without saving -------
start_demo && {
  indexes() { grep -c "index [0-9]" "$trace"; }
  key Left
  wait_trace "index 10" 1 && pass "Left steps back" || fail "Left: $(last_line index)"
  expect_last "draw" "draw squares e1 f1 g1 h1" "Left redraws the changed squares as < does"
  key Home
  wait_trace "index 0" 1 && pass "Home goes to the first board" || fail "Home: $(last_line index)"
  expect_last "draw" "draw full" "Home redraws the whole board"
  expect_last "buttons" "buttons <<=off <=off OK=on >=on >>=on focus OK" "Home updates the buttons"
  before=$(indexes)
  key Left
  key Right
  wait_trace "index 1\$" 1 && pass "Right steps forward" || fail "Right: $(last_line index)"
  (($(indexes) == before + 1)) && pass "Left on the first board does nothing" || fail "Left on board 0 moved"
  key End
  wait_trace "index 11" 2 && pass "End goes to the last board" || fail "End: $(last_line index)"
  expect_last "buttons" "buttons <<=on <=on OK=on >=off >>=off focus OK" "End updates the buttons"
  cp "$ZENTHOR_INI" "$work/ini.before"
  xdotool windowmove --sync "$window" 320 260 2>/dev/null
  key Escape
  wait_demo_end
  expect_last "close" "close other left 320 top 260" "Escape closes the window"
  cmp -s "$ZENTHOR_INI" "$work/ini.before" && pass "Escape keeps the settings" ||
    fail "settings changed: $(cat "$ZENTHOR_INI")"
}

# --- One board; a line typed on standard input --------------------------------
start_demo --last 0 && {
  expect_last "buttons" "buttons <<=off <=off OK=on >=off >>=off focus OK" "one board: navigation disabled"
  key Tab
  wait_trace "focus" 1
  expect_last "focus" "focus OK" "one board: Tab keeps the focus on OK"
  echo >&3
  wait_demo_end
  expect_last "close" "close ok left 200 top 150" "an empty line typed on standard input closes as Enter"
  grep -q $'^\\[Other\\]\r$' "$ZENTHOR_INI" && grep -q $'^; kept\r$' "$ZENTHOR_INI" && pass "other settings kept" ||
    fail "settings: $(cat "$ZENTHOR_INI")"
}

# --- OK, keypad Enter and end of input in three calls of one run -------------
start_demo --calls 3 && {
  click OK
  expect_last "close" "close ok left 200 top 150" "OK closes"
  wait_trace "shown" 2 || fail "second call did not show the window"
  key KP_Enter
  wait_trace "close ok" 2 && pass "keypad Enter closes" || fail "keypad Enter did not close"
  wait_trace "shown" 3 || fail "third call did not show the window"
  cp "$ZENTHOR_INI" "$work/ini.before"
  exec 3>&-
  wait_demo_end 3
  expect_last "close" "close other left 200 top 150" "end of input closes the window"
  cmp -s "$ZENTHOR_INI" "$work/ini.before" && pass "end of input keeps the settings" || fail "settings changed"
}

# --- Standard input closed: the display's connection may take descriptor 0 ---
rm -f "$trace" "$out"
"$demo" <&- >"$out" 2>"$trace" 3>&- &
demo_pid=$!
if wait_trace "shown" 1; then
  window=$(timeout 10 xdotool search --sync --name '^Chess Display Board$' | head -1)
  key Return
  wait_demo_end
  expect_last "close" "close ok left 200 top 150" "with standard input closed, Enter closes"
else
  fail "with standard input closed the window is not shown"
fi

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all window checks passed"
