# Checks of an installed program, shared by the install and package tests.
# Sourced.

# Each check passes or fails; exit_with_checks ends the test with status 1
# when any failed.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }
exit_with_checks() {
  if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
  fi
}

#   check_installed_program PROGRAM DOC_FOLDER FAKE_EDITOR WORK_FOLDER
#
# Runs the program from an empty folder (WORK_FOLDER), as a user who has just
# installed it would, without LD_LIBRARY_PATH: it must find its library, the
# library its window module, and the program its manual and font map in the
# installed documentation folder.
check_installed_program() {
  local program=$1 doc editor=$3 work=$4 status
  doc=$(realpath "$2")  # as the program finds it from its own place
  pushd "$work" >/dev/null || return 1
  # No display: the library loads its window module (to learn there is no
  # display) and prints the board in the terminal.
  printf '1\n\nq\n' | env -i PATH="$PATH" HOME="$work" MORVANE_TRACE=1 \
    "$program" "$doc/examples/Trial.txt" >out 2>trace
  status=$?
  ((status == 0)) && pass "the installed program ends with status 0" || fail "status $status"
  grep -q 'Games read from' out && grep -q '^ Position [0-9]* of [0-9]*' out &&
    pass "the installed program reads the sample and shows game 1" || fail "output: $(head -20 out)"
  grep -q 'mode text' trace && ! grep -q 'window module' trace &&
    pass "the library finds its window module beside it" || fail "trace: $(cat trace)"

  # "i" opens the installed manual; "d" offers the installed font map and
  # draws with it; "n" keeps the user's notes in the current folder.
  printf 'i\n1\nd\n\n\n\nn\n\nq\n' | env -i PATH="$PATH" HOME="$work" ZENTHOR_VIEWER=none \
    ZENTHOR_EDITOR="$editor" "$program" "$doc/examples/Trial.txt" >out 2>&1
  status=$?
  ((status == 0)) && pass "status 0 after i, d and n" || fail "status $status after i, d and n: $(cat out)"
  for _ in $(seq 50); do [[ $(wc -l <editor.log 2>/dev/null) == 2 ]] && break; sleep 0.1; done
  [[ $(sort editor.log 2>/dev/null) == $(printf '%s\n' "$doc/ReadMeZ7.txt" NotesZ7.txt | sort) ]] &&
    pass "i opens the installed manual, n the notes of the current folder" ||
    fail "editor asked for: $(cat editor.log 2>/dev/null)"
  grep -qF "default > $doc/examples/Font.map" out && [[ -s diagram.doc ]] && ! grep -q 'missing square' out &&
    pass "d offers the installed font map and draws with it" || fail "diagram: $(cat out)"
  popd >/dev/null || return 1
}
