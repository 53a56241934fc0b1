#!/usr/bin/env bash
# The whole program with the board window: a game number typed at the prompt
# opens the window on the game's last position, the buttons step through it,
# Enter typed in the terminal closes it, and the prompt comes back with the
# shown game available to the commands that need one. Then what goes wrong
# around the window: a window that another program destroys ends the viewer
# like any other close and the next game's window opens normally; a settings
# file that is a folder, a pipe or a device reads as missing, is left as it
# is, and neither stops nor hangs the run.
#
#   zenthor_window_test.sh ZENTHOR COLLECTION
#
# Exits 77 (skipped) when Xvfb or xdotool is missing.
set -u
zenthor=$(realpath "$1")
collection=$(realpath "$2")

source "$(dirname "$0")/../../tools/virtual_display.sh"
require_window_tools

work=$(mktemp -d)
xvfb_pid=
zenthor_pid=
cleanup() {
  exec 3>&- 2>/dev/null
  [[ -n $zenthor_pid ]] && kill "$zenthor_pid" 2>/dev/null
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

start_virtual_display 201 250 || { echo "FAIL: no virtual display could be started"; exit 1; }

unset ZENTHOR_VIEWER
export ZENTHOR_INI=$work/win.ini MORVANE_TRACE=1 ZENTHOR_EDITOR=/nonexistent/editor
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp:print_suppressions=0"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

# Waits up to ten seconds until file holds at least count (default 1) lines
# matching pattern.
#   wait_for FILE PATTERN [COUNT]
wait_for() {
  local count=${3:-1}
  for _ in $(seq 200); do
    (($(grep -c -- "$2" "$1" 2>/dev/null) >= count)) && return 0
    sleep 0.05
  done
  return 1
}

cd "$work"
cp "$collection" games.txt
mkfifo in
exec 3<>in
"$zenthor" games.txt <in >out.txt 2>trace.txt 3>&- &
zenthor_pid=$!

wait_for out.txt 'game number (1-' || fail "no command prompt"
echo d >&3
wait_for out.txt 'Select a game first' && pass "no game shown yet" || fail "d before a game was shown"

echo 1 >&3
if wait_for trace.txt ': shown$'; then pass "game 1 opens the window"; else fail "window not shown"; fi
window=$(timeout 10 xdotool search --sync --name '^Chess Display Board$' | head -1)
[[ -n $window ]] || fail "no window named Chess Display Board"
grep -q 'Morphy, Paul' out.txt && pass "game text printed" || fail "game text"
first_buttons=$(grep -m1 ': buttons' trace.txt)
[[ $first_buttons == *" <=on"* && $first_buttons == *" >=off"* && $first_buttons == *" >>=off"* ]] \
  && pass "opens on the last position" || fail "buttons at opening: $first_buttons"

# "<<" goes to the starting position.
xdotool mousemove --window "$window" 32 275 click 1
wait_for trace.txt 'index 0' && pass "<< reaches the first board" || fail "<< did not step"

# Enter typed in the terminal closes the window and brings the prompt back.
before=$(grep -c 'game number (1-' out.txt)
echo >&3
for _ in $(seq 200); do
  xwininfo -name 'Chess Display Board' >/dev/null 2>&1 || break
  sleep 0.05
done
xwininfo -name 'Chess Display Board' >/dev/null 2>&1 && fail "window still open after Enter in the terminal"
for _ in $(seq 200); do
  (($(grep -c 'game number (1-' out.txt) > before)) && break
  sleep 0.05
done
(($(grep -c 'game number (1-' out.txt) > before)) && pass "prompt back after the viewer" || fail "no prompt after the viewer"
grep -q '^\[Zenthor3\]' win.ini 2>/dev/null && pass "window position saved" || fail "no position saved in $ZENTHOR_INI"

# "d" on the game shown asks for its move; the font map question is then cancelled.
printf 'd\n\nexit\n' >&3
wait_for out.txt 'No valid .map file loaded'
(($(grep -c 'Select a game first' out.txt) == 1)) && grep -q 'Enter move number to play thru' out.txt &&
  pass "shown game available afterwards" || fail "shown-game flag not set"

echo q >&3
wait "$zenthor_pid"
status=$?
zenthor_pid=
((status == 0)) && pass "quit with status 0" || fail "status $status"
tail -c 5 out.txt | grep -q 'Done' && pass "Done printed" || fail "no Done"

# Starts the program on games.txt with input from the pipe in (descriptor 3).
start_zenthor() {
  rm -f out.txt trace.txt
  exec 3<>in
  timeout 60 "$zenthor" games.txt <in >out.txt 2>trace.txt 3>&- &
  zenthor_pid=$!
  wait_for out.txt 'game number (1-' || fail "$1: no command prompt"
}

# Quits and checks the run's end.
quit_zenthor() {
  echo q >&3
  exec 3>&-
  wait "$zenthor_pid"
  local status=$?
  zenthor_pid=
  ((status == 0)) && grep -q ' Done' out.txt && pass "$1: quit with status 0" ||
    { fail "$1: status $status"; cat out.txt trace.txt; }
}

# --- A window destroyed by another program -------------------------------------
export ZENTHOR_INI=$work/second.ini
start_zenthor "destroyed window"
echo 1 >&3
wait_for trace.txt ': shown$' || fail "first window not shown"
window=$(timeout 10 xdotool search --sync --name '^Chess Display Board$' | head -1)
xdotool windowclose "$window"  # XDestroyWindow, as a misbehaving program would
wait_for trace.txt 'close other' && pass "a destroyed window ends the viewer" || fail "no close after the destroy"
wait_for out.txt 'game number (1-' 2 || fail "no prompt after the destroyed window"
echo 2 >&3
wait_for trace.txt ': shown$' 2 && pass "the next game's window opens" || fail "second window not shown"
timeout 10 xdotool search --sync --name '^Chess Display Board$' >/dev/null || fail "second window not found"
echo >&3
wait_for trace.txt 'close ok' && pass "the next window closes with Enter" || fail "second window not closed"
quit_zenthor "after a destroyed window"
[[ -f second.ini ]] && pass "the position of the second window kept" || fail "no position kept"

# --- Settings files that are not small regular files ---------------------------
mkdir folder.ini
mkfifo pipe.ini
for ini in "$work/folder.ini" "$work/pipe.ini" /dev/zero; do
  export ZENTHOR_INI=$ini
  start_zenthor "$ini"
  echo 1 >&3
  if wait_for trace.txt ': shown$'; then
    geometry=$(xwininfo -name 'Chess Display Board')
    [[ $(grep 'Absolute upper-left X' <<<"$geometry") == *" 10" ]] &&
      pass "$ini: the window opens at the default place" || fail "$ini: position $geometry"
  else
    fail "$ini: window not shown"
  fi
  echo >&3
  wait_for trace.txt 'close ok' || fail "$ini: Enter did not close"
  quit_zenthor "$ini"
done
[[ -d folder.ini && -z $(ls -A folder.ini) && -p pipe.ini ]] && pass "folder and pipe left as they were" ||
  fail "settings places changed"
[[ -z $(ls -A | grep -v -e '^games.txt$' -e '^in$' -e '^win.ini$' -e '^second.ini$' -e '^folder.ini$' -e '^pipe.ini$' -e '^out.txt$' -e '^trace.txt$') ]] &&
  pass "no stray files" || fail "stray files: $(ls -A)"

if ((failures)); then
  echo "--- output"; cat out.txt; echo "--- trace"; cat trace.txt
  exit 1
fi
echo "all window checks of the program passed"
