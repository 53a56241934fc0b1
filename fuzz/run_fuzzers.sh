#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer, coverage in every library) and runs them at the
# same time, one process each, for the given number of seconds (default
# 1200). Further arguments name the targets to run (default: all of them,
# apply_move_text replay find_expression position_file font_map
# diagram_keyword cm4000_import).
# New inputs go to build-fuzz/corpus/<target>; the seed corpus is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-1200}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(apply_move_text replay find_expression position_file font_map diagram_keyword cm4000_import)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENTHOR_FUZZ=ON \
  -DZENTHOR_TESTS=OFF -DZENTHOR_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined" >/dev/null
cmake --build build-fuzz --target "${targets[@]/%/_fuzzer}" -j2
pids=()
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target" "build-fuzz/artifacts/$target"
  max_len=13
  [ "$target" = replay ] && max_len=5000
  [ "$target" = find_expression ] && max_len=201
  [ "$target" = position_file ] && max_len=6000
  [ "$target" = font_map ] && max_len=4000
  [ "$target" = diagram_keyword ] && max_len=400
  [ "$target" = cm4000_import ] && max_len=12000
  # Absolute paths: a target may work in a folder of its own (position_file).
  ./build-fuzz/fuzz/${target}_fuzzer "$PWD/build-fuzz/corpus/$target" "$PWD/fuzz/corpus/$target" \
    -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
    -artifact_prefix="$PWD/build-fuzz/artifacts/$target/" </dev/null >"build-fuzz/$target.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for target in "${targets[@]}"; do tail -n 15 "build-fuzz/$target.log"; done
exit $status
