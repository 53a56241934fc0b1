#!/usr/bin/env bash
# The whole-process replay of a collection file beside pgn-extract replaying
# the same file, measured side by side in one run:
#   bash bench/interpreter/compare_replay.sh [build folder] [second build folder]
# (default: build/release; a second build, such as one of an earlier commit,
# is measured in the same run). Each file of the varied collections
# (ZENTHOR_CORPORA, default ../shared/corpora beside the source folder) is
# replayed by zenthor_replay_file, which loads it and replays every game
# through the replay service, and by "pgn-extract -r", which reads every game
# and checks its moves without writing them. The runs are interleaved
# (RUNS rounds, default 15) and timed in processor time (user + system) of
# each process, which a machine shared with other work disturbs far less than
# the elapsed time; medians are reported, with the ratio to pgn-extract.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
builds=("${1:-$top/build/release}")
if [[ $# -ge 2 ]]; then builds+=("$2"); fi
corpora=${ZENTHOR_CORPORA:-$top/../shared/corpora}
extract=$(command -v pgn-extract || echo /usr/games/pgn-extract)
python3 - "${RUNS:-15}" "$corpora" "$extract" "${builds[@]}" <<'PY'
import os, statistics, subprocess, sys
runs, corpora, extract, builds = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]

def cpu_seconds(command):
    child = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    return usage.ru_utime + usage.ru_stime, out.decode().strip()

for name in ("random-strict-4000.pgn", "random-sloppy-4000.pgn"):
    path = os.path.join(corpora, name)
    if not os.path.isfile(path):
        sys.exit(f"{path}: no such file (set ZENTHOR_CORPORA)")
    commands = [(f"pgn-extract -r", [extract, "-r", "-s", "--quiet", path])]
    for build in builds:
        commands.append((build[-40:], [os.path.join(build, "bench/interpreter/zenthor_replay_file"), path]))
    times = {label: [] for label, _ in commands}
    reports = {}
    for _ in range(runs):
        for label, command in commands:
            seconds, out = cpu_seconds(command)
            times[label].append(seconds)
            reports[label] = out
    print(f"{name}: median of {runs} runs, processor time (user + system)")
    reference = statistics.median(times[commands[0][0]])
    for label, _ in commands:
        median = statistics.median(times[label])
        line = f"  {label:40} {median * 1000:8.1f} ms"
        if label != commands[0][0]:
            line += f"   {reference / median:5.1f} x faster than pgn-extract   {reports[label]}"
        print(line)
PY
