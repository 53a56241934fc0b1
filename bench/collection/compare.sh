#!/usr/bin/env bash
# Loading a 4000-game collection of about 12 MB beside "wc -l" on the same
# file, measured side by side with hyperfine, and the program's peak memory.
#   bash bench/collection/compare.sh [build folder] [second build folder]
# (default: build/release; a second build, such as one of an earlier commit,
# is measured in the same run). The program gets an empty standard input, so
# it ends at its first prompt: the time is start-up, loading and showing the
# prompt. Medians and minimums are shown beside the means, since a shared
# machine adds noise.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build/release}
programs=("$build/shell/zenthor")
if [[ $# -ge 2 ]]; then programs+=("$2/shell/zenthor"); fi
maker=$build/bench/collection/make_bench_collection
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file=$work/bench.pgn
"$maker" "$top/sample/Trial.txt" "$file"
echo "collection: $(stat -c %s "$file") bytes, $(grep -c '' "$file") lines"
commands=("wc -l $file")
for program in "${programs[@]}"; do commands+=("$program $file"); done
hyperfine --warmup 5 --runs 40 -N --export-json "$work/times.json" "${commands[@]}"
python3 - "$work/times.json" "$file" "${programs[@]}" <<'PY'
import json, os, statistics, subprocess, sys
times = json.load(open(sys.argv[1]))["results"]
size = os.path.getsize(sys.argv[2])
def figures(r):
    return r["mean"] * 1000, statistics.median(r["times"]) * 1000, min(r["times"]) * 1000
wc = figures(times[0])
print(f"{'':44} {'mean':>8} {'median':>8} {'min':>8}   ratio to wc -l (mean / median / min)")
print(f"{'wc -l':44} {wc[0]:8.2f} {wc[1]:8.2f} {wc[2]:8.2f} ms")
for program, r in zip(sys.argv[3:], times[1:]):
    z = figures(r)
    print(f"{program[-44:]:44} {z[0]:8.2f} {z[1]:8.2f} {z[2]:8.2f} ms   "
          f"{z[0]/wc[0]:.2f} / {z[1]/wc[1]:.2f} / {z[2]/wc[2]:.2f}   "
          f"{size/z[1]/1e3:.0f} MB/s at the median, start-up included")
for program in sys.argv[3:]:
    child = subprocess.Popen([program, sys.argv[2]], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    peak_kb = usage.ru_maxrss
    print(f"peak memory of {program[-44:]}: {peak_kb/1024:.1f} MB for a file of {size/2**20:.1f} MB"
          f" (goal: within file + 16 MB), exit status {os.waitstatus_to_exitcode(status)}")
PY
