#!/usr/bin/env bash
# A run whose standard output cannot be written (a full disk) ends at once
# with a message on standard error and the status of a failed write (999,
# seen as 231), not with success and an empty capture.
#
#   output_failure_test.sh ZENTHOR COLLECTION
set -u
zenthor=$(realpath "$1")
collection=$(realpath "$2")
[[ -w /dev/full ]] || { echo "SKIPPED: no /dev/full"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$collection" games.pgn
printf 'l\n\n\nq\n' | ZENTHOR_VIEWER=none timeout 20 "$zenthor" games.pgn >/dev/full 2>err.txt
status=$?
expected='zenthor: could not write to standard output: No space left on device'
if ((status == 231)) && [[ $(cat err.txt) == "$expected" ]]; then
  echo "ok: status 231 and the message on standard error"
  exit 0
fi
echo "FAIL: status $status, standard error: $(cat err.txt)"
exit 1
