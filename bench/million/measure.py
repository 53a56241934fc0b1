#!/usr/bin/env python3
"""Speed and memory at a million games, each figure a ratio to another
program measured side by side in the same run:

    python3 bench/million/measure.py [build folder] [--games 1000000] [--rounds 3]

- load: the program from its start to its first prompt, beside "wc -l"; and
  its peak memory beside the file's size;
- "f" with a string beside "grep -c -i" with the same string; "f" with a
  three-keyword expression beside the same grep;
- "p" (one pass) with a line of 10 half-moves beside "pgn-extract -x" with
  the same line (Debian package pgn-extract; run once, it is slow), and "p*"
  to the end beside one pass;
- showing the last game, and listing the last page with "l", from the typed
  line to the next prompt.

The collection (random legal games from seed 1; about 1.2 GB for a million)
is made with make_million_collection in the scratch folder ($TMPDIR, else
/tmp) unless it is there already, and kept for the next run. Each round runs
wc, grep and one session of the program, which loads the file once and then
takes the commands through a pipe, each timed from the line typed to the
next prompt. Medians of the rounds are reported.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

FIND_STRING = "zumaro"
FIND_EXPRESSION = "<zumaro> <<memorial>,<blitz>>"
LINE_HALF_MOVES = 10
SAN = re.compile(rb"^(?:[KQRBN]?[a-h]?[1-8]?x?[a-h][1-8](?:=?[QRBN])?|O-O(?:-O)?)[+#]?$")


def make_collection(build, games):
    folder = os.environ.get("TMPDIR", "/tmp")
    path = os.path.join(folder, f"zenthor-million-{games}-games-seed-1.pgn")
    if not os.path.exists(path):
        print(f"making {path} ...", flush=True)
        subprocess.run([os.path.join(build, "bench/million/make_million_collection"), path + ".part", str(games), "1"],
                       check=True)
        os.rename(path + ".part", path)
    return path


def strip_movetext(text):
    """The move tokens of a PGN movetext: comments, variations, NAGs and
    move numbers left out."""
    text = re.sub(rb"\{[^}]*\}", b" ", text)
    while True:
        stripped = re.sub(rb"\([^()]*\)", b" ", text)
        if stripped == text:
            break
        text = stripped
    tokens = []
    for token in text.split():
        token = re.sub(rb"^\d+\.+", b"", token)
        if token and not token.startswith(b"$") and not re.fullmatch(rb"\d+\.*", token):
            tokens.append(token.rstrip(b"!?"))
    return tokens


def pick_line(path):
    """The first LINE_HALF_MOVES moves of a strictly written game from the
    middle of the file."""
    with open(path, "rb") as f:
        f.seek(os.path.getsize(path) // 2)
        data = f.read(1 << 20)
    for game in data.split(b"\r\n\r\n[Event ")[1:-1]:
        parts = game.split(b"\r\n\r\n", 1)
        if len(parts) != 2:
            continue
        tokens = strip_movetext(parts[1])[:LINE_HALF_MOVES]
        if len(tokens) == LINE_HALF_MOVES and all(SAN.match(t) for t in tokens):
            return tokens
    sys.exit("no strictly written game found for the line")


def write_lines(folder, tokens):
    numbered = []
    for i, token in enumerate(tokens):
        numbered.append((b"%d." % (i // 2 + 1) if i % 2 == 0 else b"") + token)
    with open(os.path.join(folder, "line.pos"), "wb") as f:
        f.write(b" ".join(numbered) + b" 1/2\r\n")
    with open(os.path.join(folder, "line.txt"), "wb") as f:
        f.write(b" ".join(tokens) + b"\n")


def timed(argv):
    """Wall time and processor time (user and system) of a run of argv. Its
    output goes to a scratch file, not /dev/null: grep stops at the first
    match when its output is /dev/null."""
    with tempfile.TemporaryFile() as out:
        start = time.perf_counter()
        child = subprocess.Popen(argv, stdout=out, stderr=subprocess.DEVNULL)
        _, _, usage = os.wait4(child.pid, 0)
        return time.perf_counter() - start, usage.ru_utime + usage.ru_stime


def cpu_seconds(pid):
    """Processor time a running process has taken so far (user and system)."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Session:
    """The program on a pipe: lines typed, output read until an expected text."""

    def __init__(self, program, path, folder, games):
        env = dict(os.environ, ZENTHOR_MAX_GAMES="0", ZENTHOR_VIEWER="none", ZENTHOR_EDITOR="/bin/true")
        self.games = games
        self.start = time.perf_counter()
        self.process = subprocess.Popen([program, path], cwd=folder, env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.pending = b""
        self.prompt = b"game number (1-%d) > " % games

    def wait_for(self, *texts):
        """Reads until one of texts is seen; gives its index."""
        while True:
            hits = [(self.pending.find(t), i) for i, t in enumerate(texts) if t in self.pending]
            if hits:
                at, i = min(hits)
                self.pending = self.pending[at + len(texts[i]):]
                return i
            data = os.read(self.process.stdout.fileno(), 1 << 20)
            if not data:
                raise RuntimeError(f"the program ended; last output {self.pending[-300:]!r}")
            self.pending = self.pending[-4096:] + data if len(self.pending) > 1 << 20 else self.pending + data

    def type(self, line):
        self.process.stdin.write(line + b"\n")
        self.process.stdin.flush()

    def clock(self):
        return time.perf_counter(), cpu_seconds(self.process.pid)

    def since(self, start):
        now = self.clock()
        return now[0] - start[0], now[1] - start[1]

    def timed(self, line, *texts):
        start = self.clock()
        self.type(line)
        i = self.wait_for(*texts)
        return self.since(start), i

    def until_prompt(self, line):
        return self.timed(line, self.prompt)[0]

    def finish(self):
        self.type(b"q")
        self.process.stdin.close()
        _, status, usage = os.wait4(self.process.pid, 0)
        return usage.ru_maxrss * 1024, status


def session_round(program, path, folder, games):
    s = Session(program, path, folder, games)
    s.wait_for(s.prompt)
    figures = {"load": (time.perf_counter() - s.start, cpu_seconds(s.process.pid))}
    figures["show last"] = s.until_prompt(b"%d" % games)
    start = s.clock()
    s.type(b"l")
    s.wait_for(b")... ")
    s.type(b"%d" % (games - 23))
    s.wait_for(b")... ")
    s.type(b"")
    s.wait_for(s.prompt)
    figures["list last page"] = s.since(start)
    figures["f string"] = s.until_prompt(b"f " + FIND_STRING.encode())
    s.type(b"f")
    s.wait_for(b"\n> ")
    figures["f expression"] = s.until_prompt(FIND_EXPRESSION.encode())
    questions = (b"Save the selected games to a file? y/n > ", b"No matches found")
    s.type(b"p")
    s.wait_for(b"Enter Filename of Line Position file > ")
    figures["p pass"], i = s.timed(b"line.pos", *questions)
    if i == 0:
        s.type(b"n")
    s.wait_for(s.prompt)
    s.type(b"p*")
    s.wait_for(b"Enter Filename of Line Position file > ")
    start = s.clock()
    s.type(b"")
    passes = 1
    while True:
        i = s.wait_for(b"Search complete? y/n > ", *questions)
        if i != 0:
            break
        s.type(b"n")
        passes += 1
    figures["p* to the end"] = s.since(start)
    if i == 1:
        s.type(b"n")
    s.wait_for(s.prompt)
    peak, status = s.finish()
    figures["peak bytes"] = (peak, peak)
    return figures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", default="build/release")
    parser.add_argument("--games", type=int, default=1000000)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--pgn-extract-runs", type=int, default=1)
    args = parser.parse_args()
    args.build = os.path.abspath(args.build)
    program = os.path.join(args.build, "shell/zenthor")
    path = make_collection(args.build, args.games)
    size = os.path.getsize(path)
    folder = tempfile.mkdtemp(prefix="zenthor-million-")
    try:
        tokens = pick_line(path)
        write_lines(folder, tokens)
        print(f"collection: {path}, {size / 1e9:.2f} GB, {args.games} games; line: {b' '.join(tokens).decode()}")
        rounds = {"wc -l": [], "grep -c -i": []}
        sessions = []
        for _ in range(args.rounds):
            rounds["wc -l"].append(timed(["wc", "-l", path]))
            rounds["grep -c -i"].append(timed(["grep", "-c", "-i", FIND_STRING, path]))
            sessions.append(session_round(program, path, folder, args.games))
        extract = shutil.which("pgn-extract") or "/usr/games/pgn-extract"
        rounds["pgn-extract -x"] = [
            timed([extract, "-s", "--quiet", "-x" + os.path.join(folder, "line.txt"), "-o/dev/null", path])
            for _ in range(args.pgn_extract_runs)] if os.access(extract, os.X_OK) else []
        figures = dict(rounds)
        for key in sessions[0]:
            figures[key] = [session[key] for session in sessions]
        # Wall time and processor time: on a busy machine the second is the
        # fairer measure of the work done.
        med = {k: [statistics.median(x[j] for x in v) for j in (0, 1)] for k, v in figures.items() if v}
        print(f"{'':>16}   {'wall':>9}   {'processor':>9}   (medians of {args.rounds} rounds)")
        for key, (wall, cpu) in med.items():
            if key == "peak bytes":
                print(f"{key:>16}: {wall / 2**20:9.0f} MB   {wall / size:.2f} x the file (goal 1.5)")
            else:
                print(f"{key:>16}: {wall * 1000:9.1f} ms {cpu * 1000:9.1f} ms")

        def ratio(a, b):
            if a not in med or b not in med:
                return "n/a"
            return " / ".join(f"{med[a][j] / med[b][j]:.2f}" if med[b][j] > 0 else "inf" for j in (0, 1))

        print("ratios, wall / processor:")
        print(f"  load / wc -l:                  {ratio('load', 'wc -l')} (goal 3)")
        print(f"  f string / grep -c -i:         {ratio('f string', 'grep -c -i')} (goal 1)")
        print(f"  f expression / grep -c -i:     {ratio('f expression', 'grep -c -i')} (goal 2)")
        print(f"  p pass / pgn-extract -x:       {ratio('p pass', 'pgn-extract -x')} (goal 0.05)")
        print(f"  p* to the end / p pass:        {ratio('p* to the end', 'p pass')} (goal 2)")
        print(f"  show last, list last page:     {med['show last'][0] * 1000:.1f} ms, "
              f"{med['list last page'][0] * 1000:.1f} ms wall (goal 50 ms)")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
