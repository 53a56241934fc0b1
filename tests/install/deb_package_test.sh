#!/usr/bin/env bash
# Builds the Debian package of the build with cpack, checks its dependencies
# and its files, unpacks it into a scratch root (dpkg -x) and runs the
# program from there on the packaged sample (installed_checks.sh).
# Skipped (status 77) where the Debian tools are missing.
#
#   deb_package_test.sh CPACK BUILD_DIR FAKE_EDITOR
set -u
cpack=$1 build=$2 editor=$3

for tool in dpkg-deb dpkg-shlibdeps "$cpack"; do
  command -v "$tool" >/dev/null || {
    echo "skipped: $tool is missing (Debian packages dpkg and dpkg-dev)"
    exit 77
  }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/installed_checks.sh"

(cd "$scratch" && "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out") >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
}
packages=("$scratch"/out/zenthor_*.deb)
[[ ${#packages[@]} == 1 && -f ${packages[0]} ]] || {
  ls -l "$scratch/out"
  echo "FAIL: no single package zenthor_*.deb"
  exit 1
}
package=${packages[0]}
pass "built $(basename "$package")"

# The libraries the program and the viewer are linked with, as Debian
# packages; nothing of the build tree.
depends=$(dpkg-deb -f "$package" Depends)
for needed in libc6 libfltk1.3 libx11-6 libedit2; do
  [[ $depends == *"$needed"* ]] && pass "depends on $needed" || fail "Depends lacks $needed: $depends"
done
[[ $(dpkg-deb -f "$package" Package) == zenthor ]] || fail "package name $(dpkg-deb -f "$package" Package)"

files=$(dpkg-deb -c "$package" | awk '{print $NF}')
for file in ./usr/bin/zenthor ./usr/share/man/man1/zenthor.1 ./usr/share/doc/zenthor/ReadMeZ7.txt \
  ./usr/share/doc/zenthor/examples/Trial.txt ./usr/share/doc/zenthor/examples/Font.map \
  ./usr/share/fonts/truetype/zenthor/ZenthorChess.ttf; do
  grep -qxF "$file" <<<"$files" && pass "packs $file" || fail "missing $file"
done
grep -q '/libmorvane\.so$' <<<"$files" && grep -q '/libmorvane_window\.so$' <<<"$files" &&
  pass "packs both libraries" || fail "libraries missing: $files"
grep -q '^\./usr/local\|/tmp/\|/build' <<<"$files" && fail "files outside /usr: $files"

root=$scratch/root
mkdir -p "$root" "$scratch/work"
dpkg -x "$package" "$root" || fail "dpkg -x"
check_installed_program "$root/usr/bin/zenthor" "$root/usr/share/doc/zenthor" "$editor" "$scratch/work"

exit_with_checks
echo "all package checks passed"
