#!/usr/bin/env bash
# The viewer without a window: the board printed in the terminal
# (ZENTHOR_VIEWER=text, or no display) and nothing at all (none), run through
# viewer_demo with typed lines and compared with the exact expected output.
#
#   viewer_demo_test.sh VIEWER_DEMO LIBMORVANE
set -u
demo=$1
library=$2
unset MORVANE_TRACE
export ZENTHOR_INI=/nonexistent/zenthor-test/win.ini  # nothing may be written here
failures=0

# check NAME EXPECTED-FILE COMMAND...: runs the command with the typed lines of
# $input and compares its standard output.
check() {
  local name=$1 expected=$2
  shift 2
  local got
  got=$(printf '%s' "$input" | "$@" 2>&1)
  if [[ $got == "$(cat "$expected")" ]]; then
    echo "ok: $name"
  else
    echo "FAIL: $name"
    diff <(cat "$expected") <(printf '%s\n' "$got") | head -40
    failures=$((failures + 1))
  fi
}

expected=$(mktemp)
trap 'rm -f "$expected"' EXIT

# Last board, then "<" (castling taken back), an unknown line (answered with
# the replies the prompt takes, the board not shown again), ">>" and an empty
# line, which closes.
board11=' Position 11 of 11, after 6.O-O, Black to move
8 r n b q . r k .
7 p p p . b p p p
6 . . . p . n . .
5 . . . . . . . .
4 . . B . . . . .
3 . . . . . N . .
2 P P P P . P P P
1 R N B Q . R K .
  a b c d e f g h'
board10=' Position 10 of 11, after 5...O-O, White to move
8 r n b q . r k .
7 p p p . b p p p
6 . . . p . n . .
5 . . . . . . . .
4 . . B . . . . .
3 . . . . . N . .
2 P P P P . P P P
1 R N B Q K . . R
  a b c d e f g h'
board0=' Position 0 of 11, White to move
8 r n b q k b n r
7 p p p p p p p p
6 . . . . . . . .
5 . . . . . . . .
4 . . . . . . . .
3 . . . . . . . .
2 P P P P P P P P
1 R N B Q K B N R
  a b c d e f g h'
board1=' Position 1 of 11, after 1.e4, Black to move
8 r n b q k b n r
7 p p p p p p p p
6 . . . . . . . .
5 . . . . . . . .
4 . . . . P . . .
3 . . . . . . . .
2 P P P P . P P P
1 R N B Q K B N R
  a b c d e f g h'
prompt=' <<, <, >, >> or Enter > '
replies=' Type << for the first position, < for the one before, > for the next, >> for the last,
 or just Enter to close the board'

input=$'<\nwhat\n >> \n\n'
printf '%s\n%s%s\n%s%s\n%s%s\n%sPASSBOARDS returned 1' "$board11" "$prompt" "$board10" "$prompt" "$replies" \
  "$prompt" "$board11" "$prompt" >"$expected"
check "text: steps, an unknown line, Enter" "$expected" env ZENTHOR_VIEWER=text "$demo"

# The first board: "<" stays there; ">" goes one on. Each call reads only its
# own lines: the second call gets what follows the first call's empty line.
input=$'<<\n<\n\n>\n\n'
printf '%s\n%s%s\n%s%s\n%sPASSBOARDS returned 1\n%s\n%s%s\n%sPASSBOARDS returned 1' \
  "$board11" "$prompt" "$board0" "$prompt" "$board0" "$prompt" \
  "$board11" "$prompt" "$board11" "$prompt" >"$expected"
check "text: two calls, each reading only its own lines" "$expected" env ZENTHOR_VIEWER=text "$demo" --calls 2

# The end of input closes the board and the result is still 1.
input=$'<<\n>'
printf '%s\n%s%s\n%s%s\n%sPASSBOARDS returned 1' "$board11" "$prompt" "$board0" "$prompt" "$board1" "$prompt" \
  >"$expected"
check "text: end of input closes" "$expected" env ZENTHOR_VIEWER=text "$demo"

# A list of one board; no display at all, nothing asked for.
input=$'>>\n\n'
onlyBoard=$(sed 's/Position 0 of 11/Position 0 of 0/' <<<"$board0")
printf '%s\n%s%s\n%sPASSBOARDS returned 1' "$onlyBoard" "$prompt" "$onlyBoard" "$prompt" >"$expected"
check "text without a display: one board" "$expected" env -u ZENTHOR_VIEWER -u DISPLAY "$demo" --last 0

# A window asked for without a display falls back to the terminal.
input=$'\n'
printf '%s\n%sPASSBOARDS returned 1' "$board11" "$prompt" >"$expected"
check "window without a display: terminal" "$expected" env ZENTHOR_VIEWER=window DISPLAY=:9999 "$demo"

# Without its window module beside it (a copy of the library alone), the
# library shows the board in the terminal, whatever was asked for.
lone=$(mktemp -d)
trap 'rm -f "$expected"; rm -rf "$lone"' EXIT
cp "$library" "$lone/"
input=$'\n'
printf '%s\n%sPASSBOARDS returned 1' "$board11" "$prompt" >"$expected"
check "window module missing: terminal" "$expected" env ZENTHOR_VIEWER=window LD_LIBRARY_PATH="$lone" "$demo"
trace=$(printf '\n' | env ZENTHOR_VIEWER=window MORVANE_TRACE=1 LD_LIBRARY_PATH="$lone" "$demo" 2>&1 >/dev/null)
if [[ $trace == *"window module not loaded"*"mode text"* ]]; then
  echo "ok: window module missing: traced"
else
  echo "FAIL: window module missing: trace was"
  printf '%s\n' "$trace"
  failures=$((failures + 1))
fi

# none: nothing shown, nothing read, 1 at once; the typed lines stay for the
# caller.
input=$'>\nleft for the caller\n'
printf 'PASSBOARDS returned 1\n>\nleft for the caller' >"$expected"
check "none: returns at once, reads nothing" "$expected" sh -c 'ZENTHOR_VIEWER=none "$0"; cat' "$demo"

if ((failures)); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all terminal checks passed"
