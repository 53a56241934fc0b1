#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks that every file is where
# the system expects it, and runs the installed program on the installed
# sample from another folder (installed_checks.sh).
#
#   install_test.sh CMAKE BUILD_DIR BINDIR LIBDIR MANDIR DOCDIR DATADIR FAKE_EDITOR
set -u
cmake=$1 build=$2 bindir=$3 libdir=$4 mandir=$5 docdir=$6 datadir=$7 editor=$8

prefix=$(mktemp -d)
work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
source "$(dirname "$0")/installed_checks.sh"

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
  cat "$work/install.log"
  echo "FAIL: cmake --install"
  exit 1
}

for file in "$bindir/zenthor" "$libdir/libmorvane.so" "$libdir/libmorvane_window.so" "$mandir/man1/zenthor.1" \
  "$docdir/ReadMeZ7.txt" "$docdir/examples/Trial.txt" "$docdir/examples/Font.map" \
  "$datadir/fonts/truetype/zenthor/ZenthorChess.ttf"; do
  [[ -f $prefix/$file ]] && pass "installed $file" || fail "missing $file"
done
[[ -x $prefix/$bindir/zenthor ]] || fail "the program is not executable"
cmp -s "$prefix/$docdir/examples/Trial.txt" "$(dirname "$0")/../../sample/Trial.txt" && pass "sample installed as it is" ||
  fail "installed sample differs"

# The manual page is well-formed (groff warns of every fault it finds).
if command -v groff >/dev/null; then
  warnings=$(groff -man -ww -z "$prefix/$mandir/man1/zenthor.1" 2>&1)
  [[ -z $warnings ]] && pass "manual page formats without warnings" || fail "manual page: $warnings"
fi

# Only the installed libraries can be found: the program's search path is its
# own place, and the build tree is not asked for.
library=$(env -u LD_LIBRARY_PATH ldd "$prefix/$bindir/zenthor" | awk '/libmorvane\.so/ {print $3}')
[[ -n $library && $(realpath "$library") == $(realpath "$prefix/$libdir/libmorvane.so") ]] && pass "the program finds the installed library" ||
  fail "libmorvane.so resolved to '$library'"

check_installed_program "$prefix/$bindir/zenthor" "$prefix/$docdir" "$editor" "$work"

exit_with_checks
echo "all install checks passed"
