#!/usr/bin/env bash
# Loading a 4000-game collection of about 12 MB beside "wc -l" on the same
# file, measured side by side with hyperfine, and the program's peak memory.
#   bash bench/collection/compare.sh [build folder]   (default: build/release)
# The program gets an empty standard input, so it ends at its first prompt:
# the time is start-up, loading and showing the prompt.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build/release}
program=$build/shell/zenthor
maker=$build/bench/collection/make_bench_collection
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file=$work/bench.pgn
"$maker" "$top/sample/Trial.txt" "$file"
echo "collection: $(stat -c %s "$file") bytes, $(grep -c '' "$file") lines"
hyperfine --warmup 3 --runs 20 -N --export-json "$work/times.json" \
  "wc -l $file" "$program $file"
python3 - "$work/times.json" "$program" "$file" <<'PY'
import json, resource, subprocess, sys, os
times = json.load(open(sys.argv[1]))["results"]
wc, zen = times[0]["mean"], times[1]["mean"]
size = os.path.getsize(sys.argv[3])
print(f"wc -l: {wc*1000:.1f} ms   zenthor to first prompt: {zen*1000:.1f} ms   ratio {zen/wc:.2f}")
print(f"zenthor: {size/zen/1e6:.0f} MB/s including start-up")
subprocess.run([sys.argv[2], sys.argv[3]], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, check=True)
peak_kb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss
print(f"peak memory: {peak_kb/1024:.1f} MB for a file of {size/2**20:.1f} MB (goal: within file + 16 MB)")
PY
