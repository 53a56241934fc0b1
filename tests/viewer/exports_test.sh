#!/usr/bin/env bash
# The library exports its three entry points and nothing else, and its window
# module only its entry; the library itself needs neither the window toolkit
# nor the X libraries (only the module, loaded when a window opens, does).
#
#   exports_test.sh LIBMORVANE LIBMORVANE_WINDOW
set -u
library=$1
module=$2
if ! command -v nm >/dev/null || ! command -v readelf >/dev/null; then
  echo "SKIPPED: nm or readelf is not installed"
  exit 77
fi
failures=0

exports_of() {
  nm -D --defined-only "$1" | awk '$2 ~ /^[A-Za-z]$/ && $2 != "A" {print $3}' | sort | tr '\n' ' '
}

expect_exports() {
  local file=$1 wanted=$2 got
  got=$(exports_of "$file")
  if [[ $got == "$wanted" ]]; then
    echo "ok: $(basename "$file") exports $got"
  else
    echo "FAIL: $(basename "$file") exports: $got"
    failures=$((failures + 1))
  fi
}

expect_exports "$library" "LIBMAIN PASSBOARDS WEP "
expect_exports "$module" "MorvaneWindowModule "

needed=$(readelf -d "$library" | awk '/NEEDED/ {print $NF}' | tr '\n' ' ')
if [[ $needed == *fltk* || $needed == *X11* || $needed == *Xext* || $needed == *Xft* ]]; then
  echo "FAIL: libmorvane.so needs $needed"
  failures=$((failures + 1))
else
  echo "ok: libmorvane.so needs only $needed"
fi
exit $((failures > 0))
